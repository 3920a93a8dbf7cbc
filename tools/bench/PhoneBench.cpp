/*
 * Times two heavy loads on the phone: checking the unlock conditions of a thousand topics, and
 * scrolling a conversation of two hundred bubbles. Both make up their data first and check that it
 * arrived, so that an empty phone cannot pass for a fast one.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/render/Painter.h"
#include "phone/chat/UITopic.h"
#include "playtest/driver/Driver.h"
#include "support/data/TestPhone.h"
#include "support/game/EnterHome.h"

namespace {

// Should take 1 ms or less. The log lines are composed, but not printed.
void PhoneUnlockCheckOf1000Items(benchmark::State& state) {
    constexpr int kItems = 1000;
    std::vector<int> ids;
    std::vector<std::string> topics;
    for (int id = 1; id <= kItems; ++id) {
        ids.push_back(id);
        // By turns a weight and a level that nobody has.
        const char* condition = id % 2 ? R"({"id":3,"val":1})" : R"({"id":5,"val":999})";
        topics.push_back(fmt::format(R"({{"id":{},"npcId":1,"conditions":[{}]}})", id, condition));
    }
    TestPlayer player;
    // One contact holds all the topics: its topicids list is the joined IDs 1 to 1000.
    PhoneManage& store = LoadPhone(
        {fmt::format(R"([{{"id":1,"topicids":[{}],"dynamicIds":[],"voiceIds":[]}}])", fmt::join(ids, ",")),
         fmt::format("[{}]", fmt::join(topics, ",")), "", ""});
    // SkipWithError does not leave the function; it marks the run as failed and keeps the loop
    // below from running.
    if (store.GetAdressCellById(1)->GetTopicCtrl().GetTopics().size() != kItems)
        state.SkipWithError("not loaded");
    for (auto _ : state) store.OnUpdateCondition();
}
BENCHMARK(PhoneUnlockCheckOf1000Items)->Unit(benchmark::kMillisecond);

// A whole frame and its draw list. Should take 0.5 ms or less.
void PhoneScrollOf200Bubbles(benchmark::State& state) {
    constexpr int kBubbles = 200;
    constexpr int kTopic = 101;
    constexpr float kUnitsAFrame = 40;
    Driver game;
    EnterHome(game);

    PhoneTable<MessageCell> conversation;
    for (int step = 0; step < kBubbles; ++step) {
        // Steps 0, 3, 6 and so on are the player's own, which makes 67 of the 200 bubbles SELF and
        // 133 NPC.
        conversation[step] = {step,
                              kTopic,
                              std::nullopt,
                              fmt::format("第 {} 句：今天的海特别蓝，一起去跑步吧！", step),
                              step % 3 ? ChatDir::NPC : ChatDir::SELF,
                              ChatStyle::DIALOG};
    }
    // The conversation is stored before the screen opens on the same topic, so that it is there to
    // be shown.
    ServerHelp::GetPhoneManage().SaveMessageCell(kTopic, conversation);
    UIMgr::Open<UITopic>(kTopic, true);
    auto* column = game.Until("BoxChatGroup")->GetComponent<engine::ScrollRect>();
    game.Wait(1);
    if (column->Content()->ChildCount() != kBubbles) state.SkipWithError("the conversation is not shown");

    engine::DrawList list;
    float offset = 0;
    for (auto _ : state) {
        // Past the end the offset wraps to the top: with a MaxOffset of 1000, 980 + 40 becomes 20.
        // The conversation must be taller than its view, since fmod by zero gives no number.
        offset = std::fmod(offset + kUnitsAFrame, column->MaxOffset());
        column->SetOffset(offset);
        game.Frames();
        engine::Painter::PaintScene(list, engine::Run::Options().screenSize);
    }
}
BENCHMARK(PhoneScrollOf200Bubbles)->Unit(benchmark::kMillisecond);

}  // namespace
