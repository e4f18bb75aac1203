// A tabbed window's bar built through ViewTabbar, on a window of the running game: callbacks and
// dots by tab number, the gate, the unlock check's states and the release with the layout.
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_scene.h"
#include "game/common/tab_index.h"
#include "game/common/tabbar.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "support/in_game_test.h"

namespace {

// Tab numbers that are not their bar positions, so a position mistaken for a tab shows.
const std::vector<int> kTabs = {TabIndex::equip_strengthen, TabIndex::equip_godplate, TabIndex::equip_bless};

class TabsView : public XuiBaseView {
 public:
  // Common entries 1 and 2 are 900 x 600, entry 3 is 700 x 480.
  explicit TabsView(std::vector<XuiConfigEntry> entries = {{"common_ui_cfg", 1, {0}}, {"common_ui_cfg", 2, {0}}})
      : XuiBaseView(ViewName::Equipment) {
    is_async_load = false;
    config_tab = std::move(entries);
  }
  ViewTabbar bar;
  ViewTabbar::Setup setup{kTabs, {"强化", "神铸", "祝福"}};
  std::vector<int> selected, refused;

  bool Build() {
    return bar.Create(*this, setup, [this](int tab) { selected.push_back(tab); });
  }

 protected:
  void ReleaseCallBack() override { bar.Release(); }
};

class ViewTabbarTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    view = MakeView<TabsView>();
    view->Open();
    ASSERT_NE(view->GetRootNode(), nullptr);
  }
  TabbarToggle* Toggle(int position) { return view->bar.GetBar()->GetToggle(position); }

  ViewPtr<TabsView> view;
};

TEST_F(ViewTabbarTest, TapsAndDotsGoByTabNumberAndTheRegistryFindsTheBar) {
  ASSERT_TRUE(view->Build());
  ASSERT_NE(view->tabbar, nullptr);
  EXPECT_EQ(ViewManager::Instance->GetTabFunUi(ViewName::Equipment), view->tabbar);
  EXPECT_EQ(view->tabbar->GetToggleByIndex(TabIndex::equip_bless).first, Toggle(3));
  EXPECT_EQ(view->bar.GetBar()->GetView()->GetParent(), view->GetRootNode());

  ASSERT_TRUE(h.Click(Toggle(2)));
  EXPECT_EQ(view->selected, (std::vector<int>{TabIndex::equip_godplate}));
  EXPECT_TRUE(Toggle(2)->IsSelected());

  // Marking calls nothing back; a tab the bar lacks leaves the selection.
  view->bar.SelectTab(TabIndex::equip_bless);
  EXPECT_EQ(view->bar.GetBar()->GetCurSelectIndex(), 3);
  view->bar.SelectTab(TabIndex::equip_gemstone);
  view->bar.SelectTab(3);  // a position is no tab number
  EXPECT_EQ(view->bar.GetBar()->GetCurSelectIndex(), 3);
  EXPECT_EQ(view->selected.size(), 1u);

  view->bar.SetRemind(TabIndex::equip_strengthen, true);
  view->bar.SetRemind(1, true);
  EXPECT_TRUE(Toggle(1)->GetRemind());
  EXPECT_FALSE(Toggle(2)->GetRemind());
  EXPECT_FALSE(Toggle(3)->GetRemind());
  view->bar.SetRemind(TabIndex::equip_strengthen, false);
  EXPECT_FALSE(Toggle(1)->GetRemind());
}

TEST_F(ViewTabbarTest, TheGateRefusesATabWithoutMovingTheSelection) {
  view->setup.gate = [](int tab) { return tab == TabIndex::equip_godplate; };
  view->setup.on_refused = [this](int tab) { view->refused.push_back(tab); };
  ASSERT_TRUE(view->Build());
  view->bar.SelectTab(TabIndex::equip_strengthen);

  ASSERT_TRUE(h.Click(Toggle(2)));
  EXPECT_EQ(view->refused, (std::vector<int>{TabIndex::equip_godplate}));
  EXPECT_TRUE(view->selected.empty());
  EXPECT_TRUE(Toggle(1)->IsSelected());
  EXPECT_FALSE(Toggle(2)->IsSelected());

  ASSERT_TRUE(h.Click(Toggle(3)));
  EXPECT_EQ(view->selected, (std::vector<int>{TabIndex::equip_bless}));
  EXPECT_EQ(view->refused.size(), 1u);
}

TEST_F(ViewTabbarTest, AHiddenTabTheUnlockCheckOpenedShows) {
  ViewManager::Instance->SetFunOpenTabVisible(ViewName::Equipment, TabIndex::equip_godplate, ViewManager::kTabVis);
  view->setup.hidden = {TabIndex::equip_godplate, TabIndex::equip_bless};
  ASSERT_TRUE(view->Build());
  EXPECT_TRUE(Toggle(2)->IsVisible());
  EXPECT_FALSE(Toggle(3)->IsVisible());
  view->bar.SetTabVisible(TabIndex::equip_bless, true);
  EXPECT_TRUE(Toggle(3)->IsVisible());
}

TEST_F(ViewTabbarTest, ReleaseUnregistersAndTakesTheBarOffSoTheNextBuildStartsClean) {
  ASSERT_TRUE(view->Build());
  engine::Node* root = view->GetRootNode();
  ASSERT_NE(root->GetChildByName("tabbar"), nullptr);

  view->bar.Release();
  EXPECT_FALSE(view->bar.IsCreated());
  EXPECT_EQ(view->tabbar, nullptr);
  EXPECT_EQ(ViewManager::Instance->GetTabFunUi(ViewName::Equipment), nullptr);
  EXPECT_EQ(root->GetChildByName("tabbar"), nullptr);
  view->bar.SetRemind(TabIndex::equip_strengthen, true);  // nothing to mark
  view->bar.SelectTab(TabIndex::equip_strengthen);
  view->bar.Release();

  // Built twice without a release in between, one bar stands on the layout.
  ASSERT_TRUE(view->Build());
  ASSERT_TRUE(view->Build());
  int bars = 0;
  for (const auto& child : root->GetChildren()) bars += child->GetName() == "tabbar" ? 1 : 0;
  EXPECT_EQ(bars, 1);
  EXPECT_EQ(ViewManager::Instance->GetTabFunUi(ViewName::Equipment), view->tabbar);

  // The window's release lets its bar go with the layout.
  view->Release();
  EXPECT_EQ(ViewManager::Instance->GetTabFunUi(ViewName::Equipment), nullptr);
}

TEST(ViewTabbarNoRoot, AWindowWithoutItsLayoutGetsNoBar) {
  TabsView view;  // nameless registry: no view manager in this test
  EXPECT_FALSE(view.Build());
  EXPECT_FALSE(view.bar.IsCreated());
  EXPECT_EQ(view.tabbar, nullptr);
}

TEST_F(ViewTabbarTest, ABarBelowAWindowAsTallAsTheScreenStaysOnTheScreenUnderTheWindow) {
  struct Case {
    std::vector<XuiConfigEntry> entries;
    bool fitted;  // the window had to rise and shrink
  };
  const Case cases[] = {{{{"common_ui_cfg", 1, {0}}, {"common_ui_cfg", 2, {0}}}, true},
                        {{{"common_ui_cfg", 3, {0}}}, false}};
  const engine::Size screen = engine::GameScene::Current()->GetScreenSize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fitted ? "tall" : "small");
    view.reset();
    view = MakeView<TabsView>(c.entries);
    view->Open();
    ASSERT_NE(view->GetRootNode(), nullptr);
    engine::Node* root = view->GetRootNode();
    const engine::Vec2 before = root->GetPosition();
    // Twice: a second bar keeps the fit the first one made.
    for (int pass = 0; pass < 2; ++pass) {
      ASSERT_TRUE(view->Build());
      const engine::Rect window = root->GetBoundingBoxInWorld();
      EXPECT_LE(window.MaxY(), screen.height + 1e-6);
      for (int position = 1; position <= 3; ++position) {
        const engine::Rect tab = Toggle(position)->GetBoundingBoxInWorld();
        EXPECT_GE(tab.MinY(), -1e-6) << position;
        EXPECT_LE(tab.MaxY(), window.MinY() + 1e-6) << position << ": under the window";
      }
      if (c.fitted) {
        EXPECT_LT(root->GetScaleY(), 1);
        EXPECT_NEAR(window.MaxY(), screen.height, 1e-6) << "the window and its bar fill the height";
      } else {
        EXPECT_DOUBLE_EQ(root->GetScaleY(), 1);
        EXPECT_EQ(root->GetPosition(), before);
      }
    }
  }
}

}  // namespace
