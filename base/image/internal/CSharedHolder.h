// Reference-counted holders of what pages share: a pixel buffer and a list of figure texts.
//
// A page that shows another page's buffer (a shallow copy) holds a reference to the same buffer
// holder, so the buffer stays alive until the last page that shows it lets go, whichever page or
// image goes first. Ownership flags of the pages keep their meaning: a buffer that no page owns is
// never freed here.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace PixoriaLib
{
namespace Base
{
class CQVImagePage;

class CPageBufferHolder
{
public:
    // A holder with one reference, or null when memory runs out.
    static CPageBufferHolder* Create(unsigned char* data, bool freeAtEnd, const CQVImagePage* owner)
    {
        return new (std::nothrow) CPageBufferHolder(data, freeAtEnd, owner);
    }

    void AddReference() { m_references.fetch_add(1, std::memory_order_relaxed); }
    // Drops one reference; the last one frees the data when it is to be freed, then the holder.
    void Release()
    {
        if(m_references.fetch_sub(1, std::memory_order_acq_rel) != 1)
            return;
        if(m_freeAtEnd.load())
            std::free(m_data);
        delete this;
    }

    unsigned char* GetData() const { return m_data; }
    // The page that owns the buffer (its source page), or null once that page has let it go.
    const CQVImagePage* GetOwner() const { return m_owner.load(); }
    void SetOwner(const CQVImagePage* owner) { m_owner.store(owner); }
    void SetFreeAtEnd(bool freeAtEnd) { m_freeAtEnd.store(freeAtEnd); }

private:
    CPageBufferHolder(unsigned char* data, bool freeAtEnd, const CQVImagePage* owner)
        : m_data(data), m_freeAtEnd(freeAtEnd), m_owner(owner)
    {
    }
    ~CPageBufferHolder() = default;

    unsigned char* m_data;
    std::atomic<bool> m_freeAtEnd;
    std::atomic<const CQVImagePage*> m_owner;
    std::atomic<long> m_references{1};
};
} // namespace Base
} // namespace PixoriaLib

namespace PixoriaLib
{
namespace Base
{
template<typename T>
class CQVArray;

// A list of figure texts shared by pages (Assign without copying figures). The last page that lets go
// releases every text and the list.
class CFigureListHolder
{
public:
    // A holder with one reference over a new empty list, or null when memory runs out.
    static CFigureListHolder* Create();

    void AddReference() { m_references.fetch_add(1, std::memory_order_relaxed); }
    void Release();
    CQVArray<wchar_t*>* GetList() const { return m_list; }

private:
    explicit CFigureListHolder(CQVArray<wchar_t*>* list) : m_list(list) {}
    ~CFigureListHolder();

    CQVArray<wchar_t*>* m_list;
    std::atomic<long> m_references{1};
};
} // namespace Base
} // namespace PixoriaLib
