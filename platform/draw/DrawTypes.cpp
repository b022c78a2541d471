#include "DrawTypes.h"

#include <cmath>

namespace PixoriaLib
{
namespace Draw
{
namespace
{
constexpr double Degrees = 3.14159265358979323846 / 180.0;
}

SMatrix3x2F SMatrix3x2F::Translation(float x, float y)
{
    SMatrix3x2F matrix;
    matrix.dx = x;
    matrix.dy = y;
    return matrix;
}

SMatrix3x2F SMatrix3x2F::Scale(float x, float y, SPointF center)
{
    SMatrix3x2F matrix;
    matrix.m11 = x;
    matrix.m22 = y;
    matrix.dx = center.x - x * center.x;
    matrix.dy = center.y - y * center.y;
    return matrix;
}

SMatrix3x2F SMatrix3x2F::Rotation(float degrees, SPointF center)
{
    const double angle = static_cast<double>(degrees) * Degrees;
    const float cosine = static_cast<float>(std::cos(angle));
    const float sine = static_cast<float>(std::sin(angle));
    SMatrix3x2F matrix;
    matrix.m11 = cosine;
    matrix.m12 = sine;
    matrix.m21 = -sine;
    matrix.m22 = cosine;
    matrix.dx = center.x - center.x * cosine + center.y * sine;
    matrix.dy = center.y - center.x * sine - center.y * cosine;
    return matrix;
}

SMatrix3x2F SMatrix3x2F::Skew(float degreesX, float degreesY, SPointF center)
{
    SMatrix3x2F matrix;
    matrix.m21 = static_cast<float>(std::tan(static_cast<double>(degreesX) * Degrees));
    matrix.m12 = static_cast<float>(std::tan(static_cast<double>(degreesY) * Degrees));
    matrix.dx = -center.y * matrix.m21;
    matrix.dy = -center.x * matrix.m12;
    return matrix;
}

bool SMatrix3x2F::IsIdentity() const
{
    return m11 == 1.0f && m12 == 0.0f && m21 == 0.0f && m22 == 1.0f && dx == 0.0f && dy == 0.0f;
}

bool SMatrix3x2F::Invert()
{
    const double determinant = static_cast<double>(m11) * m22 - static_cast<double>(m12) * m21;
    if(determinant == 0.0 || !std::isfinite(determinant))
    {
        return false;
    }
    SMatrix3x2F inverse;
    inverse.m11 = static_cast<float>(m22 / determinant);
    inverse.m12 = static_cast<float>(-m12 / determinant);
    inverse.m21 = static_cast<float>(-m21 / determinant);
    inverse.m22 = static_cast<float>(m11 / determinant);
    inverse.dx = static_cast<float>(-(static_cast<double>(dx) * inverse.m11 + static_cast<double>(dy) * inverse.m21));
    inverse.dy = static_cast<float>(-(static_cast<double>(dx) * inverse.m12 + static_cast<double>(dy) * inverse.m22));
    *this = inverse;
    return true;
}

SPointF SMatrix3x2F::TransformPoint(SPointF point) const
{
    return SPointF{point.x * m11 + point.y * m21 + dx, point.x * m12 + point.y * m22 + dy};
}

SMatrix3x2F SMatrix3x2F::operator*(const SMatrix3x2F& other) const
{
    SMatrix3x2F result;
    result.m11 = m11 * other.m11 + m12 * other.m21;
    result.m12 = m11 * other.m12 + m12 * other.m22;
    result.m21 = m21 * other.m11 + m22 * other.m21;
    result.m22 = m21 * other.m12 + m22 * other.m22;
    result.dx = dx * other.m11 + dy * other.m21 + other.dx;
    result.dy = dx * other.m12 + dy * other.m22 + other.dy;
    return result;
}
} // namespace Draw
} // namespace PixoriaLib
