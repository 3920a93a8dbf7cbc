/*
 * Looks up what a content row refers to in the bundles, files and tables, and reports each miss
 * through Expect, which adds a test failure and lets the check go on. The cell readers build on
 * each other: Rewards and Conditions take their pairs from Pairs, which parses through ReadList
 * and gives an empty list for a malformed cell. HighestLevel and LowestWeight work out limits from
 * the tables, against which Condition measures a required talent level or weight.
 */
#include "content/ContentCheck.h"

#include <algorithm>

#include "data/defs/GameDef.h"
#include "data/util/StringUtil.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

using namespace StaticConfig;
using Kestrel::Config;

std::optional<engine::Vec2> Where::Sprite(const std::string& bundle, const std::string& name) const {
    const auto sprite = engine::Bundles::Find<engine::Sprite>(bundle + "/" + name);
    if (!Expect(sprite != nullptr, "the bundle {} has no sprite \"{}\"", bundle, name)) return std::nullopt;
    return sprite->size;
}

void Where::Clip(const std::string& bundle, const std::string& name) const {
    const auto clip = engine::Bundles::Find<engine::AudioClip>(bundle + "/" + name);
    Expect(clip && clip->IsLoaded(), "the bundle {} has no playable clip \"{}\"", bundle, name);
}

std::optional<std::string> Where::File(const std::string& path) const {
    auto bytes = engine::ReadFile(engine::Paths::Content() + "/" + path);
    Expect(bytes.has_value(), "there is no file {}", path);
    return bytes;
}

void Where::TextKey(const std::string& key) const {
    // A row that has the key but an empty text counts as missing.
    const auto hasText = [&](const CfgStringItem& row) { return row.Name == key && !row.String.empty(); };
    Expect(std::ranges::any_of(Config::GetDataInfo<CfgString>(), hasText), "CfgString has no text \"{}\"",
           key);
}

namespace {

template <class Element>
std::vector<Element> ReadList(const Where& where, const std::string& cell, int layers) {
    std::vector<Element> list;
    try {
        StringUtil::StrToArr(cell, list, layers);
    } catch (const std::exception& error) {
        where.Expect(false, "{}", error.what());
        return {};
    }
    // A list that lacks its closing separator still parses, with its last digit taken for the separator.
    for (const std::string& inner : layers == 1 ? std::vector{cell} : engine::Split(cell, cell.back())) {
        // With two layers the cell's last character is the outer separator. "1001,50|" leaves
        // "1001,50", which ends in a digit and is refused, while "1001,50,|" leaves "1001,50," and
        // passes. An empty piece is let through.
        if (!where.Expect(inner.empty() || !std::isdigit(static_cast<unsigned char>(inner.back())),
                          "the list \"{}\" does not end in its separator", inner)) {
            return {};
        }
    }
    return list;
}

}  // namespace

std::vector<int> Where::List(const std::string& cell) const { return ReadList<int>(*this, cell, 1); }

std::vector<Where::Pair> Where::Pairs(const std::string& cell) const {
    std::vector<Pair> pairs;
    // ReadList looks at the last character of a two-layer cell, so an empty one must not reach it.
    if (cell.empty()) return pairs;
    for (const auto& pair : ReadList<std::vector<int>>(*this, cell, 2)) {
        if (!Expect(pair.size() == 2, "\"{}\" is not a list of pairs", cell)) return {};
        pairs.emplace_back(pair[0], pair[1]);
    }
    return pairs;
}

std::vector<int> Where::Numbers(const std::string& cell, char separator) const {
    std::vector<int> numbers;
    // Trimming first keeps a closing separator from leaving an empty piece, which would not parse
    // as a number.
    for (const std::string& piece : engine::Split(engine::Trim(cell, {&separator, 1}), separator)) {
        const auto number = engine::ParseInt(piece);
        if (!Expect(number.has_value(), "\"{}\" in \"{}\" is not a number", piece, cell)) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<Where::Pair> Where::Rewards(const std::string& cell) const {
    const auto rewards = Pairs(cell);
    // A pair that fails here is reported but stays in the result; only a malformed cell empties
    // it.
    for (const auto& [item, amount] : rewards) {
        Row<CfgItemType>(item);
        Expect(amount > 0, "gives {} of item {}", amount, item);
    }
    return rewards;
}

std::vector<Where::Pair> Where::Conditions(const std::string& cell) const {
    const auto conditions = Pairs(cell);
    for (const auto& [kind, value] : conditions) Condition(kind, value);
    return conditions;
}

void Where::Condition(int kind, int value) const {
    switch (static_cast<ConditionType>(kind)) {
        case ConditionType::Mainline: Row<CfgMainlineType>(value); return;
        case ConditionType::UnlockRole: Row<CfgWeightImg>(value); return;
        case ConditionType::Goods: Row<CfgItemType>(value); return;
        case ConditionType::Weight:
            Expect(value >= LowestWeight(), "weight {} is out of reach", value);
            return;
        case ConditionType::Jianzhi:
        case ConditionType::Suxing:
        case ConditionType::Tineng:
        case ConditionType::Yili: {
            // The offset from Jianzhi is carried over from ConditionType to TalentId, so the four
            // talents must be numbered in the same order in both. The kind 2 past
            // ConditionType::Jianzhi is checked as talent TalentId::Jianzhi + 2.
            const int talent = TalentId::Jianzhi + kind - static_cast<int>(ConditionType::Jianzhi);
            Expect(value <= HighestLevel(talent), "talent {} never reaches level {}", talent, value);
            return;
        }
    }
    // Each case returns, so only a kind that none of them handles gets here.
    Expect(false, "{} is no kind of condition", kind);
}

int HighestLevel(int talentId) {
    const auto* talent = Config::GetItem<CfgTalentType>(talentId);
    // The result stays 1 for an unknown talent and for one whose group has no steps. The rows may
    // come in any order.
    int level = 1;
    for (const auto& step : Config::GetDataInfo<CfgExpGroup>()) {
        if (talent && step.GroupID == talent->ExpGroupID) level = std::max(level, step.Lv);
    }
    return level;
}

double LowestWeight() {
    // Each level above the first takes off 1.134, or 0.8 of that for Suxing. If both talents ended
    // at level 11, this would give 200 - 1.134 * (10 + 8) = 179.588.
    return kStartWeight -
           1.134 * (HighestLevel(TalentId::Jianzhi) - 1 + 0.8 * (HighestLevel(TalentId::Suxing) - 1));
}
