/*
 * Answers advert requests with a placeholder screen. Init registers that screen and Show opens it
 * with the listener's onClosed as its argument, while the other answers arrive through posted
 * jobs.
 */
#include "kits/local/LocalAdvertKit.h"

#include "engine/core/Jobs.h"
#include "framework/screens/UIMgr.h"
#include "kits/local/UIAdvertPlaceholder.h"
#include "shell/UIUtil.h"

using namespace engine;
using namespace Kestrel;

void LocalAdvertKit::Init(const std::string&, const std::string&) {
    UIMgr::AddUI<UIAdvertPlaceholder>("", UILevel::Top, UIResType::AssetBundle);
}

void LocalAdvertKit::Load(const std::string&, const std::string&, bool, LoadListener listener) {
    // The counter is raised before it is copied, so the first load reports video 1.
    Jobs::Post([] {},
               [listener, video = ++lastVideo] {
                   listener.onLoaded(video);
                   listener.onCached();
               });
}

void LocalAdvertKit::Show(Video, ShowListener listener) {
    UIMgr::Open<UIAdvertPlaceholder>(listener.onClosed);
    Jobs::Post([] {}, [listener] { listener.onShown("placeholder", "0"); });
}

void LocalAdvertKit::ShowNotice(const std::string& text) { UIUtil::ShowTips(text); }
