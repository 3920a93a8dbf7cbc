#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/defs/ConditionItem.h"
#include "engine/core/Fields.h"

// The records of the phone's content files, scripts and saved progress. In content and scripts, every list
// that is not an optional must be written out, if only as an empty array.

// The contact id that stands for the player in posts and their scripts.
inline constexpr int kPlayerContactId = 100000;

enum class ChatDir { SELF = 0, NPC = 1 };
enum class ChatStyle { NON = 0, DIALOG = 1, IMAGE = 2, OPTION = 3 };
enum class DynamicStyle { IMAGE = 0, Link = 1 };

struct ITEM_REWARD {
    std::string name;
    int id = 0;
    int value = 0;
    ENGINE_FIELDS(name, id, value)
};

// A contact, with the ids of its topics, posts and calls.
struct AdressItem {
    int id = 0;
    std::string icon;
    std::string name;
    int npcType = 0;
    int star = 0;
    std::vector<int> topicids;
    std::vector<int> dynamicIds;
    std::vector<int> voiceIds;
    std::optional<std::vector<int>> userIds;
    ENGINE_FIELDS(id, icon, name, npcType, star, topicids, dynamicIds, voiceIds, userIds)

    bool CanBeFriend() const { return npcType != 1; }
};

// A chat topic. `name` heads its notice, and `topic` is its one-line subject.
struct TopicItem {
    int id = 0;
    int npcId = 0;
    std::string name;
    std::string topic;
    std::optional<std::vector<int>> userIds;
    std::vector<ConditionItem> conditions;
    ENGINE_FIELDS(id, npcId, name, topic, userIds, conditions)

    // What the test buttons announce. It belongs to no contact.
    static TopicItem Sample() { return {10001, 0, "test", "话题话题话题", {}, {}}; }
};

// A post of the feed.
struct DynamicItem {
    int id = 0;
    int npcId = 0;
    int dynamicId = 0;
    std::string name;
    std::string title;
    std::string content;
    std::string icon;
    std::string link;
    int type = 0;
    DynamicStyle style = DynamicStyle::IMAGE;
    std::vector<ConditionItem> conditions;
    ENGINE_FIELDS(id, npcId, dynamicId, name, title, content, icon, link, type, style, conditions)
};

// A voice call.
struct VoiceItem {
    int id = 0;
    int npcId = 0;
    std::string topic;
    std::string content;
    std::vector<ConditionItem> conditions;
    std::optional<std::vector<ITEM_REWARD>> rewards;
    ENGINE_FIELDS(id, npcId, topic, content, conditions, rewards)
};

// A reply that the player may pick: the button's text, and the line that it sends.
struct OptionCell {
    std::string optionTitle;
    std::string optionValue;
    ChatStyle style = ChatStyle::NON;
    ENGINE_FIELDS(optionTitle, optionValue, style)
};

// One step of a chat script: a line, or the player's turn when it has options.
struct TopicCell {
    int id = 0;
    int roleId = 0;
    ChatStyle style = ChatStyle::NON;
    ChatDir type = ChatDir::SELF;
    std::string content;
    std::vector<OptionCell> options;
    ENGINE_FIELDS(id, roleId, style, type, content, options)
};

// A chat message as it was shown. Its id is the number of its step.
struct MessageCell {
    int id = 0;
    int topicId = 0;
    std::optional<std::string> name;
    std::string content;
    ChatDir dir = ChatDir::SELF;
    ChatStyle style = ChatStyle::NON;
    ENGINE_FIELDS(id, topicId, name, content, dir, style)
};

// A comment under a post, or a point where the player may pick one of the comments named in `options`.
struct CommentCell {
    enum class Type { Choice = 0, Line = 1 };

    std::string identy;
    Type type = Type::Choice;
    std::string commentUser;
    std::optional<std::string> beCommentUser;
    std::string content;
    std::vector<std::string> options;
    ITEM_REWARD reward;
    std::vector<std::string> nextIdenty;
    ENGINE_FIELDS(identy, type, commentUser, beCommentUser, content, options, reward, nextIdenty)
};

// The script of a post: who praised it, its top-level comments (`reply`) and the cells that those lead to.
struct DynamicCell {
    int id = 0;
    int npcId = 0;
    std::vector<std::string> parises;
    std::vector<CommentCell> reply;
    std::vector<CommentCell> comments;
    ENGINE_FIELDS(id, npcId, parises, reply, comments)
};

// A moment of the game clock, saved as decimal text. 0 means not yet.
struct PhoneTime {
    int64_t ms = 0;
    auto operator<=>(const PhoneTime&) const = default;

    static PhoneTime Now();
};

struct TopicData {
    int Id = 0;
    std::string UserId;
    int ChatId = 0;
    int Unlocked = 0;
    int Completed = 0;
    PhoneTime UnlockedTime;
    PhoneTime CompletedTime;
    ENGINE_FIELDS(Id, UserId, ChatId, Unlocked, Completed, UnlockedTime, CompletedTime)

    // The record of a topic that is unlocked at this moment.
    static TopicData Unlock(int topicId, int npcId);
};

struct VoiceData {
    int id = 0;
    std::string userId;
    int callId = 0;
    int Unlocked = 0;
    int Completed = 0;
    PhoneTime UnlockedTime;
    PhoneTime CompletedTime;
    ENGINE_FIELDS(id, userId, callId, Unlocked, Completed, UnlockedTime, CompletedTime)
};

// A post's progress. `lstComments` holds the identy of every answer that the player picked.
struct DynamicData {
    int id = 0;
    std::string userId;
    int chatId = 0;
    int Unlocked = 0;
    PhoneTime UnlockedTime;
    PhoneTime ReleaseTime;
    int bLike = 0;
    std::vector<std::string> lstReplies;
    std::vector<std::string> lstComments;
    ENGINE_FIELDS(id, userId, chatId, Unlocked, UnlockedTime, ReleaseTime, bLike, lstReplies, lstComments)
};

struct FriendData {
    int id = 0;
    std::string icon;
    std::string name;
    int star = 0;
    int starVal = 0;
    ENGINE_FIELDS(id, icon, name, star, starVal)
};
