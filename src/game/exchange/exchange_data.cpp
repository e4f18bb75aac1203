/*
 * Holds the state of one trade plus the requests waiting for an answer, and changes it as the
 * controller's handlers report. Offers are copies of items in arrival order. A present partner id
 * is what marks a trade as running, so it is cleared separately from the offers.
 */
#include "game/exchange/exchange_data.h"

#include <algorithm>

#include "game/bag/item_data.h"

namespace {

// Erases one match at most. An item without a serial matches nothing.
bool RemoveFirst(std::vector<ItemDataWrapper>& list, const ItemSeries& serial) {
  auto it = std::find_if(list.begin(), list.end(), [&](const ItemDataWrapper& i) { return i.series == serial; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

bool ExchangeData::SetReturnExchange(const ExchangeApply& apply) {
  if (exchange_req_list.size() >= kMaxApplies) return false;
  exchange_req_list.push_back(apply);
  return true;
}

void ExchangeData::SetBeginExchange(std::int64_t role_id, std::string name, int level) {
  opposite_role_id = role_id;
  opposite_lev = level;
  // The scan runs to the end so the latest match wins: with requests from A, B, A and partner A,
  // the third goes and the first stays. The name is moved from only after these comparisons.
  auto last = exchange_req_list.end();
  for (auto it = exchange_req_list.begin(); it != exchange_req_list.end(); ++it)
    if (it->my_name == name) last = it;
  if (last != exchange_req_list.end()) exchange_req_list.erase(last);
  opposite_name = std::move(name);
}

bool ExchangeData::SetInputItemResult(const ItemSeries& serial) {
  // The offer keeps its own copy of the bag item.
  const ItemPtr item = ItemData::Instance ? ItemData::Instance->GetItemInBagBySeries(serial) : nullptr;
  if (!item) return false;
  my_input_items_t.push_back(*item);
  return true;
}

void ExchangeData::SetOppositeInputItem(ItemDataWrapper item) { opposite_items_t.push_back(std::move(item)); }

void ExchangeData::SetMyChangeExchangeMoneyResult(std::int64_t amount, int type) {
  my_money_number = amount;
  money_type = type;
}

void ExchangeData::SetOppositeChangeExchangeMoneyResult(std::int64_t amount, int type) {
  oppo_money_number = amount;
  money_type = type;
}

bool ExchangeData::TakeOutOneInputItemBySerial(const ItemSeries& serial) {
  if (!RemoveFirst(my_input_items_t, serial)) return false;
  my_input_items_t = GetGridDataList(my_input_items_t);
  return true;
}

bool ExchangeData::OppositeTakeOutOneInputItemBySerial(const ItemSeries& serial) {
  if (!RemoveFirst(opposite_items_t, serial)) return false;
  opposite_items_t = GetGridDataList(opposite_items_t);
  return true;
}

void ExchangeData::EmptyExchangeInfo() {
  my_input_items_t.clear();
  opposite_items_t.clear();
  my_money_number = 0;
  oppo_money_number = 0;
  money_type = 0;
  locking_state = 0;
  opposite_locking = 0;
}

// An empty id makes IsTrading false, and an empty name or level keeps the view from writing the
// partner's title.
void ExchangeData::ClearTrader() {
  opposite_role_id.reset();
  opposite_name.reset();
  opposite_lev.reset();
}

std::vector<ItemDataWrapper> ExchangeData::GetCanExchangeItemsData() {
  std::vector<ItemDataWrapper> out;
  if (!ItemData::Instance) return out;
  // Empty grid entries are skipped; without ItemData the list is empty.
  for (const auto& [grid, item] : ItemData::Instance->GetBagItemDataList())
    if (item && item->is_bind == 0) out.push_back(*item);
  return out;
}
