#include "phone/ReadFileSrc.h"

#include "data/phone/PhoneFiles.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"
#include "engine/core/Files.h"

namespace {

// A missing file reads as empty.
std::string ReadFileByName(std::string_view name) {
    return engine::ReadFile(PhoneFiles::ContentPath(name)).value_or("");
}

}  // namespace

void ReadFileSrc::ReadFileData() {
    PhoneManage& store = ServerHelp::GetPhoneManage();
    store.UpdateTopicItem(ReadFileByName(PhoneFiles::kTopics));
    store.UpdateDynaItem(ReadFileByName(PhoneFiles::kPosts));
    store.UpdateVoiceItem(ReadFileByName(PhoneFiles::kCalls));
    store.UpdateMessageItem(ReadFileByName(PhoneFiles::kContacts));
    store.CreateAdreessCtrl();
    store.OnUpdateCondition();
}
