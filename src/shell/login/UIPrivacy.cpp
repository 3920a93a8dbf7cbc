/*
 * Drives the consent screen: the stored choice sets the tick box on opening, the box button flips
 * it, and the agree button closes the screen only while the box is ticked. Until then the choice
 * lives only in choosePrivacy, because OnAgreeClick is the one place here that writes it to local
 * storage. The two link buttons open their pages without touching the choice.
 */
#include "shell/login/UIPrivacy.h"

#include "data/util/GameUtil.h"
#include "engine/core/Strings.h"
#include "engine/net/Url.h"
#include "engine/platform/Browser.h"
#include "shell/UIUtil.h"
#include "shell/app/Settings.h"
#include "shell/dialogs/UIToast.h"
#include "shell/login/LoginKeys.h"

namespace {

constexpr char kPrivacyPage[] = "%E9%9A%90%E7%A7%81%E6%94%BF%E7%AD%96.html";
constexpr char kAgreementPage[] = "%E7%94%A8%E6%88%B7%E5%8D%8F%E8%AE%AE.html";

constexpr char kConsentText[] =
    "    为更好地保障您的合法权益，结合最新监管要求，我们更新了《用户协议》和《隐私政策》，特向您"
    "说明如下：\n"
    "    1.我们或我们的第三方合作伙伴提供服务时，可能会收集、储存和使用下列与您有关的信息。如果"
    "您不提供相关信息，可能无法成为我们的用户或无法享受我们提供的某些服务，或者无法达到相关服务拟达到"
    "的效果。\n"
    "    2.我们不会收集您的姓名，相册照片，密码等敏感信息。\n"
    "    3.我们接入的第三方SDK：\n"
    "    taptap 登录\n"
    "    使用目的：防沉迷验证\n"
    "    涉及权限：\n"
    "    -获取AndroidID：用于标识用户，进行数据统计。\n"
    "    -写入SDCard数据：保存防沉迷验证数据，防止重复验证。\n"
    "    更多详情请访问隐私政策网址和用户协议网址";

// Without a browser the link would do nothing that a player can see, so they are told where the page lies.
void OpenPage(const char* page, const char* title) {
    // The page names are percent-encoded already, so they are appended as they stand.
    const std::string address = Settings::WebUrl() + page;
    // The callback holds its own copy of the address, in case it runs after this function has
    // returned. The title is copied only as a pointer, so it must point at lasting text such as a
    // literal.
    engine::Browser::Open(address, [address, title] {
        Toast::Show(ToastType::OK, fmt::format("没有找到可以打开网页的浏览器。\n《{}》可以在这里阅读：\n{}",
                                               title, engine::Url::Readable(address)));
    });
}

}  // namespace

void UIPrivacy::OnInit() {
    OnClick("BtnAgree", [this] { OnAgreeClick(); });
    OnClick("BtnCancel", [this] { SetChoice(0); });
    OnClick("BtnChoose", [this] { SetChoice(choosePrivacy == 0 ? 1 : 0); });
    OnClick("BtnPrivacy", [] { OpenPage(kPrivacyPage, "隐私政策"); });
    OnClick("BtnUser", [] { OpenPage(kAgreementPage, "用户协议"); });
    // SetChoice draws on this image, so it has to be found before OnOpen runs.
    imgPrivacy = GetComponent<Image>("BtnChoose");
}

void UIPrivacy::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    SetChoice(GameUtil::GetLocalStorageNumber(LoginKeys::kConsent, 0, 1));
    // No-break spaces keep an indent on the line of the words that follow it.
    GetComponent<Text>("TxtContent")->SetText(engine::ReplaceAll(kConsentText, " ", "\u00A0\u00A0"));
}

void UIPrivacy::SetChoice(int choice) {
    choosePrivacy = choice;
    imgPrivacy->SetSprite(ResMgr::GetSprite("uiprivacy", choosePrivacy == 1 ? "g1" : "g2"));
}

void UIPrivacy::OnAgreeClick() {
    if (choosePrivacy == 0) return UIUtil::ShowTips("请阅读隐私政策和用户协议");
    UIMgr::Close<UIPrivacy>();
    GameUtil::SetLocalStorageItem(LoginKeys::kConsent, 1);
}
