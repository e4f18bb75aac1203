/*
 * Assembles the festival walk in three parts: the boss icon, the sprite tab of the activity window
 * and the mining shop. Requests are checked in the log, and the sprite's activation by its cover
 * layer disappearing.
 */
#include <string>

#include "app/road.h"
#include "app/road_steps.h"

std::string BuildFestivalWalkScript(const std::string& shots) {
  using road_steps::SettledShot;
  std::string s = "# The festival icon of the god-of-wealth boss, the activity sprite's activation and the mining shop\n";
  s += "on-fail the god-of-wealth boss's button state showed no icon\n";
  s += "wait layout_cai_shen_boss\n";
  s += "click btn_find_boss\n";
  s += "on-fail the icon's tap asked for no flight to the boss\n";
  s += "wait-log CSFlyToCaiShen\n";
  s += "open Activity 3\n";
  s += "on-fail the sprite tab showed no activate button\n";
  s += "wait btn_active\n";
  // The picture is taken before the click, so it shows the sprite still waiting for activation.
  s += SettledShot(shots, "road_activity_sprite.png");
  s += "click btn_active\n";
  s += "on-fail the activated sprite's doors never opened\n";
  s += "wait-hidden layout_active\n";
  s += "close Activity\n";
  s += "open MineSoldierShop\n";
  s += "on-fail the mining shop asked for no exchange state\n";
  s += "wait-log CSExchangeMiningIssReq\n";
  s += "wait mining_item_1\n";
  s += SettledShot(shots, "road_mining_shop.png");
  s += "close MineSoldierShop\n";
  return s;
}
