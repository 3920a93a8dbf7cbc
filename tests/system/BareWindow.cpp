// A window with nothing in it, made and shown as the game makes and shows its own: what the game's time to
// its first picture, and its cost at rest, are measured against.
//
//     bare_window [WIDTH HEIGHT [stay]]
//
// With "stay" it waits for the window to be closed, looking for events sixty times a second as the game does.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const int width = argc > 2 ? std::atoi(argv[1]) : 375, height = argc > 2 ? std::atoi(argv[2]) : 667;
    bool stay = argc > 3 && std::strcmp(argv[3], "stay") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::puts("the first picture is shown");
    std::fflush(stdout);
    for (SDL_Event event; stay;) {
        while (SDL_PollEvent(&event)) stay = event.type != SDL_QUIT;
        SDL_Delay(1000 / 60);
    }
    SDL_Quit();
    return 0;
}
