#pragma once

#include <set>

#include "minigames/exercise/ExerciseRules.h"
#include "minigames/exercise/TalentGauge.h"

class TabStrip;

// The list of exercises, by the talent they train, above the levels of the four body talents.
class UIExercise : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    std::string GetPlayerId() const;
    // True the first time it is asked of an exercise since the list was opened.
    bool ClaimEntry(int sportId) { return animItemId.insert(sportId).second; }

private:
    void ShowTab(int tab);
    void InitValue();
    void EnergyRefresh(const Arg& arg);
    void RefreshLv(const Arg& arg);

    Ref<TabStrip> tabListView;
    Ref<ListView> gridView;
    std::array<TalentGauge, 4> gauges;
    std::vector<SportItem> listItem;
    std::set<int> animItemId;
};
