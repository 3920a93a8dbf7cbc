/*
 * Feeds item amounts and small tables to the goods and talent modules, and checks the lists and
 * costs that they derive from them.
 */
#include "hub/goods/ModuleGoods.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/talent/ModuleTalent.h"
#include "support/data/TestPlayer.h"

using testing::ElementsAre, testing::FieldsAre, testing::_;

namespace {

TEST(ModuleGoods, ListsWhatIsHeldAsSoonAsItChanges) {
    TestPlayer player(TestPlayer::Tables{{"CfgItemType", R"({"DataInfo": [
        {"ID": 1, "Type": 3}, {"ID": 2, "Type": 3}, {"ID": 3, "Type": 3}, {"ID": 7002, "Type": 7},
        {"ID": 8, "Type": 9}, {"ID": 9, "Type": 9, "EffectType": "101,"}]})"}});
    ModuleGoods goods;
    // Before Load an amount reads as 0.
    EXPECT_EQ(goods.GetAmount(1), 0);
    goods.Load(player.id);

    // The foods are added as 3, 2, 1, so finding 3 before 1 rules out sorting by ID. Item 2 drops
    // out once its amount is zero.
    for (int item : {3, 2, 1, 7002, 8, 9}) player.SetAmount(item, 4);
    player.SetAmount(2, 0);
    EXPECT_THAT(goods.GetFoods(), ElementsAre(FieldsAre(3, 4, _), FieldsAre(1, 4, _)));
    EXPECT_EQ(goods.GetFoods()[0].addTime, goods.GetItemEntityById(3).updateTime);
    // Items 8 and 9 share a type, but only 9 has an EffectType and is listed.
    EXPECT_THAT(goods.GetHelpItems(), ElementsAre(FieldsAre(9, 4, _)));
    // All three items are listed even at amount 0, and 7001 and 7003 have no row in this table.
    EXPECT_THAT(goods.GetAddExpItems(),
                ElementsAre(FieldsAre(7001, 0, _), FieldsAre(7002, 4, _), FieldsAre(7003, 0, _)));
}

TEST(ModuleTalent, KnowsTheNextClimbAndWhichAvatarsAreOpen) {
    TestPlayer player(TestPlayer::Tables{
        {"CfgExpGroup", R"({"DataInfo": [{"ID": 1, "GroupID": 3, "Lv": 2, "CoinCost": 7, "Exp": 40}]})"},
        {"CfgWeightImg", R"({"DataInfo": [{"ID": 2, "NeedLevel": 150}, {"ID": 1, "NeedLevel": 200}]})"}});
    ModuleTalent talents;
    int coin = 0;
    // The climb from level 1 is priced by the row of level 2. From level 2 there is no row for 3,
    // so both results become -1 and the earlier 7 is overwritten.
    EXPECT_EQ(talents.GetExpByUpLv(TalentId::Gushi, 1, coin), 40);
    EXPECT_EQ(coin, 7);
    EXPECT_EQ(talents.GetExpByUpLv(TalentId::Gushi, 2, coin), -1);
    EXPECT_EQ(coin, -1);
    EXPECT_THAT(talents.GetListAvatarData(), ElementsAre(FieldsAre(false, talents.GetCfgWeightImg(2)),
                                                         FieldsAre(true, talents.GetCfgWeightImg(1))));
}

}  // namespace
