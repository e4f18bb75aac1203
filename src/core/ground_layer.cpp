/*
 * Draws a tile map's ground by carrying the screen rectangle back into the node's own space and
 * submitting just the tiles that overlap it. Create fixes the map, tile size and both pictures;
 * Draw then picks the rectangle, gets a half-open tile range from TilesMeeting and draws one
 * picture per tile in it.
 */
#include "core/ground_layer.h"

#include <algorithm>
#include <cmath>

#include "core/map_zone_type.h"
#include "engine/game_scene.h"
#include "engine/render.h"

engine::RefPtr<GroundLayer> GroundLayer::Create(engine::RefPtr<engine::TileMap> map, engine::Size tile_size,
                                                std::string walk_picture, std::string block_picture) {
  auto g = engine::MakeRef<GroundLayer>();
  g->map_ = std::move(map);
  g->tile_ = tile_size;
  g->walk_.Set(std::move(walk_picture));
  g->block_.Set(std::move(block_picture));
  // Without a map the node gets a zero content size.
  const int w = g->map_ ? g->map_->GetWidth() : 0, h = g->map_ ? g->map_->GetHeight() : 0;
  g->SetContentSize({w * tile_size.width, h * tile_size.height});
  return g;
}

GroundLayer::TileRange GroundLayer::TilesMeeting(const engine::Transform& to_screen, engine::Rect screen) const {
  TileRange r;
  // The negated tests also catch NaN sizes, and the default range is empty, so a caller's loops
  // simply do nothing.
  if (!map_ || !(tile_.width > 0) || !(tile_.height > 0)) return r;
  const engine::Rect local = to_screen.Inverse().ApplyRect(screen);
  // A tile that only touches the screen's edge is not drawn.
  auto first = [](double v, double size, int count) {
    // Clamped while still a double, because casting an out-of-range double to int is undefined.
    // With 48-pixel tiles, a left edge at 100 gives floor(2.08) = 2.
    return static_cast<int>(std::clamp(std::floor(v / size), 0.0, static_cast<double>(count)));
  };
  auto end = [](double v, double size, int count) {
    // The end is exclusive: a right edge at 96 gives ceil(2.0) = 2, which leaves out tile 2,
    // starting at 96.
    return static_cast<int>(std::clamp(std::ceil(v / size), 0.0, static_cast<double>(count)));
  };
  r.x0 = first(local.MinX(), tile_.width, map_->GetWidth());
  r.x1 = end(local.MaxX(), tile_.width, map_->GetWidth());
  r.y0 = first(local.MinY(), tile_.height, map_->GetHeight());
  r.y1 = end(local.MaxY(), tile_.height, map_->GetHeight());
  return r;
}

void GroundLayer::Draw(engine::Renderer& r, const engine::DrawState& s) const {
  if (!map_) return;
  engine::Rect screen;
  if (s.clipped) screen = s.clip;
  else if (const engine::GameScene* scene = engine::GameScene::Current())
    screen = engine::Rect(0, 0, scene->GetScreenSize().width, scene->GetScreenSize().height);
  else screen = s.transform.ApplyRect(engine::Rect(0, 0, GetContentSize().width, GetContentSize().height));
  const TileRange range = TilesMeeting(s.transform, screen);
  for (int y = range.y0; y < range.y1; ++y)
    for (int x = range.x0; x < range.x1; ++x) {
      const engine::ImageSource& pic = map_->GetZoneType(x, y) == ZONE_TYPE_BLOCK ? block_ : walk_;
      pic.Draw(*this, r, s, engine::Rect(x * tile_.width, y * tile_.height, tile_.width, tile_.height), false, false,
               false);
    }
}
