/*
 * Checks how a feed post's scripted comments unfold, how one comment is written out, and how feed
 * scripts are filed and parsed. The helpers build small scripts of cells that refer to one another
 * by id, and Ids flattens the resulting pointers into one string, so a wrong order shows as
 * readably as a missing cell. The first tests need a CommentThread alone; the last two go through
 * ModulePhone and the JSON parser.
 */
#include <gmock/gmock.h>

#include "data/phone/PhoneFiles.h"
#include "engine/core/Log.h"
#include "phone/ModulePhone.h"
#include "phone/feed/CommentThread.h"

namespace {

using Names = std::vector<std::string>;

CommentCell Line(std::string id, Names next = {}) {
    CommentCell cell;
    cell.identy = std::move(id);
    cell.type = CommentCell::Type::Line;
    cell.nextIdenty = std::move(next);
    return cell;
}

CommentCell Choice(std::string id, Names options, Names next = {}) {
    CommentCell cell = Line(std::move(id), std::move(next));
    cell.type = CommentCell::Type::Choice;
    cell.options = std::move(options);
    return cell;
}

std::string Ids(const CommentThread::Cells& cells) {
    std::string ids;
    for (const CommentCell* cell : cells) ids += (ids.empty() ? "" : " ") + cell->identy;
    return ids;
}

TEST(CommentThreadTest, ShowsAndOffersWhatThePickedAnswersLeadTo) {
    // The ids "gone" match no cell and must be skipped. Cells under the post come first, then what
    // each leads to, in order. A picked answer takes its choice's place: T1 stands between R1 and
    // R2, and A2 brings toA2 in before "after". An open choice still lets its own next cells show,
    // hence "after" in the first case.
    const DynamicCell script{
        1,
        1,
        {},
        {Line("R1", {"gone", "C1"}), Choice("Top", {"T1", "gone", "T2"}), Line("R2", {"F1"})},
        {Choice("C1", {"A1", "A2"}, {"after"}), Line("A1", {"toA1"}), Line("A2", {"toA2"}), Line("toA1"),
         Line("toA2"), Line("after"), Line("F1", {"F2"}), Line("F2"), Line("T1", {"toT1"}), Line("T2"),
         Line("toT1")}};
    const struct {
        Names picked;
        const char *lines, *underPost, *underR1;
    } cases[] = {
        {{}, "R1 R2 after F1 F2", "T1 T2", "A1 A2"},
        {{"A2"}, "R1 R2 A2 toA2 after F1 F2", "T1 T2", ""},
        {{"T1"}, "R1 T1 R2 after toT1 F1 F2", "", "A1 A2"},
    };
    for (const auto& expected : cases) {
        const CommentThread thread(script, expected.picked);
        EXPECT_EQ(Ids(thread.GetLines()), expected.lines);
        EXPECT_EQ(Ids(thread.GetPostOptions()), expected.underPost);
        EXPECT_EQ(Ids(thread.GetLineOptions(script.reply[0])), expected.underR1);
        EXPECT_TRUE(thread.CheckHasUserComment(script.reply[0]));
        EXPECT_FALSE(thread.CheckHasUserComment(script.reply[2]));
    }
}

TEST(CommentThreadTest, ACycleEnds) {
    const DynamicCell script{
        1, 1, {}, {Line("R", {"A"})}, {Line("A", {"B", "A"}), Line("B", {"C"}), Choice("C", {"A"}, {"C"})}};
    // A names itself, and the picked option of C leads back to A. Each cell is shown once, so the
    // walk stops after B.
    EXPECT_EQ(Ids(CommentThread(script, {"A"}).GetLines()), "R A B");
}

TEST(CommentThreadTest, ALineNamesItsWriterAndWhomItAnswers) {
    CommentCell line = Line("R");
    line.commentUser = "Bo";
    line.content = "hi";
    line.beCommentUser = "";
    EXPECT_EQ(CommentThread::GetLineText(line), "<color=#FF7699>Bo</color>:hi");
    line.beCommentUser = "Ann";
    EXPECT_EQ(CommentThread::GetLineText(line), "<color=#FF7699>Bo</color>回复<color=#FF7699>Ann</color>:hi");
}

TEST(FeedScriptTest, IsFiledUnderThePosterItNamesAndTheFirstStays) {
    ModulePhone phone;
    phone.AddDynamicStory({20, 9, {"first"}, {}, {}});
    phone.AddDynamicStory({20, 9, {"second"}, {}, {}});
    // The second script with id 20 is dropped rather than replacing the first.
    EXPECT_EQ(phone.GetDynamicById(9, 20)->parises, Names{"first"});
    EXPECT_EQ(phone.GetDynamicById(9, 21), nullptr);
    EXPECT_EQ(phone.GetDynamicStoryByUser(7), nullptr);
}

TEST(FeedScriptTest, AListMissingDeepInsideIsReportedWithTheFile) {
    engine::Log::Capture log;
    EXPECT_FALSE(PhoneFiles::Parse<DynamicCell>(
        "dynamic_7.json", R"([{"parises":[],"reply":[{"identy":"R","options":[]}],"comments":[]}])"));
    EXPECT_THAT(log.Lines().at(0).text, testing::ContainsRegex("dynamic_7.json.*nextIdenty"));
}

}  // namespace
