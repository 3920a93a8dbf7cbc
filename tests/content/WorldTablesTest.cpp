/*
 * Checks that the world content agrees with itself and with the ids and keys written in the code.
 * The tests cover the main line with its places, rewards and fights, its first five steps, the
 * places on the map, and the settings, texts and sounds. They go from row to row with a Where,
 * which ties a failure to its row and looks up what the row refers to. Where a row that others
 * hang on is absent, only the checks that need it are left out.
 */
#include <set>

#include "content/ContentCheck.h"
#include "data/config/GameConfig.h"
#include "data/defs/GameDef.h"

using namespace StaticConfig;
using Kestrel::Config;

namespace {

using WorldTables = ContentCheck;

constexpr int kStory = 1;
constexpr int kAfterStep = static_cast<int>(ConditionType::Mainline);

TEST_F(WorldTables, TheMainLineRunsInOrderAndEveryStepResolves) {
    // The ID of the last step walked, 0 before the first. The IDs must therefore run 1, 2, 3
    // without a gap, and step 3 must hold the pair {kAfterStep, 2} exactly once, while step 1 must
    // have no condition at all.
    int previous = 0;
    ForEachRow<CfgMainlineType>([&](const CfgMainlineTypeItem& step, const Where& where) {
        where.Expect(step.ID == previous + 1, "follows step {}", previous);
        const auto conditions = where.Conditions(step.Condition);
        where.Expect(previous == 0 ? conditions.empty()
                                   : std::ranges::count(conditions, Where::Pair{kAfterStep, previous}) == 1,
                     "is not unlocked by the step before it");
        where.Expect(conditions.empty() || !step.ConditionDesc.empty(), "does not say why it is locked");
        // Set before the early return below, so that a step without a place does not make its
        // successor look out of order.
        previous = step.ID;

        where.Sprite("uimainline", step.CoverLeft);
        where.Sprite("uimainline", step.CoverRight);
        where.Rewards(step.FirstReward);
        const auto* place = where.Row<CfgMapScene>(step.MapSceneId);
        if (!place) return;
        // The map shows the title beside the place's own name, so the two must differ.
        where.Expect(step.StoryName != place->Name, "is titled like its place");
        // A place may wait only for steps before the one that is set there: for step 4 the values
        // up to 3 pass, while 4 itself or a condition of another kind fails.
        for (const auto& [kind, value] : RowOf<CfgMapScene>(place->ID).Conditions(place->Condition)) {
            where.Expect(kind == kAfterStep && value < step.ID, "its place may still be locked");
        }
        // Every type other than kStory is held to the rules of a battle.
        if (step.Type == kStory) {
            where.File("Story/Config/Story/" + step.Data + ".json");
            where.Expect(step.Reward.empty(), "would pay for every free replay");
        } else {
            where.Row<CfgMainlineFight>(step.ID);
            where.Expect(step.Data == std::to_string(step.ID), "its fight has another id");
            where.Expect(!where.Rewards(step.Reward).empty(), "a battle ends only through its reward dialog");
            where.Expect(step.EnergyCost > 0 && step.BattleMax > 0, "has no cost or no daily limit");
            where.Expect(place->SceneFunc <= 0, "a battle cannot start at a place with a scene function");
        }
    });
    // Still 0 if the table has no rows, so this also keeps an empty table from passing.
    EXPECT_GE(previous, 15);
}

TEST_F(WorldTables, TheFirstFiveStepsAreThoseThatTheGuideWalksThrough) {
    // Step 4 is the only one of the five that must not be a story; the comparison of the two
    // booleans below fails both for a story at 4 and for anything else at the other ids.
    for (int id = 1; id <= 5; ++id) {
        const Where where = RowOf<CfgMainlineType>(id);
        const auto* step = where.Row<CfgMainlineType>(id);
        const auto* place = step ? where.Row<CfgMapScene>(step->MapSceneId) : nullptr;
        if (!place) continue;
        where.Expect((step->Type == kStory) == (id != 4), "is of the wrong kind");
        where.Expect(where.Pairs(step->Condition).size() <= 1, "asks for more than the step before it");
        where.Expect(place->SceneFunc <= 0, "its place has a scene function");
        where.Expect(id != 2 || place->ID == 8, "the guide announces place 8 for it");
    }
}

TEST_F(WorldTables, EveryPlaceCanBeShown) {
    ForEachRow<CfgMapScene>([](const CfgMapSceneItem& place, const Where& where) {
        where.Expect(where.Numbers(place.Site, '-').size() == 2, "\"{}\" is no position", place.Site);
        where.Conditions(place.Condition);
        where.Sprite("uiworld", place.NameIcon);
        where.Sprite("uinewplace", place.Icon);
        // Only a place with a scene function needs the two selection icons, the plain one and the
        // one ending in _1.
        if (place.SceneFunc <= 0) return;
        where.Sprite("uiworldselection", place.SceneFuncIcon);
        where.Sprite("uiworldselection", place.SceneFuncIcon + "_1");
    });
    EXPECT_GE(Config::GetDataInfo<CfgMapScene>().size(), 9u);
}

TEST_F(WorldTables, EverySettingTextAndSoundThatTheCodeAsksForIsThere) {
    // These ids and keys stand in no row, so a failure names the code instead.
    const Where code("The code");
    for (int id :
         {101, 102, 103, 105, 110, 202, 301, 302, 303, 304, 305, 306, 501, 502, 503, 504, 505, 506}) {
        RowOf<CfgGameConfig>(id).Expect(GameConfig::Get(id) > 0, "is missing or not above 0");
    }
    // Only the row itself is asked for here, not a value above 0.
    code.Row<CfgGameConfig>(GameConfig::kStartStress);
    // Begins with four items that no gift may be, so a gift equal to Coin fails just as one that
    // is listed twice does.
    std::set<int> startItems = {ItemId::Coin, ItemId::Diamond, ItemId::Energy, ItemId::SportEnergy};
    for (int id : GameConfig::kStartGifts) {
        const Where where = RowOf<CfgGameConfig>(id);
        where.Row<CfgItemType>(GameConfig::Get(id));
        where.Expect(startItems.insert(GameConfig::Get(id)).second, "repeats a start item");
    }
    for (const char* key : {"talentup_desc", "bmi_desc", "weight_desc", "relax_desc", "pressure_desc",
                            "sports_desc", "fightready_desc", "fight_desc", "create_desc", "legopart_desc"}) {
        code.TextKey(key);
    }
    for (int id : {10001, 10002, 10003, 10004, 10005, 10006, 10007, 20001, 20002, 20003, 20004}) {
        code.Row<CfgSound>(id);
    }
    ForEachRow<CfgSound>(
        [](const CfgSoundItem& sound, const Where& where) { where.Clip("sound", sound.Resource); });
}

}  // namespace
