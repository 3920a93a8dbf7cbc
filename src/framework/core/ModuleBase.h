#pragma once

#include "engine/core/Ref.h"

namespace Kestrel {

// A long-lived controller of one part of the game, kept by ModuleMgr.
class ModuleBase : public engine::Object {
public:
    virtual void OnInit() {}
    virtual void OnLogin() {}
    virtual void OnUpdate() {}
    virtual void OnClear() {}
};

}  // namespace Kestrel
