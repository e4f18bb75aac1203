/*
 * Assembles the boss walk, which goes through four tabs of one window and then leaves it for the
 * scene. On each tab a wait for something that tab shows comes before its screenshot. The dig and
 * the go are checked by their requests in the log.
 */
#include <filesystem>
#include <string>

#include "app/road.h"

namespace {

std::string BossShot(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace

std::string BuildBossWalkScript(const std::string& shots) {
  std::string s;
  s += "# Boss: the world tab counts tier 1's living bosses; the personal, sprite and hunt tabs; the go to scene 30\n";
  s += "click icon_Boss\n";
  s += "on-fail the world tab never listed tier 1's scenes with their living bosses\n";
  // The wait is for the number 2 in the first pane, so the picture is taken with the count filled
  // in.
  s += "wait-text page1_itemPane_1/numText 2\n";
  s += "sleep 0.3\nscreenshot " + BossShot(shots, "road_boss_world.png") + "\n";
  s += "click boss_tab_boss_personal\n";
  s += "on-fail the personal tab showed no go button\n";
  s += "wait page3_goBtn\n";
  s += "sleep 0.3\nscreenshot " + BossShot(shots, "road_boss_personal.png") + "\n";
  s += "click boss_tab_boss_sprite\n";
  s += "on-fail the sprite tab did not show the five entries of five\n";
  s += "wait-text txt_enter_cnt5 5/5\n";
  s += "sleep 0.3\nscreenshot " + BossShot(shots, "road_boss_sprite.png") + "\n";
  s += "click boss_tab_boss_rare\n";
  s += "on-fail the waiting hunt boss showed no refresh countdown\n";
  s += "wait-text-in page2_time_text 后刷新\n";
  s += "sleep 2\n";
  s += "on-fail the hunt boss 50002 has no row\n";
  s += "click hunt_boss_50002\n";
  s += "on-fail the standing boss's dig pane did not open\n";
  s += "wait wabaoBtn\n";
  s += "click wabaoBtn\n";
  s += "wait-log CSReqDigBoss\n";
  s += "sleep 0.3\nscreenshot " + BossShot(shots, "road_boss_hunt.png") + "\n";
  // The go needs the boss's row picked first: the click on hunt_boss_50002 is what opens the pane.
  s += "click goBtn\n";
  s += "wait-log CSCommonSwitchTransmitScene\n";
  // The window is closed before the last picture so that the scene can be seen.
  s += "click btn_close_window\n";
  s += "on-fail the boss 50002 never stood in scene 30\n";
  // The object in the scene is looked up as 60002, while the boss's row in the list goes by 50002.
  s += "wait scene_obj_60002\n";
  s += "sleep 0.5\nscreenshot " + BossShot(shots, "road_boss_scene.png") + "\n";
  return s;
}
