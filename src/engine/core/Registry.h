#pragma once

#include <span>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine {

// Run-long state with a part in every frame. The registry calls these on each service it has created.
class Service {
public:
    virtual ~Service() = default;

    virtual void BeginFrame() {}
    virtual void Update() {}
    virtual void EndFrame() {}
    // The run is ending, and everything in the registry is still there.
    virtual void Quit() {}
};

// Holds everything that lasts a whole run: one object for each class, made on first use. Nothing else in the
// program is mutable and global, which is what lets a test end a run and start another.
class Registry {
public:
    template <class T>
    static T& Get() {
        if (!slot<T>) {
            T* object = slot<T> = new T();
            Service* service = nullptr;
            if constexpr (std::is_base_of_v<Service, T>) service = object;
            Adopt(service, [] {
                delete slot<T>;
                slot<T> = nullptr;
            });
        }
        return *slot<T>;
    }

    // Null until the first Get of the run.
    template <class T>
    static T* Find() {
        return slot<T>;
    }

private:
    friend class Run;

    static void Adopt(Service* service, void (*destroy)());
    static void CallServices(void (Service::*step)());
    // Destroys the newest first, so that an object outlives those that were made from it.
    static void Clear();

    template <class T>
    static inline T* slot = nullptr;
};

}  // namespace engine
