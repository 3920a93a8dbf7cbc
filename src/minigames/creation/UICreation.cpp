/*
 * Drives the creation screen. StartAfresh resets the module, removes the part pictures and redraws
 * the shape; OnCreationRefresh then brings the next button and the part list into line with the
 * module. Parts get onto the shape by a press on a list cell, which creates a picture that follows
 * the pointer, or by the compose button, which lets the module fill the shape and then shows what
 * was laid. The module holds the truth about free cells and used parts, so the screen refreshes
 * after each change.
 */
#include "minigames/creation/UICreation.h"

#include <array>

#include "data/defs/EventDef.h"
#include "engine/core/Strings.h"
#include "hub/goods/GoodsItemUI.h"
#include "minigames/creation/LegoDrag.h"
#include "minigames/dig/UIInspire.h"
#include "shell/dialogs/UIIntroduction.h"
#include "shell/sound/ModuleSound.h"
#include "shell/widgets/ClickEvent.h"
#include "shell/widgets/TabStrip.h"

using namespace StaticConfig;
using Kestrel::Config;

namespace {

// The position is the tab's number, and RefreshGoods passes the text found there to GetLegoItems:
// tab 2 lists "1:2" and is captioned "1x2".
constexpr std::array<std::string_view, 8> SpecArr{"", "1:1", "1:2", "1:3", "1:4", "2:2", "2:3", "2:4"};
// Names both the template and its instances; StartAfresh finds the parts to remove by it.
constexpr const char* kPartName = "lego";
constexpr float kSlideDistance = 30;
constexpr float kSlideSeconds = 0.5f;
// Automatic filling is done at once; its parts only appear one after another, within this time.
constexpr float kRippleSeconds = 0.4f;

std::vector<std::string> TabCaptions() {
    std::vector<std::string> captions;
    for (const auto spec : SpecArr)
        captions.push_back(spec.empty() ? "全部" : engine::ReplaceAll(spec, ":", "x"));
    return captions;
}

}  // namespace

void UICreation::OnInit() {
    tabListView = GetComponent<TabStrip>("ScrollRectTab");
    gridView = GetComponent<ListView>("ScrollRectItemList");
    imgContain = GetChildObject("ImgContain");
    buttonGoto = GetChildObject("BtnGoto");
    buttonNext = GetChildObject("BtnNext");
    // The parts' pictures are the dig game's.
    ResMgr::LoadAsyncAB("uiinspire");

    tabListView->Init("BtnItem", TabCaptions(), [this](int tab) { RefreshGoods(tab); });
    gridView->Init("Box", [this](Node* cell, int index) { FillPartCell(cell, index); });

    OnClick("BtnClose", [] { UIMgr::Close<UICreation>(); });
    OnClick("BtnTips", [] { UIMgr::Open<UIIntroduction>("create_desc"); });
    OnClick("BtnGoto", [] { UIMgr::Open<UIInspire>(); });
    OnClick("BtnCompose", [this] { OnBtnComposeClick(); });
    OnClick("BtnDelete", [this] { StartAfresh(); });
    OnClick("BtnNext", [this] { OnBtnNextClick(); });
}

void UICreation::OnOpen(const Args& args) {
    // Registered at each opening, so OnClose has to take the same two handlers off again.
    EventMgr::On(EventDef::CreationRefresh, this, &UICreation::OnCreationRefresh);
    // The dig game opens over this screen, and what is found there belongs in the list.
    EventMgr::On(EventDef::CloseUI, this, &UICreation::OnScreenClosed);
    UIBase::OnOpen(args);
    // Set before StartAfresh, whose refresh lists the parts of the tab held here.
    curSelectIndex = 0;
    tabListView->Select(0, false);
    StartAfresh();
    Module<ModuleSound>().PlaySound(SoundId::Creation);
    SlideListIn();
}

void UICreation::OnClose() {
    Module<ModuleSound>().RemoveMusicId(SoundId::Creation);
    EventMgr::Off(EventDef::CreationRefresh, this, &UICreation::OnCreationRefresh);
    EventMgr::Off(EventDef::CloseUI, this, &UICreation::OnScreenClosed);
    UIBase::OnClose();
}

void UICreation::StartAfresh() {
    // The used ids must be gone before the refresh at the end, or the list would still leave out
    // the parts just taken off.
    Module<ModuleCreation>().ResetOpData();
    for (Node* child : GetNode()->Children()) {
        if (child->Name() == kPartName) child->Destroy();
    }
    InitMap();
    ShowLevel();
    OnCreationRefresh();
}

void UICreation::InitMap() {
    imgContain->DestroyChildren();
    const TemplatePtr socket = GetNode()->GetTemplate("Cell");
    // GetGameMapCfg does more than read: it makes all the shape's cells free again. Calling this
    // with parts still lying on the shape would lose track of what they cover.
    for (const int cell : Module<ModuleCreation>().GetGameMapCfg()) {
        socket->Instantiate(imgContain)->SetAnchoredPosition(ShapeGrid::TopLeftOf(cell));
    }
}

void UICreation::ShowLevel() {
    const auto* level = Config::GetItem<CfgCreateGame>(Module<ModuleCreation>().GetCurPass());
    const auto* work = level ? Config::GetItem<CfgItemType>(level->Reward) : nullptr;
    // A missing level row means that the levels are finished. When the row exists but its reward
    // has no item row, neither label is shown.
    GetChildObject("AllDone")->SetActive(!level);
    GetChildObject("Level")->SetActive(work != nullptr);
    if (work) GetComponent<Text>("TxtLevel")->SetText(fmt::format("第{}篇《{}》", level->ID, work->Name));
}

void UICreation::SlideListIn() {
    // The resting place is read from the viewport itself, so a slide still running is completed
    // first; otherwise a point on the way would be taken for home.
    slide.Complete();
    Node* viewport = gridView->Viewport();
    const float home = viewport->AnchoredPosition().x;
    viewport->SetAnchoredX(home + kSlideDistance);
    viewport->SetAlpha(0);
    slide =
        Tween::Sequence(this).MoveX(viewport, home, kSlideSeconds).With().Fade(viewport, 1, kSlideSeconds);
}

void UICreation::RefreshGoods(int select) {
    // Compared before curSelectIndex is overwritten, so that a mere refresh of the same tab can be
    // told from a change of tab.
    const bool isAnotherTab = select != curSelectIndex;
    curSelectIndex = select;
    // Replaced before SetCount, because FillPartCell looks its item up in this list by index.
    listItem = Module<ModuleCreation>().GetLegoItems(SpecArr.at(select));
    gridView->SetCount(static_cast<int>(listItem.size()), isAnotherTab);
    // The cell that stopped the scrolling may be gone before it hears of the release.
    gridView->SetScrollable(true);
    buttonGoto->SetActive(listItem.empty());
}

void UICreation::FillPartCell(Node* cell, int index) {
    const LegoItem& item = listItem[index];
    cell->GetComponent<GoodsItemUI>("GoodsItemUI")->SetData(item.goodsInfo);
    if (const auto* row = Config::GetItem<CfgItemType>(item.goodsInfo.id)) {
        cell->GetComponent<Text>("TxtName")->SetText(row->Name);
    }
    auto* swipe = cell->GetOrAddComponent<ClickEvent>();
    // The item is captured by copy, since RefreshGoods replaces listItem while the handler lives
    // on in the cell.
    swipe->OnPointerDownHandler = [this, item](Node*) {
        // Held still while the pointer is down, so that the drag moves the part and not the list.
        gridView->SetScrollable(false);
        CreateLego(item, true);
    };
    swipe->OnPointerUpHandler = [this](Node*) { gridView->SetScrollable(true); };
}

LegoDrag* UICreation::CreateLego(const LegoItem& item, bool isMove) {
    auto* part = GetNode()->GetTemplate(kPartName)->Instantiate(GetNode())->GetComponent<LegoDrag>();
    part->SetParentTransform(GetNode(), item, imgContain, isMove);
    return part;
}

void UICreation::CreateLegoGO(const ModuleCreation::Placement& placement, float delay) {
    LegoDrag* part = CreateLego(placement.item, false);
    part->PutDown(placement.block);
    part->GetNode()->SetScale(0);
    Tween::Sequence(part).Wait(delay).Scale(part->GetNode(), 1, 0.2f).Using(Ease::OutBack);
}

void UICreation::DoResult() {
    const bool isFull = Module<ModuleCreation>().IsFull();
    // The flourish and the sound belong to the moment the shape becomes full. Further refreshes of
    // a full shape find preResult set and stay quiet; a fresh start clears it again.
    if (isFull && !preResult) {
        Tween::Sequence(this).Scale(buttonNext, 1.5f, 0.2f).Wait(0.2f).Scale(buttonNext, 1, 0.2f);
        Module<ModuleSound>().PlaySound(SoundId::Sport_correct);
    }
    preResult = isFull;
    buttonNext->GetComponent<Image>()->SetGray(!isFull);
    GetChildObject("Shine")->SetActive(isFull);
}

void UICreation::OnCreationRefresh() {
    DoResult();
    RefreshGoods(curSelectIndex);
}

void UICreation::OnBtnComposeClick() {
    // The module has already covered the cells and noted the parts when this returns, so the loop
    // below only makes their pictures.
    const auto laid = Module<ModuleCreation>().AutoFill();
    float delay = 0;
    for (const auto& placement : laid) {
        CreateLegoGO(placement, delay);
        // With 8 parts the delays are 0.05 seconds apart, and the last starts at 0.35. An empty
        // result never reaches the division.
        delay += kRippleSeconds / static_cast<float>(laid.size());
    }
    if (!laid.empty()) PlayClickSound();
    OnCreationRefresh();
}

void UICreation::OnBtnNextClick() {
    if (!preResult) return;
    Module<ModuleCreation>().GoNextLv();
    // Runs even when GoNextLv turned back without completing the level; the same shape is then
    // drawn empty, with its parts on offer again.
    StartAfresh();
}
