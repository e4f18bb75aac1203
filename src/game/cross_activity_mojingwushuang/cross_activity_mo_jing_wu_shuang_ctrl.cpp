/*
 * Shows or hides a standing bulletin on each SCMoJunGongGaoInfo message, and owns the event's data
 * object and its two windows. The score in the message alone decides: above zero opens the
 * bulletin, zero or less closes it. Both calls must pass the same kBulletinType, or the close
 * would miss the open one.
 */
#include "game/cross_activity_mojingwushuang/cross_activity_mo_jing_wu_shuang_ctrl.h"

#include "cross_mojingwushuang.pb.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/language.h"
#include "game/cross_activity_mojingwushuang/cross_activity_mo_jing_wu_shuang_views.h"

CrossActivityMoJingWuShuangCtrl::CrossActivityMoJingWuShuangCtrl() {
  // An object that is not the registered Instance stays without data, windows and message handler.
  if (Instance != this) return;
  data = std::make_unique<CrossActivityMoJingWuShuangData>();
  crossActivityMoJingWuShuangView = MakeView<CrossActivityMoJingWuShuangView>();
  crossActivityMoJingWuShuangRewardView = MakeView<CrossActivityMoJingWuShuangRewardView>();
  REGISTER_PROTOCOL(SCMoJunGongGaoInfo, OnMoJunGongGaoInfo);
}

CrossActivityMoJingWuShuangCtrl::~CrossActivityMoJingWuShuangCtrl() {
  crossActivityMoJingWuShuangView.reset();
  crossActivityMoJingWuShuangRewardView.reset();
  data.reset();
}

void CrossActivityMoJingWuShuangCtrl::OnMoJunGongGaoInfo(const SCMoJunGongGaoInfo& msg) {
  if (!BossCtrl::Instance) return;
  if (msg.rolescore() > 0) {
    BossCtrl::Instance->OnOpenBulletin(
        kBulletinType, Language::Text("CrossServiceMoJingWuShuang", "MoJingWuShuangGongGao"), kBulletinSeconds);
  } else {
    BossCtrl::Instance->OnCloseBulletinByType(kBulletinType);
  }
}
