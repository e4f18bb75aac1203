#pragma once
// One position of the god-plate ring: "+level" over its equipment-type picture, the marker of
// the next slot to raise and the marker of the slots raised in this turn of the ring. Named
// "godp_slot_<pos>".
#include "game/equip_forge/cell/strengthen_slot_cell.h"

class ForgeGodPlateSlotCell : public StrengthenSlotCell {
 public:
  static constexpr int kType = 3;
  static constexpr int kLastPos = 9;
  explicit ForgeGodPlateSlotCell(int pos);
  engine::ImageView* GetNextFlag() const { return flag_next_.get(); }
  engine::ImageView* GetRaisedFlag() const { return flag_raised_.get(); }
  const char* Kind() const override { return "ForgeGodPlateSlotCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::ImageView> flag_next_, flag_raised_;
};
