#pragma once
// The new-server events, as far as the bag asks them: the open-server gift groups on offer
// today and how far the role has bought along each. The new-server feature fills them.
#include <utility>
#include <vector>

#include "runtime/singleton_slot.h"

// One gift group: its gift type, the number of gifts in its ladder and how many of them the
// role has bought (always the first ones).
struct OpenServerGiftGroup {
  int type = 0;
  int count = 0;
  int bought = 0;
  bool open = true;  // its open day has come
};

class OpenServiceAcitivityData : public Singleton<OpenServiceAcitivityData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OpenServiceAcitivityData]:Attempt to create singleton twice!";

  struct CanGift {
    bool can = false;  // a gift is left
    int position = 0;  // the first gift not bought, or the ladder length when all are
  };

  void SetGiftGroups(std::vector<OpenServerGiftGroup> groups) { gift_groups = std::move(groups); }
  const std::vector<OpenServerGiftGroup>& GetGiftGroups() const { return gift_groups; }

  // {false, 0} for a type without a group (and before any data).
  CanGift GetCanGiftDataByType(int gift_type) const;
  // The position, from 1, of the type's group among the groups on offer (a gift left and the
  // open day come); 0 when it is not among them.
  int GetIndexByType(int gift_type) const;

  std::vector<OpenServerGiftGroup> gift_groups;
};
