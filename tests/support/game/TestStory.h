#pragma once

#include <string>

#include "playtest/driver/Driver.h"

// The whole game with a player at home, past the guide, and the means to play stories on it.
class TestStory : public Driver {
public:
    TestStory();

    // Opens a shipped story, and waits for its file to be read.
    void Open(const std::string& name);
    // The same for a story of the test's own, which is called "tale". The text is its JSON.
    void OpenText(const std::string& json);
    void TapScreen();
    // Taps on until a line that starts so is being typed. Throws when none comes.
    void ReadUpTo(const std::string& line);
    void ReadUntil(const std::function<bool()>& condition);

    // Plays a shipped story to its end, taking the second of any choices.
    void PlayThrough(const std::string& name);

    // The names of the main line's stories.
    static std::vector<std::string> Shipped();
    static bool IsPlaying();
    // The whole of the line in the box, and whose it is; empty when no box is shown.
    static std::string Line();
    static std::string Speaker();

    // A step in which that speaker says the lines, with more members if there are any.
    static std::string Says(const std::string& speaker, const std::vector<std::string>& lines,
                            const std::string& more = "");

    // How often a story's end action has run.
    int completed = 0;

private:
    engine::TempFolder tales;
};

// The text of a story file, from the ids and the JSON of its steps.
std::string Tale(const std::vector<std::pair<int, std::string>>& steps);
