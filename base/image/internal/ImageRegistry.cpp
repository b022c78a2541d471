#include "ImageRegistry.h"

#include <mutex>
#include <new>
#include <unordered_map>

#include "CQVImage.h"

namespace PixoriaLib
{
namespace Base
{
namespace ImageRegistry
{
namespace
{
struct SRegistry
{
    std::mutex mutex;
    // Every live image, with the image whose lock it borrows (null: its own).
    std::unordered_map<const CQVImage*, const CQVImage*> images;
};

SRegistry& Registry()
{
    static SRegistry* registry = new SRegistry(); // never destroyed: images may outlive static data
    return *registry;
}

void ReleaseBorrowersLocked(SRegistry& registry, const CQVImage* lender)
{
    for(auto& [image, lockLender] : registry.images)
    {
        if(lockLender == lender)
        {
            image->ShareSynchronizationObject(nullptr);
            lockLender = nullptr;
        }
    }
}
} // namespace

bool Add(const CQVImage* image)
{
    SRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.mutex);
    try
    {
        registry.images[image] = nullptr;
    }
    catch(const std::bad_alloc&)
    {
        return false;
    }
    return true;
}

void Remove(const CQVImage* image)
{
    SRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.mutex);
    registry.images.erase(image);
    ReleaseBorrowersLocked(registry, image);
}

bool Contains(const CQVImage* image)
{
    if(!image)
        return false;
    SRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.mutex);
    return registry.images.find(image) != registry.images.end();
}

void ShareLock(const CQVImage* borrower, const CQVImage* lender)
{
    SRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.mutex);
    auto entry = registry.images.find(borrower);
    if(!lender)
    {
        borrower->ShareSynchronizationObject(nullptr);
        if(entry != registry.images.end())
            entry->second = nullptr;
        return;
    }
    // The lock that lender uses belongs to lender's own lender when it has one.
    const CQVImage* owner = lender;
    auto lenderEntry = registry.images.find(lender);
    if(lenderEntry != registry.images.end() && lenderEntry->second)
        owner = lenderEntry->second;
    if(owner == borrower)
        return; // would borrow its own lock back
    // The borrower's own lock goes now; those who borrowed it need one of their own first.
    if(!borrower->IsSharedSynchronizationObject())
        ReleaseBorrowersLocked(registry, borrower);
    borrower->ShareSynchronizationObject(lender);
    if(entry != registry.images.end())
        entry->second = owner;
}

void ReleaseBorrowersOf(const CQVImage* lender)
{
    SRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.mutex);
    ReleaseBorrowersLocked(registry, lender);
}
} // namespace ImageRegistry
} // namespace Base
} // namespace PixoriaLib
