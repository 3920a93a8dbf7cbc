#include "data/util/GameUtil.h"

#include <unordered_map>
#include <unordered_set>

#include "data/config/Tables.h"
#include "data/db/SaveTransaction.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/ServerHelp.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "framework/core/Singleton.h"
#include "framework/storage/LocalStorage.h"

using namespace Kestrel;

namespace {

// What this run has written to keys whose stored values could not be read.
struct StandIns : Singleton<StandIns> {
    std::unordered_map<std::string, StoredValue> values;
    std::unordered_set<std::string> outOfRange;
    std::unordered_set<std::string> replaceable;
};

StoredValue* FindStandIn(const std::string& key) {
    auto& values = StandIns::Instance().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

}  // namespace

void GameUtil::SetLocalStorageItem(const std::string& keyName, const StoredValue& obj) {
    StandIns& standIns = StandIns::Instance();
    StoredValue* standIn = FindStandIn(keyName);
    if (standIn && !standIns.replaceable.contains(keyName)) {
        *standIn = obj;
        return;
    }
    const Bytes blob = ObjectUtils::ObjectToByteArray(obj);
    // A write of its own, or a part of the operation that holds one, which fails with it.
    const SaveTransaction write;
    if (!LocalStorage::Update(keyName, blob) && !LocalStorage::Insert(keyName, blob)) {
        engine::Fail("{}/cache/cache.db: the value \"{}\" could not be saved", engine::Paths::Data(),
                     keyName);
    }
    // Written over, the value that could not be read is gone: the key is the store's again.
    if (standIn) standIns.values.erase(keyName);
}

void GameUtil::SetUserLocalStorageItem(const std::string& keyName, const StoredValue& obj) {
    if (const std::string key = UserKey(keyName); !key.empty()) SetLocalStorageItem(key, obj);
}

StoredValue GameUtil::Read(const std::string& keyName) {
    if (const StoredValue* standIn = FindStandIn(keyName)) return *standIn;
    try {
        const std::optional<Bytes> blob = LocalStorage::GetItem(keyName);
        // A record is never written without a value, so an empty one is damage and not absence.
        if (blob && blob->empty()) {
            SetAside(keyName, "its record holds nothing");
            return {};
        }
        return ObjectUtils::ByteArrayToObject(blob.value_or(Bytes()));
    } catch (const SerializationError& error) {
        SetAside(keyName, error.what());
        return {};
    }
}

void GameUtil::SetAside(const std::string& keyName, std::string_view why) {
    StandIns& standIns = StandIns::Instance();
    const bool replaced = standIns.replaceable.contains(keyName);
    engine::Log::Error("The saved value \"{}\" cannot be read, and is {}: {}", keyName,
                       replaced ? "replaced at its next write" : "left as it is", why);
    standIns.values[keyName] = {};
}

void GameUtil::ReplaceIfUnreadable(const std::string& keyName) {
    StandIns::Instance().replaceable.insert(keyName);
}

void GameUtil::ReportOutOfRange(const std::string& keyName, const std::string& value, const std::string& min,
                                const std::string& max, const std::string& used) {
    if (!StandIns::Instance().outOfRange.insert(keyName).second) return;
    engine::Log::Error(
        "{}/cache/cache.db: the saved value \"{}\" is {}, not a number from {} to {}; {} is used",
        engine::Paths::Data(), keyName, value, min, max, used);
}

std::string GameUtil::UserKey(const std::string& keyName) {
    const auto& player = ServerHelp::GetPlayerManage().playerEntity;
    return player ? player->id + keyName : "";
}

std::string GameUtil::GetCfgString(std::string_view key) {
    std::string_view text;
    for (const auto& row : Config::GetDataInfo<StaticConfig::CfgString>()) {
        if (row.Name == key) text = row.String;
    }
    return std::string(text);
}
