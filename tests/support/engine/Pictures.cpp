/*
 * Wraps the pixels in a surface and has SDL_image write them as a PNG straight into a string's
 * memory.
 */
#include "support/engine/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

std::string ToPng(engine::Pixels pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.bytes.data(), pixels.width, pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    // Even pixels that do not compress at all fit.
    std::string png(pixels.bytes.size() + pixels.height + (1 << 16), '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool written = surface && IMG_SavePNG_RW(surface, stream, 0) == 0;
    // The stream's position is the length written, so it must be read before the stream is closed.
    png.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    if (!written) throw std::runtime_error(SDL_GetError());
    return png;
}
