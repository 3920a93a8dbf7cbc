#pragma once

#include <array>
#include <vector>

#include "minigames/battle/ModuleBattle.h"
#include "shell/Screen.h"

class BoxBattleBubble;
class BoxBattleItem;

// The battle scene. The first card of the hand is thrown at one of two bubbles, by dragging or automatically.
// It stays open from the first battle of a run to the last.
class UIBattleStart : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    // What follows a win: the run's next battle, or leaving the scene when there is none to be had.
    static void GoOnAfterWin();
    // Tells the player that a battle could not be entered.
    static void TellOfRefusal();

private:
    void Update() override;
    Node* CreateEffectHolder(const char* name);

    void ReOpenView();
    void AddCards();
    void RemoveCards();
    void PlayCardEffect();
    void UpdateTalent();
    void UpdateRound();
    void ResetNpc();
    void AddNpc(int slot);
    void RemoveNpc(int slot);

    void OnCardPressed(const BoxBattleItem* card);
    void OnCardReleased();
    void OnPlayCard();
    void AutoAttack(int slot);
    void LiftFirstCard();
    void Hit(int slot);
    Node* ShowAtBubble(const char* templateName, int slot);

    void OnNpcDead(int slot);
    void PlayCardAni();
    void PlayNextCard();
    void OnBattleNextRound();
    void OnBtnAutoClick();
    void ShowAutoState();

    Ref<Text> txtGushi;
    Ref<Text> txtLuoji;
    Ref<Text> txtWenbi;
    Ref<Text> txtQinggan;
    Ref<Text> txtRound;
    Ref<Image> imgAuto;
    Ref<Image> imgNpc;
    // The work in flight, and its impact.
    Ref<Node> GOgongji;
    Ref<Node> GOShouji;
    std::vector<Ref<BoxBattleItem>> CardGO;
    std::array<Ref<BoxBattleBubble>, ModuleBattle::kFieldSlots> NpcGO;
    Tween fanning;
    // A throw is under way. Until it has landed, no other may start.
    bool isPlaying = false;
    bool isSelectCard = false;
};
