#pragma once
// The map helper: holds the tile map of the current scene and what the client knows about its
// tiles — zone tests, mining and hide-all marks, the mining tour, per-tile counts of monsters,
// players, NPCs and the own role — and the camera's view centre, held back while a map loads.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/render_unit.h"
#include "core/tile_map.h"
#include "engine/ref.h"
#include "runtime/singleton_slot.h"

class HandleGameMapHandler : public Singleton<HandleGameMapHandler, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[HandleGameMapHandler] attempt to create singleton twice!";

  // What the scene layer tells the helper; a link left empty answers as nothing (no own role,
  // no area attributes, no loading screen), logged once.
  struct SceneLinks {
    std::function<std::optional<TilePoint>()> main_role_tile;
    std::function<bool(int attribute)> cur_area_has_attr;  // MapAreaAttribute
    std::function<bool()> is_loading_screen_loading;
  };

  explicit HandleGameMapHandler(HandleRenderUnit& render_unit);
  ~HandleGameMapHandler();
  HandleGameMapHandler(const HandleGameMapHandler&) = delete;
  HandleGameMapHandler& operator=(const HandleGameMapHandler&) = delete;

  void SetSceneLinks(SceneLinks links) { links_ = std::move(links); }

  // Releases the old map and loads "config/map/<scene id>.xml"; the view centre is held back
  // until OnLoadingSceneQuit.
  void ChangeScene(int scene_id);
  void ReleaseAllMap();
  void Update(double now, double elapsed);
  engine::TileMap* GetGameMap() const { return game_map_.get(); }
  bool IsMapLoading() const { return is_map_loading_; }

  // Marks the mining tiles and appends the greedy nearest-neighbour tour from the own role.
  void CheckMining();
  // Marks the hide-all tiles; true when the map holds any.
  bool CheckHideArea();
  const std::vector<TilePoint>& GetMiningCellList() const { return special_cell_pos_list_; }
  // Removes and returns the tile of the list nearest to (x, y) by |dx| + |dy|; the first wins a tie.
  static std::optional<TilePoint> GetNearPoint(std::vector<TilePoint>& list, int x, int y);
  // The tour tile nearest to (x, y), made the current tour position.
  std::optional<TilePoint> CalAutoPoint(int x, int y);
  // The tour tile after the current one, wrapping to the first.
  std::optional<TilePoint> GetNextAutoPoint();
  int GetCircleIndex() const { return circle_index_; }
  int GetCircleCurIndex() const { return circle_cur_i_; }

  // Map width * y + x; nothing for a tile outside the current map.
  std::optional<std::int64_t> GetCellIndex(int x, int y) const;
  void SetCellPropertyXY(int x, int y, int bits);
  int GetCellPropertyXY(int x, int y, int bits) const;

  void setViewCenterPoint(double x, double y);
  engine::Vec2& GetViewCenterPoint() { return view_cneter_pos_; }
  void ResetViewCenterPoint();
  void OnLoadingSceneQuit();
  void SetCameraScale(double scale);
  double GetCameraScale() const { return camera_scale_; }
  void SetIsInnoreBlock(bool flag);
  bool GetIsIgnoreBlock() const { return is_ignore_block_; }

  void AddMonsterPosRef(PosHandle h) { AddRef(monster_ref_pos_map_, h, false); }
  void ReleaseMonsterPosRef(PosHandle h) { ReleaseRef(monster_ref_pos_map_, h, false); }
  std::optional<int> GetMonsterPosRef(PosHandle h) const { return GetRef(monster_ref_pos_map_, h); }
  void AddRolePosRef(PosHandle h) { AddRef(role_ref_pos_map_, h, true); }
  void ReleaseRolePosRef(PosHandle h) { ReleaseRef(role_ref_pos_map_, h, true); }
  std::optional<int> GetRolePosRef(PosHandle h) const { return GetRef(role_ref_pos_map_, h); }
  void AddMainRolePosRef(PosHandle h) { AddRef(mainrole_ref_pos_map_, h, true); }
  void ReleaseMainRolePosRef(PosHandle h) { ReleaseRef(mainrole_ref_pos_map_, h, true); }
  std::optional<int> GetMainRolePosRef(PosHandle h) const { return GetRef(mainrole_ref_pos_map_, h); }
  void AddNpcPosRef(PosHandle h) { AddRef(npc_ref_pos_map_, h, false); }
  void ReleaseNpcPosRef(PosHandle h) { ReleaseRef(npc_ref_pos_map_, h, false); }
  std::optional<int> GetNpcPosRef(PosHandle h) const { return GetRef(npc_ref_pos_map_, h); }

  // Tile tests on the current instance; false without one.
  static bool IsBlock(int x, int y);
  static bool IsSafeArea(int x, int y);
  static bool IsMining(int x, int y);
  static bool IsAllHide(int x, int y);
  // A monster (unless the area lets monsters be passed), a player (unless the area lets players
  // be passed) or an NPC stands on the tile.
  static bool IsDynamicNotMoveCoord(int x, int y);

 private:
  using RefMap = std::map<PosHandle, int>;
  static void AddRef(RefMap& m, PosHandle h, bool fire);
  static void ReleaseRef(RefMap& m, PosHandle h, bool fire);
  static std::optional<int> GetRef(const RefMap& m, PosHandle h);
  int ZoneAt(int x, int y) const { return game_map_ ? game_map_->GetZoneType(x, y) : 0; }
  bool AreaHasAttr(int attribute) const;

  HandleRenderUnit* render_unit_;
  engine::RefPtr<engine::TileMap> game_map_;
  double camera_scale_ = 1;
  bool is_ignore_block_ = false;
  bool is_map_loading_ = false;
  engine::Vec2 view_cneter_pos_;
  std::map<std::int64_t, int> cell_propertys_;
  std::vector<TilePoint> special_cell_pos_list_;
  int circle_index_ = 1;
  int circle_cur_i_ = 1;
  RefMap monster_ref_pos_map_, role_ref_pos_map_, npc_ref_pos_map_, mainrole_ref_pos_map_;
  SceneLinks links_;
};
