#include "hub/mainline/MainlineLauncher.h"

#include "data/rules/ServerHelp.h"
#include "hub/mainline/ModuleMainline.h"
#include "hub/mainline/UIMainLineCondition.h"
#include "minigames/battle/UIBattleCostTips.h"
#include "story/StoryParam.h"
#include "story/player/UIStoryPlay.h"

void LaunchMainline(const StaticConfig::CfgMainlineTypeItem& step, Action afterStory) {
    if (!Module<ModuleMainline>().CheckMainlineInfoById(step.ID)) {
        return UIMgr::Open<UIMainLineCondition>(step.ConditionDesc);
    }
    if (!IsStory(step)) return UIMgr::Open<UIBattleCostTips>(&step);

    // Holds the id rather than the widget that was tapped, which may be gone long before the story ends.
    const auto FinishMainline = [id = step.ID, afterStory] {
        ServerHelp::CompleteMainline(id, ServerHelp::CurrentPlayerId());
        if (afterStory) afterStory();
    };
    UIMgr::Open<UIStoryPlay>(StoryParam{step.Data, FinishMainline});
}
