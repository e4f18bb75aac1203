#pragma once
// The operated framework's wheel and once-charge pages that no window creates: each is its
// back-stage page on the operated model, sender, events, texts and cells.
#include "game/back_stage_activity/back_stage_pack_pages.h"
#include "game/back_stage_activity/back_stage_wheel_pages.h"
#include "game/operate_activity/draw_grid_items.h"
#include "game/operate_activity/group_draw_items.h"
#include "game/operate_activity/operate_activity_data.h"

using OperScoreWheelPage = ScoreWheelPage<OperateActLuckTurnAwarRender, WinRecord>;

class OperateActYBWheelPage : public OperScoreWheelPage {
 public:
  static const BsScoreWheelTraits kTraits;
  OperateActYBWheelPage() : OperScoreWheelPage(kTraits) {}
};

class OperateActLuckTurnPage : public OperScoreWheelPage {
 public:
  static const BsScoreWheelTraits kTraits;
  OperateActLuckTurnPage() : OperScoreWheelPage(kTraits) {}
};

class OperateActTimeLimitOnceCharge : public BsPackPage {
 public:
  static const BsPackPageTraits kTraits;
  OperateActTimeLimitOnceCharge() : BsPackPage(kTraits) {}
};
