#pragma once
// Item decompose, as far as the bag asks it: how many decomposable bag items each recycle
// type has, from the recycle table indexed when the main role arrives.
#include <map>

#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class DecomposeCtrl : public BaseController, public Singleton<DecomposeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[DecomposeCtrl]:Attempt to create singleton twice!";
  // Server table: recycle type -> item id -> entry (record form).
  static constexpr std::string_view kRecycleTable = "item/CommonItemRecycleConfig";

  DecomposeCtrl();

  // One decomposable item of the id's recycle type more (added) or less, never below 0.
  void CheackTips(int item_id, bool added);
  int GetTipCount(int recycle_type) const;
  // Reads the recycle table into the id index.
  void IndexRecycleConfig();

  bool indexed = false;
  std::map<int, int> recycle_type_by_item;  // item id -> recycle type
  std::map<int, int> tip_count;             // recycle type -> decomposable bag items
};
