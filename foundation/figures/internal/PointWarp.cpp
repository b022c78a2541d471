#include "PointWarp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
constexpr double Epsilon23 = 1.1920928955078125e-7;
constexpr int Unknowns = 8;

using SEquations = std::array<std::array<double, Unknowns + 1>, Unknowns>;

// Solves the 8 x 8 system with its right-hand side in the last column (Gauss-Jordan with partial
// pivoting); EResult_FailedToExecute for a singular system (a pivot below 1e-12 of the largest
// coefficient).
CResult Solve(SEquations& system, std::array<double, Unknowns>& solution)
{
    double largest = 0.0;
    for(const auto& row : system)
    {
        for(int k = 0; k < Unknowns; ++k)
            largest = std::max(largest, std::fabs(row[k]));
    }
    const double singular = largest * 1e-12;
    for(int column = 0; column < Unknowns; ++column)
    {
        int pivot = column;
        for(int row = column + 1; row < Unknowns; ++row)
        {
            if(std::fabs(system[row][column]) > std::fabs(system[pivot][column]))
                pivot = row;
        }
        if(!(std::fabs(system[pivot][column]) > singular))
            return EResult_FailedToExecute;
        std::swap(system[pivot], system[column]);
        for(int row = 0; row < Unknowns; ++row)
        {
            if(row == column)
                continue;
            const double factor = system[row][column] / system[column][column];
            for(int k = column; k <= Unknowns; ++k)
                system[row][k] -= factor * system[column][k];
        }
    }
    for(int i = 0; i < Unknowns; ++i)
        solution[i] = system[i][Unknowns] / system[i][i];
    return EResult_OK;
}

struct SPair
{
    double x;
    double y;
    double u;
    double v;
};

// The two equations a pair gives for the coefficients h0..h7: u (h6 x + h7 y + 1) = h0 x + h1 y + h2
// and v (...) = h3 x + h4 y + h5.
void Rows(const SPair& pair, std::array<double, Unknowns + 1>& rowU, std::array<double, Unknowns + 1>& rowV)
{
    rowU = {pair.x, pair.y, 1.0, 0.0, 0.0, 0.0, -pair.x * pair.u, -pair.y * pair.u, pair.u};
    rowV = {0.0, 0.0, 0.0, pair.x, pair.y, 1.0, -pair.x * pair.v, -pair.y * pair.v, pair.v};
}

// The least-squares coefficients: the normal equations of all pairs (for four pairs the exact ones).
CResult Perspective(const std::vector<SPair>& pairs, double x, double y, double& mappedX, double& mappedY)
{
    SEquations normal{};
    for(const SPair& pair : pairs)
    {
        std::array<double, Unknowns + 1> rows[2];
        Rows(pair, rows[0], rows[1]);
        for(const auto& row : rows)
        {
            for(int i = 0; i < Unknowns; ++i)
            {
                for(int k = 0; k <= Unknowns; ++k)
                    normal[i][k] += row[i] * row[k];
            }
        }
    }
    std::array<double, Unknowns> h{};
    const CResult solved = Solve(normal, h);
    if(solved.IsFail())
        return solved;
    const double denominator = x * h[6] + y * h[7] + 1.0;
    mappedX = (x * h[0] + y * h[1] + h[2]) / denominator;
    mappedY = (x * h[3] + y * h[4] + h[5]) / denominator;
    return EResult_OK;
}

// The patch parameters of the point in the source quadrilateral, evaluated on the target.
CResult Bilinear(const CQVQuad<double>& source, const CQVQuad<double>& target, double px, double py, double& mappedX,
                 double& mappedY)
{
    const double x0 = source.points[0].x, y0 = source.points[0].y;
    const double x1 = source.points[1].x, y1 = source.points[1].y;
    const double x2 = source.points[2].x, y2 = source.points[2].y;
    const double x3 = source.points[3].x, y3 = source.points[3].y;

    const double alpha = (y1 - y0) * (x2 - x3) - (x1 - x0) * (y2 - y3);
    const double beta = (y1 - y0) * (x3 - px) + (y0 - py) * (x2 - x3) - ((x1 - x0) * (y3 - py) + (x0 - px) * (y2 - y3));
    const double gamma = (y0 - py) * (x3 - px) - (x0 - px) * (y3 - py);
    const double a = std::fabs(alpha) < Epsilon23
                         ? -(gamma / beta)
                         : (-beta - std::sqrt(beta * beta - 4.0 * alpha * gamma)) / (2.0 * alpha);

    const double alpha2 = (y3 - y0) * (x2 - x1) - (x3 - x0) * (y2 - y1);
    const double beta2 =
        (y3 - y0) * (x1 - px) + (y0 - py) * (x2 - x1) - ((x3 - x0) * (y1 - py) + (x0 - px) * (y2 - y1));
    const double gamma2 = (y0 - py) * (x1 - px) - (x0 - px) * (y1 - py);
    const double b = std::fabs(alpha2) < Epsilon23
                         ? -(gamma2 / beta2)
                         : (std::sqrt(beta2 * beta2 - 4.0 * alpha2 * gamma2) - beta2) / (2.0 * alpha2);
    if(std::isnan(a) || std::isnan(b))
        return EResult_FailedToCalculate;

    const CQVPoint<double>* q = target.points;
    const double ex = (q[1].x - q[0].x) * a + q[0].x;
    const double ey = (q[1].y - q[0].y) * a + q[0].y;
    const double fx = (q[2].x - q[3].x) * a + q[3].x;
    const double fy = (q[2].y - q[3].y) * a + q[3].y;
    mappedX = (fx - ex) * b + ex;
    mappedY = (fy - ey) * b + ey;
    if(std::isnan(mappedX) || std::isnan(mappedY))
        return EResult_FailedToCalculate;
    return EResult_OK;
}
} // namespace

CResult PrepareWarp(const CQVQuad<double>* source, const CQVQuad<double>* target, CQVFigureArray* result)
{
    if(!result)
        return EResult_NullPointer;
    result->Clear();
    return source && target ? CResult(EResult_OK) : CResult(EResult_LackOfBasicData);
}

CResult PrepareWarp(const CQVPointArray* source, const CQVPointArray* target, CQVFigureArray* result)
{
    if(!result)
        return EResult_NullPointer;
    result->Clear();
    if(!source || !target)
        return EResult_NullPointer;
    return source->GetCount() == target->GetCount() ? CResult(EResult_OK) : CResult(EResult_DifferentSize);
}

CResult WarpPointByQuads(const CQVQuad<double>& source, const CQVQuad<double>& target, EWarpingType type, double x,
                         double y, double& mappedX, double& mappedY)
{
    switch(type)
    {
    case EWarpingType_Perspective:
    {
        std::vector<SPair> pairs;
        for(int i = 0; i < CQVQuad<double>::CornerCount; ++i)
            pairs.push_back(SPair{source.points[i].x, source.points[i].y, target.points[i].x, target.points[i].y});
        return Perspective(pairs, x, y, mappedX, mappedY);
    }
    case EWarpingType_Bilinear:
        return Bilinear(source, target, x, y, mappedX, mappedY);
    case EWarpingType_Bicubic:
    case EWarpingType_Lanczos:
    case EWarpingType_ThinPlate:
        return EResult_DidNotImplement;
    default:
        return EResult_InvalidParameter;
    }
}

CResult WarpPointByLists(const CQVPointArray& source, const CQVPointArray& target, EWarpingType type, double x,
                         double y, double& mappedX, double& mappedY)
{
    switch(type)
    {
    case EWarpingType_Perspective:
    {
        std::vector<SPair> pairs;
        for(long long i = 0; i < source.GetCount(); ++i)
        {
            const CQVPoint<double>& s = *source.GetAt(i);
            const CQVPoint<double>& t = *target.GetAt(i);
            pairs.push_back(SPair{s.x, s.y, t.x, t.y});
        }
        return Perspective(pairs, x, y, mappedX, mappedY);
    }
    case EWarpingType_Bilinear:
    case EWarpingType_Bicubic:
    case EWarpingType_Lanczos:
    case EWarpingType_ThinPlate:
        return EResult_DidNotImplement;
    default:
        return EResult_InvalidParameter;
    }
}
} // namespace Foundation
} // namespace PixoriaLib
