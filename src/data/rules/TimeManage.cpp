#include "data/rules/TimeManage.h"

#include <charconv>

#include "data/rules/EnergyManage.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/ServerHelp.h"
#include "engine/core/Json.h"
#include "engine/core/Run.h"
#include "engine/net/Http.h"

using engine::Clock;

namespace {

constexpr const char* kTimeRequest = "/rest/api3.do?api=mtop.common.getTimestamp";
constexpr std::int64_t kTickMs = 1000;
constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
constexpr std::int64_t kLastMs = 253'402'300'799'999;  // the end of the year 9999
constexpr std::int64_t kMostDaysShown = 999;

// The service's reply.
struct SysMessage {
    std::string api;
    std::map<std::string, engine::Json> data;

    ENGINE_FIELDS(api, data)
};

std::optional<std::int64_t> ReadTime(const std::string& reply) {
    try {
        const auto text = engine::FromJsonText<SysMessage>(reply).data.at("t").get<std::string>();
        std::int64_t time = 0;
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), time);
        if (error == std::errc() && *stop == '\0' && time > 0 && time <= kLastMs) return time;
    } catch (const std::exception&) {
        // Not the JSON that was expected, which is the same to the caller as a bad number.
    }
    return std::nullopt;
}

}  // namespace

void TimeManage::OnCreate() {
    SingletonBehaviour::OnCreate();
    const std::string address = engine::Setting("PELZORA_TIME_URL");
    if (!address.empty()) serviceUrl = std::string(engine::Trim(address, "/ ")) + kTimeRequest;
    SetServerTime(Clock::NowMs());
}

void TimeManage::RequsetTime() {
    if (serviceUrl.empty()) {
        SetServerTime(Clock::NowMs());
    } else if (!isAsking) {
        StartTask(OutputRoutine(serviceUrl));
    }
}

engine::Task TimeManage::OutputRoutine(std::string url) {
    isAsking = true;
    const engine::HttpResponse answer = co_await engine::Http::Get(url);
    isAsking = false;

    if (const auto time = answer.Ok() ? ReadTime(answer.body) : Clock::NowMs()) {
        SetServerTime(*time);
    } else {
        engine::Log::Warning("The time service's reply holds no time");
        nextRequestTime = Clock::Time() + intervalTime;
    }
}

void TimeManage::SetServerTime(std::int64_t time) {
    lCurServerTime = time;
    fCheckTime = Clock::Time();
    nextRequestTime = fCheckTime + intervalTime;
    deltaTime = 0;
}

std::int64_t TimeManage::GetfCurSerTime() const {
    return lCurServerTime + static_cast<std::int64_t>(deltaTime * 1000);
}

void TimeManage::Update() {
    deltaTime = static_cast<float>(Clock::Time() - fCheckTime);
    // Asking the device costs nothing, so without a service the clock is never behind after a sleep.
    if (serviceUrl.empty() || Clock::Time() > nextRequestTime) RequsetTime();
    CountDownSecond();
}

void TimeManage::CountDownSecond() {
    // The distance, as an answer may also set the clock back.
    if (std::abs(GetfCurSerTime() - preTime) <= kTickMs || !ServerHelp::IsLoggedIn()) return;
    preTime = GetfCurSerTime();
    ServerHelp::GetEnergyManage().Recover();
    ServerHelp::Hooks().onlineTick();
}

bool TimeManage::IsSameDay(const engine::DateTime& day) const {
    const engine::DateTime today = GetServerTime();
    return day.day == today.day && day.month == today.month && day.year == today.year;
}

std::string TimeManage::GetDaysToNowString(std::int64_t time) const {
    if (time == 0) return "";
    if (IsSameDay(time)) return "今天";
    const engine::DateTime today = GetServerTime();
    const std::int64_t days = (Clock::FromLocal({today.year, today.month, today.day}) - time) / kDayMs;
    return days == 0 ? "昨天" : fmt::format("{}天前", std::min(days, kMostDaysShown));
}
