/*
 * Keeps chat players by topic id and feed scripts by poster and post id; the screens fill both
 * once a script file has been read. Lookups hand out pointers into the maps, or null for an
 * unknown id. Nothing here erases an entry, so such a pointer stays good as long as the module.
 */
#include "phone/ModulePhone.h"

#include <utility>

#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"
#include "framework/resources/ResMgr.h"
#include "framework/screens/UIMgr.h"
#include "phone/ReadFileSrc.h"

namespace {

template <class Value>
const Value* Find(const std::map<int, Value>& map, int id) {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

void ModulePhone::OnLogin() { ServerHelp::GetPhoneManage().GetData(); }

void ModulePhone::OnEnterGame() {
    // The flag is set before the work, so a later call neither adds a second notice node nor reads
    // the files again.
    if (std::exchange(hasEnteredGame, true)) return;
    Kestrel::ResMgr::Instantiate("common", "BoxTopTips", Kestrel::UIMgr::Canvas(Kestrel::UILevel::Toast));
    ReadFileSrc::ReadFileData();
}

void ModulePhone::AddStoryCtrl(int topicId, ChatScript datas) {
    const auto [entry, isNew] = dictTopicCtrl.try_emplace(topicId);
    // A player that exists keeps its progress, and the new script is dropped.
    if (!isNew) return;
    entry->second.InitStoryScript(topicId, std::move(datas));
    entry->second.Start();
}

const TopicStoryCtrl* ModulePhone::GetStoryCtrl(int topicId) const { return Find(dictTopicCtrl, topicId); }

void ModulePhone::SendUserMessage(int topicId, const MessageCell& message) {
    const auto player = dictTopicCtrl.find(topicId);
    if (player != dictTopicCtrl.end()) player->second.SendUserMessage(message);
}

void ModulePhone::AddDynamicStory(DynamicCell script) {
    // Indexing creates the poster's map at the first post; from then on GetDynamicStoryByUser is
    // no longer null, and UIPhone stops asking for the file.
    dictUserDynamic[script.npcId].try_emplace(script.id, std::move(script));
}

const ModulePhone::FeedScripts* ModulePhone::GetDynamicStoryByUser(int userId) const {
    return Find(dictUserDynamic, userId);
}

const DynamicCell* ModulePhone::GetDynamicById(int userId, int dynamicId) const {
    const FeedScripts* scripts = GetDynamicStoryByUser(userId);
    return scripts ? Find(*scripts, dynamicId) : nullptr;
}
