#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "framework/core/Singleton.h"
#include "shell/report/VoskEventId.h"

// The client of the maker's reporting and configuration service. Nothing waits for a reply, and a request
// that fails is dropped.
class VoskSdk : public Kestrel::Singleton<VoskSdk> {
public:
    using ReplyHandler = std::function<void(const std::string& body)>;

    VoskSdk();

    void ReqGetConfig();
    void ReqOpenidReport();
    void ReqOnline();
    void ReqEventReport(const std::string& id);
    void ReqVideoReport(const std::string& id, const std::string& finish);
    void ReqRecord();
    void ReqGameLog();
    // Called every second; reports the online time once a minute.
    void DoOnline();
    // Starts the adverts when the reply names their unit.
    void ParamConfig(const std::string& text);

    static engine::Task GetReqRoutine(std::string url, ReplyHandler callback);
    static engine::Task PostReqRoutine(std::string url, std::string postData, ReplyHandler callback);

    void SetOpenid(std::string id) { openid = std::move(id); }
    void SetUserName(std::string name) { userName = std::move(name); }
    const std::string& GetUserName() const { return userName; }

    std::optional<std::string> openid;
    std::string userName;

private:
    std::string Address(const char* path, int64_t time) const;
    std::string SignedAddress(const char* path, int64_t time, const std::string& extraFields = "") const;
    std::optional<std::string> EscapedOpenid() const;

    std::string adminUrl;
    std::string channel_identify;
    std::string key;
    // When the last open-id or online-time report went out, in seconds.
    int64_t Pretime = 0;
};
