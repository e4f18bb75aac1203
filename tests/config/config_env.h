#pragma once
// A package root, an empty table registry and a game layer whose clock the test drives.
#include <gtest/gtest.h>

#include <string>

#include "config/table_file.h"
#include "engine/file_system.h"
#include "runtime/frame_loop.h"
#include "runtime/runtime.h"

class ConfigEnv : public ::testing::Test {
 protected:
  explicit ConfigEnv(std::string root = std::string(CLIENT_TEST_DATA_DIR) + "/config") : fs_(root) {
    engine::FileSystem::SetCurrent(&fs_);
    TableFiles::Clear();
    loop_.SetRuntime(&rt_);
    At(10);
  }
  ~ConfigEnv() override {
    TableFiles::Clear();
    engine::FileSystem::SetCurrent(nullptr);
  }

  void At(double t) {
    loop_.Tick(t);
    now_ = t;
  }
  // One frame per second up to t, as the running client would tick.
  void RunTo(double t) {
    for (double s = now_ + 1; s <= t; s += 1) At(s);
  }

  engine::FileSystem fs_;
  Runtime rt_;
  FrameLoop loop_;
  double now_ = 0;
};
