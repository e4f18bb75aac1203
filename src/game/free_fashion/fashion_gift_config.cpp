/*
 * Turns the server table "FashionGiftConfig" into typed rows and looks rows up for the callers.
 * GetFashionGiftConfig passes CachedServerTable a reader that fills a view field by field, with
 * defaults for whatever is absent or of the wrong kind. Both lookups return pointers into that
 * view, so callers must not free them, and they answer null when the table has no such row.
 */
#include "game/free_fashion/fashion_gift_config.h"

#include <string>

#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/award_rows.h"
#include "game/common/cached_table.h"

namespace {
int IntAt(const nlohmann::json& t, const char* key) {
  auto it = t.find(key);
  return it == t.end() ? 0 : ReadInt(*it).value_or(0);
}

// The type is checked first because get throws on a value that is not a string. An absent text
// stays distinct from an empty one.
std::optional<std::string> TextAt(const nlohmann::json& t, const char* key) {
  auto it = t.find(key);
  if (it == t.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::optional<FashionShowModel> ModelAt(const nlohmann::json& t) {
  auto it = t.find("showModel");
  if (it == t.end() || !it->is_object()) return std::nullopt;
  return FashionShowModel{IntAt(*it, "fashion_type"), IntAt(*it, "id")};
}

std::vector<AwardRecord> AwardsAt(const nlohmann::json& t, const char* key) {
  std::optional<nlohmann::json> list = GetList1(t, key);
  return list ? ReadAwardRecords(*list, std::string("FashionGiftConfig.") + key) : std::vector<AwardRecord>{};
}
}  // namespace

const FashionGiftConfigView& GetFashionGiftConfig() {
  return CachedServerTable<FashionGiftConfigView>("FashionGiftConfig", "FreeFashion", [](const nlohmann::json& t) {
    FashionGiftConfigView v;
    if (!t.is_object()) return v;
    if (std::optional<nlohmann::json> rows = GetList1(t, "FashionAward"))
      for (const nlohmann::json& r : *rows) {
        // A row that is no object is still added, with defaults, so later tabs keep their place:
        // with a bad second row, tab 3 still finds the third. Conditions that are no objects are
        // dropped instead.
        FashionAwardRow row;
        if (r.is_object()) {
          if (std::optional<nlohmann::json> conds = GetList1(r, "giftCond"))
            for (const nlohmann::json& c : *conds)
              if (c.is_object())
                row.giftCond.push_back({TextAt(c, "condDesc").value_or(std::string()), IntAt(c, "condId"),
                                        TextAt(c, "welfareDesc"), IntAt(c, "teleId")});
          row.giftAward = AwardsAt(r, "giftAward");
          row.showModel = ModelAt(r);
        }
        v.FashionAward.push_back(std::move(row));
      }
    if (std::optional<nlohmann::json> rows = GetList1(t, "directBuyCfg"))
      for (const nlohmann::json& r : *rows) {
        DirectBuyRow row;
        if (r.is_object()) {
          row.rmb = IntAt(r, "rmb");
          row.returnTime = IntAt(r, "returnTime");
          row.diamond = IntAt(r, "diamond");
          row.buyAward = AwardsAt(r, "buyAward");
          row.showModel = ModelAt(r).value_or(FashionShowModel{});
        }
        v.directBuyCfg.push_back(std::move(row));
      }
    return v;
  });
}

const FashionAwardRow* FashionAwardAt(int tab, const char* site) {
  const std::vector<FashionAwardRow>& rows = GetFashionGiftConfig().FashionAward;
  // Tabs count from 1, so tab 1 is rows[0]. The lower bound is tested before the cast, which would
  // turn a negative tab into a huge index.
  if (tab >= 1 && static_cast<std::size_t>(tab) <= rows.size()) return &rows[static_cast<std::size_t>(tab - 1)];
  if (engine::logging::FirstTime(std::string("FreeFashion row past the table: ") + site))
    Log("FreeFashion: ", site, " has no free fashion ", tab, "; nothing is shown");
  return nullptr;
}

const DirectBuyRow* DirectBuyCfg() {
  const std::vector<DirectBuyRow>& rows = GetFashionGiftConfig().directBuyCfg;
  return rows.empty() ? nullptr : &rows.front();
}
