#include "shell/guide/ModuleGuide.h"

#include "data/config/Tables.h"
#include "data/rules/ServerHelp.h"
#include "data/util/GameUtil.h"
#include "hub/home/UIHome.h"
#include "hub/world/UIWorld.h"
#include "minigames/battle/UIBattleCostTips.h"
#include "shell/UIUtil.h"
#include "shell/guide/UIGuide.h"
#include "shell/login/ModuleLogin.h"
#include "story/StoryParam.h"
#include "story/player/UIStoryPlay.h"

namespace {

constexpr char kStepKey[] = "NewGuideStep";
constexpr int kFirstMainline = 1;

}  // namespace

int ModuleGuide::CurStep() const {
    return std::max<int>(GameUtil::GetLocalStorageItem<int>(kStepKey), NewGuideType::story1);
}

void ModuleGuide::SetCurStep(int step) { GameUtil::SetLocalStorageItem(kStepKey, step); }

void ModuleGuide::EnterStep(int guideType) {
    if (CurStep() < guideType) SetCurStep(guideType);
}

void ModuleGuide::EnterGuide(Node* target) { UIUtil::Open<UIGuide>(Ref<Node>(target)); }

void ModuleGuide::CloseGuide() { UIUtil::Close<UIGuide>(); }

void ModuleGuide::EnterGuide() {
    if (IsInStep(NewGuideType::story1)) {
        ResMgr::LoadAsyncAB("uiworld", [this] { PlayFirstMainline(); });
    } else {
        UIMgr::Open<UIHome>();
    }
}

void ModuleGuide::PlayFirstMainline() {
    const auto* row = Kestrel::Config::Expect<StaticConfig::CfgMainlineType>(kFirstMainline);
    if (!row) return UIMgr::Open<UIHome>();
    if (!IsStory(*row)) {
        UIMgr::Open<UIBattleCostTips>(row);
        return;
    }
    const auto onStoryEnd = [this, row] {
        // Asked for first, or the map would cover the reward and the popup queue would wait on it for good.
        // It opens only in a later frame, and so finds the main line completed all the same.
        UIMgr::Open<UIWorld>();
        ServerHelp::CompleteMainline(row->ID, Module<ModuleLogin>().userInfo->ID);
        SetCurStep(CurStep() + 1);
    };
    UIMgr::Open<UIStoryPlay>(StoryParam{row->Data, onStoryEnd});
}
