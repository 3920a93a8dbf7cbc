#pragma once

#include <optional>

#include "minigames/creation/ModuleCreation.h"
#include "shell/Screen.h"

// A part's picture. It follows the pointer until it is let go, and then snaps onto the shape or vanishes.
class LegoDrag : public Component {
public:
    void SetParentTransform(Node* parent, const LegoItem& item, Node* map, bool followsPointer);
    // Lays the picture on the block, for good.
    void PutDown(const ShapeGrid::Block& block);

private:
    void Bind(Binder& bind) override;
    void Update() override;
    void FollowPointer();
    // Where the part would land if it were let go now; nothing when it does not fit there.
    std::optional<ShapeGrid::Block> CheckFit() const;

    Ref<Node> parentTranform;
    Ref<Node> imgContain;
    // The outline of where the part would land.
    Ref<Node> landing;
    LegoItem legoItem;
    bool isMove = true;
};
