/*
 * Installs a set of engine services as the current ones for the length of a test and takes them
 * down again in reverse order. A test asks MakeStage for a stage, sends input, then advances the
 * clock by hand with Frame. RecordInputEvents is optional and fills events_, which the test can
 * compare with the order it expects.
 */
#pragma once
// A headless stage: file system on tests/data/core, sheet cache, actions, game scene, the
// runtime services, and a render unit that has taken the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/named_tables.h"
#include "core/layer_event_type.h"
#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/file_system.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/sheet_cache.h"
#include "runtime/runtime.h"
#include "runtime/status.h"

class StageTest : public ::testing::Test {
 protected:
  StageTest() : fs_(std::string(CLIENT_TEST_DATA_DIR) + "/core"), backend_(scene_) {
    engine::FileSystem::SetCurrent(&fs_);
    engine::SheetCache::SetCurrent(&sheets_);
    engine::ActionManager::SetCurrent(&actions_);
    engine::GameScene::SetCurrent(&scene_);
    // NowTime is static and outlives a fixture, so it goes back to zero before the runtime is
    // built.
    Status::NowTime = 0;
    runtime_ = std::make_unique<Runtime>();
  }
  ~StageTest() override {
    // Stage and runtime go while the current pointers are still set. The members they may reach
    // are destroyed only after this body.
    stage_.reset();
    runtime_.reset();
    NamedTables::Clear();
    engine::GameScene::SetCurrent(nullptr);
    engine::ActionManager::SetCurrent(nullptr);
    engine::SheetCache::SetCurrent(nullptr);
    engine::FileSystem::SetCurrent(nullptr);
  }

  HandleRenderUnit& MakeStage() {
    // Without this reset, the assignment below would build the new stage while the old one was
    // still alive.
    stage_.reset();
    stage_ = std::make_unique<HandleRenderUnit>();
    stage_->InitAsMainStage();
    return *stage_;
  }

  // One frame at now + dt: timers, then actions and pending loads.
  void Frame(double dt) {
    Status::NowTime += dt;
    // The runtime takes the absolute time, the actions only the step.
    runtime_->Tick(Status::NowTime);
    actions_.Step(dt);
    sheets_.Update();
  }

  // Records the names of the stage's input events, in firing order.
  void RecordInputEvents() {
    auto add = [this](const char* name) { return [this, name](auto&&...) { events_.push_back(name); }; };
    GlobalEventSystem::Bind(LoginEventType::SCREEN_CLICK, add("SCREEN_CLICK"));
    GlobalEventSystem::Bind(LayerEventType::TOUCH_BEGAN, add("TOUCH_BEGAN"));
    GlobalEventSystem::Bind(LayerEventType::TOUCH_MOVED, add("TOUCH_MOVED"));
    GlobalEventSystem::Bind(LayerEventType::TOUCH_ENDED, add("TOUCH_ENDED"));
    GlobalEventSystem::Bind(LayerEventType::TOUCH_CANCELLED, add("TOUCH_CANCELLED"));
    GlobalEventSystem::Bind(LayerEventType::KEYBOARD_PRESS, add("KEYBOARD_PRESS"));
    GlobalEventSystem::Bind(LayerEventType::KEYBOARD_RELEASED, add("KEYBOARD_RELEASED"));
    GlobalEventSystem::Bind(LayerEventType::ACCELEROMETER, add("ACCELEROMETER"));
  }
  std::vector<std::string> events_;

  // Declaration order matters: backend_ is constructed from scene_, so scene_ must come first.
  engine::FileSystem fs_;
  engine::SheetCache sheets_;
  engine::ActionManager actions_;
  engine::GameScene scene_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<HandleRenderUnit> stage_;
};
