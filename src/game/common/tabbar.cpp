/*
 * Builds toggles, lays them out and turns touches into selections. A touch goes to
 * OnToggleTouched, which asks the check, then to SelectIndex, which marks the toggle through
 * ChangeToIndex and calls back. ViewTabbar wraps such a bar for a window and translates between
 * tab numbers and bar positions in both directions. Position 0 stands for "not on this bar":
 * GetToggleByIndex answers null for it, so calls with an unknown tab change nothing.
 */
#include "game/common/tabbar.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/game_scene.h"
#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"

engine::RefPtr<TabbarToggle> TabbarToggle::Create(std::string normal, std::string selected, std::string remind_image) {
  auto t = engine::MakeRef<TabbarToggle>();
  t->normal_ = std::move(normal);
  t->selected_image_ = std::move(selected);
  t->remind_image_ = std::move(remind_image);
  t->LoadTextures(t->normal_);
  return t;
}

void TabbarToggle::SetTitleColours(engine::Color3B selected, engine::Color3B normal) {
  title_colours_ = std::pair{selected, normal};
  SetTitleColor(selected_ ? selected : normal);
}

void TabbarToggle::SetSelected(bool on) {
  selected_ = on;
  LoadTextures(on ? selected_image_ : normal_);
  if (title_colours_) SetTitleColor(on ? title_colours_->first : title_colours_->second);
}

// The dot is made the first time it is switched on, so toggles that never need one carry no extra
// node. It is placed again on later calls, which follows a changed toggle size.
void TabbarToggle::SetRemind(bool on) {
  if (!remind_) {
    if (!on) return;
    remind_ = engine::ImageView::Create(remind_image_);
    remind_->SetName("remind");
    remind_->SetAnchorPoint({1, 1});
    AddChild(remind_, 10);
  }
  remind_->SetPosition(GetContentSize().width, GetContentSize().height);
  remind_->SetVisible(on);
}

TabbarStyle TrackTabbarStyle() {
  TabbarStyle style;
  style.normal = ResPath::GetCommon("toggle_3_normal");
  style.selected = ResPath::GetCommon("toggle_3_select");
  style.w = 110;
  style.h = 60;
  style.font_size = 20;
  return style;
}

Tabbar::~Tabbar() { DeleteMe(); }

// The listeners capture this bar, so they are cleared first: a toggle still referenced elsewhere
// must not call into a deleted bar. container_ is a plain pointer into the view's tree and is
// dropped along with it.
void Tabbar::DeleteMe() {
  for (auto& t : radio_.toggles) t->AddClickEventListener(nullptr);
  radio_.toggles.clear();
  if (view_) view_->RemoveFromParent();
  view_ = nullptr;
  container_ = nullptr;
}

engine::Node* Tabbar::MakeContainer(engine::Node* root) { return root; }

void Tabbar::CreateWithNameList(engine::Node* parent, double x, double y, SelectCallBack on_select,
                                std::vector<std::string> titles, bool vertical, Style style, CheckFn check,
                                RefuseCallBack on_refused) {
  DeleteMe();
  on_select_ = std::move(on_select);
  check_ = std::move(check);
  on_refused_ = std::move(on_refused);
  style_ = std::move(style);
  vertical_ = vertical;
  cur_index_ = 0;
  view_ = engine::Node::Create();
  view_->SetName("tabbar");
  view_->SetPosition(x, y);
  // Style and direction must be set before this, because ScrollTabbar's override reads vertical_.
  container_ = MakeContainer(view_.get());
  for (std::size_t k = 0; k < titles.size(); ++k) {
    auto t = TabbarToggle::Create(style_.normal, style_.selected, style_.remind);
    t->SetContentSize({style_.w, style_.h});
    t->SetTitleText(titles[k]);
    t->SetTitleFontSize(style_.font_size);
    if (style_.title_colours) t->SetTitleColours(style_.title_colours->first, style_.title_colours->second);
    t->SetName("toggle_" + std::to_string(k + 1));
    const int i = static_cast<int>(k) + 1;
    t->AddClickEventListener([this, i](engine::Node*) { OnToggleTouched(i); });
    container_->AddChild(t);
    radio_.toggles.push_back(t);
  }
  Layout();
  if (parent) parent->AddChild(view_);
}

void Tabbar::SetCheckFunc(CheckFn check, RefuseCallBack on_refused) {
  check_ = std::move(check);
  on_refused_ = std::move(on_refused);
}

// Only the look changes here; a touch asks the check again by itself. With no check set, all
// toggles are bright.
void Tabbar::SetTabbtnModal() {
  for (int i = 1; i <= GetCount(); ++i) GetToggleByIndex(i)->SetBright(!(check_ && check_(i)));
}

// The check comes before the test for the current tab, so touching the selected tab once it is
// refused still reports the refusal. Touching an allowed tab that is already selected does
// nothing, while SelectIndex called from code calls back even then.
void Tabbar::OnToggleTouched(int i) {
  if (check_ && check_(i)) {
    if (on_refused_) {
      // Runs a copy, so the function stays alive if the callback replaces it or builds the bar
      // anew. SelectIndex does the same.
      RefuseCallBack fn = on_refused_;
      fn(i);
    }
    return;
  }
  if (i == cur_index_) return;
  SelectIndex(i);
}

void Tabbar::SelectIndex(int i) {
  if (!GetToggleByIndex(i)) return;
  ChangeToIndex(i);
  if (on_select_) {
    SelectCallBack fn = on_select_;
    fn(i);
  }
}

void Tabbar::ChangeToIndex(int i) {
  if (!GetToggleByIndex(i)) return;
  cur_index_ = i;
  for (int k = 1; k <= GetCount(); ++k) GetToggleByIndex(k)->SetSelected(k == i);
}

// Hiding neither renumbers the other toggles nor moves the selection, even when the hidden one is
// selected.
void Tabbar::SetToggleVisible(int i, bool visible) {
  if (TabbarToggle* t = GetToggleByIndex(i)) {
    t->SetVisible(visible);
    Layout();
  }
}

void Tabbar::SetRemindByIndex(int i, bool on) {
  if (TabbarToggle* t = GetToggleByIndex(i)) t->SetRemind(on);
}

TabbarToggle* Tabbar::GetToggleByIndex(int i) const {
  if (i < 1 || i > GetCount()) return nullptr;
  return radio_.toggles[static_cast<std::size_t>(i - 1)].get();
}

void Tabbar::SetSpaceInterval(double n) {
  space_interval_ = n;
  Layout();
}

// Places the shown toggles without gaps for hidden ones. Horizontally, with width 120 and interval
// 20, three toggles take 3 * 140 - 20 = 400 and centre at 60, 200 and 340; with the second hidden,
// the others centre at 60 and 200.
void Tabbar::Layout() {
  int shown = 0;
  for (auto& t : radio_.toggles) shown += t->IsVisible() ? 1 : 0;
  const double step_x = style_.w + space_interval_, step_y = style_.h + space_interval_;
  const engine::Size total = vertical_ ? engine::Size{style_.w, shown ? shown * step_y - space_interval_ : 0}
                                       : engine::Size{shown ? shown * step_x - space_interval_ : 0, style_.h};
  // Must run before the container's height is read below, since ScrollTabbar resizes its inner
  // container here.
  ContentSizeChanged(total);
  const double top = container_ ? container_->GetContentSize().height : 0;
  int k = 0;
  for (auto& t : radio_.toggles) {
    if (!t->IsVisible()) continue;
    t->SetAnchorPoint({0.5, 0.5});
    if (vertical_) {
      // Vertical bars count down from the top: three toggles 50 high, interval 10, in a container
      // of their total 170 centre at 145, 85 and 25.
      t->SetPosition(style_.w / 2, std::max(top, total.height) - k * step_y - style_.h / 2);
    } else {
      t->SetPosition(k * step_x + style_.w / 2, style_.h / 2);
    }
    ++k;
  }
  if (view_) view_->SetContentSize(total);
}

// Before the bar is created the size is only stored, and MakeContainer applies it.
void ScrollTabbar::SetViewSize(double w, double h) {
  view_size_ = {w, h};
  if (scroll_) {
    scroll_->SetContentSize(view_size_);
    Layout();
  }
}

engine::Node* ScrollTabbar::MakeContainer(engine::Node* root) {
  // A value of 0 or less leaves the interval as it was.
  if (vertical_ && space_interval_V > 0) space_interval_ = space_interval_V;
  scroll_ = engine::ScrollView::Create();
  scroll_->SetDirection(vertical_ ? engine::ScrollView::Direction::Vertical
                                  : engine::ScrollView::Direction::Horizontal);
  scroll_->SetContentSize(view_size_);
  root->AddChild(scroll_);
  return scroll_->GetInnerContainer();
}

void ScrollTabbar::ContentSizeChanged(engine::Size s) {
  if (!scroll_) return;
  scroll_->SetInnerContainerSize(s);
  // Any new layout, such as after hiding a toggle, also scrolls back to the start.
  scroll_->JumpToTop();
}

void ScrollTabbar::SetTitles(const std::vector<std::string>& titles) {
  for (std::size_t k = 0; k < titles.size(); ++k)
    if (TabbarToggle* t = GetToggleByIndex(static_cast<int>(k) + 1)) t->SetTitleText(titles[k]);
}

// The mark is found by name among the toggle's children rather than kept in a field, so it goes
// away with its toggle. Layer 11 puts it above the red dot's 10.
void ScrollTabbar::SetOtherRemindByIndex(int i, bool on) {
  TabbarToggle* t = GetToggleByIndex(i);
  if (!t) return;
  engine::Node* mark = t->GetChildByName("other_remind");
  if (!mark) {
    if (!on) return;
    auto img = engine::ImageView::Create(other_remind_image);
    img->SetName("other_remind");
    img->SetAnchorPoint({0, 1});
    t->AddChild(img, 11);
    mark = img.get();
  }
  mark->SetPosition(0, t->GetContentSize().height);
  mark->SetVisible(on);
}

bool ScrollTabbar::GetOtherRemind(int i) const {
  TabbarToggle* t = GetToggleByIndex(i);
  engine::Node* mark = t ? t->GetChildByName("other_remind") : nullptr;
  return mark && mark->IsVisible();
}

int TabbarFunUi::PositionOf(int tab) const { return ViewTabbar::PositionIn(tabs_, tab); }

// The second value is true even when the bar lacks the tab; the null node tells that case.
std::pair<engine::Node*, bool> TabbarFunUi::GetToggleByIndex(int tab) {
  return {bar_.GetToggleByIndex(PositionOf(tab)), true};
}

void TabbarFunUi::SetTabVisible(int tab) { bar_.SetToggleVisible(PositionOf(tab), true); }

void TabbarTwo::Create(engine::Node* parent, double x, double y, SelectCallBack on_select,
                       std::vector<std::string> titles, Style style) {
  CreateWithNameList(parent, x, y, std::move(on_select), std::move(titles), false, std::move(style));
  SetSpaceInterval(kSpace);
}

std::vector<std::string> ViewTabbar::Titles(std::string_view module, std::string_view key, std::size_t count) {
  std::vector<std::string> titles;
  for (int i = 1; i <= static_cast<int>(count); ++i)
    titles.push_back(Language::Get(module, key, i).value_or(std::to_string(i)));
  return titles;
}

// Works in screen heights. Take a screen of 720 and a root 640 high, centred at 360 with anchor
// 0.5 and scale 1, whose toggles reach down to -60: the root's bottom is at 40, so the toggles end
// at -20. The span is 700 and fits unscaled, and the new centre is 10 + 60 + 320 = 390. The window
// rises by 30, leaving 10 free above and below.
void ViewTabbar::FitWindowAboveBar(XuiBaseView& view, const Tabbar& bar) {
  engine::Node* root = view.GetRootNode();
  engine::GameScene* scene = engine::GameScene::Current();
  if (!root || !scene || !root->GetParent()) return;
  // The lowest toggle's bottom as drawn (a toggle takes its picture's size), in the root's space.
  std::optional<double> low;
  for (int i = 1; i <= bar.GetCount(); ++i)
    if (const TabbarToggle* t = bar.GetToggleByIndex(i)) {
      const engine::Rect box = t->GetBoundingBoxInWorld();
      const double y = root->ConvertToNodeSpace({box.MinX(), box.MinY()}).y;
      low = std::min(low.value_or(y), y);
    }
  if (!low) return;
  const double screen_h = scene->GetScreenSize().height;
  const double h = root->GetContentSize().height;
  const double anchor = root->GetAnchorPoint().y;
  const double scale = view.scaleXY;
  const double parent_y = root->GetParent()->ConvertToWorldSpace({0, 0}).y;
  const double bottom = parent_y + root->GetPosition().y - anchor * h * scale;
  // The small tolerance keeps a window already fitted exactly to the screen's bottom from being
  // fitted again through rounding.
  if (bottom + *low * scale >= -1e-6 || h <= 0) return;
  const double span = h - *low;
  const double fit = std::min(scale, screen_h / span);
  const double centre = (screen_h - span * fit) / 2 - *low * fit + anchor * h * fit;
  // The view's own scale and offset serve later builds; the root is changed as well so that the
  // present layout moves at once.
  view.SetScaleXY(fit);
  view.SetRootNodeOffPos({view.root_node_off_pos.x, centre - screen_h / 2});
  root->SetScale(fit);
  root->SetPosition(root->GetPosition().x, centre - parent_y);
}

ViewTabbar::~ViewTabbar() { Release(); }

// The old bar goes before the root is tested, so a false return also leaves the window without a
// bar.
bool ViewTabbar::Create(XuiBaseView& view, Setup setup, SelectFn on_select) {
  Release();
  engine::Node* root = view.GetRootNode();
  if (!root) return false;
  view_ = &view;
  tabs_ = std::move(setup.tabs);
  engine::Node* host = setup.host.empty() ? nullptr : view.GetNode(setup.host);
  bar_ = std::make_unique<TabbarTwo>();
  bar_->Create(
      host ? host : root, host ? 0 : kX, host ? 0 : kY,
      [this, on_select = std::move(on_select)](int position) {
        // 0 means no tab, so a tab numbered 0 would never reach the callbacks.
        if (const int tab = TabAt(position); tab && on_select) on_select(tab);
      },
      std::move(setup.titles), std::move(setup.style));
  if (setup.gate)
    bar_->SetCheckFunc(
        [this, gate = std::move(setup.gate)](int position) {
          const int tab = TabAt(position);
          return tab && gate(tab);
        },
        [this, on_refused = std::move(setup.on_refused)](int position) {
          if (const int tab = TabAt(position); tab && on_refused) on_refused(tab);
        });
  if (setup.space) bar_->SetSpaceInterval(*setup.space);
  for (int tab : setup.hidden) SetTabVisible(tab, false);
  // Measures the toggles as drawn, so it follows the style, spacing and hiding above. A bar in a
  // host node leaves the window where it is.
  if (!host) FitWindowAboveBar(view, *bar_);
  fun_ui_ = std::make_unique<TabbarFunUi>(*bar_, tabs_);
  view.tabbar = fun_ui_.get();
  // The registry and the window both get a plain pointer to fun_ui_, which Release must take back
  // before destroying it.
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(view.GetViewName(), fun_ui_.get());
  return true;
}

// With tabs {10, 30, 20}, tab 30 gives 2 and tab 99 gives 0. Of duplicates, the first counts.
int ViewTabbar::PositionIn(const std::vector<int>& tabs, int tab) {
  auto it = std::find(tabs.begin(), tabs.end(), tab);
  return it == tabs.end() ? 0 : static_cast<int>(it - tabs.begin()) + 1;
}

int ViewTabbar::TabAt(int position) const {
  if (position < 1 || position > static_cast<int>(tabs_.size())) return 0;
  return tabs_[static_cast<std::size_t>(position - 1)];
}

void ViewTabbar::SelectTab(int tab) {
  if (bar_) bar_->ChangeToIndex(PositionOf(tab));
}

void ViewTabbar::SetRemind(int tab, bool on) {
  if (bar_) bar_->SetRemindByIndex(PositionOf(tab), on);
}

void ViewTabbar::SetTabVisible(int tab, bool visible) {
  if (bar_) bar_->SetToggleVisible(PositionOf(tab), visible);
}

// Reads the window's name and `tabbar`, so the window must still exist. A second call returns at
// once, which lets the destructor follow an explicit release.
void ViewTabbar::Release() {
  if (!bar_) return;
  // The comparisons leave alone an entry or `tabbar` that another bar has since put in place.
  if (ViewManager::Instance && ViewManager::Instance->GetTabFunUi(view_->GetViewName()) == fun_ui_.get())
    ViewManager::Instance->UnRegsiterTabFunUi(view_->GetViewName());
  if (view_->tabbar == fun_ui_.get()) view_->tabbar = nullptr;
  bar_->DeleteMe();
  // The bar goes before fun_ui_, which only refers to it.
  bar_.reset();
  fun_ui_.reset();
  view_ = nullptr;
}
