/*
 * Fills one step's row with its name, covers, type and lock state, and passes a tap on to the
 * launcher. The tap handler is added once, when the row is created, while SetItemData may be
 * called again for another step. The handler therefore reads the step from the data pointer at the
 * time of the tap.
 */
#include "hub/mainline/ListMainlineChildItem.h"

#include "hub/mainline/MainlineLauncher.h"

ENGINE_COMPONENT(ListMainlineChildItem);

namespace {

SpritePtr Sprite(std::string_view name) { return ResMgr::GetSprite("uimainline", name); }

bool IsLocked(const MainLineItemData& step) { return step.State == MainLineState::Lock; }

}  // namespace

void ListMainlineChildItem::Bind(Binder& bind) {
    bind("Frame1", Frame1);
    bind("Frame2", Frame2);
    bind("ImgLine", ImgLine);
    bind("ImageType", ImageType);
    bind("ImgUnlock", ImgUnlock);
    bind("ImgLock1", ImgLock1);
    bind("ImgLock2", ImgLock2);
    bind("TxtName", TxtName);
}

void ListMainlineChildItem::Init() {
    Clickable::Of(GetNode())->onClick.Add([this] { OnStarClicked(); });
}

void ListMainlineChildItem::SetItemData(const MainLineItemData& itemData,
                                        const MainLineItemData* nextItemData) {
    // Only the address is kept, so the entry must outlive its use by the row. Entries live in
    // ModuleMainline until its tree is built anew.
    data = &itemData;
    const auto& step = *itemData.cfg;
    TxtName->SetText(step.StoryName);
    Frame1->SetSprite(Sprite(step.CoverLeft));
    Frame2->SetSprite(Sprite(step.CoverRight));
    ImageType->SetSprite(Sprite(IsStory(step) ? "zx_img_02" : "zx_img_03"));
    ImgUnlock->SetSprite(Sprite(IsLocked(itemData) ? "zx_img_05" : "zx_img_04"));
    ImgLock1->SetActive(IsLocked(itemData));
    ImgLock2->SetActive(IsLocked(itemData));
    ImgLine->GetNode()->SetActive(nextItemData != nullptr);
    // The line leads to the next step, so its look depends on that step's lock and not on this
    // one's.
    if (nextItemData) ImgLine->SetSprite(Sprite(IsLocked(*nextItemData) ? "zx_frame_03" : "zx_frame_01"));
}

void ListMainlineChildItem::OnStarClicked() {
    // Null until the row is first filled, when a tap does nothing. Locked steps are passed on too,
    // as the launcher shows their conditions.
    if (data) LaunchMainline(*data->cfg);
}
