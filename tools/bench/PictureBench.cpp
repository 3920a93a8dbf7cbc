/*
 * Compares how long a screen's pictures take to decode as PNG and in the form the content holds,
 * one after the other, side by side, and for the largest picture alone. PicturesOf opens the
 * screen in a game of its own and gathers the files; the benchmarks then decode those from memory,
 * so neither opening nor gathering is timed.
 */
#include <benchmark/benchmark.h>

#include "bench/ScreenBench.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "hub/home/UIHome.h"
#include "hub/stress/UIStress.h"
#include "hub/talent/UIAbility.h"
#include "hub/world/UIWorld.h"
#include "support/engine/Pictures.h"

using namespace engine;

namespace {

enum class Form { Png, Packed };

// The pictures that a screen shows once it is open, as the content holds them or as PNG.
template <class Screen>
std::vector<std::string> PicturesOf(Form form) {
    using Kestrel::UIMgr;
    // The game lives only as long as this function, so the files are gathered as strings of their
    // own that outlast it.
    Driver game;
    EnterHome(game);
    UIMgr::Open<Screen>();
    while (!UIMgr::IsOpen<Screen>()) game.Frames();
    std::vector<std::string> files;
    for (const TexturePtr& texture : PicturesBelow(*UIMgr::getUI<Screen>()->GetNode())) {
        // Textures that do not come from a file have nothing stored to decode.
        if (!texture->IsFile()) continue;
        files.emplace_back(texture->File());
        // A file that already begins with the PNG signature is kept as it is; others are decoded
        // and written anew. Packed leaves every file untouched, so a picture stored as PNG is the
        // same in both forms.
        if (form == Form::Png && !files.back().starts_with("\x89PNG"))
            files.back() = ToPng(*Pixels::Decode(files.back()));
    }
    return files;
}

// Adds up the stored files, not the decoded pixels: 3,145,728 bytes are reported as 3 MiB.
void Count(benchmark::State& state, const std::vector<std::string>& files) {
    size_t bytes = 0;
    for (const std::string& file : files) bytes += file.size();
    state.counters["pictures"] = static_cast<double>(files.size());
    state.counters["stored_MiB"] = static_cast<double>(bytes) / (1 << 20);
}

// Each picture after the other on one core, coloured for the card as the game does.
template <class Screen, Form form>
void DecodeOnOneCore(benchmark::State& state) {
    const std::vector<std::string> files = PicturesOf<Screen>(form);
    for (auto _ : state) {
        for (const std::string& file : files) {
            std::optional<Pixels> pixels = Pixels::Decode(file);
            pixels->Premultiply();
            benchmark::DoNotOptimize(pixels->bytes.data());
        }
    }
    Count(state, files);
}

// As a screen's pictures are decoded ahead of its opening.
template <class Screen, Form form>
void DecodeSideBySide(benchmark::State& state) {
    const std::vector<std::string> files = PicturesOf<Screen>(form);
    // The views point into the strings of `files`, which must stay unchanged while they are used.
    const std::vector<std::string_view> views(files.begin(), files.end());
    for (auto _ : state) benchmark::DoNotOptimize(Pixels::DecodeSideBySide(views, true));
    Count(state, files);
}

// The largest picture of all, the map's town.
template <Form form>
void DecodeLargest(benchmark::State& state) {
    std::vector<std::string> files = PicturesOf<UIWorld>(form);
    // Largest by decoded bytes, as a small file can hold a big picture. The result is dereferenced
    // at once, so the screen must show at least one picture from a file.
    const std::string largest = *std::ranges::max_element(
        files, {}, [](const std::string& file) { return Pixels::Decode(file)->bytes.size(); });
    for (auto _ : state) benchmark::DoNotOptimize(Pixels::DecodeSideBySide({largest}, true));
    Count(state, {largest});
}

// Side by side is timed by the wall clock, since the main thread's processor time would leave out
// work done on other threads. The last line has no semicolon; each use supplies it.
#define PICTURES_OF(Screen)                                                                       \
    BENCHMARK(DecodeOnOneCore<Screen, Form::Png>)->Unit(benchmark::kMillisecond);                 \
    BENCHMARK(DecodeOnOneCore<Screen, Form::Packed>)->Unit(benchmark::kMillisecond);              \
    BENCHMARK(DecodeSideBySide<Screen, Form::Png>)->Unit(benchmark::kMillisecond)->UseRealTime(); \
    BENCHMARK(DecodeSideBySide<Screen, Form::Packed>)->Unit(benchmark::kMillisecond)->UseRealTime()

PICTURES_OF(UIWorld);
PICTURES_OF(UIStress);
PICTURES_OF(UIHome);
PICTURES_OF(UIAbility);
BENCHMARK(DecodeLargest<Form::Png>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DecodeLargest<Form::Packed>)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
