/*
 * Turns the DailyCompareConfig table into typed rows that tolerate gaps: a missing number reads as
 * 0, and a missing award list as empty. GetDailyCompareRows gives CachedServerTable a parser that
 * runs ReadRow over compareCfg, and DailyCompareRowAt maps a competition id to its row. Position
 * carries the meaning of both rows and bands, so a malformed entry stays in place as a default
 * one.
 */
#include "game/daily_compare/daily_compare_cfg.h"

#include <string>

#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/award_rows.h"
#include "game/common/cached_table.h"

namespace {
int IntAt(const nlohmann::json& parent, const char* key) {
  auto it = parent.find(key);
  return it == parent.end() ? 0 : ReadInt(*it).value_or(0);
}

std::vector<AwardRecord> AwardsAt(const nlohmann::json& parent, const char* what) {
  auto it = parent.find("awards");
  return it == parent.end() ? std::vector<AwardRecord>{} : ReadAwardRecords(*it, what);
}

// The result points into parent, so it must not outlive it. A value that is present but not an
// object counts as absent.
const nlohmann::json* ObjectAt(const nlohmann::json& parent, const char* key) {
  auto it = parent.find(key);
  return it != parent.end() && it->is_object() ? &*it : nullptr;
}

DailyCompareRow ReadRow(const nlohmann::json& r) {
  DailyCompareRow row;
  if (!r.is_object()) return row;
  row.fightValue = IntAt(r, "fightValue");
  if (const nlohmann::json* m = ObjectAt(r, "showModel")) {
    row.showModelType = IntAt(*m, "fashion_type");
    row.showModelId = IntAt(*m, "id");
  }
  if (auto it = r.find("modelPos"); it != r.end())
    if (std::optional<std::pair<int, int>> p = ReadIntPair(*it)) {
      row.modelPosX = p->first;
      row.modelPosY = p->second;
    }
  if (std::optional<nlohmann::json> bands = GetList1(r, "rankAwards"))
    for (const nlohmann::json& b : *bands) {
      DailyCompareBand band;
      if (b.is_object()) {
        band.needMinValue = IntAt(b, "needMinValue");
        band.awards = AwardsAt(b, "DailyCompareConfig.rankAwards");
      }
      // Pushed even when b is no object: entry i is the band of place i + 1, so dropping one would
      // shift the later places.
      row.rankAwards.push_back(std::move(band));
    }
  if (const nlohmann::json* d = ObjectAt(r, "discountGift")) {
    row.discountGift.awards = AwardsAt(*d, "DailyCompareConfig.discountGift");
    row.discountGift.discount = IntAt(*d, "discount");
    row.discountGift.oldCount = IntAt(*d, "oldCount");
    row.discountGift.nowCount = IntAt(*d, "nowCount");
    row.discountGift.totalNum = IntAt(*d, "totalNum");
  }
  if (const nlohmann::json* d = ObjectAt(r, "directBuy")) {
    row.directBuy.awards = AwardsAt(*d, "DailyCompareConfig.directBuy");
    row.directBuy.diamond = IntAt(*d, "diamond");
    row.directBuy.rmb = IntAt(*d, "rmb");
  }
  row.teleId = IntAt(r, "teleId");
  return row;
}
}  // namespace

const std::vector<DailyCompareRow>& GetDailyCompareRows() {
  return CachedServerTable<std::vector<DailyCompareRow>>(
      "DailyCompareConfig", "DailyCompare", [](const nlohmann::json& t) {
        std::vector<DailyCompareRow> rows;
        if (!t.is_object()) return rows;
        if (std::optional<nlohmann::json> list = GetList1(t, "compareCfg"))
          for (const nlohmann::json& r : *list) rows.push_back(ReadRow(r));
        return rows;
      });
}

const DailyCompareRow* DailyCompareRowAt(int id, const char* site) {
  const std::vector<DailyCompareRow>& rows = GetDailyCompareRows();
  // Ids start at 1: with three rows, id 3 gives rows[2], while 0 and 4 give nullptr. Testing id >=
  // 1 first keeps a negative id away from the unsigned cast, where it would become huge.
  if (id >= 1 && static_cast<std::size_t>(id) <= rows.size()) return &rows[static_cast<std::size_t>(id - 1)];
  if (engine::logging::FirstTime(std::string("DailyCompare row past the table: ") + site))
    Log("DailyCompare: ", site, " has no row for competition ", id, "; its widgets stay as they were");
  return nullptr;
}
