/*
 * Plays the minigames' own rules against the shipped tables to show that the content can be
 * completed. The dig tests bound the number of parts in a level and feed the parts dug up into the
 * shapes until every shape is full. The fight test searches every order of targets for a given set
 * of works and asks whether a win or a loss is possible. The fixture loads the tables before a
 * test body runs, and the helpers read them through Config, so they work only under that fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "data/config/GameConfig.h"
#include "minigames/CellList.h"
#include "minigames/battle/BattleRules.h"
#include "minigames/creation/ShapeGrid.h"
#include "minigames/dig/DigBoard.h"
#include "support/data/ShippedTables.h"
#include "support/engine/TestRun.h"

using namespace StaticConfig;
using Kestrel::Config;

namespace {

class MinigameContent : public testing::Test {
protected:
    // Members are constructed before this body runs, so the TestRun is in place when the tables
    // are loaded.
    MinigameContent() { LoadShippedTables(); }
    TestRun run;
};

// Lays the largest parts first, as a player would. The stock is spent only when the shape is full.
bool TryToFill(std::vector<int> freeCells, std::map<std::string, int, std::greater<>>& stock) {
    // Parts are taken from a copy, so a failed attempt costs nothing and can be repeated once the
    // stock has grown.
    auto left = stock;
    // The order comes from std::greater on the footprint texts, so "2:2" is tried before "2:1",
    // and that before "1:4".
    for (auto& [spec, amount] : left) {
        const auto size = ShapeGrid::ParseFootprint(spec).value();
        // Lays as many parts of this footprint as fit. When no place is left for it, the rest stay
        // in stock and the next footprint is tried.
        for (; amount > 0; --amount) {
            const auto block = ShapeGrid::FirstFit(size, freeCells);
            if (!block) break;
            ShapeGrid::Cover(*block, freeCells);
        }
    }
    if (freeCells.empty()) stock = left;
    return freeCells.empty();
}

// Every way that a fight can go, with the five best of the start works and of the first few made.
class FightSearch {
public:
    // The whole search runs here, so both flags are final once the object exists. The talent level
    // and the fight must have rows, since their pointers are dereferenced at once.
    FightSearch(int fightId, size_t worksMade, int talentLevel)
        : level(*Config::GetItem<CfgCreateLevel>(talentLevel)) {
        std::vector<const CfgWorksTypeItem*> works;
        for (const int gift : GameConfig::kStartGifts) {
            works.push_back(Config::GetItem<CfgWorksType>(GameConfig::Get(gift)));
        }
        // worksMade must not exceed the number of rows, because first() takes exactly that many
        // from the front.
        for (const auto& shape : Config::GetDataInfo<CfgCreateGame>().first(worksMade)) {
            works.push_back(Config::GetItem<CfgWorksType>(shape.Reward));
        }
        // A starting gift that is not a work has no row in CfgWorksType and came back as null. It
        // must go before the sort, which reads Score through the pointer.
        std::erase(works, nullptr);
        std::ranges::stable_sort(works, std::greater(), &CfgWorksTypeItem::Score);
        works.resize(std::min<size_t>(works.size(), 5));

        const auto& fight = *Config::GetItem<CfgMainlineFight>(fightId);
        // The bound is inclusive, so the works are dealt RoundNum + 1 times: a RoundNum of 2 with
        // five works makes 15 cards.
        for (int i = 0; i <= fight.RoundNum; ++i) cards.insert(cards.end(), works.begin(), works.end());
        enemies = BattleRules::ReadEnemies(fight).value();
        // The first two enemies take the field, so a fight needs at least two, and index 2 is the
        // next to step in.
        Play({enemies.at(0), enemies.at(1)}, 2, 0);
    }

    // Both flags can be true for one fight, as they gather the ends of different lines of play.
    bool canWin = false;
    bool canLose = false;

private:
    // Tries the current card on each living enemy and recurses with a copy of the field, so the
    // branches don't affect each other. The cards are played in a fixed order; only the target
    // varies.
    void Play(const std::array<NpcData, 2>& field, size_t nextEnemy, size_t card) {
        // Fallen enemies are replaced at once, so two empty slots mean that no reserve is left.
        // This is tested before the cards run out, so a kill with the last card counts as a win.
        if (field[0].Hp <= 0 && field[1].Hp <= 0) {
            canWin = true;
        } else if (card == cards.size()) {
            canLose = true;
        } else {
            for (const int slot : {0, 1}) {
                if (field[slot].Hp <= 0) continue;
                auto after = field;
                after[slot].Hp -= BattleRules::Damage(*cards[card], level, after[slot].TalentId);
                // The newcomer enters with its full health, so damage beyond what the fallen enemy
                // had left is lost. stepsIn counts as 0 or 1 when it is added to the index below.
                const bool stepsIn = after[slot].Hp <= 0 && nextEnemy < enemies.size();
                if (stepsIn) after[slot] = enemies[nextEnemy];
                Play(after, nextEnemy + stepsIn, card + 1);
            }
        }
    }

    const CfgCreateLevelItem& level;
    std::vector<const CfgWorksTypeItem*> cards;
    std::vector<NpcData> enemies;
};

}  // namespace

TEST_F(MinigameContent, ThePartsOfEveryDigLevelFitHoweverTheyFall) {
    std::map<std::string, int> occupancy;
    for (const auto& part : Config::GetDataInfo<CfgLegoPart>()) occupancy[part.Spec] = part.OccupySquare;
    for (const auto& level : Config::GetDataInfo<CfgLegoPartGame>()) {
        int largest = 0;
        for (const auto& spec : CellList::Texts(level.LegoPart, ',')) {
            // at() throws if a level names a footprint that no part has.
            largest = std::max(largest, occupancy.at(spec));
        }
        // It takes two parts to shut a tall one out of a column, so a column is open until 14 are placed. A
        // part of three cells in the middle of a column shuts out another on its own, and would need a count
        // of its own.
        EXPECT_LE(largest, 2) << level.ID;
        // Parts of one cell can't block one another, so they may fill the whole board; larger ones
        // are held to two per column.
        EXPECT_LE(level.LegoPartNum, largest == 1 ? DigBoard::kCells : 2 * DigBoard::kSide) << level.ID;
    }
}

TEST_F(MinigameContent, AThirdOfTheDigLevelsFillsEveryShape) {
    constexpr int kRowsOfTheMat = 15;
    // Integer division rounds down, so 62 levels allow 20.
    const int levelsAllowed = static_cast<int>(Config::GetDataInfo<CfgLegoPartGame>().size()) / 3;
    std::map<std::string, int, std::greater<>> stock;
    DigBoard board;
    board.Load();
    for (const auto& shape : Config::GetDataInfo<CfgCreateGame>()) {
        const auto cells = ShapeGrid::ParseShape(shape.Subject).value();
        // The highest cell number must fall within 15 rows of kColumns cells.
        EXPECT_LT(std::ranges::max(cells), kRowsOfTheMat * ShapeGrid::kColumns) << shape.ID;
        // Each failed attempt digs out one more level and adds its parts to the stock; what a
        // shape leaves over carries on to the next. The ASSERT returns from the test, which keeps
        // a shape that can't be filled from looping without end.
        while (!TryToFill(cells, stock)) {
            ASSERT_LE(board.Level(), levelsAllowed) << "shape " << shape.ID;
            for (const auto& part : board.Buried()) ++stock[Config::GetItem<CfgLegoPart>(part.itemId)->Spec];
            board.ResetLevel();
        }
    }
}

TEST_F(MinigameContent, TheFirstFightCannotBeLostAndLaterOnesNeedNewWorks) {
    EXPECT_FALSE(FightSearch(4, 0, 1).canLose);
    // Each entry holds the fight, the works made and the talent level.
    const std::tuple<int, size_t, int> plan[] = {{7, 2, 4}, {9, 3, 8}, {12, 5, 12}, {14, 6, 16}};
    for (const auto& [fight, worksMade, level] : plan) {
        EXPECT_TRUE(FightSearch(fight, worksMade, level).canWin) << fight;
        // With two works fewer at the same level no line of play may win: fight 7 is won with 2
        // works at level 4 and must be out of reach with 0. The count is unsigned, so an entry
        // needs at least 2.
        EXPECT_FALSE(FightSearch(fight, worksMade - 2, level).canWin) << fight;
    }
}
