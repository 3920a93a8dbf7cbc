#pragma once

#include <vector>

#include "hub/world/MapView.h"
#include "hub/world/PlaceItem.h"
#include "shell/Screen.h"

class UIPlaceItem;

// The town map, dragged about under the screen, with a sign for each place. It runs the guide's early steps.
class UIWorld : public UIBase, public engine::DragHandler {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    // The sign of the place that hosts the next main-line step, or null.
    Node* GetCurPlace() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { clicked = false; }
    // The same drag for a caller that polls the pointer each frame.
    void MoveMapUpdate();

private:
    void AddPlaces();
    void AddPlaceItem(const PlaceItem& place);
    Node* FindSign(int placeId) const;
    void FocusCurMainlinePlace();
    void PlayEnterAni();
    void ShowCorners(bool shown);

    void Grab(Vec2 pointer);
    void DragTo(Vec2 pointer);
    MapView View() const { return {imageBg->Size(), GetNode()->Size()}; }

    void WorldRefresh(int placeId);
    void OnWorldFocus(int placeId);
    void OnGuideUpdate();
    void OnBtnGoHomeClick();

    Ref<Camera> cameraUI;
    Ref<Node> panelPlace, preUIPlaceItem, imageBg;
    // The signs, in table order.
    std::vector<Ref<UIPlaceItem>> dicGO;
    int curMainlinePlaceId = -1;
    Tween fadeIn;

    bool clicked = false;
    // From the map's corner to the pointer that drags it.
    Vec2 Offset;
};
