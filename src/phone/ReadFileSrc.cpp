/*
 * Asks for the four files in turn and sorts each one's content to its update in the store by name.
 * Handling the contacts also builds the controllers and ends with the condition check, so that
 * step relies on the other three tables being filled.
 */
#include "phone/ReadFileSrc.h"

#include "data/phone/PhoneFiles.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"

using namespace PhoneFiles;

void ReadFileSrc::ReadFileData() {
    // The contacts come last, because their controllers are built from the other three tables.
    for (const char* name : {kTopics, kPosts, kCalls, kContacts}) ReadFileByName(name);
}

void ReadFileSrc::ReadFileByName(std::string_view name) {
    PhoneManage::ReadFileByPath(name, ContentPath(name), OnReadFileCall);
}

void ReadFileSrc::OnReadFileCall(std::string_view name, std::string_view content) {
    PhoneManage& store = ServerHelp::GetPhoneManage();
    if (name == kTopics) {
        store.UpdateTopicItem(content);
    } else if (name == kPosts) {
        store.UpdateDynaItem(content);
    } else if (name == kCalls) {
        store.UpdateVoiceItem(content);
    } else if (name == kContacts) {
        store.UpdateMessageItem(content);
        // The controllers are built from the contacts just stored, and must stand before the check
        // below.
        store.CreateAdreessCtrl();
        store.OnUpdateCondition();
    }
}
