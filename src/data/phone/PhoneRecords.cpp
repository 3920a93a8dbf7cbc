/*
 * Reads the game clock for Now, which stamps the records that Unlock builds.
 */
#include "data/phone/PhoneRecords.h"

#include "data/rules/TimeManage.h"

PhoneTime PhoneTime::Now() { return {TimeManage::Instance()->GetfCurSerTime()}; }

TopicData TopicData::Unlock(int topicId, int npcId) {
    return {topicId, std::to_string(npcId), topicId, 1, 0, PhoneTime::Now(), {}};
}
