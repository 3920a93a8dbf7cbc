/*
 * Switches between a grid of gifts and a tabbed grid of goods, and fills both from ModuleShop.
 * Each refresh replaces the vector of entries before it sets the grid's count, because the item
 * callbacks index into that vector. Picking a tab reloads the exchange grid alone, while the
 * ShopRefresh event, heard from opening to closing, reloads both.
 */
#include "hub/shop/UIShop.h"

#include "data/defs/EventDef.h"
#include "hub/shop/BoxShopItem.h"
#include "hub/shop/BoxShopRecItem.h"
#include "shell/widgets/ClickEvent.h"
#include "shell/widgets/TabStrip.h"

namespace {

constexpr float kTabDelay = 0.2f;

// A swipe detector, as the creation game's cells have. The shop gives it nothing to do, so that taps are left
// to the cell's button and drags to the grid.
void AddSwipe(Node* cell) {
    // A cell can be filled many times, so an existing detector is reused.
    auto* swipe = cell->GetOrAddComponent<ClickEvent>();
    swipe->OnPointerDownHandler = [](Node*) {};
    swipe->OnPointerUpHandler = [](Node*) {};
}

}  // namespace

void UIShop::OnInit() {
    tgRecommend = GetComponent<Toggle>("TgRecommend");
    tgExchange = GetComponent<Toggle>("TgExchange");
    tabListView = GetComponent<TabStrip>("ScrollRectTab");
    gridView1 = GetComponent<ListView>("ScrollRectItemList1");
    gridView2 = GetComponent<ListView>("ScrollRectItemList2");

    OnClick("BtnClose", [] { UIMgr::Close<UIShop>(); });
    // One handler serves both toggles, since turning this one off shows the exchange page.
    tgRecommend->onValueChanged.Add([this](bool isOn) { ShowRecommend(isOn); });
    tabListView->Init("TgItem", {"道具", "器材", "食物"}, [this](int tab) {
        // Tabs count from 0, so the third one shows shop type kFirstExchange + 2.
        tabIndex = ShopType::kFirstExchange + tab;
        RefreshItem();
    });
    gridView1->Init("Box", [this](Node* item, int index) { OnGridUpdate1(item, index); });
    gridView2->Init("Box", [this](Node* item, int index) { OnGridUpdate2(item, index); });
}

void UIShop::OnOpen(const Args& args) {
    EventMgr::On(EventDef::ShopRefresh, this, &UIShop::ShopRefresh);
    UIBase::OnOpen(args);
    const int page = args.GetOr(0, 0);
    (page == 0 ? tgRecommend : tgExchange)->SetOn(true, false);
    // Called directly, so that the right page shows whether or not setting the toggle ran its
    // handler.
    ShowRecommend(page == 0);
    ShopRefresh();
    // Page 3 selects tab 2 after 0.2 seconds. Until then the exchange grid shows the goods of the
    // tabIndex it already had.
    if (page != 0) StartTimer("shopRefresh", kTabDelay, [this, page] { tabListView->Select(page - 1); });
}

void UIShop::OnClose() {
    EventMgr::Off(EventDef::ShopRefresh, this, &UIShop::ShopRefresh);
    UIBase::OnClose();
}

void UIShop::ShowRecommend(bool isShow) {
    gridView1->GetNode()->SetActive(isShow);
    gridView2->GetNode()->SetActive(!isShow);
    tabListView->GetNode()->SetActive(!isShow);
}

void UIShop::ShopRefresh() {
    RefreshRecItem();
    RefreshItem();
}

void UIShop::RefreshRecItem() {
    shopRecItems = Module<ModuleShop>().GetShopRecData();
    gridView1->SetCount(std::ssize(shopRecItems));
}

void UIShop::RefreshItem() {
    shopItems = Module<ModuleShop>().GetShopDataByType(tabIndex);
    gridView2->SetCount(std::ssize(shopItems));
}

void UIShop::OnGridUpdate1(Node* item, int index) {
    item->GetComponent<BoxShopRecItem>()->SetData(shopRecItems[index]);
    AddSwipe(item);
}

void UIShop::OnGridUpdate2(Node* item, int index) {
    item->GetComponent<BoxShopItem>()->SetData(shopItems[index]);
    AddSwipe(item);
}
