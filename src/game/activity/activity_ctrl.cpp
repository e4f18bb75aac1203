#include "game/activity/activity_ctrl.h"

#include <algorithm>

#include "activity.pb.h"
#include "engine/log.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/activity/activity_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/scene/scene.h"

ActivityCtrl::ActivityCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<ActivityData>();
  REGISTER_PROTOCOL(SCCommonProgressBar, OnCommonProgressBar);
  REGISTER_PROTOCOL(SCCommonCloseProgressBar, OnCommonCloseProgressBar);
}

ActivityCtrl::~ActivityCtrl() = default;

void ActivityCtrl::SendActiveGuidanceReq(int act_id) {
  auto& req = NewProtocol<CSActiveGuidanceReq>();
  req.set_act_id(act_id);
  SendProtocol(req);
}

void ActivityCtrl::DoTelActionByTelId(int tele_id) {
  if (ActivityData::IsSwitchToOtherView(tele_id).value_or(false)) {
    if (Instance) Instance->OpenOneActView(ActivityData::GetCommonTeleCfg(tele_id));
    return;
  }
  if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(tele_id);
}

void ActivityCtrl::OpenOneActView(const std::optional<CommonTeleCfg>& cfg) {
  if (!cfg || cfg->openWin[0] <= 0 || !ViewManager::Instance) return;
  const std::optional<OpenLinkCfg> link = RichTextUtil::GetOpenLinkCfg(cfg->openWin[0]);
  if (!link || link->view_name.empty()) {
    Log("ActivityCtrl: open link ", cfg->openWin[0], " names no window");
    return;
  }
  const int tab = cfg->openWin[1] > 0 ? cfg->openWin[1] : link->view_index;
  const std::string& view = link->view_name;
  if (!ViewManager::Instance->Open(view, tab > 0 ? std::optional<int>(tab) : std::nullopt)) return;
  // These windows pick a sub-page from the extra numbers.
  constexpr std::string_view kTakesSubIndex[] = {ViewName::Compose, ViewName::Boss, ViewName::Role,
                                                 ViewName::SuperMemberView};
  if (std::ranges::find(kTakesSubIndex, view) != std::end(kTakesSubIndex) &&
      (cfg->openWin[2] > 0 || cfg->openWin[3] > 0))
    ViewManager::Instance->FlushView(view, tab, "sub_index",
                                     {{"sub_index", cfg->openWin[2]}, {"sub_index2", cfg->openWin[3]}});
}

bool ActivityCtrl::IsCanShowActivityTips() const {
  return !(MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel());
}

void ActivityCtrl::OnCommonProgressBar(const SCCommonProgressBar& msg) {
  Fire(ActivityEventType::Act_ProgressBar_Change,
       ActProgressBar{msg.act_id(), msg.data1(), msg.data2(), msg.countdown(), msg.time()});
}

void ActivityCtrl::OnCommonCloseProgressBar(const SCCommonCloseProgressBar& msg) {
  Fire(ActivityEventType::Act_ProgressBar_Close, ActProgressBarClose{msg.act_id()});
}
