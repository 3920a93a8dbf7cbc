#include "shell/dialogs/UIIntroduction.h"

#include "data/util/GameUtil.h"
#include "shell/UIUtil.h"
#include "shell/sound/ModuleSound.h"

namespace {

constexpr float kSmallestText = 187;
constexpr float kSmallestPanel = 427;
constexpr float kGapBelow = 10;

}  // namespace

void UIIntroduction::OnInit() {
    imgBg = GetComponent<Image>("ImgBg");
    txtDes = GetComponent<Text>("TxtDes");
    OnClick("BtnClose", WithClickSound([] { UIMgr::Close<UIIntroduction>(); }));
}

void UIIntroduction::OnOpen(const Args& args) {
    const std::string text = args.GetOr<std::string>(0, "");
    if (args.Count() == 1) {
        UIBase::OnOpen(args);
        txtDes->SetText(GameUtil::GetCfgString(text));
    } else {
        // There is no opening animation, but a closing one that is still under way has to be undone.
        GetNode()->GetComponent<Animator>()->Play("still");
        txtDes->SetText(text);
    }
    FitPanel();
}

// The panel hangs from its top edge, and is lifted only when it would reach below the display.
void UIIntroduction::FitPanel() {
    Node* panel = imgBg->GetNode();
    panel->SetHeight(std::max(txtDes->PreferredHeight(), kSmallestText) + kSmallestPanel - kSmallestText);
    const float overhang = panel->Height() - panel->LocalPosition().y - UIUtil::GetUIRealHeight() / 2;
    GetChildObject("MiddleCenter")->SetAnchoredPosition({0, overhang > 0 ? overhang + kGapBelow : 0});
}
