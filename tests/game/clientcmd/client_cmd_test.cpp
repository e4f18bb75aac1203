/*
 * Runs console lines through the chat input as a typing player would, and checks what each one
 * changes in the running game. The fixture raises the debug flag, without which console lines do
 * nothing; each test then sends text with Say or a key with Key and steps frames when the effect
 * needs time. Outcomes are read from the controller, its window, the scene, the log and the
 * messages sent to the server. Some tests change state that outlives them, such as the statistics
 * display, the texture byte source or the NPC talk time, and put it back before they end.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "chat.pb.h"
#include "core/layer_event_type.h"
#include "core/render_group.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/sheet_cache.h"
#include "engine/widgets.h"
#include "agent/agent_adapter.h"
#include "core/game_map_helper.h"
#include "core/scene_event_type.h"
#include "engine/services.h"
#include "game/bag/bag_ctrl.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_msg_input.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/clientcmd/client_cmd_view.h"
#include "game/common/alert.h"
#include "game/effect/particle_system.h"
#include "game/events/main_ui_event_type.h"
#include "game/scene/scene.h"
#include "game/task/task_data.h"
#include "runtime/script_globals.h"
#include "runtime/timer_quest.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "sysmsg.pb.h"

namespace {

// The messages the chat controller announces, in order.
class ChatChanges {
 public:
  // The handler captures this, so an instance must stay where it was built. Members are
  // constructed in declaration order and destroyed in reverse, so records exists before the first
  // event can arrive and until after the binding is gone.
  ChatChanges()
      : binding_(GlobalEventSystem::Bind(MainUIEventType::CHAT_CHANGE,
                                         [this](const ChatMsgInfo& m) { records.push_back(m); })) {}
  // Copies, because the handler is only handed a reference to the message.
  std::vector<ChatMsgInfo> records;

 private:
  ScopedBinding binding_;
};

using test_support::EnterOf;

}  // namespace

class ClientCmdTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // Raised after the base set-up, which builds the game; a test that needs the release behaviour
    // lowers it again itself.
    Globals().IS_DEBUG = true;
  }
  ClientCmdCtrl& cmd() { return *ClientCmdCtrl::Instance; }
  // A line typed into the chat input.
  void Say(const std::string& line) { ChatMsgInput::SendTextMsg(CHANNEL_TYPE::WORLD, line); }
  // A key released, as the input layer reports it.
  void Key(engine::KeyCode key) { GlobalEventSystem::Fire(LayerEventType::KEYBOARD_RELEASED, key); }
};

// The switch is raised before each line, so false proves that the line ran as "fps" without "on",
// and true that it switched on or left the display alone. "/cmd fps" has no argument and therefore
// counts as off, while "/cmd   fps   on" shows that repeated blanks do not produce empty words.
TEST_F(ClientCmdTest, ConsoleLinesRunTheTextAfterTheFirstBlankAndAreNeverSentAsChat) {
  struct Case {
    const char* line;
    bool stats_on;
  };
  // Each case starts from statistics on; the line decides what they are after it.
  const Case cases[] = {
      {"/cmd fps on", true},   {"/cmd fps", false},       {"/cmd fps off", false},
      {"/cmdxy fps on", true}, {"/cmd   fps   on", true}, {"/cmd", true},
      {"/cmdfps", true},       {"/cmd nosuchword", true}, {"/cmd ", true},
  };
  for (const Case& c : cases) {
    engine::Stats::SetDisplay(true);
    Say(c.line);
    EXPECT_EQ(engine::Stats::IsDisplayed(), c.stats_on) << c.line;
  }
  // A frame passes first, so a chat request that leaves only with the next frame would be counted
  // as well.
  h.Step();
  EXPECT_TRUE(h.Sent<CSChatReq>().empty());
  // The display switch is static and would stay on for later tests.
  engine::Stats::SetDisplay(false);
}

// Covers a harmless command and one that would end the game: with the flag down neither takes
// effect, and the lines are still swallowed instead of reaching the world channel.
TEST_F(ClientCmdTest, OutsideADevelopmentBuildAConsoleLineDoesNothingAndIsNotSent) {
  Globals().IS_DEBUG = false;
  engine::Stats::SetDisplay(false);
  Say("/cmd fps on");
  Say("/cmd stop");
  h.Step();
  EXPECT_FALSE(engine::Stats::IsDisplayed());
  EXPECT_FALSE(h.app().QuitRequested());
  EXPECT_TRUE(h.Sent<CSChatReq>().empty());
}

// A gm line is cut at its colon: "additem" becomes the type and "26196 5" the text, blank
// included. Of the three lines one goes out as a gm command and one as chat; the empty one sends
// nothing, which is why exactly one chat request is expected.
TEST_F(ClientCmdTest, GmLinesAndPlainLinesTakeTheirOwnRoads) {
  Say("/gm additem:26196 5");
  Say("你好");
  Say("");
  h.Step();
  const auto gm = h.Sent<CSGmCommand>();
  ASSERT_EQ(gm.size(), 1u);
  EXPECT_EQ(gm[0].type(), "additem");
  EXPECT_EQ(gm[0].text(), "26196 5");
  const auto chat = h.Sent<CSChatReq>();
  ASSERT_EQ(chat.size(), 1u);
  EXPECT_EQ(chat[0].content(), "你好");
  EXPECT_EQ(chat[0].channel_type(), CHANNEL_TYPE::WORLD);
}

TEST_F(ClientCmdTest, AFailingCommandIsLoggedOnceAndTheFrameGoesOn) {
  // The capture has to exist before the line runs, since the failure is logged inside Say.
  engine::logging::Capture log;
  Say("/cmd error x");
  EXPECT_EQ(log.ErrorsContaining("\"error\" failed"), 1u);
  h.Step();
  Say("/cmd error c");
  EXPECT_TRUE(log.Contains("testDump: group"));
  // "error c" only dumps a group, so the total is still the single error left by "error x".
  EXPECT_EQ(log.Errors(), 1u);
}

// The command only requests the quit; the application is still there to be asked for its exit
// code.
TEST_F(ClientCmdTest, StopEndsTheGameThroughTheOrderedQuit) {
  Say("/cmd stop");
  EXPECT_TRUE(h.app().QuitRequested());
  EXPECT_EQ(h.app().ExitCode(), 0);
}

// The limit is inclusive: 800 MiB is 838860800 bytes, so 838860799 keeps the unused sheet and
// 838860800 removes it.
TEST_F(ClientCmdTest, TheWatchdogClearsFromExactlyEightHundredMiB) {
  engine::SheetCache& sheets = *engine::SheetCache::Current();
  // A sheet nothing uses any more: a clear removes it.
  const std::string unused = "res/scene/110/ground_walk.png";
  // A case below the limit leaves the sheet cached, so it is loaded only when the previous case
  // removed it. The release straight after loading is what makes it unused; a sheet still held
  // would not show whether a clear ran.
  auto load_unused = [&] {
    if (!sheets.IsCached(unused)) {
      ASSERT_TRUE(sheets.LoadSync(unused));
      sheets.Release(unused);
    }
  };
  std::size_t bytes = 0;
  // The source reads the local by reference, so each case changes the reported size by plain
  // assignment. It must be taken out again before the local goes out of scope.
  cmd().SetTextureBytesSource([&] { return bytes; });
  struct Case {
    std::size_t bytes;
    bool lack;
  };
  for (const Case c : {Case{ClientCmdCtrl::kMemClearValue - 1, false}, Case{ClientCmdCtrl::kMemClearValue, true},
                       Case{ClientCmdCtrl::kMemClearValue + 1, true}}) {
    load_unused();
    bytes = c.bytes;
    // Just over the two seconds between checks, so a check falls inside whatever the phase of the
    // timer.
    h.Advance(2.1);  // at least one check
    EXPECT_EQ(cmd().IsMemoryLack(), c.lack) << c.bytes;
    EXPECT_EQ(sheets.IsCached(unused), !c.lack) << c.bytes;
  }
  // The light clear starts at 500 MiB.
  for (const Case c : {Case{ClientCmdCtrl::kMemMinValue - 1, false}, Case{ClientCmdCtrl::kMemMinValue, true}}) {
    load_unused();
    bytes = c.bytes;
    // Called directly with no frame in between, and with sizes far below 800 MiB, so only the
    // light clear can have removed the sheet. 500 MiB is 524288000 bytes, again inclusive.
    cmd().MiniClearMemory();
    EXPECT_EQ(sheets.IsCached(unused), !c.lack) << c.bytes;
  }
  cmd().SetTextureBytesSource({});
}

// Ten seconds at one check every two seconds give five reads, or four when the last one falls just
// past the end. Reporting zero bytes keeps the checks from clearing anything.
TEST_F(ClientCmdTest, TheWatchdogChecksAtMostEveryTwoSeconds) {
  int reads = 0;
  cmd().SetTextureBytesSource([&] {
    ++reads;
    return std::size_t{0};
  });
  h.Advance(10);
  EXPECT_GE(reads, 4);
  EXPECT_LE(reads, 5);
  cmd().SetTextureBytesSource({});
}

TEST_F(ClientCmdTest, TheMemoryOverlayShowsThreeLinesAndOffThenOnBuildsANewPanel) {
  // 3145733 bytes, five more than 3 MiB, so the overlay has to print whole megabytes.
  cmd().SetTextureBytesSource([] { return std::size_t{3} * 1024 * 1024 + 5; });
  Say("/cmd mem on");
  h.Advance(1.1);
  engine::Layout* panel = cmd().GetMemoryPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetParent(), engine::GameScene::Current()->FindGroup(GRQ_UI_UP));
  EXPECT_EQ(panel->GetContentSize(), (engine::Size{300, 60}));
  EXPECT_EQ(panel->GetPosition().x, engine::GameScene::Current()->GetScreenSize().width - 150);
  ASSERT_EQ(panel->GetChildrenCount(), 3u);
  // The lines are told apart by child order alone: index 2 carries the texture size and index 1
  // the clear limit, so reordering them in the panel breaks these lookups.
  const auto* rss = dynamic_cast<engine::Text*>(panel->GetChildren()[2].get());
  ASSERT_NE(rss, nullptr);
  EXPECT_NE(rss->GetString().find("TMU: 3 MB"), std::string::npos) << rss->GetString();
  const auto* pss = dynamic_cast<engine::Text*>(panel->GetChildren()[1].get());
  EXPECT_NE(pss->GetString().find("CLS:800 MB"), std::string::npos) << pss->GetString();

  // Taken while the panel is alive; after "mem off" the raw pointer must not be used, and the weak
  // reference tells that the old panel was really freed and not just hidden. The step gives a
  // deferred release its frame.
  engine::WeakRef<engine::Layout> first(panel);
  Say("/cmd mem off");
  EXPECT_EQ(cmd().GetMemoryPanel(), nullptr);
  h.Step();
  EXPECT_TRUE(first.Expired());
  Say("/cmd mem on");
  h.Advance(1.1);
  ASSERT_NE(cmd().GetMemoryPanel(), nullptr);
  cmd().SetTextureBytesSource({});
}

// No alert exists until the first Back key, so F1 must leave the getter null. The same Alert
// object is then closed and opened again, which is why one pointer serves to the end. Opening and
// closing it never quits; only the OK button does.
TEST_F(ClientCmdTest, TheBackKeyTogglesTheExitAlertAndOtherKeysDoNothing) {
  Key(engine::KeyCode::F1);
  EXPECT_EQ(cmd().GetEndGameAlert(), nullptr);
  Key(engine::KeyCode::Back);
  h.Step();
  Alert* alert = cmd().GetEndGameAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_EQ(alert->zorder, COMMON_CONSTS::ZORDER_ENDGAME);
  Key(engine::KeyCode::Back);
  h.Step();
  EXPECT_FALSE(alert->IsOpen());
  Key(engine::KeyCode::Back);
  h.Step();
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_FALSE(h.app().QuitRequested());
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  EXPECT_TRUE(h.app().QuitRequested());
  EXPECT_EQ(h.app().ExitCode(), 0);
}

TEST_F(ClientCmdTest, OpenTogglesTheWindowWithItsThreeButtonsInTheGrid) {
  Say("/cmd open");
  h.Step();
  ClientCmdView* view = cmd().GetView();
  ASSERT_TRUE(view->IsOpen());
  engine::Layout* root = view->GetRootNode();
  ASSERT_NE(root, nullptr);
  const engine::Size size = root->GetContentSize();
  EXPECT_EQ(size.width, HandleRenderUnit::Instance->GetWidth() - 180);
  const char* names[] = {"Close", "Block", "AddChat"};
  // The buttons stand at x = 65, 195 and 325; a step of 130 with a width of 120 leaves a gap of
  // 10.
  for (int i = 0; i < 3; ++i) {
    engine::Node* btn = root->GetChildByName(names[i]);
    ASSERT_NE(btn, nullptr) << names[i];
    EXPECT_EQ(btn->GetPosition().x, 65 + i * 130.0) << names[i];
    EXPECT_EQ(btn->GetPosition().y, size.height - 50) << names[i];
    EXPECT_EQ(btn->GetContentSize(), (engine::Size{120, 50}));
  }
  // The window can be closed by its button or by repeating the command; both must leave it able to
  // open again.
  ASSERT_TRUE(h.Click("Close"));
  h.Step();
  EXPECT_FALSE(view->IsOpen());
  Say("/cmd open");
  h.Step();
  EXPECT_TRUE(view->IsOpen());
  Say("/cmd open");
  h.Step();
  EXPECT_FALSE(view->IsOpen());
  // Released after its close, the window builds its buttons again.
  h.Advance(6);
  Say("/cmd open");
  h.Step();
  // The root is fetched anew because the earlier pointer belongs to nodes that were released; the
  // view object itself is the same throughout.
  ASSERT_NE(view->GetRootNode(), nullptr);
  EXPECT_NE(view->GetRootNode()->GetChildByName("Block"), nullptr);
  EXPECT_TRUE(h.Click("Close"));
}

// The inner block ends the second console's life before the last checks: its destructor must not
// clear the Instance that belongs to the first, which still has to answer console lines
// afterwards.
TEST_F(ClientCmdTest, ASecondConsoleIsInertAndTheFirstStays) {
  ClientCmdCtrl* first = ClientCmdCtrl::Instance;
  engine::logging::Capture log;
  {
    ClientCmdCtrl second;
    EXPECT_EQ(ClientCmdCtrl::Instance, first);
    EXPECT_EQ(second.GetView(), nullptr);
  }
  EXPECT_EQ(log.ErrorsContaining("[ClientCmdCtrl] Attempt to create singleton twice!"), 1u);
  EXPECT_EQ(ClientCmdCtrl::Instance, first);
  Say("/cmd fps on");
  EXPECT_TRUE(engine::Stats::IsDisplayed());
  engine::Stats::SetDisplay(false);
}

TEST_F(ClientCmdTest, BlockDrawsTheMapsBlockedRunsInSlicesAndANewSceneDrawsAfresh) {
  Say("/cmd open");
  h.Step();
  ClientCmdView* view = cmd().GetView();
  // Scene 8: 40 x 24 tiles, walled all round, a closed cell at (31..33, 20) inside.
  h.Push(EnterOf(8, 20, 12));
  h.Step(3);
  // Confirms that scene 8 is the current map before its rows are counted.
  ASSERT_EQ(HandleRenderUnit::Instance->GetLogicHeight(), 24);
  ASSERT_TRUE(h.Click("Block"));
  engine::Node* overlay = view->GetBlockShowNode();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->GetParent(), engine::GameScene::Current()->FindGroup(GRQ_BLOCK));
  // floor(24 / 10) + 1 = 3 ticks of 10 rows.
  int ticks = 0;
  // The rows drawn go 10, 20, 24. The bound of ten frames ends the loop if the drawing stalls.
  while (view->GetBlockRowsDrawn() < 24 && ticks < 10) {
    h.Step();
    ++ticks;
  }
  EXPECT_EQ(ticks, 3);
  const auto* draw = dynamic_cast<engine::DrawNode*>(overlay->GetChildren().at(0).get());
  ASSERT_NE(draw, nullptr);
  // Primitives are in pixels; dividing by the tile size lets the expectations be written in tiles.
  const double tw = HandleRenderUnit::Instance->GetTileWidth();
  const double th = HandleRenderUnit::Instance->GetTileHeight();
  // The x spans (in tiles) of the rectangles on a row, each one tile high.
  auto runs_of_row = [&](int y) {
    // Points 0 and 2 are opposite corners of a rectangle. The row is matched by exact equality
    // with y * th, so the order of the result is the order of drawing, left to right.
    std::vector<std::pair<double, double>> out;
    for (const auto& p : draw->GetPrimitives()) {
      if (p.points[0].y != y * th) continue;
      EXPECT_EQ(p.points[2].y, (y + 1) * th);
      out.emplace_back(p.points[0].x / tw, p.points[2].x / tw);
    }
    return out;
  };
  using Runs = std::vector<std::pair<double, double>>;
  EXPECT_EQ(runs_of_row(0), (Runs{{0, 40}}));
  EXPECT_EQ(runs_of_row(1), (Runs{{0, 1}, {39, 40}}));  // the last column ends its run
  // The end of a run is exclusive: {30, 35} covers columns 30 to 34, the wall above the cell. On
  // row 20 the inside columns 31 to 33 are free, which leaves only the side walls {30, 31} and
  // {34, 35}.
  EXPECT_EQ(runs_of_row(19), (Runs{{0, 1}, {30, 35}, {39, 40}}));
  EXPECT_EQ(runs_of_row(20), (Runs{{0, 1}, {30, 31}, {34, 35}, {39, 40}}));
  EXPECT_EQ(runs_of_row(23), (Runs{{0, 40}}));
  const engine::Color4F red = draw->GetPrimitives().at(0).fill;
  EXPECT_FLOAT_EQ(red.a, 127.0f / 255.0f);
  EXPECT_FLOAT_EQ(red.r, 243.0f / 255.0f);

  // The second press hides the finished overlay and the third shows the same node again, without a
  // new drawing.
  ASSERT_TRUE(h.Click("Block"));
  EXPECT_FALSE(overlay->IsVisible());
  ASSERT_TRUE(h.Click("Block"));
  EXPECT_TRUE(overlay->IsVisible());

  // The overlay belongs to the old map, so a scene change must drop it from the view and free it;
  // otherwise the next press would show the blocked tiles of the wrong scene.
  engine::WeakRef<engine::Node> old(overlay);
  h.Push(EnterOf(1, 60, 40));
  h.Step(3);
  EXPECT_EQ(view->GetBlockShowNode(), nullptr);
  h.Step();
  EXPECT_TRUE(old.Expired());
  ASSERT_TRUE(h.Click("Block"));
  h.Advance(0.2);
  // By the same rule 64 rows take floor(64 / 10) + 1 = 7 ticks, which have to fit into the 0.2 s.
  EXPECT_EQ(view->GetBlockRowsDrawn(), 64);
}

TEST_F(ClientCmdTest, CameraScalesToItsNumberAndToOneWithoutAUsableOne) {
  engine::logging::Capture log;
  struct Case {
    const char* line;
    double scale;
  };
  // The order matters: the scale goes 1.5, 1, 2, 1, so every line has to change it and one that
  // did nothing would leave the previous value behind.
  for (const Case c :
       {Case{"/cmd camera 1.5", 1.5}, Case{"/cmd camera", 1}, Case{"/cmd camera 2", 2}, Case{"/cmd camera x", 1}}) {
    log.Clear();
    Say(c.line);
    // The scale is read after 1.2 s, when the camera has reached its target.
    h.Advance(1.2);
    EXPECT_DOUBLE_EQ(HandleGameMapHandler::Instance->GetCameraScale(), c.scale) << c.line;
    EXPECT_TRUE(log.Contains("Camera-scale：")) << c.line;
  }
}

TEST_F(ClientCmdTest, NumberArgumentsThatAreNotNumbersChangeNothingAndLogOnce) {
  Scene::Instance->check_all_hide_range = 7;
  int range_changes = 0;
  ScopedBinding b(GlobalEventSystem::Bind(SceneEventType::SCENE_ROLE_RANGE_CHANGE, [&] { ++range_changes; }));
  // The talk time is static, so it is kept here and written back at the end.
  const double talk = TaskData::NPC_TALK_TIME;
  engine::logging::Capture log;
  Say("/cmd changerange x");
  // "1.5s" begins with a number but is refused as a whole, not read as 1.5.
  Say("/cmd npctalktime 1.5s");
  EXPECT_EQ(Scene::Instance->check_all_hide_range, 7);
  EXPECT_EQ(range_changes, 0);
  EXPECT_EQ(TaskData::NPC_TALK_TIME, talk);
  EXPECT_EQ(log.Count("changerange needs a number"), 1u);
  // These can be parsed as floating-point values and still make no usable range, so parsing alone
  // is not enough of a check.
  for (const char* bad : {"-3", "inf", "nan"}) {
    Say(std::string("/cmd changerange ") + bad);
    EXPECT_EQ(Scene::Instance->check_all_hide_range, 7) << bad;
  }
  EXPECT_EQ(range_changes, 0);
  EXPECT_EQ(log.Count("npctalktime needs a number"), 1u);
  Say("/cmd changerange 12");
  Say("/cmd npctalktime 2");
  EXPECT_EQ(Scene::Instance->check_all_hide_range, 12);
  // One event after all the refused lines: a refused value must not announce a change either.
  EXPECT_EQ(range_changes, 1);
  EXPECT_EQ(TaskData::NPC_TALK_TIME, 2);
  TaskData::NPC_TALK_TIME = talk;
}

TEST_F(ClientCmdTest, GcAndAddChatStartOneTimerHoweverOftenTheyAreSwitchedOn) {
  ChatChanges changes;
  const std::size_t timers = TimerQuest::Current()->Count();
  Say("/cmd gc on");
  Say("/cmd gc on");
  Say("/cmd addchat on");
  Say("/cmd addchat on");
  EXPECT_TRUE(cmd().IsGcReporting());
  EXPECT_TRUE(cmd().IsAddingChat());
  // Four lines but two timers, one for each command; the repeated "on" must not start another.
  EXPECT_EQ(TimerQuest::Current()->Count(), timers + 2);
  h.Advance(0.55);
  // One system message per 0.1 s from one timer.
  EXPECT_GE(changes.records.size(), 4u);
  EXPECT_LE(changes.records.size(), 6u);
  for (const ChatMsgInfo& m : changes.records) {
    EXPECT_EQ(m.channel_type, CHANNEL_TYPE::SYSTEM);
    EXPECT_TRUE(m.content.starts_with("我是一条系统消息:")) << m.content;
  }
  // The added lines may start timers of their readers (the HUD's chat panels); switching off
  // stops exactly the command's two.
  const std::size_t running = TimerQuest::Current()->Count();
  Say("/cmd gc off");
  Say("/cmd addchat off");
  EXPECT_FALSE(cmd().IsGcReporting());
  EXPECT_FALSE(cmd().IsAddingChat());
  EXPECT_EQ(TimerQuest::Current()->Count(), running - 2);
}

// The arguments are count, content type and text. Left out they become 1, 0 and empty; "x" also
// falls back to one record, 5000 is cut to 1000, and -4 adds none.
TEST_F(ClientCmdTest, TestAddChatAddsWorldRecordsUpToAThousand) {
  struct Case {
    const char* line;
    std::size_t added;
    int content_type;
    const char* content;
  };
  const Case cases[] = {
      {"/cmd testaddchat 3 2 hello", 3, 2, "hello"},
      {"/cmd testaddchat", 1, 0, ""},
      {"/cmd testaddchat x 1 hi", 1, 1, "hi"},
      {"/cmd testaddchat 5000 0 many", 1000, 0, "many"},
      {"/cmd testaddchat -4", 0, 0, ""},
  };
  for (const Case& c : cases) {
    // A fresh listener for each case, so the records of one line are not counted for the next.
    ChatChanges changes;
    Say(c.line);
    ASSERT_EQ(changes.records.size(), c.added) << c.line;
    // With no records, back() would be undefined.
    if (c.added == 0) continue;
    EXPECT_EQ(changes.records.back().channel_type, CHANNEL_TYPE::WORLD) << c.line;
    EXPECT_EQ(changes.records.back().content_type, c.content_type) << c.line;
    EXPECT_EQ(changes.records.back().content, c.content) << c.line;
  }
}

TEST_F(ClientCmdTest, AddChatButtonAndShowDisconnectWriteSystemMessages) {
  ChatChanges changes;
  Say("/cmd showdisconnect");
  Say("/cmd open");
  h.Step();
  ASSERT_TRUE(h.Click("AddChat"));
  // The first record comes from the command and the second from the button; the count is asserted
  // before either is indexed.
  ASSERT_EQ(changes.records.size(), 2u);
  EXPECT_EQ(changes.records[0].content, "nil");
  EXPECT_NE(changes.records[1].content.find("{i;26196}x1 "), std::string::npos);
  EXPECT_EQ(changes.records[1].channel_type, CHANNEL_TYPE::SYSTEM);
  Say("/cmd open");
}

TEST_F(ClientCmdTest, SwitchCommandsSetTheirSwitchesOnlyForTheirOwnWord) {
  Say("/cmd ignorechatlimit true");
  EXPECT_TRUE(ChatCtrl::Instance->Data().is_ignore_limit);
  // This switch accepts only "true", so "on" turns it off, while the two switches below take "on".
  Say("/cmd ignorechatlimit on");
  EXPECT_FALSE(ChatCtrl::Instance->Data().is_ignore_limit);
  Say("/cmd clearchatcd on");
  EXPECT_TRUE(ChatMsgInput::Is_Open_Send_CD());
  Say("/cmd clearchatcd");
  EXPECT_FALSE(ChatMsgInput::Is_Open_Send_CD());
  Say("/cmd openuseitem on");
  EXPECT_TRUE(BagCtrl::IsShowUseLogic());
  Say("/cmd openuseitem off");
  EXPECT_FALSE(BagCtrl::IsShowUseLogic());
  Say("/cmd changespid abc");
  EXPECT_EQ(AgentAdapter::Current()->GetSpid(), "abc");
  Say("/cmd exec");
  Say("/cmd disconnect");
  h.Step(2);
  EXPECT_EQ(engine::DataCacheGet("CACHE_DISCONNECT_REASON"), "DISCONNECT_REASON_CMD_CLOSE");
}

TEST_F(ClientCmdTest, PosWritesTheTileOnEveryRolesNameBoardUntilSwitchedOff) {
  h.Push(EnterOf(1, 60, 40));
  h.Step(3);
  SCObjEnter enter;
  ObjRoleRecord* r = enter.mutable_role();
  r->set_obj_id(30001);
  r->set_name("s1.路人");
  r->set_pos_x(62);
  r->set_pos_y(40);
  r->set_hp(100);
  r->set_max_hp(100);
  h.Push(enter);
  h.Step();
  Role* role = Scene::Instance->GetRoleByObjId(30001);
  MainRole* main = Scene::Instance->GetMainRole();
  ASSERT_TRUE(role && role->GetNameLabel() && main && main->GetNameLabel());
  // The name without a suffix, kept as the base for both comparisons.
  const std::string main_name = main->GetName();
  EXPECT_EQ(role->GetNameLabel()->GetString(), "s1.路人");

  // The labels are rewritten within the command itself, so no frame is stepped. The suffix is the
  // tile, (62,40) for the pushed role and (60,40) for the main role, and a bare "pos" must restore
  // the plain names.
  Say("/cmd pos on");
  EXPECT_EQ(role->GetNameLabel()->GetString(), "s1.路人(62,40)");
  EXPECT_EQ(main->GetNameLabel()->GetString(), main_name + "(60,40)");
  Say("/cmd pos");
  EXPECT_EQ(role->GetNameLabel()->GetString(), "s1.路人");
  EXPECT_EQ(main->GetNameLabel()->GetString(), main_name);
}

TEST_F(ClientCmdTest, EffectPlaysOnlyTheThreeConsoleEffects) {
  struct Case {
    const char* line;
    bool plays;
  };
  for (const Case c : {Case{"/cmd effect nothing", false}, Case{"/cmd effect", false}, Case{"/cmd effect test", true},
                       Case{"/cmd effect Effect_Red_Flower", true}, Case{"/cmd effect Effect_Blue_Flower", true}}) {
    // Counted anew each time, since emitters of an earlier case may still be alive; the log line
    // is expected even when the word plays nothing.
    const std::size_t before = ParticleSystem::Get().EmitterCount();
    engine::logging::Capture log;
    Say(c.line);
    EXPECT_TRUE(log.Contains("ShowParticleEffect------")) << c.line;
    EXPECT_EQ(ParticleSystem::Get().EmitterCount() > before, c.plays) << c.line;
  }
}

TEST_F(ClientCmdTest, QuickConnectAllowsTheQuickReconnectAndAsksForIt) {
  Say("/cmd quickconnect");
  // The console's request started the 3-second guard.
  EXPECT_EQ(LoginController::Instance->QuicklyReconnect(), std::optional<bool>(false));
}
