#pragma once
// The long-dun slots as the slot forge reports them (forge type 27).
#include <vector>

#include "game/equip_forge/slot_forge_report.h"
#include "runtime/singleton_slot.h"

class LongDunData : public Singleton<LongDunData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LongDunData]:Attempt to create singleton twice!";
  void SetLongDunEqData(std::vector<SlotForgeEntry> data_list) { eq_data_ = std::move(data_list); }
  const std::vector<SlotForgeEntry>& GetLongDunEqData() const { return eq_data_; }

 private:
  std::vector<SlotForgeEntry> eq_data_;
};
