/*
 * Builds the season-pass window's widgets on the first load and repaints them from the pass model
 * whenever its events arrive. RefreshPane is the hub: it paints the shared header, then either the
 * day list and task grid or the reward strip, depending on the selected tab. Choosing a day sets
 * achieveDatas, which RebuildTasks reads, so the days are rebuilt before the tasks. RebuildStrip
 * sets scrollInnerW, which RunPreview needs to turn a scroll offset into a level. ReleaseCallBack
 * drops the bindings, timers and widgets and restores the selection defaults for the next load.
 */
#include "game/vorlanzhanlin/vorlan_zhan_ling_view.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/digit_set.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/achievement_event_type.h"
#include "game/events/other_event_type.h"
#include "game/time/time_ctrl.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_ctrl.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_event.h"
#include "runtime/time_util.h"

namespace vz = vorlan_zhan_ling;

namespace {

constexpr double kTaskW = 228, kTaskH = 150;
constexpr double kBannerH = 90;
// The gold track is the lower one, so kGoldH + 10 is the bottom edge of the platinum track, both
// on the strip and in the preview pane.
constexpr double kPlatinumH = 170, kGoldH = 200;

// The tutorial's view of the task grid: step n points at the n-th task's claim button.
class TaskGrid : public GuideElement {
 public:
  explicit TaskGrid(VorlanZhanLingView* v) : view_(v) {}
  engine::Node* GetGuideView(int n) override {
    // Asked afresh on each call because the shown cells change with the chosen day. Steps count
    // from 1, so step 0 or one past the last task yields null.
    const auto cells = view_->GetShownTasks();
    return n >= 1 && n <= static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(n - 1)]->GetGuideView()
                                                         : nullptr;
  }

 private:
  VorlanZhanLingView* view_;
};

// A centred bar of image digits.
engine::RefPtr<NumberBar> Digits(std::string prefix, const std::string& name, engine::Vec2 at) {
  auto bar = NumberBar::Create();
  bar->SetName(name);
  bar->SetRootPath(std::move(prefix));
  bar->SetGravity(NumberBarGravity::Center);
  bar->SetSpace(-2);
  bar->SetPosition(at.x, at.y);
  return bar;
}

// The vip images' digit set ("vip_" and the digit).
std::string VipDigits() { return DigitSetPrefix(ResPath::GetVipResPath("vip_")); }

// Falls back to an empty record while the model does not exist, so the painting code needs no null
// test.
const VorlanZhanLingRecord& Record() {
  static const VorlanZhanLingRecord kNone;
  return VorlanZhanLingData::Instance ? VorlanZhanLingData::Instance->GetVorlanZhanLingData() : kNone;
}

int Remind(std::string_view name) { return RemindManager::Instance ? RemindManager::Instance->GetRemind(name) : 0; }

// The guide registry is given a raw pointer to this object, so ReleaseCallBack clears the guide
// tokens before it resets the grid.
std::unique_ptr<TaskGrid>& Grid() {
  static std::unique_ptr<TaskGrid> grid;
  return grid;
}

}  // namespace

VorlanZhanLingView::VorlanZhanLingView() : XuiBaseView(ViewName::VorlanZhanLingView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/vorlanzhanling.png", "res/xui/vip.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"vor_lan_zhan_ling_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetVorlanZhanLingPath("title");
}

VorlanZhanLingView::~VorlanZhanLingView() = default;

void VorlanZhanLingView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A second pass would add another set of cells, digit bars and event bindings to the same panes.
  if (loaded_times > 1) return;
  ViewTabbar::Setup setup{{kTabChallenge, kTabRewards}, ViewTabbar::Titles("VorlanZhanLing", "TabGrop", 2)};
  setup.style.normal = ResPath::GetCommon("toggle_2_normal");
  setup.host = "topBtnPane";
  tabbar_.Create(*this, std::move(setup), [this](int t) { SelectTab(t); });

  day_list_ = MakeLayoutList<VorlanZhanLingTiaoZhanDayCell>(
      *this, GetNode("dayBtnPane"), "ph_vzl_day_list", "ph_vzl_day_item", {.name = "vzl_day_list", .interval = 10});
  if (day_list_) day_list_->SetSelectCallBack([this](BaseRender*, int i) { OnSelectDay(i); });

  if (auto ph = GetPlaceholder("ph_vzl_task_item")) task_template_ = ph->template_node;
  if (auto* pane = GetNode<engine::ScrollView>("tiaozhanItemPane")) {
    // These cells start hidden. RebuildTasks shows as many as the chosen day needs and appends
    // more if a day has over kTaskCells tasks.
    for (int i = 0; i < kTaskCells; ++i) {
      auto cell = engine::MakeRef<VorlanZhanLingTiaoZhanCell>(task_template_);
      cell->Build();
      cell->SetName("vzl_task_" + std::to_string(i + 1));
      cell->SetVisible(false);
      cell->SetOnGoto([this] { Close(); });
      pane->AddToContainer(cell);
      task_cells_.push_back(cell);
    }
    // The banner sits in the scroll container with the cells, so it scrolls along with them. The
    // centred anchor matters to RebuildTasks, which positions it by its middle.
    auto banner = engine::ImageView::Create(ResPath::GetBigPainting("vorlanzhanling_bg_13", true));
    banner->SetName("vzl_banner");
    banner->SetAnchorPoint({0.5, 0.5});
    banner_hours_ = Digits(ResPath::GetFightRoot("o_"), "vzl_banner_hours", {600, 45});
    banner->AddChild(banner_hours_);
    banner->SetVisible(false);
    pane->AddToContainer(banner);
    banner_ = banner;
  }

  if (engine::Node* pane = GetNode("nowLvPane")) {
    const engine::Size size = pane->GetContentSize();
    lv_digits_ = Digits(VipDigits(), "vzl_level_digits", {size.width / 2, size.height / 2});
    pane->AddChild(lv_digits_, 5);
  }
  // The pairs hold pointers to the members so that one body can fill both bars. If a pane is
  // absent its bar stays null, which RefreshPane tests for.
  for (auto [pane_name, bar] : {std::pair{"tiaozhanDayPane", &tiaozhan_days_}, std::pair{"dayPane", &days_}})
    if (engine::Node* pane = GetNode(pane_name)) {
      *bar = Digits(ResPath::GetCommonPath("num_102_"), std::string(pane_name) + "_digits",
                    {140, pane->GetContentSize().height / 2});
      pane->AddChild(*bar, 5);
    }

  if (auto ph = GetPlaceholder("ph_vzl_platinum_item")) platinum_template_ = ph->template_node;
  if (auto ph = GetPlaceholder("ph_vzl_gold_item")) gold_template_ = ph->template_node;
  if (auto* strip = GetNode<engine::ScrollView>("itemPane")) {
    strip->SetDirection(engine::ScrollView::Direction::Horizontal);
    // Every scroll notice refreshes the preview except Top and Bottom, which say nothing about a
    // horizontal position.
    strip->AddScrollListener([this](engine::ScrollView::ScrollNotice n) {
      if (n != engine::ScrollView::ScrollNotice::Top && n != engine::ScrollView::ScrollNotice::Bottom) RunPreview();
    });
  }
  if (engine::Node* show = GetNode("showPane")) {
    preview_platinum_ = engine::MakeRef<VorlanZhanLingAwardCell>(platinum_template_);
    preview_gold_ = engine::MakeRef<VorlanZhanLingAwardCell>(gold_template_);
    preview_platinum_->Build();
    preview_gold_->Build();
    preview_platinum_->SetName("vzl_preview_platinum");
    preview_gold_->SetName("vzl_preview_gold");
    preview_gold_->SetPosition(0, 0);
    preview_platinum_->SetPosition(0, kGoldH + 10);
    show->AddChild(preview_platinum_);
    show->AddChild(preview_gold_);
  }

  // The handler keeps only a string_view, so the name passed in has to outlive the button.
  auto open = [](std::string_view view) {
    return [view](engine::Node*) {
      if (ViewManager::Instance) ViewManager::Instance->Open(view);
    };
  };
  XUI::AddClickEventListener(GetNode("tiaozhanBuyGoldBtn"), open(ViewName::VorlanZhanLingBuyGoldView));
  XUI::AddClickEventListener(GetNode("buyGoldBtn"), open(ViewName::VorlanZhanLingBuyGoldView));
  XUI::AddClickEventListener(GetNode("buyLvBtn"), open(ViewName::VorlanZhanLingBuyLvView));
  XUI::AddClickEventListener(GetNode("seeAwardBtn"), open(ViewName::VorlanZhanLingShowAwardView));
  XUI::AddClickEventListener(GetNode("helpUpLvBtn"), [this](engine::Node*) { SelectTab(kTabChallenge); });
  // The one-key claim names no single cell: both arguments are 0, while the reward types start at
  // 1.
  XUI::AddClickEventListener(GetNode("onekeyBtn"), [](engine::Node*) {
    if (VorlanZhanLingCtrl::Instance) VorlanZhanLingCtrl::Instance->GetVorlanZhanlingAwardReq(0, 0);
  });
  // SelectTab at the end of this method does not paint the header for the challenge tab, so this
  // text stands until the first data event runs RefreshPane.
  if (auto* exp = GetNode<engine::Text>("expText"))
    exp->SetString("0/" + std::to_string(VorlanZhanLingData::GetConfig().progress));

  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(VorlanZhanLingEvent::VorlanZhanLingDataChange, [this] {
    RefreshPane();
    // Zero forces RunPreview past its same-level test. Without it the preview would keep its old
    // claim state whenever the strip had not moved.
    nowShowIndex = 0;
    RunPreview();
  }));
  // Achievement progress changes neither the level nor the points, so only the days and tasks are
  // rebuilt. The tasks come second because the day choice may move.
  achieve_binding_ = ScopedBinding(GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [this] {
    RebuildDays(true);
    RebuildTasks();
  }));
  remind_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int) {
        if (name == RemindName::VorlanZhanLingTiaoZhan || name == RemindName::VorlanZhanLingJiangLi) UpdateTabDots();
      }));
  Grid() = std::make_unique<TaskGrid>(this);
  guide_tokens_.push_back(ClientCommonButtonDic::Set(CommonButtonType::LEGENDARY_ZHANLING_GRID, Grid().get()));
  guide_tokens_.push_back(
      ClientCommonButtonDic::Set(CommonButtonType::LEGENDARY_ZHANLING_ONEKEY, GetNode("onekeyBtn")));
  // Has to follow the tab bar, the day list and the task cells, since it fills them at once.
  SelectTab(kTabChallenge);
  UpdateTabDots();
}

void VorlanZhanLingView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Requests the pass record on every opening. The painting is left to the data-change binding
  // made in LoadCallBack.
  if (VorlanZhanLingCtrl::Instance) VorlanZhanLingCtrl::Instance->GetVorlanZhanlingReq();
}

void VorlanZhanLingView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void VorlanZhanLingView::ShowIndexCallBack(int tab) { Flush(tab); }

// Every refresh comes from the model's events.
void VorlanZhanLingView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {}

void VorlanZhanLingView::ReleaseCallBack() {
  // Bindings and timers go first because their callbacks use the widgets released after them.
  data_binding_ = ScopedBinding();
  achieve_binding_ = ScopedBinding();
  remind_binding_ = ScopedBinding();
  countdown_ = TimerHandle();
  jump_ = TimerHandle();
  day_list_.reset();
  for (auto& c : task_cells_) c->RemoveFromParent();
  task_cells_.clear();
  banner_ = nullptr;
  banner_hours_ = nullptr;
  lv_digits_ = nullptr;
  tiaozhan_days_ = nullptr;
  days_ = nullptr;
  for (auto* cells : {&platinum_cells_, &gold_cells_}) {
    for (auto& c : *cells) c->RemoveFromParent();
    cells->clear();
  }
  preview_platinum_ = nullptr;
  preview_gold_ = nullptr;
  tabbar_.Release();
  // These defaults make the next load start on the challenge tab with day 1 as the current choice,
  // and let the strip jump again.
  nowShowIndex = 0;
  achieveDatas = nullptr;
  nowSelectIndex = 1;
  isFristOpen = true;
  select_tab_ = kTabChallenge;
  guide_tokens_.clear();
  Grid().reset();
}

void VorlanZhanLingView::SelectTab(int tab) {
  // Any value other than kTabRewards, 0 included, selects the challenge tab.
  select_tab_ = tab == kTabRewards ? kTabRewards : kTabChallenge;
  tabbar_.SelectTab(select_tab_);
  if (engine::Node* p = GetNode("tiaozhanPane")) p->SetVisible(select_tab_ == kTabChallenge);
  if (engine::Node* p = GetNode("jiangliPane")) p->SetVisible(select_tab_ == kTabRewards);
  if (select_tab_ == kTabRewards) {
    // Each switch to the rewards tab counts as a first opening, so RebuildStrip schedules its jump
    // again. RefreshPane has to run before RunPreview because it updates the strip's inner width.
    isFristOpen = true;
    RefreshPane();
    RunPreview();
  } else {
    RebuildDays(true);
    if (day_list_) day_list_->JumpToTop();
    RebuildTasks();
  }
}

void VorlanZhanLingView::UpdateTabDots() {
  tabbar_.SetRemind(kTabChallenge, Remind(RemindName::VorlanZhanLingTiaoZhan) > 0);
  tabbar_.SetRemind(kTabRewards, Remind(RemindName::VorlanZhanLingJiangLi) > 0);
}

bool VorlanZhanLingView::TabDot(int tab) const {
  TabbarTwo* bar = tabbar_.GetBar();
  // Position 0 is taken to mean that the tab is not on the bar, and the answer is then false.
  const int position = tabbar_.PositionOf(tab);
  return bar && position && bar->GetToggleByIndex(position) && bar->GetToggleByIndex(position)->GetRemind();
}

void VorlanZhanLingView::RefreshPane() {
  const VorlanZhanLingRecord& r = Record();
  const WarOrderCfg& cfg = VorlanZhanLingData::GetConfig();
  const int days = vz::DaysLeft();
  if (lv_digits_) lv_digits_->SetNumber(r.level);
  for (NumberBar* bar : {tiaozhan_days_.get(), days_.get()})
    if (bar) bar->SetNumber(days);
  // With 30 points of 120 the bar stands at 25 percent. Points beyond the goal are held at 100,
  // and a goal of 0 gives an empty bar instead of a division by zero.
  if (auto* bar = GetNode<engine::LoadingBar>("prog9_exp"))
    bar->SetPercent(cfg.progress > 0 ? std::clamp(100.0 * r.progress / cfg.progress, 0.0, 100.0) : 0.0);
  if (auto* t = GetNode<engine::Text>("expText"))
    t->SetString(std::to_string(r.progress) + "/" + std::to_string(cfg.progress));
  if (select_tab_ == kTabChallenge) {
    // DaysLeft counts today, so 1 means the pass ends at midnight. The day digits then give way to
    // the running clock.
    const bool last_day = days == 1;
    if (engine::Node* n = GetNode("dayPic")) n->SetVisible(!last_day);
    if (tiaozhan_days_) tiaozhan_days_->SetVisible(!last_day);
    if (last_day) {
      StartCountdown();
    } else if (auto* t = GetNode<engine::Text>("dayTimeText")) {
      t->SetString("");
    }
    RebuildDays(true);
    RebuildTasks();
  } else {
    RebuildStrip();
  }
}

void VorlanZhanLingView::RebuildDays(bool auto_select) {
  if (!day_list_) return;
  const std::vector<vz::DayEntry> days = vz::DayList();
  // The rows have to be in place before SelectIndex, because OnSelectDay looks the chosen position
  // up in them.
  day_list_->SetDataList(days);
  // With days 1 to 3 open and day 2 current, the pick stays 2 while that day has something to
  // claim. Once it has nothing, the pick becomes the first day that does, or 3 if none does.
  const int pick = auto_select ? vz::AutoSelect(days, nowSelectIndex) : nowSelectIndex;
  if (pick >= 1) {
    day_list_->SelectIndex(pick);
    day_list_->SetSelectItemToTop(pick);
  } else {
    // No day is open, so RebuildTasks must not find an entry from an earlier list.
    achieveDatas = nullptr;
  }
}

void VorlanZhanLingView::OnSelectDay(int position) {
  const std::vector<std::any>& rows = day_list_ ? day_list_->GetDataList() : std::vector<std::any>{};
  if (position < 1 || position > static_cast<int>(rows.size())) return;
  // The pointer form of any_cast gives null on a row of another type instead of throwing.
  const auto* e = std::any_cast<vz::DayEntry>(&rows[static_cast<std::size_t>(position - 1)]);
  // DayList appends one locked entry after the open ones, so a player can touch a day that has no
  // tasks to show yet.
  if (!e || !e->isOpen) {
    // A locked day is refused: the previous choice stays.
    if (achieveDatas && day_list_) day_list_->ChangeToIndex(nowSelectIndex);
    return;
  }
  // Only the config pointer is kept, not the row, because RebuildDays replaces the rows. It has to
  // be set before RebuildTasks reads it.
  achieveDatas = e->config;
  nowSelectIndex = position;
  RebuildTasks();
}

std::vector<VorlanZhanLingTiaoZhanCell*> VorlanZhanLingView::GetShownTasks() const {
  std::vector<VorlanZhanLingTiaoZhanCell*> out;
  // Visibility is the only record of which cells are in use. RebuildTasks fills them from the
  // front, so this order is the grid's order.
  for (const auto& c : task_cells_)
    if (c->IsVisible()) out.push_back(c.get());
  return out;
}

bool VorlanZhanLingView::IsBannerShown() const { return banner_ && banner_->IsVisible(); }

std::string VorlanZhanLingView::GetBannerHours() const {
  return banner_hours_ ? std::to_string(banner_hours_->GetNumber()) : "";
}

void VorlanZhanLingView::RebuildTasks() {
  auto* pane = GetNode<engine::ScrollView>("tiaozhanItemPane");
  if (banner_) {
    // Hours to midnight on the server clock, with the current hour counted whole: 15:20 gives 9
    // and 00:10 gives 24.
    const int hour = TimeCtrl::Instance ? TimeCtrl::Instance->GetServerTimeFormat().hour : 0;
    if (banner_hours_) banner_hours_->SetNumber(24 - hour);
  }
  if (!pane || !achieveDatas) return;
  const std::vector<vz::TaskEntry> tasks = vz::SortedTasks(*achieveDatas);
  // Cells are added but not removed here. Surplus ones are hidden below, so a later day with more
  // tasks can reuse them.
  while (task_cells_.size() < tasks.size()) {
    auto cell = engine::MakeRef<VorlanZhanLingTiaoZhanCell>(task_template_);
    cell->Build();
    cell->SetName("vzl_task_" + std::to_string(task_cells_.size() + 1));
    cell->SetOnGoto([this] { Close(); });
    pane->AddToContainer(cell);
    task_cells_.push_back(cell);
  }
  const bool hidden = vz::HasHiddenTasks(*achieveDatas);
  // Rounds up to whole rows of three: 7 tasks give (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(tasks.size()) + 2) / 3;
  const double view_w = pane->GetContentSize().width;
  // Three rows and the banner need 3 * 150 + 90 = 540. The pane's own height is the minimum, so
  // that a short list still hangs from the top.
  const double height = std::max(pane->GetContentSize().height, rows * kTaskH + (hidden ? kBannerH : 0));
  pane->SetInnerContainerSize({view_w, height});
  for (std::size_t i = 0; i < task_cells_.size(); ++i) {
    VorlanZhanLingTiaoZhanCell* cell = task_cells_[i].get();
    cell->SetVisible(i < tasks.size());
    if (i >= tasks.size()) continue;
    cell->SetData(tasks[i]);
    const int row = static_cast<int>(i) / 3, col = static_cast<int>(i) % 3;
    // The y axis runs upwards, so rows are measured down from the inner height. With a height of
    // 540 the fifth task (index 4, row 1, column 1) lands at x 233 and y 240.
    cell->SetPosition(col * kTaskW + 5, height - (row + 1) * kTaskH);
  }
  if (banner_) {
    banner_->SetVisible(hidden);
    // In the 540 example this is 540 - 450 - 45 = 45, the middle of the band left under the third
    // row.
    banner_->SetPosition(view_w / 2, height - rows * kTaskH - kBannerH / 2);
  }
  // Every rebuild returns the grid to its top, including those caused by achievement events.
  pane->JumpToTop();
}

void VorlanZhanLingView::StartCountdown() {
  const auto now = TimeCtrl::Instance ? TimeCtrl::Instance->GetServerTimeFormat() : TimeCtrl::ClockTime{};
  // Seconds to midnight on the server clock: 23:59:30 gives 30. RefreshPane calls this on each
  // data change of the last day, which brings the count back in step with the server.
  cdTime = 86400 - (now.hour * 3600 + now.minute * 60 + now.second);
  countdown_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { TickCountdown(); }, 1));
  // The timer's first tick is a second away, so one tick is made by hand to fill the label at
  // once.
  TickCountdown();
}

void VorlanZhanLingView::TickCountdown() {
  auto* t = GetNode<engine::Text>("dayTimeText");
  // The value is shown before it is lowered, so 1 stays visible for a second and the tick that
  // finds 0 closes the window.
  if (cdTime > 0) {
    if (t) t->SetString(TimeUtil::FormatSecond(cdTime));
    --cdTime;
    return;
  }
  if (t) t->SetString("");
  // The timer is dropped before closing so that no further tick can call Close again.
  countdown_ = TimerHandle();
  Close();
}

VorlanZhanLingAwardCell* VorlanZhanLingView::GetLevelCell(int type, int position) const {
  // Type 1 is the platinum track, and any other type reads the gold one. Positions count from 1,
  // and one outside the built cells gives null.
  const auto& cells = type == 1 ? platinum_cells_ : gold_cells_;
  return position >= 1 && position <= static_cast<int>(cells.size())
             ? cells[static_cast<std::size_t>(position - 1)].get()
             : nullptr;
}

engine::ScrollView* VorlanZhanLingView::GetStrip() const {
  return const_cast<VorlanZhanLingView*>(this)->GetNode<engine::ScrollView>("itemPane");
}

void VorlanZhanLingView::RebuildStrip() {
  const VorlanZhanLingRecord& r = Record();
  if (auto* pic = GetNode<engine::ImageView>("gifPic"))
    pic->LoadTexture(ResPath::GetBigPainting(vz::Painting(r.level), true));
  // The claim button and the level purchase take turns: exactly one of them is made visible.
  const bool claim = vz::CanClaimOnStrip(r);
  if (engine::Node* n = GetNode("onekeyBtn")) n->SetVisible(claim);
  if (engine::Node* n = GetNode("buyLvBtn")) n->SetVisible(!claim);
  for (const char* name : {"lockPic", "lockPic1"})
    if (engine::Node* n = GetNode(name)) n->SetVisible(r.isBuyGold != 1);
  engine::ScrollView* strip = GetStrip();
  if (!strip) return;
  const auto& rows = VorlanZhanLingData::GetConfig().Awards;
  const std::vector<double> lefts = vz::CellLefts();
  // The extra cell repeats the last row. Three rows make 4 cells and need 5 values in lefts, the
  // fifth being the inner width.
  const std::size_t n = rows.empty() ? 0 : rows.size() + 1;
  // Grows a track to n cells and leaves surplus ones in place. Both tracks are always grown to the
  // same n, which lets the loop below index the gold cells by the platinum count.
  auto make = [&](std::vector<engine::RefPtr<VorlanZhanLingAwardCell>>& cells, const nlohmann::json& tpl,
                  const char* prefix) {
    while (cells.size() < n) {
      auto cell = engine::MakeRef<VorlanZhanLingAwardCell>(tpl);
      cell->Build();
      cell->SetName(std::string(prefix) + std::to_string(cells.size() + 1));
      strip->AddToContainer(cell);
      cells.push_back(cell);
    }
  };
  make(platinum_cells_, platinum_template_, "vzl_platinum_");
  make(gold_cells_, gold_template_, "vzl_gold_");
  // Reading back() relies on CellLefts returning at least one value, even when the table has no
  // rows.
  scrollInnerW = lefts.back();
  strip->SetInnerContainerSize({scrollInnerW, strip->GetContentSize().height});
  for (std::size_t i = 0; i < platinum_cells_.size(); ++i) {
    const bool used = i < n;
    platinum_cells_[i]->SetVisible(used);
    gold_cells_[i]->SetVisible(used);
    if (!used) continue;
    // With three rows, index 3 is held at 2, so the extra cell carries the last row's level.
    const int lv = rows[std::min(i, rows.size() - 1)].level;
    // The width comes from neighbouring edges and is shared by both tracks, so that a level's two
    // cells stay aligned.
    const double w = lefts[i + 1] - lefts[i];
    platinum_cells_[i]->SetContentSize({w, kPlatinumH});
    gold_cells_[i]->SetContentSize({w, kGoldH});
    platinum_cells_[i]->SetPosition(lefts[i], kGoldH + 10);
    gold_cells_[i]->SetPosition(lefts[i], 0);
    platinum_cells_[i]->SetData(VorlanZhanLingLevelEntry{lv, 1, false});
    gold_cells_[i]->SetData(VorlanZhanLingLevelEntry{lv, 2, false});
  }
  // Cleared at once so that later data changes leave the strip where the player scrolled it.
  if (isFristOpen) {
    isFristOpen = false;
    // A jump that is still waiting is not queued twice. The zero delay moves the scrolling out of
    // this call, and the strip is looked up again when the timer fires.
    if (!jump_.Active()) {
      const double x = vz::JumpPosition(r);
      jump_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(
          [this, x] {
            ++jump_count_;
            if (engine::ScrollView* s = GetStrip())
              s->SetInnerContainerPosition({-x, s->GetInnerContainerPosition().y});
            RunPreview();
          },
          0));
    }
  }
}

void VorlanZhanLingView::RunPreview() {
  engine::ScrollView* strip = GetStrip();
  if (!strip) return;
  const double offset = strip->GetInnerContainerPosition().x;
  // The arrows follow the offset, not the level, so they are updated before the same-level return.
  const bool arrows = vz::ArrowsShown(scrollInnerW, offset);
  for (const char* name : {"rightBtn1", "rightBtn2", "rightBgPic"})
    if (engine::Node* n = GetNode(name)) n->SetVisible(arrows);
  const int level = vz::PreviewLevel(scrollInnerW, offset);
  // Scrolling calls this continually, and the preview cells are refilled only when the level
  // changes.
  if (level == nowShowIndex) return;
  nowShowIndex = level;
  if (preview_platinum_) preview_platinum_->SetData(VorlanZhanLingLevelEntry{level, 1, true});
  if (preview_gold_) preview_gold_->SetData(VorlanZhanLingLevelEntry{level, 2, true});
}
