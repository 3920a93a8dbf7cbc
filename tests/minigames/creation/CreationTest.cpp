/*
 * Plays the creation screen through scripted taps and checks what each press does to the parts
 * owned, the shape's free cells and the current pass. The scripts drive the fixture's game, while
 * creation() reads the module state behind the same screen. Table rows are changed before Open(),
 * so the screen starts from the changed values.
 */
#include <gmock/gmock.h>

#include "minigames/creation/ModuleCreation.h"
#include "shell/Screen.h"
#include "support/game/TestMinigame.h"

using namespace StaticConfig;

namespace {

constexpr int kSingle = 5001;

class Creation : public testing::Test {
protected:
    static ModuleCreation& creation() { return Module<ModuleCreation>(); }
    void Open() { game.Play("tap BtnCreation \n until UICreation \n wait 0.5"); }

    TestMinigame game;
};

}  // namespace

TEST_F(Creation, OpeningStartsAfreshSoOnlyThePartsOnTheShapeAreSpent) {
    game.Row<CfgCreateGame>(1).Subject = "0-1-19-20";
    game.Play("give 5001 3");
    Open();
    game.Play(R"(
        tap BtnCompose
        sprite BtnNext btn_rose gray
        tap BtnNext
        tap UICreation/BtnClose
        give 5001 6)");
    // Three parts cover 0, 1 and 19 of the four cells, so 20 stays free and tapping the gray
    // button spends nothing.
    EXPECT_THAT(creation().GetCurMapData(), testing::ElementsAre(20));

    Open();
    EXPECT_FALSE(game.Find("lego"));
    // The 3 unspent parts and the 6 given make 9; completing the four-cell shape then leaves 5.
    game.Play("expect UICreation/TxtAccount 9 \n tap BtnCompose \n tap BtnNext \n until UINewCreationTips");
    EXPECT_EQ(game.Amount(kSingle), 5);
    EXPECT_EQ(game.Amount(game.Row<CfgCreateGame>(1).Reward), 1);
}

TEST_F(Creation, TheLastShapeCanBeCompletedAndThenTheBoardStaysEmpty) {
    game.Play("give 5001 2000");
    Open();
    for (int level = 1; level <= creation().MaxLv(); ++level) {
        game.Play(R"(
            tap BtnCompose
            tap BtnNext
            until UINewCreationTips
            tap UINewCreationTips/BtnSure
            gone UINewCreationTips)");
        EXPECT_EQ(game.Amount(game.Row<CfgCreateGame>(level).Reward), 1) << level;
    }
    const int left = game.Amount(kSingle);
    game.Play("tap BtnCompose \n sprite BtnNext btn_rose gray \n tap BtnNext");
    // Past the last level the pass is MaxLv() + 1, so composing lays nothing although parts are
    // left.
    EXPECT_EQ(game.Find("ImgContain")->ChildCount(), 0);
    EXPECT_EQ(creation().GetCurPass(), creation().MaxLv() + 1);
    EXPECT_EQ(game.Amount(kSingle), left);
}

TEST_F(Creation, AnUnknownWorkIsReportedAndCostsNoParts) {
    game.Row<CfgCreateGame>(1).Reward = 123456;
    game.Play("give 5001 99");
    Open();
    Log::Capture log;
    game.Play("tap BtnCompose \n tap BtnNext");
    EXPECT_TRUE(log.Has(Log::Level::Error, "123456"));
    EXPECT_EQ(game.Amount(kSingle), 99);
    EXPECT_EQ(creation().GetCurPass(), 1);
}
