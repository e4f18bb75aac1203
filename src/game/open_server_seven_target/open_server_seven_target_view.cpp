/*
 * Runs the seven-day target window: day tabs, the selected day's target list, and the point boxes
 * with their bar. The widgets are built on the first load, after which two events keep them
 * current: an achievement change refreshes the tabs' dots and the rows, and a seven-target change
 * flushes the whole window. The window stores no progress; it keeps only the selected day and
 * reads the rest from the data class on each refresh. Releasing it undoes the bindings and
 * widgets, so a later load can build them again.
 */
#include "game/open_server_seven_target/open_server_seven_target_view.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/list_view.h"
#include "game/common/res_path.h"
#include "game/common/tabbar.h"
#include "game/common/view_name.h"
#include "game/events/achievement_event_type.h"
#include "game/open_server_seven_target/open_server_seven_target_cells.h"
#include "game/open_server_seven_target/open_server_seven_target_data.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"

namespace {
constexpr double kTabSpacing = 5;

// The last box is taken as the full bar, which relies on the table listing the boxes in rising
// points.
int BarTop() {
  const OpenServerSevenTargetConfig& c = GetOpenServerSevenTargetConfig();
  return c.pointAward.empty() ? 0 : c.pointAward.back().point;
}
}  // namespace

OpenServerSevenTargetView::OpenServerSevenTargetView() : XuiBaseView(ViewName::OpenServerSevenTargetView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/open_server_seven_target.png"};
  SetTitlePath(ResPath::GetOpenServerSevenTargetPath("title"));
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"open_server_seven_target_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
}

OpenServerSevenTargetView::~OpenServerSevenTargetView() = default;

// Uses the same linear scale as the box positions: 50 points of 200 fill 25 percent, the fraction
// at which BoxX puts a 50-point box. Points beyond the top give more than 100, as nothing is
// capped here.
double OpenServerSevenTargetView::BarPercent(int points, int top) {
  if (top <= 0) return 0;
  return static_cast<double>(points) / static_cast<double>(top) * 100;
}

void OpenServerSevenTargetView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads must not build again, or the boxes would double and the old event handles would be
  // overwritten without being unbound.
  if (loaded_times > 1) return;
  if (engine::Node* frame = GetNode("frame_window")) frame->SetVisible(false);
  list_ = MakeLayoutList<OpenServerSevenTargetItem>(*this, GetNode("layout_seven_target"), "ph_task_list",
                                                    "ph_task_item", {.name = "seven_target_list", .interval = 2});
  if (list_) list_->SetJumpDirection(ListView::JumpEnd::Top);
  CreateTabbarList();
  // Achievement changes touch only dots and rows, so the boxes and the bar are left as they are.
  achieve_evt_ = GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [this] { UpdataAchieveShow(); });
  change_evt_ =
      GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_SEVEN_TARGET_CHANGE, [this] { Flush(); });
  CreateBoxes();
}

void OpenServerSevenTargetView::CreateTabbarList() {
  engine::Node* holder = GetNode("scroll_bar");
  if (!holder) return;
  const OpenServerSevenTargetConfig& c = GetOpenServerSevenTargetConfig();
  tabbar_ = std::make_unique<ScrollTabbar>();
  const engine::Size size = holder->GetContentSize();
  tabbar_->SetViewSize(size.width, size.height);
  std::vector<std::string> titles;
  // Starts at 1 because the number is the day shown; a missing language entry falls back to the
  // bare number.
  for (std::size_t i = 1; i <= c.achieveCfg.size(); ++i)
    titles.push_back(Language::Get("Vip", "DayText", static_cast<std::int64_t>(i)).value_or(std::to_string(i)));
  TabbarStyle style;
  style.normal = ResPath::GetCommon("toggle_2_normal");
  style.selected = ResPath::GetCommon("toggle_2_select");
  style.w = 115;
  tabbar_->CreateWithNameList(
      holder, 0, 0, [this](int day) { SelectTabCallback(day); }, titles, false, style);
  tabbar_->SetSpaceInterval(kTabSpacing);
  const int unlocked = OpenServerSevenTargetData::UnlockedDays();
  // A day not unlocked yet draws grey but keeps its touch: its targets can be looked at.
  for (int d = 1; d <= tabbar_->GetCount(); ++d)
    if (TabbarToggle* t = tabbar_->GetToggleByIndex(d)) t->SetBright(d <= unlocked);
  // Opens on the newest unlocked day that has a tab: 3 unlocked days select 3, and 9 with only 7
  // tabs select 7. Before the event starts it is day 1, and the inner max keeps the day at 1 when
  // there are no tabs.
  select_day_ = unlocked >= 1 ? std::min(unlocked, std::max(1, tabbar_->GetCount())) : 1;
  if (tabbar_->GetCount() > 0) tabbar_->SelectIndex(select_day_);
  Log("OpenServerSevenTarget: day ", select_day_, " of ", unlocked, " unlocked selected");
  // Fills the list for the chosen day, which also covers the case of no tabs, where SelectIndex is
  // skipped.
  UpdataAchieveShow();
}

// Builds one box per table entry, in table order, so that boxes_[i] always matches pointAward[i].
// OnFlush and Box rely on that pairing. The boxes get their data, and with it their place on the
// bar, only at the next flush.
void OpenServerSevenTargetView::CreateBoxes() {
  engine::Node* holder = GetNode("ph_box_list");
  if (!holder) return;
  const nlohmann::json row = GetPlaceholder("ph_box_item").value_or(XuiPlaceholder{}).template_node;
  const OpenServerSevenTargetConfig& c = GetOpenServerSevenTargetConfig();
  const int top = BarTop();
  for (std::size_t i = 0; i < c.pointAward.size(); ++i) {
    auto box = engine::MakeRef<SevenTargetBoxRender>(row, top);
    box->SetIndex(static_cast<int>(i) + 1);
    box->Build();
    box->SetName("box_" + std::to_string(i + 1));
    // Anchored at the middle of its bottom edge, so the x from BoxX marks the centre of the box.
    box->SetAnchorPoint({0.5, 0});
    holder->AddChild(box);
    // The vector holds its own reference besides the parent's, which keeps a box valid until
    // ReleaseCallBack clears it.
    boxes_.push_back(box);
  }
}

void OpenServerSevenTargetView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void OpenServerSevenTargetView::ShowIndexCallBack(int tab) { Flush(tab); }

void OpenServerSevenTargetView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  UpdataAchieveShow();
  const OpenServerSevenTargetConfig& c = GetOpenServerSevenTargetConfig();
  const OpenServerSevenTargetData* data = OpenServerSevenTargetData::Instance;
  // Both lengths are checked, since boxes_ is empty when the holder is absent from the layout.
  for (std::size_t i = 0; i < boxes_.size() && i < c.pointAward.size(); ++i) {
    SevenTargetBox b;
    b.index = static_cast<int>(i) + 1;
    b.point = c.pointAward[i].point;
    b.award = c.pointAward[i].award;
    // Without the data object the state stays empty and the box draws as one the server has said
    // nothing about.
    if (data) b.state = data->GetAwardStateByIdx(b.index);
    boxes_[i]->SetData(b);
  }
  const int points = data ? data->GetCountPoint() : 0;
  if (auto* t = GetNode<engine::Text>("get_point_num")) t->SetString(std::to_string(points) + "点");
  if (auto* bar = GetNode<engine::LoadingBar>("prog9_reward")) bar->SetPercent(BarPercent(points, BarTop()));
}

void OpenServerSevenTargetView::SelectTabCallback(int day) {
  // The day must be stored before the refresh, which reads it to pick the rows. Locked days are
  // accepted too.
  select_day_ = day;
  UpdataAchieveShow();
}

void OpenServerSevenTargetView::UpdataAchieveShow() {
  // Event and tab callbacks may call this at any time, so it does nothing unless the window is
  // loaded.
  if (!IsLoaded()) return;
  if (tabbar_) {
    const int unlocked = OpenServerSevenTargetData::UnlockedDays();
    // Days not unlocked keep the dot they had.
    for (int d = 1; d <= tabbar_->GetCount() && d <= unlocked; ++d)
      tabbar_->SetRemindByIndex(d, OpenServerSevenTargetData::DayHasClaim(d));
  }
  if (list_) list_->SetDataList(OpenServerSevenTargetData::DayRows(select_day_));
}

// Takes the box number from 1 and returns null outside the range; the window keeps ownership.
SevenTargetBoxRender* OpenServerSevenTargetView::Box(int index) const {
  return index >= 1 && static_cast<std::size_t>(index) <= boxes_.size()
             ? boxes_[static_cast<std::size_t>(index) - 1].get()
             : nullptr;
}

void OpenServerSevenTargetView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void OpenServerSevenTargetView::ReleaseCallBack() {
  // The exchange zeroes the handle as it is handed over, so a second release finds 0 and does not
  // unbind again.
  if (achieve_evt_) GlobalEventSystem::UnBind(std::exchange(achieve_evt_, 0));
  if (change_evt_) GlobalEventSystem::UnBind(std::exchange(change_evt_, 0));
  // Each box is detached before its reference is dropped, because the parent holds one as well and
  // would keep the box in the layout.
  for (auto& b : boxes_) b->RemoveFromParent();
  boxes_.clear();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  list_.reset();
  // Returns to the starting value; the next load picks the day afresh from the unlocked days.
  select_day_ = 1;
}
