/*
 * Ties a tabbed window to the activity data, the liveness chests, the red dots and two page
 * objects. The first load creates the tab bar, the reminder subscription and the bubble timer, and
 * each tab's load then starts that tab's page. A flush hands its parameters to the page of the tab
 * and redraws the liveness panel from ActivityData. Red dots mostly take a separate path, through
 * the reminder event or a direct read of RemindManager. ReleaseCallBack undoes the load but keeps
 * the page and tab bar objects, which the constructor makes once.
 */
#include "game/activity/activity_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/action.h"
#include "engine/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/activity/activity_sprite_page.h"
#include "game/activity/daily_time_limit_act_page.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/guide/guide_ctrl.h"
#include "game/role_cycle/role_cycle_ctrl.h"

namespace {

// The order matters: title i comes from entry i of "TabGroup", so both must change together. The
// same array decides which tabs a "select" request may open.
constexpr int kTabs[] = {TabIndex::activity_target, TabIndex::activity_dailytime, TabIndex::activity_sprite};
constexpr double kTabbarX = 40;
constexpr double kTabbarY = 540;
constexpr int kTabbarZ = 50;
constexpr double kExplainFontSize = 18;
constexpr double kListSpacing = 3;
constexpr double kChestOffset = 45;

}  // namespace

ActivityView::ActivityView() : XuiBaseView(ViewName::Activity) {
  is_modal = true;
  def_index = TabIndex::activity_target;
  texture_path_list = {"res/xui/activity.png", "res/xui/achieve.png",   "res/xui/compose.png",
                       "res/xui/exploit.png",  "res/xui/equipment.png", "res/xui/shangcheng.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{"activity_ui_cfg", 10, {0}},
                E{"activity_ui_cfg", 1, {TabIndex::activity_target}},
                E{"activity_ui_cfg", 6, {TabIndex::activity_dailytime}},
                E{"activity_ui_cfg", 9, {TabIndex::activity_sprite}},
                E{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetActivityPic("activity_title");
  // Only these two tabs have page objects. The view draws the target tab itself, so GetPage
  // returns null for it and callers have to check.
  page_list[TabIndex::activity_dailytime] = std::make_unique<DailyTimeLimitActPage>();
  page_list[TabIndex::activity_sprite] = std::make_unique<ActivitySpritePage>();
  for (auto& [tab, page] : page_list) page->New();
  tabbar_ = std::make_unique<TabbarTwo>();
}

ActivityView::~ActivityView() = default;

TabPage* ActivityView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

// A chest has no cell until FlushActiveDegree has made one, so this can be null even for a chest
// the table knows.
ActivityBoxRender* ActivityView::GetBox(int chest) const {
  auto it = activity_boxes.find(chest);
  return it == activity_boxes.end() ? nullptr : it->second.get();
}

bool ActivityView::GetTabRemind(int tab) const {
  const TabbarToggle* t = tabbar_ ? tabbar_->GetToggleByIndex(tab) : nullptr;
  return t && t->GetRemind();
}

double ActivityView::BarPercent(int count, int last_threshold) {
  // A table without thresholds shows an empty bar rather than dividing by zero.
  const double divisor = last_threshold > 0 ? last_threshold : 1;
  // Converting to double first keeps the fraction: 30 of 120 gives 25, where integer division
  // would give 0. A count of 150 gives 125, which the clamp below cuts to 100.
  const double p = static_cast<double>(std::max(count, 0)) / divisor * 100;
  return std::clamp(last_threshold > 0 ? p : 0.0, 0.0, 100.0);
}

void ActivityView::LoadCallBack(int tab, int loaded_times) {
  // Parts shared by all tabs are set up once. Running this again would send the request twice and
  // give the bubble a second endless action.
  if (loaded_times == 1) {
    CreateTabbar();
    remind_handle_ = ScopedBinding(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int count) { RemindChange(name, count); }));
    if (ActivityCtrl::Instance) ActivityCtrl::Instance->SendActiveTimesReq();
    if (auto* explain = GetNode<engine::RichText>("rich_explain"))
      RichTextUtil::ParseRichText(explain, Language::Text("Activity", "ExplainText"), kExplainFontSize,
                                  Str2C3b("cea922"));
    if (engine::Node* bubble = GetNode("img_bubble")) {
      using namespace engine;
      // A function rather than one stored action, because the sequence below needs two separate
      // hops. The second jump reverses the first, (5, 5) then (-5, -5), so the bubble does not
      // drift however long it repeats.
      auto hop = [] {
        return Sequence::Create({JumpBy::Create(0.3, {5, 5}, 5, 1), JumpBy::Create(0.3, {-5, -5}, 5, 1)});
      };
      bubble->RunAction(RepeatForever::Create(Sequence::Create({hop(), DelayTime::Create(3), hop()})));
      XUI::AddClickEventListener(bubble, [this](engine::Node*) { SetBubbleVisible(false); });
    }
    bubble_timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushBubbleCd(); }, 1);
  }
  // The list's nodes belong to the target tab, so it is made when that tab loads and only if it
  // does not exist yet.
  if (tab == TabIndex::activity_target && !act_list_) CreateActList();
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
  // Reads the current counts directly, since reminders raised before the subscription above were
  // never heard.
  UptateTabbarRemind();
}

void ActivityView::CreateTabbar() {
  engine::Node* root = GetRootNode();
  if (!root || !tabbar_) return;
  std::vector<std::string> titles;
  // Language entries count from 1; a missing title falls back to its number.
  for (int i = 1; i <= static_cast<int>(std::size(kTabs)); ++i)
    titles.push_back(Language::Get("Activity", "TabGroup", i).value_or(std::to_string(i)));
  TabbarStyle style;
  style.normal = style.selected = ResPath::GetCommon("toggle_3");
  tabbar_->Create(
      root, kTabbarX, kTabbarY, [this](int tab) { ChangeToIndex(tab); }, titles, style);
  if (engine::Node* bar = tabbar_->GetView()) {
    bar->SetName("activity_tabbar");
    bar->SetLocalZOrder(kTabbarZ);
  }
  tabbar_fun_ui_ = std::make_unique<TabbarFunUi>(*tabbar_, std::vector<int>(std::begin(kTabs), std::end(kTabs)));
  // The base class and ViewManager both receive a plain pointer to an object owned here, so
  // ReleaseCallBack has to withdraw both before freeing it.
  tabbar = tabbar_fun_ui_.get();
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::Activity, tabbar_fun_ui_.get());
}

void ActivityView::CreateActList() {
  act_list_ =
      MakeLayoutList<ActTypeRender>(*this, GetNode("layout_active_list"), "ph_act_type_list", "ph_act_type_item",
                                    {.name = "act_type_list", .interval = kListSpacing, .margin = 3, .z = 10});
  if (!act_list_) return;
  auto tail = engine::ImageView::Create(ResPath::GetCommon("list_tail"));
  tail->SetName("act_list_tail");
  act_list_->SetTailMaskImg(tail);
}

void ActivityView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ActivityView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ActivityView::ShowIndexCallBack(int tab) {
  if (tabbar_) tabbar_->ChangeToIndex(tab);
  Flush(tab);
  // Restarts the bubble's countdown. With an old count of 6 or more, the next timer tick would
  // hide the bubble at once.
  if (tab == TabIndex::activity_target) time_ = 0;
  SetBubbleVisible(tab == TabIndex::activity_target);
}

void ActivityView::OnFlush(const nlohmann::json& param_t, int tab) {
  if (param_t.is_object()) {
    // The list is refilled only on request because FlushActList jumps to the top; other flushes
    // leave the player's scroll position alone.
    if (param_t.contains("all") && tab == TabIndex::activity_target) FlushActList();
    if (auto it = param_t.find("select"); it != param_t.end()) {
      // Expects {"select": {"key": tab}}. A missing key or one that is not an integer counts as no
      // selection, and the flush goes on as usual.
      const nlohmann::json* key = it->is_object() && it->contains("key") ? &(*it)["key"] : nullptr;
      const std::optional<int> to =
          key && key->is_number_integer() ? std::optional<int>(key->get<int>()) : std::nullopt;
      if (to == TabIndex::activity_exploit) {
        // No tab of this window hosts the merit page: hand over to the merit window.
        Close();
        if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Exploit);
        return;
      }
      if (to && std::find(std::begin(kTabs), std::end(kTabs), *to) != std::end(kTabs)) ChangeToIndex(*to);
    }
  }
  // A flush for tab 0 leaves the panel and the selected tab as they are.
  if (tab > 0) {
    if (engine::Node* panel = GetNode("layout_active_degree")) panel->SetVisible(tab == TabIndex::activity_target);
    if (tabbar_) tabbar_->ChangeToIndex(tab);
  }
  if (GuideCtrl::Instance) GuideCtrl::Instance->SetGuideTaskWndViewVis(false);
  if (TabPage* page = GetPage(tab)) page->UpdateData(param_t);
  // Runs for every tab, so the chest check can light the first tab's dot while another page is
  // open.
  FlushActiveDegree();
}

void ActivityView::FlushActList() {
  if (!act_list_ || !ActivityData::Instance) return;
  // The rows are pointers into ActivityData, not copies, so the records must outlive the list's
  // use of them.
  std::vector<const ActivityOpenRecord*> rows;
  for (const ActivityOpenRecord* r : ActivityData::Instance->GetTotalShowActCfgs(2))
    if (!r->dayTargetNotshow) rows.push_back(r);
  act_list_->SetDataList(rows);
  act_list_->JumpToTop();
  // Named by activity: the order changes with the day, a walk looks a row up by its activity.
  for (BaseRender* cell : act_list_->GetAllItems()) {
    // The rows were stored as pointers, so the lookup yields a pointer to a pointer and both
    // levels are checked.
    const ActivityOpenRecord* const* r = cell ? cell->GetDataAs<const ActivityOpenRecord*>() : nullptr;
    if (r && *r) cell->SetName("act_row_" + std::to_string((*r)->act_id));
  }
}

void ActivityView::FlushActiveDegree() {
  const ActivityData* data = ActivityData::Instance;
  if (!data) return;
  if (auto* count = GetNode<engine::Text>("label_active_count"))
    count->SetString(std::to_string(data->GetDailyCound()));
  // Chests are numbered from 1, so the count is also the number of the last one. Its threshold is
  // what fills the bar.
  const LivenessChestCfg* last = data->GetChestCfg(data->GetChestCount());
  if (auto* bar = GetNode<engine::LoadingBar>("prog_active"))
    bar->SetPercent(BarPercent(data->GetDailyCound(), last ? last->ActivityNum : 0));
  engine::Node* strip = GetNode("layout_box_strip");
  const std::vector<VitalityChest>& states = data->GetDailyData();
  const nlohmann::json box_layout = GetPlaceholder("ph_activity_box").value_or(XuiPlaceholder{}).template_node;
  const double strip_w = strip ? strip->GetContentSize().width : 0;
  // Only chests the table knows get a cell, however long the server's list is.
  const std::size_t shown = std::min(states.size(), static_cast<std::size_t>(data->GetChestCount()));
  // Cells are made the first time a chest is needed and reused afterwards; later flushes only
  // change their state. Without the strip node no cell can be placed and the loop stops.
  for (std::size_t i = 0; i < shown; ++i) {
    const int chest = static_cast<int>(i) + 1;
    auto it = activity_boxes.find(chest);
    if (it == activity_boxes.end()) {
      if (!strip) break;
      auto box = engine::MakeRef<ActivityBoxRender>(box_layout, chest);
      box->Build();
      const LivenessChestCfg* cfg = data->GetChestCfg(chest);
      // Each chest sits at its threshold along the strip.
      const double num = cfg ? cfg->ActivityNum : 0;
      // Thresholds are read on a scale of 100: one of 60 on a strip 500 wide gives 300, less the
      // offset of 45, so x is 255.
      box->SetPosition(num / 100 * strip_w - kChestOffset, 0);
      strip->AddChild(box, 5);
      it = activity_boxes.emplace(chest, std::move(box)).first;
    }
    it->second->SetChestState(states[i]);
    // This only lights the dot. Putting it out is left to RemindChange and UptateTabbarRemind.
    if (states[i].state_get == 1) SetTabRemind(TabIndex::activity_target, true);
  }
  // Hides the bubble once the last chest in the list has state 2. The empty check has to come
  // before back(), which is undefined on an empty vector.
  if (engine::Node* bubble = GetNode("img_bubble");
      bubble && bubble->IsVisible() && !states.empty() && states.back().state_get == 2)
    bubble->SetVisible(false);
}

void ActivityView::RemindChange(const std::string& name, int count) {
  if (name == RemindName::ActiveDegree) SetTabRemind(TabIndex::activity_target, count > 0);
  if (name == RemindName::DailyLimitedActivity) SetTabRemind(TabIndex::activity_dailytime, count > 0);
  // The sprite tab ignores the count and asks RoleCycleCtrl instead.
  if (name == RemindName::ActivitySoulExp) FlushSpriteTabRemind();
}

void ActivityView::UptateTabbarRemind() {
  if (!RemindManager::Instance) return;
  SetTabRemind(TabIndex::activity_target, RemindManager::Instance->GetRemind(RemindName::ActiveDegree) > 0);
  SetTabRemind(TabIndex::activity_dailytime, RemindManager::Instance->GetRemind(RemindName::DailyLimitedActivity) > 0);
  FlushSpriteTabRemind();
}

void ActivityView::FlushSpriteTabRemind() {
  SetTabRemind(TabIndex::activity_sprite, RoleCycleCtrl::Instance && RoleCycleCtrl::Instance->OnRecvMainRoleInfo());
}

void ActivityView::SetTabRemind(int tab, bool on) {
  // Tolerates a missing bar or toggle, so callers need not check whether CreateTabbar succeeded.
  if (tabbar_ && tabbar_->GetToggleByIndex(tab)) tabbar_->SetRemindByIndex(tab, on);
}

void ActivityView::FlushBubbleCd() {
  // Counts on every tick, whichever tab is open; ShowIndexCallBack sets it back to 0 when the
  // target tab is shown.
  ++time_;
  engine::Node* bubble = GetNode("img_bubble");
  if (bubble && bubble->IsVisible() && time_ >= kBubbleSeconds) bubble->SetVisible(false);
}

void ActivityView::SetBubbleVisible(bool on) {
  if (engine::Node* bubble = GetNode("img_bubble")) bubble->SetVisible(on);
}

void ActivityView::ReleaseCallBack() {
  // The subscription goes first, so no reminder reaches the window while its parts are being taken
  // down.
  remind_handle_ = ScopedBinding();
  act_list_.reset();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Activity);
  tabbar = nullptr;
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_fun_ui_.reset();
  // The pages stay in page_list and only drop what they hold; InitPage sets them up again at the
  // next load.
  for (auto& [tab, page] : page_list) page->DeleteMe();
  activity_boxes.clear();
  // The timer's callback captures this window, so it must not keep running after the release.
  bubble_timer_.Cancel();
  time_ = 0;
}
