#pragma once
// The tile map of one scene, read from a map description file ("config/map/<id>.xml", format
// in assets/config/map/README.md): size in tiles, a zone code per tile, and named areas with
// attributes. It drives the game scene's camera (view centre, scale) and sets the scene's world
// size when it loads. A file that is missing or does not parse leaves an empty map (0 x 0).
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_scene.h"
#include "engine/ref.h"

namespace engine {

class TileMap : public Ref {
 public:
  struct Area {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // tiles
    std::set<int> attrs;                      // MapAreaAttribute values
    bool Contains(int tx, int ty) const {
      return tx >= x && ty >= y && static_cast<long long>(tx) - x < width && static_cast<long long>(ty) - y < height;
    }
  };

  static constexpr int kMaxSide = 4096;

  // On that scene (may be null: no camera or world size then), with the tile size in pixels.
  TileMap(GameScene* scene, Size tile_size);

  // Reads a package file; false (logged once per path) when it is missing or bad.
  bool Load(std::string_view path);
  // The same from text; `origin` names it in the log.
  bool LoadFromText(std::string_view xml, std::string_view origin);
  bool IsLoaded() const { return loaded_; }
  const std::string& GetPath() const { return path_; }

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  // ZONE_TYPE_NONE outside the map.
  int GetZoneType(int x, int y) const;
  // The first listed area holding the tile, or null.
  const Area* GetAreaAt(int x, int y) const;
  const std::vector<Area>& GetAreas() const { return areas_; }

  // The camera shows the centre asked for, kept so that the view does not pass the map's edge
  // on an axis where the map is at least as large as the view.
  void SetViewCenter(double x, double y);
  Vec2 GetViewCenter() const { return view_center_; }
  // Where the camera goes for that centre at the scene's screen size and camera scale.
  Vec2 CameraFor(Vec2 centre) const;
  void SetCameraScale(double scale);
  double GetCameraScale() const { return camera_scale_; }
  void SetIgnoreBlock(bool v) { ignore_block_ = v; }
  bool IsIgnoreBlock() const { return ignore_block_; }
  void Update(double elapsed) { elapsed_total_ += elapsed > 0 ? elapsed : 0; }
  double GetElapsedTotal() const { return elapsed_total_; }
  // Forgets the scene; called when the map is released (the name Release belongs to Ref).
  void DetachScene() { scene_ = nullptr; }

 private:
  GameScene* scene_;
  Size tile_size_;
  std::string path_;
  bool loaded_ = false;
  int width_ = 0, height_ = 0;
  std::vector<unsigned char> zones_;
  std::vector<Area> areas_;
  Vec2 view_center_;
  double camera_scale_ = 1;
  bool ignore_block_ = false;
  double elapsed_total_ = 0;
};

}  // namespace engine
