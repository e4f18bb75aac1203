/*
 * Owns the sprint window, its quick-buy window and their data, and drives their reminders and data
 * requests. The constructor registers one checker for the whole id range, groups the names under
 * the window and ties its opening to IsOpen. A reminder check turns the name back into an activity
 * id and looks for a 1 in that activity's stored record. On a day change GetInfo refreshes the
 * icon and asks for new records.
 */
#include "game/combine_server_sprint/combine_server_sprint_ctrl.h"

#include <algorithm>
#include <vector>

#include "game/combine_server_sprint/combine_server_sprint_view.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/combine_server_sprint/page/combine_server_sprint_shop_page.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "runtime/fun_open_rules.h"

namespace {
using Data = CombineServerSprintData;

std::shared_ptr<OperateActRawRecord> Record(int act_id) {
  return OperateActivityData::Instance ? OperateActivityData::Instance->GetOperateActData(act_id) : nullptr;
}

bool IsGrowthSprint(int id) { return (id >= 33 && id <= 37) || id == 44 || id == 45; }
}  // namespace

CombineServerSprintCtrl::CombineServerSprintCtrl()
    : view_(MakeView<CombineServerSprintView>()),
      quick_buy_(MakeView<QuickBuyCombineSprint>()),
      data_(std::make_unique<CombineServerSprintData>()) {
  if (RemindManager::Instance) {
    std::vector<std::string> names;
    for (int id = Data::kFirstId; id <= Data::kLastId; ++id) {
      names.push_back(RemindNameOf(id));
      RemindManager::Instance->RegisterCheckRemind([this](std::string_view n) { return GetRemindNum(n); },
                                                   names.back());
    }
    // The names are moved away here, so this has to come after the loop that registers them.
    RemindManager::Instance->SetRemindGroup(RemindGroupName::CombineServerSprintView, std::move(names));
  }
  Bind(OtherEventType::TIME_DAY, [this] { GetInfo(); });
  FunOpenRules::Set(ViewName::CombineServerSprintView, [] { return CombineServerSprintData::IsOpen(); });
}

CombineServerSprintCtrl::~CombineServerSprintCtrl() {
  // Clears the open rule just when this object is still the current instance, so a successor's
  // rule is left alone.
  if (Instance == this) FunOpenRules::Clear(ViewName::CombineServerSprintView);
  quick_buy_.reset();
  view_.reset();
  data_.reset();
}

void CombineServerSprintCtrl::DoRemindByActID(int act_id) {
  const std::string name = RemindNameOf(act_id);
  if (RemindName::IsKnown(name) && RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

// Finds the id by rebuilding names across the range. Charge and cost read cellState, growth
// sprints read sprintArr, and other ids or unknown names give 0.
int CombineServerSprintCtrl::GetRemindNum(std::string_view name) const {
  for (int id = Data::kFirstId; id <= Data::kLastId; ++id) {
    if (name != RemindNameOf(id)) continue;
    if (id == OPERATE_ACTIVITY_ID::COMBINE_SPRINT_CHARGE || id == OPERATE_ACTIVITY_ID::COMBINE_SPRINT_COST)
      return CheackSprintChargeCost(id);
    return IsGrowthSprint(id) ? CheackSprint(id) : 0;
  }
  return 0;
}

// The result is a flag, not a count: states 0, 1, 1 give 1. A missing record gives 0.
int CombineServerSprintCtrl::CheackSprint(int act_id) {
  const auto r = Record(act_id);
  return r && std::find(r->sprintArr.begin(), r->sprintArr.end(), 1) != r->sprintArr.end() ? 1 : 0;
}

int CombineServerSprintCtrl::CheackSprintChargeCost(int act_id) {
  const auto r = Record(act_id);
  return r && std::find(r->cellState.begin(), r->cellState.end(), 1) != r->cellState.end() ? 1 : 0;
}

void CombineServerSprintCtrl::GetInfo() {
  // Comes before the open check, so the icon is updated on the day the activity closes too.
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::CombineServerSprintView);
  if (!Data::IsOpen() || !OperateActivityCtrl::Instance) return;
  for (int id = Data::kFirstId; id <= Data::kLastId; ++id) OperateActivityCtrl::Instance->ReqOperateActData(1, id);
}
