/*
 * Finds the level, text, base and bar of four talents by a shared name prefix, and fills in level
 * and bar from the player's current talent entity.
 */
#include "minigames/exercise/TalentGauge.h"

#include "data/defs/GameDef.h"
#include "hub/talent/ModuleTalent.h"

std::array<TalentGauge, 4> TalentGauge::FindAll(const UIBase& screen) {
    const auto find = [&screen](int talent, const std::string& name) {
        return TalentGauge{talent, screen.GetComponent<Text>(name + "Lv"),
                           screen.GetComponent<Text>(name + "Exp"), screen.GetChildObject(name + "Di"),
                           screen.GetChildObject(name + "Img")};
    };
    return {find(TalentId::Jianzhi, "FatReduction"), find(TalentId::Suxing, "Shaping"),
            find(TalentId::Tineng, "PhysicalStrength"), find(TalentId::Yili, "Will")};
}

std::optional<TalentGauge::Progress> TalentGauge::Show(float widthPerPercent, float height) const {
    auto& talents = Module<ModuleTalent>();
    const TalentEntity& entity = talents.GetTalentEntityById(talent);
    level->SetText(fmt::format("Lv{}", entity.lv));

    const int need = talents.GetExpByUpLv(talent, entity.lv);
    if (need == ModuleTalent::kNoNextLevel) return std::nullopt;
    // Widened to 64 bits before the multiplication, so a large exp cannot overflow; a need of 0
    // gives 0 percent instead of a division by zero. An exp of 50 out of 120 gives 41, which at
    // 2.45 per percent is a width of 100.45.
    const int64_t percent = need == 0 ? 0 : int64_t{entity.exp} * 100 / need;
    bar->SetSize({static_cast<float>(percent) * widthPerPercent, height});
    return Progress{entity.exp, need};
}
