/*
 * Takes the player from the title into the game. Login starts KitLogin, which gets the login id
 * from the local store or the platform and passes it to the anti-addiction check; leave to play
 * runs LocalLogin, which sets userInfo, loads the goods and changes the stage. A SaveProblem
 * caught on the way goes to StopOnSave, and the text it leaves in saveProblem holds back the later
 * login steps. The methods that read userInfo need that login to have happened.
 */
#include "shell/login/ModuleLogin.h"

#include "data/config/Tables.h"
#include "data/db/DataManage.h"
#include "data/db/SaveProblem.h"
#include "data/defs/EventDef.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/WeightManage.h"
#include "data/util/GameUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Run.h"
#include "framework/core/Global.h"
#include "framework/core/StageMgr.h"
#include "framework/util/Rand.h"
#include "hub/goods/ModuleGoods.h"
#include "kits/Kits.h"
#include "shell/app/StageGame.h"
#include "shell/dialogs/UIRankUp.h"
#include "shell/login/LoginKeys.h"
#include "shell/login/TapTapSdk.h"
#include "shell/login/UILogin.h"
#include "shell/report/VoskSdk.h"
#include "shell/sound/ModuleSound.h"

using Kestrel::Config;
using namespace StaticConfig;

namespace {

constexpr int kServerId = 1;

// Failures are only logged: the profile may be there all the same, from an earlier login at the platform.
Task SignIn(LoginKit& kit) {
    try {
        const KitAnswer<AccessToken> answer = co_await kit.Login();
        answer.Value();
        Log::Info("TapTap 登录成功 accessToken: (not logged)");
    } catch (const TapException& error) {
        Log::Info("encounter exception:{0} message:{1}", error.code, error.what());
        if (error.code == TapException::kCancelled) Log::Info("登录取消");
    } catch (const std::exception& error) {
        Log::Info("the platform login failed: {}", error.what());
    }
}

// Never the last row, unless it is the only one.
template <class Table>
std::string RandomText(std::string Table::Row::*field) {
    const auto rows = Config::GetDataInfo<Table>();
    return rows.empty() ? "" : rows[Kestrel::Rand::randInt(0, static_cast<int>(rows.size()) - 1)].*field;
}

}  // namespace

void ModuleLogin::OnInit() { EventMgr::On(EventDef::CloseUI, this, &ModuleLogin::OnCloseUI); }

void ModuleLogin::Login(const std::string&, const std::string&) { Kestrel::Global::StartTask(KitLogin()); }

Task ModuleLogin::KitLogin() {
    LoginKit& kit = *Kits::Instance().login;
    TapTapSdk& antiAddiction = TapTapSdk::Instance();
    // The kits are set up at the first attempt only, while the rest may run again after a refusal.
    if (!IsInit) {
        antiAddiction.InitAntiAddiction();
        kit.Init(antiAddiction.ClientId);
        IsInit = true;
    }
    // True from the moment the id is handed to the anti-addiction check until that refuses, so a
    // press in between does nothing.
    if (IsLogin) co_return;

    if (!saveProblem.empty()) co_return;
    LoginProfile profile;
    try {
        SaveProblem::Guard([&] {
            profile.name = GameUtil::GetLocalStorageItem<std::string>(LoginKeys::kUserName);
            profile.openid = GameUtil::GetLocalStorageItem<std::string>(LoginKeys::kOpenId);
        });
    } catch (const SaveProblem& problem) {
        StopOnSave(problem);
        co_return;
    }
    // A stored id skips the platform altogether; only a device that holds none signs in and
    // fetches a profile.
    if (profile.openid.empty()) {
        co_await SignIn(kit);
        const KitAnswer<LoginProfile> answer = co_await kit.FetchProfile();
        profile = answer.Value();
        Log::Info("TapTap 登录成功 profile: {}", engine::ToJsonText(profile));
        try {
            // Comes before the id is stored, since it may put the save's own account in place of
            // the new id. Stored first, the new id would be read back at the next start and lead
            // away from that account.
            if (profile.madeNow) TakeSavedAccount(kit, profile);
            SaveProblem::Guard([&] {
                GameUtil::SetLocalStorageItem(LoginKeys::kOpenId, profile.openid);
                GameUtil::SetLocalStorageItem(LoginKeys::kUserName, profile.name);
            });
        } catch (const SaveProblem& problem) {
            StopOnSave(problem);
            co_return;
        }
    }
    VoskSdk::Instance().openid = profile.openid;
    VoskSdk::Instance().userName = profile.name;

    // Set first, or a kit that refuses at once would leave the start button dead.
    IsLogin = true;
    // The id is captured by copy, as the answer may come when this coroutine has ended and its
    // profile is gone. A refusal clears IsLogin, which lets the start button try again.
    antiAddiction.Startup(
        profile.openid, [this, openId = profile.openid] { LocalLogin(openId); }, [this] { IsLogin = false; });
}

void ModuleLogin::LocalLogin(const std::string& openId) {
    const auto onLogin = [this](UserInfo& player) {
        // Set before LoadGoodsItems, which reads the player's ID from it.
        userInfo = &player;
        LoadGoodsItems();
    };
    // The kit may answer long after Startup, and a save problem found in the meantime must still
    // keep the player out.
    if (!saveProblem.empty()) return;
    try {
        ServerHelp::Login(openId, onLogin, "", kServerId);
    } catch (const SaveProblem& problem) {
        StopOnSave(problem);
    }
}

void ModuleLogin::CheckSave() {
    try {
        PlayerManage::CheckAtStart();
    } catch (const SaveProblem& problem) {
        StopOnSave(problem);
    }
}

void ModuleLogin::StopOnSave(const SaveProblem& problem) {
    // The first problem stands: a later one neither replaces the text on the title nor is logged.
    if (!saveProblem.empty()) return;
    using Kind = SaveProblem::Kind;
    const auto what = [&] {
        switch (problem.kind) {
            case Kind::Full: return "存储空间已满，存档无法写入。";
            case Kind::Damaged: return "存档已损坏，无法读取。";
            case Kind::NotWritable: return "存档无法写入。";
            case Kind::Missing: return "存档文件不见了，这台设备上却还有玩过的记录。";
            case Kind::Unreadable: break;
        }
        return "存档无法打开。";
    };
    const char* fileIs = problem.kind == Kind::Missing ? "不见了的文件" : "出问题的文件";
    saveProblem = fmt::format("{}\n游戏停在这里，没有改动你的进度。\n{}：{}", what(), fileIs, problem.file);
    keptFolder = DataManage::KeptFolder();
    // Without a folder the text offers no new game, and the title hides the button for it by the
    // same test.
    if (keptFolder)
        saveProblem += fmt::format("\n\n也可以开始新游戏，旧存档的文件会原样移到：\n{}", *keptFolder);
    Log::Error("The save cannot be read, and the game stops at the title: {}", problem.what());
    engine::Run::SetExitCode(1);
    // The title may not be open at this point. During loading, UILogin also calls ShowSaveProblem
    // itself once it has checked the save.
    if (UILogin* title = UIMgr::getUI<UILogin>()) title->ShowSaveProblem();
}

void ModuleLogin::StartAnew() {
    // Without a folder the old files have nowhere to go, so nothing happens.
    if (keptFolder) DataManage::StartAnew(*keptFolder);
}

void ModuleLogin::TakeSavedAccount(LoginKit& kit, LoginProfile& profile) {
    const std::optional<std::string> saved = PlayerManage::AccountForLostId();
    if (!saved) return;
    profile.openid = *saved;
    // A failure here does not stop the login: the caller goes on with the saved id and puts it in
    // the local store.
    if (!kit.Keep(*saved)) Log::Error("The login kit could not keep the login id {}", *saved);
}

void ModuleLogin::LoadGoodsItems() {
    VoskSdk::Instance().ReqGetConfig();
    Module<ModuleGoods>().Load(userInfo->ID);
    PlayClickSound();
    Kestrel::StageMgr::ChangeStage<StageGame>();
}

float ModuleLogin::ShownWeight(double weight) {
    // A small fraction shows as .1, so that the weight does not look whole before it is.
    const double fraction = weight - std::trunc(weight);
    // 60.04 is raised to 60.14 and shows as 60.1, while 60.57 is cut, not rounded, to 60.5. A
    // whole 60 stays as it is.
    if (fraction > 0 && fraction < 0.1) weight += 0.1;
    return static_cast<float>(std::trunc(weight * 10) / 10);
}

float ModuleLogin::GetWeightVal() const {
    return ShownWeight(ServerHelp::GetWeightManage().GetWeightVal(userInfo->ID));
}

// Worked out from the weight as shown, cut to one decimal, and not from the exact one.
int ModuleLogin::GetMaxStressVal() const { return TalentRules::MaxStress(GetWeightVal()); }

const CfgPlayerDrawItem* ModuleLogin::GetPlayerDrawCfgByType(int order) {
    // Changes the player's own record, not just this lookup: a ClothId of 0 is 1 from here on.
    if (userInfo->ClothId == 0) userInfo->ClothId = 1;
    for (const CfgPlayerDrawItem& row : Config::GetDataInfo<CfgPlayerDraw>()) {
        if (row.Order == order && row.ClothesID == userInfo->ClothId) return &row;
    }
    return nullptr;
}

std::string ModuleLogin::GetRandomName() const {
    // Drawn in a statement of its own, because C++ does not fix which operand of + is evaluated
    // first, and the two draws could otherwise swap. An empty table adds an empty part to the
    // name.
    const std::string surname = RandomText<CfgSurname>(&CfgSurnameItem::Surname);
    return surname + RandomText<CfgName>(&CfgNameItem::Name);
}

void ModuleLogin::ChangeName(const std::string& name) {
    ServerHelp::ChangeName(name);
    VoskSdk::Instance().ReqEventReport(VoskEventId::NewName);
}

void ModuleLogin::ChangeBirthDay(const std::string& birthday) { ServerHelp::ChangeBirthDay(birthday); }

void ModuleLogin::ChangeWeightImgID(int id) { ServerHelp::ChangeWeightImgID(id); }

void ModuleLogin::AddUserCoin(int) { EventMgr::FireEvent(EventDef::UpdateUserCoin); }

void ModuleLogin::AddUserGold(int) { EventMgr::FireEvent(EventDef::UpdateUserGold); }

void ModuleLogin::OnCloseUI() {
    // While more than one screen is open the request stays set and waits for a later close. Once
    // it is met the flag is cleared, so each request opens the screen once.
    if (!IsRankUpWaitOpen || UIMgr::GetUIOpenCount() != 1) return;
    UIMgr::Open<UIRankUp>();
    IsRankUpWaitOpen = false;
}
