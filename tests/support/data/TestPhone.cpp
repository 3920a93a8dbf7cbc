/*
 * Fills the shared phone store: its own data first, then the given content, and conditions last,
 * over everything added.
 */
#include "support/data/TestPhone.h"

PhoneManage& LoadPhone(const PhoneContent& content) {
    PhoneManage& store = ServerHelp::GetPhoneManage();
    store.GetData();
    store.UpdateTopicItem(content.topics);
    store.UpdateDynaItem(content.posts);
    store.UpdateVoiceItem(content.calls);
    store.UpdateMessageItem(content.contacts);
    store.CreateAdreessCtrl();
    store.OnUpdateCondition();
    return store;
}
