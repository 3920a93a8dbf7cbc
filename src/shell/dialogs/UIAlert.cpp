#include "shell/dialogs/UIAlert.h"

#include "data/config/Tables.h"
#include "shell/sound/ModuleSound.h"

namespace {

// A key without a text stands for itself.
std::string TextFor(const std::string& key) {
    const auto rows = Kestrel::Config::GetDataInfo<StaticConfig::CfgString>();
    const auto row = std::ranges::find(rows, key, &StaticConfig::CfgStringItem::Name);
    return row == rows.end() || row->String.empty() ? key : row->String;
}

}  // namespace

void UIAlert::OnInit() {
    txtDes = GetComponent<Text>("TxtDes");
    OnClick("BtnSure", [this] { CloseThen(data.OnSureCalback); });
    OnClick("BtnClose", [this] { CloseThen(data.OnCancelCalback); });
}

void UIAlert::OnOpen(const Args& args) {
    PlayClickSound();
    UIBase::OnOpen(args);
    data = args.Get<AlertData>(0);
    txtDes->SetText(data.IsKeyFromCfg ? TextFor(data.Tips) : data.Tips);
}

// Closing first leaves the action free to open another alert.
void UIAlert::CloseThen(Action action) {
    UIMgr::Close<UIAlert>();
    if (action) action();
}
