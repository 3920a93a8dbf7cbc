#pragma once

#include "engine/core/Ref.h"

namespace Kestrel {

// A base for wrappers of platform kits.
class SdkBase {
public:
    virtual ~SdkBase() = default;

    virtual void Init(engine::Action callback) { initCallBack = std::move(callback); }

protected:
    // For the subclass to call when its kit is ready.
    engine::Action initCallBack;
};

}  // namespace Kestrel
