#include "data/phone/PhoneTable.h"

#include "data/phone/PhoneJson.h"
#include "data/util/StoredJson.h"

template <class Record>
void SavedTable<Record>::Load(std::string storageKey) {
    if (!records.empty()) return;
    key = std::move(storageKey);
    records = StoredJson::Load<PhoneTable<Record>>(key);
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
    if (!key.empty()) StoredJson::Save(key, records);
}

template class SavedTable<AdressItem>;
template class SavedTable<TopicData>;
template class SavedTable<FriendData>;
template class SavedTable<VoiceData>;
template class SavedTable<DynamicData>;
template class SavedTable<MessageCell>;
