#pragma once

#include <string_view>
#include <vector>

#include "data/phone/AdressCtrl.h"
#include "data/phone/PhoneRecords.h"
#include "data/phone/PhoneTable.h"
#include "engine/core/Ref.h"

// The phone's store: the shipped contacts, topics, posts and calls, and the player's progress with them.
// A lookup gives null when nothing matches. What it points at lasts until ClearCache.
class PhoneManage : public engine::Object {
public:
    // Loads the saved progress, and from then on re-checks the unlocks whenever talent experience changes.
    void GetData();
    // A table that holds a record already is not loaded again.
    void SetData();
    // Forgets all progress but the saved conversations.
    void ClearCache();

    // Hands `callBack` the name and the whole text of the file at once. A missing file reads as empty.
    using FileCallback = void (*)(std::string_view name, std::string_view content);
    static void ReadFileByPath(std::string_view name, const std::string& path, FileCallback callBack);

    // Each takes the text of a content file. The first record with an id stays.
    void UpdateTopicItem(std::string_view content);
    void UpdateDynaItem(std::string_view content);
    void UpdateVoiceItem(std::string_view content);
    void UpdateMessageItem(std::string_view content);
    // Gives each new contact a controller over the topics, posts and calls that are loaded by now.
    void CreateAdreessCtrl();
    // Unlocks whatever has its conditions met.
    void OnUpdateCondition();

    const PhoneTable<TopicItem>& Topics() const { return dictTopic; }
    const PhoneTable<DynamicItem>& Posts() const { return dictDyna; }
    const PhoneTable<VoiceItem>& Calls() const { return dictVoice; }
    const TopicItem* GetTopicById(int id) const { return FindById(dictTopic, id); }
    const DynamicItem* GetDynamicById(int id) const { return FindById(dictDyna, id); }
    const VoiceItem* GetVoiceById(int id) const { return FindById(dictVoice, id); }
    const AdressItem* GetContactById(int id) const { return FindById(dictAdress, id); }
    const AdressCtrl* GetAdressCellById(int id) const { return FindById(dictAdressCtrls, id); }

    // A contact is saved when the first of its items is unlocked.
    const AdressItem* GetAddresItem(int id) const { return dictAdressData.Find(id); }
    const TopicData* GetMessageDataByTopicId(int id) const { return dictTopicData.Find(id); }
    const VoiceData* GetVoiceDataById(int id) const { return dictVoiceData.Find(id); }
    const DynamicData* GetDynamicDataById(int id) const { return dictDynamicData.Find(id); }
    const FriendData* GetFriendDataById(int id) const { return dictFriendData.Find(id); }
    const PhoneTable<AdressItem>& GetAdressData() const { return dictAdressData.Records(); }
    const PhoneTable<FriendData>& GetFriends() const { return dictFriendData.Records(); }
    const PhoneTable<DynamicData>& GetDynamicData() const { return dictDynamicData.Records(); }

    // The saved conversation of a finished topic, in the order it was shown.
    PhoneTable<MessageCell> GetHistoryTopic(int topicId) const;
    // The released posts, newest first.
    std::vector<const DynamicData*> GetLstDynamicUpSort() const;
    // The unlocked calls, or only the missed ones among them.
    std::vector<const VoiceItem*> GetAllVoice(bool unComplete) const;
    std::vector<const FriendData*> GetFriendByType(int isStar) const;

    void SaveTopicData(int topicId, TopicData data) { dictTopicData.Put(topicId, std::move(data)); }
    void SaveVoiceData(int voiceId, VoiceData data) { dictVoiceData.Put(voiceId, std::move(data)); }
    void SaveDynamicData(int dynamicId, DynamicData data) { dictDynamicData.Put(dynamicId, std::move(data)); }
    void SaveFriendData(int friendId, FriendData data) { dictFriendData.Put(friendId, std::move(data)); }
    void SaveAdressData(int adressId, AdressItem data) { dictAdressData.Put(adressId, std::move(data)); }
    // Keeps a topic's conversation and marks the topic finished.
    void SaveMessageCell(int topicId, PhoneTable<MessageCell> cells);
    // Saves the contact and, when it is one who can be, makes it a friend.
    void UnlockFriend(int userId);

private:
    void OnCondition() { OnUpdateCondition(); }

    PhoneTable<AdressCtrl> dictAdressCtrls;

    SavedTable<AdressItem> dictAdressData;
    SavedTable<TopicData> dictTopicData;
    SavedTable<FriendData> dictFriendData;
    SavedTable<VoiceData> dictVoiceData;
    SavedTable<DynamicData> dictDynamicData;

    PhoneTable<AdressItem> dictAdress;
    PhoneTable<TopicItem> dictTopic;
    PhoneTable<DynamicItem> dictDyna;
    PhoneTable<VoiceItem> dictVoice;
};
