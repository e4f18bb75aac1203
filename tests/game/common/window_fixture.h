#pragma once
// A game layer small enough for window tests: files on tests/data/window, the sheet cache,
// actions, the scene, the node cleaner, the runtime on a manual clock, the table loader and
// the window registry. Frames run in the order the app runs them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/config_manager.h"
#include "config/table_file.h"
#include "engine/action.h"
#include "engine/file_system.h"
#include "engine/game_scene.h"
#include "engine/node_cleaner.h"
#include "engine/sheet_cache.h"
#include "engine/widgets.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/entry_icons_dic.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/frame_loop.h"
#include "runtime/runtime.h"

class WindowTest : public ::testing::Test {
 protected:
  explicit WindowTest(std::string root = std::string(CLIENT_TEST_DATA_DIR) + "/window") : fs_(root) {
    engine::FileSystem::SetCurrent(&fs_);
    engine::SheetCache::SetCurrent(&sheets_);
    engine::ActionManager::SetCurrent(&actions_);
    engine::GameScene::SetCurrent(&scene_);
    engine::NodeCleaner::SetCurrent(&cleaner_);
    TableFiles::Clear();
    loop_.SetRuntime(&rt_);
    config_ = std::make_unique<ConfigManager>();
    views_ = std::make_unique<ViewManager>();
    Frame();
  }
  ~WindowTest() override {
    views_.reset();
    config_.reset();
    cleaner_.Flush();
    TableFiles::Clear();
    engine::NodeCleaner::SetCurrent(nullptr);
    engine::GameScene::SetCurrent(nullptr);
    engine::ActionManager::SetCurrent(nullptr);
    engine::SheetCache::SetCurrent(nullptr);
    engine::FileSystem::SetCurrent(nullptr);
  }

  void Frame(double dt = 0.25) {
    now_ += dt;
    loop_.Tick(now_);
    actions_.Step(dt);
    sheets_.Update();
    cleaner_.Flush();
  }
  // Frames of dt until `seconds` have passed (0.25 adds up exactly).
  void Advance(double seconds, double dt = 0.25) {
    const double end = now_ + seconds - 1e-9;
    while (now_ < end) Frame(dt);
  }

  engine::FileSystem fs_;
  engine::SheetCache sheets_;
  engine::ActionManager actions_;
  engine::GameScene scene_;
  engine::NodeCleaner cleaner_;
  Runtime rt_;
  FrameLoop loop_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<ViewManager> views_;
  double now_ = 0;
};

// A window that writes each hook into a shared log.
class TestView : public XuiBaseView {
 public:
  explicit TestView(std::vector<std::string>* log, std::string_view name = {}) : XuiBaseView(name), log_(log) {}

  std::function<void(int)> on_show;
  std::function<void(int)> on_load;
  std::function<void()> on_open;
  std::vector<std::pair<int, nlohmann::json>> flushes;

 protected:
  void LoadCallBack(int tab, int times) override {
    log_->push_back("Load(" + std::to_string(tab) + "," + std::to_string(times) + ")");
    if (on_load) on_load(tab);
  }
  void OpenCallBack() override {
    log_->push_back("Open");
    if (on_open) on_open();
  }
  void ShowIndexCallBack(int tab) override {
    log_->push_back("Show(" + std::to_string(tab) + ")");
    if (on_show) on_show(tab);
  }
  void OnFlush(const nlohmann::json& params, int tab) override {
    log_->push_back("Flush(" + std::to_string(tab) + ")");
    flushes.emplace_back(tab, params);
  }
  void CloseCallBack() override { log_->push_back("Close"); }
  void ReleaseCallBack() override { log_->push_back("Release"); }

 private:
  std::vector<std::string>* log_;
};

inline const char* kTestCfg = "test_window_cfg";

// Entry icons for the close flight of the window named Bag.
class IconFixture : public WindowTest {
 protected:
  // A visible icon 1000 points right of the window's centre.
  void PlaceIcon(EntryIconType type) {
    icon = engine::Layout::Create();
    icon->SetContentSize({0, 0});
    const engine::Size s = scene_.GetScreenSize();
    icon->SetPosition(s.width / 2 + 1000, s.height / 2);
    XuiBaseView::GetUiRoot()->AddChild(icon);
    EntryIconsDic::Set(ViewName::Bag, icon.get(), type);
  }
  // The HUD's HP/MP button, 1000 points left of the window's centre.
  void PlaceHpButton() {
    hp_button = engine::Layout::Create();
    hp_button->SetContentSize({0, 0});
    const engine::Size s = scene_.GetScreenSize();
    hp_button->SetPosition(s.width / 2 - 1000, s.height / 2);
    XuiBaseView::GetUiRoot()->AddChild(hp_button);
    hp_token = ClientCommonButtonDic::Set(CommonButtonType::NAV_HP_MP_BTN, hp_button.get());
  }
  // Opens and closes a Bag window: "icon" or "hp button" by the way its flight starts,
  // "none" when it closes at once.
  std::string CloseFlightTarget() {
    std::vector<std::string> log;
    TestView v(&log, ViewName::Bag);
    v.is_async_load = false;
    v.config_tab = {{kTestCfg, 1, {0}}};
    v.Open();
    const double start = v.GetRealRootNode()->GetPosition().x;
    v.OnCloseHandler();
    if (!v.IsCloseEffect()) return "none";
    Frame(0.1);
    return v.GetRealRootNode()->GetPosition().x > start ? "icon" : "hp button";
  }
  engine::RefPtr<engine::Layout> icon;
  engine::RefPtr<engine::Layout> hp_button;
  ClientCommonButtonDic::Token hp_token;
};
