/*
 * Holds the last state the server sent and answers questions about it. Each message replaces both
 * lists completely. The three direct-fashion getters read the first record and give 0 without one.
 */
#include "game/free_fashion/free_fashion_data.h"

#include "free_fashion.pb.h"

void FreeFashionData::SetFreeFashionData(const SCFreeFashionDataBack& msg) {
  free_fashion_data_.clear();
  for (const FreeFashionItem& r : msg.free_fashion_data()) {
    FreeFashionRecord rec;
    rec.state = r.state();
    for (const FreeFashionCond& c : r.conddata()) rec.condData.push_back(c.finish_state());
    free_fashion_data_.push_back(std::move(rec));
  }
  direct_fashion_data_.clear();
  for (const DirectFashionItem& r : msg.direct_fashion_data())
    direct_fashion_data_.push_back({r.buy_award_state(), r.return_award_state(), r.rest_time()});
}

int FreeFashionData::GetDirectFashionBuyState() const {
  return direct_fashion_data_.empty() ? 0 : direct_fashion_data_.front().buy_award_state;
}

int FreeFashionData::GetDirectFashionReturnState() const {
  return direct_fashion_data_.empty() ? 0 : direct_fashion_data_.front().return_award_state;
}

std::int64_t FreeFashionData::GetDirectFashionRestTime() const {
  return direct_fashion_data_.empty() ? 0 : direct_fashion_data_.front().rest_time;
}

// The icon stays while anything is open: with all free states at 2, a direct record of buy 2,
// return 0 keeps it, and buy 2, return 1 hides it. Without records it is hidden.
bool FreeFashionData::IsShowFreeFashionIcon() const {
  for (const FreeFashionRecord& r : free_fashion_data_)
    if (r.state < 2) return true;
  for (const DirectFashionRecord& r : direct_fashion_data_)
    if (r.buy_award_state < 2 || r.return_award_state == 0) return true;
  return false;
}

bool FreeFashionData::ReturnDue(std::int64_t now) const {
  // The end itself counts as due: for an end of 1000, 999 is too early and 1000 is not. Without a
  // record the rest time 0 passes, but the buy state 0 makes the answer false.
  return GetDirectFashionRestTime() <= now && GetDirectFashionBuyState() > 0 && GetDirectFashionReturnState() == 0;
}
