/*
 * Turns the server's JSON tables into typed rows for the merge celebration and finds the row or
 * day band a cell needs. The getters hand CachedServerTable a reader and return a reference to the
 * result, while the mystical shop's list is read and copied on each call. Missing or malformed
 * parts become defaults or empty rows instead of errors. Rows are addressed by position, so the
 * readers keep a place for a bad row, but they drop a bad band, since bands are found by day.
 */
#include "game/combine_server/combine_server_cfg.h"

#include <string>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/award_rows.h"
#include "game/common/cached_table.h"

namespace {
std::vector<CombineRewardRow> ReadRewardRows(const nlohmann::json& parent, const char* key, const char* what) {
  std::vector<CombineRewardRow> rows;
  std::optional<nlohmann::json> list = GetList1(parent, key);
  if (!list) return rows;
  for (const nlohmann::json& r : *list) {
    // A row is its list of bands; anything else is a row with nothing to show.
    CombineRewardRow row;
    if (r.is_array())
      for (const nlohmann::json& b : r) {
        if (!b.is_object()) continue;
        CombineBand band;
        if (auto it = b.find("cond"); it != b.end())
          if (std::optional<std::pair<int, int>> p = ReadIntPair(*it)) {
            band.from = p->first;
            band.to = p->second;
          }
        if (auto it = b.find("awards"); it != b.end()) band.awards = ReadAwardRecords(*it, what);
        // The cost is the count of the first `consume` entry alone; an empty or unreadable list
        // leaves the band's default cost.
        if (std::optional<nlohmann::json> consume = GetList1(b, "consume"); consume && !consume->empty())
          if (std::optional<ServerConsume> c = ReadConsume((*consume)[0])) band.cost = c->count;
        row.push_back(std::move(band));
      }
    // Added even when empty, so later rows keep their numbers: in a list of three with a bad
    // second entry, the third is still row 3 for RowAt.
    rows.push_back(std::move(row));
  }
  return rows;
}

int IntAt(const nlohmann::json& parent, const char* key) {
  auto it = parent.find(key);
  // A missing key and a value that cannot be read both give 0, so callers cannot tell either from
  // a real 0.
  return it == parent.end() ? 0 : ReadInt(*it).value_or(0);
}

// Bands of a rank or stage row: each with its day pair under `pair_key` and its awards under
// `awards_key`.
CombineRewardRow ReadBands(const nlohmann::json* list, const char* pair_key, const char* awards_key, const char* what) {
  // Unlike ReadRewardRows this reads no `consume`, so the bands keep their default cost. A null or
  // non-array list gives a row without bands.
  CombineRewardRow row;
  if (!list || !list->is_array()) return row;
  for (const nlohmann::json& b : *list) {
    if (!b.is_object()) continue;
    CombineBand band;
    if (auto it = b.find(pair_key); it != b.end())
      if (std::optional<std::pair<int, int>> p = ReadIntPair(*it)) {
        band.from = p->first;
        band.to = p->second;
      }
    if (auto it = b.find(awards_key); it != b.end()) band.awards = ReadAwardRecords(*it, what);
    row.push_back(std::move(band));
  }
  return row;
}

std::vector<CombineRankRow> ReadRankRows(const nlohmann::json& parent, const char* key, const char* pair_key,
                                         const char* awards_key, const char* what) {
  std::vector<CombineRankRow> rows;
  std::optional<nlohmann::json> list = GetList1(parent, key);
  if (!list) return rows;
  for (const nlohmann::json& r : *list) {
    CombineRankRow row;
    if (r.is_object()) {
      // This pair is the range of places the row covers. The pair read under `pair_key` inside
      // each band is a range of days, even where that key is also "cond".
      if (auto it = r.find("cond"); it != r.end())
        if (std::optional<std::pair<int, int>> p = ReadIntPair(*it)) {
          row.from = p->first;
          row.to = p->second;
        }
      // Stays without a value when the key is absent or unreadable, and the recharge rank cell
      // shows its "No" text for that.
      if (auto it = r.find("needMinValue"); it != r.end()) row.needMinValue = ReadInt(*it);
      row.bands = ReadBands(FindMember(r, "awards"), pair_key, awards_key, what);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}
}  // namespace

const CombineServerCfgView& GetCombineServerCfg() {
  return CachedServerTable<CombineServerCfgView>("CombineServerCfg", "CombineServer", [](const nlohmann::json& t) {
    CombineServerCfgView v;
    if (!t.is_object()) return v;
    // Each section is checked on its own, so one that is missing or misshapen leaves its fields at
    // their defaults and the others still load.
    if (auto it = t.find("loginCfg"); it != t.end() && it->is_object())
      v.login = ReadRewardRows(*it, "Awards", "CombineServerCfg.loginCfg");
    if (auto it = t.find("ConRechargeConfig"); it != t.end() && it->is_object()) {
      v.gold = IntAt(*it, "Gold");
      v.charge = ReadRewardRows(*it, "Rewards", "CombineServerCfg.ConRechargeConfig");
    }
    if (auto it = t.find("shop"); it != t.end() && it->is_object()) v.shop_id = IntAt(*it, "shopId");
    if (auto it = t.find("RechargeRank"); it != t.end() && it->is_object()) {
      v.recharge_need_min = IntAt(*it, "needMinValue");
      v.recharge_rank = ReadRankRows(*it, "Awards", "cond", "items", "CombineServerCfg.RechargeRank");
    }
    if (auto it = t.find("GuildSiegeRedPacket"); it != t.end() && it->is_object())
      if (std::optional<nlohmann::json> list = GetList1(*it, "awards"))
        for (const nlohmann::json& r : *list) v.red_packets.push_back(r.is_object() ? IntAt(r, "count") : 0);
    return v;
  });
}

const CombineBand* PickBand(const CombineRewardRow& row, int open_day) {
  const CombineBand* found = nullptr;
  // Both ends are included, and the search does not stop at the first match, so the later of two
  // overlapping bands wins: with 1 to 7 and 5 to 10, day 6 picks the second. The pointer aims into
  // `row`.
  for (const CombineBand& b : row)
    if (open_day >= b.from && open_day <= b.to) found = &b;
  return found;
}

const CombineRewardRow* RowAt(const std::vector<CombineRewardRow>& rows, int n, const char* site) {
  // `n` counts from 1, so row 1 is element 0. Testing `n >= 1` first keeps 0 and negative numbers
  // out of the unsigned cast.
  if (n >= 1 && static_cast<std::size_t>(n) <= rows.size()) return &rows[static_cast<std::size_t>(n - 1)];
  // The key holds the site but not `n`, so a list that is flushed repeatedly does not fill the log
  // with the same complaint.
  if (engine::logging::FirstTime(std::string("CombineServer row past the table: ") + site))
    Log("CombineServer: ", site, " has no table row ", n, "; the cell stays empty");
  return nullptr;
}

const CombineHonourCfgView& GetCombineHonourCfg() {
  return CachedServerTable<CombineHonourCfgView>(
      "CombineCompeteHonorRankAwardConfig", "CombineServer", [](const nlohmann::json& t) {
        CombineHonourCfgView v;
        const nlohmann::json* rank = FindMember(t, "activityRank");
        if (!rank || !rank->is_object()) return v;
        // Kept as text whichever type the table uses: the string "100" and the number 100 both
        // become 100 without quotes.
        if (const nlohmann::json* limit = FindMember(*rank, "rankLimit"))
          v.rankLimit = limit->is_string() ? limit->get<std::string>() : limit->dump();
        v.rankAwards = ReadRankRows(*rank, "rankAwards", "openServerDay", "award", "CombineCompeteHonor.rankAwards");
        if (std::optional<nlohmann::json> list = GetList1(*rank, "stageAwards"))
          for (const nlohmann::json& r : *list) {
            CombineHonourStageRow row;
            if (r.is_object()) {
              row.point = IntAt(r, "point");
              row.bands =
                  ReadBands(FindMember(r, "awards"), "openServerDay", "award", "CombineCompeteHonor.stageAwards");
            }
            // A malformed stage is still added, with no bands, so the stages after it do not move
            // up.
            v.stageAwards.push_back(std::move(row));
          }
        return v;
      });
}

const CombineRewardRow& GetCombineDreamCfg() {
  return CachedServerTable<CombineRewardRow>("CombineDreamConfig", "CombineServer", [](const nlohmann::json& t) {
    // Here the table itself is the list of bands, with no key above it, so the result is a single
    // row that PickBand can search.
    return ReadBands(&t, "cond", "awards", "CombineDreamConfig");
  });
}

std::optional<std::vector<CombineMysticalGoods>> CombineMysticalSubList(int sub) {
  // Held in a local until the function returns, because `lib` and `rows` point into the table's
  // JSON.
  const TablePtr cfg = GetServerRecord(kCombineMysticalShopLib);
  const nlohmann::json* lib = cfg ? FindMember(*cfg, "lib") : nullptr;
  const nlohmann::json* rows = lib ? At1(*lib, sub) : nullptr;
  if (!rows || !rows->is_array()) {
    if (engine::logging::FirstTime("CombineServer mystical sub-list " + std::to_string(sub)))
      Log("CombineServer: the mystical shop has no sub-list ", sub);
    // No value means that the sub-list does not exist; a sub-list that exists but is empty comes
    // back as an empty vector.
    return std::nullopt;
  }
  std::vector<CombineMysticalGoods> out;
  out.reserve(rows->size());
  for (const nlohmann::json& r : *rows) {
    CombineMysticalGoods g;
    if (const nlohmann::json* add = FindMember(r, "addItem")) {
      g.id = FieldInt<int>(*add, "id").value_or(0);
      // Inside `addItem` a missing count means one piece, while a missing id or bind means 0.
      g.count = FieldInt<int>(*add, "count").value_or(1);
      g.bind = FieldInt<int>(*add, "bind").value_or(0);
    }
    // The price is the count of what the purchase takes away; without a readable count it is 0.
    if (const nlohmann::json* del = FindMember(r, "delItem"))
      g.price = FieldInt<std::int64_t>(*del, "count").value_or(0);
    // 0 stands for no limit, which is how LeftCount reads it.
    g.buyNumLimit = FieldInt<int>(r, "buyNumLimit").value_or(0);
    out.push_back(g);
  }
  return out;
}
