/*
 * Works out what the pass window shows, without touching any widget: which days and tasks are
 * listed and in what order, where the reward strip starts, and how each reward cell looks. The
 * functions keep no state; they read the table, the pass data and the achievements anew on each
 * call. CellWidth is the base of the strip's geometry: CellLefts adds the widths up for
 * JumpPosition, and Walk takes them off for PreviewLevel and ArrowsShown.
 */
#include "game/vorlanzhanlin/vorlan_zhan_ling_rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/achieve/achieve_data.h"
#include "game/other/other_data.h"

namespace vorlan_zhan_ling {

namespace {

int CreateDay() { return OtherData::Instance ? OtherData::Instance->GetCreateRoleDay() : 0; }

// The run's last claimed level of a track, 0 when level 1 already breaks it.
int ClaimedRun(const VorlanZhanLingRecord& r, int type) {
  const VorlanZhanLingData* data = VorlanZhanLingData::Instance;
  if (!data) return 0;
  int p = 0;
  for (const WarOrderAwardRow& row : VorlanZhanLingData::GetConfig().Awards) {
    if (row.level > r.level) continue;
    const VorlanZhanLingGift g = data->GetGift(row.level);
    if (type == 1) {
      // A level without platinum rewards neither breaks the run nor extends it. With levels 1, 2
      // and 4 claimed and 3 empty, the run ends at 4.
      if (row.platinum.empty()) continue;
      if (g.platinumState != 1) break;
    } else {
      if (r.isBuyGold != 1) break;
      if (g.goldState != 1) break;
    }
    p = row.level;
  }
  return p;
}

double LeftOfLevel(int level) {
  const auto& rows = VorlanZhanLingData::GetConfig().Awards;
  const std::vector<double> lefts = CellLefts();
  // CellLefts begins with one position per row in the same order, so the row's index is valid
  // there. A level the table lacks gives 0.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].level == level) return lefts[i];
  return 0;
}

}  // namespace

// The last day itself counts: with an end on day 30, day 28 gives 3, day 30 gives 1 and day 31
// gives 0. The subtraction is done in 64 bits and clamped so the result fits an int.
int DaysLeft() {
  return static_cast<int>(std::clamp<std::int64_t>(
      static_cast<std::int64_t>(VorlanZhanLingData::GetConfig().OpenDay.second) - CreateDay() + 1, -1000000, 1000000));
}

std::vector<DayEntry> DayList() {
  std::vector<DayEntry> out;
  for (const WarOrderTaskEntry& e : VorlanZhanLingData::GetConfig().Tasks) {
    const bool open = VorlanZhanLingData::IsEntryOpen(e);
    out.push_back({&e, open});
    // The first closed entry is still listed, and the list ends there. With first days 1 to 4 on
    // day 2, entries 1 and 2 are open, 3 is closed and 4 is left out. The pointers refer to the
    // table's own entries.
    if (!open) break;
  }
  return out;
}

bool HasClaimable(const WarOrderTaskEntry& entry) {
  const int shown = VorlanZhanLingData::CanShowAchieveNum(entry.firstDay, entry.achieveList);
  for (int i = 0; i < shown; ++i)
    if (VorlanZhanLingData::IsTaskClaimable(entry.achieveList[static_cast<std::size_t>(i)])) return true;
  return false;
}

// Positions count from 1. The current day stays if it has something to claim; otherwise the first
// open day that does is taken, then the last open day, and 0 if none is open. The range check
// comes first, so any current value may be passed in.
int AutoSelect(const std::vector<DayEntry>& days, int current) {
  auto claimable = [&](int pos) {
    return pos >= 1 && pos <= static_cast<int>(days.size()) && days[pos - 1].isOpen &&
           HasClaimable(*days[pos - 1].config);
  };
  if (claimable(current)) return current;
  int last_open = 0;
  for (int pos = 1; pos <= static_cast<int>(days.size()); ++pos) {
    if (!days[pos - 1].isOpen) continue;
    if (claimable(pos)) return pos;
    last_open = pos;
  }
  return last_open;
}

std::vector<TaskEntry> SortedTasks(const WarOrderTaskEntry& entry) {
  std::vector<TaskEntry> out;
  const int shown = VorlanZhanLingData::CanShowAchieveNum(entry.firstDay, entry.achieveList);
  for (int i = 0; i < shown; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    TaskEntry t;
    t.achieveId = entry.achieveList[at];
    t.index = i + 1;
    t.teleId = at < entry.teleIdList.size() ? entry.teleIdList[at] : std::nullopt;
    const AchieveAwardState s =
        AchieveData::Instance ? AchieveData::Instance->GetAwardState(t.achieveId) : AchieveAwardState{};
    // The factors form three groups: claimable, unfinished, then claimed, each in table order. If
    // task 1 is claimed, 2 unfinished and 3 claimable, the keys are 100000000000, 20000 and 3, so
    // the order is 3, 2, 1.
    if (s.finish == 1) t.sortIndex = s.reward == 0 ? t.index : t.index * 100000000000LL;
    else t.sortIndex = t.index * 10000LL;
    out.push_back(t);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const TaskEntry& a, const TaskEntry& b) { return a.sortIndex < b.sortIndex; });
  return out;
}

bool HasHiddenTasks(const WarOrderTaskEntry& entry) {
  return VorlanZhanLingData::CanShowAchieveNum(entry.firstDay, entry.achieveList) <
         static_cast<int>(entry.achieveList.size());
}

// Levels above 100 get the same picture as those below 30.
std::string Painting(int level) {
  if (level >= 30 && level <= 59) return "vorlanzhanling_bg_7";
  if (level >= 60 && level <= 100) return "vorlanzhanling_bg_8";
  return "vorlanzhanling_bg_6";
}

// Each pair of gold rewards adds 101, and an odd one counts as a pair: 3 rewards give 202.
int CellWidth(int gold_count) { return gold_count <= 0 ? 0 : ((gold_count + 1) / 2) * 101; }

std::vector<double> CellLefts() {
  const auto& rows = VorlanZhanLingData::GetConfig().Awards;
  std::vector<double> out;
  double x = 0;
  for (const WarOrderAwardRow& row : rows) {
    out.push_back(x);
    x += CellWidth(static_cast<int>(row.gold.size()));
  }
  // One extra cell as wide as the last row's follows the rows, and the final value is the total
  // width. Row widths 101 and 202 give 0, 101, 303 and 505; an empty table gives a single 0.
  if (!rows.empty()) {
    out.push_back(x);
    x += CellWidth(static_cast<int>(rows.back().gold.size()));
  }
  out.push_back(x);
  return out;
}

bool CanClaimOnStrip(const VorlanZhanLingRecord& r) {
  const VorlanZhanLingData* data = VorlanZhanLingData::Instance;
  if (!data) return false;
  for (const WarOrderAwardRow& row : VorlanZhanLingData::GetConfig().Awards) {
    if (row.level > r.level) continue;
    const VorlanZhanLingGift g = data->GetGift(row.level);
    if ((g.platinumState == 0 && !row.platinum.empty()) || (r.isBuyGold == 1 && g.goldState == 0)) return true;
  }
  return false;
}

double JumpPosition(const VorlanZhanLingRecord& r) {
  // Starts one level before the last claimed one, so a run up to 5 begins at level 4's cell; runs
  // up to 2 stay at the start.
  auto position = [](int p) { return p > 2 ? LeftOfLevel(p - 1) : 0.0; };
  const double platinum = position(ClaimedRun(r, 1));
  const double gold = position(ClaimedRun(r, 2));
  // A gold position of 0 is left out of the comparison; otherwise a role without the gold track
  // would be sent to the start each time.
  return gold != 0 ? std::min(platinum, gold) : platinum;
}

namespace {

// R after the rows, and the rows after whose width R stays above 0.
std::pair<double, int> Walk(double inner_width, double offset) {
  double rest = inner_width + offset;
  int count = 0;
  for (const WarOrderAwardRow& row : VorlanZhanLingData::GetConfig().Awards) {
    // Widths are never negative, so once the rest drops to 0 or below no later row counts. With
    // 500 to start and rows of 101, four rows count, leaving 96 after the fourth.
    rest -= CellWidth(static_cast<int>(row.gold.size()));
    if (rest > 0) ++count;
  }
  return {rest, count};
}

}  // namespace

int PreviewLevel(double inner_width, double offset) {
  const auto& rows = VorlanZhanLingData::GetConfig().Awards;
  const int n = static_cast<int>(rows.size());
  const int c = Walk(inner_width, offset).second;
  // Rounds to a multiple of ten: 100 rows with 60 counted give floor(3.8) + 1, so level 40. With
  // all rows counted the result is 0, which becomes 10, and the table's last level caps the
  // answer.
  const int level = 10 * (static_cast<int>(std::floor((n - c - 2) / 10.0)) + 1);
  const int preview = level <= 0 ? 10 : level;
  return rows.empty() ? preview : std::min(preview, rows.back().level);
}

bool ArrowsShown(double inner_width, double offset) { return Walk(inner_width, offset).first > -9595; }

LevelCell LevelCellOf(const VorlanZhanLingRecord& r, int level, int type, bool has_rewards, bool preview) {
  const VorlanZhanLingData* data = VorlanZhanLingData::Instance;
  const VorlanZhanLingGift g = data ? data->GetGift(level) : VorlanZhanLingGift{};
  const int s = type == 1 ? g.platinumState : g.goldState;
  const WarOrderAwardRow* row = VorlanZhanLingData::GetAwardRow(level);
  const bool listed = row && !(type == 1 ? row->platinum : row->gold).empty();
  LevelCell c;
  // An unreached level is locked whatever its claim state; a claimed one is stamped if it has
  // rewards to show; the rest are open to claim, except gold that hasn't been bought, which stays
  // locked.
  if (level > r.level) {
    c.lock = true;
  } else if (s != 0) {
    c.stamp = has_rewards;
  } else {
    c.itemsTouch = false;
    c.sendsClaim = listed;
    if (type == 2 && r.isBuyGold != 1) c.lock = true;
    else c.highlight = true;
  }
  // Comes last because it overrides the lock set by either branch above.
  if (preview) c.lock = false;
  return c;
}

}  // namespace vorlan_zhan_ling
