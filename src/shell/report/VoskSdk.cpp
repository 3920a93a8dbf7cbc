/*
 * Builds the addresses of the reporting service and sends each report as a GET task of its own.
 * The Req methods read the game clock in seconds, form a plain or signed address and pass it to
 * Send; Deliver later logs a good reply and hands its body to the callback. Only the configuration
 * reply changes anything in the game, through ParamConfig. ReqOpenidReport and DoOnline share
 * Pretime, which spaces the online-time reports.
 */
#include "shell/report/VoskSdk.h"

#include "data/rules/TimeManage.h"
#include "data/util/StringUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "framework/core/Global.h"
#include "framework/core/ModuleMgr.h"
#include "kits/Kits.h"
#include "shell/advert/ModuleAD.h"
#include "shell/app/Settings.h"
#include "shell/report/VoskRecords.h"

using namespace engine;
using namespace Kestrel;

namespace {

constexpr char config[] = "game/config";
constexpr char openid_report[] = "game/openid_report";
constexpr char online_time[] = "game/online_time";
constexpr char login_record[] = "game/login_record";
constexpr char report[] = "client/report";
constexpr char gamelog[] = "gamelog";
constexpr char game_identify[] = "qrmvdeso";

constexpr int64_t kOnlineIntervalSeconds = 60;
constexpr int kConfigSuccess = 1;
// Replies are logged and parsed within a frame, and no honest one comes near this.
constexpr HttpLimits kLimits{.maxBodyBytes = 64 << 10};

// Whole seconds: a clock of 1999 gives 1.
int64_t GameSeconds() { return TimeManage::Instance()->GetfCurSerTime() / 1000; }

// On one line, whatever the reply holds.
void LogReply(const std::string& body) { Log::Info("{}", Printable(body)); }

void Send(const std::string& url, VoskSdk::ReplyHandler callback = {}) {
    Global::StartTask(VoskSdk::GetReqRoutine(url, std::move(callback)));
}

void Deliver(const HttpResponse& reply, const VoskSdk::ReplyHandler& callback) {
    if (!reply.Ok()) return;
    LogReply(reply.body);
    if (callback) callback(reply.body);
}

}  // namespace

VoskSdk::VoskSdk() : adminUrl(Settings::ServiceUrl()), key(Settings::SignKey()) {}

void VoskSdk::ReqGetConfig() {
    const std::string url = Address(config, GameSeconds());
    Log::Info("{}", url);
    // The handler keeps a bare pointer to this object until the reply arrives, so the object must
    // outlive the request.
    Send(url, [this](const std::string& body) { ParamConfig(body); });
}

void VoskSdk::ReqOpenidReport() {
    const int64_t now = GameSeconds();
    const std::string url =
        SignedAddress(openid_report, now) + "&channel_identify=" + channel_identify + "&device=";
    Log::Info("----------{}", url);
    Send(url, LogReply);
    // Restarts the minute that DoOnline measures, so the next online report comes at least 60
    // seconds after this one.
    Pretime = now;
}

void VoskSdk::ReqOnline() {
    const int64_t now = GameSeconds();
    // The span is the 60 seconds that end now: at 1000 it runs from 940 to 1000. It goes in as
    // extra fields so that the sign covers it.
    const std::string span = fmt::format("&login_time={}&logout_time={}", now - kOnlineIntervalSeconds, now);
    Send(SignedAddress(online_time, now, span), LogReply);
}

void VoskSdk::ReqEventReport(const std::string& id) {
    const EventData event{id, EscapedOpenid()};
    Send(Address(report, GameSeconds()) + "&event_name=event&event_params=" + ToJsonText(event));
}

void VoskSdk::ReqVideoReport(const std::string& id, const std::string& finish) {
    const VideoData video{id, EscapedOpenid(), finish};
    Send(Address(report, GameSeconds()) + "&event_name=video&event_params=" + ToJsonText(video));
}

void VoskSdk::ReqRecord() { Send(SignedAddress(login_record, GameSeconds()), LogReply); }

void VoskSdk::ReqGameLog() {
    Send(Address(gamelog, GameSeconds()) + "&account=" + EscapedOpenid().value_or("") +
         "&channel_identify=&account_type=openid&event=item_level&attr=" +
         ToJsonText(ItemLevel{"2", "1", "2", "1"}));
}

void VoskSdk::DoOnline() {
    const int64_t now = GameSeconds();
    // With Pretime at 100, calls up to 159 do nothing and the one at 160 reports. Pretime starts
    // at 0, so the first call reports at once unless ReqOpenidReport has already set it.
    if (now - Pretime < kOnlineIntervalSeconds) return;
    ReqOnline();
    Pretime = now;
}

void VoskSdk::ParamConfig(const std::string& text) {
    MsgConfigEntity reply;
    try {
        reply = FromJsonText<MsgConfigEntity>(text);
    } catch (const std::exception& error) {
        return Log::Error("the remote configuration cannot be read: {}", error.what());
    }
    // Indexing the map adds an empty list when the reply has no "video" entry, so the one test for
    // emptiness below covers a missing list too.
    const std::vector<AdPosition>& videos = reply.data.ad_position["video"];
    if (reply.code != kConfigSuccess || videos.empty()) return;
    Kits::Instance().advert->rewardUnitId = videos.front().id;
    Module<ModuleAD>().Init();
}

// The url and the callback are taken by value because the coroutine goes on after its caller has
// returned; references could dangle by the time the reply comes.
Task VoskSdk::GetReqRoutine(std::string url, ReplyHandler callback) {
    Log::Info("-------------{}", url);
    Deliver(co_await Http::Get(url, kLimits), callback);
}

Task VoskSdk::PostReqRoutine(std::string url, std::string postData, ReplyHandler callback) {
    Log::Info("------------{}", url);
    Log::Info("------------{}", postData);
    Deliver(co_await Http::Post(url, postData, kLimits), callback);
}

std::string VoskSdk::Address(const char* path, int64_t time) const {
    return fmt::format("{}{}?game_identify={}&time={}", adminUrl, path, game_identify, time);
}

// The service checks the sign against the query as it reads it, so the open id is signed unescaped.
std::string VoskSdk::SignedAddress(const char* path, int64_t time, const std::string& extraFields) const {
    // Builds the same text twice, once to be signed and once to be sent, so field order and
    // spacing cannot drift apart. The two differ only where the open id needs escaping. Text
    // appended to the finished address, as in ReqOpenidReport, is outside the sign.
    const auto query = [&](const std::optional<std::string>& id) {
        return fmt::format("game_identify={}{}&openid={}&time={}", game_identify, extraFields,
                           id.value_or(""), time);
    };
    const std::string sign = StringUtil::GetMD5Hash(query(openid) + key);
    return fmt::format("{}{}?{}&sign={}", adminUrl, path, query(EscapedOpenid()), sign);
}

std::optional<std::string> VoskSdk::EscapedOpenid() const {
    return openid ? std::optional(Url::Escape(*openid)) : std::nullopt;
}
