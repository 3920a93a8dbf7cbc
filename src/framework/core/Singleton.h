#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace Kestrel {

// The base of a class with one instance in a run, made on first use.
template <class T>
class Singleton : public engine::Object {
public:
    static T& Instance() {
        if (T* instance = engine::Registry::Find<T>()) return *instance;
        T& instance = engine::Registry::Get<T>();
        static_cast<Singleton&>(instance).Init();
        return instance;
    }

protected:
    // Runs once, when Instance already gives the new object.
    virtual void Init() {}
};

}  // namespace Kestrel
