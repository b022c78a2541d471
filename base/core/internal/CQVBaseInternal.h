// The state of a CQVBase, made on first use.
#pragma once

#include <atomic>

#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
class CProcessingUnitBase;
class CObjectMutex;

class PIXORIALIB_LOCAL CQVBaseInternal
{
public:
    CQVBaseInternal() = default;
    CQVBaseInternal(const CQVBaseInternal&) = delete;
    CQVBaseInternal& operator=(const CQVBaseInternal&) = delete;
    // Deletes the unit; destroys an own mutex (released first when the destroying thread holds it).
    virtual ~CQVBaseInternal();

    // The mutex in use: own, or borrowed when shared is set. Made on first use, atomically.
    std::atomic<CObjectMutex*> mutex{nullptr};
    bool shared = false;
    CProcessingUnitBase* processingUnit = nullptr;
    unsigned int handle = 0;
    unsigned int handleType = 0;

    // The mutex, made now when there is none yet; *made tells whether this call made it.
    CObjectMutex* GetOrCreateMutex(bool* made = nullptr);
};
} // namespace Base
} // namespace PixoriaLib
