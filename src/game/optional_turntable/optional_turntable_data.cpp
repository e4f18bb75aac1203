/*
 * Reads the turntable's server table into costs and prize rows, and keeps what the server's
 * messages bring for the window to read. The messages name a prize by grade and item index, both
 * counted from 1, and AwardAt turns such a pair into the prize itself. The setters store and log
 * but send no event, so announcing a change is left to the caller. Offers are joined with the
 * table as they arrive, while the wheel's entries keep bare indexes that the reader looks up.
 */
#include "game/optional_turntable/optional_turntable_data.h"

#include <algorithm>
#include <string>

#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/award_rows.h"
#include "game/common/cached_table.h"
#include "optional_turntable.pb.h"

namespace {
// A missing key or a value ReadInt cannot read gives 0, so one bad field does not cost the whole
// row.
int IntAt(const nlohmann::json& parent, const char* key) {
  auto it = parent.find(key);
  return it == parent.end() ? 0 : ReadInt(*it).value_or(0);
}

std::vector<OptionalTableConfig::Cost> CostsAt(const nlohmann::json& t, const char* key) {
  std::vector<OptionalTableConfig::Cost> out;
  if (std::optional<nlohmann::json> list = GetList1(t, key))
    for (const nlohmann::json& c : *list)
      if (c.is_object()) out.push_back({IntAt(c, "type"), IntAt(c, "id"), IntAt(c, "count")});
  return out;
}

bool KnownGrade(int grade) { return GetOptionalTableConfig().GradeAt(grade) != nullptr; }
}  // namespace

const OptionalTableConfig::Grade* OptionalTableConfig::GradeAt(int grade) const {
  // The test for below 1 must come before the cast: as an unsigned size, -1 would turn into a huge
  // number.
  if (grade < 1 || static_cast<std::size_t>(grade) > gradeCfg.size()) return nullptr;
  return &gradeCfg[static_cast<std::size_t>(grade) - 1];
}

std::optional<AwardRecord> OptionalTableConfig::AwardAt(int grade, int idx) const {
  const Grade* g = GradeAt(grade);
  if (!g || idx < 1 || static_cast<std::size_t>(idx) > g->itemList.size()) return std::nullopt;
  return g->itemList[static_cast<std::size_t>(idx) - 1];
}

int OptionalTableConfig::MaxNum(int grade) const {
  const Grade* g = GradeAt(grade);
  return g ? g->maxNum : 0;
}

const OptionalTableConfig& GetOptionalTableConfig() {
  return CachedServerTable<OptionalTableConfig>(
      "OptionalTableConfig", "OptionalTurntable", [](const nlohmann::json& t) {
        OptionalTableConfig c;
        // A table that is not an object gives the empty config: zero costs and no grades.
        if (!t.is_object()) return c;
        c.consume = CostsAt(t, "consume");
        c.resetConsume = CostsAt(t, "resetConsume");
        c.totalNum = IntAt(t, "totalNum");
        if (std::optional<nlohmann::json> grades = GetList1(t, "gradeCfg"))
          for (const nlohmann::json& g : *grades) {
            OptionalTableConfig::Grade row;
            if (g.is_object()) {
              row.maxNum = IntAt(g, "maxNum");
              if (std::optional<nlohmann::json> items = GetList1(g, "itemList"))
                row.itemList = ReadAwardRecords(*items, "OptionalTableConfig.gradeCfg");
            }
            // Pushed even when the row is malformed, because a grade is found by its position. If
            // row 2 were dropped, grade 3 would be read as grade 2.
            c.gradeCfg.push_back(std::move(row));
          }
        return c;
      });
}

void OptionalTurntableData::SetOptionalTurntableData(const SCOptionalTurntableDataBack& msg) {
  select_state_ = msg.select_state();
  optional_turntable_data_.clear();
  for (const OptionalTurntableGrade& g : msg.optional_turntable_data()) {
    OptionalTurntableGradeData row;
    row.level_type = g.level_type();
    for (const OptionalTurntableAward& a : g.award_data()) row.award_data.push_back({a.award_idx(), a.award_state()});
    optional_turntable_data_.push_back(std::move(row));
  }
}

void OptionalTurntableData::SetOptionalTurntableResult(const SCOptionalTurntableResultBack& msg) {
  result_data_.level_type = msg.level_type();
  result_data_.award_idx = msg.award_idx();
}

void OptionalTurntableData::SetOptionalTurntableCanSelectData(const SCOptionalTurntableCanSelectDataBack& msg) {
  const OptionalTableConfig& cfg = GetOptionalTableConfig();
  for (const OptionalTurntableCanSelect& g : msg.can_select_data_list()) {
    const int grade = g.level_type();
    if (!KnownGrade(grade)) {
      if (engine::logging::FirstTime("optional-turntable-offer-grade-" + std::to_string(grade)))
        Log("[OptionalTurntableData] offers of grade ", grade, " which the table lacks are ignored");
      continue;
    }
    // The message is const, so its indexes are copied to be sorted.
    std::vector<int> idx(g.index().begin(), g.index().end());
    std::sort(idx.begin(), idx.end());
    std::vector<OptionalTurntableOffer>& list = can_select_data_[grade];
    // Only grades named in the message are emptied; the others keep their earlier offers. If a
    // message names a grade twice, the later entry wins.
    list.clear();
    for (int i : idx) {
      std::optional<AwardRecord> award = cfg.AwardAt(grade, i);
      // The key holds the grade but not the index, so several unknown indexes in one grade give a
      // single line.
      if (!award && engine::logging::FirstTime("optional-turntable-offer-item-" + std::to_string(grade)))
        Log("[OptionalTurntableData] grade ", grade, " has no item index ", i);
      // An index the table lacks still becomes an offer, with an empty showAward, so readers must
      // test it before use.
      list.push_back({i, grade, std::move(award)});
    }
  }
}

const std::vector<OptionalTurntableOffer>& OptionalTurntableData::GetOptionalTurntableCanSelectData(int grade) const {
  // Static, because the function returns a reference that has to outlive the call.
  static const std::vector<OptionalTurntableOffer> kNone;
  auto it = can_select_data_.find(grade);
  return it == can_select_data_.end() ? kNone : it->second;
}

int OptionalTurntableData::GetLevelSelectNum(int grade) const {
  switch (grade) {
    case 1:
      return level_select_num_1;
    case 2:
      return level_select_num_2;
    case 3:
      return level_select_num_3;
    case 4:
      return level_select_num_4;
    default:
      return 0;
  }
}

void OptionalTurntableData::SetLevelSelectNum(int grade, int n) {
  switch (grade) {
    case 1:
      level_select_num_1 = n;
      break;
    case 2:
      level_select_num_2 = n;
      break;
    case 3:
      level_select_num_3 = n;
      break;
    case 4:
      level_select_num_4 = n;
      break;
    default:
      break;
  }
}
