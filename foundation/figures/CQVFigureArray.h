// The figure array: an ordered, nestable collection of figures, the usual container of results.
//
// The array owns its elements (the default: it stores copies and deletes them) or only refers to
// them. For now the class has its container operations, copies and flattening; the rest of the figure
// interface answers the root's defaults until the array's own operations join it.
#pragma once

#include <vector>

#include "CQVFigure.h"
#include "FigureKindDeclarations.h"

namespace PixoriaLib
{
namespace Foundation
{
class PIXORIALIB_API CQVFigureArray : public CQVFigure
{
public:
    using Container = std::vector<CQVFigure*>;

    // Empty and owning.
    CQVFigureArray();
    // Deep copies of other's elements when owns is true, the same pointers otherwise.
    CQVFigureArray(const CQVFigureArray& other, bool owns);
    PIXORIA_DECLARE_FIGURE_KIND(CQVFigureArray)

    // Appends a copy (owning array) or the pointer itself. Null: EResult_NullPointer; this array
    // into itself when it does not own: EResult_InvalidObject.
    CResult PushBack(const CQVFigure* figure) const;
    CResult PushBack(const CQVFigure& figure) const;
    long long GetCount() const;
    // Null when the index is out of range.
    CQVFigure* GetAt(long long index) const;
    bool IsOwner() const;
    // The element pointers, appended to directly (the array then owns them when it is owning);
    // UpdateContainerInfo afterwards.
    Container* GetContainer() const;
    long long UpdateContainerInfo() const;
    // Every leaf of nested arrays into destination (which is cleared first), in order; or in place.
    CResult Flatten(CQVFigureArray* destination) const;
    CResult Flatten() const;

protected:
    void AssignElements(const CQVFigureArray& other, bool owns) const;

private:
    void ReleaseElements() const;

    mutable Container m_elements;
    mutable bool m_owns = true;
};
} // namespace Foundation
} // namespace PixoriaLib
