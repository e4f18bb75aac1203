#pragma once
// Counting pixels of a screenshot that pass a test, in a box (top-left origin).
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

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

// Pixels of the box whose colour differs by more than `by` in a channel between two pictures of
// one size (-1 when they cannot be compared).
inline int DifferingPixels(SDL_Surface* a, SDL_Surface* b, SDL_Rect box, int by = 40) {
  if (!a || !b || a->w != b->w || a->h != b->h) return -1;
  SDL_Surface* ra = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* rb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
  int n = ra && rb ? 0 : -1;
  if (n == 0) {
    for (int y = std::max(0, box.y); y < std::min(ra->h, box.y + box.h); ++y) {
      const auto* pa = static_cast<const std::uint8_t*>(ra->pixels) + y * ra->pitch;
      const auto* pb = static_cast<const std::uint8_t*>(rb->pixels) + y * rb->pitch;
      for (int x = std::max(0, box.x); x < std::min(ra->w, box.x + box.w); ++x) {
        bool differs = false;
        for (int c = 0; c < 3; ++c) differs = differs || std::abs(int{pa[x * 4 + c]} - int{pb[x * 4 + c]}) > by;
        n += differs ? 1 : 0;
      }
    }
  }
  SDL_FreeSurface(ra);
  SDL_FreeSurface(rb);
  return n;
}

}  // namespace e2e
