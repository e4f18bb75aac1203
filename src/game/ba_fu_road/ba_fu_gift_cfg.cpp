/*
 * Reads the gift bag table into typed rows through CachedServerTable and hands out a reference to
 * the result. A table of the wrong shape gives an empty list.
 */
#include "game/ba_fu_road/ba_fu_gift_cfg.h"

#include "config/server_tables.h"
#include "game/common/award_rows.h"
#include "game/common/cached_table.h"

namespace {
int IntAt(const nlohmann::json& parent, const char* key) {
  // A missing key and a value that ReadInt cannot read both give 0, so callers cannot tell them
  // from a real 0.
  auto it = parent.find(key);
  return it == parent.end() ? 0 : ReadInt(*it).value_or(0);
}
}  // namespace

const std::vector<OverlordGiftRow>& GetOverlordGiftConfig() {
  return CachedServerTable<std::vector<OverlordGiftRow>>("OverlordGiftConfig", "BaFuRoad", [](const nlohmann::json& t) {
    std::vector<OverlordGiftRow> rows;
    if (!t.is_object()) return rows;
    std::optional<nlohmann::json> list = GetList1(t, "giftCfg");
    if (!list) return rows;
    for (const nlohmann::json& r : *list) {
      // Skipped entries leave no gap, so a row's position need not match its idx.
      if (!r.is_object()) continue;
      OverlordGiftRow row;
      row.idx = IntAt(r, "idx");
      row.rmb = IntAt(r, "rmb");
      if (auto it = r.find("award"); it != r.end()) row.award = ReadAwardRecords(*it, "OverlordGiftConfig.award");
      if (auto it = r.find("showModel"); it != r.end() && it->is_object()) {
        // Records that a model was given, because fashion_type 0 is itself a valid value.
        row.has_show_model = true;
        row.fashion_type = IntAt(*it, "fashion_type");
        row.show_id = IntAt(*it, "id");
      }
      rows.push_back(std::move(row));
    }
    return rows;
  });
}
