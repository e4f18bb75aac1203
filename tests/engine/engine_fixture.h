#pragma once
// Shared set-up for engine tests: file system on tests/data/engine, sheet cache, action manager
// and a game scene, all current for the test's lifetime.
#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/file_system.h"
#include "engine/game_scene.h"
#include "engine/sheet_cache.h"

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : fs_(std::string(CLIENT_TEST_DATA_DIR) + "/engine"), backend_(scene_) {
    engine::FileSystem::SetCurrent(&fs_);
    engine::SheetCache::SetCurrent(&sheets_);
    engine::ActionManager::SetCurrent(&actions_);
    engine::GameScene::SetCurrent(&scene_);
  }
  ~EngineTest() override {
    engine::GameScene::SetCurrent(nullptr);
    engine::ActionManager::SetCurrent(nullptr);
    engine::SheetCache::SetCurrent(nullptr);
    engine::FileSystem::SetCurrent(nullptr);
  }

  // One frame: actions by dt, then pending loads.
  void Frame(double dt) {
    actions_.Step(dt);
    sheets_.Update();
  }

  engine::FileSystem fs_;
  engine::SheetCache sheets_;
  engine::ActionManager actions_;
  engine::GameScene scene_;
  engine::HeadlessBackend backend_;
};
