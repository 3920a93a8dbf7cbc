/*
 * Fills a small menu from a place's entry, hangs it beside that place's sign, and launches the
 * hosted main-line step or simply closes. The entry is kept as a pointer, not a copy, so it has to
 * outlive the menu's use of it.
 */
#include "hub/world/UIWorldSelection.h"

#include "hub/mainline/MainlineLauncher.h"
#include "hub/mainline/ModuleMainline.h"
#include "shell/sound/ModuleSound.h"

namespace {
constexpr float kGapFromSign = 30;
}

void UIWorldSelection::OnInit() {
    OnClick("BtnMainline", [this] { OnBtnMainlineClick(); });
    OnClick("BtnSpecialFunc", PlayClickSound);
    OnClickAnywhere([this] { OnBtnCloseClick(); });
    box = GetChildObject("Box");
    imgIcon = GetComponent<Image>("ImgIcon");
    imgWord = GetComponent<Image>("ImgWord");
}

void UIWorldSelection::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    InitUI(*args.Get<const PlaceItem*>(0));
    PlaceBeside(*args.Get<Ref<Node>>(1));
}

void UIWorldSelection::InitUI(const PlaceItem& place) {
    placeItem = &place;
    const std::string& sprite = place.cfgItem->SceneFuncIcon;
    imgIcon->SetSprite(ResMgr::GetSprite("uiworldselection", sprite));
    imgWord->SetSprite(ResMgr::GetSprite("uiworldselection", sprite + "_1"));
}

// The box hangs by its right edge, which stays on the screen wherever the map has been dragged.
void UIWorldSelection::PlaceBeside(const Node& sign) {
    const Vec2 point = GetNode()->WorldToLocal(sign.WorldPosition());
    const float rightmost = GetNode()->LocalRect().max.x;
    // For a sign at x = 500 that is 120 wide, the box goes to 500 + 120 + 30 = 650, but stops at
    // 640 if the screen's edge is there.
    box->SetLocalPosition({std::min(point.x + sign.Width() + kGapFromSign, rightmost), point.y});
}

void UIWorldSelection::OnBtnMainlineClick() {
    // Taken before the screen closes, so that nothing after Close reads a member.
    const auto* step = placeItem->cfgMainline;
    UIMgr::Close<UIWorldSelection>();
    PlayClickSound();
    if (!step) return;
    // A locked step shows its conditions; of the others, only stories start from here.
    if (IsStory(*step) || !Module<ModuleMainline>().CheckMainlineInfoById(step->ID)) {
        LaunchMainline(*step);
    } else {
        OnBtnCloseClick();
    }
}

void UIWorldSelection::OnBtnCloseClick() {
    PlayClickSound();
    UIMgr::Close<UIWorldSelection>();
}
