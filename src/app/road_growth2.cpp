/*
 * Assembles the walk through four growth windows, after a game-master line has asked the server
 * for the state they need. Most raises are checked by a text or a layer that changes only with the
 * server's answer, and each window is closed before the next one opens.
 */
#include <string>

#include "app/road.h"
#include "app/road_steps.h"

std::string BuildGrowthPagesWalkScript(const std::string& shots) {
  using road_steps::SettledShot;
  using road_steps::Shot;
  std::string s = "# Growth pages: the god pot, the double knife, track 13, the primordial spirit, the sword system\n";
  s += "chat-line /gm road:growth_pages\n";
  s += "on-fail the god pot's layer never came\n";
  s += "wait-new-log recv SCEqpForgeDataIss\n";
  s += "open Compose 6\n";
  s += "on-fail layer 1 did not open its positions\n";
  s += "wait btn_godpot_op_3\nclick btn_godpot_op_3\n";
  s += "on-fail the server's answer did not reach position 3\n";
  s += "wait-text godpot_level_3 一阶\n";
  // SettledShot ends its text with a line break, so the close command can follow it directly.
  s += SettledShot(shots, "road_godpot.png") + "close Compose\n";
  s += "open Artifact 4\nwait btn_up5\n";
  s += "on-fail the double-knife page did not show its star cost\n";
  // The cost is read before and after the click: 1/3 shows the starting star, and 1/4 shows that
  // the raise was answered.
  s += "wait-text txt_cost_5 1/3\nclick btn_up5\n";
  s += "on-fail the double knife's raise was not answered with star 4\n";
  s += "wait-text txt_cost_5 1/4\n";
  s += SettledShot(shots, "road_double_knife.png");
  s += "open Artifact 6\nwait btn_up6\nclick btn_up6\n";
  s += "on-fail the thirteenth track was not activated\n";
  s += "wait-hidden txt_not_active_6\n";
  s += SettledShot(shots, "road_artifact_13.png") + "close Artifact\n";
  s += "open YuanShenView\nwait btn_active\nclick btn_active\n";
  s += "on-fail the primordial spirit's door did not open\n";
  s += "wait-hidden layout_active\n";
  s += SettledShot(shots, "road_yuanshen.png");
  // Activating a talent line asks for confirmation, hence the second click on btn_alert_ok.
  s += "open YuanShenView 2\nwait btn_up2\nclick btn_up2\nwait btn_alert_ok\nclick btn_alert_ok\n";
  s += "on-fail the first talent line was not activated\n";
  // The button's caption turns to 升 级 once the line is active. The space inside it belongs to the
  // text being matched.
  s += "wait-text btn_up2 升 级\n";
  s += SettledShot(shots, "road_yuanshen_talent.png") + "close YuanShenView\n";
  // The sword-system pages show no answer of their own; the server's log keeps both raises.
  s += "open SwordSystemView 1\nwait btn_up15\nclick btn_up15\nsleep 0.5\n";
  s += "screenshot " + Shot(shots, "road_sword_system_1.png") + "\n";
  s += "open SwordSystemView 2\nwait btn_up16\nclick btn_up16\nsleep 0.5\n";
  s += "screenshot " + Shot(shots, "road_sword_system_2.png") + "\nclose SwordSystemView\n";
  return s;
}
