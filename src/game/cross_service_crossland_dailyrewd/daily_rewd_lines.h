#pragma once
// What the bounty's task cards, task rows and boss pane show, apart from any layout: the
// progress and countdown lines, the buttons by task state, the two boss blocks, and the walks
// their buttons start.
#include <array>
#include <string>

#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_data.h"

namespace daily_rewd {

inline constexpr const char* kReached = "00ff00";
inline constexpr const char* kShort = "ff0000";
inline constexpr double kLineFont = 20;

// The rich text of a task's progress: target camp, first monster, colour, progress and goal.
// Names are escaped; a monster without a record reads "--".
std::string ProgressLine(const CrossLandDailyRewdRow& row);
// The countdown to the task monster's refresh while it is ahead of `now` (0 included), the
// present text after.
std::string CdLine(const CrossLandDailyRewdRow& row, double now);
// The task's score line.
std::string ScoreLine(const CrossLandDailyRewdRow& row);

struct CardButtons {
  bool go = false;
  bool claim = false;
  bool claim_enabled = false;
  std::string claim_title;
};
CardButtons CardButtonsFor(int tsk_st);
// The task row's operate button title.
std::string RowButtonTitle(int tsk_st);

// A boss block of the HP pane.
struct BossBlock {
  int percent = 0;
  bool grey = true;
  bool operator==(const BossBlock&) const = default;
};
// Block 1 the last task's boss, block 2 the task's before it; both grey at 0 before any boss
// list or rows.
std::array<BossBlock, 2> BossBlocks(const CrossLandDailyRewdData& data);
// The row a boss block (1 or 2) stands for; null without rows or for a task beyond them.
const CrossLandDailyRewdRow* BossBlockRow(const CrossLandDailyRewdData& data, int block);

// Auto-fight off, then a walk to the task's first monster fighting it on arrival; false (no
// walk) without a main role or a monster.
bool WalkToTaskMonster(const CrossLandDailyRewdRow& row);
// Auto-fight off, then a walk to the bounty NPC of the player's camp (0 counts as 1).
bool WalkToBountyNpc();

}  // namespace daily_rewd
