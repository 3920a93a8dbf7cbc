#pragma once

#include "hub/world/PlaceItem.h"
#include "shell/Screen.h"

// A place's sign on the map. The one that hosts a main-line step shows its title and starts it.
class UIPlaceItem : public UIBase {
public:
    void OnInit() override;
    void UpdateUI(const PlaceItem& place);
    // Null for the sign that the others are copied from.
    const PlaceItem* Item() const { return placeItem; }

private:
    // It is a widget rather than a whole screen, and needs no adapters.
    void OnCreate() override { OnInit(); }
    void Redraw();
    void OnUIPlaceItemClick();

    Ref<Image> imgIcon, imgPlaceName, imgBg;
    Ref<Text> txtMainlineName;
    const PlaceItem* placeItem = nullptr;
};
