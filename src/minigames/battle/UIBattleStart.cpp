/*
 * Plays battles as a chain of throws. PlayNextCard is the hub: it notices the end of the battle,
 * deals a new round, throws by itself in automatic play, or leaves the hand to the player. A drag
 * and an automatic flight both end in Hit, whose timer injures the bubble; the handlers of
 * BattleNpcDead and BattleAni replace a dead enemy and drop the front card, the latter returning
 * to PlayNextCard. Meanwhile isPlaying bars a second throw, and isSelectCard marks a drag. The
 * next battle of a run reuses the open scene through BattleReOpenView.
 */
#include "minigames/battle/UIBattleStart.h"

#include "data/defs/AlertData.h"
#include "data/defs/EventDef.h"
#include "data/defs/GameDef.h"
#include "engine/ui/Input.h"
#include "framework/util/Rand.h"
#include "hub/talent/ModuleTalent.h"
#include "minigames/battle/BattleArt.h"
#include "minigames/battle/BoxBattleBubble.h"
#include "minigames/battle/BoxBattleItem.h"
#include "shell/UIUtil.h"
#include "shell/dialogs/UIAlert.h"
#include "shell/dialogs/UIIntroduction.h"
#include "shell/guide/ModuleGuide.h"
#include "shell/sound/ModuleSound.h"

using engine::Input;

namespace {

constexpr const char* kEffects = "effect_zhandou";
constexpr std::array<Vec2, ModuleBattle::kFieldSlots> bubblePos{{{-226, 235}, {210, 450}}};
constexpr float kHandY = 318;
constexpr float kCardSpacing = 100;
constexpr float kFanSeconds = 0.5f;
constexpr float kLiftedScale = 1.2f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kImpactSeconds = 0.2f;
constexpr float kShakeStrength = 10;

// The node's position is taken as its centre, and the edge itself does not count: with a width of
// 200, a point 99 to the side is inside and one 100 away is not.
bool IsStrictlyInside(const Node& node, Vec2 worldPoint) {
    const Vec2 distance = worldPoint - node.WorldPosition();
    return std::abs(distance.x) < node.Width() / 2 && std::abs(distance.y) < node.Height() / 2;
}

}  // namespace

void UIBattleStart::OnInit() {
    txtGushi = GetComponent<Text>("TxtGushi");
    txtLuoji = GetComponent<Text>("TxtLuoji");
    txtWenbi = GetComponent<Text>("TxtWenbi");
    txtQinggan = GetComponent<Text>("TxtQinggan");
    txtRound = GetComponent<Text>("TxtRound");
    imgAuto = GetComponent<Image>("btnAuto");
    imgNpc = GetComponent<Image>("ImgNpc");

    GOgongji = CreateEffectHolder("GOgongji");
    GOShouji = CreateEffectHolder("GOShouji");
    // The damage is read over the flash of the hit.
    GetChildObject("Marks")->SetAsLastSibling();
    ResMgr::LoadAsyncAB(kEffects, this, [this] {
        ResMgr::Instantiate(kEffects, "Effect_zhandou_t", GOgongji);
        ResMgr::Instantiate(kEffects, "Effect_zhandou_shouji", GOShouji);
    });

    OnClick("btnAuto", WithClickSound([this] { OnBtnAutoClick(); }));
    OnClick("BtnTips", WithClickSound([] { UIMgr::Open<UIIntroduction>("fight_desc"); }));
    OnClick("BtnClose", WithClickSound([] {
                UIMgr::Open<UIAlert>(
                    AlertData{.Tips = "fight_desc", .OnSureCalback = [] { UIMgr::Close<UIBattleStart>(); }});
            }));
}

Node* UIBattleStart::CreateEffectHolder(const char* name) {
    Node* holder = Node::Create(name, GetChildObject("Content"));
    holder->SetActive(false);
    return holder;
}

void UIBattleStart::OnOpen(const Args& args) {
    // Each handler bound here has its match in OnClose; one left bound could be called for a
    // closed scene.
    EventMgr::On(EventDef::BattleNpcDead, this, &UIBattleStart::OnNpcDead);
    EventMgr::On(EventDef::BattleAni, this, &UIBattleStart::PlayCardAni);
    EventMgr::On(EventDef::BattleReOpenView, this, &UIBattleStart::ReOpenView);
    UIBase::OnOpen(args);
    ReOpenView();
    ShowAutoState();
    Module<ModuleSound>().PlaySound(SoundId::Battle);
}

void UIBattleStart::OnClose() {
    EventMgr::Off(EventDef::BattleNpcDead, this, &UIBattleStart::OnNpcDead);
    EventMgr::Off(EventDef::BattleAni, this, &UIBattleStart::PlayCardAni);
    EventMgr::Off(EventDef::BattleReOpenView, this, &UIBattleStart::ReOpenView);

    // A throw in the air must not land in a later battle, nor the run go on without its scene.
    Tween::Kill(this);
    ClearTimeEvent();
    // A throw cut off here never reaches the timer of Hit that clears isPlaying. Left set, it
    // would make the next opening refuse presses and stall PlayNextCard.
    isPlaying = isSelectCard = false;
    GOgongji->SetActive(false);
    GOShouji->SetActive(false);
    Module<ModuleBattle>().EndRun();
    // Automatic play goes on behind the question about leaving, and may have ended the battle meanwhile.
    UIMgr::Close<UIAlert>();

    RemoveCards();
    for (int slot = 0; slot < ModuleBattle::kFieldSlots; ++slot) RemoveNpc(slot);
    GetChildObject("Marks")->DestroyChildren();
    UIBase::OnClose();
    Module<ModuleSound>().RemoveMusicId(SoundId::Battle);
}

void UIBattleStart::GoOnAfterWin() {
    auto& battle = Module<ModuleBattle>();
    if (battle.HasBattleTimes()) {
        // The scene stays open and is only filled anew by ReOpenView, so the battle must have been
        // entered before the event is fired. A refusal falls through to closing the scene.
        if (battle.EnterBattle()) return EventMgr::FireEvent(EventDef::BattleReOpenView);
        TellOfRefusal();
    }
    UIMgr::Close<UIBattleStart>();
    if (auto& guide = Module<ModuleGuide>(); guide.IsInGuid()) {
        guide.EnterStep(NewGuideType::story5);
        EventMgr::FireEvent(EventDef::WorldGuideUpdate);
    }
}

void UIBattleStart::TellOfRefusal() {
    UIUtil::ShowTips(Module<ModuleBattle>().GetMaxBattleTimes() < 1 ? "当前能量饮料不足"
                                                                    : "暂时无法开始战斗");
}

// --- Setting the scene

void UIBattleStart::ReOpenView() {
    // PlayNextCard has to come last: it may throw at once, and then needs the front card from
    // AddCards and a bubble from ResetNpc.
    AddCards();
    PlayCardEffect();
    UpdateTalent();
    UpdateRound();
    ResetNpc();
    PlayNextCard();
}

void UIBattleStart::AddCards() {
    RemoveCards();
    Node* hand = GetChildObject("BottomCenter");
    const int lowestPlace = hand->ChildCount();
    for (const int id : Module<ModuleBattle>().GetInBattleItemIds()) {
        BoxBattleItem* card = BoxBattleItem::Create(id, hand);
        // Each card goes in at the same index and pushes the earlier ones up. Cards A, B, C end in
        // the order C, B, A, so the first of the hand is drawn over the others.
        card->GetNode()->SetSiblingIndex(lowestPlace);
        card->GetNode()->SetAnchoredPosition({0, kHandY});
        card->onPress.Set([this, card] { OnCardPressed(card); });
        CardGO.push_back(card);
    }
}

void UIBattleStart::RemoveCards() {
    for (const auto& card : std::exchange(CardGO, {})) card->GetNode()->Destroy();
}

void UIBattleStart::PlayCardEffect() {
    // An earlier fan may still be moving these cards towards places worked out for another number
    // of them.
    fanning.Kill();
    fanning = Tween::Sequence(this);
    // Centres the hand about 0: five cards stand at -200, -100, 0, 100 and 200, a single one at 0.
    float x = -(static_cast<float>(CardGO.size()) - 1) * kCardSpacing / 2;
    for (const auto& card : CardGO) {
        fanning.Move(card->GetNode(), {x, kHandY}, kFanSeconds).With();
        x += kCardSpacing;
    }
}

void UIBattleStart::UpdateTalent() {
    const auto level = [](int talent) { return Module<ModuleTalent>().GetTalentEntityById(talent).lv; };
    txtGushi->SetNumber(level(TalentId::Gushi));
    txtWenbi->SetNumber(level(TalentId::Wenbi));
    txtLuoji->SetNumber(level(TalentId::Luoji));
    txtQinggan->SetNumber(level(TalentId::Qinggan));
}

void UIBattleStart::UpdateRound() { txtRound->SetNumber(Module<ModuleBattle>().GetCurRound()); }

void UIBattleStart::ResetNpc() {
    for (int slot = 0; slot < ModuleBattle::kFieldSlots; ++slot) {
        RemoveNpc(slot);
        AddNpc(slot);
    }
    if (const auto* fight = Module<ModuleBattle>().GetCfgFightItem()) {
        imgNpc->SetSprite(BattleArt::GetSprite(fight->NpcImg));
        GetComponent<Image>("BG")->SetSprite(BattleArt::GetStage(fight->NpcImg));
    }
}

void UIBattleStart::AddNpc(int slot) {
    auto enemy = Module<ModuleBattle>().GetNpcData(slot);
    if (!enemy) return;
    Node* bubble = ResMgr::Instantiate(BattleArt::kBundle, "BoxBattleBubble", GetChildObject("MiddleCenter"));
    bubble->SetAnchoredPosition(bubblePos[slot]);
    NpcGO[slot] = bubble->GetComponent<BoxBattleBubble>();
    NpcGO[slot]->SetData(std::move(enemy), slot);
}

void UIBattleStart::RemoveNpc(int slot) {
    // The slot is cleared before its node is destroyed. An empty slot is left alone, and an index
    // out of range throws.
    if (const auto bubble = std::exchange(NpcGO.at(slot), nullptr)) bubble->GetNode()->Destroy();
}

// --- Throwing

void UIBattleStart::OnCardPressed(const BoxBattleItem* card) {
    // Only the front card may be lifted, since LiftFirstCard and PlayCardAni act on CardGO.front()
    // whichever card was pressed.
    if (isPlaying || card != CardGO.front() || !Module<ModuleBattle>().IsFighting()) return;
    isSelectCard = true;
    LiftFirstCard();
}

void UIBattleStart::Update() {
    UIBase::Update();
    if (!isSelectCard) return;
    // OnCardReleased judges the drop by this holder's position, so it is moved once more in the
    // frame in which the pointer is let go.
    GOgongji->SetWorldPosition(Camera::Main()->ScreenToWorld(Input::PointerPosition()));
    if (!Input::IsPointerDown()) OnCardReleased();
}

void UIBattleStart::OnCardReleased() {
    isSelectCard = false;
    GOgongji->SetActive(false);
    Tween::Sequence(this).Scale(CardGO.front()->GetNode(), 1, kLiftSeconds);
    // A drop outside the bubbles costs nothing: the card shrinks back and stays first in the hand.
    for (int slot = 0; slot < ModuleBattle::kFieldSlots; ++slot) {
        if (NpcGO[slot] && IsStrictlyInside(*NpcGO[slot]->GetNode(), GOgongji->WorldPosition()))
            return Hit(slot);
    }
}

void UIBattleStart::OnPlayCard() {
    const int first = Kestrel::Rand::randInt(0, ModuleBattle::kFieldSlots);
    // Tries the random slot and then the other, wrapping round: after 1 comes 0. With both empty,
    // no card is thrown.
    for (const int slot : {first, (first + 1) % ModuleBattle::kFieldSlots}) {
        if (NpcGO[slot]) return AutoAttack(slot);
    }
}

void UIBattleStart::AutoAttack(int slot) {
    isPlaying = true;
    // Ends a drag in progress, or Update would pull the flying work back to the pointer.
    isSelectCard = false;
    LiftFirstCard();
    Tween::Sequence(this)
        .MoveWorld(GOgongji, NpcGO[slot]->GetNode()->WorldPosition(), kFlightSeconds)
        .Using(Ease::InQuad)
        .Then([this, slot] {
            GOgongji->SetActive(false);
            Hit(slot);
        });
}

void UIBattleStart::LiftFirstCard() {
    const BoxBattleItem& card = *CardGO.front();
    GOgongji->SetWorldPosition(card.GetNode()->WorldPosition());
    GOgongji->SetActive(true);
    // The holder is empty until the effects requested in OnInit have loaded, so a very early throw
    // may find no picture to set.
    if (auto* thrown = GOgongji->FindComponent<Image>("Work")) thrown->SetSprite(card.Icon());
    Tween::Sequence(this).Scale(card.GetNode(), kLiftedScale, kLiftSeconds);
}

void UIBattleStart::Hit(int slot) {
    // A dragged throw arrives with isPlaying still clear, so it is set here as well as in
    // AutoAttack.
    isPlaying = true;
    Node* bubble = NpcGO[slot]->GetNode();
    GOShouji->SetWorldPosition(bubble->WorldPosition());
    GOShouji->SetActive(true);
    Tween::Sequence(this).Shake(bubble, kImpactSeconds, kShakeStrength);
    imgNpc->GetNode()->GetComponent<Animator>()->Play("Flinch");
    GetComponent<Animator>("Heroine")->Play("Strike");
    Module<ModuleSound>().PlaySound(SoundId::Inspire_destroy);

    StartTimer("shoujiani", kImpactSeconds, [this, slot] {
        GOShouji->SetActive(false);
        // Cleared before Injured, because PlayNextCard returns while it is set: a turn begun from
        // within that call would be dropped, and automatic play would stall.
        isPlaying = false;
        const float damage = NpcGO[slot]->Injured();
        ShowAtBubble("Damage", slot)->GetComponentInChildren<Text>()->SetText(fmt::format("-{:.0f}", damage));
    });
}

// Marks remove themselves when their clip ends.
Node* UIBattleStart::ShowAtBubble(const char* templateName, int slot) {
    Node* mark = GetNode()->GetTemplate(templateName)->Instantiate(GetChildObject("Marks"));
    // The place comes from the slot and not from its bubble, which may be gone by now: OnNpcDead
    // removes it before asking for the burst.
    mark->SetAnchoredPosition(bubblePos[slot]);
    return mark;
}

// --- Turns

void UIBattleStart::OnNpcDead(int slot) {
    RemoveNpc(slot);
    ShowAtBubble("Burst", slot);
    Module<ModuleSound>().PlaySound(SoundId::Sport_correct);
    AddNpc(slot);
}

void UIBattleStart::PlayCardAni() {
    if (CardGO.empty()) return;
    CardGO.front()->GetNode()->Destroy();
    CardGO.erase(CardGO.begin());
    PlayCardEffect();
    PlayNextCard();
}

void UIBattleStart::PlayNextCard() {
    auto& battle = Module<ModuleBattle>();
    if (isPlaying || !battle.IsFighting()) return;
    // The end is tested before the empty hand, so a decided battle does not go into another round.
    if (battle.CheckEnd()) {
        // After a battle with a reward, UIBattleSuccess calls GoOnAfterWin when it is dismissed.
        // Without that dialog, this short timer does it.
        if (battle.IsWonWithoutReward()) StartTimer("NoReward", kFanSeconds, GoOnAfterWin);
    } else if (CardGO.empty()) {
        battle.ToNexRound();
        OnBattleNextRound();
    } else if (battle.IsAuto()) {
        OnPlayCard();
    }
}

void UIBattleStart::OnBattleNextRound() {
    AddCards();
    PlayCardEffect();
    UpdateRound();
    PlayNextCard();
}

void UIBattleStart::OnBtnAutoClick() {
    auto& battle = Module<ModuleBattle>();
    battle.SetIsAuto(!battle.IsAuto());
    ShowAutoState();
    // Sets off the waiting card. If a throw is under way the call returns at once, and PlayCardAni
    // carries on later. Switching off lets a throw in flight finish.
    if (battle.IsAuto()) PlayNextCard();
}

void UIBattleStart::ShowAutoState() {
    const bool isAuto = Module<ModuleBattle>().IsAuto();
    imgAuto->SetSprite(BattleArt::GetSprite(isAuto ? "zdxt_frame_08-1" : "zdxt_frame_08"));
    GetChildObject("Hint")->SetActive(!isAuto);
}
