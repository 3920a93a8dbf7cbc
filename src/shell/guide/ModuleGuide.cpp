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
    const std::optional<int> stored = GameUtil::FindLocalStorageItem<int>(kStepKey);
    if (stored && *stored >= NewGuideType::story1 && *stored <= NewGuideType::end) return *stored;
    // Absent, 0, lost or wrong, the step is told from the main line, which gives the first step to a new
    // player and plays no story again over anyone's progress. It is told once, as the main line moves on
    // before the step that it earns is stored.
    const UserInfo* player = Module<ModuleLogin>().userInfo;
    if (!player) return NewGuideType::story1;
    if (!toldStep) {
        toldStep = StepAfterMainline(player->Mainline);
        if (stored && (*stored < 0 || *stored > NewGuideType::end)) {
            GameUtil::ReportOutOfRange(kStepKey, std::to_string(*stored), "0",
                                       std::to_string(NewGuideType::end), std::to_string(*toldStep));
        }
    }
    return *toldStep;
}

int ModuleGuide::StepAfterMainline(int mainline) {
    // The guide steps forward with the main lines 1 to 5; past the sixth, its overlays would have kept the
    // player from going on while it ran. Where two steps fit, the lower one is taken: it only points again.
    switch (mainline) {
        case 0: return NewGuideType::story1;
        case 1: return NewGuideType::story2;
        case 2: return NewGuideType::goback;
        case 3: return NewGuideType::story4;
        case 4: return NewGuideType::story5;
        case 5: return NewGuideType::goback7;
        default: return NewGuideType::end;
    }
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
