#pragma once
// The boss-coin card (window KeyMoHunMiBaoView): one shop good worth buying. A tap opens the
// boss-coin shop at the good's page; the close button, and the HUD bubble's dismiss, send the
// card away.
#include "game/common/common_struct.h"
#include "game/guide/key_card_view.h"
#include "runtime/event_system.h"

// A good of the boss-coin shop: its goods entry (the item it adds, the boss coin and price it
// costs, the purchases allowed, its kind and whether it may be reminded) and the shop's entry
// for it (library index, the role's purchases, the position a buy names).
struct MoHunMiBaoAddItem {
  int id = 0;
  int count = 0;
  int bind = 0;
};
struct MoHunMiBaoDelItem {
  int type = 0;  // award type of the boss coin
  int count = 0;
};
struct MoHunMiBaoGoodCfg {
  MoHunMiBaoAddItem addItem;
  MoHunMiBaoDelItem delItem;
  int buyNumLimit = 0;
  int itemType = 0;  // 2 equipment, 3 and 4 reminded while places are left
  int needShow = 0;
};
struct MoHunMiBaoUserData {
  int shopIdx = 0;
  int myBuyNum = 0;
  int index = 0;
};
struct MoHunMiBaoGood {
  MoHunMiBaoGoodCfg cfg;
  MoHunMiBaoUserData userdata;
  // Purchases left; none for a good without a limit.
  std::int64_t PlacesLeft() const {
    return cfg.buyNumLimit > 0 ? static_cast<std::int64_t>(cfg.buyNumLimit) - userdata.myBuyNum : 0;
  }
};

class KeyMoHunMiBaoView : public KeyCardView {
 public:
  static constexpr int kRecord = 58;
  static constexpr int kGoodsPerPage = 4;

  KeyMoHunMiBaoView();

  // `position` counts the good's place in the shop list from 1.
  void SetData(const MoHunMiBaoGood& good, int position);
  void OnClickEquip() override;
  void HandClose() override;
  void EquipClose();

  const ItemDataWrapper& GetItem() const { return item_; }
  int GetPosition() const { return position_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void OnRemind(int flag);

  ItemDataWrapper item_;
  int position_ = 1;
  ScopedBinding remind_binding_;
};
