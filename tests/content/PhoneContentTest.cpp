/*
 * Reads the shipped contacts, topics, posts, calls and scripts and checks them against each other.
 * The fixture loads the four lists anew for every test, and the scripts are read by the tests that
 * need them. Posts are checked by playing their comment threads: Explore picks every answer on
 * offer in turn and notes the lines shown, and ExpectSoundThread compares these with the lines
 * written. The last test works on the game's own store instead, and raises a player's talents
 * until everything listed has arrived.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "data/defs/GameDef.h"
#include "data/phone/PhoneFiles.h"
#include "engine/core/Files.h"
#include "phone/ReadFileSrc.h"
#include "phone/feed/CommentThread.h"
#include "support/data/TestPhone.h"

// The check of the shipped phone content: every id resolves, and everything written can be reached.

using testing::Contains;
using testing::UnorderedElementsAreArray;

namespace {

// Failures are noted with EXPECT, since ASSERT can't be used in a function that returns a value. A
// missing or unreadable file gives an empty list, so the calling test goes on and can report more.
template <class Record>
std::vector<Record> Read(const std::string& path) {
    const auto text = engine::ReadFile(path);
    EXPECT_TRUE(text) << path << " is missing";
    const auto records = PhoneFiles::Parse<Record>(path, text.value_or(""));
    EXPECT_TRUE(records) << path << " cannot be read";
    return records.value_or(std::vector<Record>());
}

class PhoneContentTest : public testing::Test {
protected:
    template <class Record>
    static std::vector<Record> Content(const char* name) {
        return Read<Record>(PhoneFiles::ContentPath(name));
    }

    // Each item is listed exactly once, by the contact that it names, and no contact lists anything else.
    template <class Item>
    void ExpectListed(const std::vector<Item>& items, std::vector<int> AdressItem::*list) const {
        // Both sides become pairs of contact and item: contact 3 listing topic 7 matches a topic 7
        // whose npcId is 3. The order is free, but an item left out, listed twice or claimed by
        // the wrong contact upsets the comparison.
        std::vector<std::pair<int, int>> listed, written;
        // The pairs alone would accept one id used by two contacts, as (3, 7) and (4, 7) differ,
        // so ids are also checked on their own.
        std::set<int> ids;
        for (const AdressItem& contact : contacts) {
            // The pointer to member selects which of the contact's lists is read, so one check
            // serves topics, posts and calls.
            for (const int id : contact.*list) listed.emplace_back(contact.id, id);
        }
        for (const Item& item : items) {
            written.emplace_back(item.npcId, item.id);
            EXPECT_TRUE(ids.insert(item.id).second) << "the id " << item.id << " is used twice";
        }
        EXPECT_THAT(listed, UnorderedElementsAreArray(written)) << "as pairs of contact and item";
    }

    // False both for an unknown id and for a contact who can't become a friend.
    bool IsFriend(int id) const {
        return std::ranges::any_of(contacts,
                                   [id](const AdressItem& c) { return c.id == id && c.CanBeFriend(); });
    }

    TestPlayer player;
    const std::vector<AdressItem> contacts = Content<AdressItem>(PhoneFiles::kContacts);
    const std::vector<TopicItem> topics = Content<TopicItem>(PhoneFiles::kTopics);
    const std::vector<DynamicItem> posts = Content<DynamicItem>(PhoneFiles::kPosts);
    const std::vector<VoiceItem> calls = Content<VoiceItem>(PhoneFiles::kCalls);
};

TEST_F(PhoneContentTest, ContactsAndTheirItemsNameEachOther) {
    ExpectListed(topics, &AdressItem::topicids);
    ExpectListed(posts, &AdressItem::dynamicIds);
    ExpectListed(calls, &AdressItem::voiceIds);
}

TEST_F(PhoneContentTest, EveryTopicHasAScriptWithoutGaps) {
    for (const TopicItem& topic : topics) {
        const auto steps = Read<TopicCell>(PhoneFiles::ChatScriptPath(topic.id));
        EXPECT_FALSE(steps.empty()) << "topic " << topic.id;
        // Steps are numbered from 0 in file order, so a gap, a repeat or a swapped pair shows as a
        // wrong id.
        for (int number = 0; const TopicCell& step : steps) {
            SCOPED_TRACE(fmt::format("topic {}, step {}", topic.id, number));
            EXPECT_EQ(step.id, number++);
            // Replies decide whose step it is: with options it belongs to the player, without them
            // to the other side, who must then be a friend with something to say.
            EXPECT_EQ(step.type, step.options.empty() ? ChatDir::NPC : ChatDir::SELF);
            if (step.options.empty()) {
                EXPECT_TRUE(IsFriend(step.roleId));
                EXPECT_TRUE(step.style == ChatStyle::DIALOG && !step.content.empty());
            }
            for (const OptionCell& reply : step.options) {
                EXPECT_TRUE(reply.style == ChatStyle::DIALOG && reply.optionTitle != "" &&
                            reply.optionValue != "");
            }
        }
    }
    // The id 0 serves only to find the folder; no such script has to exist. A script was read for
    // each topic above, so a higher count means a file that no topic uses.
    const std::filesystem::directory_iterator scripts(
        std::filesystem::path(PhoneFiles::ChatScriptPath(0)).parent_path());
    EXPECT_EQ(std::distance(begin(scripts), end(scripts)), std::ssize(topics))
        << "a script belongs to no topic";
}

// Notes the comments on show, and then those after each answer that is on offer in turn.
void Explore(const DynamicCell& script, std::vector<std::string> picked, std::set<std::string>& seen) {
    // The thread is rebuilt from the list of picks at every depth, so a branch depends on nothing
    // but its own picks.
    const CommentThread thread(script, picked);
    CommentThread::Cells answers = thread.GetPostOptions();
    for (const CommentCell* line : thread.GetLines()) {
        seen.insert(line->identy);
        // The post's own options come first. If it has none, the first shown line with options
        // supplies them, and later lines are then passed over.
        if (answers.empty()) answers = thread.GetLineOptions(*line);
    }
    // Adds one place that each answer overwrites in turn, so sibling branches have equally long
    // lists. picked is passed by value, so deeper calls leave it alone, and the recursion ends
    // where no answer is on offer.
    picked.emplace_back();
    for (const CommentCell* answer : answers) {
        picked.back() = answer->identy;
        Explore(script, picked, seen);
    }
}

void ExpectSoundThread(const DynamicCell& script) {
    // Replies and comments are joined because an identity must be unique across both.
    std::vector<CommentCell> cells = script.reply;
    cells.insert(cells.end(), script.comments.begin(), script.comments.end());
    std::set<std::string> ids, commentIds, seen;
    for (const CommentCell& cell : cells)
        EXPECT_TRUE(ids.insert(cell.identy).second) << cell.identy << " twice";
    // Kept apart from ids, because the links of a cell may lead to comments but not to replies.
    for (const CommentCell& cell : script.comments) commentIds.insert(cell.identy);
    Explore(script, {}, seen);

    for (const CommentCell& cell : cells) {
        SCOPED_TRACE(fmt::format("post {}, cell {}", script.id, cell.identy));
        for (const std::string& id : cell.nextIdenty) EXPECT_THAT(commentIds, Contains(id));
        for (const std::string& id : cell.options) EXPECT_THAT(commentIds, Contains(id));
        // A cell offers options exactly when it is not a line.
        EXPECT_EQ(cell.options.empty(), cell.type == CommentCell::Type::Line);
        // Explore records the lines shown, not the answers picked, so only lines can be looked for
        // in seen.
        if (cell.type != CommentCell::Type::Line) continue;
        EXPECT_THAT(seen, Contains(cell.identy)) << "no answers lead to it";
        EXPECT_TRUE(cell.beCommentUser) << "it would read as an answer to nobody";
    }
}

TEST_F(PhoneContentTest, EveryPostHasAThreadThatCanBeReadInFull) {
    std::set<std::string> expected, found;
    for (const AdressItem& contact : contacts) {
        // A contact without posts needs no script. If a file for one exists, it appears in found
        // but not in expected, and the last check fails.
        if (contact.dynamicIds.empty()) continue;
        expected.insert(std::filesystem::path(PhoneFiles::FeedScriptPath(contact.id)).filename());
        EXPECT_TRUE(contact.CanBeFriend())
            << "only friends' scripts are read, and not " << contact.name << "'s";
        // Compared with the contact's list in any order, so a post without a script and a script
        // without a post both fail.
        std::vector<int> scripted;
        for (const DynamicCell& script : Read<DynamicCell>(PhoneFiles::FeedScriptPath(contact.id))) {
            EXPECT_EQ(script.npcId, contact.id) << "post " << script.id;
            scripted.push_back(script.id);
            ExpectSoundThread(script);
        }
        EXPECT_THAT(scripted, UnorderedElementsAreArray(contact.dynamicIds));
    }
    // Again the id 0 only yields the folder, whose file names must equal the expected set.
    for (const auto& file : std::filesystem::directory_iterator(
             std::filesystem::path(PhoneFiles::FeedScriptPath(0)).parent_path())) {
        found.insert(file.path().filename());
    }
    EXPECT_EQ(found, expected) << "a script belongs to no contact with posts";
}

TEST_F(PhoneContentTest, TheFirstExerciseBringsATopicAndAWeekBringsEverything) {
    PhoneManage& store = ServerHelp::GetPhoneManage();
    store.GetData();
    ReadFileSrc::ReadFileData();
    // Before any exercise nobody may be in the address book; otherwise the checks below would not
    // show that progress brought the content.
    EXPECT_TRUE(store.GetAdressData().empty());

    player.RaiseTalent(TalentId::Jianzhi, 2);
    // The first topic in the file must arrive from this one talent alone, before any main line is
    // completed.
    EXPECT_NE(store.GetMessageDataByTopicId(topics.at(0).id), nullptr);

    // A little short of where a week of daily visits leads. The last battle still asks for more 毅力.
    for (const int talent : {TalentId::Jianzhi, TalentId::Suxing}) player.RaiseTalent(talent, 30);
    for (const int talent : {TalentId::Tineng, TalentId::Yili}) player.RaiseTalent(talent, 15);
    // Completes the main-line steps in order, as content may wait for a step as well as for a
    // talent.
    for (int step = 1; step <= 13; ++step) ServerHelp::CompleteMainline(step, player.id);
    player.RaiseTalent(TalentId::Yili, 16);
    for (const TopicItem& topic : topics) EXPECT_TRUE(store.GetMessageDataByTopicId(topic.id)) << topic.id;
    // Equal counts mean that no written post or call is still held back.
    EXPECT_EQ(store.GetLstDynamicUpSort().size(), posts.size());
    EXPECT_EQ(store.GetAllVoice(false).size(), calls.size());
}

}  // namespace
