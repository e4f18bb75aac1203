#pragma once
// Draws the DrawItems of a frame with an SDL renderer onto its current target, a canvas of the
// design (screen) size. Screen space has y upwards; the canvas row 0 is the top.
//
// Images come through the current FileSystem and are cached by path; an image that cannot be
// drawn (unreadable or broken file, a frame rect outside its texture) is logged once and drawn
// as a labelled placeholder box, like a path that resolves to nothing. Texts use one TrueType
// font at the pixel size they are shown; without the font they draw as outlined boxes.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/render.h"

struct SDL_Renderer;

namespace engine {

// The CJK font of the desktop build, or "" when none of the usual places has it.
std::string FindDefaultFont();

class SdlRenderer : public Renderer {
 public:
  // Does not own the SDL renderer. An empty font path draws every text as a box.
  SdlRenderer(SDL_Renderer* renderer, std::string font_path);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // The canvas height that screen y is flipped against.
  void SetCanvasSize(Size s);
  Size GetCanvasSize() const;

  void BeginFrame() override;
  void Submit(const Node& node, const DrawItem& item, const DrawState& state) override;
  void EndFrame() override;

  // Lines of white text on a dark band from the canvas's top-left, over what the frame drew.
  void DrawStatsLines(const std::vector<std::string>& lines);
  // Items submitted since the last BeginFrame.
  std::size_t SubmittedCount() const;

  bool HasFont() const;
  std::size_t CachedImageCount() const;
  std::size_t CachedImageBytes() const;  // decoded pixels of the cached pictures
  std::size_t CachedTextCount() const;
  std::size_t PlaceholderCount() const;  // placeholders drawn in the last frame
  // The image paths of those placeholders, in draw order (a path drawn twice is listed twice).
  const std::vector<std::string>& PlaceholderLabels() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
