/*
 * Assembles two short walks in one script, the bounty window and then the guild welfare window.
 * Each window is closed before the next one opens.
 */
#include <string>

#include "app/road.h"
#include "app/road_steps.h"

std::string BuildFumoWelfareWalkScript(const std::string& shots) {
  using road_steps::SettledShot;
  std::string s = "# The bounty quest and the guild welfare window\n";
  s += "on-fail reaching level 150 did not ask for the bounty quest\n";
  // This request comes from the role's level, not from the window, so it is waited for before the
  // window opens.
  s += "wait-log CSFumoOperateReq\n";
  s += "open FumoTask\n";
  s += "on-fail the bounty window offers no turn to take\n";
  s += "wait get_task_btn\n";
  s += SettledShot(shots, "road_fumo.png");
  s += "click get_task_btn\n";
  s += "on-fail the taken turn shows no way to its target\n";
  s += "wait chuansong_btn\n";
  s += "close FumoTask\n";
  s += "open GuildWelfareView\n";
  s += "on-fail the group buy offers no gift bag to buy\n";
  s += "wait btn_buy\n";
  s += SettledShot(shots, "road_welfare_group_buy.png");
  s += "click btn_buy\n";
  s += "on-fail the gift bag's purchase was not asked\n";
  s += "wait-log CSGuildGroupBuyGiftOpReq\n";
  s += "close GuildWelfareView\n";
  s += "open GuildWelfareView 3\n";
  s += "on-fail the shop does not show its discount\n";
  // The label 8折 means eight tenths of the full price.
  s += "wait-text text_discount 8折\n";
  s += SettledShot(shots, "road_welfare_shop.png");
  s += "close GuildWelfareView\n";
  return s;
}
