/*
 * Shows an item's picture, name and description, with a row for each known source. OnOpen takes
 * the item's id and Fill does the rest: the template's own row serves the first source, and clones
 * kept from one opening to the next serve the others. A tap on a row closes the popup and goes to
 * that source.
 */
#include "shell/dialogs/UIGetItemWay.h"

#include "data/config/Tables.h"
#include "engine/core/Strings.h"
#include "hub/task/ModuleWay.h"
#include "shell/UIUtil.h"
#include "shell/sound/ModuleSound.h"

using Kestrel::Config;
using namespace StaticConfig;

namespace {

constexpr float kSecondRowY = -30;
constexpr float kRowPitch = 130;
constexpr float kPanelWithoutRows = 370;

// Left open under the source's screen, the popup could not be opened from there for another item.
void GoTo(int way) {
    UIMgr::Close<UIGetItemWay>();
    Module<ModuleWay>().Go(way);
}

}  // namespace

void UIGetItemWay::OnInit() {
    OnClick("BtnClose", WithClickSound([] { UIMgr::Close<UIGetItemWay>(); }));
    shopItem = GetChildObject("ShopItem");
    icon = GetComponent<Image>("Icon");
    desc = GetComponent<Text>("Desc");
    iconName = GetComponent<Text>("IconName");
}

void UIGetItemWay::OnOpen(const Args& args) {
    itemId = args.Get<int>(0);
    Fill();
    UIBase::OnOpen(args);
}

void UIGetItemWay::OnClose() {
    UIBase::OnClose();
    // Fill touches only the rows that the next item needs, so clones left visible would show old
    // sources.
    for (Node* row : listShopItem) row->SetActive(false);
}

void UIGetItemWay::Fill() {
    const CfgItemTypeItem* row = Config::GetItem<CfgItemType>(itemId);
    // An unknown id gives a default item instead of a null pointer.
    const CfgItemTypeItem item = row ? *row : CfgItemTypeItem();
    icon->SetSprite(ResMgr::GetRes<engine::Sprite>("item", item.Icon));
    UIUtil::SetNativeSize(icon);
    desc->SetText(item.Desc);
    iconName->SetText(item.Name);

    const std::vector<std::string> sources = engine::Split(item.GetWayType, ';');
    size_t rowsUsed = FillRow(shopItem, sources.empty() ? "" : sources[0]) ? 1 : 0;
    for (size_t k = 1; k < sources.size(); ++k) {
        // Rows are placed by their position in the list, so the last one filled sets the height.
        // If the second of three sources is unknown, its place stays blank and rowsUsed is 3: 370
        // + 3 * 130 = 760. With no source, one row's height is still kept.
        if (!sources[k].empty() && FillRow(FurtherRow(k - 1), sources[k])) rowsUsed = k + 1;
    }
    GetChildObject("TxtNoWay")->SetActive(rowsUsed == 0);
    GetChildObject("Panel")->SetHeight(kPanelWithoutRows +
                                       kRowPitch * static_cast<float>(std::max<size_t>(rowsUsed, 1)));
}

bool UIGetItemWay::FillRow(Node* row, const std::string& source) {
    const std::optional<int> id = engine::ParseInt(source);
    const CfgGetTypeItem* way = id ? Config::GetItem<CfgGetType>(*id) : nullptr;
    row->SetActive(way != nullptr);
    if (!way) return false;
    row->GetComponent<Text>("GoToName")->SetText(way->Name);
    // The button keeps a pointer into the table, whose rows must stay put while it can be tapped.
    row->GetComponent<Button>("BtnGo")->onClick.Set(WithClickSound([way] { GoTo(way->ID); }));
    return true;
}

// Clones rows until the index exists. Index 0 lies at -30 and index 1 at -160.
Node* UIGetItemWay::FurtherRow(size_t index) {
    while (listShopItem.size() <= index)
        listShopItem.emplace_back(shopItem->Clone(shopItem->Parent()))->SetActive(false);
    Node* row = listShopItem[index];
    row->SetScale(1);
    row->SetLocalPosition({0, kSecondRowY - kRowPitch * static_cast<float>(index)});
    return row;
}
