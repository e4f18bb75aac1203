/*
 * Assembles the arena walk as one script string, from the arena record's arrival through tip,
 * ranking and match to the closed window. The same label, rich_fight_cnt, is waited for at the
 * start and at the end, so the walk finishes on the tab it began with.
 */
#include <filesystem>
#include <string>

#include "app/road.h"

std::string BuildArenaWalkScript(const std::string& shots) {
  // Yields a whole command with its line break, so it can be appended straight after a wait or a
  // sleep.
  auto shot = [&](const char* name) { return "screenshot " + (std::filesystem::path(shots) / name).string() + "\n"; };
  std::string s;
  s += "# Arena: the info tab with a step tip, the ranking, then a match replayed to its result\n";
  s += "on-fail the arena's base record never arrived\n";
  s += "wait-log recv SCArenaBaseInfoIss\n";
  s += "open Honor honor_arena\n";
  s += "on-fail the arena tab showed no fights left\n";
  s += "wait rich_fight_cnt\nsleep 0.3\n" + shot("road_arena_info.png");
  s += "click layout_box_1\n";
  s += "on-fail the step box showed no award tip\n";
  s += "wait arena_step_awards\nsleep 0.2\n" + shot("road_arena_step_tip.png");
  s += "click reward_bg\n";
  s += "on-fail the tap on the tip did not close it\n";
  s += "wait-hidden reward_bg\n";
  s += "click layout_rank_entry\n";
  s += "on-fail the ranking never showed the own place\n";
  s += "wait-text txt_my_rank 2\nsleep 0.3\n" + shot("road_arena_rank.png");
  s += "click btn_back\n";
  s += "wait btn_match_begin\n";
  s += "click btn_match_begin\n";
  s += "on-fail the match never revealed the opponent\n";
  s += "wait img_oppos_head\n" + shot("road_arena_match.png");
  s += "on-fail the replay never opened\n";
  // The skip button only shows that the replay is open. It is not clicked, so the match plays on
  // until btn_confirm appears.
  s += "wait btn_skip\nsleep 2\n" + shot("road_arena_replay.png");
  s += "on-fail the replay never reached its result\n";
  s += "wait btn_confirm\nsleep 0.3\n" + shot("road_arena_result.png");
  s += "click btn_confirm\n";
  s += "on-fail the result did not bring the arena tab back\n";
  s += "wait rich_fight_cnt\n";
  s += "close Honor\n";
  return s;
}
