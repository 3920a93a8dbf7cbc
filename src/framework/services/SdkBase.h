#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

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

// A place for the kit wrappers by kind. The game starts its kits itself, so nothing is ever put here.
class SdkMgrInner : public Singleton<SdkMgrInner> {
public:
    void Init(int /*sdkType*/, engine::Action /*callback*/) {}

    std::map<std::int16_t, std::unique_ptr<SdkBase>> dictSdks;
};

}  // namespace Kestrel
