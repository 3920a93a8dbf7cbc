/*
 * Asks for a count and buys that many of one good. Opening works out the unit price and the
 * largest count allowed; the count buttons then go through UpdateBuyNum, which clamps the wish and
 * redraws count and total. MaxBuyNum is the gate: confirming buys only while it is at least 1, and
 * closes the dialog either way.
 */
#include "hub/shop/UIShopTips.h"

#include "hub/goods/GoodsItemUI.h"
#include "hub/goods/ModuleGoods.h"
#include "shell/sound/ModuleSound.h"

void UIShopTips::OnInit() {
    txtName = GetComponent<Text>("TxtName");
    txtContent = GetComponent<Text>("TxtContent");
    txtNum = GetComponent<Text>("TxtNum");
    txtRemain = GetComponent<Text>("TxtRemain");
    imgCostIcon = GetComponent<Image>("ImgCostIcon");
    scriptGoodsItem = GetComponent<GoodsItemUI>("GoodsItemUI");
    txtAmount = GetComponent<Text>("TxtAmount");
    txtBuyNum = GetComponent<Text>("TxtBuyNum");
    OnClick("BtnClose", WithClickSound([] { UIMgr::Close<UIShopTips>(); }));
    OnClick("BtnSure", [this] { OnBtnSureClick(); });
    OnClick("BtnMin", [this] { UpdateBuyNum(1); });
    OnClick("BtnDec", [this] { UpdateBuyNum(buyNum - 1); });
    OnClick("BtnInc", [this] { UpdateBuyNum(buyNum + 1); });
    OnClick("BtnMax", [this] { UpdateBuyNum(MaxBuyNum); });
}

void UIShopTips::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    shopItem = args.Get<ShopItem>(0);
    const auto* cfg = Module<ModuleShop>().GetCfgById(shopItem.id);
    if (!cfg) return;

    const ModuleGoods& goods = Module<ModuleGoods>();
    const GoodsInfo held{cfg->GoodsItem, goods.GetAmount(cfg->GoodsItem)};
    const int left = cfg->BuyTimes - shopItem.buyNumber;
    unitPrice = static_cast<int>(shopItem.UnitPrice(cfg->CostItemNum));
    // With 5 left, 70 of the cost item held and a price of 20, this is min(5, 3) = 3. A price of 0
    // skips the division and gives 0.
    MaxBuyNum = std::min(left, unitPrice > 0 ? goods.GetAmount(cfg->CostItem) / unitPrice : 0);

    if (const auto* item = goods.GetItemCfgById(held.id)) {
        txtName->SetText(item->Name);
        txtContent->SetText(item->Desc);
    }
    scriptGoodsItem->SetData(held);
    txtNum->SetText(fmt::format("当前拥有：{}", held.amount));
    txtRemain->SetText(fmt::format("剩余：{}", left));
    GoodsItemUI::ShowIcon(imgCostIcon, cfg->CostItem);
    // This changes only the look; the refusal itself is in OnBtnSureClick.
    GetComponent<Image>("BtnSure")->SetGray(MaxBuyNum < 1);
    UpdateBuyNum(1);
}

// The buttons outlast the dialog's closing by a moment, and a second tap must not buy again.
void UIShopTips::OnClose() {
    MaxBuyNum = 0;
    UIBase::OnClose();
}

void UIShopTips::UpdateBuyNum(int count) {
    // The floor of 1 is applied last, so the count reads 1 even when MaxBuyNum is 0. With a
    // maximum of 3, a wish for 4 gives 3 and a wish for 0 gives 1.
    buyNum = std::max(std::min(count, MaxBuyNum), 1);
    txtBuyNum->SetNumber(buyNum);
    UpdateCostNum();
}

void UIShopTips::UpdateCostNum() { txtAmount->SetNumber(unitPrice * buyNum); }

void UIShopTips::OnBtnSureClick() {
    // The maximum is tested because buyNum is never below 1 and can't tell that nothing may be
    // bought.
    if (MaxBuyNum >= 1) Module<ModuleShop>().Buy(shopItem.id, buyNum);
    UIMgr::Close<UIShopTips>();
}
