/*
 * Lets the player fill the slots with works and starts the run of battles. The chosen ids live in
 * ModuleBattle, while go holds the matching cards slot by slot, so a change to one must be carried
 * over to the other. Changes fire BattleRefresh, which the screen listens to while it is open.
 * StartRun leaves the payment to EnterBattle and gives way to UIBattleStart only if that succeeds.
 */
#include "minigames/battle/UIBattle.h"

#include <algorithm>

#include "data/defs/EventDef.h"
#include "data/defs/GameDef.h"
#include "minigames/battle/BattleArt.h"
#include "minigames/battle/BoxBattleItem.h"
#include "minigames/battle/UIBattleContinuous.h"
#include "minigames/battle/UIBattleStart.h"
#include "shell/UIUtil.h"
#include "shell/dialogs/UIIntroduction.h"
#include "shell/login/ModuleLogin.h"
#include "shell/sound/ModuleSound.h"
#include "shell/widgets/DragEvent.h"
#include "shell/widgets/TabStrip.h"

namespace {

// Read by tab index together with talNames, so both must keep the same order: tab 0 is all works
// and tab 1 is Gushi.
constexpr std::array SpecArr{ModuleBattle::kAllTypes, TalentId::Gushi, TalentId::Wenbi, TalentId::Qinggan,
                             TalentId::Luoji};
constexpr std::array talNames{"全部", "故事", "文笔", "情感", "逻辑"};
constexpr Vec2 kCardOffset{-4.2f, 4};
constexpr float kCardScale = 0.8f;
// How near to a slot a dragged card must be let go.
constexpr Vec2 kSlotReach{70, 84};
constexpr float kButtonsY = -591;

bool HasChosenAWork() {
    const bool hasChosen = Module<ModuleBattle>().isSelectItem();
    if (!hasChosen) UIUtil::ShowTips("至少选择一个作品");
    return hasChosen;
}

}  // namespace

void UIBattle::OnInit() {
    tabListView = GetComponent<TabStrip>("ScrollRectTab");
    gridView = GetComponent<ListView>("ScrollRect");
    talentGridView = GetComponent<ListView>("ScrollRectTalent");
    btnRecommond = GetChildObject("BtnRecommend");
    btnContinue = GetChildObject("BtnContinuous");
    btnStart = GetChildObject("BtnStart");
    for (int slot = 0; slot < ModuleBattle::kSlots; ++slot) {
        // The stored positions include the card offset, because cards are placed at them and
        // DoColided measures against them. Slot 0 belongs to "BtnSelect1".
        anchorPosArr[slot] =
            GetChildObject(fmt::format("BtnSelect{}", slot + 1))->AnchoredPosition() + kCardOffset;
    }

    tabListView->Init("BtnItem", {talNames.begin(), talNames.end()}, [this](int tab) { RefreshView(tab); });
    gridView->Init("BoxItem", [this](Node* cell, int index) { FillWorkCell(cell, index); });

    OnClick("BtnClose", WithClickSound([] { UIMgr::Close<UIBattle>(); }));
    OnClick("BtnTips", WithClickSound([] { UIMgr::Open<UIIntroduction>("fightready_desc"); }));
    OnClick("BtnRecommend", WithClickSound([this] { OnBtnRecommendClick(); }));
    OnClick("BtnStart", WithClickSound([] { StartRun(1); }));
    OnClick("BtnContinuous", WithClickSound([] {
                if (HasChosenAWork()) UIMgr::Open<UIBattleContinuous>();
            }));
}

void UIBattle::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    // Paired with the Off in OnClose, so a closed screen no longer reacts to the event.
    EventMgr::On(EventDef::BattleRefresh, this, &UIBattle::OnBattleRefresh);
    tabListView->Select(0, false);
    RefreshView(0);
    const auto* fight = Module<ModuleBattle>().GetCfgFightItem();
    BattleArt::ShowTalents(*talentGridView, fight ? fight->NpcTalent : "");
    if (fight) {
        GetComponent<Image>("ImgNpc")->SetSprite(BattleArt::GetSprite(fight->NpcIcon));
        GetComponent<Image>("BG")->SetSprite(BattleArt::GetStage(fight->NpcImg));
    }
    PlaceButtons();
    Module<ModuleSound>().PlaySound(SoundId::Battle);
}

void UIBattle::OnClose() {
    UIBase::OnClose();
    EventMgr::Off(EventDef::BattleRefresh, this, &UIBattle::OnBattleRefresh);
    Module<ModuleSound>().RemoveMusicId(SoundId::Battle);
}

bool UIBattle::StartRun(int times) {
    // Once this screen has given way to the scene, a late tap must not pay for another battle.
    if (!UIMgr::IsOpen<UIBattle>() || !HasChosenAWork()) return false;
    // Entered before this screen closes, so that after a refusal the player is still here and can
    // change the choice.
    if (!Module<ModuleBattle>().EnterBattle(times)) {
        UIBattleStart::TellOfRefusal();
        return false;
    }
    PlayClickSound();
    UIMgr::Close<UIBattle>();
    UIMgr::Open<UIBattleStart>();
    return true;
}

void UIBattle::RefreshView(int select) {
    RefreshGoods(select);
    UpdateSelectItems();
}

void UIBattle::RefreshGoods(int select) {
    // Compared before curSelectIndex is overwritten, so the list can be told whether this is
    // another tab or the same one refreshed.
    const bool isAnotherTab = select != curSelectIndex;
    curSelectIndex = select;
    listItem = Module<ModuleBattle>().GetCreatonByType(SpecArr.at(select));
    gridView->SetCount(static_cast<int>(listItem.size()), isAnotherTab);
    GetChildObject("Empty")->SetActive(listItem.empty());
}

void UIBattle::FillWorkCell(Node* cell, int index) {
    cell->GetComponent<BoxBattleItem>()->SetData(listItem[index]);
    // The handler keeps the work's id and not its index, since a refresh replaces listItem and the
    // index could then mean another work.
    Clickable::Of(cell)->onClick.Set([id = listItem[index].goodsInfo.id] {
        PlayClickSound();
        Module<ModuleBattle>().AddUsedItemId(id);
        EventMgr::FireEvent(EventDef::BattleRefresh);
    });
}

void UIBattle::UpdateSelectItems() {
    const auto& ids = Module<ModuleBattle>().GetUsedItemIds();
    for (int slot = 0; slot < ModuleBattle::kSlots; ++slot) {
        // Only adds cards where a chosen slot has none. It neither removes nor replaces one, so
        // whoever empties or refills a slot must drop the old card from go.
        if (ids[slot] != 0 && !go[slot]) AddSlotCard(slot, ids[slot]);
    }
}

void UIBattle::AddSlotCard(int slot, int id) {
    Node* card = BoxBattleItem::Create(id, GetChildObject("MiddleCenter"))->GetNode();
    go[slot] = card;
    card->SetAnchoredPosition(anchorPosArr[slot]);
    // The card starts at 0.8 * 0.7 = 0.56 and springs up to 0.8 in 0.2 seconds; OutBack overshoots
    // a little on the way.
    card->SetScale(kCardScale * 0.7f);
    Tween::Sequence(this).Scale(card, kCardScale, 0.2f).Using(Ease::OutBack);

    // The handlers belong to the card, so they cannot outlive it.
    Clickable* click = Clickable::Of(card);
    // Bound to the card and not to the slot, because dragging can move the card to another slot.
    click->onClick.Set([this, card, id] { RemoveUsedItem(card, id); });
    auto* drag = card->GetOrAddComponent<DragEvent>();
    // As the last sibling, the card is drawn over the others while it is dragged.
    drag->beginDragHandler = [](Node* dragged) { dragged->SetAsLastSibling(); };
    // Letting go of a dragged card is not a tap on it.
    drag->dragHandler = [click](Node*) { click->SetInteractable(false); };
    drag->endDragHandle = [this, click](Node* dragged) {
        // The card is placed while taps are still off, and only then can it be tapped again.
        DoColided(dragged);
        click->SetInteractable(true);
    };
}

void UIBattle::RemoveUsedItem(Node* card, int id) {
    PlayClickSound();
    Module<ModuleBattle>().RemoveUsedItemId(id);
    EventMgr::FireEvent(EventDef::BattleRefresh);
    // The slot is found by the card itself, as a drag may have moved it. Its id is already 0, so
    // UpdateSelectItems will not put a new card there.
    std::ranges::replace(go, card, nullptr, &Ref<Node>::Get);
    card->Destroy();
}

// Swaps the card with the slot it was dropped on, or puts it back. True only when a swap took
// place.
bool UIBattle::DoColided(Node* card) {
    const auto from = static_cast<int>(std::ranges::find(go, card, &Ref<Node>::Get) - go.begin());
    // The search ended without a match, so the card is in no slot and there is no place to return
    // it to.
    if (from == ModuleBattle::kSlots) return false;
    for (int to = 0; to < ModuleBattle::kSlots; ++to) {
        const Vec2 distance = card->AnchoredPosition() - anchorPosArr[to];
        // The reach is a rectangle tested on each axis: 60 across and 80 up is near enough, while
        // exactly 70 across is not. The first slot that fits is taken.
        if (to == from || std::abs(distance.x) >= kSlotReach.x || std::abs(distance.y) >= kSlotReach.y)
            continue;
        Module<ModuleBattle>().ReplaceUsedItemId(from, to);
        // The target may be empty. Then no card moves back, and the swap below leaves the old slot
        // empty, just as the module's ids now have it.
        if (go[to]) go[to]->SetAnchoredPosition(anchorPosArr[from]);
        card->SetAnchoredPosition(anchorPosArr[to]);
        std::swap(go[from], go[to]);
        return true;
    }
    card->SetAnchoredPosition(anchorPosArr[from]);
    return false;
}

void UIBattle::PlaceButtons() {
    // Chapters are compared by id: with Mainline at 12, chapter 12 and those with lower ids count
    // as cleared.
    const bool wasCleared =
        Module<ModuleLogin>().userInfo->Mainline >= Module<ModuleBattle>().GetCurBattleMainlineId();
    btnContinue->SetActive(wasCleared);
    // The two other buttons move further apart when the button for continuous battles is shown.
    btnRecommond->SetAnchoredPosition({wasCleared ? -257.0f : -174.0f, kButtonsY});
    btnStart->SetAnchoredPosition({wasCleared ? 193.0f : 131.0f, kButtonsY});
}

void UIBattle::OnBtnRecommendClick() {
    Module<ModuleBattle>().Recommond();
    // go is emptied before the event, because UpdateSelectItems skips slots that have a card and
    // would leave the old cards standing for the new ids.
    for (Node* card : std::exchange(go, {})) {
        if (card) card->Destroy();
    }
    EventMgr::FireEvent(EventDef::BattleRefresh);
}
