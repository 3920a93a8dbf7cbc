#pragma once

#include <vector>

#include "hub/shop/ModuleShop.h"
#include "shell/Screen.h"

class TabStrip;

// The shop: a page of gifts, and an exchange page with three tabs. Opened with nothing, or with a page: 0 for
// the gifts, 1 to 3 for a tab.
class UIShop : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void ShowRecommend(bool isShow);
    void ShopRefresh();
    void RefreshRecItem();
    void RefreshItem();
    void OnGridUpdate1(Node* item, int index);
    void OnGridUpdate2(Node* item, int index);

    Ref<Toggle> tgRecommend, tgExchange;
    Ref<TabStrip> tabListView;
    Ref<ListView> gridView1, gridView2;
    std::vector<ShopItem> shopRecItems, shopItems;
    // The shop type on the exchange page.
    int tabIndex = ShopType::kFirstExchange;
};
