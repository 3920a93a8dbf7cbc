#pragma once

#include "framework/core/ScriptBase.h"

// Components that fit a screen to the device. Each does its work once, when it is created.
namespace Kestrel {

// Keeps the whole reference size in view, and the node clear of a tall display's notch.
class UIAdapterScreen : public ScriptBase {
public:
    static constexpr float headOffsetRate = 0.036f;

protected:
    void OnCreate() override;
};

// Scales a background laid out for the reference size until it covers the display.
class BGAdapterScreen : public ScriptBase {
protected:
    void OnCreate() override;
};

}  // namespace Kestrel
