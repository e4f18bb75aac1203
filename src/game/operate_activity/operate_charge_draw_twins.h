/*
 * Declares thin page classes whose constructors pick an activity and a traits table and leave all
 * behaviour to the base page. Four of them pass an operated-framework id together with their own
 * kTraits; the pray tree page instead has its traits assembled when it is constructed.
 */
#pragma once
// Operated pages that share their back-stage twins' classes: each only names the operated source
// and what differs from the twin.
#include "game/back_stage_activity/back_stage_payback_pages.h"
#include "game/back_stage_activity/back_stage_pray_tree_pages.h"
#include "game/back_stage_activity/back_stage_repeat_charge_pages.h"
#include "game/back_stage_activity/back_stage_secret_key_page.h"
#include "game/back_stage_activity/back_stage_sports_pages.h"
#include "game/operate_activity/operate_activity_data.h"

class OperateRepeatChargePage : public RepeatChargePage {
 public:
  // Static because the base constructor receives it before any non-static member of this object
  // has been initialised.
  static const RepeatChargeTraits kTraits;
  OperateRepeatChargePage() : RepeatChargePage({ActFramework::Operated, OPERATE_ACTIVITY_ID::REPEAT_CHARGE}, kTraits) {}
};

class OperateActMultiStagePayback : public MultiStagePaybackPage {
 public:
  static const MultiStagePaybackTraits kTraits;
  OperateActMultiStagePayback()
      : MultiStagePaybackPage({ActFramework::Operated, OPERATE_ACTIVITY_ID::MULTI_STAGE_PAYBACK}, kTraits) {}
};

class OperActWorldCupBossPage : public WorldCupBossPage {
 public:
  static const WorldCupBossTraits kTraits;
  OperActWorldCupBossPage()
      : WorldCupBossPage({ActFramework::Operated, OPERATE_ACTIVITY_ID::WORLD_CUP_BOSS}, kTraits) {}
};

class OperateActPrayTreePageTwo : public BsPrayTreePage {
 public:
  // Defined in the source file, since its traits point at a data source that is local to that
  // file.
  OperateActPrayTreePageTwo();
};

class OperateActSecretKeyTreasure : public SecretKeyTreasurePage {
 public:
  static const SecretKeyTraits kTraits;
  OperateActSecretKeyTreasure()
      : SecretKeyTreasurePage({ActFramework::Operated, OPERATE_ACTIVITY_ID::SECRET_KEY_TREASURE}, kTraits) {}
};
