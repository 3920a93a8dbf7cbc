#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/phone/PhoneRecords.h"

// A post's comments as they stand, given its script and the answers that the player has picked.
// The script must outlive the thread.
class CommentThread {
public:
    using Cells = std::vector<const CommentCell*>;

    CommentThread(const DynamicCell& script, std::vector<std::string> picked);

    // The top-level comments, then what follows each of them, branch by branch. None comes twice.
    Cells GetLines() const;

    // The answers on offer under the post itself, and under one of its comments. None once one was picked.
    Cells GetPostOptions() const;
    Cells GetLineOptions(const CommentCell& line) const;
    // True when a choice point follows the comment, answered or not.
    bool CheckHasUserComment(const CommentCell& line) const;

    // A comment as it reads, with the names in colour.
    static std::string GetLineText(const CommentCell& line);

private:
    using Index = std::unordered_map<std::string_view, const CommentCell*>;

    static const CommentCell* Find(const Index& index, std::string_view id);
    const CommentCell* GetCommentCell(std::string_view id) const;
    // The answer that was picked among these, or null.
    const CommentCell* CheckUserCommentIndex(const std::vector<std::string>& options) const;
    // The cell itself or, for a choice point, the picked answer if there is one.
    const CommentCell* GetShownCell(const CommentCell& cell) const;
    Cells GetFollowUps(const CommentCell& cell) const;
    Cells GetOptions(const CommentCell& choice) const;
    Cells GetFirstOptions(const Cells& candidates) const;
    bool IsPicked(const std::string& id) const;

    Cells topLevel;
    Index dictReplies;
    Index dictComments;
    std::vector<std::string> picked;
};
