#include "internal/CCombination.h"

#include <cstring>
#include <new>

namespace PixoriaLib
{
namespace Foundation
{
using Base::CQVArray;

PIXORIA_DEFINE_OBJECT(CCombination)

CCombination::CCombination() = default;

CCombination::CCombination(const CCombination& other) : CQVBase(other)
{
    *this = other;
}

CCombination& CCombination::operator=(const CCombination& other)
{
    if(this == &other)
        return *this;
    CQVBase::operator=(other);
    Clear();
    if(other.m_flags)
    {
        m_flags = new unsigned char[static_cast<size_t>(other.m_itemCount)];
        std::memcpy(m_flags, other.m_flags, static_cast<size_t>(other.m_itemCount));
    }
    m_itemCount = other.m_itemCount;
    m_selectionCount = other.m_selectionCount;
    m_results = other.m_results;
    return *this;
}

CCombination::~CCombination()
{
    Clear();
}

CResult CCombination::SetItemCount(int itemCount)
{
    Clear();
    if(itemCount < 0)
        return EResult_InvalidParameter;
    m_flags = new (std::nothrow) unsigned char[static_cast<size_t>(itemCount)]();
    if(!m_flags)
        return EResult_NotEnoughMemory;
    m_itemCount = itemCount;
    return EResult_OK;
}

CResult CCombination::SetSelectionCount(int selectionCount)
{
    m_selectionCount = selectionCount;
    return EResult_OK;
}

CResult CCombination::Enumerate()
{
    m_results.Clear();
    if(m_selectionCount < 0 || m_selectionCount > m_itemCount)
        return EResult_OK;
    if(m_itemCount > 0)
        std::memset(m_flags, 0, static_cast<size_t>(m_itemCount));
    Select(0, 0);
    return EResult_OK;
}

void CCombination::Select(int start, int depth)
{
    if(depth == m_selectionCount)
    {
        CQVArray<int>* selection = m_results.PushBack(CQVArray<int>());
        selection->Reserve(m_selectionCount);
        for(int item = 0; item < m_itemCount; ++item)
            if(m_flags[item])
                selection->PushBack(item);
        return;
    }
    for(int item = start; item < m_itemCount; ++item)
    {
        if(m_flags[item])
            continue;
        m_flags[item] = 1;
        Select(item, depth + 1);
        m_flags[item] = 0;
    }
}

const CQVArray<CQVArray<int>>& CCombination::GetResults() const
{
    return m_results;
}

CResult CCombination::Clear()
{
    delete[] m_flags;
    m_flags = nullptr;
    m_itemCount = 0;
    m_selectionCount = 0;
    m_results.Clear();
    return EResult_OK;
}
} // namespace Foundation
} // namespace PixoriaLib
