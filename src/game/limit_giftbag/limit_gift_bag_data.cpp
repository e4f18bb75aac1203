/*
 * Holds the bag state the server sent and turns the TimeLimitGiftBagCfg table into bags, tiers and
 * awards. A bag is found by its number from 1, a tier by the recharged amount. The lookups return
 * pointers into the table's rows, so callers must not free them.
 */
#include "game/limit_giftbag/limit_gift_bag_data.h"

#include <string>

#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/common_struct.h"
#include "game/common/cached_table.h"
#include "game/common/offer_lifecycle.h"
#include "limit_giftbag.pb.h"

void LimitGiftBagData::SetLimitGiftBagData(const SCLimitGiftBagInfoBack& msg) {
  index = msg.index();
  already_recharge_gold_num = msg.already_recharge_gold_num();
  state = msg.state();
  rest_time = msg.rest_time();
}

// Despite its name, rest_time is the moment the bag ends. At exactly that second the icon is
// already hidden, which matches the moment the controller's poll starts asking again.
bool LimitGiftBagData::IsShowLimitGiftBagIcon() const { return index > 0 && rest_time > OfferNow(); }

namespace {
// A missing key and a value that is no integer both read as 0.
int IntAt(const nlohmann::json& parent, const char* key) {
  auto it = parent.find(key);
  return it == parent.end() ? 0 : ReadInt(*it).value_or(0);
}

LimitGiftBagTier ReadTier(const nlohmann::json& t) {
  LimitGiftBagTier tier;
  // Without a readable cond the range stays 0 to 0 and holds only the amount 0.
  if (auto it = t.find("cond"); it != t.end())
    if (std::optional<std::pair<int, int>> p = ReadIntPair(*it)) {
      tier.from = p->first;
      tier.to = p->second;
    }
  tier.needRecharge = IntAt(t, "needRecharge");
  if (std::optional<nlohmann::json> list = GetList1(t, "award"))
    for (const nlohmann::json& a : *list) {
      std::optional<ServerAward> award = ReadAward(a);
      if (!award) {
        if (engine::logging::FirstTime("LimitGiftBag award not an award"))
          Log("LimitGiftBag: TimeLimitGiftBagCfg.award holds a row that is no award; it is skipped");
        continue;
      }
      tier.award.push_back({ToAward(*award), IntAt(a, "pic")});
    }
  return tier;
}
}  // namespace

const TimeLimitGiftBagCfgView& GetTimeLimitGiftBagCfg() {
  return CachedServerTable<TimeLimitGiftBagCfgView>("TimeLimitGiftBagCfg", "LimitGiftBag", [](const nlohmann::json& t) {
    TimeLimitGiftBagCfgView v;
    if (!t.is_object()) return v;
    std::optional<nlohmann::json> bags = GetList1(t, "GiftBag");
    if (!bags) return v;
    for (const nlohmann::json& b : *bags) {
      LimitGiftBagRow row;
      // A bag that is not an object still adds an empty row, because bags are addressed by
      // position and skipping one would renumber those after it. Tiers are chosen by range, so a
      // bad tier can be dropped.
      if (b.is_object()) {
        row.condType = IntAt(b, "condType");
        if (std::optional<nlohmann::json> tiers = GetList1(b, "Awards"))
          for (const nlohmann::json& tier : *tiers)
            if (tier.is_object()) row.Awards.push_back(ReadTier(tier));
      }
      v.GiftBag.push_back(std::move(row));
    }
    return v;
  });
}

const LimitGiftBagRow* LimitGiftBagRowAt(int b, const char* site) {
  const std::vector<LimitGiftBagRow>& rows = GetTimeLimitGiftBagCfg().GiftBag;
  // Bag 1 is rows[0]. Bag 0, a negative number or one past the end gives null.
  if (b >= 1 && static_cast<std::size_t>(b) <= rows.size()) return &rows[static_cast<std::size_t>(b - 1)];
  if (engine::logging::FirstTime(std::string("LimitGiftBag row past the table: ") + site))
    Log("LimitGiftBag: ", site, " has no bag ", b, "; nothing is shown");
  return nullptr;
}

// Both ends are inclusive. With tiers 0-99 and 100-499, an amount of 100 picks the second, while
// 500 fits neither and falls back to the first.
const LimitGiftBagTier* PickLimitGiftBagTier(const LimitGiftBagRow& row, std::int64_t amount) {
  for (const LimitGiftBagTier& t : row.Awards)
    if (t.from <= amount && amount <= t.to) return &t;
  return row.Awards.empty() ? nullptr : &row.Awards.front();
}
