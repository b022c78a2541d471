#include "CPermutation.h"

#include <cstring>
#include <new>

namespace PixoriaLib
{
namespace Foundation
{
using Base::CQVArray;

PIXORIA_DEFINE_OBJECT(CPermutation)

CPermutation::CPermutation() = default;

CPermutation::CPermutation(const CPermutation& other) : CQVBase(other)
{
    *this = other;
}

CPermutation& CPermutation::operator=(const CPermutation& other)
{
    if(this == &other)
        return *this;
    CQVBase::operator=(other);
    Clear();
    if(other.m_used)
    {
        m_used = new unsigned char[static_cast<size_t>(other.m_elementCount)];
        std::memcpy(m_used, other.m_used, static_cast<size_t>(other.m_elementCount));
    }
    m_elementCount = other.m_elementCount;
    m_selectionCount = other.m_selectionCount;
    m_path = other.m_path;
    m_permutations = other.m_permutations;
    return *this;
}

CPermutation::~CPermutation()
{
    Clear();
}

void CPermutation::Clear()
{
    m_elementCount = 0;
    m_selectionCount = 0;
    delete[] m_used;
    m_used = nullptr;
    m_permutations.Clear();
}

void CPermutation::SetElementCount(int elementCount)
{
    Clear();
    if(elementCount < 0)
        throw std::bad_array_new_length();
    m_used = new unsigned char[static_cast<size_t>(elementCount)];
    m_elementCount = elementCount;
}

void CPermutation::Create(int elementCount)
{
    SetElementCount(elementCount);
}

void CPermutation::SetSelectionCount(int selectionCount)
{
    m_selectionCount = selectionCount;
}

void CPermutation::SetLength(int length)
{
    SetSelectionCount(length);
}

void CPermutation::Generate()
{
    m_permutations.Clear();
    m_path.Clear();
    // No path reaches a negative depth or one beyond n: the list stays empty without walking the
    // n! orderings.
    if(m_selectionCount < 0 || m_selectionCount > m_elementCount)
        return;
    if(m_elementCount > 0)
        std::memset(m_used, 0, static_cast<size_t>(m_elementCount));
    GenerateAtDepth(0, m_selectionCount);
}

void CPermutation::GenerateAtDepth(int depth, int selectionCount)
{
    if(depth == selectionCount)
    {
        CQVArray<int>* entry = m_permutations.PushBack(CQVArray<int>());
        entry->Reserve(selectionCount);
        for(long long i = 0; i < m_path.GetCount(); ++i)
            entry->PushBack(m_path[i]);
        return;
    }
    for(int index = 0; index < m_elementCount; ++index)
    {
        if(m_used[index])
            continue;
        m_used[index] = 1;
        m_path.PushBack(index);
        GenerateAtDepth(depth + 1, selectionCount);
        m_path.PopBack();
        m_used[index] = 0;
    }
}

CQVArray<CQVArray<int>>& CPermutation::GetPermutations()
{
    return m_permutations;
}
} // namespace Foundation
} // namespace PixoriaLib
