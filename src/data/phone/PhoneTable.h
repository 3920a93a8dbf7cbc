#pragma once

#include <tsl/ordered_map.h>

#include <string>

// Records by id, in the order they were added. Adding one leaves pointers to the others valid.
template <class Record>
using PhoneTable = tsl::ordered_map<int, Record>;

template <class Record>
const Record* FindById(const PhoneTable<Record>& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

// A table of progress that is kept whole, as one JSON object, under one key of the local store.
//
// Saved text that cannot be read is reported and left as it is: the table then works in memory only.
template <class Record>
class SavedTable {
public:
    // Does nothing once the table holds a record.
    void Load(std::string storageKey);
    void Put(int id, Record record);
    void Replace(PhoneTable<Record> newRecords);

    const Record* Find(int id) const { return FindById(records, id); }
    const PhoneTable<Record>& Records() const { return records; }

private:
    void Save() const;

    PhoneTable<Record> records;
    std::string key;
};
