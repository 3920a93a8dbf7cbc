#pragma once

#include "hub/world/PlaceItem.h"
#include "shell/Screen.h"

// The small menu beside a place that has a function of its own as well as a main-line step.
// Opened with the place (const PlaceItem*) and its sign (Ref<Node>).
class UIWorldSelection : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    void InitUI(const PlaceItem& place);
    void PlaceBeside(const Node& sign);
    void OnBtnMainlineClick();
    void OnBtnCloseClick();

    const PlaceItem* placeItem = nullptr;
    Ref<Node> box;
    Ref<Image> imgIcon, imgWord;
};
