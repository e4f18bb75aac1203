/*
 * Holds the latest escort record from the server and reads the cart table out of EscortConfig. The
 * table supplies what escort_pos only points at, so the offered cart and its reward are looked up
 * on demand. The JSON helpers pass null along, so an incomplete row yields zeros.
 */
#include "game/escort/escort_data.h"

#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/cached_table.h"

namespace {

using json = nlohmann::json;

// Gives null for a non-object, a missing key and a JSON null alike, which lets callers chain
// lookups.
const json* Find(const json& obj, const char* key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  return it == obj.end() || it->is_null() ? nullptr : &*it;
}

// The first element of a list (or the record itself when it is no list).
const json* First(const json* v) {
  if (!v) return nullptr;
  if (!v->is_array()) return v;
  return v->empty() ? nullptr : &(*v)[0];
}

int CountOf(const json* v) {
  const json* c = v ? Find(*v, "count") : nullptr;
  return c ? ReadInt(*c).value_or(0) : 0;
}

EscortCart ReadCart(const json& row) {
  EscortCart c;
  // A row with AwardCfg [{"Award": [{"count": 500}]}] gives a reward of 500; a gap at any step
  // gives 0.
  if (const json* award = First(Find(row, "AwardCfg"))) c.reward = CountOf(First(Find(*award, "Award")));
  if (const json* item = First(Find(row, "consumeItem"))) {
    const json* id = Find(*item, "id");
    c.item_id = id ? ReadInt(*id).value_or(0) : 0;
    c.item_count = CountOf(item);
  }
  c.yb_price = CountOf(First(Find(row, "ConsumeCfg")));
  return c;
}

}  // namespace

void EscortData::SetData(const EscortRecord& record) {
  has_escort_count = record.has_escort_count;
  buy_count = record.buy_count;
  escort_pos = record.escort_pos;
  is_double_time = record.is_double_time;
  // Fired after all four fields are stored, so listeners read the new record.
  GlobalEventSystem::Fire(EscortEventType::ESCORT_DATA_UPDATE);
}

std::int64_t EscortData::GetOfferedReward() const {
  const EscortCart* cart = GetOfferedCart();
  if (!cart) return 0;
  // Widened before doubling: a reward of 2,000,000,000 becomes 4,000,000,000, which a 32-bit int
  // cannot hold.
  return static_cast<std::int64_t>(cart->reward) * (IsDoubleTime() ? 2 : 1);
}

const EscortTable& EscortData::GetEscortCfg() {
  return CachedServerTable<EscortTable>("EscortConfig", "[EscortData]", [](const json& doc) {
    EscortTable table;
    if (const json* list = Find(doc, "EscortList"); list && list->is_array())
      for (const json& row : *list) table.carts.push_back(ReadCart(row));
    table.one_key_price = CountOf(First(Find(doc, "OneKeyConsumes")));
    table.finish_one_price = CountOf(First(Find(doc, "OneKeyFinishOneCountConsumes")));
    return table;
  });
}

const EscortCart* EscortData::GetCart(int quality) {
  const std::vector<EscortCart>& carts = GetEscortCfg().carts;
  // Quality counts from 1, so quality 1 is index 0. The initial escort_pos of 0 gives null, as
  // does anything past the last row.
  if (quality < 1 || static_cast<std::size_t>(quality) > carts.size()) return nullptr;
  return &carts[static_cast<std::size_t>(quality - 1)];
}
