/*
 * Tracks the player's quests on the HUD: one main quest in a row at the bottom centre, the side
 * quests and guide entries in a panel at the left that slides away. Task, level, day and boss
 * events run into OnTaskChange, which has GetSortTaskDataList rebuild the data, hands it to both
 * lists and ends in CheckShowAutoFight for the hint bubble. Scene, path and auto-fight events only
 * re-evaluate the main row or that bubble. The row, the bubble and the window of fight positions
 * hang outside the side panel, so showing, sliding and removing them is handled separately. On a
 * cross server the tracker stays hidden.
 */
#include "game/mainui/mainui_task.h"

#include <algorithm>

#include "config/named_tables.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/list_rules.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_finger.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_event_type.h"
#include "runtime/safe_sort.h"
#include "runtime/script_globals.h"

namespace {
// The row's centre, not its lower edge: users subtract half the list height, so 145 becomes a
// bottom of 92.
constexpr double kMainRowY = 145;
// Far enough down that the whole row is off the screen: with a height of 106 its top edge lies at
// -292.
constexpr double kMainRowHiddenY = -345;
constexpr double kSlideSeconds = 0.2;
constexpr double kMainListW = 480, kMainListH = 106;

// Without role data the level counts as 0, so guide rows with a higher opening level stay out.
std::int64_t RoleLevel() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0; }
int SceneId() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

// The quest feature's order of side quests by type; a type without an index sorts at 100.
int TaskTypeSortIndex(int type) {
  switch (type) {
    case TaskType::Main:
      return 1;
    case TaskType::Day:
      return 2;
    default:
      return 100;
  }
}

// Tells an absent number from a 0. A value such as 12.5 or "12" also counts as absent, since only
// JSON integers are taken.
std::optional<int> IntField(const nlohmann::json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<int>();
}

// Reads one guide entry; anything but an object gives nothing. The opening level is the first
// element of openCond, so [60, 1] means level 60, and a missing or malformed condition leaves the
// default of TrackerGuideRow.
std::optional<TrackerGuideRow> GuideRow(const nlohmann::json& row) {
  if (!row.is_object()) return std::nullopt;
  TrackerGuideRow g;
  g.gtype = IntField(row, "gtype").value_or(0);
  g.name = row.value("name", "");
  g.teleId = IntField(row, "teleId");
  g.wndId = IntField(row, "wndId");
  g.guide_id = IntField(row, "guide_id").value_or(0);
  if (auto cond = row.find("openCond");
      cond != row.end() && cond->is_array() && !cond->empty() && (*cond)[0].is_number_integer())
    g.open_level = (*cond)[0].get<int>();
  return g;
}
}  // namespace

// The events are bound before Init has built anything. The handlers therefore test for the layout,
// list, bubble or root they need and do nothing until it exists.
MainuiTask::MainuiTask(MainuiView* view) : MainuiPart(view) {
  Bind(ObjectEventType::MAIN_ROLE_PATH, [this] { CheckShowAutoFight(); });
  Bind(ObjectEventType::MAIN_ROLE_MOVE_END, [this] { CheckShowAutoFight(); });
  Bind(ObjectEventType::GUAJI_TYPE_CHANGE, [this](bool) { CheckShowAutoFight(); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnChangMap(); });
  Bind(OpenServerActivityEventType::OPENSERVER_NATIONAL_BOSS_DATA, [this] { OnTaskChange(); });
  // A new day can open quests held back by CheckOpenDay, so the lists are rebuilt.
  Bind(OtherEventType::PASS_DAY, [this] {
    if (!Globals().IS_ON_CROSSSERVER) OnTaskChange();
  });
  Bind(TaskEvent::OpenRecommendFightPos, [this](int id) { OpenRecommendFightPosWin(id); });
  Bind(TaskEvent::CloseRecommendFightPos, [this] { CloseRecommendFightPosWin(); });
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
}

void MainuiTask::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  screen_w_ = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0;
  layout_ =
      MainuiMultiLayout::CreateMultiLayout(VIEW_BORDER_RECT.l, h - 186, {0, 1}, {Size.width, Size.height}, root, 0);
  layout_->SetName("task_side_panel");
  // The two ends of the slide made by OnSwitchClick; the first must match the position the panel
  // is created at.
  orig_pos_ = {VIEW_BORDER_RECT.l, h - 186};
  target_pos_ = {VIEW_BORDER_RECT.l - kSlideDistance, h - 186};
  engine::Layout* tex = layout_->TextureLayout();

  sub_bg_ = engine::ImageView::Create(ResPath::GetMainui("chat_bg1"));
  sub_bg_->SetScale9Enabled(true);
  sub_bg_->SetContentSize({kSlideDistance, 216});
  sub_bg_->SetAnchorPoint({0, 0});
  tex->AddChild(sub_bg_);
  sub_listview_.Create(tex, 0, 0, kSlideDistance, 210, MakeRenderFactory<MainuiSubTaskItemReander>());
  sub_listview_.GetView()->SetName("sub_task_listview");
  sub_listview_.SetItemsInterval(4);
  sub_listview_.SetMinCount(4);
  sub_listview_.SetJumpDirection(ListView::JumpEnd::Top);
  SetRowsCentred(sub_listview_);
  SetCheckGuiding(sub_listview_, [] { return GuideCtrl::Instance && GuideCtrl::Instance->IsFuncGuideing(); });
  auto tail = engine::ImageView::Create(ResPath::GetMainui("part_116"));
  tail->SetScale9Enabled(true);
  tail->SetContentSize({kSlideDistance, 20});
  sub_listview_.SetTailMaskImg(tail);
  // The cast picks out the expected row type, and a selection without such a row is ignored.
  sub_listview_.SetSelectCallBack([](BaseRender* cell, int) {
    if (auto* row = dynamic_cast<MainuiSubTaskItemReander*>(cell)) row->OnRowClick();
  });

  switch_btn_ = engine::Button::Create(ResPath::GetMainui("task_arrow_left"));
  switch_btn_->SetName("btn_task_switch");
  switch_btn_->SetContentSize({52, 52});
  switch_btn_->SetPosition(310, 202);
  switch_btn_->AddClickEventListener([this](engine::Node*) { OnSwitchClick(); });
  tex->AddChild(switch_btn_, 1000);

  // The main row is attached to the root instead of the side panel, so it stays put when the panel
  // slides. In return DeleteMe has to detach it by itself.
  engine::Layout* root_tex = root ? root->TextureLayout() : nullptr;
  // Turns the centre into the lower left corner: a width of 1136 gives x 328 and y 92.
  // OnChangeModel uses the same sum for its target, and both must change together.
  task_listview_.Create(root_tex, screen_w_ * 0.5 - kMainListW / 2, kMainRowY - kMainListH / 2, kMainListW, kMainListH,
                        MakeRenderFactory<MainuiTaskItemReander>());
  task_listview_.GetView()->SetName("task_listview");
  task_listview_.SetMargin(3);
  task_listview_.SetJumpDirection(ListView::JumpEnd::Top);
  task_listview_.SetSelectCallBack([](BaseRender* cell, int) {
    if (auto* row = dynamic_cast<MainuiTaskItemReander*>(cell)) row->OnRowClick();
  });
  task_tip_bubble_ = std::make_unique<ChatTips2>();
  task_tip_bubble_->SetSayContent(Language::Text("Task", "AutoGJ"));
  task_tip_bubble_->GetRootNode()->SetName("task_tip_bubble");
  // Sits 3 above the upper edge of the main row: 145 + 3 + 53 gives 201.
  task_tip_bubble_->GetRootNode()->SetPosition(screen_w_ * 0.5, kMainRowY + 3 + kMainListH / 2);
  if (root_tex) root_tex->AddChild(task_tip_bubble_->GetRootNode(), 5);

  guide_token_ = ClientCommonButtonDic::Set(CommonButtonType::TASK_ENTRY_LIST_VIEW, &sub_guide_);
  if (TaskData::Instance)
    task_token_ = TaskData::Instance->ListenerTaskChange([this](TaskChangeReason r, int id) { OnTaskChange(r, id); });
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::CREATURE_LEVEL) OnTaskChange();
    });
  team_.Init(layout_.get(), kSlideDistance, 109);
  arrow_point_1_ = MakeGuideFinger();
  arrow_point_1_->SetName("task_arrow_point_1");
  arrow_point_1_->SetVisible(false);
  if (root_tex) root_tex->AddChild(arrow_point_1_, 6);
  if (Globals().IS_ON_CROSSSERVER) {
    SetMainRowVisible(false);
    sub_listview_.GetView()->SetVisible(false);
    sub_bg_->SetVisible(false);
  }
  // Fills both lists at once instead of waiting for the first event.
  OnTaskChange();
}

// Attaches the pointer to a row of the main list, or takes it away when show is false or the main
// row is hidden. The task id and the index are stored with it so that DropStalePointer can tell
// later whether the row still shows the same task.
void MainuiTask::ShowTaskCompleteAnim(BaseRender* row, bool show) {
  auto drop = [this] {
    if (arrow_point_) arrow_point_->RemoveFromParent();
    arrow_point_ = nullptr;
    arrow_task_id_ = arrow_index_ = 0;
  };
  if (!show) {
    drop();
    return;
  }
  if (arrow_point_1_) arrow_point_1_->SetVisible(false);
  if (!MainRowVisible()) {
    drop();
    return;
  }
  const auto* row_task = row ? row->GetDataAs<TaskInfo>() : nullptr;
  // List positions count from 1, which leaves 0 to mean that the row isn't in the main list.
  int index = 0;
  for (int i = 1; row && i <= task_listview_.GetCount(); ++i)
    if (task_listview_.GetItemAt(i) == row) index = i;
  if (!row_task || index == 0 || MainuiHasGuide.contains(row_task->task_id)) return;
  // A task is accepted once; later calls for it return above until OnTaskChange forgets it on
  // finish or DeleteMe clears the set.
  MainuiHasGuide.insert(row_task->task_id);
  if (!arrow_point_) {
    arrow_point_ = MakeGuideFinger();
    arrow_point_->SetName("task_arrow_point");
    arrow_point_->SetVisible(false);
    row->AddChild(arrow_point_, 10);
  }
  arrow_task_id_ = row_task->task_id;
  arrow_index_ = index;
  // Against the row's right edge, so it follows the row when the list scrolls.
  arrow_point_->SetPosition(row->GetContentSize().width - 40, row->GetContentSize().height / 2);
}

void MainuiTask::IsShowAnim() {
  if (arrow_point_1_) arrow_point_1_->SetVisible(false);
}

// The pointer belongs to a task, not to a place in the list. It is kept only while the stored
// index is within the count and the row there still holds the stored task.
void MainuiTask::DropStalePointer() {
  if (!arrow_point_) return;
  const BaseRender* row = task_listview_.GetItemAt(arrow_index_);
  const auto* shown = row ? row->GetDataAs<TaskInfo>() : nullptr;
  if (arrow_index_ <= task_listview_.GetCount() && shown && shown->task_id == arrow_task_id_) return;
  ShowTaskCompleteAnim(nullptr, false);
}

// Takes the pieces down in dependency order: the pointer leaves its row before the list goes, and
// the tokens are reset so that no task or attribute change calls into a half-removed panel. Data
// and flags return to their starting state for a later Init.
void MainuiTask::DeleteMe() {
  MainuiHasGuide.clear();
  ShowTaskCompleteAnim(nullptr, false);
  if (arrow_point_1_) arrow_point_1_->RemoveFromParent();
  arrow_point_1_ = nullptr;
  task_token_.Reset();
  attr_token_.Reset();
  guide_token_.Reset();
  team_.DeleteMe();
  if (task_tip_bubble_) task_tip_bubble_->DeleteMe();
  task_tip_bubble_.reset();
  // Removing the side panel doesn't reach the main row or the fight positions, since they hang
  // from the root; both are detached here.
  if (task_listview_.GetView()) task_listview_.GetView()->RemoveFromParent();
  if (layout_recommendfight_) layout_recommendfight_->RemoveFromParent();
  layout_recommendfight_ = nullptr;
  if (layout_) layout_->removeFromParent();
  layout_.reset();
  subs_task_data_list_.clear();
  now_task_.reset();
  is_need_show_task_ = true;
  MainuiPart::DeleteMe();
}

bool MainuiTask::MainRowVisible() const { return task_listview_.GetView() && task_listview_.GetView()->IsVisible(); }

void MainuiTask::SetMainRowVisible(bool flag) {
  if (task_listview_.GetView()) task_listview_.GetView()->SetVisible(flag);
}

// Shows or hides panel and main row together. Hiding while a main quest exists clears
// is_need_show_task_, which stops a later OnTaskChange from bringing the row back; the next call
// that shows the tracker sets it again.
void MainuiTask::SetVisible(bool flag) {
  if (!layout_) return;
  // A cross server overrides the requested state, and the flag is left as it was.
  if (Globals().IS_ON_CROSSSERVER) {
    SetMainRowVisible(false);
    layout_->setVisible(false);
    return;
  }
  is_need_show_task_ = true;
  layout_->setVisible(flag);
  if (now_task_) {
    SetMainRowVisible(flag);
    if (!flag) {
      is_need_show_task_ = false;
      if (task_tip_bubble_) task_tip_bubble_->StopPlay();
    }
  }
  CheckShowAutoFight();
}

void MainuiTask::RemindGroupChange(const std::string& /*group*/, int /*count*/) {}

// Two quests wait for the server's age: 4501 is out on day 7 and in from day 8, 4502 follows on
// day 11. Without OtherData the day is 0 and both stay out.
bool MainuiTask::CheckOpenDay(int task_id) {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  if (task_id == 4501) return day >= 8;
  if (task_id == 4502) return day >= 11;
  return true;
}

// Returns the main quests and, as a side effect, replaces subs_task_data_list_. The side list ends
// up as the boss entry if any, then the sorted quests, then the guide rows in table order.
std::vector<TaskInfo> MainuiTask::GetSortTaskDataList() {
  subs_task_data_list_.clear();
  std::vector<TaskInfo> main_list;
  std::vector<SubTaskEntry> sides;
  if (TaskData* data = TaskData::Instance) {
    for (const auto* list : {&data->GetTaskList(), &data->GetAcceptTaskList()}) {
      for (const auto& [id, task] : *list) {
        // The type and the id are read from std_task, so a task without it can't be placed and is
        // passed over.
        if (!task.std_task) continue;
        const int type = task.std_task->type;
        if (type == TaskType::Main) {
          main_list.push_back(task);
        } else if (type != TaskType::Book && type != TaskType::KillMonsterPath && CheckOpenDay(task.std_task->id)) {
          sides.push_back(SubTaskEntry{task, {}});
        }
      }
    }
  }
  // Sorted before the guide rows are added, because the comparison reads the task and guide rows
  // have none. Within a type the higher task_state comes first.
  SafeSort(sides, [](const SubTaskEntry& a, const SubTaskEntry& b) {
    const int ia = TaskTypeSortIndex(a.task->std_task->type), ib = TaskTypeSortIndex(b.task->std_task->type);
    if (ia != ib) return ia < ib;
    return a.task->task_state > b.task->task_state;
  });
  const std::int64_t level = RoleLevel();
  // The audit version leaves out these guide rows; the boss entry below doesn't depend on that
  // flag.
  if (!Globals().IS_AUDIT_VERSION) {
    if (TablePtr rows = NamedTables::Get("ClientFuncOperateGuideCfg"); rows && rows->is_array()) {
      for (const nlohmann::json& row : *rows) {
        std::optional<TrackerGuideRow> g = GuideRow(row);
        if (g && g->open_level <= level) sides.push_back(SubTaskEntry{std::nullopt, *g});
      }
    }
  }
  // This table is one entry, not a list. It appears at the very top, and only while the level is
  // reached and the open-server data has a current boss.
  if (TablePtr boss = NamedTables::Get("ClientXinQvThYbXS")) {
    std::optional<TrackerGuideRow> g = GuideRow(*boss);
    if (g && g->open_level <= level && OpenServiceAcitivityData::Instance &&
        OpenServiceAcitivityData::Instance->FindCurPageBossData())
      sides.insert(sides.begin(), SubTaskEntry{std::nullopt, *g});
  }
  subs_task_data_list_ = std::move(sides);
  return main_list;
}

// Rebuilds the whole tracker whatever has changed; reason and task_id only serve the special steps
// at the start. Calls without a reason come from level, day and boss events.
void MainuiTask::OnTaskChange(std::optional<TaskChangeReason> reason, int task_id) {
  if (!layout_) return;
  // For the bounty and recycle tasks, an added, completed or finished state is passed on to
  // TaskCtrl. This happens before the cross-server return, so it takes place there too.
  if (reason &&
      (*reason == TaskChangeReason::Finish || *reason == TaskChangeReason::Add ||
       *reason == TaskChangeReason::Complete) &&
      (task_id == SpecialTaskIdMap::BountyTask || task_id == SpecialTaskIdMap::RecycleTask))
    TaskCtrl::BountyTaskOper(1, task_id, 1);
  // A finished task is forgotten here, so the same id can get the pointer again if the quest
  // returns.
  if (reason && *reason == TaskChangeReason::Finish) MainuiHasGuide.erase(task_id);
  DropStalePointer();
  if (Globals().IS_ON_CROSSSERVER) {
    SetMainRowVisible(false);
    sub_listview_.GetView()->SetVisible(false);
    sub_bg_->SetVisible(false);
    return;
  }
  // Must run before the side list is set, since this call also fills subs_task_data_list_.
  std::vector<TaskInfo> main_list = GetSortTaskDataList();
  sub_listview_.SetDataList(subs_task_data_list_);
  // Background, switch button and team part follow the side list: with no entries they vanish with
  // it.
  const bool any = !subs_task_data_list_.empty();
  sub_listview_.GetView()->SetVisible(any);
  sub_bg_->SetVisible(any);
  switch_btn_->SetVisible(any);
  team_.SetVisible(any);
  if (!main_list.empty()) {
    // Only the first main quest is shown, and the copy kept here is what CheckShowAutoFight
    // judges.
    now_task_ = main_list.front();
    if (is_need_show_task_) SetMainRowVisible(true);
    task_listview_.SetDataList(std::vector<TaskInfo>{*now_task_});
  } else {
    // A stale quest would keep the bubble's conditions alive, so it is cleared along with the row.
    now_task_.reset();
    SetMainRowVisible(false);
    task_listview_.SetDataList(std::vector<TaskInfo>{});
    if (task_tip_bubble_) task_tip_bubble_->StopPlay();
  }
  CheckShowAutoFight();
}

// Scenes listed in the table hide the main row on arrival. The quest itself is kept, so a later
// OnTaskChange can show the row again.
void MainuiTask::OnChangMap() {
  if (TablePtr scenes = NamedTables::Get("ClientTaskHitBySceneId"); scenes && scenes->is_array()) {
    const int id = SceneId();
    const bool hit = std::any_of(scenes->begin(), scenes->end(),
                                 [id](const nlohmann::json& v) { return v.is_number_integer() && v == id; });
    if (hit && MainRowVisible()) SetMainRowVisible(false);
  }
  CheckShowAutoFight();
}

// The bubble plays only if the main row is visible with an uncompleted quest, the table names the
// current scene for that quest, and the role is neither fighting automatically nor walking. A
// failed test stops it, so this can be called after any change.
void MainuiTask::CheckShowAutoFight() {
  if (!task_tip_bubble_) return;
  bool play = now_task_ && MainRowVisible() && now_task_->task_state == TaskState::NotComplete;
  if (play) {
    TablePtr cfg = NamedTables::Get("ClientTaskShowAutoFight");
    const nlohmann::json* scene = nullptr;
    // The table maps a task id, written as a string key, to one scene id. The found value is only
    // pointed to, so cfg has to stay alive until the comparison below.
    if (cfg && cfg->is_object())
      if (auto it = cfg->find(std::to_string(now_task_->task_id)); it != cfg->end()) scene = &*it;
    play = scene && scene->is_number_integer() && *scene == SceneId();
  }
  if (play) {
    MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
    play = role && !role->GetIsAutoFight() && !role->GetIsPathing();
  }
  if (play) {
    task_tip_bubble_->StartPlay();
  } else {
    task_tip_bubble_->StopPlay();
  }
}

void MainuiTask::OnChangeModel() {
  const bool simple = MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel();
  if (engine::ListView* v = task_listview_.GetView()) {
    // A slide still running is stopped first, or two moves would pull the row to different places.
    v->StopAllActions();
    // Leads to y 92 in the full layout and to -398 in the simple one, where the row is out of
    // sight.
    v->RunAction(engine::MoveTo::Create(
        kSlideSeconds, {screen_w_ * 0.5 - kMainListW / 2, (simple ? kMainRowHiddenY : kMainRowY) - kMainListH / 2}));
  }
}

// Every press flips the toggle; a slide still running is cut where it stands.
void MainuiTask::OnSwitchClick() {
  if (!layout_ || !switch_btn_) return;
  switch_pressed_ = !switch_pressed_;
  switch_btn_->LoadTextures(ResPath::GetMainui(switch_pressed_ ? "task_arrow_left" : "task_arrow_right"));
  layout_->stopAllActions();
  // True stands for the panel in its home position with the arrow to the left, false for the panel
  // moved out.
  const engine::Vec2 to = switch_pressed_ ? orig_pos_ : target_pos_;
  layout_->MoveTo(kSlideSeconds, to.x, to.y);
}

// Opens the choice of fight positions for a task. The window is built at the first use and kept;
// later calls only show it and replace the list.
void MainuiTask::OpenRecommendFightPosWin(int task_id) {
  MainuiMultiLayout* root = GetRoot();
  if (!root || !root->EffectLayout()) return;
  if (!layout_recommendfight_) {
    const double x = screen_w_ * 0.5, y = kMainRowY + 153 + 30;
    layout_recommendfight_ = engine::Layout::Create();
    layout_recommendfight_->SetName("layout_recommendfight");
    root->EffectLayout()->AddChild(layout_recommendfight_, 50);
    auto mask = engine::Layout::Create();
    mask->SetName("recommendfight_mask");
    const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
    // The mask covers the screen below the window, so a tap beside the list closes it.
    mask->SetContentSize({screen_w_, h});
    mask->SetTouchEnabled(true);
    mask->AddClickEventListener([this](engine::Node*) { CloseRecommendFightPosWin(); });
    layout_recommendfight_->AddChild(mask, 0);
    auto bg = engine::ImageView::Create(ResPath::GetMainui("chat_bg"));
    bg->SetScale9Enabled(true);
    bg->SetContentSize({160, 153});
    bg->SetAnchorPoint({0.5, 1});
    bg->SetPosition(x, y);
    layout_recommendfight_->AddChild(bg, 1);
    // The window's top is at y 328 and its height is 153; the list of 140 starts at 182, which
    // leaves 6 free above it and 7 below.
    fightpos_listview_.Create(layout_recommendfight_.get(), x - 76, y - 146, 152, 140,
                              MakeRenderFactory<RecommendFightPosCell>(), ::ListView::Direction::Vertical, 2);
    fightpos_listview_.GetView()->SetName("fightpos_listview");
    fightpos_listview_.SetItemsInterval(4);
    fightpos_listview_.SetMargin(1);
  }
  layout_recommendfight_->SetVisible(true);
  std::vector<FightPosChoice> choices;
  TablePtr cfg = NamedTables::Get("ClientTaskFlyPosCfg");
  if (cfg && cfg->is_object()) {
    // Rows are looked up by the task id as a string. A task without an entry gives an empty list,
    // which also clears the choices of the task before.
    if (auto it = cfg->find(std::to_string(task_id)); it != cfg->end() && it->is_array()) {
      for (const nlohmann::json& row : *it)
        if (row.is_object()) choices.push_back({row.value("name", ""), row.value("teleId", 0)});
    }
  }
  fightpos_listview_.SetDataList(choices);
  // The list is reused, so it would otherwise open at the place the last task was scrolled to.
  fightpos_listview_.JumpToTop();
}

void MainuiTask::CloseRecommendFightPosWin() {
  // Only hidden, so that the next opening can reuse it; DeleteMe removes it.
  if (layout_recommendfight_) layout_recommendfight_->SetVisible(false);
}
