#include "app/autopilot.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/road.h"
#include "engine/game_scene.h"
#include "engine/platform/platform.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "support/harness.h"

namespace {

struct Screen {
  engine::RefPtr<engine::Button> button = engine::MakeRef<engine::Button>();
  engine::RefPtr<engine::EditBox> box = engine::EditBox::Create(engine::Size(200, 40));
  engine::RefPtr<engine::Text> label = engine::Text::Create("", 20);
  int clicks = 0;

  Screen() {
    engine::Node* ui = engine::GameScene::Current()->GetGroup(100);
    auto panel = engine::MakeRef<engine::Node>();
    panel->SetName("login_panel");
    ui->AddChild(panel);
    button->SetName("btn_login");
    button->SetContentSize(engine::Size(100, 50));
    button->SetPosition(300, 200);
    button->SetTouchEnabled(true);
    button->AddClickEventListener([this](engine::Node*) {
      ++clicks;
      label->SetString("hello " + box->GetText());
    });
    panel->AddChild(button);
    box->SetName("edit_account");
    box->SetPosition(300, 300);
    panel->AddChild(box);
    label->SetName("lbl_status");
    panel->AddChild(label);
  }
};

// Runs the script to its end; a timeout above 0 replaces the steps' default wait.
int RunScript(test_support::Harness& h, const std::string& script, int max_frames = 2000, double timeout = 0) {
  std::string error;
  auto pilot = Autopilot::Parse(script, &error);
  EXPECT_TRUE(pilot) << error;
  if (!pilot) return -1;
  if (timeout > 0) pilot->SetTimeout(timeout);
  h.app().SetAutopilot(std::make_unique<Autopilot>(std::move(*pilot)));
  for (int i = 0; i < max_frames && !h.app().QuitRequested(); ++i) h.Step();
  return h.app().QuitRequested() ? h.app().ExitCode() : -1;
}

}  // namespace

TEST(Autopilot, TypesClicksThroughRealTouchesAndWaitsForText) {
  test_support::Harness h;
  Screen s;
  const int code = RunScript(h,
                             "# the login road in miniature\n"
                             "wait login_panel/btn_login\n"
                             "type edit_account 玩家 one\n"
                             "click btn_login\n"
                             "wait-text lbl_status hello 玩家 one\n");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(s.clicks, 1);
}

TEST(Autopilot, DoubleClickTapsTwiceInOneStep) {
  test_support::Harness h;
  Screen s;
  EXPECT_EQ(RunScript(h, "double-click btn_login\nclick btn_login\n"), 0);
  EXPECT_EQ(s.clicks, 3);
}

// An offset moves the tap from the centre: still on the 100-wide button at 30, past its edge at 80.
TEST(Autopilot, ClickOffsetMovesTheTapFromTheCentre) {
  test_support::Harness h;
  Screen s;
  EXPECT_EQ(RunScript(h, "click btn_login 30 -10\nclick btn_login -80 0\nclick btn_login 0 40\n"), 0);
  EXPECT_EQ(s.clicks, 1);
}

TEST(Autopilot, AWaitThatNeverHappensFailsTheRunNamingTheLine) {
  test_support::Harness h;
  Screen s;
  engine::logging::Capture cap;
  std::string error;
  auto pilot = Autopilot::Parse("wait btn_login\nwait-hidden btn_login\n", &error);
  ASSERT_TRUE(pilot);
  pilot->SetTimeout(2);
  h.app().SetAutopilot(std::make_unique<Autopilot>(std::move(*pilot)));
  for (int i = 0; i < 400 && !h.app().QuitRequested(); ++i) h.Step();
  EXPECT_EQ(h.app().ExitCode(), 1);
  EXPECT_EQ(cap.ErrorsContaining("autopilot: line 2 (wait-hidden): timed out"), 1u);
  EXPECT_GE(h.app().Now(), 2.0);  // on the client clock, not before
}

TEST(Autopilot, HiddenNodesAreNotFoundAndBadScriptsAreRefused) {
  test_support::Harness h;
  Screen s;
  s.button->SetVisible(false);
  EXPECT_EQ(Autopilot::FindNode("btn_login"), nullptr);
  // A hidden node does not hide a shown one of the same name elsewhere.
  auto other = engine::MakeRef<engine::Button>();
  other->SetName("btn_login");
  engine::GameScene::Current()->GetGroup(100)->AddChild(other);
  EXPECT_EQ(Autopilot::FindNode("btn_login"), other.get());
  EXPECT_NE(Autopilot::FindNode("login_panel/edit_account"), nullptr);
  const char* bad[] = {"jump x\n", "click\n", "click a 1\n", "click a 1 2 3\n", "drag a 1\n", "open\n"};
  for (const char* script : bad) {
    std::string error;
    EXPECT_FALSE(Autopilot::Parse(script, &error)) << script;
    EXPECT_NE(error.find("line 1"), std::string::npos) << script;
  }
}

TEST(Autopilot, TheLoginRoadScriptParses) {
  for (int server : {1, 3}) {
    std::string error;
    EXPECT_TRUE(Autopilot::Parse(BuildLoginRoadScript("dev_player", server, "开发者"), &error)) << error;
  }
  std::string error;
  EXPECT_TRUE(Autopilot::Parse(BuildBagWalkScript(), &error)) << error;
  EXPECT_TRUE(Autopilot::Parse(BuildChatWalkScript("chat.png"), &error)) << error;
  EXPECT_TRUE(Autopilot::Parse(BuildRoadScript(RoadOptions{}, "shots/road_scene.png"), &error)) << error;
  // Every window the feature walks draw goes to its own file beside the scene's.
  const std::string road = BuildRoadScript(RoadOptions{}, "shots/road_scene.png");
  std::set<std::string> shots;
  for (std::size_t at = road.find("screenshot "); at != std::string::npos; at = road.find("screenshot ", at + 1)) {
    const std::string file = road.substr(at + 11, road.find('\n', at) - at - 11);
    EXPECT_TRUE(file.starts_with("shots/road_")) << file;
    EXPECT_TRUE(shots.insert(file).second) << file << " is drawn twice";
  }
  for (const char* name : {"chat_face", "chat_item", "chat_trumpet", "mail", "ranking_3", "ranking_6", "forge_10",
                           "forge_80", "hunji_protect", "hunji_eq"})
    EXPECT_TRUE(shots.count("shots/road_" + std::string(name) + ".png")) << name;
}

namespace {
// A window of the common frame, registered as the bag.
class FrameView : public XuiBaseView {
 public:
  FrameView() : XuiBaseView(ViewName::Bag) { config_tab = {{"common_ui_cfg", 2, {0}}}; }
};
}  // namespace

TEST(Autopilot, OpensAndClosesWindowsByNameAndRefusesClosingAClosedOne) {
  struct Case {
    const char* script;
    int code;
    const char* error;  // logged when the run fails
  } cases[] = {
      // A window's nodes are named from its layout's named root, below the window's own.
      {"open Bag\nwait layout_common_frame/btn_close_window\nclose Bag\n", 0, nullptr},
      {"close Bag\n", 1, "autopilot: line 1 (close): Bag is not open"},
      {"open Bag\nclose NoSuchWindow\n", 1, "autopilot: line 2 (close): NoSuchWindow is not open"},
      // The tab may be named as the tab list names it.
      {"open Bag bag_bag\nwait layout_common_frame/btn_close_window\nclose Bag\n", 0, nullptr},
      {"open Bag no_such_tab\n", 1, "autopilot: line 1 (open): not a tab number or name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    test_support::Harness h;
    ASSERT_TRUE(h.WaitStarted());
    ViewPtr<FrameView> view = MakeView<FrameView>();
    engine::logging::Capture cap;
    EXPECT_EQ(RunScript(h, c.script), c.code);
    if (c.error) {
      EXPECT_EQ(cap.ErrorsContaining(c.error), 1u);
    }
    if (c.code == 0) {
      EXPECT_TRUE(view->IsLoadedIndex(0));  // it was open and built
      EXPECT_FALSE(view->IsOpen());
    }
  }
}

TEST(Autopilot, AFailedStepSaysWhatItWaitedFor) {
  const struct {
    const char* script;
    const char* says;
  } cases[] = {
      {"on-fail server 6 is not in the list\nwait server_item_6\n",
       "line 2 (wait): timed out after 2 s: server_item_6 never showed: server 6 is not in the list"},
      {"wait btn_login\nwait-hidden btn_login\n",
       "line 2 (wait-hidden): timed out after 2 s: btn_login stayed on screen"},
      {"wait-text lbl_status bye\n", "lbl_status never showed \"bye\" (it shows \"\")"},
      {"wait-text lbl_gone bye\n", "lbl_gone never showed \"bye\" (it is not on screen)"},
      {"click btn_gone\n", "btn_gone to click never showed"},
      {"click btn_login x 0\n", "not a number"},
      {"type edit_gone hello\n", "no edit box edit_gone to type into showed"},
      {"wait-log never logged\n", "no log line contained \"never logged\""},
      {"wait-new-log never logged\n", "no log line since the step began contained \"never logged\""},
  };
  for (const auto& c : cases) {
    test_support::Harness h;
    Screen s;
    engine::logging::Capture cap;
    EXPECT_EQ(RunScript(h, c.script, 400, 2), 1) << c.script;
    EXPECT_TRUE(h.app().GetAutopilot()->Failed()) << c.script;
    EXPECT_EQ(cap.ErrorsContaining(c.says), 1u) << c.script;
  }
}

TEST(Autopilot, OnFailNamesOnlyTheStepAfterItAndNeedsOne) {
  test_support::Harness h;
  Screen s;
  engine::logging::Capture cap;
  // The first wait passes; the text belongs to it alone, not to the wait that fails.
  EXPECT_EQ(RunScript(h, "on-fail the login panel did not open\nwait btn_login\nwait nothing_here\n", 400, 2), 1);
  EXPECT_EQ(cap.ErrorsContaining("line 3 (wait): timed out after 2 s: nothing_here never showed"), 1u);
  EXPECT_EQ(cap.ErrorsContaining("the login panel did not open"), 0u);

  std::string error;
  EXPECT_FALSE(Autopilot::Parse("wait btn_login\non-fail dangling\n", &error));
  EXPECT_NE(error.find("line 2: on-fail with no step after it"), std::string::npos) << error;
  EXPECT_FALSE(Autopilot::Parse("on-fail\nwait btn_login\n", &error));
}

TEST(Autopilot, SleepsLongerThanTheWaitTimeoutAreNotFailures) {
  test_support::Harness h;
  Screen s;
  EXPECT_EQ(RunScript(h, "sleep 3\nhold btn_login 3\n", 800, 2), 0);
  EXPECT_FALSE(h.app().GetAutopilot()->Failed());
  EXPECT_GE(h.app().Now(), 6.0);
}

// A line logged before the step began satisfies wait-log, never wait-new-log.
TEST(Autopilot, WaitNewLogLooksOnlyPastTheLinesBeforeItsStep) {
  for (bool again : {false, true}) {
    SCOPED_TRACE(again);
    test_support::Harness h;
    ASSERT_TRUE(h.WaitStarted());
    Screen s;
    TimerHandle first(GlobalTimerQuest::AddDelayTimer([] { Log("Scene: role 7 in scene 1"); }, 0.5));
    TimerHandle later;
    if (again) later = GlobalTimerQuest::AddDelayTimer([] { Log("Scene: role 7 in scene 1"); }, 1.5);
    EXPECT_EQ(RunScript(h, "wait-log role 7 in scene 1\nwait-new-log role 7 in scene 1\n", 400, 2), again ? 0 : 1);
  }
}

// The app's hook hands the whole line, blanks included, to the chat input's routing: a console
// line runs its command.
TEST(Autopilot, ChatLineSendsTheRestOfTheLineFromTheChatInput) {
  test_support::Harness h;
  ASSERT_TRUE(h.WaitStarted());
  engine::Stats::SetDisplay(false);
  EXPECT_EQ(RunScript(h, "chat-line /cmd   fps on\n"), 0);
  EXPECT_TRUE(engine::Stats::IsDisplayed());
  engine::Stats::SetDisplay(false);
  std::string error;
  EXPECT_FALSE(Autopilot::Parse("chat-line\n", &error));
}
