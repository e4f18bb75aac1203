/*
 * Turns the offer's server table into a price and a diamond count that callers can read without a
 * null check.
 */
#include "game/goddess_blessing/goddess_blessing_data.h"

#include "config/server_tables.h"
#include "game/common/cached_table.h"

const GoddessBlessingConfig& GetGoddessBlessingConfig() {
  return CachedServerTable<GoddessBlessingConfig>("GoddessBlessingConfig", "GoddessBlessing",
                                                  [](const nlohmann::json& t) {
                                                    GoddessBlessingConfig c;
                                                    // A table of another shape gives both amounts as 0.
                                                    if (!t.is_object()) return c;
                                                    // Each field is read on its own, so a missing or
                                                    // unreadable price becomes 0 without losing the
                                                    // diamonds.
                                                    if (auto it = t.find("rechargeMoney"); it != t.end())
                                                      c.rechargeMoney = ReadInt(*it).value_or(0);
                                                    if (auto it = t.find("rechargeDiamond"); it != t.end())
                                                      c.rechargeDiamond = ReadInt(*it).value_or(0);
                                                    return c;
                                                  });
}
