/*
 * Works out which comments of a post can be seen and which answers are still open, from the
 * script's cells and the picked ids. The constructor indexes the cells by id, and GetLines then
 * walks from the top level along nextIdenty, putting the picked answer in place of each choice
 * point. GetPostOptions and GetLineOptions gather candidates and leave it to GetFirstOptions to
 * find the choice to offer. Nothing changes after construction, so a new pick needs a new thread.
 */
#include "phone/feed/CommentThread.h"

#include <algorithm>
#include <unordered_set>

namespace {

std::string Highlight(const std::string& name) { return "<color=#FF7699>" + name + "</color>"; }

}  // namespace

CommentThread::CommentThread(const DynamicCell& script, std::vector<std::string> picked)
    : picked(std::move(picked)) {
    // The keys are views of the script's own strings and the values point to its cells. If two
    // cells in a list share an id, the first one keeps the entry.
    for (const CommentCell& cell : script.comments) dictComments.emplace(cell.identy, &cell);
    for (const CommentCell& cell : script.reply) {
        dictReplies.emplace(cell.identy, &cell);
        topLevel.push_back(&cell);
    }
}

CommentThread::Cells CommentThread::GetLines() const {
    Cells lines;
    std::unordered_set<std::string_view> drawn;
    const auto draw = [&](const CommentCell& cell) {
        const CommentCell* line = GetShownCell(cell);
        // An unanswered choice point yields null and draws nothing. Repeats are told by the id of
        // the line shown, so an answer reached both through its choice and by itself appears once.
        if (line && drawn.insert(line->identy).second) lines.push_back(line);
    };
    for (const CommentCell* cell : topLevel) draw(*cell);

    // Depth first. Each cell is entered once, so a cycle ends.
    std::unordered_set<const CommentCell*> entered;
    // Reversed because the next cell is taken from the back: A, B waits as B, A, and A's whole
    // branch ends before B's begins.
    Cells waiting(topLevel.rbegin(), topLevel.rend());
    while (!waiting.empty()) {
        const CommentCell* cell = waiting.back();
        waiting.pop_back();
        if (!entered.insert(cell).second) continue;
        draw(*cell);
        // Say A leads to choice C, C leads to D, and C's picked answer P leads to Q. D is pushed
        // first and P on top of it, so the lines read A, P, Q, D.
        const Cells next = GetFollowUps(*cell);
        waiting.insert(waiting.end(), next.rbegin(), next.rend());
        // What is said to a picked answer comes before what follows the choice whatever was picked.
        if (const CommentCell* answer = GetShownCell(*cell);
            answer && cell->type == CommentCell::Type::Choice) {
            waiting.push_back(answer);
        }
    }
    return lines;
}

CommentThread::Cells CommentThread::GetPostOptions() const { return GetFirstOptions(topLevel); }

CommentThread::Cells CommentThread::GetLineOptions(const CommentCell& line) const {
    Cells next;
    for (const std::string& id : line.nextIdenty) {
        // Looks in both indexes, unlike GetFollowUps, which finds only cells from script.comments.
        // Ids without a cell are skipped.
        if (const CommentCell* cell = GetCommentCell(id)) next.push_back(cell);
    }
    return GetFirstOptions(next);
}

bool CommentThread::CheckHasUserComment(const CommentCell& line) const {
    return std::ranges::any_of(
        GetFollowUps(line), [](const CommentCell* cell) { return cell->type == CommentCell::Type::Choice; });
}

std::string CommentThread::GetLineText(const CommentCell& line) {
    const std::string answered =
        line.beCommentUser == "" ? "" : "回复" + Highlight(line.beCommentUser.value_or(""));
    return Highlight(line.commentUser) + answered + ":" + line.content;
}

const CommentCell* CommentThread::Find(const Index& index, std::string_view id) {
    const auto found = index.find(id);
    return found == index.end() ? nullptr : found->second;
}

const CommentCell* CommentThread::GetCommentCell(std::string_view id) const {
    // A reply wins over a comment with the same id.
    const CommentCell* reply = Find(dictReplies, id);
    return reply ? reply : Find(dictComments, id);
}

const CommentCell* CommentThread::CheckUserCommentIndex(const std::vector<std::string>& options) const {
    // The order of the options decides, not the order of picking. The result is also null when the
    // picked id has no cell.
    const auto answer = std::ranges::find_first_of(options, picked);
    return answer == options.end() ? nullptr : GetCommentCell(*answer);
}

const CommentCell* CommentThread::GetShownCell(const CommentCell& cell) const {
    const bool isChoice = cell.type == CommentCell::Type::Choice;
    return isChoice ? CheckUserCommentIndex(cell.options) : GetCommentCell(cell.identy);
}

CommentThread::Cells CommentThread::GetFollowUps(const CommentCell& cell) const {
    Cells next;
    for (const std::string& id : cell.nextIdenty) {
        if (const CommentCell* comment = Find(dictComments, id)) next.push_back(comment);
    }
    return next;
}

CommentThread::Cells CommentThread::GetFirstOptions(const Cells& candidates) const {
    // Takes the first candidate that is neither a plain line nor itself a picked id. Later
    // candidates are not tried, even if GetOptions returns nothing for this one.
    const auto choice = std::ranges::find_if(candidates, [this](const CommentCell* cell) {
        return cell->type != CommentCell::Type::Line && !IsPicked(cell->identy);
    });
    return choice == candidates.end() ? Cells{} : GetOptions(**choice);
}

CommentThread::Cells CommentThread::GetOptions(const CommentCell& choice) const {
    Cells answers;
    for (const std::string& id : choice.options) {
        // One picked id closes the whole choice: with a, b, c on offer and b picked, the a already
        // gathered is dropped as well.
        if (IsPicked(id)) return {};
        if (const CommentCell* answer = GetCommentCell(id)) answers.push_back(answer);
    }
    return answers;
}

bool CommentThread::IsPicked(const std::string& id) const { return std::ranges::count(picked, id) > 0; }
