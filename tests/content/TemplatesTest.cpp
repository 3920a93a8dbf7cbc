/*
 * Makes every shipped template, and the templates nested in it, under an inactive node of a
 * running game, and fails if that logs an error. MakeAll builds one copy, then searches the
 * element for more and calls itself for those.
 */
#include <gtest/gtest.h>

#include "content/ShippedAssets.h"
#include "engine/assets/Element.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "playtest/driver/Driver.h"
#include "support/game/EnterHome.h"

using namespace engine;

namespace {

// Makes a copy of the element, and of each template in it, which only code would otherwise ask for.
void MakeAll(const Element& element, Node* parent) {
    Node* copy = Template("", std::make_shared<const Element>(element), true).Instantiate(parent);
    const std::function<void(const Element&)> makeNested = [&](const Element& holder) {
        for (const Element& child : holder.children) {
            // Whatever stands under a Templates tag is made in its own right, with the copy as its
            // parent; other children are only searched deeper.
            holder.tag == "Templates" ? MakeAll(child, copy) : makeNested(child);
        }
    };
    makeNested(element);
}

TEST(Templates, EveryShippedOneCanBeMadeWithoutComplaint) {
    Driver game;
    EnterHome(game);
    Node* hidden = Node::Create("Hidden");
    hidden->SetActive(false);

    // Starts after EnterHome, so that only what the making logs is counted.
    const Log::Capture log;
    int made = 0;
    ForEachShipped<Template>([&](const Template& shipped, const std::string&) {
        MakeAll(*shipped.Expanded(), hidden);
        ++made;
    });
    EXPECT_GT(made, 0);
    for (const auto& line : log.Lines()) EXPECT_LT(line.level, Log::Level::Error) << line.text;
}

}  // namespace
