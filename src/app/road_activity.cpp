/*
 * Both functions only assemble script text, one command per line, and play nothing themselves. A
 * step is an open or a click followed by a wait for its effect, with an on-fail line ahead of many
 * waits to say what went wrong. Steps build on each other, since a click needs the window or
 * pop-up that earlier steps opened.
 */
#include <string>

#include "app/road.h"
#include "app/road_steps.h"

std::string BuildActivityWalkScript(const std::string& shots) {
  using road_steps::SettledShot;
  using road_steps::Shot;
  std::string s = "# The daily activities: the liveness chests, a chest tip, a claim and a row's notice\n";
  s += "open Activity\n";
  s += "on-fail the liveness count of the scenario is not shown\n";
  s += "wait-text label_active_count 35\n";
  s += "screenshot " + Shot(shots, "road_activity.png") + "\n";
  s += "click activity_box_3\n";
  s += "on-fail an unearned chest opened no reward tip\n";
  s += "wait reward_bg\n";
  s += "screenshot " + Shot(shots, "road_activity_chest_tip.png") + "\n";
  // The tap on the count label dismisses the tip, and the wait keeps the following chest click
  // from landing while the tip is still up.
  s += "click label_active_count\nwait-hidden reward_bg\n";
  s += "click activity_box_2\n";
  s += "click act_row_bg\n";
  s += "on-fail a row's tap opened no notice\n";
  s += "wait layout_act_common\n";
  s += "screenshot " + Shot(shots, "road_activity_notice.png") + "\n";
  s += "click layout_act_common/btn_join\n";
  s += "on-fail the notice's join asked the server for no guidance\n";
  // Two effects are checked: the request in the log, then the notice gone, so that only the window
  // itself is left to close.
  s += "wait-log CSActiveGuidanceReq\nwait-hidden layout_act_common\n";
  s += "close Activity\n";
  return s;
}

std::string BuildGuildWalkScript(const std::string& shots) {
  using road_steps::SettledShot;
  using road_steps::Shot;
  std::string s =
      "# The guild: the member tab lists the leader first; the upgrade pop-up asks for the next level; a donation\n";
  // The guild state is asked for by this line, so the window opens only after the member list has
  // arrived.
  s += "chat-line /gm road:guild\n";
  s += "on-fail the guild's members never came\n";
  s += "wait-new-log recv SCGuildMemberList\n";
  s += "open Guild 30\n";
  s += "on-fail the member tab did not list the leader first\n";
  s += "wait-text member_list/txt_name ♂s1.龙头\n";
  s += SettledShot(shots, "road_guild_member.png");
  // The guild window is opened again at 20 because the upgrade button sits on the info tab, not on
  // the member tab.
  s += "open Guild 20\nclick btn_up_lv\n";
  s += "on-fail the info tab's button opened no upgrade pop-up\n";
  s += "wait btn_up_guild_lv\n";
  s += SettledShot(shots, "road_up_guild.png");
  s += "click btn_up_guild_lv\n";
  s += "wait-log CSUpgradeGuild\n";
  // The pop-up has no window name: a tap outside it (on the window's close button beneath)
  // closes it alone.
  s += "click btn_close_window\n";
  s += "on-fail a tap outside the upgrade pop-up did not close it\n";
  s += "wait-hidden btn_up_guild_lv\n";
  s += "click btn_guild_donate\n";
  s += "wait btn_donate_1\n";
  s += SettledShot(shots, "road_guild_donate.png");
  s += "click btn_donate_1\n";
  s += "on-fail the donation pane sent no donation\n";
  s += "wait-log CSDonateGuildBankroll\n";
  s += "click btn_close_donate\n";
  s += "close Guild\n";
  return s;
}
