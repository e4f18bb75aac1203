#pragma once
// The item recycle index: per recycle type the items that can be decomposed and what one unit
// yields, read from the recycle table on every main-role information. The decompose tab, the
// god-equipment decompose tab and the diamond buy-back ask it for the entries that apply today.
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

// One row of the table, as read; the table itself is never written.
struct RecycleEntry {
  int item_id = 0;
  int recycle_type = 0;
  std::optional<int> openday;                 // lowest open-server day it applies on
  std::optional<int> combineday;              // lowest merge day it applies on
  std::optional<std::pair<int, int>> circle;  // rebirth circles, both included
  std::optional<int> lowest_circle;           // the single-circle form (read by the buy-back)
  std::vector<AwardRecord> addItems;          // what one unit yields, one to three
};

class DecomposeCtrl : public BaseController, public Singleton<DecomposeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[DecomposeCtrl] Attemp to create a singleton twice !";
  // Server table: recycle type -> item id -> entry (record form).
  static constexpr std::string_view kRecycleTable = "item/CommonItemRecycleConfig";
  static constexpr std::size_t kMaxOutputs = 3;

  DecomposeCtrl();

  // The entries of the type whose open-server and merge days are reached, in ascending item id;
  // callers match positions, so the order is part of the answer. Empty before the index exists.
  std::vector<const RecycleEntry*> GetRecycleItemsByType(int recycle_type) const;
  // Every entry of the type, open or not, in ascending item id.
  std::vector<const RecycleEntry*> GetAllRecycleItemsByType(int recycle_type) const;
  const RecycleEntry* GetRecycleEntry(int item_id) const;
  // The recycle types of the table, ascending.
  std::vector<int> GetRecycleTypes() const;
  // Called by the bag and the warehouse for every item they receive or lose; kept as the entry
  // point those models call, it records nothing anyone reads.
  void CheackTips(int item_id, bool added);
  // Reads the recycle table into the index.
  void IndexRecycleConfig();
  // Counts the index's rebuilds: an entry pointer from an older index may name another entry.
  unsigned Generation() const { return generation_; }

 private:
  unsigned generation_ = 0;
  std::map<int, std::vector<RecycleEntry>> by_type_;    // each list in ascending item id
  std::map<int, std::pair<int, std::size_t>> by_item_;  // item id -> (type, position)
};
