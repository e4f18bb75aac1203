#pragma once
// What the season-pass window shows, as plain functions of the pass record, the pass table, the
// achievements and the clock: the day list and its selection, the sorted task grid, the reward
// strip's painting, widths and jump, the preview level, the arrows and the level cells.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/vorlanzhanlin/vorlan_zhan_ling_data.h"

namespace vorlan_zhan_ling {

// A day button's entry.
struct DayEntry {
  const WarOrderTaskEntry* config = nullptr;
  bool isOpen = false;
};

// A task cell's entry.
struct TaskEntry {
  int achieveId = 0;
  int index = 0;  // position in the day's list, from 1
  std::optional<int> teleId;
  std::int64_t sortIndex = 0;
};

// Days left including today (last creation day − today + 1).
int DaysLeft();
// The open entries in order and the first locked one after them.
std::vector<DayEntry> DayList();
// The position (from 1) to select: the current one while it has a claimable revealed task, else
// the first that has one, else the last open entry; 0 when nothing is open.
int AutoSelect(const std::vector<DayEntry>& days, int current);
bool HasClaimable(const WarOrderTaskEntry& entry);
// The revealed tasks of an entry: finished unclaimed first, then unfinished, then claimed, each
// group in list order.
std::vector<TaskEntry> SortedTasks(const WarOrderTaskEntry& entry);
// Whether some of the entry's tasks are not revealed yet.
bool HasHiddenTasks(const WarOrderTaskEntry& entry);

// ---- the reward strip ----
std::string Painting(int level);
// One column per two gold rewards, 101 wide; no gold rewards take no width.
int CellWidth(int gold_count);
// Left edge of each level cell in `Awards` order, plus the extra cell that repeats the last row;
// the last element is the strip's inner width.
std::vector<double> CellLefts();
// Something to claim on the strip (the one-key button shows instead of the level purchase).
bool CanClaimOnStrip(const VorlanZhanLingRecord& record);
// The strip's first-open position: the left edge of the level before the last of the unbroken
// claimed run (0 when that level is 2 or less).
double JumpPosition(const VorlanZhanLingRecord& record);
// The preview's level for the strip's inner width and offset (0 at the left end, negative when
// scrolled right), clamped to the last row.
int PreviewLevel(double inner_width, double offset);
bool ArrowsShown(double inner_width, double offset);

// What a level cell shows.
struct LevelCell {
  bool lock = false;
  bool stamp = false;
  bool highlight = false;
  bool itemsTouch = true;
  bool sendsClaim = false;  // a touch on the cell claims (type, level)
};
// type 1 platinum, 2 gold; `has_rewards` whether the track has rewards for the role.
LevelCell LevelCellOf(const VorlanZhanLingRecord& record, int level, int type, bool has_rewards, bool preview);

}  // namespace vorlan_zhan_ling
