/*
 * Draws a place's sign from an entry that it points to and does not own, so a redraw on
 * PlaceItemUpdate picks up whatever was changed in that entry. A click opens the place's menu or
 * launches the hosted step, with AdvanceGuide as the callback that moves the guide on.
 */
#include "hub/world/UIPlaceItem.h"

#include "data/defs/EventDef.h"
#include "hub/mainline/MainlineLauncher.h"
#include "hub/world/UIWorld.h"
#include "hub/world/UIWorldSelection.h"
#include "shell/guide/ModuleGuide.h"
#include "shell/sound/ModuleSound.h"

ENGINE_COMPONENT(UIPlaceItem);

namespace {

void ShowAtNativeSize(Image& image, std::string_view sprite) {
    image.SetSprite(ResMgr::GetSprite("uiworld", sprite));
    image.SetNativeSize();
}

// Each story finished from the map is one step of the guide.
void AdvanceGuide() {
    auto& guide = Module<ModuleGuide>();
    if (!guide.IsInGuid()) return;
    guide.SetCurStep(guide.CurStep() + 1);
    // The exit is pointed out here because UIWorld's handler of WorldGuideUpdate has no case for
    // goback7. At story5 the event is held back, although that handler does know the step.
    if (guide.IsInStep(NewGuideType::goback7)) {
        guide.EnterGuide(UIMgr::getUI<UIWorld>()->GetChildObject("BtnOut"));
    } else if (!guide.IsInStep(NewGuideType::story5)) {
        EventMgr::FireEvent(EventDef::WorldGuideUpdate);
    }
}

}  // namespace

void UIPlaceItem::OnInit() {
    Clickable::Of(GetNode())->onClick.Add(WithClickSound([this] { OnUIPlaceItemClick(); }));
    imgIcon = GetComponent<Image>("ImgIcon");
    imgPlaceName = GetComponent<Image>("ImgPlaceName");
    txtMainlineName = GetComponent<Text>("TxtMainlineName");
    imgBg = GetNode()->GetComponent<Image>();
    EventMgr::On(EventDef::PlaceItemUpdate, this, &UIPlaceItem::Redraw);
}

void UIPlaceItem::UpdateUI(const PlaceItem& place) {
    placeItem = &place;
    Redraw();
}

void UIPlaceItem::Redraw() {
    // The event may arrive before UpdateUI has set an entry.
    if (!placeItem) return;
    const auto* step = placeItem->cfgMainline;
    ShowAtNativeSize(*imgPlaceName, placeItem->cfgItem->NameIcon);
    ShowAtNativeSize(*imgBg, step ? "ddt_frame_01" : "ddt_frame_02");
    ShowAtNativeSize(*imgIcon, !step ? "ddt_icon_07" : IsStory(*step) ? "ddt_icon_08" : "ddt_icon_09");
    txtMainlineName->GetNode()->SetActive(step != nullptr);
    if (step) txtMainlineName->SetText(step->StoryName);
}

void UIPlaceItem::OnUIPlaceItemClick() {
    // Without a hosted step a click does nothing, even where the place has a function of its own.
    // With one, the menu needs both a function and an unlocked place; otherwise the step is
    // launched directly.
    if (!placeItem || !placeItem->cfgMainline) return;
    if (placeItem->cfgItem->SceneFunc > 0 && placeItem->State == PlaceState::Unlock) {
        return UIMgr::Open<UIWorldSelection>(placeItem, Ref<Node>(GetNode()));
    }
    if (auto& guide = Module<ModuleGuide>(); guide.IsInGuid()) guide.CloseGuide();
    LaunchMainline(*placeItem->cfgMainline, AdvanceGuide);
}
