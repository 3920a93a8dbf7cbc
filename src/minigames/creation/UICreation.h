#pragma once

#include <vector>

#include "minigames/creation/ModuleCreation.h"
#include "shell/Screen.h"

class LegoDrag;
class TabStrip;

// The creation game: parts are dragged from a list, or filled in automatically, until a shape is covered.
class UICreation : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    // Takes every part off, and draws the current level's shape empty.
    void StartAfresh();
    void InitMap();
    void ShowLevel();
    void SlideListIn();
    void RefreshGoods(int select);
    void FillPartCell(Node* cell, int index);
    LegoDrag* CreateLego(const LegoItem& item, bool isMove);
    // A part that automatic filling has laid, which pops up after the delay.
    void CreateLegoGO(const ModuleCreation::Placement& placement, float delay);
    void DoResult();

    void OnCreationRefresh();
    void OnScreenClosed() { RefreshGoods(curSelectIndex); }
    void OnBtnComposeClick();
    void OnBtnNextClick();

    Ref<TabStrip> tabListView;
    Ref<ListView> gridView;
    Ref<Node> imgContain;
    Ref<Node> buttonGoto;
    Ref<Node> buttonNext;
    std::vector<LegoItem> listItem;
    int curSelectIndex = 0;
    // The shape was full when it was last looked at.
    bool preResult = false;
    Tween slide;
};
