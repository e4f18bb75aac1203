#pragma once
// The quick-use card (window KeyItem): an item marked for automatic use, counting down from its
// row of ClientItemAutoUseTimeCfg (3 without one), after which the whole stack is used. Any
// close but the close button's uses it too; the item leaving the bag closes the card unused.
#include "game/bag/item_data.h"
#include "game/common/common_struct.h"
#include "game/guide/key_card_view.h"
#include "runtime/event_system.h"

class KeyItemView : public KeyCardView {
 public:
  static constexpr int kRecord = 34;
  static constexpr int kDefaultCountdown = 3;

  // The countdown of the item: its row of ClientItemAutoUseTimeCfg, or 3.
  static int CountdownOf(int item_id);

  KeyItemView();

  void SetData(const ItemDataWrapper& item);
  void OnClickEquip() override;
  void HandClose() override;
  void EquipClose();
  void Close() override;

  const ItemDataWrapper& GetItem() const { return item_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnBagChange(const BagItemChange& change);

  ItemDataWrapper item_;
  bool has_item_ = false;
  ScopedBinding bag_binding_;
};
