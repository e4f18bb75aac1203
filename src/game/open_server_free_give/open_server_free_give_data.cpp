/*
 * Parses the free-give table into typed records and keeps the latest state stored for each track.
 * The small readers turn an absent or mistyped field into zero or an empty list, so one bad row
 * does not stop the rest. A track's full state has to be set before single day or bag states can
 * be updated in it. The reminder queries read those stored states, while the icon and activity day
 * come from the table and the server's open day.
 */
#include "game/open_server_free_give/open_server_free_give_data.h"

#include <nlohmann/json.hpp>

#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/cached_table.h"
#include "game/common/award_rows.h"
#include "game/common/server_numbers.h"
#include "game/other/other_data.h"

namespace {
constexpr std::string_view kTable = "activityconfig/OpenServer/OpenServerFreeGiveConfig";

double Real(const nlohmann::json& row, const char* key) {
  auto it = row.find(key);
  return it != row.end() ? ReadReal(*it).value_or(0) : 0;
}

// Accepts only JSON integers: 5 gives 5, but 5.0 is stored as a float and gives 0, as does a
// missing key.
std::int64_t Whole(const nlohmann::json& row, const char* key) {
  auto it = row.find(key);
  return it != row.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

FreeGiveTrackCfg ReadTrack(const nlohmann::json& row, int act_type) {
  FreeGiveTrackCfg t;
  if (!row.is_object()) {
    ErrorLog("[OpenServerFreeGiveData] taskCfg ", act_type, " is not a record");
    return t;
  }
  const std::string what = "OpenServerFreeGiveConfig taskCfg " + std::to_string(act_type);
  if (std::optional<nlohmann::json> days = GetList1(row, "dailyAwards")) {
    for (const nlohmann::json& day : *days) {
      std::optional<nlohmann::json> award = day.is_object() ? GetList1(day, "award") : std::nullopt;
      std::vector<AwardRecord> list =
          award ? ReadAwardRecords(*award, what + " dailyAwards") : std::vector<AwardRecord>{};
      // An empty day still pushes an entry, so day k stays at index k - 1 and the list's size
      // remains the number of days listed.
      t.dailyAwards.push_back(list.empty() ? std::nullopt : std::optional<AwardRecord>(list.front()));
    }
  }
  t.needRmb = Real(row, "needRmb");
  t.needActiveVal = Whole(row, "needActiveVal");
  if (std::optional<nlohmann::json> steps = GetList1(row, "killMonCfg")) {
    for (const nlohmann::json& s : *steps) {
      if (!s.is_object()) continue;
      FreeGiveKillStep k;
      k.day = static_cast<int>(Whole(s, "day"));
      k.killNum = Whole(s, "killNum");
      if (auto it = s.find("condTitle"); it != s.end() && it->is_string()) k.condTitle = it->get<std::string>();
      t.killMonCfg.push_back(std::move(k));
    }
  }
  if (auto it = row.find("giftCfg"); it != row.end() && it->is_object()) {
    const nlohmann::json& g = *it;
    t.giftCfg.oldRmb = Real(g, "oldRmb");
    t.giftCfg.newRmb = Real(g, "newRmb");
    t.giftCfg.diamond = Whole(g, "diamond");
    if (std::optional<nlohmann::json> award = GetList1(g, "award"))
      t.giftCfg.award = ReadAwardRecords(*award, what + " giftCfg");
  }
  return t;
}

OpenServerFreeGiveConfig ReadConfig(const nlohmann::json& r) {
  OpenServerFreeGiveConfig c;
  if (!r.is_object()) return c;
  // A malformed openDay is logged and leaves 0/0, which keeps the icon hidden, yet the tracks
  // below are still read.
  if (auto it = r.find("openDay"); it != r.end()) {
    if (std::optional<std::pair<int, int>> days = ReadIntPair(*it)) {
      c.first_day = days->first;
      c.last_day = days->second;
    } else {
      ErrorLog("[OpenServerFreeGiveData] openDay is not a pair of days");
    }
  }
  if (std::optional<nlohmann::json> tracks = GetList1(r, "taskCfg")) {
    for (std::size_t i = 0; i < tracks->size() && i < OpenServerFreeGiveData::kTracks; ++i) {
      // The position in the list decides the track: element 0 becomes act_type 1, and a fifth
      // element is ignored. A row that is not a record still gets a default entry, so Track()
      // finds it.
      const int act_type = static_cast<int>(i) + 1;
      c.taskCfg[act_type] = ReadTrack((*tracks)[i], act_type);
    }
  }
  return c;
}
}  // namespace

const OpenServerFreeGiveConfig& GetOpenServerFreeGiveConfig() {
  return CachedServerRecord<OpenServerFreeGiveConfig>(kTable, ReadConfig);
}

// With open days 1 to 7, days 1 and 7 show the icon and day 8 does not. Without OtherData the day
// counts as 0, which the first_day > 0 test rules out.
bool OpenServerFreeGiveData::IsShowServerFreeGiveIcon() const {
  const OpenServerFreeGiveConfig& c = GetOpenServerFreeGiveConfig();
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  return c.first_day > 0 && c.first_day <= day && day <= c.last_day;
}

int OpenServerFreeGiveData::ActivityDay() {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  return DayIndex(day, GetOpenServerFreeGiveConfig().first_day);
}

// Null means that no state has been stored for the track. The pointer leads into all_data_list_,
// and a later set overwrites that same record, so read it at once and don't keep it.
const FreeGiveTrackState* OpenServerFreeGiveData::GetOpenServerFreeGiveDataByType(int act_type) const {
  auto it = all_data_list_.find(act_type);
  return it != all_data_list_.end() ? &it->second : nullptr;
}

// Replaces the whole record, day list included, rather than merging it with the old one.
bool OpenServerFreeGiveData::SetOpenServerFreeGiveData(int act_type, FreeGiveTrackState state) {
  if (act_type < 1 || act_type > kTracks) {
    ErrorLog("[OpenServerFreeGiveData] no track ", act_type);
    return false;
  }
  all_data_list_[act_type] = std::move(state);
  return true;
}

bool OpenServerFreeGiveData::UpdateOpenServerFreeGiveData(int act_type, int award_idx, int award_state) {
  auto it = all_data_list_.find(act_type);
  if (it == all_data_list_.end()) {
    ErrorLog("[OpenServerFreeGiveData] an award state for track ", act_type, " before its data");
    return false;
  }
  if (award_idx == 0) {
    it->second.giftbag_state = award_state;
    return true;
  }
  std::vector<int>& days = it->second.day_award_state_list;
  // The bound is the length of the list last stored, not a fixed seven. With five entries, index 5
  // writes element 4 and index 6 is refused.
  if (award_idx < 1 || static_cast<std::size_t>(award_idx) > days.size()) {
    ErrorLog("[OpenServerFreeGiveData] track ", act_type, " has no day ", award_idx);
    return false;
  }
  days[static_cast<std::size_t>(award_idx) - 1] = award_state;
  return true;
}

bool OpenServerFreeGiveData::HasFetchableDay(int act_type) const {
  const FreeGiveTrackState* s = GetOpenServerFreeGiveDataByType(act_type);
  if (!s) return false;
  for (int st : s->day_award_state_list)
    if (st == 1) return true;
  return false;
}

// Stops at the first track with something to fetch, so the result is a flag and not a count.
int OpenServerFreeGiveData::CheckOpenServerFreeGiveRemind() const {
  for (int t = 1; t <= kTracks; ++t) {
    const FreeGiveTrackState* s = GetOpenServerFreeGiveDataByType(t);
    if (!s) continue;
    if (s->giftbag_state == 1 || HasFetchableDay(t)) return 1;
  }
  return 0;
}
