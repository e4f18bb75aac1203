#pragma once
// Tab bars: one toggle per title, addressed from 1. A check may refuse a tab: a touch on a tab
// it answers true for leaves the selection and calls the refusal callback instead.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/list_view.h"
#include "engine/widgets.h"
#include "game/common/xui_base_view.h"

class TabbarToggle : public engine::Button {
 public:
  static engine::RefPtr<TabbarToggle> Create(std::string normal, std::string selected, std::string remind_image);
  // Title colours when selected and when not; without them the title keeps its colour.
  void SetTitleColours(engine::Color3B selected, engine::Color3B normal);
  void SetSelected(bool on);
  bool IsSelected() const { return selected_; }
  // The red dot at the top right corner.
  void SetRemind(bool on);
  bool GetRemind() const { return remind_ && remind_->IsVisible(); }
  const char* Kind() const override { return "TabbarToggle"; }

 private:
  std::string normal_, selected_image_, remind_image_;
  std::optional<std::pair<engine::Color3B, engine::Color3B>> title_colours_;  // (selected, normal)
  engine::RefPtr<engine::ImageView> remind_;
  bool selected_ = false;
};

class RadioButton {
 public:
  const std::vector<engine::RefPtr<TabbarToggle>>& GetToggleList() const { return toggles; }
  std::vector<engine::RefPtr<TabbarToggle>> toggles;
};

struct TabbarStyle {
  std::string normal = "res/xui/common/toggle_normal.png";
  std::string selected = "res/xui/common/toggle_select.png";
  std::string remind = "res/xui/common/remind_flag.png";
  double w = 120;
  double h = 50;
  double font_size = 22;
  std::optional<std::pair<engine::Color3B, engine::Color3B>> title_colours;  // (selected, normal)
};

// The taller toggles of the growth-track windows.
TabbarStyle TrackTabbarStyle();

class Tabbar {
 public:
  using SelectCallBack = std::function<void(int index)>;
  // True refuses the tab.
  using CheckFn = std::function<bool(int index)>;
  using RefuseCallBack = std::function<void(int index)>;
  using Style = TabbarStyle;

  Tabbar() = default;
  virtual ~Tabbar();
  Tabbar(const Tabbar&) = delete;
  Tabbar& operator=(const Tabbar&) = delete;

  // Nothing is selected until SelectIndex or ChangeToIndex.
  void CreateWithNameList(engine::Node* parent, double x, double y, SelectCallBack on_select,
                          std::vector<std::string> titles, bool vertical = false, Style style = {},
                          CheckFn check = nullptr, RefuseCallBack on_refused = nullptr);
  void SetCheckFunc(CheckFn check, RefuseCallBack on_refused);
  // Asks the check again for every tab; refused tabs draw dimmed.
  void SetTabbtnModal();

  void SelectIndex(int i);
  void ChangeToIndex(int i);
  // 0 before any selection.
  int GetCurSelectIndex() const { return cur_index_; }
  // Hidden toggles take no place in the row.
  void SetToggleVisible(int i, bool visible);
  void SetRemindByIndex(int i, bool on);
  TabbarToggle* GetToggleByIndex(int i) const;
  TabbarToggle* GetToggle(int i) const { return GetToggleByIndex(i); }
  RadioButton& GetRadioButton() { return radio_; }
  int GetCount() const { return static_cast<int>(radio_.toggles.size()); }
  void SetSpaceInterval(double n);
  engine::Node* GetView() const { return view_.get(); }
  void DeleteMe();

 protected:
  // Where the toggles go, and how much room they took (scrolling bars size their content).
  virtual engine::Node* MakeContainer(engine::Node* root);
  virtual void ContentSizeChanged(engine::Size) {}
  void Layout();
  void OnToggleTouched(int i);

  engine::RefPtr<engine::Node> view_;
  engine::Node* container_ = nullptr;
  RadioButton radio_;
  SelectCallBack on_select_;
  CheckFn check_;
  RefuseCallBack on_refused_;
  Style style_;
  bool vertical_ = false;
  double space_interval_ = 0;
  int cur_index_ = 0;
};

// A tab bar inside a scrolling view of the given size.
class ScrollTabbar : public Tabbar {
 public:
  void SetViewSize(double w, double h);
  engine::ScrollView* GetScrollView() const { return scroll_.get(); }
  // Spacing of vertical bars (set before CreateWithNameList, or followed by SetSpaceInterval).
  double space_interval_V = 0;
  // New titles for the toggles in order; toggles past the list keep theirs.
  void SetTitles(const std::vector<std::string>& titles);
  // The second marker (a recommendation) at the top left corner, beside the red dot.
  void SetOtherRemindByIndex(int i, bool on);
  bool GetOtherRemind(int i) const;
  std::string other_remind_image = "res/xui/common/recommend_flag.png";

 protected:
  engine::Node* MakeContainer(engine::Node* root) override;
  void ContentSizeChanged(engine::Size s) override;

 private:
  engine::RefPtr<engine::ScrollView> scroll_;
  engine::Size view_size_{400, 60};
};

// A Tabbar as the window registry and the tutorial see it: bar position i (from 1) is the tab
// numbered tabs[i - 1]. The window keeps it beside its bar.
class TabbarFunUi : public XuiTabbar {
 public:
  TabbarFunUi(Tabbar& bar, std::vector<int> tabs) : bar_(bar), tabs_(std::move(tabs)) {}
  std::pair<engine::Node*, bool> GetToggleByIndex(int tab) override;
  // Shown toggles take their place in the row again.
  void SetTabVisible(int tab) override;
  // The bar position of a tab number; 0 when the bar has none.
  int PositionOf(int tab) const;

 private:
  Tabbar& bar_;
  std::vector<int> tabs_;
};

// A horizontal bar of the tabbed windows: toggles 20 apart; hide a tab with SetToggleVisible.
class TabbarTwo : public Tabbar {
 public:
  static constexpr double kSpace = 20;
  void Create(engine::Node* parent, double x, double y, SelectCallBack on_select, std::vector<std::string> titles,
              Style style = {});
};

// A tabbed window's bar, addressed by TabIndex number: a TabbarTwo under the window's frame, the
// window's `tabbar` while it lives, and registered with the window registry under the window's
// name, so the unlock check reaches its tabs. The window releases it with its layout.
class ViewTabbar {
 public:
  // Callbacks get tab numbers. A gate answering true refuses a touched tab: the selection
  // stays and `on_refused` runs instead.
  using SelectFn = std::function<void(int tab)>;
  using GateFn = std::function<bool(int tab)>;
  using RefuseFn = std::function<void(int tab)>;
  struct Setup {
    std::vector<int> tabs;  // in bar order
    std::vector<std::string> titles;
    TabbarStyle style = {};
    // Hidden before the unlock check's states apply, so a tab it opened shows.
    std::vector<int> hidden = {};
    GateFn gate = nullptr;
    RefuseFn on_refused = nullptr;
    // A node of the window to hold the bar at its origin, in place of the root; the root when
    // the window lacks it.
    std::string host = {};
    std::optional<double> space = std::nullopt;
  };
  static constexpr double kX = 40;
  static constexpr double kY = -52;

  // A bar hung below a window about as tall as the screen would run off the screen's bottom:
  // the window rises and, when the screen is still too short for both, shrinks, so that the
  // window and its bar's toggles stand on the screen, centred together. The window keeps the
  // fit for its next builds. Create does it for a bar on the root; a window with a bar of its
  // own there calls it.
  static void FitWindowAboveBar(XuiBaseView& view, const Tabbar& bar);

  // Entries 1..count of a language list; a missing one is its number.
  static std::vector<std::string> Titles(std::string_view module, std::string_view key, std::size_t count);

  ViewTabbar() = default;
  ~ViewTabbar();
  ViewTabbar(const ViewTabbar&) = delete;
  ViewTabbar& operator=(const ViewTabbar&) = delete;

  // On the window's root; false, and nothing built, while the window has none. A second
  // Create releases the first bar.
  bool Create(XuiBaseView& view, Setup setup, SelectFn on_select);
  bool IsCreated() const { return bar_ != nullptr; }
  // Marks the tab without calling back; a tab the bar lacks changes nothing.
  void SelectTab(int tab);
  void SetRemind(int tab, bool on);
  void SetTabVisible(int tab, bool visible);
  // The bar position of a tab (from 1); 0 when the bar has none.
  int PositionOf(int tab) const { return PositionIn(tabs_, tab); }
  static int PositionIn(const std::vector<int>& tabs, int tab);
  TabbarTwo* GetBar() const { return bar_.get(); }
  // Unregisters, leaves the window's `tabbar` and takes the bar off the layout.
  void Release();

 private:
  int TabAt(int position) const;

  XuiBaseView* view_ = nullptr;
  std::vector<int> tabs_;
  std::unique_ptr<TabbarTwo> bar_;
  std::unique_ptr<TabbarFunUi> fun_ui_;
};
