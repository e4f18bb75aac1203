#include "game/bag/bag_windows.h"

BagWindows::BagWindows()
    : bag_view_(MakeView<BagView>()),
      npc_buy_(MakeView<NpcBuyView>()),
      recycle_(MakeView<RecycleView>()),
      select_compose_eq_(MakeView<SelectComposeEqView>()) {}

BagWindows::~BagWindows() = default;

void BagWindows::OpenSmeltRecordView() {
  if (!smelt_record_) smelt_record_ = MakeView<SmeltRecordView>();
  smelt_record_->Open();
}

void BagWindows::OpenSmeltRewardPreView() {
  if (!smelt_reward_pre_) smelt_reward_pre_ = MakeView<SmeltRewardPreView>();
  smelt_reward_pre_->Open();
}
