#pragma once

#include <array>
#include <vector>

#include "minigames/battle/ModuleBattle.h"
#include "shell/Screen.h"

class TabStrip;

// The preparation screen, where up to five works are chosen and put in order.
class UIBattle : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    void RefreshView(int select);

    // Starts a run of battles and trades this screen for the scene. When it cannot, it tells the player why.
    static bool StartRun(int times);

private:
    void OnBattleRefresh() { RefreshView(curSelectIndex); }
    void RefreshGoods(int select);
    void FillWorkCell(Node* cell, int index);
    void UpdateSelectItems();
    void AddSlotCard(int slot, int id);
    void RemoveUsedItem(Node* card, int id);
    bool DoColided(Node* card);
    void PlaceButtons();
    void OnBtnRecommendClick();

    Ref<TabStrip> tabListView;
    Ref<ListView> gridView;
    Ref<ListView> talentGridView;
    Ref<Node> btnRecommond;
    Ref<Node> btnContinue;
    Ref<Node> btnStart;
    std::vector<WorkItem> listItem;
    int curSelectIndex = 0;
    std::array<Vec2, ModuleBattle::kSlots> anchorPosArr;
    // The card in each slot.
    std::array<Ref<Node>, ModuleBattle::kSlots> go;
};
