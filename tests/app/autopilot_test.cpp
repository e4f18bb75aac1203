/*
 * Plays short text scripts against a running client and checks what they did: the exit code, the
 * logged errors and the state of the widgets. A script goes through Autopilot::Parse, or
 * Autopilot::Load for walk files with includes and variables, then is moved into the harness's
 * app, which performs it as frames are stepped until the app asks to quit. Scripts that cannot be
 * read are refused at parsing, with no app needed. Screen hangs its widgets in the current scene,
 * so a Harness has to be built before it.
 */
#include "app/autopilot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/game_scene.h"
#include "engine/platform/platform.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "support/harness.h"
#include "support/temp_dir.h"

namespace {

// A small login panel hung in group 100 of the current scene. The click listener keeps a pointer
// to this object, so a Screen must stay where it was built and outlive the last stepped frame. The
// tests get this by declaring it after the harness and running the script while both are in scope.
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
    // Measured from the centre, a tap stays on the button up to 50 sideways and 25 up or down. The
    // offsets in ClickOffsetMovesTheTapFromTheCentre are chosen against these numbers.
    button->SetContentSize(engine::Size(100, 50));
    button->SetPosition(300, 200);
    button->SetTouchEnabled(true);
    button->AddClickEventListener([this](engine::Node*) {
      ++clicks;
      // The box is read at the moment of the click, so a script that clicks before it types leaves
      // the label at "hello " with nothing after it.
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
  // Gives the app's exit code, or -1 when the script does not parse or the app has not asked to
  // quit after max_frames steps. A run that hangs is therefore never mistaken for one that ended
  // with 0 or 1.
  std::string error;
  auto pilot = Autopilot::Parse(script, &error);
  EXPECT_TRUE(pilot) << error;
  if (!pilot) return -1;
  // Has to come before the next line, which moves the pilot into the app and leaves this one
  // empty.
  if (timeout > 0) pilot->SetTimeout(timeout);
  h.app().SetAutopilot(std::make_unique<Autopilot>(std::move(*pilot)));
  for (int i = 0; i < max_frames && !h.app().QuitRequested(); ++i) h.Step();
  return h.app().QuitRequested() ? h.app().ExitCode() : -1;
}

}  // namespace

// The label gets its text from the click listener alone, which copies the box. The last wait can
// pass only if the typing and the click both worked, in that order, and if the name kept its blank
// and its non-ASCII letters.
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
  // The double click adds two and the plain click one, hence 3 below.
  EXPECT_EQ(RunScript(h, "double-click btn_login\nclick btn_login\n"), 0);
  EXPECT_EQ(s.clicks, 3);
}

// An offset moves the tap from the centre: still on the 100-wide button at 30, past its edge at 80.
TEST(Autopilot, ClickOffsetMovesTheTapFromTheCentre) {
  test_support::Harness h;
  Screen s;
  // The button reaches 50 sideways and 25 up or down. (30, -10) lands on it, (-80, 0) is 30 past
  // its side and (0, 40) is 15 past its edge, so one tap of three counts. A tap that misses is not
  // a failed step: the run still ends with 0.
  EXPECT_EQ(RunScript(h, "click btn_login 30 -10\nclick btn_login -80 0\nclick btn_login 0 40\n"), 0);
  EXPECT_EQ(s.clicks, 1);
}

TEST(Autopilot, AWaitThatNeverHappensFailsTheRunNamingTheLine) {
  test_support::Harness h;
  Screen s;
  // Set up before the first step, so that the error logged during the run is caught.
  engine::logging::Capture cap;
  std::string error;
  // The first wait passes because the button is on screen. Nothing ever hides it, so the second
  // can end only by its timeout.
  auto pilot = Autopilot::Parse("wait btn_login\nwait-hidden btn_login\n", &error);
  ASSERT_TRUE(pilot);
  pilot->SetTimeout(2);
  h.app().SetAutopilot(std::make_unique<Autopilot>(std::move(*pilot)));
  // The frame limit only keeps the loop finite. It must leave room for the 2 seconds to pass on
  // the client clock, or the run would be cut off before the step fails.
  for (int i = 0; i < 400 && !h.app().QuitRequested(); ++i) h.Step();
  EXPECT_EQ(h.app().ExitCode(), 1);
  EXPECT_EQ(cap.ErrorsContaining("autopilot: line 2 (wait-hidden): timed out"), 1u);
  EXPECT_GE(h.app().Now(), 2.0);  // on the client clock, not before
}

TEST(Autopilot, HiddenNodesAreNotFoundAndBadScriptsAreRefused) {
  test_support::Harness h;
  Screen s;
  // The button stays in the tree and keeps its name, so the lookup has to check visibility and not
  // just names.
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

namespace {

// The walks lie beside the assets folder. CLIENT_ASSETS_DIR must not end in a slash, because
// parent_path would then strip the slash and stay inside the folder.
const std::filesystem::path kWalks = std::filesystem::path(CLIENT_ASSETS_DIR).parent_path() / "tools/walks";

// What scripts/play-road gives every walk.
Autopilot::Variables WalkVars(const std::string& account = "dev_player", const std::string& server = "1",
                              const std::string& role = "开发者") {
  // SERVER_CHOICE follows from the server: "1" gives first_server, anything else, such as "3",
  // gives server_list. The login walk test uses one of each.
  return {{"ACCOUNT", account},
          {"ROLE_NAME", role},
          {"SERVER", server},
          {"SERVER_CHOICE", server == "1" ? "first_server" : "server_list"},
          {"SHOTS", "shots"}};
}

// The script's commands as text lines, "verb arg arg".
std::vector<std::string> CommandLines(const Autopilot& a) {
  // Arguments are joined with single blanks, so an argument that holds a blank reads the same as
  // two arguments. That is enough for comparing whole steps.
  std::vector<std::string> out;
  for (const auto& c : a.Commands()) {
    std::string line = c.verb;
    for (const auto& arg : c.args) line += " " + arg;
    out.push_back(line);
  }
  return out;
}

// An ofstream does not create folders, so they are made first. The unnamed stream closes at the
// end of its statement, so a Load right after it sees the full text. An existing file is
// overwritten.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace

// Every walk of tools/walks parses with the variables the road runner gives, names its account
// and role in its header, and draws each of its screenshots into its own file of the shots folder.
TEST(Autopilot, EveryWalkFileParsesWithTheRunsVariables) {
  // Sorted, so the walks are checked in the same order on every machine. The directory iterator
  // does not go into subfolders, which leaves the shared steps in common/ free of the header
  // rules.
  std::set<std::string> walks;
  for (const auto& e : std::filesystem::directory_iterator(kWalks)) {
    if (e.path().extension() == ".walk") walks.insert(e.path().stem().string());
  }
  // These walks must exist by name. Without the check, a deleted or renamed file would only make
  // the loop below shorter, and the test would still pass.
  for (const char* name : {"road", "bag", "chat", "mail", "rankings", "forge", "compose", "growth_pages", "ladders",
                           "activity", "guild", "material_fb", "arena", "explore", "fumo_welfare", "boss", "festival"})
    EXPECT_TRUE(walks.count(name)) << name;
  std::set<std::string> accounts;
  for (const std::string& walk : walks) {
    SCOPED_TRACE(walk);
    const auto file = kWalks / (walk + ".walk");
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Every key starts with a line break, so it counts only at the start of a line, and a header
    // on the very first line of the file is not found.
    for (const char* key : {"\n#! about: ", "\n#! scenarios:", "\n#! account: ", "\n#! role: "})
      EXPECT_NE(text.find(key), std::string::npos) << key;
    // 13 is the length of the searched text, its line break included, so `at` is where the
    // account's name starts. The name runs to the end of that line: "#! account: abc" gives "abc".
    const auto at = text.find("\n#! account: ") + 13;
    EXPECT_TRUE(accounts.insert(text.substr(at, text.find('\n', at) - at)).second) << "an account two walks share";
    std::string error;
    auto pilot = Autopilot::Load(file.string(), &error, WalkVars());
    // The pilot is used below, so a walk that does not load ends the test here and the walks
    // sorted after it are not checked.
    ASSERT_TRUE(pilot) << error;
    // Started afresh for each walk: a file name may be drawn once per walk, and two walks may
    // share one.
    std::set<std::string> shots;
    for (const auto& c : pilot->Commands()) {
      if (c.verb != "screenshot") continue;
      // SHOTS is given as "shots", so the path must consist of that folder and a file name
      // starting with road_.
      EXPECT_TRUE(c.args[0].starts_with("shots/road_")) << c.args[0];
      EXPECT_TRUE(shots.insert(c.args[0]).second) << c.args[0] << " is drawn twice";
    }
  }
}

// The login steps: the first-login panel's server without the list, any other from the list, the
// typed names in their commands; a name's line break stays inside its command.
TEST(Autopilot, TheLoginWalkEntersTheDefaultServerOrPicksOneFromTheList) {
  const auto login = [](const Autopilot::Variables& vars) {
    std::string error;
    auto pilot = Autopilot::Load((kWalks / "common/login.walk").string(), &error, vars);
    EXPECT_TRUE(pilot) << error;
    // After a failed load the empty list makes the first ordering check compare 0 with 0. That
    // ends the test before first.back() could be called on an empty list.
    return pilot ? CommandLines(*pilot) : std::vector<std::string>{};
  };
  const auto first = login(WalkVars("dev_player", "1", "开发者"));
  // Gives the index of the first equal line, or the number of lines when there is none. In the
  // checks below, less than the size means present and equal to the size means absent.
  const auto at = [](const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) - lines.begin();
  };
  const auto n = static_cast<std::ptrdiff_t>(first.size());
  // A missing step counts as n, so this chain, closed by the check against n, proves that all six
  // steps are there and in this order.
  ASSERT_LT(at(first, "type edit_user_name dev_player"), at(first, "click layout_btn_login"));
  ASSERT_LT(at(first, "click layout_btn_login"), at(first, "close Notice"));
  ASSERT_LT(at(first, "close Notice"), at(first, "click btn_enter_game"));
  ASSERT_LT(at(first, "click btn_enter_game"), at(first, "type edit_name_1 开发者"));
  ASSERT_LT(at(first, "type edit_name_1 开发者"), at(first, "click btn_enter"));
  ASSERT_LT(at(first, "click btn_enter"), n);
  // Server 1 is entered from the first panel, so the step that opens the server list must be
  // absent.
  EXPECT_EQ(at(first, "click select_btn"), n);
  EXPECT_EQ(first.back(), "wait-hidden layout_loading");

  const auto listed = login(WalkVars("someone", "3", "张三"));
  const auto m = static_cast<std::ptrdiff_t>(listed.size());
  // The 3 in server_item_3 comes from the SERVER variable given above.
  ASSERT_LT(at(listed, "click select_btn"), at(listed, "click server_item_3"));
  ASSERT_LT(at(listed, "click server_item_3"), at(listed, "click btn_enter_server"));
  EXPECT_EQ(at(listed, "click btn_enter_game"), m);
  EXPECT_LT(at(listed, "type edit_user_name someone"), m);
  EXPECT_LT(at(listed, "type edit_name_1 张三"), m);

  // Both values hold a line break followed by something that reads like a command. The break must
  // end up as a blank inside the typed text, "a click x", and the number of steps must stay that
  // of the plain login.
  const auto broken = login(WalkVars("a\nclick x", "1", "b\r\nquit 3"));
  EXPECT_EQ(broken.size(), first.size());
  EXPECT_LT(at(broken, "type edit_user_name a click x"), static_cast<std::ptrdiff_t>(broken.size()));
  for (const auto& line : broken) {
    // rfind with position 0 looks at the start of the line only, so "click x" inside the typed
    // name is allowed while a step of its own is not.
    EXPECT_NE(line.rfind("click x", 0), 0u) << line;
    EXPECT_NE(line.rfind("quit", 0), 0u) << line;
  }
}

// Includes are found beside the including file and splice their steps in place; variables read
// in every line, include paths too; a step keeps the file and line it came from.
TEST(Autopilot, IncludesAndVariablesSpliceTheirSteps) {
  test_support::TempDir dir;
  Write(dir.path() / "common/close.walk", "# shared\nclose ${VIEW}\n");
  // close.walk is named without a folder and lies in common/ next to this file, not next to
  // walk.walk. It is found only if the path is taken from the file that holds the include.
  Write(dir.path() / "common/open.walk", "open ${VIEW}\ninclude close.walk\n");
  Write(dir.path() / "walk.walk",
        "#! account: x\nwait a\ninclude common/${PART}.walk\n\nwait-text lbl ${VIEW} ${VIEW}\n");
  std::string error;
  auto pilot = Autopilot::Load((dir.path() / "walk.walk").string(), &error, {{"VIEW", "Bag"}, {"PART", "open"}});
  ASSERT_TRUE(pilot) << error;
  EXPECT_EQ(CommandLines(*pilot),
            (std::vector<std::string>{"wait a", "open Bag", "close Bag", "wait-text lbl Bag Bag"}));
  const auto& c = pilot->Commands();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(std::filesystem::path(c[2].file).filename(), "close.walk");
  EXPECT_EQ(c[2].line, 2);
  EXPECT_EQ(std::filesystem::path(c[3].file).filename(), "walk.walk");
  EXPECT_EQ(c[3].line, 5);
}

// A bad walk is refused before the first frame, naming the file and the line: the line of the
// included file when the fault is there.
TEST(Autopilot, BadWalkFilesNameTheFileAndTheLine) {
  test_support::TempDir dir;
  Write(dir.path() / "common/bad.walk", "wait a\njump b\n");
  // This file includes itself, so only the limit on nesting ends the load.
  Write(dir.path() / "common/loop.walk", "include loop.walk\n");
  const std::string walk = (dir.path() / "walk.walk").string();
  const std::string bad = (dir.path() / "common/bad.walk").string();
  const struct {
    const char* text;
    const char* says;  // after the file's name
  } cases[] = {
      {"wait a\n\nfly away\n", ":3: unknown command fly"},
      {"wait a\ninclude common/none.walk\n", ":2: cannot read the included"},
      {"include\n", ":1: include needs one file"},
      {"wait ${WHO}\n", ":1: the variable ${WHO} is not given (given: VIEW)"},
      {"wait ${VIEW\n", ":1: unclosed ${"},
      {"include common/loop.walk\n", "nest deeper than 16"},
      {"on-fail dangling\n", ":1: on-fail with no step after it"},
  };
  // Every case rewrites the same walk.walk. VIEW is the one variable given, which is why the
  // message about WHO lists it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Write(walk, c.text);
    std::string error;
    EXPECT_FALSE(Autopilot::Load(walk, &error, {{"VIEW", "Bag"}}));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    // A text that starts with a colon must follow the walk's path at the very start of the error,
    // as in "walk.walk:3: unknown command fly", where the blank line counts. The nesting message
    // is only searched for, wherever it stands.
    if (std::string(c.says).starts_with(":")) {
      EXPECT_EQ(error.rfind(walk + c.says, 0), 0u) << error;
    }
  }
  Write(walk, "wait a\ninclude common/bad.walk\n");
  std::string error;
  EXPECT_FALSE(Autopilot::Load(walk, &error));
  EXPECT_EQ(error, bad + ":2: unknown command jump");
}

// A step of a file that fails names the file and line it came from.
TEST(Autopilot, AFailedStepOfAFileNamesItsFileAndLine) {
  test_support::TempDir dir;
  Write(dir.path() / "common/steps.walk", "# one\nwait nothing_here\n");
  Write(dir.path() / "walk.walk", "wait btn_login\ninclude common/steps.walk\n");
  test_support::Harness h;
  Screen s;
  engine::logging::Capture cap;
  std::string error;
  auto pilot = Autopilot::Load((dir.path() / "walk.walk").string(), &error);
  ASSERT_TRUE(pilot) << error;
  pilot->SetTimeout(2);
  h.app().SetAutopilot(std::make_unique<Autopilot>(std::move(*pilot)));
  for (int i = 0; i < 400 && !h.app().QuitRequested(); ++i) h.Step();
  EXPECT_EQ(h.app().ExitCode(), 1);
  // The log is expected to show the path in its normal form, without parts such as "./", so the
  // expected text is brought to that form too.
  const std::string at = (dir.path() / "common/steps.walk").lexically_normal().string() + ":2 (wait)";
  EXPECT_EQ(cap.ErrorsContaining("autopilot: " + at + ": timed out after 2 s: nothing_here never showed"), 1u);
}

namespace {
// A window of the common frame, registered as the bag.
class FrameView : public XuiBaseView {
 public:
  // The scripts below reach this view through the name Bag.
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
    // A new harness for each case, since some scripts fail with the window still open and the next
    // one must not start from that.
    test_support::Harness h;
    ASSERT_TRUE(h.WaitStarted());
    ViewPtr<FrameView> view = MakeView<FrameView>();
    // Begins after the client has started, so errors logged during startup are not searched.
    engine::logging::Capture cap;
    EXPECT_EQ(RunScript(h, c.script), c.code);
    if (c.error) {
      EXPECT_EQ(cap.ErrorsContaining(c.error), 1u);
    }
    // Both scripts that end with 0 open the window and close it again. The loaded tab is what
    // shows that it had been open.
    if (c.code == 0) {
      EXPECT_TRUE(view->IsLoadedIndex(0));  // it was open and built
      EXPECT_FALSE(view->IsOpen());
    }
  }
}

TEST(Autopilot, AFailedStepSaysWhatItWaitedFor) {
  // Each expected text is part of a single logged error. Text given with on-fail is added after
  // the usual message, and a failed wait-text also tells what the label shows: "" here, because
  // nothing clicked the button.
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
    // The timeout of 2 seconds must run out within the 400 frames. Otherwise RunScript gives -1
    // and not the 1 of a failed step.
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
  // on-fail also needs a text, even when a step follows it.
  EXPECT_FALSE(Autopilot::Parse("on-fail\nwait btn_login\n", &error));
}

TEST(Autopilot, SleepsLongerThanTheWaitTimeoutAreNotFailures) {
  test_support::Harness h;
  Screen s;
  // Each step lasts 3 seconds, longer than the timeout of 2, which must limit waits only. Together
  // they take at least 6 seconds of client time, as checked below.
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
    // This line, logged after half a second, satisfies wait-log, and only then does wait-new-log
    // begin. The second timer, due at 1.5 seconds, falls inside the 2 seconds that step waits.
    // Without it the step times out and the run ends with 1.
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
  // Switched off first, so that finding it on afterwards can only be the command's work.
  engine::Stats::SetDisplay(false);
  EXPECT_EQ(RunScript(h, "chat-line /cmd   fps on\n"), 0);
  EXPECT_TRUE(engine::Stats::IsDisplayed());
  // The display switch is static and would outlive this harness, so it is put back for the tests
  // that follow.
  engine::Stats::SetDisplay(false);
  std::string error;
  EXPECT_FALSE(Autopilot::Parse("chat-line\n", &error));
}
