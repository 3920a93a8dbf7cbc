/*
 * Builds the game's node tree and adds the entry component to its root last, because GameEntry
 * looks up the three canvas levels by name while it starts.
 */
#include "shell/app/StartGame.h"

#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Node.h"
#include "shell/app/GameEntry.h"

using engine::Node;

Node* BuildScene() {
    Node* entry = Node::Create("GameEntry");
    auto* camera = Node::Create("UICamera", entry)->AddComponent<engine::Camera>();
    Node* canvas = Node::Create("UIRoot", entry);
    canvas->AddComponent<engine::CanvasScaler>()->SetUp(camera, kCanvasSize);
    for (const char* level : {"Common", "Toast", "Top"}) Node::Create(level, canvas)->Stretch();
    return entry;
}

void StartGame() { BuildScene()->AddComponent<GameEntry>(); }
