/*
 * Builds a post's row and keeps it in step with what the player does. SetSource loads the record
 * and the script, fills in the texts, praise and comments, and measures the row last. A like or a
 * chosen answer changes mSource, is saved, and then redraws just the parts it touches before the
 * height is fitted again. Thread() makes a fresh CommentThread from mSource.lstComments on each
 * call, so it reflects the latest picks.
 */
#include "phone/feed/ItemDyna.h"

#include <fmt/ranges.h>

#include "data/phone/PhoneManage.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/ServerHelp.h"
#include "engine/core/Strings.h"
#include "engine/ui/Layout.h"
#include "phone/ModulePhone.h"

ENGINE_COMPONENT(ItemDyna);

namespace {

constexpr float kRowWidth = 750;
// The strip under the message that holds the praise and reply buttons.
constexpr float kButtonStripHeight = 100;
constexpr float kReplyGap = 20;
constexpr float kReplyPadding = 20;
constexpr float kBottomMargin = 50;
constexpr float kAnsweredAlpha = 0.45f;

}  // namespace

void ItemDyna::Bind(Binder& bind) {
    bind("BoxInfo", mBoxInfo);
    bind("BoxMsg", mBoxMsg);
    bind("Picture", mImage);
    bind("Link", mLink);
    bind("BtnReply", btnReply);
    bind("BoxReply", mBoxReply);
    bind("BoxGroup", mBoxGroup);
    bind("BoxPraise", mBoxPraise);
    bind("BoxComment", mRect);
    bind("TextContent", mTextContent);
    bind("TextLink", mTextLink);
    bind("TextPraise", mTextPraise);
    bind("TogglePraise", togglePraise);
    bind("Comment", lineTemplate);
}

void ItemDyna::OnCreate() {
    togglePraise->onValueChanged.Add(this, [this](bool isOn) { OnPraise(isOn); });
    Expose("OnReply", [this] { OnReply(); });
}

void ItemDyna::SetSource(int id) {
    const PhoneManage& store = ServerHelp::GetPhoneManage();
    const DynamicItem& post = *store.GetDynamicById(id);
    // This is a copy, so a change to it reaches the store only through Save.
    mSource = *store.GetDynamicDataById(id);
    mDynamicCell = Module<ModulePhone>().GetDynamicById(post.npcId, post.id);

    UpdateInfo(post);
    UpdateReply();
    UpdateHeight();
}

void ItemDyna::UpdateInfo(const DynamicItem& post) {
    // Any style other than IMAGE is laid out as a link. The text node is hidden only for an image
    // post with no text.
    const bool isLink = post.style != DynamicStyle::IMAGE;
    mTextContent->SetText(post.content);
    mTextContent->GetNode()->SetActive(isLink || !post.content.empty());
    mTextLink->SetText(post.link);
    mLink->SetActive(isLink);
    mImage->SetActive(!isLink && !post.icon.empty());
}

void ItemDyna::UpdateReply() {
    UpdatePraise();
    // Thread() dereferences mDynamicCell, so each path to it has to rule out a post without a
    // script.
    if (mDynamicCell) {
        for (const CommentCell* line : Thread().GetLines()) AppendCommentCell(*line);
    }
    UpdateReplyMarks();
}

void ItemDyna::UpdatePraise() {
    const bool isPraised = mSource.bLike == 1;
    togglePraise->SetOn(isPraised, false);
    togglePraise->SetInteractable(!isPraised);

    std::vector<std::string> names;
    // The player comes first, before the script's names, and is escaped so that markup typed into
    // a name shows as plain text.
    if (isPraised) names.push_back(engine::EscapeMarkup(ServerHelp::GetPlayerManage().GetUserInfo().Name));
    if (mDynamicCell) names.insert(names.end(), mDynamicCell->parises.begin(), mDynamicCell->parises.end());
    mTextPraise->SetText(fmt::format("\t\t{}", fmt::join(names, "、")));
    mBoxPraise->SetActive(!names.empty());
    // A scripted post keeps its reply part even without praise; an unscripted one gets it only
    // once liked.
    mBoxReply->SetActive(mDynamicCell || isPraised);
}

void ItemDyna::OnPraise(bool isOn) {
    // A like is final: switching off does nothing, and a post already liked is not saved again.
    if (!isOn || mSource.bLike == 1) return;
    mSource.bLike = 1;
    Save();
    UpdatePraise();
    UpdateHeight();
}

void ItemDyna::OnOptionChoose(const CommentCell& replyCell) {
    // Keeps each id in lstComments once, even if the same answer arrives twice.
    if (std::ranges::count(mSource.lstComments, replyCell.identy) > 0) return;
    // Recorded before UpdateReplyMarks, whose thread reads this list and would otherwise still
    // mark the choice as open.
    mSource.lstComments.push_back(replyCell.identy);
    Save();
    AppendCommentCell(replyCell);
    UpdateReplyMarks();
    UpdateHeight();
}

void ItemDyna::Save() const { ServerHelp::GetPhoneManage().SaveDynamicData(mSource.id, mSource); }

void ItemDyna::AppendCommentCell(const CommentCell& comment) {
    // The lookup adds an empty entry for a new comment, so a null node means not drawn yet. The
    // reference lets the new node go straight into the map.
    Ref<Node>& line = dictCell[&comment];
    if (line) return;
    line = lineTemplate->Instantiate(mRect);
    line->GetComponent<Text>()->SetText(CommentThread::GetLineText(comment));
    if (!Thread().CheckHasUserComment(comment)) return;
    // Stays attached after the choice is answered; ShowOptions then gets an empty list and only
    // logs. The captured comment belongs to the script, which outlives the row.
    Clickable::Of(line)->onClick.Add([this, &comment] { OnItemClick(comment); });
}

void ItemDyna::UpdateReplyMarks() {
    btnReply->SetAlpha(mDynamicCell && !Thread().GetPostOptions().empty() ? 1 : kAnsweredAlpha);
    for (const auto& [comment, line] : dictCell) {
        line->Get("CanReply")->SetActive(!Thread().GetLineOptions(*comment).empty());
    }
}

void ItemDyna::OnReply() {
    if (mDynamicCell) ShowOptions(Thread().GetPostOptions());
}

void ItemDyna::ShowOptions(const CommentThread::Cells& options) {
    if (options.empty()) return ServerHelp::LogTag("exits options choose", "[]");
    m_OnReply.Invoke(options);
}

float ItemDyna::GetBoxInfoSizeH() const {
    const float messageY = mBoxMsg->AnchoredPosition().y;
    Log::Info("GetBoxInfoSizeH sizeH {}", mBoxMsg->Height());
    Log::Info("GetBoxInfoSizeH posY {}", messageY);
    // The message's y is subtracted because it is negative below the top: height 200 at y -120
    // gives 200 + 100 + 120 = 420.
    return mBoxMsg->Height() + kButtonStripHeight - messageY;
}

float ItemDyna::GetBoxCommentSizeH() const { return mBoxGroup->Height() + kReplyPadding; }

void ItemDyna::UpdateFitterReply() {
    mBoxReply->SetHeight(GetBoxCommentSizeH());
    Log::Info("UpdateFitterReply{}", mBoxReply->Height());
}

// Pads by 10 where GetBoxCommentSizeH pads by 20, and leaves the row's own height unchanged.
void ItemDyna::UpdateReplySize() { mBoxReply->SetHeight(mBoxGroup->Height() + kReplyPadding / 2); }

void ItemDyna::UpdateHeight() {
    // Has to come first, because the heights read below depend on texts and lines that were only
    // just set.
    engine::Layout::Rebuild(GetNode());
    float height = GetBoxInfoSizeH();
    mBoxInfo->SetHeight(height);
    if (mBoxReply->IsActive()) {
        height += kReplyGap;
        // With an info part of 420, the reply part sits at -440. A comment group of 180 makes it
        // 200 high, and the bottom margin brings the row to 690.
        mBoxReply->SetAnchoredY(-height);
        UpdateFitterReply();
        Log::Info("activeInHierarchy localPosition y{}", height);
        height += mBoxReply->Height();
    }
    height += kBottomMargin;
    Log::Info("activeInHierarchy {}{}", mBoxReply->IsActive(), height);
    GetNode()->SetSize({kRowWidth, height});
}
