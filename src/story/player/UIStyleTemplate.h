#pragma once

#include "shell/Screen.h"
#include "story/script/StoryRecords.h"

// A dialogue box. Each step that has lines gets a fresh one, which types them in turn.
class UIStyleTemplate : public Component {
public:
    // The dialog's box, hidden. A template that is missing is reported, and the usual box stands in.
    static UIStyleTemplate* Make(const Def::ConfigDialog& dialog, Node* parent);

    // Brings the box on, and runs `arrived` when it is ready for its first line.
    void Enter(Action arrived);
    bool HasNextLine() const { return contentIndex < contents.size(); }
    void TypeNextLine(Action typed);
    // Shows the whole of the line that is being typed, if there is one.
    void CompleteTyping() { dialogQuence.Complete(); }

    // Where the portraits beside this box stand; the origin when it does not say.
    Vec2 getRoleWorldPos() const { return rolePos ? rolePos->WorldPosition() : Vec2{}; }
    Vec2 getParentRolePos() const;

protected:
    void Bind(Binder& bind) override;
    void OnDisable() override { Tween::Kill(this); }

private:
    Ref<Text> textName, textContent;
    Ref<Node> rolePos;
    bool slidesIn = false;

    std::vector<std::string> contents;
    size_t contentIndex = 0;
    Tween dialogQuence;
};
