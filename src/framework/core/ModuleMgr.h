#pragma once

#include <memory>
#include <string>

#include "engine/core/TypeName.h"
#include "framework/core/ModuleBase.h"

namespace Kestrel {

// The registry of modules: one for each class, called in the order they were added.
class ModuleMgr {
public:
    // A second module of a class takes the first one's place.
    template <class T>
    static void AddModule() {
        Add(engine::TypeName<T>(), std::make_unique<T>());
    }
    // Throws when the class was never added.
    template <class T>
    static T& GetModule() {
        return static_cast<T&>(Get(engine::TypeName<T>()));
    }
    template <class T>
    static bool HasModule() {
        return Has(engine::TypeName<T>());
    }
    template <class T>
    static void RemoveModule() {
        Remove(engine::TypeName<T>());
    }

    static void Init() { Broadcast(&ModuleBase::OnInit); }
    static void OnUpdate() { Broadcast(&ModuleBase::OnUpdate); }
    static void OnLogin() { Broadcast(&ModuleBase::OnLogin); }
    static void ClearModule() { Broadcast(&ModuleBase::OnClear); }

private:
    static void Add(const std::string& name, std::unique_ptr<ModuleBase> module);
    static ModuleBase& Get(const std::string& name);
    static bool Has(const std::string& name);
    static void Remove(const std::string& name);
    static void Broadcast(void (ModuleBase::*hook)());
};

// Short for ModuleMgr::GetModule, which screens say on every other line.
template <class T>
T& Module() {
    return ModuleMgr::GetModule<T>();
}

}  // namespace Kestrel
