/*
 * Checks the tables behind the fights, exercises, digging and shapes row by row: lists that belong
 * together have equal lengths, pictures exist, and ids lead to rows of the right kind. Two small
 * helpers state the checks on talents and item kinds that several tests share. Where one table
 * refers to values of another, the test walks the referenced table first and collects them.
 * Sequences of levels are checked with a running counter, which doubles as the row count at the
 * end.
 */
#include <set>

#include "content/ContentCheck.h"
#include "data/defs/GameDef.h"
#include "data/util/StringUtil.h"
#include "engine/core/Strings.h"

using namespace StaticConfig;
using Kestrel::Config;

namespace {

using MinigameTables = ContentCheck;

// Relies on the writing talents having consecutive ids from Gushi to Luoji.
void ExpectWritingTalent(const Where& where, int talent) {
    where.Expect(talent >= TalentId::Gushi && talent <= TalentId::Luoji, "{} is no writing talent", talent);
}

// A missing row yields null, and the kind is then not judged, so one mistake does not give two
// messages.
void ExpectItemOfKind(const Where& where, int id, GoodsType kind) {
    const auto* item = where.Row<CfgItemType>(id);
    where.Expect(!item || item->Type == static_cast<int>(kind), "item {} is of another kind", id);
}

TEST_F(MinigameTables, EveryFightHasWholeEnemiesAndEveryWorkAnItem) {
    ForEachRow<CfgMainlineFight>([](const CfgMainlineFightItem& fight, const Where& where) {
        where.Row<CfgMainlineType>(fight.ID);
        where.Sprite("uibattle", fight.NpcImg);
        where.Sprite("uibattle", fight.NpcIcon);
        where.Sprite("uibattle", fight.NpcImg + "_stage");
        const auto talents = where.Numbers(fight.TargetType, ';');
        const auto health = where.Numbers(fight.TargetHP, ';');
        // Separators at the ends are trimmed before the split, so "a;b;" counts as two lines and
        // not as three.
        const auto lines = engine::Split(engine::Trim(fight.TargetDesc, ";"), ';');
        where.Expect(talents.size() == health.size() && talents.size() == lines.size(),
                     "its enemy lists differ in length");
        for (int talent : talents) ExpectWritingTalent(where, talent);
        // NpcTalent is checked for valid talents but, unlike the three lists above, not for its
        // length.
        for (int talent : where.Numbers(fight.NpcTalent, ';')) ExpectWritingTalent(where, talent);
        for (int points : health) where.Expect(points > 0, "an enemy has no health");
    });
    ForEachRow<CfgWorksType>([](const CfgWorksTypeItem& work, const Where& where) {
        // A work and the item that stands for it share one ID.
        ExpectItemOfKind(where, work.ID, GoodsType::Creation);
        ExpectWritingTalent(where, work.Type);
    });
}

TEST_F(MinigameTables, EveryExerciseCanBePlayedAndGraded) {
    ForEachRow<CfgSportEvent>([](const CfgSportEventItem& sport, const Where& where) {
        where.Sprite("uiexercise", sport.Icon);
        where.Sprite("uiexercise", sport.Icon + "_scene");
        // At least two frames are needed for a figure to move, and each of them must be a sprite
        // of its own in the bundle.
        std::vector<std::string> frames;
        StringUtil::StrToArr(sport.Animation, frames, 1);
        where.Expect(frames.size() > 1, "its figure does not move");
        for (const std::string& frame : frames) where.Sprite("uiexercise", frame);
        where.Expect(where.Conditions(sport.Condition).empty() || !sport.ConditionDesc.empty(),
                     "does not say why it is locked");

        // Becomes true once any trained talent has an id up to Suxing and stays true, so one such
        // talent in the list is enough.
        bool changesWeight = false;
        for (const auto& [talent, exp] : where.Pairs(sport.AddTalentValue)) {
            where.Expect(talent >= TalentId::Jianzhi && talent <= TalentId::Yili && exp > 0,
                         "cannot train talent {}", talent);
            changesWeight |= talent <= TalentId::Suxing;
        }
        where.Expect(changesWeight,
                     "unlocks are re-checked when the weight falls, and it leaves the weight alone");
    });
    EXPECT_GE(Config::GetDataInfo<CfgSportEvent>().size(), 8u);

    const Where arrows = RowOf<CfgDDRQuestRule>(4);
    // Row already reports the missing rule; the test on the pointer just keeps the bounds from
    // being read through null.
    if (const auto* rule = arrows.Row<CfgDDRQuestRule>(4)) {
        arrows.Expect(1 <= rule->Min && rule->Min <= rule->Max && rule->Max <= 4,
                      "a round has room for 1 to 4 arrows");
    }
    // Min and Max are inclusive, so the rows 0 to 10 and 12 to 20 would leave the score 11 without
    // a grade. The ASSERT stops at the first such score instead of reporting a thousand.
    constexpr int kBeyondAnyScore = 1000;
    for (int score = 0; score <= kBeyondAnyScore; ++score) {
        const auto grades = [score](const CfgDDREvaluateItem& row) {
            // A row whose Evaluate lies outside 1 to 3 does not count as a grade, even if the
            // score is in its range.
            return row.Min <= score && score <= row.Max && row.Evaluate >= 1 && row.Evaluate <= 3;
        };
        ASSERT_TRUE(std::ranges::any_of(Config::GetDataInfo<CfgDDREvaluate>(), grades))
            << "CfgDDREvaluate.json has no grade for the score " << score;
    }
}

TEST_F(MinigameTables, EveryPartHasItsOwnPictureAndEveryDigLevelItsParts) {
    // Picture pixels per footprint cell: a part of "2:1" needs a sprite of 70 by 35.
    constexpr float kCell = 35;
    std::set<std::string> pictures, specs;
    ForEachRow<CfgLegoPart>([&](const CfgLegoPartItem& part, const Where& where) {
        ExpectItemOfKind(where, part.ID, GoodsType::Lego);
        where.Expect(pictures.insert(part.Img).second, "shares its picture");
        where.Expect(part.OccupySquare == 1 || part.OccupySquare == 2, "must cover 1 or 2 dig cells");
        // Collected for the walk over the levels below, which may name only footprints that some
        // part has.
        specs.insert(part.Spec);
        const auto cells = where.Numbers(part.Spec, ':');
        const auto size = where.Sprite("uiinspire", part.Img);
        // Expect returns whether it held, so the two cell numbers and the sprite size are read
        // only when they exist.
        if (!where.Expect(cells.size() == 2, "\"{}\" is no footprint", part.Spec) || !size) return;
        where.Expect(size->x == cells[0] * kCell && size->y == cells[1] * kCell, "its picture is {} by {}",
                     size->x, size->y);
    });
    // The IDs must run 1, 2, 3 and so on in table order. The counter moves on by one per row
    // whatever the ID, so after a gap the later rows fail too, and at the end it equals the number
    // of rows.
    int previous = 0;
    ForEachRow<CfgLegoPartGame>([&](const CfgLegoPartGameItem& level, const Where& where) {
        where.Expect(level.ID == ++previous, "leaves a gap");
        where.Expect(level.LegoPartNum > 0, "hides nothing");
        for (const std::string& spec : engine::Split(level.LegoPart, ',')) {
            where.Expect(specs.contains(spec), "no part is \"{}\"", spec);
        }
    });
    // A week of daily visits digs through about twenty.
    EXPECT_GE(previous, 60);
}

TEST_F(MinigameTables, EveryShapeGivesAWork) {
    int previous = 0, shapes = 0;
    ForEachRow<CfgCreateGame>([&](const CfgCreateGameItem& level, const Where& where) {
        where.Expect(level.ID == ++previous, "leaves a gap");
        // A row without a subject keeps its place in the numbering but is no shape, so neither its
        // cells nor its reward are checked.
        if (level.Subject.empty()) return;
        ++shapes;
        // The set drops repeats: "3-4-4" gives two different cells against three written, and
        // fails.
        const auto cells = where.Numbers(level.Subject, '-');
        where.Expect(std::set(cells.begin(), cells.end()).size() == cells.size(), "names a cell twice");
        ExpectItemOfKind(where, level.Reward, GoodsType::Creation);
    });
    EXPECT_GE(shapes, 12);
}

}  // namespace
