/*
 * Hands out the registry's one Global and starts tasks on its Context, which the host has to set
 * beforehand.
 */
#include "framework/core/Global.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace Kestrel {

Global& Global::Instance() { return engine::Registry::Get<Global>(); }

void Global::StartTask(engine::Task task) {
    if (!Instance().Context) engine::Fail("a task was started before Global's Context was set");
    Instance().Context->StartTask(std::move(task));
}

}  // namespace Kestrel
