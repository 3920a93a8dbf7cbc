/*
 * Shows a map that follows the pointer and carries a sign for each place whose site can be read.
 * OnOpen refreshes the signs first, because centring, the entrance fade and the guide all look
 * them up. While the map is open, events reveal a sign, change the focus or take the guide
 * further. The focused place's id is shared by these paths: it decides where the map is centred
 * and from which sign the fade spreads.
 */
#include "hub/world/UIWorld.h"

#include <algorithm>

#include "data/defs/EventDef.h"
#include "engine/ui/Input.h"
#include "hub/home/UIHome.h"
#include "hub/world/ModuleWorld.h"
#include "hub/world/UINewPlace.h"
#include "hub/world/UIPlaceItem.h"
#include "shell/guide/ModuleGuide.h"
#include "shell/sound/ModuleSound.h"

namespace {

// The beach, which the guide's first visit to the map announces.
constexpr int kFirstGuidePlace = 8;
constexpr float kSignFadeSeconds = 0.3f;
constexpr float kSignPauseSeconds = 0.1f;

ModuleGuide& Guide() { return Module<ModuleGuide>(); }

}  // namespace

void UIWorld::OnInit() {
    OnClick("BtnOut", WithClickSound([this] { OnBtnGoHomeClick(); }));
    cameraUI = Camera::Main();
    panelPlace = GetChildObject("PanelPlace");
    preUIPlaceItem = GetChildObject("UIPlaceItem");
    imageBg = GetChildObject("ImageBg");
}

void UIWorld::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    AddPlaces();
    EventMgr::On(EventDef::WorldUpdate, this, &UIWorld::WorldRefresh);
    EventMgr::On(EventDef::WorldFocus, this, &UIWorld::OnWorldFocus);
    EventMgr::On(EventDef::WorldGuideUpdate, this, &UIWorld::OnGuideUpdate);
    Module<ModuleSound>().PlaySound(SoundId::World);
    FocusCurMainlinePlace();
    PlayEnterAni();

    // In story2 the guide waits for the announcement: closing that popup fires WorldGuideUpdate,
    // whose handler then points at the host's sign. Steps story3 and story4 have no popup here, so
    // the guide is entered at once.
    const bool isFirstVisit = Guide().IsInStep(NewGuideType::story2);
    ShowCorners(!isFirstVisit);
    if (isFirstVisit) UINewPlace::Announce(kFirstGuidePlace);
    if (Guide().IsInStep(NewGuideType::story3) || Guide().IsInStep(NewGuideType::story4)) {
        Guide().EnterGuide(GetCurPlace());
    }
}

void UIWorld::OnClose() {
    UIBase::OnClose();
    EventMgr::Off(EventDef::WorldUpdate, this, &UIWorld::WorldRefresh);
    EventMgr::Off(EventDef::WorldFocus, this, &UIWorld::OnWorldFocus);
    EventMgr::Off(EventDef::WorldGuideUpdate, this, &UIWorld::OnGuideUpdate);
    Module<ModuleSound>().RemoveMusicId(SoundId::World);
}

Node* UIWorld::GetCurPlace() const {
    const auto sign =
        std::ranges::find_if(dicGO, [](const auto& each) { return each->Item()->MainlineId != 0; });
    return sign == dicGO.end() ? nullptr : (*sign)->GetNode();
}

// Every opening brings the signs up to date, for the main line may have moved on while the map was closed.
void UIWorld::AddPlaces() {
    // If no place hosts a step any more, the id stays -1, no sign matches it, and both the
    // centring and the entrance fade are skipped.
    curMainlinePlaceId = -1;
    for (const auto& place : Module<ModuleWorld>().GetPlaces()) AddPlaceItem(place);
}

void UIWorld::AddPlaceItem(const PlaceItem& place) {
    const auto& row = *place.cfgItem;
    Node* sign = FindSign(row.ID);
    if (!sign) {
        const auto site = ParseSite(row.Site);
        // A place with an unreadable site is reported and left out, and the others are still
        // added.
        if (!site) return Log::Error("Place {} has the site \"{}\", which is not x-y", row.ID, row.Site);
        sign = preUIPlaceItem->Clone(panelPlace.Get());
        sign->SetName(fmt::format("Place{}", row.ID));
        sign->SetLocalPosition(*site);
        // UpdateUI must follow before dicGO is searched again, since FindSign and GetCurPlace use
        // Item() without a null check.
        dicGO.emplace_back(sign->GetComponent<UIPlaceItem>());
    }
    sign->GetComponent<UIPlaceItem>()->UpdateUI(place);
    const bool isHost = place.MainlineId != 0;
    // In story2 the host's sign is alone on the map, and shows even if its place is locked. At
    // other times only unlocked places show.
    sign->SetActive(Guide().IsInStep(NewGuideType::story2) ? isHost : place.State == PlaceState::Unlock);
    if (isHost) curMainlinePlaceId = row.ID;
}

Node* UIWorld::FindSign(int placeId) const {
    const auto sign =
        std::ranges::find(dicGO, placeId, [](const auto& each) { return each->Item()->cfgItem->ID; });
    return sign == dicGO.end() ? nullptr : (*sign)->GetNode();
}

void UIWorld::FocusCurMainlinePlace() {
    if (const Node* sign = FindSign(curMainlinePlaceId)) {
        panelPlace->SetAnchoredPosition(View().FocusOn(sign->LocalPosition()));
    }
}

// The signs appear one after another, outward from the next step's place.
void UIWorld::PlayEnterAni() {
    const Node* centre = FindSign(curMainlinePlaceId);
    if (!centre) return;
    std::vector<Node*> signs;
    for (const auto& sign : dicGO) {
        if (sign->GetNode()->IsShown()) signs.push_back(sign->GetNode());
    }
    // The centre is at distance 0 from itself, so its sign comes first if it is shown.
    std::ranges::sort(signs, {},
                      [&](Node* sign) { return (sign->LocalPosition() - centre->LocalPosition()).Length(); });

    // Finishes the fade of an earlier opening, so that a sign left out this time does not stay
    // half transparent.
    fadeIn.Complete();
    fadeIn = Tween::Sequence(this);
    for (Node* sign : signs) {
        sign->SetAlpha(0);
        // A sign takes 0.3 s to fade in and 0.1 s of pause follows, so the third one starts after
        // 0.8 s.
        fadeIn.Fade(sign, 1, kSignFadeSeconds).Wait(kSignPauseSeconds);
    }
}

void UIWorld::ShowCorners(bool shown) {
    GetChildObject("BottomLeft")->SetActive(shown);
    GetChildObject("BottomRight")->SetActive(shown);
}

void UIWorld::OnBeginDrag(const PointerEvent& event) {
    constexpr std::string_view kRule = "-------------------";
    Log::Info("{}", kRule);
    Log::Info("{}", event.position.x);
    Log::Info("{}", event.position.y);
    Log::Info("{}", kRule);
    Grab(event.position);
}

void UIWorld::OnDrag(const PointerEvent& event) { DragTo(event.position); }

void UIWorld::MoveMapUpdate() {
    using engine::Input;
    if (Input::WasPointerPressed()) Grab(Input::PointerPosition());
    // Cleared before DragTo, so the map does not move in the frame of the release.
    if (Input::WasPointerReleased()) clicked = false;
    DragTo(Input::PointerPosition());
}

void UIWorld::Grab(Vec2 pointer) {
    clicked = true;
    // With the pointer at (100, -200) and the map at (-50, 30), Offset is (150, -230). Moving the
    // pointer to (120, -200) then asks for (-30, 30), so the map moves by 20 as the pointer did.
    Offset = cameraUI->ScreenToLocal(GetNode(), pointer) - panelPlace->AnchoredPosition();
}

void UIWorld::DragTo(Vec2 pointer) {
    if (!clicked) return;
    const Vec2 wanted = cameraUI->ScreenToLocal(GetNode(), pointer) - Offset;
    // Offset stays as it was when an edge stops the map, so the pointer has to come back over the
    // excess before the map moves again.
    panelPlace->SetAnchoredPosition(View().ModifyPosition(wanted.x, wanted.y));
}

void UIWorld::WorldRefresh(int placeId) {
    if (Node* sign = FindSign(placeId)) sign->SetActive(true);
}

void UIWorld::OnWorldFocus(int placeId) {
    curMainlinePlaceId = placeId;
    FocusCurMainlinePlace();
}

void UIWorld::OnGuideUpdate() {
    using namespace NewGuideType;
    if (Guide().IsInStep(story2)) return Guide().EnterGuide(GetCurPlace());

    // Undoes the story2 view, in which only the host's sign was shown. From here on a locked host
    // is hidden as well.
    for (const auto& sign : dicGO) sign->GetNode()->SetActive(sign->Item()->State == PlaceState::Unlock);
    ShowCorners(true);
    if (Guide().IsInStep(goback)) {
        Guide().EnterGuide(GetChildObject("BtnOut"));
    } else if (Guide().IsInStep(story3) || Guide().IsInStep(story4) || Guide().IsInStep(story5)) {
        Guide().EnterGuide(GetCurPlace());
    }
}

void UIWorld::OnBtnGoHomeClick() {
    UIMgr::Close<UIWorld>();
    if (Guide().IsInStep(NewGuideType::goback)) {
        Guide().CloseGuide();
        Guide().EnterStep(NewGuideType::story3);
        UIMgr::Open<UIHome>();
    } else if (Guide().IsInStep(NewGuideType::goback7)) {
        Guide().CloseGuide();
        // Relies on the home screen being there already, whereas the goback branch opens it.
        Guide().EnterGuide(UIMgr::getUI<UIHome>()->GetChildObject("BtnInspiration"));
    } else {
        EventMgr::FireEvent(EventDef::PlayOpenHomeAni);
    }
}
