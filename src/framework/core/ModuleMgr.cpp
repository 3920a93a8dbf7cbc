/*
 * Keeps the modules by class name in one singleton table and calls a chosen hook on each in turn.
 */
#include "framework/core/ModuleMgr.h"

#include <tsl/ordered_map.h>

#include "engine/core/Log.h"
#include "framework/core/Singleton.h"

namespace Kestrel {
namespace {

struct ModuleMgrInner : Singleton<ModuleMgrInner> {
    tsl::ordered_map<std::string, std::unique_ptr<ModuleBase>> modules;
};

auto& Modules() { return ModuleMgrInner::Instance().modules; }

}  // namespace

void ModuleMgr::Add(const std::string& name, std::unique_ptr<ModuleBase> module) {
    // A replacement destroys the old module but keeps its place in the calling order.
    Modules()[name] = std::move(module);
}

ModuleBase& ModuleMgr::Get(const std::string& name) {
    const auto entry = Modules().find(name);
    if (entry == Modules().end()) engine::Fail("the module {} was never added", name);
    return *entry->second;
}

bool ModuleMgr::Has(const std::string& name) { return Modules().contains(name); }

void ModuleMgr::Remove(const std::string& name) { Modules().erase(name); }

void ModuleMgr::Broadcast(void (ModuleBase::*hook)()) {
    // Walks the live table, so a hook must not add or remove modules.
    for (const auto& [name, module] : Modules()) (*module.*hook)();
}

}  // namespace Kestrel
