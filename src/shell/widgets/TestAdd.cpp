/*
 * Reads a bundle and a clip name from one attribute, loads the clip and plays it as an effect for
 * its whole length.
 */
#include "shell/widgets/TestAdd.h"

#include "engine/core/Strings.h"
#include "framework/timers/TimerUtils.h"
#include "shell/Screen.h"
#include "shell/sound/AudioManager.h"

ENGINE_COMPONENT(TestAdd);

void TestAdd::Bind(Binder& bind) { bind("dd", dd); }

void TestAdd::Start() {
    const std::vector<std::string> path = engine::Split(dd, '/');
    // Exactly one slash is needed: "a/b/c" gives three parts and is refused.
    if (path.size() != 2) return Log::Error("TestAdd needs a clip as bundle/name, not \"{}\"", dd);
    ResMgr::LoadABResAsync<engine::AudioClip>(path[0], path[1], [](const engine::AudioClipPtr& clip) {
        // The timer holds the clip and not the component, which may be gone by then.
        Kestrel::TimerUtils::StartTimer("audio", 1,
                                        [clip] { AudioManager::Instance()->PlaySFX(clip, clip->Length()); });
    });
}
