#pragma once

#include <functional>
#include <string>

#include "playtest/driver/Driver.h"

// Touches the screen at a person's pace. They put away the announcements that come between a player and the
// next button, and throw when that button cannot be reached.
class Hands {
public:
    explicit Hands(Driver& driver) : game(driver) {}

    // The class of the screen in front; empty while there is none.
    static std::string Front();
    static bool CanTap(std::string_view path);

    // Takes the moment that a person needs to see what is there.
    void Look() { game.Wait(kLookSeconds); }
    void Tap(std::string_view path);
    // Taps, and waits for the screen to come to the front.
    void Open(std::string_view path, std::string_view screen);
    void Close(const std::string& screen);
    // Drags the list upward, or else back, until the item in it can be tapped.
    void ScrollTo(const std::string& list, const std::string& item);
    // Puts away announcements until the condition holds.
    void Await(std::string_view what, const std::function<bool()>& condition,
               float seconds = kPatienceSeconds);
    void AwaitScreen(std::string_view screen);
    // False when no announcement is in front.
    bool Acknowledge();

private:
    static constexpr float kLookSeconds = 0.7f;
    static constexpr float kPatienceSeconds = 15;

    Driver& game;
};
