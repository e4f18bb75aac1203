/*
 * Keeps a fixed set of main-task cells, their sub-task buttons, a final-task cell and the end
 * countdown in step with AchieveData. LoadCallBack builds the cells once and binds the change
 * events, each of which requests a full repaint through OnFlush. Rows and sub-tasks are numbered
 * from 1 here and shifted by one when a list is indexed. The click handler, the buttons and the
 * progress text share one test for whether a row's sub-tasks are open, so they agree on the same
 * data. Releasing undoes the bindings, the timer and the cells.
 */
#include "game/achieve/time_limit_task_view.h"

#include <algorithm>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/achievement_event_type.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "runtime/saturating.h"

namespace {

// A task row: its first award's item shows in the cell; rows have no go link.
CollectTaskCellData Row(int achieve_id) {
  CollectTaskCellData d{achieve_id, 0, 0};
  if (AchieveData::Instance)
    if (const AchieveConfig* cfg = AchieveData::Instance->FindConfig(achieve_id); cfg && !cfg->awards.empty())
      d.itemId = cfg->awards.front().id;
  return d;
}

// Main task i of the shown stage, when its sub-tasks are open: the task is claimed and its
// stage window has passed (or the whole limited task is over).
const LimitTaskCfg* OpenMainTask(int i) {
  const AchieveData* d = AchieveData::Instance;
  // The i < 1 test must catch 0, which could pass the size check below and would then index
  // position -1.
  if (!d || i < 1) return nullptr;
  const std::vector<LimitTaskCfg>& show = d->GetLimitTaskShowData();
  if (static_cast<std::size_t>(i) > show.size()) return nullptr;
  const LimitTaskCfg& task = show[static_cast<std::size_t>(i - 1)];
  if (d->GetAwardState(task.achieveId).reward != 1 || !d->GetLimitTaskPassDayFlag(i)) return nullptr;
  return &task;
}

// Empty for a locked row, a missing row or a k beyond its sub-tasks, so one check on the result
// covers them: with 1 sub-task, k = 2 gives nothing.
std::optional<int> SubTaskId(int i, int k) {
  const LimitTaskCfg* task = OpenMainTask(i);
  if (!task || k < 1 || static_cast<std::size_t>(k) > task->subTask.size()) return std::nullopt;
  return task->subTask[static_cast<std::size_t>(k - 1)];
}

}  // namespace

TimeLimitTaskView::TimeLimitTaskView() : XuiBaseView(ViewName::TimeLimitTaskView) {
  is_modal = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"time_limit_task_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
}

CollectTaskItem* TimeLimitTaskView::GetMainCell(int i) const {
  return i >= 1 && i <= kMainRows ? mains_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

engine::Node* TimeLimitTaskView::GetSubButton(int i, int k) {
  return GetNode("btn_limit_sub_" + std::to_string(i) + "_" + std::to_string(k));
}

// The state is looked up again at the click, so a request goes out only for an open sub-task that
// is finished and unclaimed, whatever the button last showed.
void TimeLimitTaskView::OnClickSub(int i, int k) {
  const std::optional<int> id = SubTaskId(i, k);
  if (!id || !AchieveData::Instance || !AchieveCtrl::Instance) return;
  const AchieveAwardState s = AchieveData::Instance->GetAwardState(*id);
  if (s.finish == 1 && s.reward == 0) AchieveCtrl::Instance->SendAchieveRewardReq(*id);
}

void TimeLimitTaskView::FlushSubButtons(int i) {
  for (int k = 1; k <= kSubRows; ++k) {
    engine::Node* node = GetSubButton(i, k);
    if (!node) continue;
    const std::optional<int> id = SubTaskId(i, k);
    node->SetVisible(id.has_value());
    if (!id) continue;
    // Instance needs no test here: an id exists only if OpenMainTask found it set.
    const AchieveAwardState s = AchieveData::Instance->GetAwardState(*id);
    const CollectTaskItem::OpButton b = CollectTaskItem::ButtonFor(s.finish, s.reward, false);
    if (auto* btn = dynamic_cast<engine::Button*>(node)) {
      btn->SetTitleText(Language::Get("Achieve", "BtnTxts", b.text).value_or(""));
      // The two buttons of a row sit side by side: they keep their laid-out size.
      const engine::Size size = btn->GetContentSize();
      btn->LoadTextures(ResPath::GetCommon(b.image));
      btn->SetContentSize(size);
    }
    XUI::SetButtonEnabled(node, b.enabled);
  }
}

void TimeLimitTaskView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Building again would add a second set of cells and click listeners.
  if (loaded_times > 1) return;
  const std::optional<XuiPlaceholder> tpl = GetPlaceholder("ph_limit_task_tpl");
  engine::Node* parent = GetNode("layout_limit_tasks");
  if (tpl && parent) {
    for (int i = 1; i <= kMainRows; ++i) {
      auto cell = engine::MakeRef<CollectTaskItem>(tpl->template_node, i > 4);
      cell->Build();
      cell->SetIndex(i);
      if (const auto ph = GetPlaceholder("ph_limit_task_" + std::to_string(i))) cell->SetPosition(ph->x, ph->y);
      // The cell is added to the parent before the move, which leaves the local reference empty;
      // mains_ then holds it for later flushes.
      parent->AddChild(cell);
      mains_[static_cast<std::size_t>(i - 1)] = std::move(cell);
    }
    final_ = engine::MakeRef<CollectTaskItem>(tpl->template_node);
    final_->Build();
    final_->SetIndex(kMainRows + 1);
    if (const auto ph = GetPlaceholder("ph_limit_task_final")) final_->SetPosition(ph->x, ph->y);
    parent->AddChild(final_);
  }
  // The handlers capture i and k by value, as the loop variables are gone when a click comes.
  for (int i = 1; i <= kMainRows; ++i)
    for (int k = 1; k <= kSubRows; ++k)
      XUI::AddClickEventListener(GetSubButton(i, k), [this, i, k](engine::Node*) { OnClickSub(i, k); });
  auto flush = [this] { Flush(0, "all"); };
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, flush));
  limit_binding_ = ScopedBinding(GlobalEventSystem::Bind(AchievementEventType::LIMIT_TASK_DATA_CHANGE, flush));
  // This event passes two numbers the repaint does not need, so a wrapper drops them.
  reward_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(AchievementEventType::LIMIT_TASK_REWAED_CHANGE, [flush](int, int) { flush(); }));
}

// The handlers and the timer callback capture this, so they are stopped before the cells they lead
// to are dropped.
void TimeLimitTaskView::ReleaseCallBack() {
  data_binding_.Reset();
  limit_binding_.Reset();
  reward_binding_.Reset();
  countdown_.Cancel();
  for (auto& c : mains_) c.reset();
  final_.reset();
}

std::string TimeLimitTaskView::SubTaskText(int i) {
  const AchieveData* d = AchieveData::Instance;
  if (!d || i < 1 || static_cast<std::size_t>(i) > d->GetLimitTaskShowData().size()) return {};
  const LimitTaskCfg* task = OpenMainTask(i);
  if (!task) return Language::Text("TimeLimitTask", "Locked");
  std::string out;
  for (int sub : task->subTask) {
    const AchieveConfig* cfg = d->FindConfig(sub);
    if (!cfg || cfg->conds.empty()) continue;
    const AchieveAwardState s = d->GetAwardState(sub);
    const int need = cfg->conds.front().count;
    // A finished sub-task shows its full need, and a running count is capped at it: need 5 with a
    // count of 8 reads as 5 of 5.
    const int have = s.finish == 1 ? need : std::min(d->GetAchieveFinishCount(cfg->conds.front().eventId), need);
    if (!out.empty()) out += "  ";
    out += FormatText(Language::Text("Achieve", "ProgFmt"), have, need);
  }
  return out;
}

// No end time and a passed end differ: no value gives the "Over" text, while a negative remainder
// such as -30 is shown as 0 seconds.
std::string TimeLimitTaskView::EndText(std::optional<std::int64_t> left) {
  if (!left) return Language::Text("TimeLimitTask", "Over");
  return FormatText(Language::Text("TimeLimitTask", "EndTime"),
                    TimeUtil::FormatSecond2Str(static_cast<double>(std::max<std::int64_t>(*left, 0))));
}

void TimeLimitTaskView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  const AchieveData* d = AchieveData::Instance;
  if (!d) return;
  const std::vector<LimitTaskCfg>& show = d->GetLimitTaskShowData();
  for (int i = 1; i <= kMainRows; ++i) {
    CollectTaskItem* cell = GetMainCell(i);
    if (!cell) continue;
    const bool has = static_cast<std::size_t>(i) <= show.size();
    cell->SetVisible(has);
    if (has) cell->SetData(Row(show[static_cast<std::size_t>(i - 1)].achieveId));
    if (auto* t = GetNode<engine::Text>("txt_limit_sub_" + std::to_string(i))) t->SetString(has ? SubTaskText(i) : "");
    FlushSubButtons(i);
  }
  if (final_) {
    const std::optional<int> id = d->GetLimitTaskSpecialTask(1);
    final_->SetVisible(id.has_value());
    if (id) final_->SetData(Row(*id));
  }
  FlushEnd();
  // The Active test keeps repeated flushes from starting more timers. FlushEnd runs first and
  // cancels when there is no end, so the timer is started just while an end time is known.
  if (!countdown_.Active() && d->GetLimitTaskEndTime())
    countdown_ = GlobalTimerQuest::AddRunQuest([this] { FlushEnd(); }, 1);
}

void TimeLimitTaskView::FlushEnd() {
  const AchieveData* d = AchieveData::Instance;
  const std::optional<std::int64_t> end = d ? d->GetLimitTaskEndTime() : std::nullopt;
  // The subtraction saturates, so an extreme end time stops at the integer's limit instead of
  // wrapping to the wrong sign.
  if (auto* t = GetNode<engine::Text>("txt_limit_end"))
    t->SetString(EndText(end ? std::optional(SaturatingSub(*end, TimeCtrl::ServerNowSeconds())) : std::nullopt));
  if (!end) countdown_.Cancel();
}
