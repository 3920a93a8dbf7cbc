#include "data/rules/TimeManage.h"

#include <charconv>
#include <utility>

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
// No copy of the game ran before 2026, and none will be played in 2126: a time outside is a wrong reply.
constexpr std::int64_t kFirstMs = 1'767'225'600'000;
constexpr std::int64_t kLastMs = 4'922'899'200'000;
// The service's reply is a few dozen bytes; anything near this is not one, and is not read.
constexpr engine::HttpLimits kLimits{.timeout = std::chrono::seconds(15), .maxBodyBytes = 4 << 10};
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
        if (error == std::errc() && *stop == '\0') return time;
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
    isSet = serviceUrl.empty();
}

void TimeManage::WhenSet(std::function<void()> then) {
    if (isSet) {
        then();
    } else {
        waiting.push_back(std::move(then));
    }
}

void TimeManage::Settle() {
    if (isSet) return;
    isSet = true;
    for (const auto& then : std::exchange(waiting, {})) then();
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
    const engine::HttpResponse answer = co_await engine::Http::Get(url, kLimits);
    isAsking = false;

    if (!answer.Ok()) {
        SetServerTime(Clock::NowMs());
    } else if (const auto time = ReadTime(answer.body); !time) {
        engine::Log::Warning("The time service's reply holds no time");
        nextRequestTime = Clock::Time() + intervalTime;
    } else if (*time < kFirstMs || *time >= kLastMs) {
        // One such reply, believed, would stamp energy recovery and the shops with a time that never comes.
        engine::Log::Warning("The time service's reply, {}, cannot be the time; it is not taken", *time);
        nextRequestTime = Clock::Time() + intervalTime;
    } else {
        SetServerTime(*time);
    }
    Settle();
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
