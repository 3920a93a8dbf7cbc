#pragma once

#include "framework/core/ScriptBase.h"

namespace Kestrel {

// Has the button on its node play the audio source of "UIRoot", while Global's IsSound is set.
class ButtonClick : public ScriptBase {
protected:
    void Start() override;
};

}  // namespace Kestrel
