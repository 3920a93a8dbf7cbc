/*
 * Lets the player spend materials and coins on one of four talents. The picks in records drive the
 * screen: Pick and PutBack change them, RefreshAddView takes them off the amounts held and
 * previews gain and price, and the confirm button hands them to ModuleGoods. SetDetail draws the
 * talent as it stands now. Picks survive a change of tab, but Refresh drops them, on opening and
 * on AbilityRefresh.
 */
#include "hub/talent/UIAbility.h"

#include "data/defs/EventDef.h"
#include "data/rules/TalentRules.h"
#include "hub/goods/GoodsItemUI.h"
#include "hub/goods/ModuleGoods.h"
#include "hub/talent/ModuleTalent.h"
#include "shell/UIUtil.h"
#include "shell/dialogs/UIGetItemWay.h"
#include "shell/dialogs/UIIntroduction.h"
#include "shell/sound/ModuleSound.h"

namespace {

// Ties a talent to the node names of its toggle and its level text. OnInit and SetTalentLvs both
// walk the table, so a row needs both nodes.
struct TalentTab {
    int talentId;
    const char* toggle;
    const char* levelText;
};
constexpr TalentTab kTabs[] = {{TalentId::Gushi, "BtnGushi", "TxtGushi"},
                               {TalentId::Wenbi, "BtnWenbi", "TxtWenbi"},
                               {TalentId::Qinggan, "BtnQinggan", "TxtQinggan"},
                               {TalentId::Luoji, "BtnLuoji", "TxtLuoji"}};

constexpr float maxProWidth = 384;
constexpr float kMaterialRestY = -86;
// The cells start at -86 - 100 = -186 and come to rest at -86.
constexpr float kMaterialRise = 100;
constexpr Color kPriceTooHigh = Color::Hex(0xF31811);
constexpr Color kPriceAffordable = Color::Hex(0x9A9A98);

// A gain of 0 is hidden, so that no "+0" is shown when nothing is picked.
void ShowGain(Text* text, int gain) {
    text->SetText(fmt::format("+{}", gain));
    text->GetNode()->SetActive(gain != 0);
}

}  // namespace

void UIAbility::OnInit() {
    listView = GetComponent<ListView>("ScrollRectItemList");
    txtCurLv = GetComponent<Text>("TxtCurLv");
    txtName = GetComponent<Text>("TxtName");
    txtPro = GetComponent<Text>("TxtPro");
    txtAddExp = GetComponent<Text>("TxtAddExp");
    txtAddLv = GetComponent<Text>("TxtAddLv");
    txtCoin = GetComponent<Text>("Price/TxtCoin");
    imgTalentIcon = GetComponent<Image>("ImgTalentIcon");
    imgUpAll = GetComponent<Image>("BtnUpAll");
    imgPro = GetChildObject("ImgPro");

    // A tab that turns off is handled too. Its group turns it off before the new tab turns on, so that the
    // new tab has the last word.
    for (const TalentTab& tab : kTabs) {
        // The reference to tab stays valid after the loop, because it points into kTabs, which has
        // static storage. A loop variable held by value could not be captured this way.
        GetComponent<Toggle>(tab.toggle)->onValueChanged.Add([this, &tab](bool) {
            SelectTalent(tab.talentId);
        });
    }
    OnClick("BtnUpAll", WithClickSound([this] { OnBtnUpAllClick(); }));
    OnClick("BtnUpOneLv", PlayClickSound);
    OnClick("BtnClose", WithClickSound([] { UIMgr::Close<UIAbility>(); }));
    OnClick("BtnTips", OnBtnTips);
    listView->Init("BoxItem", [this](Node* item, int index) { OnUpdate(item, index); });
    // Comes after the lookups and the list's Init, since selecting a talent draws into all of
    // them.
    SelectTalent(TalentId::Gushi);
}

void UIAbility::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    Refresh();
    // Must follow Refresh, which sets the list's count: the animation moves the cells that are
    // shown.
    PlayEnterAni();
    EventMgr::On(EventDef::AbilityRefresh, this, &UIAbility::Refresh);
    // Materials and coins can be bought in a shop that opens over this screen.
    EventMgr::On(EventDef::UpdateUserInfo, this, &UIAbility::RefreshAddView);
}

void UIAbility::OnClose() {
    EventMgr::Off(EventDef::AbilityRefresh, this, &UIAbility::Refresh);
    EventMgr::Off(EventDef::UpdateUserInfo, this, &UIAbility::RefreshAddView);
    UIBase::OnClose();
}

void UIAbility::SelectTalent(int talentId) {
    PlayClickSound();
    // Set before RefreshAddView, which previews the upgrade for curTalentId and not for an
    // argument.
    curTalentId = talentId;
    SetDetail(talentId);
    RefreshAddView();
}

void UIAbility::Pick(int index) {
    const GoodsInfo material = listData[index];
    // The amount is already less the picks. With 3 held and 3 picked it is 0, so a fourth click
    // shows where to get more and leaves the picks alone.
    if (material.amount <= 0) return UIMgr::Open<UIGetItemWay>(material.id);
    ++records[material.id];
    RefreshAddView();
}

void UIAbility::PutBack(int index) {
    int& picked = records[listData[index].id];
    // Stops the count from going below zero, which would raise the amount left above what is held.
    if (picked == 0) return;
    --picked;
    RefreshAddView();
}

void UIAbility::OnBtnUpAllClick() {
    if (TalentRules::GetMaterialsExp(records) == 0) return UIUtil::ShowTips("请选择材料！");
    // Uses the answer of the last RefreshAddView, which runs after a pick, a return, a change of
    // tab and a change of the user's data.
    if (coinNoEnough) return UIUtil::ShowTips("金币不足！");
    // A copy, since the upgrade's events change the picks.
    if (Module<ModuleGoods>().AddTalentByCostItem(curTalentId, std::map(records))) {
        GetComponent<Animator>("Detail")->Play("Raised");
    }
}

void UIAbility::OnBtnTips() { UIMgr::Open<UIIntroduction>("talentup_desc"); }

void UIAbility::Refresh() {
    // Cleared first, because RefreshAddView at the end previews whatever records still holds.
    records.clear();
    SetTalentLvs();
    SetDetail(curTalentId);
    RefreshAddView();
}

void UIAbility::SetDetail(int talentId) {
    const ModuleTalent& talents = Module<ModuleTalent>();
    if (const auto* cfg = talents.GetCfgTalentTypeItemById(talentId)) {
        txtName->SetText(cfg->Name);
        imgTalentIcon->SetSprite(ResMgr::GetSprite("item", cfg->Icon));
    }
    const TalentProgress talent = talents.GetProgress(talentId);
    txtCurLv->SetNumber(talent.lv);
    txtPro->SetText(talent.Caption());
    imgPro->SetWidth(talent.BarWidth(maxProWidth));
}

void UIAbility::SetTalentLvs() {
    for (const TalentTab& tab : kTabs) {
        const int level = Module<ModuleTalent>().GetTalentEntityById(tab.talentId).lv;
        GetComponent<Text>(tab.levelText)->SetText(fmt::format("等级{}", level));
    }
}

void UIAbility::RefreshAddView() {
    const ModuleGoods& goods = Module<ModuleGoods>();
    listData = goods.GetAddExpItems();
    for (GoodsInfo& material : listData) {
        int& picked = records[material.id];
        // The stock can shrink after a pick. With 5 picked and 3 held, the pick falls to 3 and 0
        // are left; with 2 picked and 5 held, the pick stays and 3 are left.
        picked = std::min(picked, material.amount);
        material.amount -= picked;
    }
    listView->SetCount(std::ssize(listData), false);

    // Has to follow the loop, so that the gain and the price are reckoned from the capped picks.
    const int gained = TalentRules::GetMaterialsExp(records);
    const TalentEntity talent = Module<ModuleTalent>().GetTalentEntityById(curTalentId);
    const auto upgrade = TalentRules::PreviewUpgrade(curTalentId, talent.lv, talent.exp, gained);
    // Having exactly the price is enough.
    coinNoEnough = goods.GetAmount(ItemId::Coin) < upgrade.coins;

    ShowGain(txtAddLv, upgrade.levels);
    ShowGain(txtAddExp, gained);
    txtCoin->SetNumber(upgrade.coins);
    txtCoin->SetColor(coinNoEnough ? kPriceTooHigh : kPriceAffordable);
    // OnBtnUpAllClick makes the same two tests and tells the player which one failed.
    imgUpAll->SetGray(gained == 0 || coinNoEnough);
}

void UIAbility::OnUpdate(Node* item, int index) {
    const GoodsInfo& material = listData[index];
    GoodsItemUI* widget = item->GetComponentInChildren<GoodsItemUI>();
    widget->SetData(material);
    item->GetComponent<Text>("TxtNum")->SetNumber(records[material.id]);
    item->Get("Picked")->SetActive(records[material.id] > 0);
    item->GetComponent<Text>("TxtExp")->SetText(
        fmt::format("经验+{}", Module<ModuleGoods>().GetAddTalentExpById(material.id)));

    // A cell is filled again after a pick, so its handlers are set, not added. Added ones would
    // pile up, and one click would pick several units.
    Clickable::Of(widget->GetNode())->onClick.Set([this, index] { Pick(index); });
    item->GetComponent<Button>("BtnMinus")->onClick.Set([this, index] { PutBack(index); });
}

// The materials rise into place one after another.
void UIAbility::PlayEnterAni() {
    // Ends moves left over from an earlier opening, which would pull at the same cells.
    Tween::Kill(this);
    for (int index = 0; index < listView->Count(); ++index) {
        Node* item = listView->ShownItem(index);
        // An index without a shown cell has nothing to move.
        if (!item) continue;
        item->SetLocalY(kMaterialRestY - kMaterialRise);
        // The wait grows by 0.1 a cell: cell 0 sets off at once, while cell 3 sets off at 0.3 and
        // is in place at 0.7.
        Tween::Sequence(this).Wait(index * 0.1f).MoveLocalY(item, kMaterialRestY, 0.4f);
        Log::Info("localPosition.y -----------{}", kMaterialRestY);
    }
}
