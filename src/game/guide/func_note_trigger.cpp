/*
 * Watches settings, achievement, day and level events and turns them into two results: a pending
 * notice for the pop-up and a refreshed reward dot. CheckFuncNoteTip files the chosen entry in
 * funcNodeData and opens FuncNoteView, which reads that map through GuideCtrl and has the entry
 * erased once it has been shown. Nothing is chosen until the system settings have arrived, because
 * the saved notice index decides what counts as new.
 */
#include "game/guide/func_note_trigger.h"

#include "core/setting_event_type.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/achievement_event_type.h"
#include "game/events/other_event_type.h"
#include "game/guide/func_note_tip_view.h"
#include "game/guide/func_note_view.h"
#include "game/guide/func_task_tip_view.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/movie_guide_ctrl.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"

FuncNoteTrigger::FuncNoteTrigger() {
  func_note_view_ = MakeView<FuncNoteView>();
  func_note_tip_view_ = MakeView<FuncNoteTipView>();
  func_task_tip_view_ = MakeView<FuncTaskTipView>();
  bindings_.emplace_back(
      GlobalEventSystem::Bind(SettingEventType::SYSTEM_SETTING_BACK, [this] { OnSystemInitData(); }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_INIT_DATA, [this] { OnAchineveInitData(); }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [this] { OnFlushFuncNode(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(OtherEventType::PASS_DAY, [this] { CheckFuncNoteTip(); }));
  // Level and circle changes reach this class only if RoleData exists by now, as the subscription
  // is not retried.
  if (RoleData::Instance) {
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE) CheckFuncNoteTip();
    });
  }
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view name) { return GetInfoRemind(name); },
                                                 RemindName::FuncNoteTip);
}

FuncNoteTrigger::~FuncNoteTrigger() = default;

void FuncNoteTrigger::OnSystemInitData() {
  isCanfuncNodeCheack = true;
  CheckFuncNoteTip();
}

void FuncNoteTrigger::OnAchineveInitData() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::FuncNoteTip);
}

void FuncNoteTrigger::OnFlushFuncNode() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::FuncNoteTip);
}

void FuncNoteTrigger::CheckFuncNoteTip() {
  // OnSystemInitData lifts this gate. Checked earlier, an unset notice index would read as 0 and
  // entries already announced could qualify again.
  if (!isCanfuncNodeCheack) return;
  const bool guiding = GuideCtrl::Instance && GuideCtrl::Instance->IsFuncGuideing();
  const bool movie = MovieGuideCtrl::Instance && MovieGuideCtrl::Instance->IsGuiding();
  // A running guide keeps the screen: an open notice closes and nothing new is filed.
  // GuideCtrl::EndGuide calls this method again afterwards.
  if (guiding || movie) {
    if (func_note_view_ && func_note_view_->IsOpen()) func_note_view_->Close();
    return;
  }
  const std::int64_t saved = SettingCtrl::Instance ? SettingCtrl::Instance->GetSystemNotice().value_or(0) : 0;
  std::optional<FuncNoteCfg> candidate;
  // There is no break, so the last match in list order wins. With 3 saved and reached entries of
  // index 4 and 5 in that order, the one with 5 is kept.
  for (const FuncNoteCfg& cfg : FuncNoteData::GetFuncNoteCfg())
    if (cfg.isShowOpenEff == 1 && FuncNoteData::IsReached(cfg) && cfg.saveIndex > saved) candidate = cfg;
  if (!candidate || !func_note_view_ || func_note_view_->IsOpen()) return;
  // Filed before Open, because the view takes its entry from this map and closes when it is empty.
  funcNodeData[candidate->id] = *candidate;
  func_note_view_->Open();
}

int FuncNoteTrigger::GetInfoRemind(std::string_view remind_name) const {
  if (remind_name != RemindName::FuncNoteTip) return 0;
  for (const FuncNoteCfg& cfg : FuncNoteData::GetFuncNoteCfg()) {
    if (!FuncNoteData::IsReached(cfg)) continue;
    const auto a = FuncNoteData::GetAchieveState(cfg);
    if (a && a->claimable) return 1;
  }
  return 0;
}

void FuncNoteTrigger::ShowFuncNoteTipView(const FuncNoteTipRecord& record) {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::FuncNoteTip);
  nlohmann::json data = {
      {"isEnd", record.isEnd}, {"haveSoonOpen", record.haveSoonOpen}, {"isShowRedPos", record.isShowRedPos}};
  // The id is added only when the record carries a config, so the payload can arrive without it.
  if (record.config) data["id"] = record.config->id;
  ViewManager::Instance->FlushView(ViewName::FuncNoteTip, 0, "func", {{"data", data}});
}
