/*
 * Opens the phone on the chat tab and shows one panel at a time, the one that belongs to the
 * chosen tab. Each opening also goes through the friends and the player and starts a read for
 * whoever has no feed scripts in ModulePhone. Those reads are tasks that finish later and leave
 * their posts in the module.
 */
#include "phone/UIPhone.h"

#include "data/phone/PhoneFiles.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"
#include "engine/net/Http.h"
#include "phone/BoxPhoneMenum.h"
#include "phone/ModulePhone.h"
#include "phone/calls/BoxPhone.h"

namespace {

constexpr std::pair<MENUM_STYLE, const char*> kPanels[] = {{MENUM_STYLE::CHAT, "BoxChat"},
                                                           {MENUM_STYLE::DYNA, "BoxDyna"},
                                                           {MENUM_STYLE::PHONE, "BoxPhone"},
                                                           {MENUM_STYLE::FRIEND, "BoxFriend"}};

}  // namespace

void UIPhone::OnInit() { OnClick("BtnClose", UIMgr::Close<UIPhone>); }

void UIPhone::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    // The screen may come from the cache, and contacts, calls and posts may have arrived while it lay there.
    InitDynamic();
    GetComponent<BoxPhone>("BoxPhone")->UpdateAll();
    // No tab equals nullopt, so this hides all four panels. The tab bar then reports CHAT through
    // the callback, which shows the first panel and sets the title.
    ShowOnly(std::nullopt);
    GetComponent<BoxPhoneMenum>("BoxPhoneMenum")->OnInit(MENUM_STYLE::CHAT, [this](MENUM_STYLE style) {
        OnMenuClick(style);
    });
}

void UIPhone::OnMenuClick(MENUM_STYLE style) {
    ShowOnly(style);
    GetComponent<Text>("TextTitle")
        ->SetText(GetComponent<BoxPhoneMenum>("BoxPhoneMenum")->GetCurMenumLabel(style));
}

void UIPhone::ShowOnly(std::optional<MENUM_STYLE> style) {
    for (const auto& [tab, panel] : kPanels) GetComponent<PhoneTab>(panel)->SetActive(tab == style);
}

void UIPhone::InitDynamic() {
    // A poster counts as read once a post is stored, so a file that was broken or empty is asked
    // for again at the next opening.
    const auto readIfMissing = [this](int userId) {
        if (!Module<ModulePhone>().GetDynamicStoryByUser(userId)) StartTask(ReadFile(userId));
    };
    for (const auto& [id, record] : ServerHelp::GetPhoneManage().GetFriends()) readIfMissing(id);
    readIfMissing(kPlayerContactId);
}

Task UIPhone::ReadFile(int userId) {
    const std::string path = PhoneFiles::FeedScriptPath(userId);
    const engine::HttpResponse file = co_await engine::Http::Get(path);
    auto scripts = PhoneFiles::Parse<DynamicCell>(path, file.body);
    // Content that does not parse stores nothing.
    if (!scripts) co_return;
    for (DynamicCell& script : *scripts) Module<ModulePhone>().AddDynamicStory(std::move(script));
}
