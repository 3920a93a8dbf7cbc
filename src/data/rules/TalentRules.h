#pragma once

#include <map>
#include <optional>

// The arithmetic of talents: levels, the price of an upgrade, and the weight that follows from them.
namespace TalentRules {

// The items that are turned into writing experience.
inline constexpr int kMaterials[] = {7001, 7002, 7003};

bool IsMaterial(int itemId);
// Of one unit; 0 for anything but a material.
int GetMaterialExp(int itemId);
// Of all the units in a map from item id to count.
int GetMaterialsExp(const std::map<int, int>& items);

// What the climb from one level to the next takes.
struct Step {
    int exp = 0;
    int coin = 0;
};
// From `lv` to the level above; none at the highest level.
std::optional<Step> GetStep(int talentId, int lv);
// The level above which the talent's table has no climb; 1 for a talent without one.
int HighestLevel(int talentId);

// A level, and the experience gathered inside it.
struct Progress {
    int lv = 1;
    int exp = 0;

    bool operator==(const Progress&) const = default;
};
// A gain, even a negative one, never costs a level. At the highest level experience just piles up.
Progress Gain(int talentId, Progress from, int exp);
// Down through the levels, as far as level 1 with no experience.
Progress Lose(int talentId, Progress from, int exp);
// The level with the part of the next one that has been gathered.
float FractionalLevel(int talentId, Progress progress);

struct Upgrade {
    int levels = 0;
    int coins = 0;

    bool operator==(const Upgrade&) const = default;
};
// What `gained` experience brings and costs. Each level is paid for in proportion to the part of it covered.
// The talent screen shows this, and ServerHelp charges it.
Upgrade PreviewUpgrade(int talentId, int lv, int exp, int gained);

// In 斤, from the fractional levels of the first two body talents.
double Weight(float jianzhiLevel, float suxingLevel);
int MaxStress(double weight);

}  // namespace TalentRules
