/*
 * Reads commands as text, finds each by name in the joined engine and game tables, and runs it
 * with a Line from which it takes its arguments. Answer turns values and exceptions into printed
 * lines, while Include runs a whole file through a nested Script on the same driver and lets the
 * first failure out. Both skip blank and # lines, as Execute fails on a line without a word.
 */
#include "playtest/driver/Script.h"

#include <filesystem>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

using engine::Fail, engine::Trim;

namespace {

// A script read by Answer has depth 0, so includes nest eight deep and the ninth fails, which
// stops a file that includes itself.
constexpr int kDeepestInclude = 8;

bool IsBlank(std::string_view line) { return Trim(line).empty() || Trim(line).starts_with('#'); }

std::vector<Script::Command> AllCommands() {
    std::vector<Script::Command> all = EngineCommands();
    all.insert(all.end(), GameCommands().begin(), GameCommands().end());
    return all;
}

}  // namespace

bool Script::Line::IsAtEnd() const { return Trim(rest).empty(); }

std::string Script::Line::Word() {
    rest = Trim(rest);
    if (rest.empty()) Fail("an argument is missing");
    // Only a space outside quotes ends the word: "a b" c gives "a b" and leaves c. An unclosed
    // quote runs to the end of the line.
    size_t end = 0;
    for (bool quoted = false; end < rest.size() && (quoted || rest[end] != ' '); ++end)
        quoted ^= rest[end] == '"';
    return std::string(std::exchange(rest, rest.substr(end)).substr(0, end));
}

std::string Script::Line::Rest() { return std::string(Trim(std::exchange(rest, ""))); }

double Script::Line::Number() {
    const std::string word = Word();
    if (const auto whole = engine::ParseInt(word)) return *whole;
    if (const auto number = engine::ParseFloat(word)) return *number;
    Fail("\"{}\" is no number", word);
}

// Only a missing argument gives the fallback; a word that is no number still fails.
double Script::Line::NumberOr(double fallback) { return IsAtEnd() ? fallback : Number(); }

std::string Script::Execute(std::string_view text) {
    Line line(text);
    const std::string name = line.Word();
    for (const Command& command : AllCommands()) {
        if (command.name != name) continue;
        std::string value = command.run(*this, line);
        // Checked after the run, as only the command knows how many words it takes. What it has
        // done by then stands.
        if (!line.IsAtEnd()) Fail("{} has no use for \"{}\"", name, line.Rest());
        return value;
    }
    Fail("there is no command \"{}\"", name);
}

void Script::Include(const std::string& path) {
    const std::filesystem::path file = std::filesystem::path(folder) / path;
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) Fail("{} cannot be read", file.string());
    if (depth >= kDeepestInclude) Fail("scripts include one another without end");

    Script inner(driver);
    inner.depth = depth + 1;
    inner.folder = file.parent_path();
    int number = 0;
    for (const std::string& line : engine::Split(*text, '\n')) {
        ++number;
        try {
            if (!IsBlank(line)) inner.Execute(line);
        } catch (const std::exception& error) {
            Fail("{}:{}: {}", path, number, error.what());
        }
    }
}

bool Script::Answer(std::istream& commands, std::ostream& answers, bool stopAtFailure) {
    bool passed = true;
    int number = 1;
    // Blank lines are counted too, so the number in an error is that of the line in the file.
    for (std::string line; (passed || !stopAtFailure) && std::getline(commands, line); ++number) {
        if (IsBlank(line)) continue;
        std::string answer;
        try {
            const std::string value = Execute(line);
            answer = value.empty() ? "ok" : "ok " + value;
        } catch (const std::exception& error) {
            answer = fmt::format("error {} (line {})", error.what(), number);
            passed = false;
        }
        // Escaped line breaks keep an answer to one line, and endl flushes it, so a program that
        // waits for it on a pipe can go on.
        answers << engine::ReplaceAll(answer, "\n", "\\n") << std::endl;
    }
    return passed;
}

std::string Script::Help() {
    std::string help = "Commands:\n";
    for (const Command& command : AllCommands()) {
        help += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.arguments),
                            command.meaning);
    }
    return help;
}
