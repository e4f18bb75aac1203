#pragma once
// The operated spring pages: each is its back-stage twin's page over the operated act, model,
// texts and sender; the traits below name where one differs from its twin.
#include "game/back_stage_activity/back_stage_give_gift_pages.h"
#include "game/back_stage_activity/back_stage_payback_pages.h"
#include "game/back_stage_activity/festival_sets/spring_login_page.h"
#include "game/back_stage_activity/festival_sets/spring_notice_pages.h"
#include "game/common/alert.h"  // the login page holds one

class SpringAddupChargePayPage : public BsAddupPaybackPage {
 public:
  static const BsAddupPaybackTraits kTraits;
  SpringAddupChargePayPage() : BsAddupPaybackPage(kTraits) {}
};

class SpringChargeGiveGiftPage : public BsGiveGiftPage {
 public:
  static const BsGiveGiftTraits kTraits;
  SpringChargeGiveGiftPage() : BsGiveGiftPage(kTraits) {}
};

class SpringConsumeGiveGiftPage : public BsGiveGiftPage {
 public:
  static const BsGiveGiftTraits kTraits;
  SpringConsumeGiveGiftPage() : BsGiveGiftPage(kTraits) {}
};

// A preview of the schedule's tiers: nothing to claim, no data event.
class SpringProsperyRedEnvePage : public ProsperyRedEnvePage {
 public:
  static const ProsperyRedEnveTraits kTraits;
  SpringProsperyRedEnvePage() : ProsperyRedEnvePage(kTraits) {}
};

class SpringAddupLoginPage : public SpringLoginDaysPage {
 public:
  static const SpringAddupLoginRow kRow;
  SpringAddupLoginPage() : SpringLoginDaysPage(kRow) {}
};

class SpringYBSendGiftPage : public SpringNoticePage {
 public:
  static const SpringNoticeRow kRow;
  SpringYBSendGiftPage() : SpringNoticePage(kRow) {}
};
