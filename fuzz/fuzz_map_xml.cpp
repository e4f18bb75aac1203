// Map description files of any content through the map helper's loader: the map loads or is
// left empty with a log line, and the helper's tile passes (zones, mining tour, hide marks)
// stay inside it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/game_map_helper.h"
#include "core/render_unit.h"
#include "engine/file_system.h"
#include "fuzz_common.h"

namespace {

// Names both the file written and the scene loaded, so the two must stay the same: the input goes
// to 7.xml.
constexpr int kScene = 7;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  std::filesystem::create_directories(fuzz::TempFolder("map") / "config/map");
  static engine::FileSystem files(fuzz::TempFolder("map"));
  engine::FileSystem::SetCurrent(&files);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Both objects live across inputs, so each scene change starts from the state the previous input
  // left. The helper is built on the render unit and, being constructed second, is destroyed
  // first.
  static HandleRenderUnit render_unit;
  static HandleGameMapHandler helper(render_unit);
  {
    // The inner block closes the stream, so the bytes are flushed before ChangeScene looks for the
    // file.
    std::ofstream out(fuzz::TempFolder("map") / "config/map" / (std::to_string(kScene) + ".xml"),
                      std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  helper.SetSceneLinks({[] {
                          return std::optional<TilePoint>(TilePoint{3, 2});
                        },
                        [](int) { return false; }, [] { return false; }});
  helper.ChangeScene(kScene);
  engine::TileMap* map = helper.GetGameMap();
  if (!map) __builtin_trap();
  const int w = map->GetWidth(), h = map->GetHeight();
  // A map is loaded exactly when both sides are positive, so a loaded map of 0 by 5 traps, and so
  // does an unloaded one of 4 by 5.
  if (map->IsLoaded() != (w > 0 && h > 0)) __builtin_trap();
  helper.CheckMining();
  helper.CheckHideArea();
  // Each listed cell must lie inside the map and also be a mining tile by the static query.
  for (const TilePoint& p : helper.GetMiningCellList()) {
    if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h || !HandleGameMapHandler::IsMining(p.x, p.y)) __builtin_trap();
  }
  if (auto p = helper.CalAutoPoint(w / 2, h / 2)) fuzz::Keep(*p);
  if (auto p = helper.GetNextAutoPoint()) fuzz::Keep(*p);
  for (const engine::TileMap::Area& a : map->GetAreas()) {
    fuzz::Keep(map->GetAreaAt(a.x, a.y));
    fuzz::Keep(HandleGameMapHandler::IsSafeArea(a.x, a.y));
  }
  // On an empty map this asks about tile (-1, -1), otherwise about the last one.
  fuzz::Keep(HandleGameMapHandler::IsBlock(w - 1, h - 1));
  // Column -1 and row h are both just outside the map, whatever its size.
  fuzz::Keep(HandleGameMapHandler::IsAllHide(-1, h));
  helper.OnLoadingSceneQuit();
  // Called after the scene has been quit, so moving the view is exercised in that state too.
  helper.setViewCenterPoint(w * 16.0, h * 16.0);
  return 0;
}
