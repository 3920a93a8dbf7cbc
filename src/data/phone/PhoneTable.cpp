#include "data/phone/PhoneTable.h"

#include <charconv>

#include "data/phone/PhoneRecords.h"
#include "data/util/GameUtil.h"
#include "engine/core/Json.h"

static engine::Json WriteJson(const PhoneTime& time) { return std::to_string(time.ms); }

static void ReadJson(const engine::Json& json, PhoneTime& time) {
    const auto text = json.get<std::string>();
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, time.ms);
    if (error != std::errc() || stop != end) engine::Fail("\"{}\" is not a time", text);
}

template <class Record>
void SavedTable<Record>::Load(std::string storageKey) {
    if (!records.empty() || unreadable) return;
    key = std::move(storageKey);
    try {
        const auto text = GameUtil::GetLocalStorageItem<std::string>(key);
        if (!text.empty()) records = engine::FromJsonText<PhoneTable<Record>>(text);
    } catch (const std::exception& error) {
        unreadable = true;
        engine::Log::Error("The saved phone progress \"{}\" cannot be read and is left as it is: {}", key,
                           error.what());
    }
}

template <class Record>
void SavedTable<Record>::Put(int id, Record record) {
    records.insert_or_assign(id, std::move(record));
    Save();
}

template <class Record>
void SavedTable<Record>::Replace(PhoneTable<Record> newRecords) {
    records = std::move(newRecords);
    Save();
}

// A table that was never loaded has no key yet, and so cannot overwrite progress that it has not seen.
template <class Record>
void SavedTable<Record>::Save() const {
    if (!key.empty() && !unreadable) GameUtil::SetLocalStorageItem(key, engine::ToJsonText(records));
}

template class SavedTable<AdressItem>;
template class SavedTable<TopicData>;
template class SavedTable<FriendData>;
template class SavedTable<VoiceData>;
template class SavedTable<DynamicData>;
template class SavedTable<MessageCell>;
