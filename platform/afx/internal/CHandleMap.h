// Handle maps: the object that owns each handle (permanent entries, process-wide) and temporary
// objects for handles that no object owns (per thread, freed by DeleteTemporary or at thread end).
#pragma once

#include <mutex>
#include <unordered_map>

namespace PixoriaLib
{
namespace Afx
{
template<typename Handle, typename Object>
class CHandleMap
{
public:
    // Makes a temporary object for a handle; frees one (without touching the handle's resource).
    using Factory = Object* (*)(Handle);
    using Releaser = void (*)(Object*);

    CHandleMap(Factory factory, Releaser releaser) : m_factory(factory), m_releaser(releaser) {}

    Object* LookupPermanent(Handle handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_permanent.find(handle);
        return found != m_permanent.end() ? found->second : nullptr;
    }

    // The permanent object, or the calling thread's temporary one (made on first use).
    Object* FromHandle(Handle handle)
    {
        if(handle == Handle{})
        {
            return nullptr;
        }
        if(Object* permanent = LookupPermanent(handle))
        {
            return permanent;
        }
        STemporaryObjects& temporary = Temporary();
        temporary.releaser = m_releaser;
        auto found = temporary.objects.find(handle);
        if(found != temporary.objects.end())
        {
            return found->second;
        }
        Object* object = m_factory(handle);
        temporary.objects.emplace(handle, object);
        return object;
    }

    bool IsTemporary(Handle handle, const Object* object)
    {
        auto& objects = Temporary().objects;
        auto found = objects.find(handle);
        return found != objects.end() && found->second == object;
    }

    // False when another object owns the handle already.
    bool SetPermanent(Handle handle, Object* object)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto inserted = m_permanent.emplace(handle, object);
        return inserted.second || inserted.first->second == object;
    }

    // Removes the entry when it belongs to the object.
    void RemovePermanent(Handle handle, const Object* object)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_permanent.find(handle);
        if(found != m_permanent.end() && found->second == object)
        {
            m_permanent.erase(found);
        }
    }

    void DeleteTemporary()
    {
        STemporaryObjects& temporary = Temporary();
        auto objects = std::move(temporary.objects);
        temporary.objects.clear();
        for(auto& entry : objects)
        {
            m_releaser(entry.second);
        }
    }

private:
    struct STemporaryObjects
    {
        std::unordered_map<Handle, Object*> objects;
        Releaser releaser = nullptr;
        ~STemporaryObjects()
        {
            for(auto& entry : objects)
            {
                releaser(entry.second);
            }
        }
    };

    static STemporaryObjects& Temporary()
    {
        static thread_local STemporaryObjects objects;
        return objects;
    }

    Factory m_factory;
    Releaser m_releaser;
    std::mutex m_mutex;
    std::unordered_map<Handle, Object*> m_permanent;
};
} // namespace Afx
} // namespace PixoriaLib
