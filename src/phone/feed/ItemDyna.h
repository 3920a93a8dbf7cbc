#pragma once

#include <map>

#include "phone/feed/CommentThread.h"
#include "shell/Screen.h"

// A post's row in the feed: its text with a picture or a link, and under that its praise and its comments.
class ItemDyna : public Component {
public:
    // Raised with the answers on offer.
    engine::Signal<const CommentThread::Cells&> m_OnReply;

    // The post must have its content and a record in the store.
    void SetSource(int id);
    // Saves and draws the player's answer. What is said to it appears when the row is next built.
    void OnOptionChoose(const CommentCell& replyCell);
    // Fits the reply part more tightly about its comments than the row does by itself.
    void UpdateReplySize();

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;

private:
    void UpdateInfo(const DynamicItem& post);
    void UpdateReply();
    void UpdatePraise();
    void OnPraise(bool isOn);
    // A comment that is drawn already is not drawn again.
    void AppendCommentCell(const CommentCell& comment);
    // Marks what can still be answered: the post itself, and each of its comments.
    void UpdateReplyMarks();
    void OnReply();
    void OnItemClick(const CommentCell& source) { ShowOptions(Thread().GetLineOptions(source)); }
    void ShowOptions(const CommentThread::Cells& options);
    float GetBoxInfoSizeH() const;
    float GetBoxCommentSizeH() const;
    void UpdateFitterReply();
    void UpdateHeight();
    void Save() const;
    CommentThread Thread() const { return {*mDynamicCell, mSource.lstComments}; }

    Ref<Node> mBoxInfo, mBoxMsg, mImage, mLink, btnReply;
    Ref<Node> mBoxReply, mBoxGroup, mBoxPraise, mRect;
    Ref<Text> mTextContent, mTextLink, mTextPraise;
    Ref<Toggle> togglePraise;
    TemplatePtr lineTemplate;

    DynamicData mSource;
    // Kept by the phone module for the run. Null for a post without a script.
    const DynamicCell* mDynamicCell = nullptr;
    std::map<const CommentCell*, Ref<Node>> dictCell;
};
