/*
 * Runs the title screen. A timer fills the loading bar, and once it is full and the stage has
 * finished its work, the save is checked, consent is asked for if it is lacking, and the start
 * button appears. That button leads to ModuleLogin::Login only with consent and without a save
 * problem. A problem found here or reported by ModuleLogin ends in ShowSaveProblem, which puts a
 * message in place of the loading and start controls.
 */
#include "shell/login/UILogin.h"

#include "data/db/SaveProblem.h"
#include "data/util/GameUtil.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "framework/core/StageMgr.h"
#include "framework/util/KLogger.h"
#include "hub/home/UIHome.h"
#include "shell/dialogs/UIIntroduction.h"
#include "shell/login/LoginKeys.h"
#include "shell/login/ModuleLogin.h"
#include "shell/login/UIPrivacy.h"
#include "shell/report/VoskSdk.h"

namespace {

constexpr float kTickSeconds = 0.05f;
// Twenty ticks of 0.05 seconds fill the bar, so loading shows for about a second even when the
// stage is ready sooner.
constexpr int kPercentPerTick = 5;
constexpr int kFull = 100;

constexpr char kAgeNotice[] =
    "    1.本游戏是一款角色扮演经营类游戏，适用于年满12周岁及以上的用户，建议未成年人再家长监"
    "护下使用游戏产品。\r\n"
    "    2.本游戏为架空背景，其中提到的人物与组织，与社会现实形象无关。游戏主要玩法基于培养角色"
    "，养成为主，游戏中含有大量互动剧情，促进玩家与角色互动使玩家更有代入感，游戏励志鼓励玩家树立健康"
    "的人际交往观念。\r\n"
    "    本游戏中有用户实名认证系统，认证为未成年人的用户将接受以下管理:\r\n"
    "    ①该游戏不提供充值\r\n"
    "    ②该游戏将对未成年用户再每周五、周六、周日和法定节假日每日20时至21时提供1小时   "
    " 网络游戏服务。其他时段将不以任何形式为未成年人提供网络游戏服务。\r\n"
    "    3.本游戏为玩家单人游戏模式，游戏剧情设计是注重关注心理疾病患者以及精神疾病患者，引导玩"
    "家关注现实问题，形成正面积极的情感表达，获取轻松舒适的情感体验。";

// A local store that cannot be read stops the game here, and asks for no consent that it could not keep.
bool HasConsent() {
    try {
        return SaveProblem::Guard(
            [] { return GameUtil::GetLocalStorageNumber(LoginKeys::kConsent, 0, 1) != 0; });
    } catch (const SaveProblem& problem) {
        Module<ModuleLogin>().StopOnSave(problem);
        // Keeps the callers from opening the consent screen. A login started after this still
        // stops, at the saveProblem just set.
        return true;
    }
}

}  // namespace

void UILogin::OnInit() {
    OnClick("Button", [this] { OnStartClick(); });
    // The second argument counts only by being there: it makes UIIntroduction show the text itself
    // instead of looking it up as a key.
    OnClick("BtnShiling", [] { UIMgr::Open<UIIntroduction>(kAgeNotice, 0); });
    OnClick("BtnClear", engine::Preferences::DeleteAll);
    OnClick("BtnNewGame", [] { Module<ModuleLogin>().StartAnew(); });
    btnClear = GetChildObject("BtnClear");
    btnClear->SetActive(false);
    GetChildObject("Slider")->SetTakesInput(false);
}

void UILogin::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    GetChildObject("Button")->SetActive(false);
    txtPro = GetComponent<Text>("TxtPro");
    VoskSdk::Instance().ReqEventReport(VoskEventId::Loading);
    if (Node* console = engine::Scene::Find("DebugConsole")) console->SetActive(false);
    StartTimer(
        "RefreshLoading", kTickSeconds, [this] { RefreshLoading(); }, kForever);
}

bool UILogin::IsLoadingFinish() const { return GetComponent<engine::Slider>("Slider")->Value() >= 1; }

void UILogin::RefreshLoading() {
    proNum = std::min(proNum + kPercentPerTick, kFull);
    txtPro->SetText(fmt::format("{}%", proNum));
    GetComponent<engine::Slider>("Slider")->SetValue(static_cast<float>(proNum) / kFull);
    // A full bar waits here, tick after tick, until the stage is done.
    if (proNum < kFull || !Kestrel::StageMgr::IsStageWorkFinish()) return;

    CancelTimer("RefreshLoading");
    GetChildObject("Button")->SetActive(true);
    for (const char* name : {"ImgProBg", "TxtPro", "loading_icon_01"}) GetChildObject(name)->SetActive(false);
    // Before anything is read for the player, so that nothing is played on a save that would not keep it.
    Module<ModuleLogin>().CheckSave();
    if (Module<ModuleLogin>().saveProblem.empty() && !HasConsent()) UIMgr::Open<UIPrivacy>();
    // Comes after HasConsent, which can itself set saveProblem.
    ShowSaveProblem();
    // The start button leads home.
    UIMgr::PrepareAhead<UIHome>(*this);
}

void UILogin::ShowSaveProblem() {
    const std::string& problem = Module<ModuleLogin>().saveProblem;
    // txtPro is unset until OnOpen. A problem reported before that is shown by RefreshLoading when
    // loading ends.
    if (problem.empty() || !txtPro) return;
    // If the timer ran on, its last tick would bring the start button back beside the message.
    CancelTimer("RefreshLoading");
    for (const char* name : {"Button", "ImgProBg", "TxtPro", "loading_icon_01"}) {
        GetChildObject(name)->SetActive(false);
    }
    GetComponent<Text>("TxtSaveProblem")->SetText(problem);
    GetChildObject("BtnNewGame")->SetActive(Module<ModuleLogin>().keptFolder.has_value());
    GetChildObject("SaveProblem")->SetActive(true);
}

void UILogin::OnStartClick() {
    if (!Module<ModuleLogin>().saveProblem.empty()) return;
    // The button is bare for the moment that the consent screen takes to load.
    if (!HasConsent()) return UIMgr::Open<UIPrivacy>();
    Kestrel::KLogger::D("hello, {0}", "Pelzora");
    Module<ModuleLogin>().Login("nameg111", "");
    VoskSdk::Instance().ReqEventReport(VoskEventId::Login);
}
