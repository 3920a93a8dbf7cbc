/*
 * Shows one topic at a time and follows its player in ModulePhone through events. Opened for a
 * contact, it picks among the unfinished topics; OnSelectedMsg then joins the player that exists,
 * or reads the script and starts one. liveTopicId names the topic whose events are let in, and
 * stays empty while a finished conversation is on view. Players run on without this screen, so on
 * joining one the lines said so far are taken from it first.
 */
#include "phone/chat/UITopic.h"

#include "data/defs/EventDef.h"
#include "data/phone/PhoneFiles.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"
#include "engine/net/Http.h"
#include "phone/ModulePhone.h"
#include "phone/chat/BoxChatGroup.h"
#include "phone/chat/BoxOptionChoose.h"
#include "phone/chat/BoxTopicChoose.h"
#include "phone/history/UIHistory.h"

void UITopic::OnInit() {
    textTitle = GetComponent<Text>("TextTitle");
    btnHistory = GetChildObject("BtnHistory");
    column = GetComponent<BoxChatGroup>("BoxChatGroup");
    replies = GetComponent<BoxOptionChoose>("BoxOptionChoose");
    chooser = GetComponent<BoxTopicChoose>("BoxTopicChoose");

    OnClick("BtnClose", UIMgr::Close<UITopic>);
    OnClick("BtnHistory", [this] { OnBtnHistoryClick(); });
    chooser->m_OnClick.Add(this, [this](int topicId) { OnSelectedMsg(topicId); });
}

void UITopic::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    ClearConversation();
    replies->GetNode()->SetActive(false);
    chooser->GetNode()->SetActive(false);
    btnHistory->SetActive(false);
    contactId.reset();

    // Missing arguments mean contact 0, not a topic.
    const int id = args.GetOr(0, 0);
    if (args.GetOr(1, false)) {
        ShowHisTory(ServerHelp::GetPhoneManage().GetMessageDataByTopicId(id));
    } else {
        ShowTopicMessage(id);
    }
    EventMgr::On(EventDef::NpcMessage, this, &UITopic::OnUpdateMessage);
    EventMgr::On(EventDef::UserMessage, this, &UITopic::OnUpdateUserData);
    EventMgr::On(EventDef::MessageComplete, this, &UITopic::OnTopicEnd);
}

void UITopic::OnClose() {
    EventMgr::Off(EventDef::NpcMessage, this, &UITopic::OnUpdateMessage);
    EventMgr::Off(EventDef::UserMessage, this, &UITopic::OnUpdateUserData);
    EventMgr::Off(EventDef::MessageComplete, this, &UITopic::OnTopicEnd);
    UIBase::OnClose();
}

void UITopic::ClearConversation() {
    // A script read that is still under way belongs to the topic being left.
    StopTasks();
    liveTopicId.reset();
    column->ClearUI();
    replies->HideOption();
    chooser->HideTopic();
}

void UITopic::ShowTopicMessage(int adressId) {
    const PhoneManage& store = ServerHelp::GetPhoneManage();
    const AdressItem* contact = store.GetAddresItem(adressId);
    const AdressCtrl* controller = store.GetAdressCellById(adressId);
    // contactId stays empty here, so the history button would open nothing.
    if (!contact || !controller) return textTitle->SetText("");
    textTitle->SetText(contact->name);
    contactId = adressId;

    const TopicCtrl& topics = controller->GetTopicCtrl();
    const auto unfinished = topics.GetUnCompleteTopics();
    // Two or more unfinished topics bring up the chooser. Otherwise an unlocked one goes straight
    // on, and with none the last finished conversation is shown, or an empty column if there is
    // none.
    if (unfinished.size() > 1) {
        Log::Info("多个已解锁未完成的 显示列表选项");
        ShowTopicChoose(unfinished);
    } else if (const TopicData* only = topics.GetNewUnlockMessage()) {
        Log::Info("只存在一条未完成的，继续显示当前未完成的{}", only->ChatId);
        OnSelectedMsg(only->ChatId);
    } else {
        ShowHisTory(topics.GetNewCompleteMessage());
    }
}

void UITopic::ShowTopicChoose(const std::vector<const TopicItem*>& unfinished) {
    chooser->SetSource(unfinished);
    chooser->ShowTopic();
}

void UITopic::ShowHisTory(const TopicData* data) {
    btnHistory->SetActive(true);
    // This also empties liveTopicId, so lines from players that are still running do not land
    // below the saved ones.
    ClearConversation();
    if (!data) return;

    const PhoneManage& store = ServerHelp::GetPhoneManage();
    // When the screen was opened by topic id, contactId is not known yet, and the history button
    // needs it.
    if (const TopicItem* topic = store.GetTopicById(data->ChatId)) contactId = topic->npcId;
    if (data->Completed != 1) return OnSelectedMsg(data->ChatId);
    // Saved conversations are found by the record's Id, whereas topics and players go by ChatId.
    column->AppendConversation(store.GetHistoryTopic(data->Id));
}

void UITopic::OnSelectedMsg(int topicId) {
    ClearConversation();
    liveTopicId = topicId;
    const TopicStoryCtrl* player = Module<ModulePhone>().GetStoryCtrl(topicId);
    // The lines then arrive as events once the player has started. liveTopicId is set above, so
    // OnUpdateMessage lets them in.
    if (!player) return StartTask(ReadFile(topicId));

    column->AppendConversation(player->GetCompMsg());
    // The player may have announced its waiting step or its end before this screen was listening,
    // so both are asked for here.
    OfferWaitingReply();
    if (player->GetIsComplete()) OnTopicEnd();
}

Task UITopic::ReadFile(int topicId) {
    const std::string path = PhoneFiles::ChatScriptPath(topicId);
    const engine::HttpResponse file = co_await engine::Http::Get(path);
    // A broken script is not played, or the topic would be marked finished with nothing said.
    auto steps = PhoneFiles::Parse<TopicCell>(path, file.body);
    // With no player added, choosing the topic again reads the file again.
    if (!steps) co_return;

    ChatScript script;
    // Of two steps with the same number the later one in the file wins: 0, 1, 1 gives two steps.
    for (TopicCell& step : *steps) script.insert_or_assign(step.id, std::move(step));
    Module<ModulePhone>().AddStoryCtrl(topicId, std::move(script));
}

void UITopic::OfferWaitingReply() {
    // liveTopicId must hold a topic here. OnSelectedMsg has just set it, and OnUpdateUserData has
    // matched the prompt against it.
    const TopicStoryCtrl* player = Module<ModulePhone>().GetStoryCtrl(*liveTopicId);
    const TopicCell* step = player ? player->GetWaitingStep() : nullptr;
    if (!step) return;
    replies->SetSource(*liveTopicId, *step);
    replies->ShowOption();
    // The height is read after SetSource has put the choices in.
    column->MakeRoom(replies->Height());
}

void UITopic::OnBtnHistoryClick() {
    if (contactId) UIMgr::Open<UIHistory>(*contactId);
}

void UITopic::OnUpdateMessage(const MessageCell& message) {
    // An empty liveTopicId equals no topic id, so nothing passes while no topic is live.
    if (message.topicId != liveTopicId) return;
    // The player's own reply comes back through this event too, so the column is let down again
    // when the reply sheet goes.
    column->MakeRoom(0);
    column->AppendMessageCell(message);
}

void UITopic::OnUpdateUserData(const MessageCell& prompt) {
    if (prompt.topicId == liveTopicId) OfferWaitingReply();
}
