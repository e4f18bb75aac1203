#pragma once
// The ground of a scene's map: one picture per tile, the blocked picture on blocked tiles and the
// walkable one on every other, over the map's declared size. Only the tiles that meet the screen
// are submitted, so a map of any size costs what the view shows.
#include <string>

#include "core/tile_map.h"
#include "engine/widgets.h"

class GroundLayer : public engine::Node {
 public:
  // The map's tiles at tile_size pixels each; the node's content is the whole map.
  static engine::RefPtr<GroundLayer> Create(engine::RefPtr<engine::TileMap> map, engine::Size tile_size,
                                            std::string walk_picture, std::string block_picture);

  const engine::TileMap* GetMap() const { return map_.get(); }
  const std::string& GetWalkPicture() const { return walk_.path; }
  const std::string& GetBlockPicture() const { return block_.path; }

  // Tiles [x0, x1) x [y0, y1) that meet the screen rect under that node-to-screen transform.
  struct TileRange {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
  };
  TileRange TilesMeeting(const engine::Transform& to_screen, engine::Rect screen) const;

  void Draw(engine::Renderer& r, const engine::DrawState& s) const override;
  const char* Kind() const override { return "GroundLayer"; }

 private:
  engine::RefPtr<engine::TileMap> map_;
  engine::Size tile_;
  engine::ImageSource walk_, block_;
};
