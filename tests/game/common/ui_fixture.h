#pragma once
// A scene to put cells and lists on: runtime services, sheet cache, actions, node cleaner and a
// headless backend for taps, all current for the test.
#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/game_scene.h"
#include "engine/node_cleaner.h"
#include "engine/sheet_cache.h"
#include "runtime/runtime.h"

class UiTest : public ::testing::Test {
 protected:
  UiTest() : backend_(scene_) {
    engine::SheetCache::SetCurrent(&sheets_);
    engine::ActionManager::SetCurrent(&actions_);
    engine::GameScene::SetCurrent(&scene_);
    engine::NodeCleaner::SetCurrent(&cleaner_);
    root_ = scene_.GetGroup(10);
  }
  ~UiTest() override {
    engine::NodeCleaner::SetCurrent(nullptr);
    engine::GameScene::SetCurrent(nullptr);
    engine::ActionManager::SetCurrent(nullptr);
    engine::SheetCache::SetCurrent(nullptr);
  }
  // The end of a frame: actions step, then the cleaner drops what was handed to it.
  void EndFrame(double dt = 1.0 / 60) {
    actions_.Step(dt);
    cleaner_.Flush();
  }

  Runtime rt_;
  engine::SheetCache sheets_;
  engine::ActionManager actions_;
  engine::GameScene scene_;
  engine::NodeCleaner cleaner_;
  engine::HeadlessBackend backend_;
  engine::Node* root_ = nullptr;
};
