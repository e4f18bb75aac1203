#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/render_unit.h"
#include "engine/game_scene.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/window_fixture.h"
#include "support/harness.h"

// A window in the running client: the registry of the game layer, the UI group of the scene,
// the shipped frame layout and the layer's node cleaner.
TEST(WindowInApp, OpensByNameBuildsAndReleases) {
  test_support::Harness h;
  ASSERT_TRUE(h.WaitStarted());
  ASSERT_NE(ViewManager::Instance, nullptr);
  std::vector<std::string> log;
  engine::Node* ui_root = HandleRenderUnit::Instance->GetUiRoot();
  // The login road's windows are there from the start.
  const std::size_t before = ui_root->GetChildrenCount();
  ViewPtr<TestView> v = MakeView<TestView>(&log, ViewName::Bag);
  v->config_tab = {{"common_ui_cfg", 1, {0}}, {"common_ui_cfg", 2, {0}}};  // back panel, then the frame
  EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Bag));
  h.Step(3);
  ASSERT_TRUE(v->IsLoadedIndex(0));
  EXPECT_EQ(v->GetRealRootNode()->GetParent(), ui_root);
  EXPECT_EQ(v->GetNodeList().count("btn_close_window"), 1u);
  EXPECT_TRUE(v->GetPlaceholder("ph_wnd_eff_left").has_value());
  ViewManager::Instance->Close(ViewName::Bag);
  h.Advance(5.5);
  EXPECT_EQ(log.back(), "Release");
  EXPECT_EQ(ui_root->GetChildrenCount(), before);
}
