#pragma once

#include <map>

#include "framework/core/ModuleBase.h"
#include "phone/chat/TopicStoryCtrl.h"

// Binds the phone into the running game, and keeps the chat players and the feed scripts for the run.
class ModulePhone : public Kestrel::ModuleBase {
public:
    // The scripts of one poster by post id.
    using FeedScripts = std::map<int, DynamicCell>;

    void OnLogin() override;
    // Puts up the notices and then loads the content, whose first unlock check may already raise some.
    // Only the first call of a run counts.
    void OnEnterGame();

    // Starts a topic's player, unless it has had one in this run.
    void AddStoryCtrl(int topicId, ChatScript datas);
    const TopicStoryCtrl* GetStoryCtrl(int topicId) const;
    void SendUserMessage(int topicId, const MessageCell& message);

    // The first script of a post stays.
    void AddDynamicStory(DynamicCell script);
    const FeedScripts* GetDynamicStoryByUser(int userId) const;
    const FeedScripts* GetNpcDynamic(int userId) const { return GetDynamicStoryByUser(userId); }
    const DynamicCell* GetDynamicById(int userId, int dynamicId) const;

private:
    std::map<int, TopicStoryCtrl> dictTopicCtrl;
    std::map<int, FeedScripts> dictUserDynamic;
    bool hasEnteredGame = false;
};
