/*
 * Checks the tables that describe the player: the price of each talent level, the rows looked up
 * by weight or level, and the heroine's pictures, models and names. The loops run over the range
 * that a player can reach, taken from LowestWeight and HighestLevel, so raising a limit demands
 * new rows.
 */
#include <map>

#include "content/ContentCheck.h"
#include "data/defs/GameDef.h"

using namespace StaticConfig;
using Kestrel::Config;

namespace {

using PlayerTables = ContentCheck;

TEST_F(PlayerTables, EveryTalentClimbsLevelByLevel) {
    // The highest level seen so far in each experience group. A group starts at 1, so its first
    // row must be for level 2.
    std::map<int, int> reached;
    ForEachRow<CfgExpGroup>([&](const CfgExpGroupItem& step, const Where& where) {
        int& level = reached.try_emplace(step.GroupID, 1).first->second;
        where.Expect(step.Lv == level + 1, "level {} follows level {}", step.Lv, level);
        where.Expect(step.Exp > 0 && step.CoinCost >= 0, "has no sound price");
        // Continues from the level just read, so the rows 2, 3, 5, 6 give one failure, at 5, and
        // not another at 6.
        level = step.Lv;
    });
    for (int id = TalentId::Jianzhi; id <= TalentId::Luoji; ++id) {
        const Where where = RowOf<CfgTalentType>(id);
        // Uses the groups gathered above, so the walk over CfgExpGroup has to come first.
        if (const auto* talent = where.Row<CfgTalentType>(id)) {
            where.Expect(reached.contains(talent->ExpGroupID), "its experience group is empty");
            where.Sprite("item", talent->Icon);
        }
    }
}

TEST_F(PlayerTables, EveryReachableWeightAndLevelHasItsRow) {
    for (int weight = static_cast<int>(LowestWeight()); weight <= kStartWeight; ++weight) {
        // Rows are numbered downwards from the starting weight: kStartWeight itself is row 1, and
        // one less is row 2.
        Where(fmt::format("Weight {}", weight)).Row<CfgWeightLevel>(kStartWeight + 1 - weight);
    }
    for (int level = 1; level <= HighestLevel(TalentId::Tineng); ++level) {
        Where("The sport-energy cap").Row<CfgSportsEnergy>(level);
    }
    for (int talent = TalentId::Gushi; talent <= TalentId::Luoji; ++talent) {
        // Talents may differ in their highest level, so the bonus rows are checked up to the limit
        // of each.
        for (int level = 1; level <= HighestLevel(talent); ++level) {
            Where("The works bonus").Row<CfgCreateLevel>(level);
        }
    }
}

TEST_F(PlayerTables, TheHeroineCanBeDrawnAndNamed) {
    ForEachRow<CfgWeightImg>([](const CfgWeightImgItem& avatar, const Where& where) {
        where.Sprite("uiweight", avatar.Img);
        where.Condition(static_cast<int>(ConditionType::Weight), avatar.NeedLevel);
    });
    const Where firstAvatar = RowOf<CfgWeightImg>(1);
    // Weight falls as the player progresses, so an avatar is open from the start only if its
    // NeedLevel is no lower than the starting weight.
    if (const auto* avatar = firstAvatar.Row<CfgWeightImg>(1)) {
        firstAvatar.Expect(avatar->NeedLevel >= kStartWeight, "a new player wears it, but it is locked");
    }
    ForEachRow<CfgPlayerDraw>([](const CfgPlayerDrawItem& drawing, const Where& where) {
        where.Row<CfgClothesType>(drawing.ClothesID);
        where.File(fmt::format("Story/Texture/Role/{0}/{0}.model3.json", drawing.Folder));
        where.File(
            fmt::format("Story/Texture/Role/{}/Animation/{}.motion3.json", drawing.Folder, drawing.Url));
    });
    EXPECT_FALSE(Config::GetDataInfo<CfgSurname>().empty());
    EXPECT_FALSE(Config::GetDataInfo<CfgName>().empty());
}

}  // namespace
