#pragma once
// The one-yuan gift bags as far as the HUD's offer icons need them. The bags' states come with
// the gift feature's messages; until then the list is empty and the icon stays hidden.
#include <vector>

#include "runtime/event_system.h"

class OneYuanGiftData {
 public:
  static constexpr int kCanFetch = 1;
  static constexpr int kFetched = 2;

  // The data of the running game layer.
  static OneYuanGiftData& Get();

  // Bag states in bag order (1 can be fetched, 2 fetched).
  const std::vector<int>& GetOneYuanGiftData() const { return states_; }
  // False on a cross server, before the gift's open day and level (unknown until its data came),
  // or once any bag is fetched.
  bool IsShowOneYuanGiftIcon() const;
  // Stores the states and the gift's opening rule, and fires ONE_YUAN_GIFT_CHANGE.
  void SetGiftData(std::vector<int> states, int open_day, int open_level);

 private:
  std::vector<int> states_;
  bool has_rule_ = false;
  int open_day_ = 0;
  int open_level_ = 0;
};
