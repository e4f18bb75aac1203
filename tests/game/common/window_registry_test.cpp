// The window registry's unlock-check answers, closing everything but a few windows, and the
// tab states the unlock check hands to registered tab bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "game/common/tab_index.h"
#include "game/common/tabbar.h"
#include "game/common/view_name.h"
#include "game/common/window_fixture.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"

using test_support::FloatedErrorTexts;

// In the running game: the refusal floats through the floating-text service the game wires.
TEST_F(InGameTest, ARefusedOpenFloatsItsMessageAndASilentOneFloatsNothing) {
  ASSERT_NE(SysMsgCtrl::Instance, nullptr);
  std::vector<std::string> log;
  ViewPtr<TestView> bag = MakeView<TestView>(&log, ViewName::Bag);
  struct Case {
    const char* name;
    bool ok;
    const char* message;
    bool opens;
    std::vector<std::string> floated;
  };
  const Case cases[] = {
      {"refused with a text", false, "等级达到40级开启", false, {"等级达到40级开启"}},
      {"refused silently", false, "", false, {}},
      {"allowed with a text", true, "不该出现", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.Advance(SysMsgCtrl::kFloatSeconds + 0.5);  // earlier texts are gone
    ASSERT_TRUE(FloatedErrorTexts().empty());
    int asked = 0;
    ViewManager::Instance->RegisterCheckFunOpen([&](std::string_view view, std::optional<int> tab) {
      ++asked;
      EXPECT_EQ(view, ViewName::Bag);
      EXPECT_EQ(tab, std::optional<int>(2));
      return ViewManager::FunOpenAnswer{c.ok, c.message};
    });
    EXPECT_EQ(ViewManager::Instance->Open(ViewName::Bag, 2), c.opens);
    EXPECT_EQ(bag->IsOpen(), c.opens);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(FloatedErrorTexts(), c.floated);
    // Asking whether a window may show floats nothing, refused or not.
    EXPECT_EQ(ViewManager::Instance->CanShowUi(ViewName::Bag, 2), c.ok);
    EXPECT_EQ(FloatedErrorTexts(), c.floated);
    ViewManager::Instance->Close(ViewName::Bag);
    // The check holds this case's counter: it goes with the case, before the next frames run.
    ViewManager::Instance->RegisterCheckFunOpen(nullptr);
  }
}

TEST_F(InGameTest, CloseAllViewKeepsTheNamedWindowsAndTheHudRoot) {
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::MainUi));
  std::vector<std::string> log;
  ViewPtr<TestView> recycle = MakeView<TestView>(&log, ViewName::Recycle);
  ViewPtr<TestView> bag = MakeView<TestView>(&log, ViewName::Bag);
  ViewPtr<TestView> role = MakeView<TestView>(&log, ViewName::Role);
  const std::vector<std::string_view> names = {ViewName::Recycle, ViewName::Bag, ViewName::Role, ViewName::MainUi};
  auto open_names = [&names] {
    std::vector<std::string_view> out;
    for (std::string_view n : names)
      if (ViewManager::Instance->IsOpen(n)) out.push_back(n);
    return out;
  };
  struct Case {
    const char* name;
    std::function<void()> close;
    std::vector<std::string_view> left_open;
  };
  const std::vector<Case> cases = {
      {"ignore list",
       [] { ViewManager::Instance->CloseAllViewIgnoreViews({"Recycle"}); },
       {ViewName::Recycle, ViewName::MainUi}},
      {"ignore list of two",
       [] {
         ViewManager::Instance->CloseAllViewIgnoreViews({"Bag", "Role"});
       },
       {ViewName::Bag, ViewName::Role, ViewName::MainUi}},
      {"empty ignore list", [] { ViewManager::Instance->CloseAllViewIgnoreViews({}); }, {ViewName::MainUi}},
      {"kept window", [] { ViewManager::Instance->CloseAllView(ViewName::Role); }, {ViewName::Role, ViewName::MainUi}},
      {"nothing kept", [] { ViewManager::Instance->CloseAllView(); }, {ViewName::MainUi}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::string_view n : {ViewName::Recycle, ViewName::Bag, ViewName::Role})
      ASSERT_TRUE(ViewManager::Instance->Open(n));
    log.clear();
    c.close();
    EXPECT_EQ(open_names(), c.left_open);
    // Each closed window went through its own close.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Close"), static_cast<long>(4 - c.left_open.size()));
  }
}

// A role window's tab bar: the introduction is always there, the rank tab is hidden and the
// spirit tab greyed until the unlock check opens them.
class TabStateTest : public WindowTest {
 protected:
  void Build() {
    bar = std::make_unique<Tabbar>();
    bar->CreateWithNameList(nullptr, 0, 0, nullptr, {"介绍", "爵位", "灵器"});
    bar->SetToggleVisible(2, false);
    bar->GetToggleByIndex(3)->SetEnabled(false);
    bar->GetToggleByIndex(3)->SetBright(false);
    fun_ui = std::make_unique<TabbarFunUi>(
        *bar, std::vector<int>{TabIndex::role_intro, TabIndex::role_juwei, TabIndex::role_lingqi});
  }
  TabbarToggle* Toggle(int i) { return bar->GetToggleByIndex(i); }

  std::unique_ptr<Tabbar> bar;
  std::unique_ptr<TabbarFunUi> fun_ui;
};

TEST_F(TabStateTest, TheUnlockCheckShowsOrEnablesTabsOfTheRegisteredBar) {
  Build();
  views_->RegsiterTabFunUi(ViewName::Role, fun_ui.get());
  const double width_before = bar->GetView()->GetContentSize().width;

  views_->SetFunOpenTabVisible(ViewName::Role, TabIndex::role_lingqi, ViewManager::kTabEnable);
  EXPECT_TRUE(Toggle(3)->IsEnabled());
  EXPECT_TRUE(Toggle(3)->IsBright());
  EXPECT_FALSE(Toggle(2)->IsVisible());  // another tab's state is untouched

  views_->SetFunOpenTabVisible(ViewName::Role, TabIndex::role_juwei, ViewManager::kTabVis);
  EXPECT_TRUE(Toggle(2)->IsVisible());
  // The shown tab takes its place in the row: the bar grew and the spirit tab moved right.
  EXPECT_GT(bar->GetView()->GetContentSize().width, width_before);
  EXPECT_GT(Toggle(3)->GetPosition().x, Toggle(2)->GetPosition().x);
  // The tutorial finds the tab by its number through the same bar.
  EXPECT_EQ(fun_ui->GetToggleByIndex(TabIndex::role_juwei).first, Toggle(2));
  EXPECT_EQ(fun_ui->GetToggleByIndex(TabIndex::role_zhuansheng).first, nullptr);
}

TEST_F(TabStateTest, AStateGivenWithoutARegisteredBarWaitsForTheNextRegistration) {
  views_->SetFunOpenTabVisible(ViewName::Role, TabIndex::role_juwei, ViewManager::kTabVis);
  views_->SetFunOpenTabVisible(ViewName::Role, TabIndex::role_lingqi, ViewManager::kTabEnable);
  // A state of another window's tab does not reach this one.
  views_->SetFunOpenTabVisible(ViewName::Bag, TabIndex::role_intro, ViewManager::kTabVis);
  Build();
  views_->RegsiterTabFunUi(ViewName::Role, fun_ui.get());
  EXPECT_TRUE(Toggle(2)->IsVisible());
  EXPECT_TRUE(Toggle(3)->IsEnabled());

  // The window's next load builds a fresh bar; registering it applies the states again.
  views_->UnRegsiterTabFunUi(ViewName::Role);
  Build();
  EXPECT_FALSE(Toggle(2)->IsVisible());
  views_->RegsiterTabFunUi(ViewName::Role, fun_ui.get());
  EXPECT_TRUE(Toggle(2)->IsVisible());
  EXPECT_TRUE(Toggle(3)->IsEnabled());
}

TEST_F(TabStateTest, AnUnknownWindowOrTabParamIsLoggedOnceAndChangesNothing) {
  Build();
  views_->RegsiterTabFunUi(ViewName::Role, fun_ui.get());
  struct Case {
    const char* view;
    int tab_param;
    const char* logged;
  };
  for (const Case& c : {Case{"NoSuchWindow", ViewManager::kTabVis, "no window named [NoSuchWindow]"},
                        Case{"Role", 0, "unknown tab_param 0"}, Case{"Role", 3, "unknown tab_param 3"}}) {
    SCOPED_TRACE(c.logged);
    engine::logging::Capture cap;
    views_->SetFunOpenTabVisible(c.view, TabIndex::role_juwei, c.tab_param);
    views_->SetFunOpenTabVisible(c.view, TabIndex::role_juwei, c.tab_param);
    EXPECT_EQ(cap.Count(c.logged), 1u);
    EXPECT_FALSE(Toggle(2)->IsVisible());
    EXPECT_FALSE(Toggle(3)->IsEnabled());
  }
}
