#include "game/combine_server/combine_server_cfg.h"

#include <string>

#include "config/server_tables.h"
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
        if (std::optional<nlohmann::json> consume = GetList1(b, "consume"); consume && !consume->empty())
          if (std::optional<ServerConsume> c = ReadConsume((*consume)[0])) band.cost = c->count;
        row.push_back(std::move(band));
      }
    rows.push_back(std::move(row));
  }
  return rows;
}

int IntAt(const nlohmann::json& parent, const char* key) {
  auto it = parent.find(key);
  return it == parent.end() ? 0 : ReadInt(*it).value_or(0);
}
}  // namespace

const CombineServerCfgView& GetCombineServerCfg() {
  return CachedServerTable<CombineServerCfgView>("CombineServerCfg", "CombineServer", [](const nlohmann::json& t) {
    CombineServerCfgView v;
    if (!t.is_object()) return v;
    if (auto it = t.find("loginCfg"); it != t.end() && it->is_object())
      v.login = ReadRewardRows(*it, "Awards", "CombineServerCfg.loginCfg");
    if (auto it = t.find("ConRechargeConfig"); it != t.end() && it->is_object()) {
      v.gold = IntAt(*it, "Gold");
      v.charge = ReadRewardRows(*it, "Rewards", "CombineServerCfg.ConRechargeConfig");
    }
    if (auto it = t.find("shop"); it != t.end() && it->is_object()) v.shop_id = IntAt(*it, "shopId");
    return v;
  });
}

const CombineBand* PickBand(const CombineRewardRow& row, int open_day) {
  const CombineBand* found = nullptr;
  for (const CombineBand& b : row)
    if (open_day >= b.from && open_day <= b.to) found = &b;
  return found;
}

const CombineRewardRow* RowAt(const std::vector<CombineRewardRow>& rows, int n, const char* site) {
  if (n >= 1 && static_cast<std::size_t>(n) <= rows.size()) return &rows[static_cast<std::size_t>(n - 1)];
  if (engine::logging::FirstTime(std::string("CombineServer row past the table: ") + site))
    Log("CombineServer: ", site, " has no table row ", n, "; the cell stays empty");
  return nullptr;
}
