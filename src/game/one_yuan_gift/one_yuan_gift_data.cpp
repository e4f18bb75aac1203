/*
 * Stores the one-yuan gift's state, decides whether its icon shows, and turns the server table
 * into a typed config. Both windows and the icon rule read that config through
 * GetOneYuanGiftConfig. Parsing tolerates missing parts: absent numbers become 0 and absent lists
 * become empty.
 */
#include "game/one_yuan_gift/one_yuan_gift_data.h"

#include <algorithm>

#include "config/server_tables.h"
#include "game/common/award_rows.h"
#include "game/common/cached_table.h"
#include "game/common/obj_attr.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "one_yuan_gift.pb.h"
#include "runtime/script_globals.h"

void OneYuanGiftData::SetOneYuanGiftData(const SCOneYuanGiftDataBack& msg) {
  one_yuan_buy_state_ = msg.buy_state();
  // Replaces the whole list, so bags from a longer earlier answer do not linger.
  giftbag_data_list_.assign(msg.giftbag_data_list().begin(), msg.giftbag_data_list().end());
}

bool OneYuanGiftData::IsShowOneYuanGiftIcon() const {
  if (Globals().IS_ON_CROSSSERVER) return false;
  const OneYuanGiftConfig& cfg = GetOneYuanGiftConfig();
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  // Absent day or level data counts as 0, so any positive threshold in the table then hides the
  // icon. With openDay 3, day 2 fails and day 3 passes.
  if (day < cfg.openDay || level < cfg.level) return false;
  return std::none_of(giftbag_data_list_.begin(), giftbag_data_list_.end(), [](int s) { return s == kFetched; });
}

namespace {
// A missing key and a value that ReadInt cannot read both give 0, so callers cannot tell either
// from a real 0.
int IntAt(const nlohmann::json& parent, const char* key) {
  auto it = parent.find(key);
  return it == parent.end() ? 0 : ReadInt(*it).value_or(0);
}

std::vector<AwardRecord> AwardsAt(const nlohmann::json& parent, const char* key, const char* what) {
  std::optional<nlohmann::json> list = GetList1(parent, key);
  return list ? ReadAwardRecords(*list, what) : std::vector<AwardRecord>{};
}
}  // namespace

const OneYuanGiftConfig& GetOneYuanGiftConfig() {
  // The lambda only builds the config from the table; keeping the result is left to
  // CachedServerTable, so callers get a reference and not a copy of their own.
  return CachedServerTable<OneYuanGiftConfig>("OneYuanGiftConfig", "OneYuanGift", [](const nlohmann::json& t) {
    OneYuanGiftConfig c;
    if (!t.is_object()) return c;
    c.openDay = IntAt(t, "openDay");
    c.level = IntAt(t, "level");
    c.rmb = IntAt(t, "rmb");
    // A malformed bag still adds an empty award list. Bags are found by position, so skipping one
    // would shift every later bag onto the wrong awards.
    if (std::optional<nlohmann::json> bags = GetList1(t, "buyAward"))
      for (const nlohmann::json& b : *bags)
        c.buyAward.push_back(b.is_object() ? AwardsAt(b, "awards", "OneYuanGiftConfig.buyAward")
                                           : std::vector<AwardRecord>{});
    if (auto it = t.find("tenGiftCfg"); it != t.end() && it->is_object()) {
      c.tenGiftCfg.rmb = IntAt(*it, "rmb");
      c.tenGiftCfg.titleId = IntAt(*it, "titleId");
      c.tenGiftCfg.awards = AwardsAt(*it, "awards", "OneYuanGiftConfig.tenGiftCfg");
      if (std::optional<nlohmann::json> attrs = GetList1(*it, "titleAttr"))
        for (const nlohmann::json& a : *attrs) {
          // Unlike bags, attributes are not looked up by position, so a malformed one can simply
          // be dropped.
          if (!a.is_object()) continue;
          AttrRecord r;
          r.type = IntAt(a, "type");
          if (auto v = a.find("value"); v != a.end() && v->is_number()) r.value = v->get<double>();
          c.tenGiftCfg.titleAttr.push_back(r);
        }
    }
    return c;
  });
}
