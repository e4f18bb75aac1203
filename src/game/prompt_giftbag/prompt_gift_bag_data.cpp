/*
 * Holds the server's list of offered bags and reads the rows that describe them from the config
 * table. The two are joined by number only: a bag's live state is found by its giftbag_idx, its
 * name, rewards and price by position in giftCfg.
 */
#include "game/prompt_giftbag/prompt_gift_bag_data.h"

#include <string>

#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/award_rows.h"
#include "game/common/cached_table.h"
#include "game/common/offer_lifecycle.h"
#include "prompt_giftbag.pb.h"
#include "runtime/saturating.h"

void PromptGiftBagData::SetPromptGiftData(const SCPromptGiftDataBack& msg) {
  // Each list brings newly allocated entries, so a window still holding a pointer from the old
  // list sees no further patches until it looks the bag up again.
  std::vector<PromptGiftBagEntryPtr> list;
  list.reserve(static_cast<std::size_t>(msg.prompt_gift_data_list_size()));
  for (const PromptGiftEntry& e : msg.prompt_gift_data_list())
    list.push_back(std::make_shared<PromptGiftBagEntry>(
        PromptGiftBagEntry{e.giftbag_idx(), e.state(), e.rest_time(), e.rest_buy_times()}));
  prompt_gift_data_list_ = std::move(list);
}

void PromptGiftBagData::UpdataPromptGiftBagData(const SCPromptGiftOneDataBack& msg) {
  for (const PromptGiftBagEntryPtr& e : prompt_gift_data_list_) {
    if (e->giftbag_idx != msg.giftbag_idx()) continue;
    e->state = msg.state();
    e->rest_time = msg.rest_time();
    e->rest_buy_times = msg.rest_buy_times();
  }
}

PromptGiftBagEntryPtr PromptGiftBagData::GetPromptGiftDataByIdx(int giftbag_idx) const {
  for (const PromptGiftBagEntryPtr& e : prompt_gift_data_list_)
    if (e->giftbag_idx == giftbag_idx) return e;
  return nullptr;
}

// Negative once the offer has ended: an end of 1000 at time 1030 gives -30. Callers clamp it for
// display and use the sign to tell that the offer is over.
std::int64_t PromptGiftLeft(const PromptGiftBagEntry& e) { return SaturatingSub(e.rest_time, OfferNow()); }

namespace {
// A missing key and a value ReadInt cannot read both count as 0.
std::int64_t IntAt(const nlohmann::json& parent, const char* key) {
  auto it = parent.find(key);
  return it == parent.end() ? 0 : ReadInt(*it).value_or(0);
}
}  // namespace

const PromptGiftConfigView& GetPromptGiftConfig() {
  return CachedServerTable<PromptGiftConfigView>("PromptGiftConfig", "PromptGiftBag", [](const nlohmann::json& t) {
    PromptGiftConfigView v;
    if (!t.is_object()) return v;
    std::optional<nlohmann::json> rows = GetList1(t, "giftCfg");
    if (!rows) return v;
    for (const nlohmann::json& r : *rows) {
      PromptGiftRow row;
      if (r.is_object()) {
        if (auto it = r.find("giftName"); it != r.end() && it->is_string()) row.giftName = it->get<std::string>();
        if (std::optional<nlohmann::json> awards = GetList1(r, "award"))
          row.award = ReadAwardRecords(*awards, "PromptGiftConfig.award");
        row.diamond = IntAt(r, "diamond");
        row.rmb = static_cast<int>(IntAt(r, "rmb"));
      }
      // A row that is not an object is still added, blank, so the later bags keep their numbers:
      // with a bad second row, bag 3 is still at index 2.
      v.giftCfg.push_back(std::move(row));
    }
    return v;
  });
}

const PromptGiftRow* PromptGiftRowAt(int b, const char* site) {
  const std::vector<PromptGiftRow>& rows = GetPromptGiftConfig().giftCfg;
  // With three rows, bag 3 gives index 2 and bags 0 and 4 give null. The lower bound is tested
  // first, so a negative number never reaches the unsigned cast.
  if (b >= 1 && static_cast<std::size_t>(b) <= rows.size()) return &rows[static_cast<std::size_t>(b - 1)];
  if (engine::logging::FirstTime(std::string("PromptGiftBag row past the table: ") + site))
    Log("PromptGiftBag: ", site, " has no bag ", b, "; nothing is shown");
  return nullptr;
}
