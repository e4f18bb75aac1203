/*
 * Exercises the life of a window from opening to release by calling its methods, moving time by
 * hand with Frame and Advance, and comparing the ordered log its hooks leave behind. In that log
 * Load(3,2) means that the load hook ran for tab 3 as the second tab load since the window was
 * last released. Opening leads to a load, a tab show, then any flushes held for that tab; closing
 * leads to a delayed release that gives back nodes and sheets. Loading is asynchronous unless a
 * test switches it off, and that choice decides whether the hooks run inside Open or some frames
 * later. Later tests cover the close flight, automatic closing, touches and node lookups.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/window_fixture.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/entry_icons_dic.h"
#include "game/common/tab_index.h"
#include "game/common/view_events.h"
#include "runtime/event_system.h"

using Log_ = std::vector<std::string>;
using nlohmann::json;

namespace {

// Shared frame for every tab, then one page per tab 1..3.
void UseTabPages(XuiBaseView& v) {
  // The last list of an entry names the tabs that show it, and 0 there means all of them. Tab 2
  // therefore shows records 1 and 3, and tab 4, which no entry names, shows record 1 alone. The
  // order also makes config_tab[n] the page of tab n, which the visibility checks below rely on.
  v.config_tab = {{kTestCfg, 1, {0}}, {kTestCfg, 2, {1}}, {kTestCfg, 3, {2}}, {kTestCfg, 4, {3}}};
}

// Reads the node list directly because GetNode logs a name it does not find.
bool Built(const XuiBaseView& v, const char* name) { return v.GetNodeList().count(name) != 0; }

}  // namespace

TEST_F(WindowTest, SynchronousOpenRunsEveryHookInsideOpen) {
  Log_ log;
  TestView v(&log, ViewName::Bag);
  v.is_async_load = false;
  UseTabPages(v);
  v.texture_path_list = {"res/a.png"};
  XuiBaseView::SetTitleTextSource([&log](std::string_view) {
    log.push_back("Title");
    return std::string("标题");
  });
  // A flush asked for in the show hook is delivered before Open returns, so this test needs no
  // Frame call.
  v.on_show = [&v](int tab) { v.Flush(tab, "mine", json{{"k", 1}}); };

  v.Open(1);

  // The open hook comes last here, when nodes, title and first flush are all in place. An
  // asynchronous open reverses this and calls it first.
  EXPECT_EQ(log, (Log_{"Load(1,1)", "Title", "Show(1)", "Flush(1)", "Open"}));
  EXPECT_TRUE(v.IsOpen());
  EXPECT_TRUE(v.IsLoadedIndex(0));
  EXPECT_TRUE(v.IsLoadedIndex(1));
  EXPECT_TRUE(Built(v, "txt_tab1"));
  EXPECT_FALSE(Built(v, "txt_tab2"));
  EXPECT_EQ(sheets_.RefCount("res/a.png"), 1);
  // The root spans every record: 800 wide, 710 high (tab 3's record reaches y 710).
  EXPECT_EQ(v.GetRootNode()->GetContentSize(), (engine::Size{800, 710}));
  auto* title = v.GetNode<engine::Text>("txt_win_title_name");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetString(), "标题");
}

TEST_F(WindowTest, AsynchronousOpenCallsOpenFirstAndTheRestTicksLater) {
  Log_ log;
  TestView v(&log, ViewName::Bag);
  UseTabPages(v);
  v.texture_path_list = {"res/a.png", "res/b.png"};
  XuiBaseView::SetTitleTextSource([&log](std::string_view) {
    log.push_back("Title");
    return std::string();
  });
  v.on_show = [&v](int tab) { v.Flush(tab); };

  v.Open(1);
  EXPECT_EQ(log, (Log_{"Open"}));
  EXPECT_TRUE(v.IsOpen());
  // An open window may still have no nodes: IsOpen turns true at once, while the node list fills
  // only when the build finishes.
  EXPECT_TRUE(v.GetNodeList().empty());
  EXPECT_TRUE(v.IsLoading());

  for (int i = 0; i < 5; ++i) Frame();
  // The title is asked for before the load hook here, but after it in a synchronous open, so a
  // load hook cannot count on either order.
  EXPECT_EQ(log, (Log_{"Open", "Title", "Load(1,1)", "Show(1)", "Flush(1)"}));
  EXPECT_TRUE(v.IsLoaded());
  EXPECT_TRUE(Built(v, "txt_tab1"));
  EXPECT_EQ(sheets_.RefCount("res/a.png"), 1);
  EXPECT_EQ(sheets_.RefCount("res/b.png"), 1);
}

TEST_F(WindowTest, AsynchronousWindowWithNothingToBuildCompletesInsideOpen) {
  Log_ log;
  TestView v(&log);
  v.Open();
  // With no sheets and no layout entries there is nothing to wait for, so even an asynchronous
  // window runs its load and show hooks before the open hook.
  EXPECT_EQ(log, (Log_{"Load(0,1)", "Show(0)", "Open"}));
  EXPECT_TRUE(v.IsLoadedIndex(0));
}

TEST_F(WindowTest, TabsAskedForWhileOneBuildsBuildOnlyTheLast) {
  Log_ log;
  TestView v(&log);
  UseTabPages(v);
  v.texture_path_list = {"res/a.png"};
  v.Open(1);
  v.ChangeToIndex(2);
  // Tab 1 is still building, so this request replaces the one for tab 2 instead of queuing behind
  // it.
  v.ChangeToIndex(3);
  for (int i = 0; i < 6; ++i) Frame();

  // Tab 1 finishes its build and gets its load hook, but no show hook, because by then tab 3 is
  // the one asked for. Tab 2 leaves no trace, so tab 3 is load number 2.
  EXPECT_EQ(log, (Log_{"Open", "Load(1,1)", "Load(3,2)", "Show(3)"}));
  EXPECT_TRUE(v.IsLoadedIndex(3));
  EXPECT_FALSE(v.IsLoadedIndex(2));
  EXPECT_FALSE(Built(v, "txt_tab2"));
  EXPECT_EQ(v.GetShowIndex(), 3);
  // Only the shared frame and tab 3's page are visible.
  EXPECT_TRUE(v.config_tab[0].node->IsVisible());
  EXPECT_FALSE(v.config_tab[1].node->IsVisible());
  EXPECT_TRUE(v.config_tab[3].node->IsVisible());
  // The window loaded its sheet once for both tabs.
  EXPECT_EQ(sheets_.RefCount("res/a.png"), 1);
}

TEST_F(WindowTest, FlushesOfOneTickAreMergedIntoOneDelivery) {
  Log_ log;
  TestView v(&log);
  v.is_async_load = false;
  v.config_tab = {{kTestCfg, 1, {0}}};
  v.Open(0);
  log.clear();

  v.Flush();
  v.Flush();
  v.Flush();
  v.Flush(0, "mine", json{{"p", 1}});
  v.Flush(0, "mine", json{{"p", 2}, {"q", 3}});
  // Flush only stores the request; delivery waits for the frame. The second Frame below shows that
  // nothing is delivered twice.
  EXPECT_TRUE(log.empty());
  Frame();
  Frame();

  ASSERT_EQ(v.flushes.size(), 1u);
  EXPECT_EQ(v.flushes[0].first, 0);
  // The three plain flushes collapse into the single "all" entry. Under "mine" the later value
  // wins key by key: p goes from 1 to 2, and q is added beside it.
  EXPECT_EQ(v.flushes[0].second, (json{{"all", {{"1", "all"}}}, {"mine", {{"p", 2}, {"q", 3}}}}));
}

TEST_F(WindowTest, FlushDeliversTabZeroThenTheShownTab) {
  Log_ log;
  TestView v(&log);
  v.is_async_load = false;
  v.config_tab = {{kTestCfg, 1, {0}}};
  v.Open(5);
  log.clear();
  v.Flush(5);
  v.Flush(0);
  v.Flush(std::vector<int>{2, 3}, "list", json{{"x", 1}});
  Frame();
  // Tab 5 was flushed first, yet tab 0 is delivered first: the order is fixed and does not follow
  // the calls.
  EXPECT_EQ(log, (Log_{"Flush(0)", "Flush(5)"}));
  // Other tabs keep theirs until shown.
  ASSERT_NE(v.GetPendingFlush(2), nullptr);
  ASSERT_NE(v.GetPendingFlush(3), nullptr);
  // The list form stores the same data under each tab it names, so tabs 2 and 3 hold equal but
  // separately pending flushes.
  EXPECT_EQ(*v.GetPendingFlush(2), *v.GetPendingFlush(3));
}

TEST_F(WindowTest, ATabOfRecordsAlreadyBuiltShowsAndTakesItsFlushes) {
  Log_ log;
  TestView v(&log);
  v.is_async_load = false;
  // Tabs 1 and 2 share every record.
  v.config_tab = {{kTestCfg, 1, {0}}, {kTestCfg, 2, {1, 2}}};
  v.on_show = [&v](int tab) { v.Flush(tab); };
  v.Open(1);
  log.clear();
  v.ChangeToIndex(2);
  EXPECT_TRUE(v.IsLoadedIndex(2));
  // Opening tab 1 already built both entries, so tab 2 adds no nodes. It still counts as a load of
  // its own and gets its load hook, which a window may need for setup tied to the tab.
  EXPECT_EQ(log, (Log_{"Load(2,2)", "Show(2)", "Flush(2)"}));
}

TEST_F(WindowTest, FlushOnAClosedWindowWaitsForTheTabToShow) {
  Log_ log;
  TestView v(&log);
  v.is_async_load = false;
  v.config_tab = {{kTestCfg, 1, {0}}};
  v.Flush(0, "early");
  Frame();
  EXPECT_TRUE(log.empty());
  v.Open(0);
  // The flush made before opening is kept through the idle frame and delivered right after the
  // tab's show hook, once there are nodes to refresh.
  EXPECT_EQ(log, (Log_{"Load(0,1)", "Show(0)", "Flush(0)", "Open"}));
}

TEST_F(WindowTest, FlushOnAHiddenWindowReachesItWhenItShowsAgain) {
  Log_ log;
  TestView v(&log);
  v.is_async_load = false;
  v.config_tab = {{kTestCfg, 1, {0}}};
  v.Open(0);
  v.SetVisible(false);
  log.clear();
  v.Flush(0, "while hidden");
  Frame();
  EXPECT_TRUE(log.empty());
  v.SetVisible(true);
  Frame();
  // Showing the window again delivers the held flush but runs no show hook, as hiding with
  // SetVisible is not a close.
  EXPECT_EQ(log, (Log_{"Flush(0)"}));
}

TEST_F(WindowTest, ReopenWithinTheDelayReusesTheNodes) {
  Log_ log;
  TestView v(&log);
  UseTabPages(v);
  v.texture_path_list = {"res/a.png"};
  v.Open(1);
  Advance(1);
  // Kept only to compare addresses after the reopen; the window still owns the node.
  engine::Node* page = v.config_tab[1].node.get();
  v.Close();
  Advance(4);
  log.clear();
  v.Open(1);
  // Four seconds is inside the five-second release delay, so the nodes are still there: no load
  // hook runs, and the show comes before the open hook even in asynchronous mode.
  EXPECT_EQ(log, (Log_{"Show(1)", "Open"}));
  EXPECT_EQ(v.config_tab[1].node.get(), page);
  // The release timer of the earlier close had one second left. Had the reopen not cancelled it, a
  // Release would appear in the log here.
  Advance(10);
  EXPECT_EQ(log, (Log_{"Show(1)", "Open"}));  // no release while open
}

TEST_F(WindowTest, ReleaseFiveSecondsAfterCloseAndBuildAgainOnReopen) {
  Log_ log;
  TestView v(&log);
  UseTabPages(v);
  v.texture_path_list = {"res/a.png", "res/b.png"};
  v.Open(1);
  Advance(1);
  v.ChangeToIndex(2);
  Advance(1);
  EXPECT_EQ(v.GetLoadedTimes(), 2);
  v.Close();
  Advance(3);
  v.Close();  // a second close does not restart the release timer
  // Five seconds have now passed since the first close. A timer restarted by the second close
  // would not run out until second eight.
  Advance(2);
  EXPECT_EQ(log.back(), "Release");
  EXPECT_EQ(sheets_.RefCount("res/a.png"), 0);
  EXPECT_EQ(sheets_.RefCount("res/b.png"), 0);
  EXPECT_FALSE(v.GetRealRootNode());
  EXPECT_TRUE(v.GetNodeList().empty());
  EXPECT_EQ(v.GetLoadedTimes(), 0);

  Advance(1);
  log.clear();
  v.Open(1);
  Advance(1);
  // The release reset the load count, so the rebuilt tab reports load 1 again, and the
  // asynchronous order returns because the nodes have to be built anew.
  EXPECT_EQ(log, (Log_{"Open", "Load(1,1)", "Show(1)"}));
  EXPECT_EQ(sheets_.RefCount("res/a.png"), 1);
}

TEST_F(WindowTest, SynchronousSheetsAreLoadedPerTabBuildAndReleasedEachOnce) {
  Log_ log;
  TestView v(&log);
  v.is_async_load = false;
  UseTabPages(v);
  v.texture_path_list = {"res/a.png"};
  v.Open(1);
  v.ChangeToIndex(2);
  // A synchronous build takes the sheets again for each tab, while an asynchronous window takes
  // them once for all its tabs. The release has to give back as many references as were taken,
  // here two.
  EXPECT_EQ(sheets_.RefCount("res/a.png"), 2);
  v.Close();
  Advance(5);
  EXPECT_EQ(sheets_.RefCount("res/a.png"), 0);
}

// After a configuration failure the window opens its empty holder and builds nothing.
TEST_F(WindowTest, LayoutConfigurationFailureBuildsNothing) {
  struct Case {
    XuiConfigEntry entry;
    const char* log;
  };
  const std::vector<Case> cases = {
      {{"", 1, {0}}, "LoadUiConfig fail 0: config_tab error"},
      {{"no_such_cfg", 1, {0}}, "LoadUiConfig fail 1:no_such_cfg 1"},
      {{kTestCfg, 99, {0}}, "LoadUiConfig fail 2:test_window_cfg 99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    engine::logging::Capture cap;
    Log_ log;
    TestView v(&log);
    // The good entry stands first on purpose: its nodes are not built either, so one bad entry
    // stops the whole tab.
    v.config_tab = {{kTestCfg, 1, {0}}, c.entry};
    v.Open(0);
    Frame();
    EXPECT_TRUE(cap.Contains(c.log));
    EXPECT_TRUE(v.IsOpen());
    ASSERT_TRUE(v.GetRootNode());
    EXPECT_EQ(v.GetRootNode()->GetContentSize(), (engine::Size{0, 0}));
    EXPECT_TRUE(v.GetNodeList().empty());
    EXPECT_FALSE(v.IsLoadedIndex(0));
    // The open hook still runs without any load or show, so it must not assume that nodes exist.
    EXPECT_EQ(log, (Log_{"Open"}));
  }
}

TEST_F(WindowTest, AsynchronousBuildCompletesWhenTheLastSheetFails) {
  struct Case {
    std::vector<std::string> sheets;
  };
  for (const Case& c : {Case{{"res/a.png", "res/missing.png"}}, Case{{"res/missing.png"}}}) {
    engine::logging::Capture cap;
    Log_ log;
    TestView v(&log);
    v.config_tab = {{kTestCfg, 1, {0}}};
    v.texture_path_list = c.sheets;
    v.Open(0);
    Advance(1);
    EXPECT_TRUE(cap.Contains("XuiBaseView:AsyncLoadPlist fail:res/missing.png"));
    EXPECT_EQ(log, (Log_{"Open", "Load(0,1)", "Show(0)"}));
    // A sheet that fails counts as finished. If it did not, the window would wait for it for ever
    // and never reach its load hook.
    EXPECT_FALSE(v.IsLoading());
    v.Close();
    Advance(5);
    EXPECT_EQ(sheets_.RefCount("res/a.png"), 0);
  }
}

TEST_F(WindowTest, ClosingAWindowThatWasNeverBuiltCallsNoCloseHook) {
  Log_ log;
  TestView v(&log);
  v.Close();
  // Six seconds is longer than the release delay, so this also shows that no release was scheduled
  // for a window without nodes.
  Advance(6);
  EXPECT_TRUE(log.empty());
  // Once built and closed, a second close of the hidden window still calls the hook.
  v.Open();
  v.Close();
  v.Close();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Close"), 2);
}

TEST_F(WindowTest, CloseVisibleModeOnlyHides) {
  Log_ log;
  TestView v(&log);
  v.close_mode = CloseMode::CloseVisible;
  v.Open();
  v.Close();
  // Twice the release delay passes without a Release in the log, so this mode keeps the nodes
  // until something else releases them.
  Advance(10);
  EXPECT_EQ(log, (Log_{"Load(0,1)", "Show(0)", "Open", "Close"}));
  EXPECT_TRUE(v.GetRealRootNode());
  EXPECT_FALSE(v.GetRealRootNode()->IsVisible());
  EXPECT_EQ(v.GetShowIndex(), -1);
}

// A window that closes itself in the tab show of its opening (no data left to show) is closed once
// the opening is done, in either close mode, and opens again later.
TEST_F(WindowTest, AWindowClosingItselfWhileItOpensEndsClosed) {
  for (const CloseMode mode : {CloseMode::CloseVisible, CloseMode::CloseDestroy}) {
    SCOPED_TRACE(mode == CloseMode::CloseVisible ? "close visible" : "close destroy");
    Log_ log;
    TestView v(&log);
    v.close_mode = mode;
    bool close_on_show = true;
    v.on_show = [&](int) {
      if (close_on_show) v.Close();
    };
    // Nothing has to be built, so the show hook, and the Close inside it, run while Open is still
    // at work. The rest of the opening must not make the window visible again afterwards.
    v.Open();
    EXPECT_FALSE(v.IsOpen());
    // Accepts either outcome, no holder at all or a hidden one, since both leave nothing on
    // screen.
    EXPECT_FALSE(v.GetRealRootNode() && v.GetRealRootNode()->IsVisible());
    close_on_show = false;
    v.Open();
    EXPECT_TRUE(v.IsOpen());
    ASSERT_TRUE(v.GetRealRootNode());
    EXPECT_TRUE(v.GetRealRootNode()->IsVisible());
    v.Close();
    Advance(10);
  }
}

TEST_F(WindowTest, OpenOfAnOpenWindowOnlyReorders) {
  Log_ log;
  TestView v(&log);
  v.def_index = 0;
  int visible_changes = 0;
  ScopedBinding b(
      GlobalEventSystem::Bind(OtherEventType::VIEW_VISIBLE_CHANGE, [&visible_changes] { ++visible_changes; }));
  v.Open(0);
  log.clear();
  v.Open(0);
  // A repeated open of the same tab runs no hook at all, not even the open hook, and below the
  // visibility event has still fired only once.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(visible_changes, 1);
  v.ChangeToIndex(4);
  v.Open();  // no tab: back to the default tab
  EXPECT_EQ(v.GetShowIndex(), 0);
}

TEST_F(WindowTest, ModalHolderCoversTheScreen) {
  Log_ log;
  TestView v(&log);
  v.SetModal(true);
  v.config_tab = {{kTestCfg, 2, {0}}};
  v.is_async_load = false;
  v.Open();
  engine::Layout* holder = v.GetRealRootNode();
  // The real root is the outer holder and the root node is its child. The holder takes the
  // screen's size and the touches, while the root keeps the size of the layout.
  ASSERT_NE(holder, v.GetRootNode());
  EXPECT_EQ(holder->GetContentSize(), scene_.GetScreenSize());
  EXPECT_EQ(holder->GetBackGroundColorOpacity(), 178);
  EXPECT_TRUE(holder->IsTouchEnabled());
  EXPECT_EQ(holder->GetParent(), XuiBaseView::GetUiRoot());
  EXPECT_EQ(v.GetRootNode()->GetParent(), holder);
}

TEST_F(WindowTest, EntryBuiltHiddenStaysHidden) {
  Log_ log;
  TestView v(&log);
  v.is_async_load = false;
  // The fourth value, false, builds the entry hidden. Switching to its tab then leaves it hidden,
  // though the tab names it.
  v.config_tab = {{kTestCfg, 1, {0}}, {kTestCfg, 2, {0}, false}};
  v.Open(0);
  v.ChangeToIndex(1);
  EXPECT_FALSE(v.config_tab[1].node->IsVisible());
  EXPECT_TRUE(v.config_tab[0].node->IsVisible());
}

TEST_F(IconFixture, CloseButtonFliesIntoTheIconThenCloses) {
  Log_ log;
  TestView v(&log, ViewName::Bag);
  v.is_async_load = false;
  v.config_tab = {{kTestCfg, 1, {0}}};
  PlaceIcon(EntryIconType::Default);
  v.Open();
  v.OnCloseHandler();
  EXPECT_TRUE(v.IsCloseEffect());
  v.OnCloseHandler();  // ignored while flying
  v.Close();           // ignored too
  // Four frames make 0.4 s, just short of the end of the flight, so the window must still be open.
  for (int i = 0; i < 4; ++i) Frame(0.1);
  EXPECT_TRUE(v.IsOpen());
  Frame(0.1);  // 0.45 s of the move plus the shrink have passed
  EXPECT_FALSE(v.IsOpen());
  EXPECT_FALSE(v.IsCloseEffect());
  // One Close in the log shows that the two calls made during the flight were dropped and not
  // saved up for its end.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Close"), 1);
  // The flight shrinks the holder, and a reopen within the release delay uses the same nodes, so
  // the scale has to be back at 1.
  EXPECT_EQ(v.GetRealRootNode()->GetScaleX(), 1);
}

TEST_F(IconFixture, ReleaseDuringTheFlightStopsIt) {
  Log_ log;
  TestView v(&log, ViewName::Bag);
  v.config_tab = {{kTestCfg, 1, {0}}};
  v.is_async_load = false;
  PlaceIcon(EntryIconType::Default);
  v.Open();
  v.OnCloseHandler();
  // This extra reference keeps the holder alive past the release, so that its running actions can
  // still be counted.
  engine::RefPtr<engine::Layout> holder(v.GetRealRootNode());
  v.Release();
  EXPECT_FALSE(v.IsCloseEffect());
  EXPECT_EQ(holder->GetNumberOfRunningActions(), 0u);
  Advance(1);
  // The end of the flight would have closed the window. With its actions stopped, a second passes
  // and no close hook runs.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Close"), 0);
  EXPECT_EQ(log.back(), "Release");
}

TEST_F(IconFixture, FolderIconsFallBackToTheRegistryButtons) {
  Log_ log;
  TestView v(&log, ViewName::Bag);
  v.is_async_load = false;
  v.config_tab = {{kTestCfg, 1, {0}}};
  PlaceIcon(EntryIconType::Floor);
  // The bottom area is folded and no registry button is stored: nothing to fly to.
  v.Open();
  v.OnCloseHandler();
  EXPECT_FALSE(v.IsCloseEffect());
  // Without a target there is no flight to wait for, so the handler closes the window at once.
  EXPECT_FALSE(v.IsOpen());
  // With the registry's HP/MP button the window flies there.
  auto hp = engine::Layout::Create();
  XuiBaseView::GetUiRoot()->AddChild(hp);
  // Keep the token: resetting it would take the button out of the registry again.
  auto token = ClientCommonButtonDic::Set(CommonButtonType::NAV_HP_MP_BTN, hp.get());
  v.Open();
  v.OnCloseHandler();
  EXPECT_TRUE(v.IsCloseEffect());
}

TEST_F(IconFixture, FolderIconsTakeTheirOwnIconOnlyWhileTheHudBottomIsUnfolded) {
  PlaceIcon(EntryIconType::Floor);
  // Both targets are present in each case, so the state of the HUD alone decides between them.
  PlaceHpButton();
  struct Case {
    const char* what;
    std::optional<XuiBaseView::HudToggles> hud;
    const char* target;
  };
  const Case cases[] = {
      {"no HUD counts as folded", std::nullopt, "hp button"},
      {"bottom folded, top right open", XuiBaseView::HudToggles{false, true}, "hp button"},
      {"bottom unfolded", XuiBaseView::HudToggles{true, false}, "icon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The source belongs to the class, not to a window, so each case must set or clear it or it
    // would inherit the state of the case before.
    if (c.hud) {
      XuiBaseView::SetHudTogglesSource([hud = *c.hud] { return hud; });
    } else {
      XuiBaseView::SetHudTogglesSource({});
    }
    EXPECT_EQ(CloseFlightTarget(), c.target);
  }
}

TEST_F(WindowTest, ClosingANamedWindowClosesTheGuideArrowUnlessTheWindowIsExempt) {
  int closed = 0;
  XuiBaseView::SetGuideArrowCloser([&closed] { ++closed; });
  struct Case {
    std::string_view name;
    int calls;
  };
  // An ordinary named window, an exempt one and one without a name: only the first calls the
  // closer.
  for (const Case& c : {Case{ViewName::Bag, 1}, Case{ViewName::KeyEquip, 0}, Case{{}, 0}}) {
    SCOPED_TRACE(c.name);
    closed = 0;
    Log_ log;
    TestView v(&log, c.name);
    v.is_async_load = false;
    v.config_tab = {{kTestCfg, 1, {0}}};
    v.Open();
    v.Close();
    EXPECT_EQ(closed, c.calls);
    EXPECT_FALSE(v.IsOpen());
  }
  // The closer refers to a local counter, so it is taken back here; the last part then closes a
  // window with no closer set.
  XuiBaseView::SetGuideArrowCloser({});
  Log_ log;
  TestView v(&log, ViewName::Bag);
  v.Open();
  v.Close();  // nothing lent: the close goes on
  EXPECT_FALSE(v.IsOpen());
}

TEST_F(WindowTest, WalkingFiveCellsAwayOrChangingSceneCloses) {
  struct Case {
    int x, y;
    bool closes;
  };
  // Distance is taken per axis. From (10, 10), the cell (15, 10) is five away in x and closes,
  // while (14, 14) is four away in each and does not, though its straight-line distance is about
  // 5.7.
  for (const Case& c : {Case{15, 10, true}, Case{10, 5, true}, Case{14, 14, false}}) {
    Log_ log;
    TestView v(&log);
    // This keeps answering (10, 10) after the move, so the new position can only come from the
    // arguments of the event.
    XuiBaseView::SetMainRoleCellSource([] { return std::optional<std::pair<int, int>>({10, 10}); });
    v.Open();
    v.AddMoveAutoClose();
    GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, c.x, c.y);
    EXPECT_EQ(v.IsOpen(), !c.closes) << c.x << "," << c.y;
  }
  Log_ log;
  TestView v(&log);
  v.Open();
  v.AddMoveAutoClose();
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 8, 0);
  EXPECT_FALSE(v.IsOpen());
  // The watch ends together with the close and has to be added again after the next opening.
  EXPECT_FALSE(v.IsMoveAutoClose());
}

namespace {
// Hands out one toggle whatever the index and records each index asked for, so a test can tell
// that the lookup went through the bar and with which tab.
class FakeTabbar : public XuiTabbar {
 public:
  std::pair<engine::Node*, bool> GetToggleByIndex(int index) override {
    asked.push_back(index);
    return {toggle.get(), false};
  }
  engine::RefPtr<engine::Node> toggle = engine::Node::Create();
  std::vector<int> asked;
};
}  // namespace

TEST_F(WindowTest, TutorialLookupAsksTheTabBarThenTheLayout) {
  Log_ log;
  TestView v(&log);
  v.is_async_load = false;
  v.config_tab = {{kTestCfg, 1, {0}}};
  v.Open();
  EXPECT_EQ(v.OnGetUiNode("btn_close_window").node, v.GetNode("btn_close_window"));
  EXPECT_TRUE(v.OnGetUiNode("btn_close_window").flag);
  // This name is not in the layout, and with no tab bar attached the lookup has nothing to answer.
  EXPECT_FALSE(v.OnGetUiNode("guild_info"));
  FakeTabbar bar;
  v.tabbar = &bar;
  XuiUiNode got = v.OnGetUiNode("guild_info");
  EXPECT_EQ(got.node, bar.toggle.get());
  // The name was turned into its tab index before the bar was asked, and the bar was asked just
  // once.
  EXPECT_EQ(bar.asked, (std::vector<int>{TabIndex::guild_info}));
}

TEST_F(WindowTest, CloseButtonOfTheLayoutClosesTheWindow) {
  Log_ log;
  TestView v(&log);
  v.is_async_load = false;
  v.config_tab = {{kTestCfg, 1, {0}}};
  v.Open();
  engine::Node* btn = v.GetNode("btn_close_window");
  ASSERT_TRUE(btn->HasClickEventListener());
  v.Close();
  Advance(6);
  v.Open();
  // The release destroyed the first button, so btn is stale and the node is looked up again by
  // name. The listener has to be attached in each build, not once per window.
  EXPECT_TRUE(v.GetNode("btn_close_window")->HasClickEventListener());
}

namespace {
// A tap at a screen point: began and ended at the same place.
void Tap(engine::GameScene& scene, engine::Vec2 p) {
  scene.Input().TouchBegan(1, p);
  scene.Input().TouchEnded(1, p);
}
}  // namespace

TEST_F(WindowTest, TapsOnTheHolderCloseOnlyOutsideTheWindow) {
  Log_ log;
  TestView v(&log);
  v.is_async_load = false;
  v.SetIsAnyClickClose(true);
  v.config_tab = {{kTestCfg, 2, {0}}};  // a 300 × 200 panel at (10, 10) of the root
  int below = 0;
  auto under = engine::Layout::Create();
  under->SetContentSize(scene_.GetScreenSize());
  XUI::AddClickEventListener(under.get(), [&below](engine::Node*) { ++below; });
  // One group below the windows, this layer covers the screen and counts the taps that get past
  // the window.
  scene_.GetGroup(XuiBaseView::kDefaultUiGroup - 1)->AddChild(under);
  v.Open();
  // Can only be read after Open, which creates the root, and is in world coordinates because taps
  // are given as screen points.
  const engine::Rect inside = v.GetRootNode()->GetBoundingBoxInWorld();
  Tap(scene_, {inside.MinX() + 5, inside.MinY() + 5});
  EXPECT_TRUE(v.IsOpen());
  Tap(scene_, {5, 5});
  EXPECT_FALSE(v.IsOpen());
  // Neither tap reached the layer below, not even the one that closed the window.
  EXPECT_EQ(below, 0);
}

TEST_F(WindowTest, TappingTheLayoutCloseButtonCloses) {
  Log_ log;
  TestView v(&log);
  v.is_async_load = false;
  v.config_tab = {{kTestCfg, 1, {0}}};
  v.Open();
  engine::Node* btn = v.GetNode("btn_close_window");
  const engine::Rect r = btn->GetBoundingBoxInWorld();
  // Taps the middle of the button, so the close goes through the touch input as well as the
  // listener.
  Tap(scene_, {r.MinX() + r.size.width / 2, r.MinY() + r.size.height / 2});
  EXPECT_FALSE(v.IsOpen());
  EXPECT_EQ(log.back(), "Close");
}

TEST_F(WindowTest, FrameEffectsComeFromTheEffectFactoryOnce) {
  std::vector<std::string> made;
  XuiBaseView::SetEffectFactory([&made](int id, engine::Node* parent, int z, double x, double y) {
    made.push_back(std::to_string(id) + "@" + std::to_string(z) + ":" + std::to_string(int(x)) + "," +
                   std::to_string(int(y)) + " in " + parent->GetName());
    return engine::Node::Create();
  });
  Log_ log;
  TestView v(&log);
  v.is_async_load = false;
  UseTabPages(v);
  v.Open(1);
  v.ChangeToIndex(2);
  // Read as id@z:x,y in parent. The position equals that of the placeholder ph_wnd_eff_title, and
  // a single entry shows that the second tab reuses the effect.
  EXPECT_EQ(made, (std::vector<std::string>{"108@4:400,480 in winBg"}));
  EXPECT_TRUE(v.GetTitleEffect());
  v.Release();
  EXPECT_FALSE(v.GetTitleEffect());
}

// A forced tab with nothing left to build completes inside the forced show: its tab-shown
// hook runs from the completion and again from the show.
TEST_F(WindowTest, ForcedTabWithNothingToBuildShowsTwice) {
  Log_ log;
  TestView v(&log);
  UseTabPages(v);
  v.Open(1);
  v.ChangeToIndex(4);
  Advance(1);
  // No entry names tab 4, so there is nothing to build for it, yet its show hook runs twice. Work
  // in a show hook must stand being repeated.
  EXPECT_EQ(log, (Log_{"Open", "Load(1,1)", "Load(4,2)", "Show(4)", "Show(4)"}));
  EXPECT_TRUE(v.IsLoadedIndex(4));
}

TEST_F(WindowTest, ToggleModeClosesAnOpenWindow) {
  Log_ log;
  TestView v(&log);
  v.open_mode = OpenMode::OpenToggle;
  v.Open();
  EXPECT_TRUE(v.IsOpen());
  v.Open();
  EXPECT_FALSE(v.IsOpen());
  EXPECT_EQ(log.back(), "Close");
}

TEST_F(WindowTest, MissingNodeIsLoggedOncePerWindowBuild) {
  engine::logging::Capture cap;
  Log_ log;
  TestView v(&log, ViewName::Team);
  v.Open();
  EXPECT_EQ(v.GetNode("no_such_node"), nullptr);
  EXPECT_EQ(v.GetNode("no_such_node"), nullptr);
  EXPECT_EQ(cap.Count("no_such_node"), 1u);
}

// Typed lookups answer null for a missing node and for one of another type, each logged once
// per build; a node the window adds is found like the layout's own until the release.
TEST_F(WindowTest, TypedLookupsPlaceholdersAndAddedNodes) {
  engine::logging::Capture cap;
  Log_ log;
  TestView v(&log, ViewName::Team);
  v.is_async_load = false;
  v.config_tab = {{kTestCfg, 1, {0}}};
  v.Open();
  ASSERT_NE(v.GetNode("txt_win_title_name"), nullptr);
  EXPECT_EQ(v.GetNode<engine::Text>("txt_win_title_name"), v.GetNode("txt_win_title_name"));
  EXPECT_NE(v.GetNode<engine::Button>("btn_close_window"), nullptr);
  // Two rounds of failing lookups, so that the counts below prove that only the first failure of
  // each is logged.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(v.GetNode<engine::Button>("txt_win_title_name"), nullptr);
    EXPECT_EQ(v.GetNode<engine::Text>("no_such_node"), nullptr);
    EXPECT_FALSE(v.GetPlaceholder("ph_no_such"));
  }
  EXPECT_EQ(cap.Count("node [txt_win_title_name] in window [Team] is not a engine::Button"), 1u);
  EXPECT_EQ(cap.Count("no_such_node"), 1u);
  EXPECT_EQ(cap.Count("ph_no_such"), 1u);

  const std::optional<XuiPlaceholder> ph = v.GetPlaceholder("ph_wnd_eff_title");
  ASSERT_TRUE(ph.has_value());
  EXPECT_EQ((std::vector<double>{ph->x, ph->y, ph->w, ph->h}), (std::vector<double>{400, 480, 200, 40}));

  auto box = engine::EditBox::Create({100, 30}, "res/a.png");
  v.AddNode("edit_name", box, "edit_box");
  // A null node is refused and logged, and its name stays out of the node list.
  v.AddNode("edit_none", nullptr, "edit_box");
  EXPECT_EQ(v.GetNode<engine::EditBox>("edit_name"), box.get());
  EXPECT_EQ(v.GetNodeList().at("edit_name").type, "edit_box");
  EXPECT_EQ(v.GetNodeList().count("edit_none"), 0u);
  EXPECT_EQ(cap.Count("AddNode no node for [edit_none]"), 1u);
  // Taking over a name of the layout is allowed but logged, and later lookups of that name find
  // the new node.
  v.AddNode("btn_close_window", box, "edit_box");
  EXPECT_EQ(cap.Count("AddNode [btn_close_window] replaces"), 1u);
  EXPECT_EQ(v.GetNode("btn_close_window"), box.get());

  // The release forgets added nodes and what was logged; the next build logs again.
  v.Close();
  Advance(6);
  v.Open();
  EXPECT_EQ(v.GetNodeList().count("edit_name"), 0u);
  EXPECT_NE(v.GetNode<engine::Button>("btn_close_window"), nullptr);
  EXPECT_EQ(v.GetNode<engine::Button>("txt_win_title_name"), nullptr);
  // One line from each build: the release cleared the record of what was already logged.
  EXPECT_EQ(cap.Count("is not a engine::Button"), 2u);
}
