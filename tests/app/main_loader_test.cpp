// The preloader screen covers the stage from boot, counts the controllers up and leaves once
// the game has started.
#include <gtest/gtest.h>

#include <string>

#include "app/main_loader.h"
#include "app/script_layer.h"
#include "core/render_group.h"
#include "core/render_unit.h"
#include "game/modules/modules_controller.h"
#include "support/harness.h"

namespace {

// Looks the loader up by name in the upper UI group, on the live stage and not through the layer.
// Null also comes back when there is no scene or group, so it means "not on stage" only while the
// harness keeps a stage up.
engine::Node* LoaderOnStage() {
  engine::GameScene* scene = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetCoreScene() : nullptr;
  engine::Node* top = scene ? scene->FindGroup(GRQ_UI_UP) : nullptr;
  return top ? top->GetChildByName("main_loader") : nullptr;
}

TEST(MainLoader, CoversTheStageFromBootCountsTheControllersAndClosesOnceTheGameStarts) {
  // One controller a frame: every clock reading lies past the frame's budget.
  double clock = 0;
  ModulesController::SetHiResClock([&clock] { return clock += 1; });
  {
    test_support::Harness h;
    ScriptLayer* layer = h.app().Layer();
    ASSERT_TRUE(layer && layer->Loader());
    MainLoader& loader = *layer->Loader();
    ASSERT_EQ(LoaderOnStage(), loader.GetRoot()) << "open before the first frame";
    EXPECT_TRUE(loader.GetRoot()->IsSwallowTouches()) << "nothing under it takes a touch";
    EXPECT_EQ(loader.GetProgressText()->GetString(), "正在加载游戏 0%");

    ModulesController* modules = layer->Modules();
    ASSERT_TRUE(modules);
    const int total = modules->total_count;
    // Half of three or more is at least one and short of the total, so the wait below ends while
    // controllers are still to come. With 3 it stops at 1, and the text reads 100 / 3 = 33%.
    ASSERT_GT(total, 2);
    while (modules->done_count < total / 2) h.Step();
    EXPECT_EQ(loader.GetProgressText()->GetString(),
              "正在加载游戏 " + std::to_string(modules->done_count * 100 / total) + "%");
    EXPECT_NE(LoaderOnStage(), nullptr) << "closed before every controller exists";

    ASSERT_TRUE(h.WaitStarted());
    EXPECT_EQ(layer->Loader(), nullptr);
    EXPECT_EQ(LoaderOnStage(), nullptr);
  }
  // The installed function refers to the local clock, so it is taken out before that variable
  // goes.
  ModulesController::SetHiResClock({});
}

}  // namespace
