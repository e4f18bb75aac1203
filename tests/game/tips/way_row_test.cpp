// The go button of a way row: where each kind of row leads, what a cross server refuses, and the
// gates of the compose and super-VIP rows. Windows the rows name are stood in for by recording
// windows registered under their names.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activity.pb.h"
#include "config/server_tables.h"
#include "game/bag/compose/compose_item_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/guide/guide_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tips/way_row.h"
#include "runtime/script_globals.h"
#include "scene.pb.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "tips_test_support.h"

namespace {

using tips_test::Plain;
using tips_test::RecordingWindow;

// Most tests here press a go button through Go and then read what was left behind: the openings
// and flushes of the recording windows, the messages sent through h, or the texts shown. The
// windows live in the fixture, so the records of one press stay in place for the next unless a
// test clears them.
class WayRowTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    for (std::string_view name : {ViewName::Bag, ViewName::Boss, ViewName::Vip, ViewName::Shop, ViewName::Welfare})
      windows.push_back(MakeView<RecordingWindow>(name));
  }
  // Googletest runs this even when an ASSERT ends the test early, so the global flag can't stay
  // true and make later tests refuse their rows.
  void TearDown() override { Globals().IS_ON_CROSSSERVER = false; }

  // Finds one of the windows made in SetUp and gives null for any other name. Callers use the
  // result without a check, so a test of a further window has to add its name to the list in SetUp
  // first.
  RecordingWindow* Window(std::string_view name) {
    for (auto& w : windows)
      if (w->GetViewName() == name) return w.get();
    return nullptr;
  }
  // The tabs the window was shown on and its flushes, after the go button of the row.
  void Go(const WayTipRow& row) {
    // The row is passed by address and outlives both steps. The steps let the openings, flushes
    // and messages that the press causes go through before a test looks for them.
    WayTips::OpenView(&row);
    h.Step(2);
  }
  // Builds a row that leads to a window. A value left out stays nullopt, which differs from 0, and
  // the activity, teleport and day fields keep their defaults.
  static WayTipRow Row(std::string view, std::optional<int> tab, std::optional<int> a = std::nullopt,
                       std::optional<int> b = std::nullopt, std::optional<int> c = std::nullopt) {
    WayTipRow r;
    r.name = "row";
    r.view = std::move(view);
    r.tab = tab;
    r.a = a;
    r.b = b;
    r.c = c;
    return r;
  }

  std::vector<ViewPtr<RecordingWindow>> windows;
};

// The flag stays set through the first four presses, so the test sees both sides of the rule under
// the same condition: the activity and welfare rows are stopped, while the teleport and shop rows
// go through.
TEST_F(WayRowTest, ActivityAndWindowRowsAreRefusedOnACrossServerButTeleportAndShopRowsAct) {
  Globals().IS_ON_CROSSSERVER = true;
  WayTipRow activity;
  activity.activityId = 12;
  Go(activity);
  EXPECT_TRUE(h.Sent<CSActiveGuidanceReq>().empty());

  Go(Row(std::string(ViewName::Welfare), 2));
  EXPECT_TRUE(Window(ViewName::Welfare)->opened.empty());
  const auto floated = test_support::FloatedErrorTexts();
  // One text for the activity row and one for the welfare row. The count is taken before the two
  // rows that are let through.
  EXPECT_EQ(std::count(floated.begin(), floated.end(), "跨服中无法进行此操作"), 2);

  WayTipRow tele;
  tele.teleId = 31;
  Go(tele);
  ASSERT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), 1u);
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>()[0].tele_id(), 31);

  Go(Row(std::string(ViewName::Shop), 1, 2395));
  EXPECT_EQ(Window(ViewName::Shop)->opened, std::vector<int>{1});

  // The same activity row is pressed again with just the flag changed, so the refusal came from
  // the flag and not from the row. A size of exactly 1 also shows that the refused press was not
  // sent late.
  Globals().IS_ON_CROSSSERVER = false;
  Go(activity);
  ASSERT_EQ(h.Sent<CSActiveGuidanceReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSActiveGuidanceReq>()[0].act_id(), 12);
}

// A window row of the shipped table that names no window does nothing when pressed.
TEST_F(WayRowTest, EveryShippedWindowRowNamesAWindowOfTheGame) {
  TablePtr table = GetServerTable("ItemWayTipsConfig");
  ASSERT_TRUE(table);
  int rows = 0;
  // Goes down through every object and array, so the check doesn't depend on how deep the rows lie
  // in the table. It is a std::function because the lambda has to call itself by name. An object
  // counts as a window row only when its fun array starts with a string.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& v) {
    if (v.is_object()) {
      const auto fun = v.find("fun");
      if (fun != v.end() && fun->is_array() && !fun->empty() && (*fun)[0].is_string()) {
        const std::string view = (*fun)[0].get<std::string>();
        // GuideView2 is let through by hand, as it leads to a guide arrow and not to a window; the
        // guide row test below covers it.
        EXPECT_TRUE(ViewName::IsKnown(view) || view == "GuideView2") << v.value("name", "") << ": " << view;
        ++rows;
      }
      for (const auto& [k, x] : v.items()) walk(x);
    } else if (v.is_array()) {
      for (const nlohmann::json& x : v) walk(x);
    }
  };
  walk(*table);
  // Without this the test would pass on a table in which the walk found no window row at all.
  EXPECT_GT(rows, 0);
}

// The key under which a row's value reaches the window depends on the window and the tab: buy_id
// under "all" for the shop, "sub_index" for welfare and bag compose, "tabbarIndex" for bag
// decompose. Except in the shop the value sits under the string key "1", so 3 arrives as {"1": 3}.
TEST_F(WayRowTest, WindowRowsOpenOnTheirTabAndPassTheirValue) {
  struct Case {
    const char* what;
    WayTipRow row;
    std::string_view view;
    int tab;
    std::optional<std::pair<std::string, nlohmann::json>> flush;  // key and parameters
  } cases[] = {
      {"shop with an item", Row(std::string(ViewName::Shop), 1, 2101), ViewName::Shop, 1,
       std::pair{std::string("all"), nlohmann::json{{"buy_id", 2101}}}},
      {"another window with a sub index", Row(std::string(ViewName::Welfare), 2, 3), ViewName::Welfare, 2,
       std::pair{std::string("sub_index"), nlohmann::json{{"1", 3}}}},
      {"bag compose without a recipe", Row(std::string(ViewName::Bag), TabIndex::bag_compose, 7), ViewName::Bag,
       TabIndex::bag_compose, std::pair{std::string("sub_index"), nlohmann::json{{"1", 7}}}},
      {"bag decompose", Row(std::string(ViewName::Bag), TabIndex::bag_decompose, 2), ViewName::Bag,
       TabIndex::bag_decompose, std::pair{std::string("tabbarIndex"), nlohmann::json{{"1", 2}}}},
      {"a window without a tab value", Row(std::string(ViewName::Welfare), 5), ViewName::Welfare, 5, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A window of its own for each case: the first tab shown is the one it loads.
    ViewPtr<RecordingWindow> fresh = MakeView<RecordingWindow>(c.view);
    RecordingWindow* w = fresh.get();
    Go(c.row);
    ASSERT_FALSE(w->opened.empty());
    EXPECT_EQ(w->opened.back(), c.tab);
    // A case that expects no flush starts as found, so it checks the tab alone and doesn't demand
    // that nothing was flushed.
    bool found = !c.flush;
    // A window may be flushed more than once, so one matching flush on the right tab is enough.
    // The contains test must come before the lookup: params is const here, and nlohmann's const
    // operator[] has no defined result for a missing key.
    for (const auto& [tab, params] : w->flushes)
      if (c.flush && tab == c.tab && params.contains(c.flush->first) && params[c.flush->first] == c.flush->second)
        found = true;
    // Collects the flushes as text so that a failure shows what the window got instead.
    std::string seen;
    for (const auto& [tab, params] : w->flushes) seen += std::to_string(tab) + params.dump() + " ";
    EXPECT_TRUE(found) << seen;
  }
}

TEST_F(WayRowTest, AComposeRowOpensTheRecipeOnlyWhenItIsUsable) {
  // Group 1, index 1, entry 2 makes 1041 from open day 5 on.
  const WayTipRow row = Row(std::string(ViewName::Bag), TabIndex::bag_compose, 1, 1, 2);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 90);  // 1041 needs level 80, circle 2
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
  // One day short of the recipe's day. Level and circle are already met, so only the day can
  // refuse the row.
  OtherData::Instance->open_server_day = 4;
  Go(row);
  EXPECT_TRUE(Window(ViewName::Bag)->opened.empty());
  const auto floated = test_support::FloatedErrorTexts();
  EXPECT_NE(std::find(floated.begin(), floated.end(), "功能尚未开启"), floated.end());

  OtherData::Instance->open_server_day = 5;
  Go(row);
  // The whole list is compared, which also shows that the refused press on day 4 didn't open the
  // window later.
  EXPECT_EQ(Window(ViewName::Bag)->opened, std::vector<int>{TabIndex::bag_compose});
  EXPECT_EQ(ComposeItemCtrl::Instance->page1_index, 1);
  EXPECT_EQ(ComposeItemCtrl::Instance->page2_index, 1);
}

TEST_F(WayRowTest, ABossRowOpensOnThePageOfItsBoss) {
  test_support::RaiseRoleForEveryEntry();  // the boss window opens from level 60
  // Boss 701 is on page 1 and 702 on page 2. The page of the boss beats the tab of the row: 701
  // with boss_rare2 in its row still opens boss_rare. An id outside the table lands on boss_rare2,
  // and only a row without a boss uses its own tab.
  BossData::Instance->hunt_boss_page = {{701, 1}, {702, 2}};
  struct Case {
    std::optional<int> boss;
    int row_tab;
    int tab;
  } cases[] = {
      {701, TabIndex::boss_rare2, TabIndex::boss_rare},
      {702, TabIndex::boss_rare, TabIndex::boss_rare2},
      {999, TabIndex::boss_rare, TabIndex::boss_rare2},  // not in the table
      {std::nullopt, TabIndex::boss_rare, TabIndex::boss_rare},
  };
  for (const Case& c : cases) {
    RecordingWindow* w = Window(ViewName::Boss);
    // The window is closed and stepped first, so that each case is a new opening, and its record
    // is emptied so that back() can't return the tab of the case before.
    w->Close();
    h.Step();
    w->opened.clear();
    // Cleared so that the id checked below can come only from this press; the last case expects
    // none and would otherwise see 999.
    BossData::Instance->open_boss_id.reset();
    Go(Row(std::string(ViewName::Boss), c.row_tab, c.boss));
    ASSERT_FALSE(w->opened.empty()) << c.boss.value_or(0);
    EXPECT_EQ(w->opened.back(), c.tab) << c.boss.value_or(0);
    // The id is kept as the row gave it, even 999, which has no page.
    EXPECT_EQ(BossData::Instance->GetOpenBossId(), c.boss);
  }
}

TEST_F(WayRowTest, TheSuperVipRowNeedsTheOpenDayAndTheRecharge) {
  // The shipped offer: from day 3 with 5000 diamonds recharged.
  struct Case {
    int day;
    std::int64_t drawn;
    // Each refused case misses one gate by one: day 2 with enough recharged, then day 3 with 4999.
    // The third meets both exactly, so both limits are inclusive.
    bool opens;
  } cases[] = {{2, 5000, false}, {3, 4999, false}, {3, 5000, true}};
  for (const Case& c : cases) {
    RecordingWindow* w = Window(ViewName::Vip);
    w->Close();
    h.Step();
    w->opened.clear();
    OtherData::Instance->open_server_day = c.day;
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, c.drawn);
    Go(Row(std::string(ViewName::Vip), TabIndex::vip_svip));
    EXPECT_EQ(!w->opened.empty(), c.opens) << c.day << " " << c.drawn;
  }
  // The refusals are counted once after the loop, over the top-right texts of all three cases: two
  // presses refused, one let through.
  int refused = 0;
  for (const engine::RichText* t : SysMsgCtrl::Instance->GetTopRightTexts()) {
    std::string s;
    for (const auto& seg : t->GetElements()) s += seg.text;
    refused += s == "暂未满足开启条件";
  }
  EXPECT_EQ(refused, 2);
}

TEST_F(WayRowTest, TheGuideRowPointsAtTheTimedAwardButtonOnlyOnTabOne) {
  auto button = engine::Node::Create();
  XuiBaseView::GetUiRoot()->AddChild(button);
  ClientCommonButtonDic::Token token =
      ClientCommonButtonDic::Set(CommonButtonType::NAV_TIMEFREEAWARD_BTN, button.get());
  // Opened first so that the test can tell the two rows apart: the tab 2 row leaves this window
  // open, the tab 1 row closes it.
  Window(ViewName::Welfare)->Open(1);
  h.Step();
  Go(Row("GuideView2", 2));
  EXPECT_EQ(GuideCtrl::Instance->GetGuideBy2Node(), nullptr);
  EXPECT_TRUE(Window(ViewName::Welfare)->IsOpen());
  Go(Row("GuideView2", 1));
  // The HUD's left panels re-register their own award button as they show; the row points at
  // whichever is registered.
  ASSERT_NE(GuideCtrl::Instance->GetGuideBy2Node(), nullptr);
  EXPECT_EQ(GuideCtrl::Instance->GetGuideBy2Node()->GetName(), "time_free_award_cell");
  EXPECT_FALSE(Window(ViewName::Welfare)->IsOpen());  // the arrow closes every window first
  // Undoes the AddChild on the UI root above.
  button->RemoveFromParent();
}

// The tip closes only when the row leads somewhere. Both presses use the same open tip, so the
// first proves that it stays and the second that a known window does close it.
TEST_F(WayRowTest, ARowNamingAnUnknownWindowLeavesTheShortageTipOpen) {
  auto* tip = h.Window<XuiBaseView>(ViewName::ShortageItem);
  ASSERT_NE(tip, nullptr);
  tip->Open();
  h.Step(3);
  Go(Row("NoSuchWindow", 1));
  EXPECT_TRUE(tip->IsOpen());
  Go(Row(std::string(ViewName::Welfare), 1));
  EXPECT_FALSE(tip->IsOpen());
}

// A teleId of 0 counts as no teleport, so row b reads but has no button, while an activityId of 0
// still gives one. A fun list that doesn't start with a name, a day range with one number and a
// value that is no object make the whole row unreadable.
TEST(WayRowRead, RowsReadTheirKindAndGoButton) {
  struct Case {
    const char* json;
    bool reads;
    bool go_button;
  } cases[] = {
      {R"({"name": "a", "teleId": 0, "fun": ["Bag", "bag_bag"]})", true, true},
      {R"({"name": "b", "teleId": 0})", true, false},
      {R"({"name": "c", "teleId": 12})", true, true},
      {R"({"name": "d", "activityId": 0})", true, true},
      {R"({"name": "e", "fun": [3]})", false, false},
      {R"({"name": "f", "openServerDay": [1]})", false, false},
      {R"([1, 2])", false, false},
  };
  for (const Case& c : cases) {
    const std::optional<WayTipRow> row = ReadWayTipRow(nlohmann::json::parse(c.json));
    ASSERT_EQ(row.has_value(), c.reads) << c.json;
    if (row) {
      EXPECT_EQ(row->HasGoButton(), c.go_button) << c.json;
    }
  }
  // A row reads without a name as well. The tab is written as a name and comes back as its
  // TabIndex number, and the values after it fill a, b and c in order, so c is 3.
  const std::optional<WayTipRow> named =
      ReadWayTipRow(nlohmann::json::parse(R"({"fun": ["Bag", "bag_storage", 1, 2, 3]})"));
  ASSERT_TRUE(named);
  EXPECT_EQ(named->tab, TabIndex::bag_storage);
  EXPECT_EQ(named->c, 3);
}

// Both ends of a day range are inclusive: day 4 still shows "days 2-4", and a range of 5 to 5
// lasts one day. A row without a range stays on each day tried, and the rows keep their order.
TEST(WayRowRead, OnlyTheRowsOfTheDayRemain) {
  std::vector<WayTipRow> rows(3);
  rows[0].name = "always";
  rows[1].name = "days 2-4";
  rows[1].openServerDay = std::pair{2, 4};
  rows[2].name = "day 5";
  rows[2].openServerDay = std::pair{5, 5};
  auto names = [](const std::vector<WayTipRow>& list) {
    std::vector<std::string> out;
    for (const WayTipRow& r : list) out.push_back(r.name);
    return out;
  };
  EXPECT_EQ(names(WayTips::OnDay(rows, 1)), (std::vector<std::string>{"always"}));
  EXPECT_EQ(names(WayTips::OnDay(rows, 4)), (std::vector<std::string>{"always", "days 2-4"}));
  EXPECT_EQ(names(WayTips::OnDay(rows, 5)), (std::vector<std::string>{"always", "day 5"}));
}

}  // namespace
