// The tab-visibility registry over a window that owns a scrolling tab bar: repeated outside
// conditions stack from 1000, a tab shows unless a condition says no, hiding the selected tab
// selects the first visible one of the window's tab list, a lower condition registered twice
// keeps the first, and unregistering the last tab forgets the window.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/log.h"
#include "game/common/tabbar.h"
#include "game/common/tabbar_owner.h"
#include "game/common/xui_base_view.h"
#include "game/openserviceacitivity/open_server_tabbar_manager.h"
#include "support/in_game_test.h"

namespace {

constexpr std::string_view kView = "TabbarRegistryStandIn";
constexpr int kOutside = TabbarHideCondition::Outside;

class TabbedStandIn : public XuiBaseView, public TabbarOwner {
 public:
  TabbedStandIn() : XuiBaseView(kView) {
    root_ = engine::Layout::Create();
    bar_.CreateWithNameList(root_.get(), 0, 0, [this](int i) { selected.push_back(i); }, {"一", "二", "三", "四"});
  }
  ScrollTabbar* GetTabbar() override { return &bar_; }
  std::vector<int> selected;

 private:
  engine::RefPtr<engine::Layout> root_;
  ScrollTabbar bar_;
};

using Verdict = std::optional<bool>;
OpenServerTabbarManager::CheckTable Says(const Verdict& a) {
  return {[a] { return a; }};
}

}  // namespace

class TabbarRegistryTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    view = std::make_unique<TabbedStandIn>();
  }
  void TearDown() override {
    view.reset();
    InGameTest::TearDown();
  }
  bool Shown(int tab) { return view->GetTabbar()->GetToggleByIndex(tab)->IsVisible(); }

  std::unique_ptr<TabbedStandIn> view;
  OpenServerTabbarManager reg;
};

TEST_F(TabbarRegistryTest, RepeatedOutsideConditionsStackAndAnyNoHides) {
  Verdict first = true, second = std::nullopt;
  reg.RegisterCheckTabbarVisible(kView, 2, kOutside, OpenServerTabbarManager::CheckTable{[&] { return first; }});
  reg.RegisterCheckTabbarVisible(kView, 2, kOutside, OpenServerTabbarManager::CheckTable{[&] { return second; }});
  const auto& entries = reg.CheckTabbarList().at(std::string(kView)).at(2);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries.begin()->first, 1000);
  EXPECT_EQ(std::next(entries.begin())->first, 1001);
  EXPECT_EQ(std::next(entries.begin())->second.condition, 1001);
  EXPECT_EQ(reg.OutsideMarkList().at(std::string(kView)).at(2), 1001);

  struct Case {
    Verdict first, second;
    bool shown;
  };
  // No opinion does not count; one no hides whatever the other says.
  for (const Case& c : {Case{true, std::nullopt, true}, Case{std::nullopt, std::nullopt, true},
                        Case{true, false, false}, Case{false, true, false}, Case{std::nullopt, true, true}}) {
    first = c.first;
    second = c.second;
    reg.CheckTabbarVisible(kView, 2);
    EXPECT_EQ(Shown(2), c.shown);
  }
  // Only a change is recorded: the last hide, then the show.
  EXPECT_EQ(reg.GetViewTabbarVisible(kView, 2), true);
  EXPECT_EQ(reg.GetViewTabbarVisible(kView, 1), std::nullopt);
}

TEST_F(TabbarRegistryTest, HidingTheSelectedTabSelectsTheFirstVisibleOfTheTabList) {
  reg.SetViewAllTabIndex(kView, {4, 3, 1, 2});
  EXPECT_EQ(reg.TabIndexMarkList().at(std::string(kView)), (std::vector<int>{1, 2, 3, 4}));
  reg.RegisterCheckTabbarVisible(kView, 1, kOutside, Says(false));
  reg.RegisterCheckTabbarVisible(kView, 3, kOutside, Says(false));
  view->GetTabbar()->SelectIndex(4);
  view->selected.clear();
  // Hiding tabs that are not selected changes no selection.
  reg.CheckTabbarVisible(kView);
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(Shown(3));
  EXPECT_TRUE(view->selected.empty());
  EXPECT_EQ(view->GetTabbar()->GetCurSelectIndex(), 4);

  reg.RegisterCheckTabbarVisible(kView, 4, kOutside, Says(false));
  reg.CheckTabbarVisible(kView, 4);
  EXPECT_EQ(view->selected, (std::vector<int>{2}));
  EXPECT_EQ(view->GetTabbar()->GetCurSelectIndex(), 2);
}

TEST_F(TabbarRegistryTest, ALowerConditionRegisteredTwiceKeepsTheFirstAndLogs) {
  int asked = 0;
  reg.RegisterCheckTabbarVisible(kView, 3, 7, OpenServerTabbarManager::CheckTable{[&]() -> Verdict {
                                   ++asked;
                                   return false;
                                 }});
  engine::logging::Capture log;
  reg.RegisterCheckTabbarVisible(kView, 3, 7, Says(true));
  EXPECT_TRUE(log.Contains("[ViewName: TabbarRegistryStandIn][TabIndex: 3][condition: 7]:Already be registered"));
  const auto& entries = reg.CheckTabbarList().at(std::string(kView)).at(3);
  ASSERT_EQ(entries.size(), 1u);
  ASSERT_TRUE(entries.at(7).t);
  EXPECT_FALSE(reg.OutsideMarkList().count(std::string(kView)));
  // Conditions below 1000 are not outside ones: the check never asks them and the tab shows.
  reg.CheckTabbarVisible(kView, 3);
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(Shown(3));
}

TEST_F(TabbarRegistryTest, UnregisteringTheLastTabForgetsTheWindowInEveryTable) {
  reg.SetViewAllTabIndex(kView, {1, 2});
  reg.RegisterCheckTabbarVisible(kView, 1, kOutside, Says(false));
  reg.RegisterCheckTabbarVisible(kView, 2, kOutside, Says(false));
  reg.CheckTabbarVisible(kView);
  ASSERT_EQ(reg.GetViewTabbarVisible(kView, 1), false);

  reg.UnRegisterCheckTabbarVisible(kView, 1);
  EXPECT_FALSE(reg.CheckTabbarList().at(std::string(kView)).count(1));
  EXPECT_FALSE(reg.OutsideMarkList().at(std::string(kView)).count(1));
  EXPECT_EQ(reg.GetViewTabbarVisible(kView, 1), std::nullopt);
  EXPECT_EQ(reg.GetViewTabbarVisible(kView, 2), false);
  EXPECT_EQ(reg.TabIndexMarkList().count(std::string(kView)), 1u);

  reg.UnRegisterCheckTabbarVisible(kView, 2);
  EXPECT_FALSE(reg.CheckTabbarList().count(std::string(kView)));
  EXPECT_FALSE(reg.OutsideMarkList().count(std::string(kView)));
  EXPECT_FALSE(reg.TabIndexMarkList().count(std::string(kView)));
  EXPECT_FALSE(reg.TabbarVisibleList().count(std::string(kView)));
  // A forgotten window checks nothing, and a window without a bar is left alone.
  reg.CheckTabbarVisible(kView);
  reg.RegisterCheckTabbarVisible("NoSuchWindow", 1, kOutside, Says(false));
  reg.CheckTabbarVisible("NoSuchWindow");
  EXPECT_EQ(reg.GetViewTabbarVisible("NoSuchWindow", 1), std::nullopt);
}
