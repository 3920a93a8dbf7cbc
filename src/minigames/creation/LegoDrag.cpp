/*
 * Lets a piece follow the pointer over the map and settles its fate on release: it is placed where
 * it fits and destroyed where it does not. SetParentTransform must come first, as both Update and
 * PutDown rely on the nodes and the item it stores.
 */
#include "minigames/creation/LegoDrag.h"

#include "data/defs/EventDef.h"
#include "engine/ui/Input.h"
#include "shell/sound/ModuleSound.h"

using engine::Input;

ENGINE_COMPONENT(LegoDrag);

void LegoDrag::Bind(Binder& bind) { bind("Landing", landing); }

void LegoDrag::SetParentTransform(Node* parent, const LegoItem& item, Node* map, bool followsPointer) {
    parentTranform = parent;
    legoItem = item;
    imgContain = map;
    isMove = followsPointer;
    auto* picture = GetNode()->GetComponent<Image>();
    picture->SetSprite(ResMgr::GetSprite("uiinspire", item.cfg->Img));
    picture->SetNativeSize();
    // Moves the piece to the pointer at once instead of leaving it at its old place until the next
    // Update.
    if (isMove) FollowPointer();
}

void LegoDrag::PutDown(const ShapeGrid::Block& block) {
    isMove = false;
    landing->SetActive(false);
    GetNode()->SetWorldPosition(imgContain->LocalToWorld(block.Centre()));
}

void LegoDrag::Update() {
    if (!isMove) return;
    FollowPointer();
    const auto block = CheckFit();
    if (Input::IsPointerDown()) {
        landing->SetActive(block.has_value());
        if (block) landing->SetWorldPosition(imgContain->LocalToWorld(block->Centre()));
    } else if (block) {
        // PutDown ends the drag before the piece is recorded, so a later Update cannot place it a
        // second time.
        PutDown(*block);
        PlayClickSound();
        Module<ModuleCreation>().Place({legoItem, *block});
        EventMgr::FireEvent(EventDef::CreationRefresh);
    } else {
        GetNode()->Destroy();
    }
}

void LegoDrag::FollowPointer() {
    GetNode()->SetLocalPosition(Camera::Main()->ScreenToLocal(parentTranform, Input::PointerPosition()));
}

std::optional<ShapeGrid::Block> LegoDrag::CheckFit() const {
    const Vec2 point = Camera::Main()->ScreenToLocal(imgContain, Input::PointerPosition());
    const auto block = ShapeGrid::BlockAt(point, legoItem.size);
    if (!ShapeGrid::Fits(block, Module<ModuleCreation>().GetCurMapData())) return std::nullopt;
    return block;
}
