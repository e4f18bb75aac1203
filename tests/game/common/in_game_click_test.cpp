// The in-game fixture and the harness's taps, on a window opened in the running game.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/widgets.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "support/in_game_test.h"

namespace {

// The common frame with three buttons: one bound, one whose handler was never bound (as when a
// binding line is forgotten) and one bound but covered by a panel drawn over it.
class ClickView : public XuiBaseView {
 public:
  ClickView() : XuiBaseView(ViewName::Bag) { config_tab = {{"common_ui_cfg", 2, {0}}}; }

  void OnClickBound() { ++clicks["btn_bound"]; }
  void OnClickForgotten() { ++clicks["btn_forgotten"]; }
  void OnClickCovered() { ++clicks["btn_covered"]; }

  std::map<std::string, int> clicks;
  engine::Button* bound = nullptr;

 protected:
  void LoadCallBack(int, int) override {
    engine::Node* frame = GetNode("layout_common_frame");
    ASSERT_NE(frame, nullptr);
    const auto add = [frame](const char* name, double x) {
      auto b = engine::MakeRef<engine::Button>();
      b->SetName(name);
      b->SetContentSize({100, 50});
      b->SetPosition(x, 300);
      frame->AddChild(b);
      return b.get();
    };
    bound = add("btn_bound", 200);
    XUI::AddClickEventListener(bound, [this](engine::Node*) { OnClickBound(); });
    add("btn_forgotten", 400);
    XUI::AddClickEventListener(add("btn_covered", 600), [this](engine::Node*) { OnClickCovered(); });
    auto cover = engine::Layout::Create();
    cover->SetName("layout_cover");
    cover->SetContentSize({200, 200});
    cover->SetPosition(500, 200);
    cover->SetTouchEnabled(true);
    frame->AddChild(cover);
  }
};

}  // namespace

TEST_F(InGameTest, StartsWithTheRoadRoleInSceneOne) {
  EXPECT_EQ(Scene::Instance->GetSceneId(), 1);
  EXPECT_EQ(User().scene_id, 1);
  const MainRoleVo& role = GameVoManager::Instance->GetMainRoleVo();
  EXPECT_EQ(role.name, "s1.开发者");
  EXPECT_EQ(role.attrs.at(OBJ_ATTR::CREATURE_LEVEL), 1);
  EXPECT_TRUE(ctrl().is_init_main_role);
  auto [now, synced] = TimeCtrl::Instance->GetServerTime();
  EXPECT_TRUE(synced);
  EXPECT_NEAR(now, kLoginConfigTime, 60);
}

TEST_F(InGameTest, ClickReachesOnlyBoundUncoveredButtonsThroughTheDispatcher) {
  ViewPtr<ClickView> view = MakeView<ClickView>();
  ASSERT_EQ(h.Window<ClickView>(ViewName::Bag), view.get());
  EXPECT_EQ(h.Window<Alert>(ViewName::Bag), nullptr);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Bag));
  for (int i = 0; i < 60 && !view->IsLoadedIndex(0); ++i) h.Step();
  ASSERT_TRUE(view->IsLoadedIndex(0));

  struct Case {
    const char* path;
    const char* reaches;  // the handler that runs, or none
  } cases[] = {
      {"layout_common_frame/btn_bound", "btn_bound"},
      {"btn_bound", "btn_bound"},
      {"btn_forgotten", nullptr},  // its touch lands, no listener hears it
      {"btn_covered", nullptr},    // the panel over it takes the touch
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    view->clicks.clear();
    ASSERT_TRUE(h.Click(c.path));
    const std::map<std::string, int> want =
        c.reaches ? std::map<std::string, int>{{c.reaches, 1}} : std::map<std::string, int>{};
    EXPECT_EQ(view->clicks, want);
  }
  // Calling the handler directly would have passed with the binding missing.
  view->clicks.clear();
  view->OnClickForgotten();
  EXPECT_EQ(view->clicks["btn_forgotten"], 1);

  // Nothing answers a missing or hidden node.
  view->clicks.clear();
  EXPECT_FALSE(h.Click("layout_common_frame/btn_nothing"));
  view->bound->SetVisible(false);
  EXPECT_FALSE(h.Click("btn_bound"));
  EXPECT_TRUE(view->clicks.empty());

  // The frame's own close button is bound by the window base.
  ASSERT_TRUE(h.Click("layout_common_frame/btn_close_window"));
  h.Step(2);
  EXPECT_FALSE(view->IsOpen());
}
