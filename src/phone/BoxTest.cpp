/*
 * Exposes three handlers by name: two fire events with a sample or default record, and the third
 * clears the store's cache directly.
 */
#include "phone/BoxTest.h"

#include "data/defs/EventDef.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"

ENGINE_COMPONENT(BoxTest);

void BoxTest::OnCreate() {
    Expose("OnTestMessage", [] { EventMgr::FireEvent(EventDef::MessageEventStart, TopicItem::Sample()); });
    Expose("OnTestVoice", [] { EventMgr::FireEvent(EventDef::VoiceEventStart, VoiceItem{}); });
    Expose("OnClearCache", [] { ServerHelp::GetPhoneManage().ClearCache(); });
}
