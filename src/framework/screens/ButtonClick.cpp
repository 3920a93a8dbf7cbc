/*
 * The handler added in Start reads IsSound at each click, so a changed setting takes effect at
 * once, and stays silent when "UIRoot" has no audio source.
 */
#include "framework/screens/ButtonClick.h"

#include "engine/assets/Binder.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "framework/core/Global.h"

namespace Kestrel {

ENGINE_COMPONENT(ButtonClick);

void ButtonClick::Start() {
    engine::Clickable::Of(GetNode())->onClick.Add(this, [] {
        const Global& global = Global::Instance();
        if (!global.IsSound) return;
        if (auto* source = global.Context->GetNode()->FindComponent<engine::AudioSource>("UIRoot"))
            source->Play();
    });
}

}  // namespace Kestrel
