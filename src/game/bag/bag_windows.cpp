/*
 * Makes each bag window in the constructor and holds it until the BagWindows object is destroyed.
 */
#include "game/bag/bag_windows.h"

BagWindows::BagWindows()
    : bag_view_(MakeView<BagView>()),
      npc_buy_(MakeView<NpcBuyView>()),
      recycle_(MakeView<RecycleView>()),
      select_compose_eq_(MakeView<SelectComposeEqView>()),
      smelt_record_(MakeView<SmeltRecordView>()),
      smelt_reward_pre_(MakeView<SmeltRewardPreView>()) {}

BagWindows::~BagWindows() = default;
