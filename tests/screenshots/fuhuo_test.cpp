// Screenshot of the no-button revive window in a crystal-war scene.
#include <gtest/gtest.h>

#include "config/named_tables.h"
#include "fuhuo.pb.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/scene/scene.h"
#include "game/scene/scene_type.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots the revive window chosen for a crystal-war scene: SetUp merges that scene type into the
// scene list, and the test confirms the controller now offers the no-button view before pushing
// the revive message.
class FuhuoScreenshotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so this stops the rest
    // here.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(NamedTables::Merge(
        "Config_scenelist",
        {{"1", {{"id", 1}, {"name", "水晶战场"}, {"res_id", 1}, {"sceneType", SceneType::ShuiJing}}}}));
    ASSERT_EQ(Scene::Instance->GetSceneType(), SceneType::ShuiJing);
  }
};

TEST_F(FuhuoScreenshotTest, NoButtonWindow) {
  FuhuoNoBtnView* view = FuhuoCtrl::Instance->GetNoBtnView();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(FuhuoCtrl::Instance->GetFuhuoView(), view);
  SCFuhuoAck ack;
  ack.set_close_time(30);
  ack.set_killer_name("s1.山贼");
  h.Push(ack);
  h.Step(2);
  ExpectWindowScreenshot(*view, std::nullopt, "fuhuo_no_btn");
}

}  // namespace
