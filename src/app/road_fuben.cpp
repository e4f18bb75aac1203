/*
 * Assembles the material dungeon walk: one entry with its clear award, then one sweep. The list is
 * opened a second time for the sweep, after the award has closed.
 */
#include <filesystem>
#include <string>

#include "app/road.h"

std::string BuildMaterialFbWalkScript(const std::string& shots) {
  const auto shot = [&](const char* name) { return (std::filesystem::path(shots) / name).string(); };
  std::string s;
  s += "# Material dungeons: an entry, its clear award claimed for free, back in scene 1, then a sweep\n";
  s += "open MaterialFbList\n";
  s += "on-fail the material dungeon list did not open\n";
  s += "wait btn_enter\n";
  s += "sleep 1\n";
  s += "screenshot " + shot("road_material_fb_list.png") + "\n";
  s += "click btn_enter\n";
  s += "on-fail the finished run opened no clear award\n";
  s += "wait btn_free\n";
  s += "click btn_free\n";
  s += "on-fail the scene change did not close the clear award\n";
  // The script clicks nothing to close the award, so this wait holds the walk until the scene
  // change has removed it.
  s += "wait-hidden btn_free\n";
  s += "open MaterialFbList\n";
  s += "click btn_sweep\n";
  s += "on-fail the sweep listed nothing\n";
  s += "wait sweep_award_cell_1\n";
  s += "sleep 1\n";
  s += "screenshot " + shot("road_material_sweep.png") + "\n";
  // The sweep's result is closed before the list it was started from.
  s += "close FubenAwardsResult2\n";
  s += "close MaterialFbList\n";
  return s;
}
