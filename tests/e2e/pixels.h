#pragma once
// Counting pixels of a screenshot that pass a test, in a box (top-left origin).
#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace e2e {

// `pass(r, g, b)` decides each pixel; pixels outside the picture are not counted.
template <class Pass>
int CountPixels(SDL_Surface* png, SDL_Rect box, Pass pass) {
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgb) return 0;
  int n = 0;
  for (int y = std::max(0, box.y); y < std::min(rgb->h, box.y + box.h); ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
    for (int x = std::max(0, box.x); x < std::min(rgb->w, box.x + box.w); ++x) {
      const std::uint8_t* p = row + x * 4;
      n += pass(int{p[0]}, int{p[1]}, int{p[2]}) ? 1 : 0;
    }
  }
  SDL_FreeSurface(rgb);
  return n;
}

}  // namespace e2e
