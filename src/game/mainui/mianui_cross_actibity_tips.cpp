/*
 * Creates a HUD button once the role meets a level and circle need, then keeps its caption,
 * visibility and target tab in step with the activity schedule. OnCheck builds the button and
 * makes the first call to CheckDJS, which reads the current state and sets zhengba_timer to call
 * itself again after a delay chosen by that state. CheckCrosserver and OnChangeModel hide or show
 * the button when the server kind or the simple mode matters. The tab that CheckDJS leaves in
 * tabIndex is the one a tap opens.
 */
#include "game/mainui/mianui_cross_actibity_tips.h"

#include <algorithm>
#include <cmath>

#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "game/activity/activity_ctrl.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/script_globals.h"
#include "runtime/time_util.h"

namespace {
bool SimpleMode() { return MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel(); }
// Missing role data reads as 0, which is below both needs, so no button is made from it.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

FunIconCfgPtr IconRecord() {
  auto cfg = std::make_shared<FunIconCfg>();
  cfg->area = "top1";
  cfg->res = "92";
  cfg->view_name = std::string(ViewName::CrossActivityView);
  cfg->click_no_eff = true;
  return cfg;
}
}  // namespace

MianuiCrossActibityTips::MianuiCrossActibityTips(MainuiView* view)
    : MainuiPart(view), tabIndex(TabIndex::cross_activity_1) {}
MianuiCrossActibityTips::~MianuiCrossActibityTips() = default;

void MianuiCrossActibityTips::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  // These two bindings are held apart from the ones made with Bind, so that ClearEvent can drop
  // them alone once the button exists while the day and mode events keep coming.
  qualify_bindings_.emplace_back(
      GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); }));
  qualify_bindings_.emplace_back(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
                              [this](int key, std::int64_t, std::int64_t) { RoleDataChangeCallback(key); }));
  Bind(OtherEventType::TIME_DAY, [this] { CheckDJS(); });
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
}

void MianuiCrossActibityTips::DeleteMe() {
  ClearEvent();
  // The timer's callback uses this object, so it is cancelled before the button is taken down.
  zhengba_timer.Cancel();
  if (btn_) btn_->DeleteMe();
  if (btn_ && btn_->GetView()) btn_->GetView()->removeFromParent();
  btn_.reset();
  MainuiPart::DeleteMe();
}

void MianuiCrossActibityTips::OnRecvMainRoleInfo() { OnCheck(); }

void MianuiCrossActibityTips::RoleDataChangeCallback(int key) {
  if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE) OnCheck();
}

// Both needs must hold: level 300 with circle 0 makes nothing, level 300 with circle 1 makes the
// button. The test on btn_ keeps a repeated call from building a second one.
void MianuiCrossActibityTips::OnCheck() {
  // Allows one automatic opening again; it is cleared before CheckDJS runs below, as that call may
  // already set it.
  hasAutoOpen = false;
  if (!btn_ && root_ && RoleAttr(OBJ_ATTR::CREATURE_LEVEL) >= kNeedLevel &&
      RoleAttr(OBJ_ATTR::ACTOR_CIRCLE) >= kNeedCircle) {
    const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
    btn_ = MainUiIcon::CreateMainuiIcon(root_, "92", IconRecord(), {}, true);
    btn_->SetName("cross_activity_tips_icon");
    btn_->SetPosition(VIEW_BORDER_RECT.l + 390, h - 45);
    btn_->SetBgFrameImgVisible(false);
    btn_->AddClickEventListener([this](MainUiIcon*) { OnClickBtn(); });
    // Must come after btn_ is set: without a button CheckDJS returns before it sets a timer, and
    // the chain of checks would not start.
    CheckDJS();
    // Qualification happens once for the life of the HUD.
    ClearEvent();
  }
  CheckCrosserver();
}

void MianuiCrossActibityTips::CheckCrosserver() {
  if (SimpleMode() || !btn_) return;
  if (Globals().IS_ON_CROSSSERVER) {
    ShowBtn(false);
    // Besides emptying the caption this cancels the timer, so no further check is pending on a
    // cross server.
    ClearDJS();
    return;
  }
  ShowBtn(true);
}

// Uses btn_ without a test, so a caller must have made sure of the button first, as CheckDJS does.
// An empty plate leaves the caption's background as the last call set it.
void MianuiCrossActibityTips::Caption(const std::string& text, bool yellow, std::optional<bool> plate) {
  btn_->SetBottomContent(text);
  btn_->SetBottomContentColor(yellow ? COLOR3B::YELLOW : COLOR3B::GREEN);
  if (plate) btn_->SetBottomBgVisible(*plate);
}

void MianuiCrossActibityTips::CheckDJS() {
  if (SimpleMode()) return;
  if (btn_ && Globals().IS_ON_CROSSSERVER) {
    ShowBtn(false);
    ClearDJS();
    return;
  }
  // Drops a check that is still pending, since the day event can call this between two timer runs.
  zhengba_timer.Cancel();
  const int d = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // Day 0 is also what missing OtherData gives. No timer is set in this case, so the next check
  // needs another caller.
  if (!btn_ || d == 0) return;
  // Shows the days left: day 1 gives 3 and day 3 gives 1, while day 4 goes to the schedule branch.
  if (d >= 1 && d < CROSS_ACTIVITY_OPEN_DAY) {
    Caption(std::to_string(CROSS_ACTIVITY_OPEN_DAY - d) + Language::Text("WangChengZhengBa", "DayAfter"), false, true);
    zhengba_timer_delay_time = 60;
  } else if (d >= CROSS_ACTIVITY_OPEN_DAY) {
    const bool synced = TimeCtrl::Instance && TimeCtrl::Instance->GetServerTime().second;
    // The schedule is compared with the server's time, so until the clock is synced the button is
    // hidden and the check repeats after a short delay.
    if (!synced) {
      ShowBtn(false);
      zhengba_timer_delay_time = 3;
    } else {
      ShowBtn(true);
      const std::optional<CurCrossActivity> cur =
          CrossActivityData::Instance ? CrossActivityData::Instance->GetCurCrossActivity() : std::nullopt;
      if (cur) {
        // Days 4 to 7 use the first tab. From day 8 the hour decides: at 15:59 it is the second
        // tab, or the first if the activity has noshow set, and at 16:00 it becomes the third.
        if (d >= CROSS_NORMAL_ACTIVITY_OPEN_DAY) {
          const TimeCtrl::ClockTime now = TimeCtrl::ClockOf(CrossActivityData::NowTime());
          if (now.hour >= 16) tabIndex = TabIndex::cross_activity_3;
          else tabIndex = cur->noshow ? TabIndex::cross_activity_1 : TabIndex::cross_activity_2;
        } else {
          tabIndex = TabIndex::cross_activity_1;
        }
        switch (cur->state) {
          case CrossSchedule::kRunning: {
            Caption(Language::Text("WangChengZhengBa", "JinXingZhong"), true, true);
            // This case runs again every few seconds while the activity lasts; remembering the id
            // keeps the effect from being restarted on each pass.
            if (cur->id != nowActivityId) {
              btn_->PlayIconEffect(kStartEffect);
              nowActivityId = cur->id;
            }
            zhengba_timer_delay_time = 5;
            ViewManager* vm = ViewManager::Instance;
            // The first tab opens without asking, the others only if ActivityCtrl allows it. The
            // flag is set even after a refusal, so later passes do not ask again.
            if (vm && !vm->IsOpen(ViewName::CrossActivityView) && !hasAutoOpen) {
              if (tabIndex == TabIndex::cross_activity_1) {
                vm->Open(ViewName::CrossActivityView, tabIndex);
              } else if (ActivityCtrl::Instance && ActivityCtrl::Instance->IsCanShowActivityTips()) {
                vm->Open(ViewName::CrossActivityView, tabIndex);
              }
              hasAutoOpen = true;
            }
            break;
          }
          case CrossSchedule::kBefore:
          case CrossSchedule::kBetween: {
            // k counts the opening times from 1: a state of 5 gives k = 1 and reads openTimes[0].
            // A state below 4 would wrap to a huge unsigned value, which the range test below
            // rejects, leaving the caption as it was.
            const std::size_t k = static_cast<std::size_t>(cur->state - 4);
            const CrossActivityEntry* first =
                cur->cfg && !cur->cfg->activities.empty() ? &cur->cfg->activities.front() : nullptr;
            if (first && k >= 1 && k <= first->openTimes.size()) {
              const ActOpenTime& w = first->openTimes[k - 1];
              // Held at 0 or more, so a start time that has just passed does not give a negative
              // countdown.
              const std::int64_t left = std::max<std::int64_t>(
                  0, CrossActivityData::GetTargetTime(w.start_h, w.start_m) - CrossActivityData::NowTime());
              const TimeParts p = TimeUtil::Format2TableDHM(static_cast<double>(left));
              Caption(std::to_string(p.hour) + Language::GetByKey("Common", "TimeList", "h").value_or("") +
                          std::to_string(p.min) + Language::GetByKey("Common", "TimeList", "min").value_or(""),
                      false, std::nullopt);
            }
            btn_->RemoveIconEffect();
            zhengba_timer_delay_time = 15;
            break;
          }
          case CrossSchedule::kOver:
            Caption(Language::Text("WangChengZhengBa", "HasOver"), false, std::nullopt);
            btn_->StopIconEffect();
            zhengba_timer_delay_time = 5;
            break;
          default:
            break;
        }
      }
    }
    // Comes after the switch so that its caption and delay replace those chosen above. It also
    // applies when the clock is not synced or there is no current activity.
    if (CrossServiceZongHengDaLuData::IsGetAwardsTime()) {
      Caption(Language::Text("WangChengZhengBa", "GetAwardsText"), false, std::nullopt);
      zhengba_timer_delay_time = 5;
    }
  }
  // The delay is a member and keeps its last value when no branch sets one: after a 3 from the
  // unsynced case, a pass without a current activity repeats at 3. If it was never set, no timer
  // starts.
  if (zhengba_timer_delay_time)
    zhengba_timer = GlobalTimerQuest::AddDelayTimer([this] { CheckDJS(); }, *zhengba_timer_delay_time);
}

void MianuiCrossActibityTips::ClearDJS() {
  if (btn_) {
    btn_->SetBottomContent({});
    btn_->SetBottomBgVisible(false);
  }
  // Stands outside the button test, so a pending check is cancelled even when there is no button.
  zhengba_timer.Cancel();
}

void MianuiCrossActibityTips::ClearEvent() { qualify_bindings_.clear(); }

// Needs an existing button; the callers test btn_ first.
void MianuiCrossActibityTips::ShowBtn(bool show) {
  btn_->SetVisible(show);
  // The icon stands where top1's first row ends; the row makes room while it shows.
  if (MainUiIconbar* bar = GetView() ? GetView()->GetIconbar() : nullptr) bar->SetTop1FirstRowShort(show);
}

void MianuiCrossActibityTips::OnClickBtn() {
  // Before CheckDJS has chosen a tab, this opens the one set in the constructor.
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossActivityView, tabIndex);
  if (btn_) btn_->StopIconEffect();
}

void MianuiCrossActibityTips::OnChangeModel() {
  if (SimpleMode()) {
    // Hidden directly, because CheckCrosserver does nothing in simple mode. On leaving that mode,
    // CheckCrosserver decides whether the button comes back.
    if (btn_) ShowBtn(false);
    return;
  }
  CheckCrosserver();
}
