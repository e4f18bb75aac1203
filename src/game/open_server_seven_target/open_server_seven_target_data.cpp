/*
 * Reads the seven-day target table and answers questions about it together with the player's
 * progress: which days are open, which targets can be claimed, and in what order a day's rows
 * appear. Target progress is not stored here but read from AchieveData on each call; only the
 * points and the box states are kept. Days and boxes are numbered from 1 to callers, so vector
 * lookups subtract 1 after a range check.
 */
#include "game/open_server_seven_target/open_server_seven_target_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/cached_table.h"
#include "game/common/award_rows.h"
#include "game/other/other_data.h"

namespace {
constexpr std::string_view kTable = "activityconfig/OpenServer/OpenServerSevenTargetConfig";

// A missing key and an unreadable list both give an empty list, so callers need no error path.
std::vector<int> Ints(const nlohmann::json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end()) return {};
  return ReadIntList(*it).value_or(std::vector<int>{});
}

OpenServerSevenTargetConfig ReadConfig(const nlohmann::json& r) {
  OpenServerSevenTargetConfig c;
  if (!r.is_object()) return c;
  if (auto it = r.find("openDay"); it != r.end()) {
    if (std::optional<std::pair<int, int>> days = ReadIntPair(*it)) {
      c.first_day = days->first;
      c.last_day = days->second;
    } else {
      ErrorLog("[OpenServerSevenTargetData] openDay is not a pair of days");
    }
  }
  if (std::optional<nlohmann::json> days = GetList1(r, "achieveCfg")) {
    for (const nlohmann::json& d : *days) {
      SevenTargetDayCfg day;
      if (d.is_object()) {
        day.achieveList = Ints(d, "achieveList");
        day.telelIdList = Ints(d, "telelIdList");
      }
      // An entry that is not an object is still added, empty, because a day's number is its
      // position: dropping day 2 would turn day 3 into day 2.
      c.achieveCfg.push_back(std::move(day));
    }
  }
  if (std::optional<nlohmann::json> boxes = GetList1(r, "pointAward")) {
    for (const nlohmann::json& b : *boxes) {
      SevenTargetBoxCfg box;
      if (b.is_object()) {
        if (auto it = b.find("point"); it != b.end()) box.point = ReadInt(*it).value_or(0);
        if (std::optional<nlohmann::json> award = GetList1(b, "award"))
          box.award = ReadAwardRecords(*award, "OpenServerSevenTargetConfig pointAward");
      }
      // Kept even when unreadable, as box indexes sent to and from the server are positions in
      // this list.
      c.pointAward.push_back(std::move(box));
    }
  }
  return c;
}

// Gives 0 until OtherData exists, which keeps the icon hidden because first_day must be above 0.
int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
}  // namespace

const OpenServerSevenTargetConfig& GetOpenServerSevenTargetConfig() {
  return CachedServerRecord<OpenServerSevenTargetConfig>(kTable, ReadConfig);
}

bool OpenServerSevenTargetData::IsShowServerSevenTargetIcon() const {
  const OpenServerSevenTargetConfig& c = GetOpenServerSevenTargetConfig();
  const int day = OpenDay();
  return c.first_day > 0 && c.first_day <= day && day <= c.last_day;
}

// With a first day of 3, open day 5 gives 5 - 3 + 1 = 3 unlocked days, and open day 2 gives 0.
// There is no upper limit here, so callers cap the result at the number of configured days.
int OpenServerSevenTargetData::UnlockedDays() { return OpenDay() - GetOpenServerSevenTargetConfig().first_day + 1; }

// An empty result means the server sent no state for the box, which differs from a sent state of
// 0.
std::optional<int> OpenServerSevenTargetData::GetAwardStateByIdx(int index) const {
  auto it = award_data_list_.find(index);
  return it != award_data_list_.end() ? std::optional<int>(it->second) : std::nullopt;
}

void OpenServerSevenTargetData::SetOpenServerSevenTargetData(int count_point, std::map<int, int> states) {
  count_point_ = count_point;
  award_data_list_ = std::move(states);
}

bool OpenServerSevenTargetData::UpdateOpenServerSevenTargetData(int award_idx, int award_state) {
  const std::size_t boxes = GetOpenServerSevenTargetConfig().pointAward.size();
  // The lower bound is tested first, so a negative index never reaches the cast to an unsigned
  // type.
  if (award_idx < 1 || static_cast<std::size_t>(award_idx) > boxes) {
    ErrorLog("[OpenServerSevenTargetData] no box ", award_idx, " of ", boxes);
    return false;
  }
  award_data_list_[award_idx] = award_state;
  return true;
}

// Trusts the finish flag alone, not the counter that SevenTargetRow::Done also accepts. An
// out-of-range day or missing achievement data gives false.
bool OpenServerSevenTargetData::DayHasClaim(int day) {
  const OpenServerSevenTargetConfig& c = GetOpenServerSevenTargetConfig();
  if (day < 1 || static_cast<std::size_t>(day) > c.achieveCfg.size() || !AchieveData::Instance) return false;
  for (int id : c.achieveCfg[static_cast<std::size_t>(day) - 1].achieveList) {
    const AchieveAwardState s = AchieveData::Instance->GetAwardState(id);
    if (s.finish == 1 && s.reward == 0) return true;
  }
  return false;
}

int OpenServerSevenTargetData::CheckOpenServerSevenTargetRemind() const {
  const int days = static_cast<int>(GetOpenServerSevenTargetConfig().achieveCfg.size());
  // Days unlock in order, so the loop can stop at the first locked one.
  for (int d = 1; d <= days && IsDayUnlocked(d); ++d)
    if (DayHasClaim(d)) return 1;
  for (const auto& [idx, state] : award_data_list_)
    if (state == 1) return 1;
  return 0;
}

std::vector<SevenTargetRow> OpenServerSevenTargetData::DayRows(int day) {
  std::vector<SevenTargetRow> rows;
  const OpenServerSevenTargetConfig& c = GetOpenServerSevenTargetConfig();
  if (day < 1 || static_cast<std::size_t>(day) > c.achieveCfg.size()) return rows;
  const SevenTargetDayCfg& d = c.achieveCfg[static_cast<std::size_t>(day) - 1];
  for (std::size_t i = 0; i < d.achieveList.size(); ++i) {
    const int id = d.achieveList[i];
    std::optional<AchieveConfig> cfg = AchieveData::GetAchieveConfig(id);
    if (!cfg) {
      ErrorLog("[OpenServerSevenTargetData] day ", day, " target ", id, " has no achievement");
      continue;
    }
    SevenTargetRow r;
    r.config = std::move(*cfg);
    if (AchieveData::Instance) {
      r.state = AchieveData::Instance->GetAwardState(id);
      if (!r.config.conds.empty())
        r.finishCount = AchieveData::Instance->GetAchieveFinishCount(r.config.conds.front().eventId);
    }
    r.index = static_cast<int>(i) + 1;
    r.achieveId = id;
    // The two lists are matched by position; a shorter telelIdList leaves the remaining targets
    // without a destination.
    r.teleId = i < d.telelIdList.size() ? d.telelIdList[i] : 0;
    const long long k = r.index;
    // Three key ranges form the groups. If target 1 is claimed, 2 unfinished and 3 claimable, the
    // keys are 100000000000, 20000 and 3, so the order is 3, 2, 1. The groups stay apart while a
    // day has fewer than 10000 targets, and the largest factor needs a 64-bit key.
    if (r.state.finish == 1 && r.state.reward == 0) r.sortIndex = k;
    else if (r.state.finish != 1) r.sortIndex = k * 10000;
    else r.sortIndex = k * 100000000000LL;
    rows.push_back(std::move(r));
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const SevenTargetRow& a, const SevenTargetRow& b) { return a.sortIndex < b.sortIndex; });
  return rows;
}
