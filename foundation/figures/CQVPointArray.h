// The point-list figure: an ordered list of CQVPoint<double>, the base of regions and curves.
//
// For now the class holds its points with the container operations and is set from points and point
// lists; the rest of the figure interface answers the root's defaults until the point list's own
// operations join it.
#pragma once

#include <vector>

#include "CQVPoint.h"
#include "FigureKindDeclarations.h"

namespace PixoriaLib
{
namespace Foundation
{
class PIXORIALIB_API CQVPointArray : public CQVFigure
{
public:
    using Container = std::vector<CQVPoint<double>>;

    // Empty.
    CQVPointArray();
    PIXORIA_DECLARE_FIGURE_KIND(CQVPointArray)

    long long GetCount() const;
    // Null when the index is out of range.
    CQVPoint<double>* GetAt(long long index) const;
    // Appends a copy (with its attributes); null: EResult_NullPointer.
    CResult PushBack(const CQVPoint<double>* point) const;
    CResult PushBack(const CQVPoint<double>& point) const;
    // The points themselves, changed directly; UpdateContainerInfo afterwards.
    Container* GetContainer() const;
    long long UpdateContainerInfo() const;
    CQVPoint<double>& operator[](long long index) const;

protected:
    // Copies the points of another list (and its attributes).
    void AssignPoints(const CQVPointArray& other) const;

private:
    mutable Container m_points;
};
} // namespace Foundation
} // namespace PixoriaLib
