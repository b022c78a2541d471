// Set from another figure, an image page or an image, and the forms of the raster region family.
#include "CQVFigure.h"
#include "CQVFigureArray.h"
#include "CQVImage.h"
#include "CQVImagePage.h"
#include "CQVRect.h"

namespace PixoriaLib
{
namespace Foundation
{
using Base::CQVArray;
using Base::TPoint3;
using Base::TRect;

// The root copies the other figure's attribute object; a figure without one leaves this figure's.
CResult CQVFigure::Set(const CQVFigure* figure) const
{
    if(!figure)
        return EResult_NullPointer;
    if(figure != this && figure->m_attribute)
    {
        if(CQVFigureAttribute* attribute = Attribute())
            attribute->Assign(figure->m_attribute);
    }
    return EResult_OK;
}

CResult CQVFigure::Set(const CQVFigure& figure) const
{
    return Set(&figure);
}

CResult CQVFigure::Set(const Base::CQVImagePage* page) const
{
    if(!page)
        return EResult_NullPointer;
    const CQVRect<long long> rect(0LL, 0LL, page->GetWidth(), page->GetHeight(), 0.0);
    return Set(static_cast<const CQVFigure*>(&rect));
}

CResult CQVFigure::Set(const Base::CQVImagePage& page) const
{
    return Set(&page);
}

CResult CQVFigure::Set(const Base::CQVImage* image) const
{
    if(!image)
        return EResult_NullPointer;
    const CQVRect<long long> rect(0LL, 0LL, image->GetWidth(), image->GetHeight(), 0.0);
    return Set(static_cast<const CQVFigure*>(&rect));
}

CResult CQVFigure::Set(const Base::CQVImage& image) const
{
    return Set(&image);
}

// Each container has a master (EResult_DidNotImplement in the root), a twin taking the container by
// reference, and, for the rectangle runs and figure arrays, forms that clip to an image size.
#define PIXORIA_RASTER_MASTER(Container)                                                                               \
    CResult CQVFigure::GetRasterRegion(Container* runs, const CQVRect<long long>* clip, bool flag) const               \
    {                                                                                                                  \
        (void)runs;                                                                                                    \
        (void)clip;                                                                                                    \
        (void)flag;                                                                                                    \
        return EResult_DidNotImplement;                                                                                \
    }                                                                                                                  \
    CResult CQVFigure::GetRasterRegion(Container& runs, const CQVRect<long long>* clip, bool flag) const               \
    {                                                                                                                  \
        return GetRasterRegion(&runs, clip, flag);                                                                     \
    }

#define PIXORIA_RASTER_SIZE_FORMS(Container)                                                                           \
    CResult CQVFigure::GetRasterRegion(Container* runs, const CQVPoint<long long>* size, bool flag) const              \
    {                                                                                                                  \
        if(!size)                                                                                                      \
            return GetRasterRegion(runs, static_cast<const CQVRect<long long>*>(nullptr), flag);                       \
        const CQVRect<long long> clip(0LL, 0LL, size->x, size->y, 0.0);                                                \
        return GetRasterRegion(runs, &clip, flag);                                                                     \
    }                                                                                                                  \
    CResult CQVFigure::GetRasterRegion(Container& runs, const CQVPoint<long long>* size, bool flag) const              \
    {                                                                                                                  \
        return GetRasterRegion(&runs, size, flag);                                                                     \
    }

PIXORIA_RASTER_MASTER(CQVArray<TPoint3<int>>)
PIXORIA_RASTER_MASTER(CQVArray<TRect<double>>)
PIXORIA_RASTER_MASTER(CQVArray<TRect<float>>)
PIXORIA_RASTER_MASTER(CQVArray<TRect<long long>>)
PIXORIA_RASTER_MASTER(CQVArray<TRect<int>>)
PIXORIA_RASTER_SIZE_FORMS(CQVArray<TRect<double>>)
PIXORIA_RASTER_SIZE_FORMS(CQVArray<TRect<float>>)
PIXORIA_RASTER_SIZE_FORMS(CQVArray<TRect<long long>>)
PIXORIA_RASTER_SIZE_FORMS(CQVArray<TRect<int>>)
PIXORIA_RASTER_SIZE_FORMS(CQVFigureArray)

// Every kind shares this form: the int rectangle runs, each appended as a CQVRect<double>. The array
// is left as it was when the runs cannot be made.
CResult CQVFigure::GetRasterRegion(CQVFigureArray* runs, const CQVRect<long long>* clip, bool flag) const
{
    if(!runs)
        return EResult_NullPointer;
    CQVArray<TRect<int>> rectangles;
    const CResult result = GetRasterRegion(&rectangles, clip, flag);
    if(result.IsFail())
        return result;
    runs->Clear();
    for(long long i = 0; i < rectangles.GetCount(); ++i)
    {
        const TRect<int>& run = rectangles.GetAt(i);
        runs->PushBack(CQVRect<double>(run.left, run.top, run.right, run.bottom, 0.0));
    }
    runs->UpdateContainerInfo();
    return EResult_OK;
}

CResult CQVFigure::GetRasterRegion(CQVFigureArray& runs, const CQVRect<long long>* clip, bool flag) const
{
    return GetRasterRegion(&runs, clip, flag);
}
} // namespace Foundation
} // namespace PixoriaLib
