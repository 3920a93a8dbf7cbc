/*
 * Holds the shipped phone content and the player's progress, and connects the two through the
 * contacts' controllers. Content text goes through Parse into the content tables, and
 * CreateAdreessCtrl then builds controllers from them. A condition check runs the controllers,
 * which write their unlocks back through the Save methods and UnlockFriend. Conversations stay out
 * of the members: each is loaded from its own saved table when needed.
 */
#include "data/phone/PhoneManage.h"

#include <algorithm>

#include "data/defs/EventDef.h"
#include "data/phone/PhoneFiles.h"
#include "data/rules/ServerHelp.h"
#include "engine/core/Files.h"
#include "framework/events/EventMgr.h"

using Kestrel::EventMgr;

namespace {

SavedTable<MessageCell> LoadConversation(int topicId) {
    SavedTable<MessageCell> conversation;
    conversation.Load("messageCell_" + ServerHelp::CurrentPlayerId() + std::to_string(topicId));
    return conversation;
}

template <class Record>
void AddContent(PhoneTable<Record>& table, std::string_view fileName, std::string_view content) {
    auto records = PhoneFiles::Parse<Record>(fileName, content);
    // Text that cannot be read leaves the records loaded so far as they were.
    if (!records) return;
    for (Record& record : *records) table.try_emplace(record.id, std::move(record));
}

template <class Record>
void UpdateContent(PhoneTable<Record>& table, std::string_view fileName, std::string_view content) {
    // Empty text, which is also what a missing file gives, empties the table. Other text adds to
    // it: with ids 1 and 2 loaded, a text with 2 and 3 leaves 1, the old 2, and 3.
    if (content.empty()) table.clear();
    AddContent(table, fileName, content);
}

}  // namespace

void PhoneManage::GetData() {
    // The progress must be loaded before a check can run, or items already unlocked would look
    // new.
    SetData();
    // The home screen calls this every time it opens, and one check for each change is enough.
    EventMgr::Off(EventDef::UpdateAttr, this, &PhoneManage::OnCondition);
    EventMgr::On(EventDef::UpdateAttr, this, &PhoneManage::OnCondition);
}

void PhoneManage::SetData() {
    // The id in each name keeps players apart. A table that still holds records is not loaded
    // again, so ClearCache has to come before loading another player.
    const std::string playerId = ServerHelp::CurrentPlayerId();
    dictTopicData.Load(playerId + "Topic");
    dictFriendData.Load(playerId + "Friend");
    dictVoiceData.Load(playerId + "Voice");
    dictDynamicData.Load(playerId + "Dynamic");
    dictAdressData.Load(playerId + "Adress");
}

// Content and controllers stay, so the next check can unlock anew each post whose conditions still
// hold.
void PhoneManage::ClearCache() {
    dictVoiceData.Replace({});
    dictTopicData.Replace({});
    dictFriendData.Replace({});
    dictAdressData.Replace({});
    dictDynamicData.Replace({});
}

void PhoneManage::ReadFileByPath(std::string_view name, const std::string& path, FileCallback callBack) {
    callBack(name, engine::ReadFile(path).value_or(""));
}

void PhoneManage::UpdateTopicItem(std::string_view content) {
    UpdateContent(dictTopic, PhoneFiles::kTopics, content);
}

void PhoneManage::UpdateDynaItem(std::string_view content) {
    UpdateContent(dictDyna, PhoneFiles::kPosts, content);
}

void PhoneManage::UpdateVoiceItem(std::string_view content) {
    UpdateContent(dictVoice, PhoneFiles::kCalls, content);
}

void PhoneManage::UpdateMessageItem(std::string_view content) {
    // Unlike the other three kinds, empty text leaves the loaded contacts in place.
    AddContent(dictAdress, PhoneFiles::kContacts, content);
}

void PhoneManage::CreateAdreessCtrl() {
    // A contact that has a controller keeps it, along with the posts copied when it was built;
    // content loaded later does not reach it.
    for (const auto& [id, contact] : dictAdress) dictAdressCtrls.try_emplace(id, *this, contact);
}

void PhoneManage::OnUpdateCondition() {
    for (auto entry = dictAdressCtrls.begin(); entry != dictAdressCtrls.end(); ++entry) {
        entry.value().OnUpdateCondition();
    }
}

PhoneTable<MessageCell> PhoneManage::GetHistoryTopic(int topicId) const {
    // Returned by value, because the table it is read from is a temporary.
    return LoadConversation(topicId).Records();
}

std::vector<const DynamicData*> PhoneManage::GetLstDynamicUpSort() const {
    std::vector<const DynamicData*> released;
    for (const auto& [id, post] : GetDynamicData()) {
        // Zero means never released, as with the player's own posts.
        if (post.ReleaseTime.ms != 0) released.push_back(&post);
    }
    // Posts released at the same moment keep their table order: times 3000, 5000, 3000 give 5000,
    // then the first 3000, then the second.
    std::ranges::stable_sort(released, std::greater(), &DynamicData::ReleaseTime);
    return released;
}

std::vector<const VoiceItem*> PhoneManage::GetAllVoice(bool unComplete) const {
    std::vector<const VoiceItem*> calls;
    for (const auto& [id, call] : dictVoice) {
        const VoiceData* record = GetVoiceDataById(id);
        // A call without a record is still locked and is left out either way; unComplete also
        // drops those marked completed.
        if (record && !(unComplete && record->Completed == 1)) calls.push_back(&call);
    }
    return calls;
}

std::vector<const FriendData*> PhoneManage::GetFriendByType(int isStar) const {
    std::vector<const FriendData*> friends;
    for (const auto& [id, record] : GetFriends()) {
        if (record.star == isStar) friends.push_back(&record);
    }
    return friends;
}

void PhoneManage::SaveMessageCell(int topicId, PhoneTable<MessageCell> cells) {
    // The conversation is stored first, so if this throws, the topic is not marked finished
    // without it.
    LoadConversation(topicId).Replace(std::move(cells));

    // The record is gone when the progress was cleared while the topic played.
    const TopicData* saved = GetMessageDataByTopicId(topicId);
    const TopicItem* topic = GetTopicById(topicId);
    // Starting from a copy of the saved record keeps its other fields. A topic that the content
    // lacks gets contact 0.
    TopicData record = saved ? *saved : TopicData::Unlock(topicId, topic ? topic->npcId : 0);
    record.Completed = 1;
    record.CompletedTime = PhoneTime::Now();
    SaveTopicData(topicId, std::move(record));
    // The check passes over a topic that has a record, so nothing else would bring its contact back.
    if (!saved && topic) UnlockFriend(topic->npcId);
}

void PhoneManage::UnlockFriend(int userId) {
    const AdressItem* contact = GetContactById(userId);
    // Stopping at an existing friend keeps its record from being overwritten by the shipped
    // values. A contact who cannot be a friend never has one, so it is saved again at each unlock.
    if (!contact || GetFriendDataById(userId)) return;
    SaveAdressData(userId, *contact);
    if (contact->CanBeFriend())
        SaveFriendData(userId, {userId, contact->icon, contact->name, contact->star, 0});
}
