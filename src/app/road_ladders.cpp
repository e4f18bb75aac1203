/*
 * Assembles the walk through five windows, each opened, used once, drawn and closed, after a
 * game-master line has asked for their state. The starting values are part of the check, so the
 * walk expects a server state that no earlier raise or purchase has changed.
 */
#include <string>

#include "app/road.h"
#include "app/road_steps.h"

std::string BuildLaddersWalkScript(const std::string& shots) {
  using road_steps::SettledShot;
  using road_steps::Shot;
  std::string s = "# God equipment, the recycle targets, hallows, merit and level refining\n";
  s += "chat-line /gm road:ladders\n";
  s += "on-fail the god pieces and the ladders' state never came\n";
  s += "wait-new-log recv SCRefineLevelUpBack\n";
  s += "open EquipGodView 2\n";
  s += "on-fail the worn piece of slot 38 is not shown\n";
  // The name ends in 一 (one) before the upgrade and in 二 (two) after it, so the same label proves
  // both states.
  s += "wait-text txt_god_name 龙魂神剑·一\nclick btn_god_uplv\n";
  s += "on-fail the upgraded piece did not reach the panel\n";
  s += "wait-text txt_god_name 龙魂神剑·二\n";
  s += SettledShot(shots, "road_god_equip.png") + "close EquipGodView\n";
  s += "open Recycle 3\n";
  s += "on-fail the ready target shows no fetch button\n";
  s += "wait getBtn\nclick getBtn\n";
  s += "on-fail the fetched target kept its button\n";
  // The button's disappearance is the sign that the fetch was answered, and the picture then shows
  // the target without it.
  s += "wait-hidden getBtn\n";
  s += SettledShot(shots, "road_recycle_targets.png") + "close Recycle\n";
  s += "open Hallow\n";
  s += "on-fail the activated first hallow offers no claim\n";
  s += "wait btn_get_reward\nclick btn_get_reward\n";
  s += "on-fail the claim started no countdown to the next one\n";
  s += "wait txt_count_down\n";
  s += "screenshot " + Shot(shots, "road_hallow.png") + "\nclose Hallow\n";
  s += "open Exploit\n";
  s += "on-fail the merit window did not show the day's merit count\n";
  s += "wait-text txt_exploit_count 3\nclick btn_up_lv\n";
  s += "on-fail the merit rank's raise was not answered\n";
  // The merit raise is confirmed by the server's answer in the log, not by a text in the window.
  s += "wait-log recv SCIssueExploitUpSucc\n";
  s += SettledShot(shots, "road_exploit.png") + "close Exploit\n";
  s += "open LevelRefineView\n";
  s += "on-fail the refining window offered nothing to buy\n";
  s += "wait-text txt_refine_left 3\nclick btn_refine_buy\n";
  s += "on-fail the bought refining did not come back\n";
  // One purchase takes the count from 3 to 2. Waiting for 3 first makes sure that the 2 comes from
  // this click.
  s += "wait-text txt_refine_left 2\n";
  s += SettledShot(shots, "road_level_refine.png") + "close LevelRefineView\n";
  return s;
}
