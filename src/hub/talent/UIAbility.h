#pragma once

#include <map>
#include <vector>

#include "data/defs/GameDef.h"
#include "data/defs/GoodsInfo.h"
#include "shell/Screen.h"

// Raises the writing talents: the player picks materials, sees what they would bring and cost, and confirms.
class UIAbility : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void SelectTalent(int talentId);
    void Pick(int index);
    void PutBack(int index);
    void OnBtnUpAllClick();
    static void OnBtnTips();

    // Drops the picks, and draws everything afresh.
    void Refresh();
    void SetDetail(int talentId);
    void SetTalentLvs();
    void RefreshAddView();
    // Fills a material's cell.
    void OnUpdate(Node* item, int index);
    void PlayEnterAni();

    Ref<ListView> listView;
    Ref<Text> txtCurLv, txtName, txtPro, txtAddExp, txtAddLv, txtCoin;
    Ref<Image> imgTalentIcon, imgUpAll;
    Ref<Node> imgPro;

    // The materials, each with the amount that is left to pick.
    std::vector<GoodsInfo> listData;
    // The units picked, by item.
    std::map<int, int> records;
    int curTalentId = TalentId::Gushi;
    bool coinNoEnough = false;
};
