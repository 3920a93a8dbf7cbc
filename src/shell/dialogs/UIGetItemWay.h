#pragma once

#include "shell/Screen.h"

// Shows an item and where it can be had, with a button to each place. Its argument is the item's id.
class UIGetItemWay : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void Fill();
    // False when the text names no source.
    bool FillRow(Node* row, const std::string& source);
    Node* FurtherRow(size_t index);

    int itemId = 0;
    Ref<Image> icon;
    Ref<Text> desc;
    Ref<Text> iconName;
    // The first row, and the copies of it that further sources have needed.
    Ref<Node> shopItem;
    std::vector<Ref<Node>> listShopItem;
};
