/*
 * Shows the current round as eight task cells, a row of already claimed items, a dressed model and
 * the round's reward button. Cells and bindings are created on the first load; flushes then copy
 * fresh data from the model into them. An achievement change redraws only the tasks, while new
 * round states redraw the whole window. Clicks send requests, and the display changes once the
 * resulting data events arrive.
 */
#include "game/collect_task/collect_task_view.h"

#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "audio/audio_manager.h"
#include "game/bag/item_data.h"
#include "game/collect_task/collect_task_ctrl.h"
#include "game/common/button_glow.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/achievement_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/role/role_data.h"
#include "game/role/role_display.h"
#include "game/role/try_on_fashion.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"

namespace {

CollectTaskData* Data() { return CollectTaskCtrl::Instance ? &CollectTaskCtrl::Instance->Data() : nullptr; }

// Wraps a bare item id as an award of one piece, the form the item cells are filled from.
ItemDataWrapper ItemOf(int item_id) {
  AwardRecord award;
  award.id = item_id;
  award.count = 1;
  return ItemData::AwardToItem(award);
}

engine::Color3B C(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// Task cells reach the window through the controller, so this does nothing when either is gone.
void CloseWindow() {
  if (CollectTaskCtrl::Instance && CollectTaskCtrl::Instance->View()) CollectTaskCtrl::Instance->View()->Close();
}

}  // namespace

// ---- task cell ----

CollectTaskItem::OpButton CollectTaskItem::ButtonFor(int finish, int reward, bool has_link) {
  // The order of the tests matters: a claimed task is settled whatever its finish flag, and a
  // finished one offers its reward even when it has a link. The link counts only while the task is
  // unfinished.
  if (reward == 1) return {3, "btn_16", false, false};
  if (finish == 1) return {2, "btn_16", true, true};
  return has_link ? OpButton{1, "btn_4", false, true} : OpButton{2, "btn_4", false, false};
}

void CollectTaskItem::CreateChild() {
  BuildFromLayout();
  op_ = FindNode("btn_collect_op");
  XUI::AddClickEventListener(op_, [this](engine::Node*) { OnClickOp(); });
  if (engine::Node* slot = FindNode("layout_collect_item")) {
    item_ = engine::MakeRef<BaseCell>();
    item_->Build();
    slot->AddChild(item_);
  }
  if (engine::Node* done = FindNode("img_collect_done")) done->SetVisible(false);
  // Anchoring at the right edge keeps that edge fixed, so longer names grow to the left.
  if (name_right_)
    if (engine::Node* name = FindNode("rich_collect_name")) name->SetAnchorPoint({1, 0.5});
}

void CollectTaskItem::OnFlush() {
  const CollectTaskCellData* d = GetDataAs<CollectTaskCellData>();
  if (!d || !AchieveData::Instance) return;
  SetName("collect_task_" + std::to_string(GetIndex()));
  const AchieveAwardState s = AchieveData::Instance->GetAwardState(d->achieveId);
  const AchieveConfig* cfg = AchieveData::Instance->FindConfig(d->achieveId);
  if (!cfg) return;
  if (auto* t = FindNode<engine::RichText>("rich_collect_name")) RichTextUtil::ParseRichText(t, cfg->name);
  if (auto* t = FindNode<engine::Text>("txt_collect_prog"); t && !cfg->conds.empty()) {
    const int need = cfg->conds.front().count;
    // The live counter is read only while the task is unfinished; afterwards the needed count
    // itself is shown. With 10 needed, a counter of 4 shows 4 of 10 in red, and a finished task
    // shows 10 of 10 in green. Only the first condition is displayed.
    const int have = s.finish == 0 ? AchieveData::Instance->GetAchieveFinishCount(cfg->conds.front().eventId) : need;
    t->SetString(FormatText(Language::Text("Achieve", "ProgFmt"), have, need));
    t->SetTextColor(C(have < need ? COLOR3B::RED : COLOR3B::GREEN));
  }
  const OpButton b = ButtonFor(s.finish, s.reward, d->teleId > 0);
  if (auto* btn = dynamic_cast<engine::Button*>(op_)) {
    btn->SetTitleText(Language::Get("Achieve", "BtnTxts", b.text).value_or(""));
    btn->LoadTextures(ResPath::GetCommon(b.image));
  }
  XUI::SetButtonEnabled(op_, b.enabled);
  ShowButtonGlow(op_, glow_, b.glow);
  // Cells are reused from round to round, so a position without an item must be cleared or it
  // would keep showing the previous round's item.
  if (item_) {
    if (d->itemId > 0) item_->SetData(ItemOf(d->itemId));
    else item_->ClearData();
  }
  if (engine::Node* done = FindNode("img_collect_done")) done->SetVisible(s.reward == 1);
}

// Decides from the achievement's state at the moment of the click, not from how the button was
// last drawn. Claiming a reward leaves the window open; following a link closes it.
void CollectTaskItem::OnClickOp() {
  const CollectTaskCellData* d = GetDataAs<CollectTaskCellData>();
  if (!d || !AchieveData::Instance) return;
  const AchieveAwardState s = AchieveData::Instance->GetAwardState(d->achieveId);
  if (s.reward == 1) return;
  if (s.finish == 1) {
    if (AchieveCtrl::Instance) AchieveCtrl::Instance->SendAchieveRewardReq(d->achieveId);
    return;
  }
  if (d->teleId <= 0) return;
  // A link either opens another activity window or moves the player through the scene; an
  // undetermined answer counts as the latter.
  if (ActivityData::IsSwitchToOtherView(d->teleId).value_or(false)) {
    if (ActivityCtrl::Instance) ActivityCtrl::Instance->OpenOneActView(ActivityData::GetCommonTeleCfg(d->teleId));
  } else if (Scene::Instance) {
    Scene::Instance->CommonSwitchTransmitSceneReq(d->teleId);
  }
  CloseWindow();
}

// ---- window ----

CollectTaskView::CollectTaskView() : XuiBaseView(ViewName::CollectTaskView) {
  is_modal = true;
  texture_path_list = {"res/xui/collect_task.png", "res/xui/task.png"};
  title_path = ResPath::GetCollectTaskPath("title_1");
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"collect_task_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}, XuiConfigEntry{"collect_task_ui_cfg", 2, {0}}};
}

CollectTaskView::~CollectTaskView() = default;

void CollectTaskView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads must not add a second set of cells and bindings.
  if (loaded_times > 1) return;
  const std::optional<XuiPlaceholder> tpl = GetPlaceholder("ph_collect_task_tpl");
  engine::Node* tasks = GetNode("layout_collect_tasks");
  engine::Node* row = GetNode("layout_collected");
  for (int i = 1; i <= CollectTaskData::kTasksPerRound; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    // Without the template or the container the task slots stay null, which the flush code
    // tolerates; the claimed row is built independently of them.
    if (tpl && tasks) {
      // Tasks 5 to 8 pass true as the second argument, tasks 1 to 4 false.
      auto cell = engine::MakeRef<CollectTaskItem>(tpl->template_node, i > 4);
      cell->Build();
      cell->SetIndex(i);
      if (const auto ph = GetPlaceholder("ph_collect_task_" + std::to_string(i))) cell->SetPosition(ph->x, ph->y);
      tasks->AddChild(cell);
      tasks_[k] = std::move(cell);
    }
    if (row) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("collected_" + std::to_string(i));
      cell->SetScale(0.7);
      if (const auto ph = GetPlaceholder("ph_collected_" + std::to_string(i))) cell->SetPosition(ph->x, ph->y);
      row->AddChild(cell);
      collected_[k] = std::move(cell);
    }
  }
  if (engine::Node* pane = GetNode("layout_collect_model")) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_collect_model");
    model_ = std::make_unique<RoleDisplay>(pane, ph ? engine::Vec2{ph->x, ph->y} : engine::Vec2{0, 0});
  }
  XUI::AddClickEventListener(GetNode("btn_collect_round"), [this](engine::Node*) { OnClickRound(); });
  // Achievement progress touches only the task cells and the claimed row, so the title, model and
  // round button are left alone here.
  achieve_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [this] { FlushTasks(); }));
  data_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(WelfareEventType::COLLECT_TASK_DATA_CHANGE, [this] { Flush(0, "all"); }));
}

void CollectTaskView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void CollectTaskView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void CollectTaskView::ReleaseCallBack() {
  // Bindings go first, so that no data event can start a flush while the cells and the model are
  // being released.
  achieve_binding_.Reset();
  data_binding_.Reset();
  for (auto& c : tasks_) c.reset();
  for (auto& c : collected_) c.reset();
  model_.reset();
  round_glow_.reset();
}

// Positions run from 1 to 8. Null comes back outside that range and also for a cell that was not
// built or has been released.
CollectTaskItem* CollectTaskView::GetTaskCell(int i) const {
  return i >= 1 && i <= CollectTaskData::kTasksPerRound ? tasks_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

BaseCell* CollectTaskView::GetCollectedCell(int i) const {
  return i >= 1 && i <= CollectTaskData::kTasksPerRound ? collected_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

// The parameters are ignored, so every flush redraws the title, tasks, model and button from the
// model's current round.
void CollectTaskView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  const CollectTaskData* d = Data();
  if (!d) return;
  if (auto* title = GetNode<engine::ImageView>("img_collect_title"))
    title->LoadTexture(ResPath::GetCollectTaskPath("title_" + std::to_string(d->GetCollectTaskRoundNum())));
  FlushTasks();
  FlushModel();
  FlushButton();
}

void CollectTaskView::FlushTasks() {
  const CollectTaskData* d = Data();
  if (!d) return;
  for (int i = 1; i <= CollectTaskData::kTasksPerRound; ++i) {
    const CollectTaskCellData cell = d->GetCellData(i);
    if (CollectTaskItem* t = GetTaskCell(i)) t->SetData(cell);
    if (BaseCell* c = GetCollectedCell(i)) {
      // An item appears in this row only once its achievement's reward is claimed. A position
      // without an item keeps its old contents but is hidden, so they are not seen.
      const bool claimed = AchieveData::Instance && AchieveData::Instance->GetAwardState(cell.achieveId).reward == 1;
      if (cell.itemId > 0) c->SetData(ItemOf(cell.itemId));
      c->SetVisible(claimed && cell.itemId > 0);
    }
  }
}

void CollectTaskView::FlushModel() {
  const CollectTaskData* d = Data();
  if (!model_ || !d) return;
  // The player's own attributes are set on the display before the round's fashion is tried on; a
  // round without a model of its own uses type 3, id 7.
  if (RoleData::Instance) model_->SetRoleVo(RoleData::Instance->role_vo().attrs);
  const CollectTaskRoundCfg* round = d->GetCurRoundCfg();
  const CollectTaskModel show = round && round->showModel ? *round->showModel : CollectTaskData::kDefaultModel;
  TryOnFashion(*model_, show.fashion_type, show.id);
  if (engine::Node* v = model_->GetView()) v->SetVisible(true);
}

void CollectTaskView::FlushButton() {
  const CollectTaskData* d = Data();
  auto* btn = GetNode<engine::Button>("btn_collect_round");
  if (!d || !btn) return;
  // A missing state counts as 0. State 0 gives the first caption in grey, 1 the first caption in
  // colour with the glow, and 2 the second caption in grey.
  const int state = d->GetCollectTaskStateByRoundNum(d->GetCollectTaskRoundNum()).value_or(0);
  btn->SetTitleText(Language::Get("CollectTask", "BtnText", state == 2 ? 2 : 1).value_or(""));
  XUI::SetLayoutImgsGrey(btn, state != 1, true);
  ShowButtonGlow(btn, round_glow_, state == 1);
}

// Sends the claim with the current round's number, so round 2 goes out as operation 1 with round
// 2. Nothing is marked as claimed here; the button changes when new round states arrive.
void CollectTaskView::OnClickRound() {
  const CollectTaskData* d = Data();
  if (!d || !CollectTaskCtrl::Instance) return;
  CollectTaskCtrl::Instance->SendCollectTaskOpReq(CollectTaskCtrl::kOpClaim, d->GetCollectTaskRoundNum());
}
