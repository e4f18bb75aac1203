// A hook that changes the tab supersedes the tab it ran for, a tab no layout entry names shows
// the shared entries alone, and a hidden window's close changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "game/common/window_fixture.h"

using Log_ = std::vector<std::string>;

namespace {

void UseTabPages(XuiBaseView& v) {
  v.config_tab = {{kTestCfg, 1, {0}}, {kTestCfg, 2, {1}}, {kTestCfg, 3, {2}}, {kTestCfg, 4, {3}}};
}

struct ChangeCase {
  const char* name;
  bool async;
  bool from_load;  // else from the show hook
};

}  // namespace

// Tab 2's hook moves to tab 3: tab 2 gets no show hook (when the load moved) and no flush, and
// the window ends on tab 3 with only its page and the shared frame visible.
TEST_F(WindowTest, AHookThatChangesTheTabSupersedesTheTabItRanFor) {
  const ChangeCase cases[] = {
      {"sync load", false, true}, {"sync show", false, false}, {"async load", true, true}, {"async show", true, false}};
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Log_ log;
    TestView v(&log);
    v.is_async_load = c.async;
    v.texture_path_list = {"res/a.png"};
    UseTabPages(v);
    v.on_show = [&v](int tab) { v.Flush(tab, "k"); };
    v.Open(1);
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_EQ(v.GetShowIndex(), 1);
    log.clear();
    if (c.from_load) {
      v.on_load = [&v](int tab) {
        if (tab == 2) v.ChangeToIndex(3);
      };
    } else {
      v.on_show = [&v](int tab) {
        v.Flush(tab, "k");
        if (tab == 2) v.ChangeToIndex(3);
      };
    }
    v.ChangeToIndex(2);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(v.GetShowIndex(), 3);
    const Log_ want = c.from_load ? Log_{"Load(2,2)", "Load(3,3)", "Show(3)", "Flush(3)"}
                                  : Log_{"Load(2,2)", "Show(2)", "Load(3,3)", "Show(3)", "Flush(3)"};
    EXPECT_EQ(log, want);
    EXPECT_TRUE(v.config_tab[0].node->IsVisible());
    EXPECT_FALSE(v.config_tab[2].node->IsVisible());
    EXPECT_TRUE(v.config_tab[3].node->IsVisible());
    // The refresh tab 2's show hook asked waits for the tab to show again.
    EXPECT_EQ(v.GetPendingFlush(2) != nullptr, !c.from_load);
  }
}

TEST_F(WindowTest, ATabNoEntryNamesShowsOnlyTheSharedEntriesWithoutALogLine) {
  for (bool async : {false, true}) {
    SCOPED_TRACE(async ? "async" : "sync");
    engine::logging::Capture cap(engine::logging::Level::Warn);
    Log_ log;
    TestView v(&log);
    v.is_async_load = async;
    UseTabPages(v);
    v.on_show = [&v](int tab) { v.Flush(tab); };
    v.Open(1);
    for (int i = 0; i < 5; ++i) Frame();
    log.clear();
    v.ChangeToIndex(77);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(v.GetShowIndex(), 77);
    EXPECT_EQ(log, (Log_{"Load(77,2)", "Show(77)", "Flush(77)"}));
    EXPECT_TRUE(v.config_tab[0].node->IsVisible());
    EXPECT_FALSE(v.config_tab[1].node->IsVisible());
    EXPECT_EQ(cap.Lines().size(), 0u);
  }
}
