/*
 * Draws one enemy in a field slot. SetData must come first and fills the whole bubble; Injured has
 * ModuleBattle play a card on the slot, then redraws only the health, which the module has changed
 * through the shared enemy.
 */
#include "minigames/battle/BoxBattleBubble.h"

#include "minigames/battle/BattleArt.h"
#include "minigames/battle/ModuleBattle.h"

namespace {

constexpr float kBarWidth = 212;
constexpr float kRoomForText = 60;

}  // namespace

ENGINE_COMPONENT(BoxBattleBubble);

void BoxBattleBubble::Bind(Binder& bind) {
    bind("ImgName", ImgName);
    bind("TxtPro", TxtPro);
    bind("TxtDes", TxtDes);
    bind("ImgPro", ImgPro);
    bind("ImgPoint1", ImgPoint1);
    bind("ImgPoint2", ImgPoint2);
    bind("ImgBg", ImgBg);
}

void BoxBattleBubble::SetData(std::shared_ptr<const NpcData> enemy, int slot) {
    data = std::move(enemy);
    index = slot;
    InitUI();
    RestUI();
}

float BoxBattleBubble::Injured() {
    const float damage = Module<ModuleBattle>().Attack(index);
    RestUI();
    return damage;
}

void BoxBattleBubble::InitUI() {
    BattleArt::ShowTalent(*ImgName, data->TalentId);
    TxtDes->SetText(data->Des);
    ImgPoint1->SetActive(index == 1);
    ImgPoint2->SetActive(index == 0);
    // A text 85 high makes the background 25 taller, and one of 60 or less adds nothing.
    ImgBg->SetHeight(ImgBg->Height() + std::max(TxtDes->PreferredHeight() - kRoomForText, 0.0f));
}

void BoxBattleBubble::RestUI() {
    // Rounded down, 99.6 of 100 shows as 99/100.
    TxtPro->SetText(fmt::format("{:.0f}/{:.0f}", std::floor(data->Hp), data->MaxHp));
    ImgPro->SetWidth(data->Hp * kBarWidth / data->MaxHp);
}
