#pragma once
// The windows the bag controller makes at start-up and keeps for its life: the bag window,
// the warehouse dialogs, the buy dialog and the item-processing windows.
#include "game/bag/bag_view.h"
#include "game/bag/compose/select_compose_eq_view.h"
#include "game/bag/npc_buy_view.h"
#include "game/bag/recycle/recycle_views.h"
#include "game/bag/storage/storage_views.h"
#include "game/common/view_ptr.h"

class BagWindows {
 public:
  BagWindows();
  ~BagWindows();

  BagView* GetBagView() const { return bag_view_.get(); }

 private:
  ViewPtr<BagView> bag_view_;
  StorageDialogs storage_dialogs_;
  ViewPtr<NpcBuyView> npc_buy_;
  ViewPtr<RecycleView> recycle_;
  ViewPtr<SelectComposeEqView> select_compose_eq_;
  ViewPtr<SmeltRecordView> smelt_record_;
  ViewPtr<SmeltRewardPreView> smelt_reward_pre_;
};
