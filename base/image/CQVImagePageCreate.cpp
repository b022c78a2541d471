// Creation of page buffers: InternalCreate with its validation, buffer reuse and fill, and the
// operations built on it.
#include <cstdlib>
#include <cstring>
#include <new>

#include "CMultiVar.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImagePage.h"
#include "CSharedHolder.h"
#include "InternalQVImagePage.h"
#include "MemoryAdvice.h"
#include "PageCreatePlan.h"
#include "PageFill.h"
#include "PageOffsetTables.h"
#include "PixelFormatMath.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// Buffers above this size are refused.
constexpr long long LargestPageBufferBytes = 2147483647LL;
} // namespace

void AddDefaultColorData(CQVImagePage& page)
{
    const int channels = page.GetChannels();
    if(channels != 3 && channels != 4)
        return;
    CQVImageExtraDataColor color;
    color.SetColorSequence(channels == 3 ? EColorSequence_BGR : EColorSequence_BGRA);
    page.AddExtraData(&color);
}

template<typename T>
CResult PlanPageCreate(long long width, long long height, const T* values, long long valueCount, EPixelFormat format,
                       int alignByte, long long widthStep, SPageCreatePlan& plan)
{
    if(width == 0 || height == 0)
        return EResult_ZeroSize;
    if(width < 0 || height < 0 || format == 0)
        return EResult_InvalidParameter;
    if(alignByte < 1)
        alignByte = 4;
    const int depth = GetPixelFormatDepth(format);
    if(depth < 8 && GetPixelFormatValueType(format) == EValueType_Signed)
        return EResult_UnsupportedFormat;
    // A single value stands for every channel.
    const int channels = GetPixelFormatChannels(format);
    if(!values)
        valueCount = 0;
    const bool single = valueCount == 1;
    if(valueCount != 0 && !single && valueCount != channels)
        return EResult_DifferentChannel;
    if(channels > 10)
        return EResult_UnsupportedChannels;
    if(!PixelFormatMath::IsSupportedPageDepth(depth))
        return EResult_UnsupportedDepth;

    if(!PixelFormatMath::ResolveWidthStep(width, format, depth, widthStep, alignByte))
        return EResult_InvalidParameter;
    const long long rows = IsPixelFormatChannelSeparated(format) ? height * channels : height;
    long long size = 0;
    if(__builtin_mul_overflow(widthStep, rows, &size) || size > LargestPageBufferBytes)
        return EResult_OutOfRange;

    plan = SPageCreatePlan();
    if(valueCount != 0)
    {
        for(int k = 0; k < channels; ++k)
        {
            const T value = values[single ? 0 : k];
            if(!PageFill::IsInSampleRange(value, format))
                return EResult_OutOfRange;
            plan.samples[k] = PageFill::ToSampleBits(value, format);
        }
        plan.fill = true;
    }
    plan.widthStep = widthStep;
    plan.alignByte = alignByte;
    plan.rows = rows;
    plan.size = size;
    plan.channels = channels;
    plan.depth = depth;
    return EResult_OK;
}

template<typename T>
const CResult CQVImagePage::InternalCreate(long long width, long long height, CMultiVar<T>* value, EPixelFormat format,
                                           int alignByte, long long widthStep)
{
    // Validation: nothing changes until every argument has been accepted.
    SPageCreatePlan plan;
    const CResult planned = PlanPageCreate<T>(width, height, value ? value->GetBuffer() : nullptr,
                                              value ? value->GetCount() : 0, format, alignByte, widthStep, plan);
    if(planned.IsFail())
        return planned;

    // Buffer: the page's own one when the geometry is unchanged, else a new one.
    const bool reuse = m_buffer && m_autoDestroyBuffer && m_page->bufferHolder &&
                       m_page->bufferHolder->GetOwner() == this && m_width == width && m_height == height &&
                       m_pixelFormat == format && m_alignByte == plan.alignByte && m_widthStepByte == plan.widthStep &&
                       m_xOffsetTable && m_yOffsetTable;
    unsigned char* buffer = m_buffer;
    long long* xTable = nullptr;
    unsigned char** yTable = nullptr;
    CPageBufferHolder* holder = nullptr;
    const int pixelSizeBit = PixelFormatMath::FormatPixelSizeBit(format, plan.depth);
    const int pixelSizeByte = PixelFormatMath::FormatPixelSizeByte(format, plan.depth);
    if(!reuse)
    {
        buffer = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(plan.size)));
        if(!buffer)
            return EResult_NotEnoughMemory;
        Sys::AdviseLargeBlock(buffer, static_cast<size_t>(plan.size));
        holder = CPageBufferHolder::Create(buffer, true, this);
        if(!holder || !PageOffsetTables::Build(buffer, width, plan.rows, plan.widthStep, plan.depth, pixelSizeBit,
                                               pixelSizeByte, &xTable, &yTable))
        {
            if(holder)
                holder->Release(); // frees the buffer
            else
                std::free(buffer);
            return EResult_NotEnoughMemory;
        }
    }

    if(plan.fill)
        PageFill::Fill(buffer, width, height, plan.widthStep, format, plan.samples);

    if(!reuse)
    {
        // A new buffer replaces the page: its old buffer, extra data, figures, name and path go.
        Clear();
        m_page->bufferHolder = holder;
        m_buffer = buffer;
        m_autoDestroyBuffer = true;
        m_sourceObject = this;
        m_width = width;
        m_height = height;
        m_pixelFormat = format;
        m_channels = plan.channels;
        m_depth = plan.depth;
        m_alignByte = plan.alignByte;
        m_pixelSizeBit = pixelSizeBit;
        m_pixelSizeByte = pixelSizeByte;
        m_widthStepByte = plan.widthStep;
        m_xOffsetTable = xTable;
        m_yOffsetTable = yTable;
        m_imageSizeByte = plan.size;
        m_separatedChannelStepByte = plan.size / plan.channels;
    }
    AddDefaultColorData(*this);
    return EResult_OK;
}

template<typename T>
const CResult CQVImagePage::CreateFilled(long long width, long long height, CMultiVar<T>& value, EPixelFormat format,
                                         int alignByte)
{
    return InternalCreate<T>(width, height, &value, format, alignByte, 0);
}

const CResult CQVImagePage::Create(long long width, long long height, CMultiVar<int> value, EPixelFormat format,
                                   int alignByte)
{
    return CreateFilled(width, height, value, format, alignByte);
}

const CResult CQVImagePage::Create(long long width, long long height, CMultiVar<unsigned int> value,
                                   EPixelFormat format, int alignByte)
{
    return CreateFilled(width, height, value, format, alignByte);
}

const CResult CQVImagePage::Create(long long width, long long height, CMultiVar<long long> value, EPixelFormat format,
                                   int alignByte)
{
    return CreateFilled(width, height, value, format, alignByte);
}

const CResult CQVImagePage::Create(long long width, long long height, CMultiVar<unsigned long long> value,
                                   EPixelFormat format, int alignByte)
{
    return CreateFilled(width, height, value, format, alignByte);
}

const CResult CQVImagePage::Create(long long width, long long height, CMultiVar<float> value, EPixelFormat format,
                                   int alignByte)
{
    return CreateFilled(width, height, value, format, alignByte);
}

const CResult CQVImagePage::Create(long long width, long long height, CMultiVar<double> value, EPixelFormat format,
                                   int alignByte)
{
    return CreateFilled(width, height, value, format, alignByte);
}

const CResult CQVImagePage::Create(long long width, long long height, const unsigned char* source, EPixelFormat format,
                                   int alignByte, long long widthStep)
{
    if(!source)
        return EResult_NullPointer;
    const CResult result = InternalCreate<int>(width, height, nullptr, format, alignByte, widthStep);
    if(result.IsOK() && m_buffer != source)
        std::memcpy(m_buffer, source, static_cast<size_t>(GetImageSizeByte()));
    return result;
}

template<typename T>
const CResult CQVImagePage::AssignBlankFrom(const CQVImagePage* page, const CMultiVar<T>& value)
{
    if(!page)
        return EResult_NullPointer;
    if(!page->m_buffer)
        return Clear();
    CMultiVar<T> fill(value);
    const CResult result =
        InternalCreate<T>(page->m_width, page->m_height, &fill, page->m_pixelFormat, page->m_alignByte, 0);
    if(result.IsFail())
        return result;
    // The blank page takes nothing of its former description.
    ClearFigures();
    ClearExtraData();
    AddDefaultColorData(*this);
    return result;
}

#define PIXORIA_DEFINE_PAGE_ASSIGN_BLANK(T)                                                                            \
    const CResult CQVImagePage::AssignBlank(const CQVImagePage* page, const CMultiVar<T>& value)                       \
    {                                                                                                                  \
        return AssignBlankFrom(page, value);                                                                           \
    }                                                                                                                  \
    const CResult CQVImagePage::AssignBlank(const CQVImagePage& page, const CMultiVar<T>& value)                       \
    {                                                                                                                  \
        return AssignBlankFrom(&page, value);                                                                          \
    }
PIXORIA_DEFINE_PAGE_ASSIGN_BLANK(int)
PIXORIA_DEFINE_PAGE_ASSIGN_BLANK(unsigned int)
PIXORIA_DEFINE_PAGE_ASSIGN_BLANK(long long)
PIXORIA_DEFINE_PAGE_ASSIGN_BLANK(unsigned long long)
PIXORIA_DEFINE_PAGE_ASSIGN_BLANK(float)
PIXORIA_DEFINE_PAGE_ASSIGN_BLANK(double)
#undef PIXORIA_DEFINE_PAGE_ASSIGN_BLANK

#define PIXORIA_INSTANTIATE_PAGE_CREATE_PLAN(T)                                                                        \
    template CResult PlanPageCreate<T>(long long, long long, const T*, long long, EPixelFormat, int, long long,        \
                                       SPageCreatePlan&);
PIXORIA_INSTANTIATE_PAGE_CREATE_PLAN(int)
PIXORIA_INSTANTIATE_PAGE_CREATE_PLAN(unsigned int)
PIXORIA_INSTANTIATE_PAGE_CREATE_PLAN(long long)
PIXORIA_INSTANTIATE_PAGE_CREATE_PLAN(unsigned long long)
PIXORIA_INSTANTIATE_PAGE_CREATE_PLAN(float)
PIXORIA_INSTANTIATE_PAGE_CREATE_PLAN(double)
#undef PIXORIA_INSTANTIATE_PAGE_CREATE_PLAN

template const CResult CQVImagePage::InternalCreate<int>(long long, long long, CMultiVar<int>*, EPixelFormat, int,
                                                         long long);
template const CResult CQVImagePage::InternalCreate<unsigned int>(long long, long long, CMultiVar<unsigned int>*,
                                                                  EPixelFormat, int, long long);
template const CResult CQVImagePage::InternalCreate<long long>(long long, long long, CMultiVar<long long>*,
                                                               EPixelFormat, int, long long);
template const CResult CQVImagePage::InternalCreate<unsigned long long>(long long, long long,
                                                                        CMultiVar<unsigned long long>*, EPixelFormat,
                                                                        int, long long);
template const CResult CQVImagePage::InternalCreate<float>(long long, long long, CMultiVar<float>*, EPixelFormat, int,
                                                           long long);
template const CResult CQVImagePage::InternalCreate<double>(long long, long long, CMultiVar<double>*, EPixelFormat, int,
                                                            long long);
} // namespace Base
} // namespace PixoriaLib
