/*
 * Holds one scene's tile map together with marks, a mining tour and occupancy counts keyed to that
 * map, so ChangeScene drops them all before loading the next. CheckMining and CheckHideArea scan
 * the loaded map and fill the marks that IsMining and IsAllHide read later; until they have run,
 * those tests answer false. IsBlock and IsSafeArea ask the map directly. The view centre is
 * recorded during a load but reaches the map only once OnLoadingSceneQuit ends the hold.
 */
#include "core/game_map_helper.h"

#include <cstdlib>
#include <string>

#include "core/map_zone_type.h"
#include "core/scene_event_type.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "runtime/event_system.h"

namespace {

// Start value for the search in Nearest. The comparison there is strict, so a tile this far away
// or farther is not picked.
constexpr std::uint64_t kNoDistance = 4294967295u;

// Widens before subtracting, so distant int coordinates cannot overflow. From (3, 4) to (1, 7)
// gives 2 + 3 = 5.
std::uint64_t Manhattan(const TilePoint& p, int x, int y) {
  return static_cast<std::uint64_t>(std::llabs(static_cast<long long>(p.x) - x)) +
         static_cast<std::uint64_t>(std::llabs(static_cast<long long>(p.y) - y));
}

// Index of the nearest tile; a strictly smaller distance replaces, so the first wins a tie.
std::optional<std::size_t> Nearest(const std::vector<TilePoint>& list, int x, int y) {
  std::optional<std::size_t> best;
  std::uint64_t best_d = kNoDistance;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::uint64_t d = Manhattan(list[i], x, y);
    if (d < best_d) {
      best_d = d;
      best = i;
    }
  }
  return best;
}

// The key includes the link's name, so reporting one empty link does not silence the others.
void MissingLink(const char* which) {
  if (engine::logging::FirstTime(std::string("map-helper-link:") + which))
    DebugLog("GameMapHelper: no scene link for ", which);
}

}  // namespace

HandleGameMapHandler::HandleGameMapHandler(HandleRenderUnit& render_unit) : render_unit_(&render_unit) {}

HandleGameMapHandler::~HandleGameMapHandler() {
  render_unit_ = nullptr;
  ReleaseAllMap();
}

void HandleGameMapHandler::ChangeScene(int scene_id) {
  // Set before the new map exists, so centres set from here on are stored but not passed to it.
  is_map_loading_ = true;
  ReleaseAllMap();
  std::string path = "config/map/" + std::to_string(scene_id) + ".xml";
  engine::GameScene* scene = render_unit_ ? render_unit_->GetCoreScene() : nullptr;
  engine::Size tile = render_unit_ ? engine::Size{render_unit_->GetTileWidth(), render_unit_->GetTileHeight()}
                                   : engine::Size{kDefaultTileWidth, kDefaultTileHeight};
  game_map_ = engine::MakeRef<engine::TileMap>(scene, tile);
  game_map_->Load(path);  // a bad file leaves an empty map; the scene goes on without tiles
}

void HandleGameMapHandler::ReleaseAllMap() {
  // The map is reference-counted and may outlive the reset below, so it is detached from the scene
  // explicitly.
  if (game_map_) game_map_->DetachScene();
  game_map_.reset();
  // Cell keys depend on the map's width: 205 is (5, 2) at width 100 but (5, 4) at width 50, so old
  // marks would land on wrong tiles.
  cell_propertys_.clear();
  special_cell_pos_list_.clear();
  circle_index_ = 1;
  circle_cur_i_ = 1;
  // The counts go without firing events; a later release for one of these handles finds no entry
  // and does nothing.
  monster_ref_pos_map_.clear();
  role_ref_pos_map_.clear();
  npc_ref_pos_map_.clear();
  mainrole_ref_pos_map_.clear();
}

void HandleGameMapHandler::Update(double, double elapsed) {
  if (game_map_) game_map_->Update(elapsed);
}

void HandleGameMapHandler::CheckMining() {
  if (!game_map_) return;
  std::vector<TilePoint> candidates;
  for (int y = 0; y < game_map_->GetHeight(); ++y)
    for (int x = 0; x < game_map_->GetWidth(); ++x)
      if (game_map_->GetZoneType(x, y) == ZoneType::Mining) {
        SetCellPropertyXY(x, y, MapZoneType::Mining);
        candidates.push_back({x, y});
      }
  TilePoint cur;
  if (links_.main_role_tile) {
    if (std::optional<TilePoint> p = links_.main_role_tile()) cur = *p;
  } else {
    MissingLink("main_role_tile");
  }
  // GetNearPoint erases what it returns, so a tile enters the tour once per call. From (0, 0),
  // candidates (5, 0), (1, 0), (2, 0) are visited as (1, 0), (2, 0), (5, 0).
  for (std::size_t n = candidates.size(); n > 0; --n) {
    std::optional<TilePoint> next = GetNearPoint(candidates, cur.x, cur.y);
    if (!next) break;
    special_cell_pos_list_.push_back(*next);
    cur = *next;
  }
}

bool HandleGameMapHandler::CheckHideArea() {
  if (!game_map_) return false;
  bool any = false;
  for (int y = 0; y < game_map_->GetHeight(); ++y)
    for (int x = 0; x < game_map_->GetWidth(); ++x)
      if (game_map_->GetZoneType(x, y) == ZoneType::AllHide) {
        SetCellPropertyXY(x, y, MapZoneType::AllHide);
        any = true;
      }
  return any;
}

std::optional<TilePoint> HandleGameMapHandler::GetNearPoint(std::vector<TilePoint>& list, int x, int y) {
  std::optional<std::size_t> i = Nearest(list, x, y);
  if (!i) return std::nullopt;
  TilePoint p = list[*i];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(*i));
  return p;
}

std::optional<TilePoint> HandleGameMapHandler::CalAutoPoint(int x, int y) {
  std::optional<std::size_t> i = Nearest(special_cell_pos_list_, x, y);
  if (!i) return std::nullopt;
  // Tour positions count from 1, vector indices from 0. circle_index_ keeps this starting position
  // while GetNextAutoPoint moves only circle_cur_i_.
  circle_index_ = circle_cur_i_ = static_cast<int>(*i) + 1;
  return special_cell_pos_list_[*i];
}

std::optional<TilePoint> HandleGameMapHandler::GetNextAutoPoint() {
  if (special_cell_pos_list_.empty()) return std::nullopt;
  int next = circle_cur_i_ + 1;
  // With three tiles, position 3 steps to 4, which is out of range and becomes 1.
  if (next < 1 || next > static_cast<int>(special_cell_pos_list_.size())) next = 1;
  circle_cur_i_ = next;
  return special_cell_pos_list_[static_cast<std::size_t>(next - 1)];
}

std::optional<std::int64_t> HandleGameMapHandler::GetCellIndex(int x, int y) const {
  // Without the bounds test, tiles would share keys: at width 100, (100, 0) would equal (0, 1).
  if (!game_map_ || x < 0 || y < 0 || x >= game_map_->GetWidth() || y >= game_map_->GetHeight()) return std::nullopt;
  return static_cast<std::int64_t>(game_map_->GetWidth()) * y + x;
}

void HandleGameMapHandler::SetCellPropertyXY(int x, int y, int bits) {
  // Bits are added to those already there, so one tile can carry several marks; tiles off the map
  // are ignored.
  if (std::optional<std::int64_t> i = GetCellIndex(x, y)) cell_propertys_[*i] |= bits;
}

int HandleGameMapHandler::GetCellPropertyXY(int x, int y, int bits) const {
  std::optional<std::int64_t> i = GetCellIndex(x, y);
  if (!i) return 0;
  auto it = cell_propertys_.find(*i);
  return it == cell_propertys_.end() ? 0 : (it->second & bits);
}

void HandleGameMapHandler::setViewCenterPoint(double x, double y) {
  if (!game_map_) return;
  view_cneter_pos_ = {x, y};
  if (!is_map_loading_) game_map_->SetViewCenter(x, y);
}

void HandleGameMapHandler::ResetViewCenterPoint() {
  if (!links_.main_role_tile) {
    MissingLink("main_role_tile");
    return;
  }
  std::optional<TilePoint> p = links_.main_role_tile();
  // A zero in either coordinate counts as no position, and the centre stays as it was.
  if (!p || p->x == 0 || p->y == 0 || !render_unit_) return;
  engine::Vec2 w = render_unit_->LogicToWorldXY(p->x, p->y);
  setViewCenterPoint(w.x, w.y + COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y);
}

void HandleGameMapHandler::OnLoadingSceneQuit() {
  bool loading = false;
  if (links_.is_loading_screen_loading) loading = links_.is_loading_screen_loading();
  else MissingLink("is_loading_screen_loading");
  // The hold stays on here, so this must be called again once the loading screen is done. An empty
  // link counts as not loading.
  if (loading) return;
  is_map_loading_ = false;
  if (game_map_) game_map_->SetViewCenter(view_cneter_pos_.x, view_cneter_pos_.y);
}

void HandleGameMapHandler::SetCameraScale(double scale) {
  // Written as a negated comparison so that NaN is rejected along with zero and negatives.
  if (scale == camera_scale_ || !game_map_ || !(scale > 0)) return;
  camera_scale_ = scale;
  game_map_->SetCameraScale(scale);
  setViewCenterPoint(view_cneter_pos_.x, view_cneter_pos_.y);
}

void HandleGameMapHandler::SetIsInnoreBlock(bool flag) {
  if (!game_map_) return;
  is_ignore_block_ = flag;
  game_map_->SetIgnoreBlock(flag);
}

void HandleGameMapHandler::AddRef(RefMap& m, PosHandle h, bool fire) {
  ++m[h];
  if (fire) GlobalEventSystem::Fire(SceneEventType::SCENE_CELL_ROLE_REF, h);
}

void HandleGameMapHandler::ReleaseRef(RefMap& m, PosHandle h, bool fire) {
  auto it = m.find(h);
  if (it == m.end()) return;
  // Entries vanish at zero, so an entry's presence means a count of at least 1;
  // IsDynamicNotMoveCoord relies on this. The iterator may be invalid afterwards.
  if (--it->second <= 0) m.erase(it);
  if (fire) GlobalEventSystem::Fire(SceneEventType::SCENE_CELL_ROLE_REF, h);
}

std::optional<int> HandleGameMapHandler::GetRef(const RefMap& m, PosHandle h) {
  auto it = m.find(h);
  if (it == m.end()) return std::nullopt;
  return it->second;
}

bool HandleGameMapHandler::AreaHasAttr(int attribute) const {
  if (!links_.cur_area_has_attr) {
    MissingLink("cur_area_has_attr");
    return false;
  }
  return links_.cur_area_has_attr(attribute);
}

bool HandleGameMapHandler::IsBlock(int x, int y) { return Instance && Instance->ZoneAt(x, y) == ZONE_TYPE_BLOCK; }
bool HandleGameMapHandler::IsSafeArea(int x, int y) { return Instance && Instance->ZoneAt(x, y) == ZONE_TYPE_SAFE; }
bool HandleGameMapHandler::IsMining(int x, int y) {
  return Instance && Instance->GetCellPropertyXY(x, y, MapZoneType::Mining) != 0;
}
bool HandleGameMapHandler::IsAllHide(int x, int y) {
  return Instance && Instance->GetCellPropertyXY(x, y, MapZoneType::AllHide) != 0;
}

// Tests whether a count exists, not its size. The own role's separate counts are not consulted,
// and with no area link both monsters and players block.
bool HandleGameMapHandler::IsDynamicNotMoveCoord(int x, int y) {
  if (!Instance) return false;
  const HandleGameMapHandler& m = *Instance;
  PosHandle h = HandleRenderUnit::MakePosHandle(x, y);
  if (!m.AreaHasAttr(MapAreaAttribute::aaCrossMonster) && m.GetMonsterPosRef(h)) return true;
  if (!m.AreaHasAttr(MapAreaAttribute::aaCrossMan) && m.GetRolePosRef(h)) return true;
  return m.GetNpcPosRef(h).has_value();
}
