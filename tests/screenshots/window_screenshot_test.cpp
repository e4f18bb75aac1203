// The window screenshot helper on windows of its own (tests/data/shot) and on a shipped one.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/game_scene.h"
#include "engine/widgets.h"
#include "game/common/alert.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "support/sdl/window_screenshot.h"

namespace {

namespace fs = std::filesystem;

// `to` shows `base` with `extra` laid over it: links to every entry, and real folders where
// both have one, so a test's layouts sit beside the shipped ones.
void Overlay(const fs::path& base, const fs::path& extra, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& e : fs::directory_iterator(base)) {
    const fs::path name = e.path().filename();
    if (e.is_directory() && fs::is_directory(extra / name)) Overlay(e.path(), extra / name, to / name);
    else if (e.is_directory()) fs::create_directory_symlink(e.path(), to / name);
    else fs::create_symlink(e.path(), to / name);
  }
  for (const auto& e : fs::directory_iterator(extra)) {
    const fs::path name = e.path().filename();
    if (fs::exists(to / name)) continue;
    if (e.is_directory()) fs::create_directory_symlink(e.path(), to / name);
    else fs::create_symlink(e.path(), to / name);
  }
}

// Built before the fixture's client, which reads its files from here.
struct ShotPackage {
  ShotPackage() { Overlay(CLIENT_ASSETS_DIR, std::string(CLIENT_TEST_DATA_DIR) + "/shot", dir.path()); }
  AppOptions Options() const {
    AppOptions o;
    o.package_root = dir.path();
    return o;
  }
  test_support::TempDir dir;
};

// A window on records of the test's layout table, registered under its own name.
class RecordWindow : public XuiBaseView {
 public:
  RecordWindow(std::string_view name, int record) : XuiBaseView(name) {
    config_tab = {XuiConfigEntry{"shot_ui_cfg", record, {0}}};
  }
  RecordWindow(std::string_view name, std::vector<XuiConfigEntry> records, int default_tab) : XuiBaseView(name) {
    config_tab = std::move(records);
    def_index = default_tab;
  }
};

constexpr const char* kNotDrawn = "res/xui/shot/not_drawn.png";
constexpr const char* kAlsoNotDrawn = "res/xui/shot/behind_the_window.png";

class WindowShotTest : private ShotPackage, public WindowScreenshotTest {
 protected:
  WindowShotTest() : WindowScreenshotTest(Options()) {}

  // What the window is drawn over: a picture of many colours under the UI and, beside the
  // windows, a missing picture; neither belongs to a window.
  void DecorateBehind() {
    engine::Node* ui = XuiBaseView::GetUiRoot();
    ASSERT_NE(ui, nullptr);
    const engine::Size screen = h.app().Scene().GetScreenSize();
    auto bg = engine::ImageView::Create();
    bg->SetScale9Enabled(true);
    bg->LoadTexture("res/xui/login/loading_bg_1.jpg");
    bg->SetAnchorPoint({0, 0});
    bg->SetContentSize(screen);
    ui->AddChild(bg, -1000);
    auto missing = engine::ImageView::Create();
    missing->SetContentSize({60, 60});
    missing->LoadTexture(kAlsoNotDrawn);
    missing->SetAnchorPoint({0, 0});
    missing->SetPosition(10, 10);
    ui->AddChild(missing, -1000);
    decoration_ = {bg, missing};
    h.Step(5);
  }

  std::vector<engine::RefPtr<engine::Node>> decoration_;
};

struct RecordCase {
  const char* name;
  int record;
  engine::Vec2 offset;  // of the window from the screen centre
  engine::Size size;    // the record's
  bool colourful;
  std::vector<std::string> missing_art;
};

TEST_F(WindowShotTest, JudgesOnlyWhatTheWindowDraws) {
  const RecordCase cases[] = {
      {"ShotMissingArt", 1, {0, 0}, {460, 280}, true, {kNotDrawn}},
      {"ShotBlank", 2, {0, 0}, {460, 280}, false, {}},
      // Off the centre, so the region read from the picture must be the window's rows.
      {"ShotWithArt", 3, {0, -180}, {400, 200}, true, {}},
  };
  DecorateBehind();
  const engine::Size screen = h.app().Scene().GetScreenSize();
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    ViewPtr<RecordWindow> w(new RecordWindow(c.name, c.record));
    w->SetRootNodeOffPos(c.offset);
    const test_support::WindowShot shot = ShootWindow(c.name, std::nullopt, std::string("helper/") + c.name);
    ASSERT_EQ(shot.problem, "");
    EXPECT_EQ(shot.region, engine::Rect((screen.width - c.size.width) / 2 + c.offset.x,
                                        (screen.height - c.size.height) / 2 + c.offset.y, c.size.width, c.size.height));
    if (c.colourful) {
      EXPECT_GE(shot.colours, test_support::kMinWindowColours);
    } else EXPECT_LT(shot.colours, test_support::kMinWindowColours);
    EXPECT_EQ(shot.missing_art, c.missing_art);

    // The file is the whole frame as shown: the picture behind shows through a blank window.
    EXPECT_EQ(shot.file, test_support::ScreenshotDir() / (std::string("helper/") + c.name + ".png"));
    EXPECT_GE(test_support::DistinctColours(shot.file, shot.region).value_or(0), test_support::kMinWindowColours);
    ViewManager::Instance->Close(c.name);
  }
}

TEST_F(WindowShotTest, FailsNamingTheMissingPictureOrTheBlankRegion) {
  DecorateBehind();
  ViewPtr<RecordWindow> missing(new RecordWindow("ShotMissingArt", 1));
  ViewPtr<RecordWindow> blank(new RecordWindow("ShotBlank", 2));
  EXPECT_NONFATAL_FAILURE(ExpectWindowScreenshot("ShotMissingArt", std::nullopt, "helper/missing"),
                          "ShotMissingArt draws missing art: res/xui/shot/not_drawn.png (");
  EXPECT_NONFATAL_FAILURE(ExpectWindowScreenshot("ShotBlank", std::nullopt, "helper/blank"), "ShotBlank is blank");
  EXPECT_NONFATAL_FAILURE(ExpectWindowScreenshot("ShotNotRegistered", std::nullopt, "helper/none"),
                          "no window is registered as ShotNotRegistered");
}

// Tab 1 (the default) is blank, tab 2 has art.
TEST_F(WindowShotTest, ShootsTheTabAsked) {
  ViewPtr<RecordWindow> w(new RecordWindow("ShotTabs", {{"shot_ui_cfg", 2, {1}}, {"shot_ui_cfg", 3, {2}}}, 1));
  const test_support::WindowShot art = ShootWindow("ShotTabs", 2, "helper/tab_2");
  ASSERT_EQ(art.problem, "");
  EXPECT_GE(art.colours, test_support::kMinWindowColours);
  const test_support::WindowShot blank = ShootWindow("ShotTabs", std::nullopt, "helper/tab_default");
  ASSERT_EQ(blank.problem, "");
  EXPECT_LT(blank.colours, test_support::kMinWindowColours);
}

// A window whose layout record is not in the table is never built.
TEST_F(WindowShotTest, AWindowThatNeverFinishesBuildingIsAFailure) {
  ViewPtr<RecordWindow> w(new RecordWindow("ShotNoRecord", 9));
  EXPECT_NONFATAL_FAILURE(ExpectWindowScreenshot("ShotNoRecord", std::nullopt, "helper/no_record"),
                          "did not finish building");
}

// Buttons laid on a window with art: one titled past the left edge, a button and a tab with only
// a shared plain picture, a row of a clipping list scrolled away, and a clipping list that itself lies
// off the screen with its row inside it.
TEST_F(WindowShotTest, NamesTheButtonsAPlayerCannotReadOrReach) {
  ViewPtr<RecordWindow> w(new RecordWindow("ShotWithArt", 3));
  ASSERT_TRUE(ViewManager::Instance->Open("ShotWithArt", std::nullopt));
  h.Step(5);
  engine::Node* root = w->GetRootNode();
  ASSERT_NE(root, nullptr);
  auto button = [](const char* name, const char* title) {
    auto b = engine::Button::Create("res/xui/common/btn_105.png");
    b->SetName(name);
    b->SetContentSize({80, 40});
    b->SetTitleText(title);
    return b;
  };
  auto list = [&](const char* name, engine::Vec2 at) {
    auto l = engine::Layout::Create();
    l->SetName(name);
    l->SetContentSize({100, 100});
    l->SetClippingEnabled(true);
    l->SetPosition(at.x, at.y);
    root->AddChild(l, 10);
    return l;
  };
  auto left = button("past_left_edge", "离开");
  left->SetPosition(-3000, 20);
  root->AddChild(left, 10);
  auto plain = button("plain_picture", "");
  plain->SetPosition(20, 20);
  root->AddChild(plain, 10);
  auto tab = engine::Button::Create("res/xui/common/toggle_2_normal.png");
  tab->SetName("plain_tab");
  tab->SetContentSize({80, 40});
  tab->SetPosition(20, 80);
  root->AddChild(tab, 10);
  auto scrolled = button("scrolled_away", "行");
  scrolled->SetPosition(10, -4000);
  list("list_on_screen", {150, 20})->AddChild(scrolled, 1);
  auto stranded = button("in_a_list_off_screen", "行");
  stranded->SetPosition(10, 30);
  list("list_off_screen", {150, -3000})->AddChild(stranded, 1);

  const test_support::WindowShot shot = ShootWindow("ShotWithArt", std::nullopt, "helper/controls");
  ASSERT_EQ(shot.problem, "");
  EXPECT_EQ(shot.blank_buttons, (std::vector<std::string>{"plain_picture (res/xui/common/btn_105.png)",
                                                          "plain_tab (res/xui/common/toggle_2_normal.png)"}));
  ASSERT_EQ(shot.off_screen_controls.size(), 2u);
  EXPECT_EQ(shot.off_screen_controls[0].rfind("past_left_edge \"离开\" at (", 0), 0u) << shot.off_screen_controls[0];
  EXPECT_EQ(shot.off_screen_controls[1].rfind("in_a_list_off_screen \"行\" at (", 0), 0u)
      << shot.off_screen_controls[1];
  plain->SetVisible(false);  // a hidden button is no fault
  tab->SetVisible(false);
  EXPECT_NONFATAL_FAILURE(ExpectWindowScreenshot("ShotWithArt", std::nullopt, "helper/controls"),
                          "ShotWithArt shows buttons or tabs whose centre lies off the screen: past_left_edge");
  ViewManager::Instance->Close("ShotWithArt");
}

TEST_F(WindowShotTest, NamesTheValuesShownWithoutTheirName) {
  ViewPtr<RecordWindow> w(new RecordWindow("ShotWithArt", 3));
  ASSERT_TRUE(ViewManager::Instance->Open("ShotWithArt", std::nullopt));
  h.Step(5);
  engine::Node* root = w->GetRootNode();
  ASSERT_NE(root, nullptr);
  const std::pair<const char*, const char*> lines[] = {
      {"nameless", "：1039"}, {"named", "魔防下限：1039"}, {"ascii_nameless", " :20"}};
  double y = 40;
  for (const auto& [name, words] : lines) {
    auto t = engine::Text::Create(words, 18);
    t->SetName(name);
    t->SetPosition(100, y += 30);
    root->AddChild(t, 10);
  }
  const test_support::WindowShot shot = ShootWindow("ShotWithArt", std::nullopt, "helper/nameless");
  ASSERT_EQ(shot.problem, "");
  EXPECT_EQ(shot.nameless_lines, (std::vector<std::string>{"nameless \"：1039\"", "ascii_nameless \" :20\""}));
  EXPECT_NONFATAL_FAILURE(ExpectWindowScreenshot("ShotWithArt", std::nullopt, "helper/nameless"),
                          "ShotWithArt shows values without their name: nameless");
  ViewManager::Instance->Close("ShotWithArt");
}

TEST_F(WindowScreenshotTest, AlertWithItsPlaceholderArt) {
  ViewPtr<Alert> alert(new Alert);
  alert->SetLableString("确定要离开吗？");
  ExpectWindowScreenshot(*alert, std::nullopt, "alert");
}

}  // namespace
