// The new-server offers window: its page buttons by day and offer, the opening selection and the
// red dots; the boss page's strip, slide, swipe, claim and location pop-up with its teleport
// buttons; and the boss tracker.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/config_manager.h"
#include "core/scene_event_type.h"
#include "engine/game_scene.h"
#include "engine/anim_sprite.h"
#include "engine/list_view.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/boss_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/openserviceacitivity/xinqutehui/cell/xin_qu_te_hui_boss_cells.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_ladder_pages.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_link_pages.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page1.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page10.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page5.h"
#include "game/openserviceacitivity/xinqutehui/xin_qu_te_hui_views.h"
#include "game/common/common_data_manager.h"
#include "game/common/obj_attr.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "openserviceacitivity.pb.h"
#include "other.pb.h"
#include "runtime/format_text.h"
#include "runtime/fun_open_rules.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"
#include "support/zone_scope.h"

namespace {
namespace T = TabIndex;
constexpr std::int64_t kOpenUtc = 1714555800;       // 2024-05-01 09:30 UTC
constexpr std::int64_t kOpenMidnight = 1714521600;  // 2024-05-01 00:00 UTC

// Three groups of four; group g's boss b lives in scene g (the last boss of group 3 also in 1).
nlohmann::json ThreeGroups() {
  // Monster ids are 1000 * group + boss and teleport ids 100 + boss. Group 2's boss 3 is monster
  // 2003 in scene 2 with teleport 103. Teleport ids repeat from group to group, so a teleport id
  // alone does not tell which group a link belongs to.
  nlohmann::json groups = nlohmann::json::array();
  for (int g = 1; g <= 3; ++g) {
    nlohmann::json row;
    row["title"] = "group" + std::to_string(g);
    row["awards"] =
        nlohmann::json::parse(R"([{"type": 0, "id": 2001, "count": 1}, {"type": 0, "id": 2073, "count": 2}])");
    row["showBoss"] = nlohmann::json::array();
    row["linkConfig"] = nlohmann::json::array();
    for (int b = 1; b <= 4; ++b) {
      const int monster = 1000 * g + b;
      row["showBoss"].push_back(monster);
      nlohmann::json links = nlohmann::json::array({{{"sceneId", g}, {"teleId", 100 + b}, {"monsterId", monster}}});
      // Monster 3004 gets a second link to scene 1. This makes its pop-up two rows long and also
      // puts it in scene 1's tracker next to group 1.
      if (g == 3 && b == 4) links.push_back({{"sceneId", 1}, {"teleId", 200}, {"monsterId", monster}});
      row["linkConfig"].push_back(links);
    }
    groups.push_back(row);
  }
  return {{"activityDesc", "desc"}, {"groups", groups}};
}

// A missing node and a node that is no widget both count as not enabled, so a true answer also
// proves that the widget is there.
bool Enabled(engine::Node* n) {
  auto* w = dynamic_cast<engine::Widget*>(n);
  return w && w->IsEnabled();
}

std::string Text(engine::Node* n) {
  auto* t = dynamic_cast<engine::Text*>(n);
  return t ? t->GetString() : "<none>";
}

// 2500 diamonds and 55 boss points give 30 coins; items 1 and 3 are left 5 and 9 times, item 2 none.
SCOpenSerItemExchangeData ExchangeData(std::int64_t used) {
  // The exchange test elsewhere gets 25 coins from 2500 diamonds, so the 55 points add the other 5
  // of the 30. `used` is taken off that total: ExchangeData(12) leaves 18 and ExchangeData(0)
  // leaves 30.
  SCOpenSerItemExchangeData msg;
  auto* d = msg.mutable_exchangedata();
  d->set_totalcharge(2500);
  d->set_boss_jifen(55);
  d->set_has_use(used);
  for (auto [pos, count] : {std::pair{1, 5}, std::pair{2, 0}, std::pair{3, 9}}) {
    auto* n = d->add_itemexchange_info_t();
    n->set_pos(pos);
    n->set_count(count);
  }
  return msg;
}
}  // namespace

// Fixture for the offers window, its pages and the tracker. It starts at noon of day 3 with the
// three-group boss table and every boss alive. Helpers push server messages and run the frames
// needed for open windows to redraw, so a test can read nodes right after a helper returns.
class XinQuTeHuiTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    // The table has to be in place before InitBossData builds the groups from it, and the server's
    // kill state comes last, because it is laid over those groups. Tests that change the table
    // repeat the same three steps.
    bosses_.Set(std::make_shared<const nlohmann::json>(ThreeGroups()));
    Data().InitBossData();
    Day(3);
    Bosses({});
  }
  // The server's detail of one boss (no link counts), as the page shows it two frames later.
  void PushBossDetail(int group, int boss) {
    // Both numbers are places in the boss table, counted from 1, and not places on the strip,
    // which sorts its groups by state.
    SCXQTHBossDetail detail;
    detail.mutable_bossdetail()->set_groupindex(group);
    detail.mutable_bossdetail()->set_monsterindex(boss);
    h.Push(detail);
    h.Step(2);
  }
  void TearDown() override {
    // Resets the audit flag here so that it is cleared even when an ASSERT ends a test early.
    Globals().IS_AUDIT_VERSION = false;
    InGameTest::TearDown();
  }
  OpenServiceAcitivityCtrl& Ctrl() { return *OpenServiceAcitivityCtrl::Instance; }
  OpenServiceAcitivityData& Data() { return *OpenServiceAcitivityData::Instance; }
  // The server's day and its clock at noon of that day.
  void Day(int day) {
    SCOpenServerDays msg;
    msg.set_open_server_day(day);
    msg.set_open_server_time(kOpenUtc);
    h.Push(msg);
    SCServerTime clock;
    // The clock always goes along with the day. Day(8) sets it seven days and twelve hours after
    // the opening midnight, so rules that read the clock and rules that read the day number agree.
    clock.set_server_time(kOpenMidnight + (day - 1) * 86400 + 12 * 3600);
    h.Push(clock);
    h.Step(2);
  }
  // Per group: (index, kill bits, group reward mark, extra mark); the groups not named alive and
  // unclaimed, as the server reports every group.
  void Bosses(const std::vector<std::tuple<int, std::uint32_t, int, int>>& groups) {
    // In the kill bits, the lowest bit is boss 1: 0b0011 means that bosses 1 and 2 are dead, and
    // 0xF that all four are. A mark of 2 means the reward is fetched. All three groups are sent
    // each time, so a call also resets the groups it does not name.
    SCGetBossMsg msg;
    for (int index = 1; index <= 3; ++index) {
      std::tuple<int, std::uint32_t, int, int> row{index, 0, 0, 0};
      for (const auto& g : groups)
        if (std::get<0>(g) == index) row = g;
      auto* g = msg.add_boss_group();
      g->set_group_index(index);
      g->set_mark(std::get<1>(row));
      g->set_get_mark(std::get<2>(row));
      g->set_get_extramark(std::get<3>(row));
    }
    h.Push(msg);
    h.Step(2);
  }
  // Without a tab the window is opened with no page asked for. The three frames let it build and
  // flush before its pages are read. A second call on an open window goes the same way.
  XinQuTeHuiView* Open(std::optional<int> tab = std::nullopt) {
    ViewManager::Instance->Open(ViewName::XinQuTeHuiView, tab);
    h.Step(3);
    return h.Window<XinQuTeHuiView>(ViewName::XinQuTeHuiView);
  }
  XinQuTeHuiPage1* BossPage(XinQuTeHuiView* v) { return v ? dynamic_cast<XinQuTeHuiPage1*>(v->GetPage(1)) : nullptr; }
  // Every strip position the page takes over the next second, changes only.
  std::vector<double> StripPath(XinQuTeHuiPage1& page) {
    // The starting position is the first entry, so a slide of ten moves gives eleven values.
    // Comparing with the last value drops the frames in which the strip stands still.
    std::vector<double> xs{page.GetStripX()};
    for (int f = 0; f < 60; ++f) {
      h.Step();
      if (page.GetStripX() != xs.back()) xs.push_back(page.GetStripX());
    }
    return xs;
  }
  // Plays one finger from the middle of the pane by dx sideways, with a stop halfway. A negative
  // dx goes to the left. The ASSERT leaves only this function, so the caller runs on after a
  // missing pane and fails at its own checks.
  void Swipe(engine::Node* pane, double dx) {
    engine::GameScene* scene = engine::GameScene::Current();
    ASSERT_TRUE(scene && pane);
    const engine::Size s = pane->GetContentSize();
    // Touches are given in world coordinates, so the middle of the pane is converted from its own
    // space first.
    const engine::Vec2 at = pane->ConvertToWorldSpace({s.width / 2, s.height / 2});
    scene->Input().TouchBegan(90, at);
    h.Step();
    scene->Input().TouchMoved(90, {at.x + dx / 2, at.y});
    scene->Input().TouchMoved(90, {at.x + dx, at.y});
    scene->Input().TouchEnded(90, {at.x + dx, at.y});
  }

  ScopedNamedTable bosses_{"OpenServerBossConfig"};
  const test_support::ZoneScope zone_{"UTC"};
};

// ---- the window ----

TEST_F(XinQuTeHuiTest, TheEntryShowsThroughDayEightWithEverythingFetchedAndNotOnDayNine) {
  Bosses({{1, 0xF, 2, 2}, {2, 0xF, 2, 2}, {3, 0xF, 2, 2}});
  SCOpenServerChargeReward tiers;
  // Reports every tier up to 20 as fetched. Together with the fetched groups above this leaves
  // nothing to claim, so the entry on day 8 must come from the day alone.
  for (int t = 1; t <= 20; ++t) {
    auto* s = tiers.add_reward_state();
    s->set_pos(t);
    s->set_state(2);
  }
  h.Push(tiers);
  h.Step(2);
  ASSERT_FALSE(Data().IsShowXQTHRechargeBtn()) << "every accumulated-recharge tier fetched";
  Day(8);
  EXPECT_TRUE(FunOpenRules::Check(ViewName::XinQuTeHuiView));
  ASSERT_TRUE(Open());
  EXPECT_TRUE(h.Window<XinQuTeHuiView>(ViewName::XinQuTeHuiView)->IsOpen());
  Day(9);
  // From day 9 on the entry depends only on the two limited offers. The first check ties it to
  // them, and the next one settles that neither is running here, so the entry is gone.
  EXPECT_EQ(FunOpenRules::Check(ViewName::XinQuTeHuiView),
            OpenServiceAcitivityData::CheckXQTHLimitedTimeGiftBtn() ||
                OpenServiceAcitivityData::CheckOpenXQTHLimitedTimeRecharge());
  EXPECT_FALSE(FunOpenRules::Check(ViewName::XinQuTeHuiView)) << "no limited offer runs on the road";
}

TEST_F(XinQuTeHuiTest, ButtonsFollowThePageNameOrderAndEachPagesRule) {
  auto tabs = [this](int day, bool audit) {
    std::vector<int> out;
    for (const XinQuTeHuiBtnData& b : XinQuTeHuiView::ListedButtons(day, audit, Data())) out.push_back(b.index);
    return out;
  };
  // Groups open, gifts unbought, recharge tiers unfetched; no limited offer runs.
  const bool gifts = Data().IsShowGiftTab();
  // Pages 4, 11 and 12 are missing: page 4 never gets a button in these tests, and the other two
  // need a running limited offer. Page 10 is added only if the gift data has something to buy, so
  // the expectation follows that data.
  std::vector<int> day7 = {1, 2, 3, 5, 6, 7, 8, 9};
  if (gifts) day7.push_back(10);
  EXPECT_EQ(tabs(7, false), day7);
  std::vector<int> day8 = {1, 9};
  if (gifts) day8.push_back(10);
  Day(8);
  EXPECT_EQ(tabs(8, false), day8) << "pages 2, 3, 5 to 8 end with day 7";
  EXPECT_EQ(tabs(8, true), (std::vector<int>{1})) << "the store-review build lists the boss page alone";
  Bosses({{1, 0xF, 2, 2}, {2, 0xF, 2, 2}, {3, 0xF, 2, 2}});
  EXPECT_EQ(tabs(8, true), (std::vector<int>{1})) << "also with every group fetched";
  // With all groups fetched the boss page drops out and page 9 leads the list. The store-review
  // list just above keeps the boss page in the same state.
  EXPECT_EQ(tabs(8, false).front(), 9) << "a fetched boss hunt has no button";
  // Names come from the page-name table by tab.
  const std::vector<XinQuTeHuiBtnData> named = XinQuTeHuiView::ListedButtons(8, false, Data());
  ASSERT_FALSE(named.empty());
  EXPECT_EQ(named.front().name, "累计充值");
}

TEST_F(XinQuTeHuiTest, DuringTheOffersTheExchangePageWaitsForItsTablesFirstDay) {
  const std::string path = "scripts/config/server/config/activityconfig/OpenServer/OpenServerItemExchangeConfig";
  TablePtr shipped = OpenServiceAcitivityData::GetServerCfg("OpenServerItemExchangeConfig");
  ASSERT_TRUE(shipped && shipped->is_object());
  // Takes the changed table out again when the test ends, also when a failed ASSERT returns early,
  // so that later reads do not find it.
  struct Restore {
    std::string path;
    ~Restore() { ConfigManager::Instance->cfg_list.erase(path); }
  } restore{path};
  auto listed = [this](int day) {
    for (const XinQuTeHuiBtnData& b : XinQuTeHuiView::ListedButtons(day, false, Data()))
      if (b.index == T::xinqutehui_page5) return true;
    return false;
  };
  // With openday 3 the page is missing on day 2 and there on day 3. With openday 9 it is still
  // missing on day 7, the offers' last day. On day 8 an openday of 1 does not help, because the
  // offers are over.
  struct Case {
    int openday, day;
    bool listed;
  };
  // The offers run through day 7; after them the page follows the other day-7 pages.
  for (const Case& c : {Case{3, 2, false}, Case{3, 3, true}, Case{9, 7, false}, Case{1, 8, false}}) {
    // Only openday is changed on a copy of the shipped record, so the page's other conditions stay
    // as they are. The record is stored in a list of one, while GetServerCfg gave out the record
    // itself.
    nlohmann::json record = *shipped;
    record["openday"] = c.openday;
    ConfigManager::Instance->cfg_list[path] =
        ConfigManager::CfgRecord{std::make_shared<const nlohmann::json>(nlohmann::json::array({record})), 0};
    Day(c.day);
    EXPECT_EQ(listed(c.day), c.listed) << "openday " << c.openday << ", day " << c.day;
  }
}

TEST_F(XinQuTeHuiTest, OpeningSelectsTheAskedPageWhenListedAndOtherwiseTheFirstButton) {
  Globals().IS_AUDIT_VERSION = false;
  // Lights the window's own dot before opening, so the 0 found afterwards shows that opening put
  // it out.
  Data().SetXinQuTeHuiTips(1);
  XinQuTeHuiView* v = Open(T::xinqutehui_page7);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->GetShowIndex(), T::xinqutehui_page7);
  // The two indexes differ: GetShowIndex is the tab number, while GetSelectPageIndex is the place
  // in the button list, counted from 1, hence the minus one for the vector.
  EXPECT_EQ(v->GetBtnData().at(static_cast<std::size_t>(v->GetSelectPageIndex() - 1)).index, 7);
  EXPECT_EQ(Data().GetXinQuTeHuiTips(), 0) << "no limited recharge: the window's own dot goes out";
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::XinQuTeHui), 0);
  v->Close();
  h.Step(2);
  // Closing forgets the selection, so the next opening starts from its own request.
  EXPECT_EQ(v->GetSelectPageIndex(), 0);
  // Page 4 has no button: the first listed one is shown.
  v = Open(T::xinqutehui_page4);
  // A place of 0 means that the asked page was not found among the buttons. The page shown is then
  // the first button's.
  EXPECT_EQ(v->GetSelectPageIndex(), 0);
  EXPECT_EQ(v->GetShowIndex(), v->GetBtnData().front().index);
  // A tap on another button shows its page.
  ASSERT_TRUE(v->GetBtnList());
  BaseRender* third = v->GetBtnList()->GetItemAt(3);
  ASSERT_TRUE(third);
  ASSERT_TRUE(h.Click(third));
  h.Step(2);
  EXPECT_EQ(v->GetShowIndex(), v->GetBtnData().at(2).index);
  EXPECT_EQ(
      XinQuTeHuiView::PagePictures(T::xinqutehui_page4),
      std::make_pair(std::string("res/xui/painting/xfth_bg14.jpg"), std::string("res/xui/painting/xfth_bg15.jpg")));
  EXPECT_EQ(XinQuTeHuiView::PagePictures(T::xinqutehui_page11).first, "res/xui/painting/xfth_bg17.png");
  // Page 8 has no picture of its own, and the result is a pair of empty strings.
  EXPECT_EQ(XinQuTeHuiView::PagePictures(T::xinqutehui_page8), std::make_pair(std::string(), std::string()));
}

TEST_F(XinQuTeHuiTest, BuyingTheLastGiftDropsItsPageAndReturnsToTheFirstButton) {
  Globals().IS_AUDIT_VERSION = false;
  ASSERT_TRUE(Data().IsShowGiftTab());
  XinQuTeHuiView* v = Open(T::xinqutehui_page7);
  ASSERT_TRUE(v);
  ASSERT_EQ(v->GetShowIndex(), T::xinqutehui_page7);
  // An answer that leaves something to buy changes nothing.
  SCGetOpenServerGift some;
  // An answer with no bought group at all still refreshes the window. As gifts remain to buy, the
  // page on show must not move.
  h.Push(some);
  h.Step(2);
  EXPECT_EQ(v->GetShowIndex(), T::xinqutehui_page7);
  // Every ladder bought out: the gift page loses its button and the first button is shown.
  SCGetOpenServerGift all;
  // Reports each gift type at its last bag with state 1, the index being the length of the ladder.
  // Covering every type of the gift data is needed, since one ladder left over would keep the gift
  // page listed.
  for (const OpenServerGiftGroup* g : Data().GetGiftData()) {
    OpenServerBuyInfoGroup* b = all.add_buy_info_group();
    b->set_gift_type(g->gift_type);
    b->set_index(static_cast<int>(g->entries.size()));
    b->set_state(1);
  }
  h.Push(all);
  h.Step(3);
  ASSERT_FALSE(Data().IsShowGiftTab());
  ASSERT_FALSE(v->GetBtnData().empty());
  // The button is gone, and although page 7 was on show and is still listed, the window has gone
  // back to the first button.
  for (const XinQuTeHuiBtnData& b : v->GetBtnData()) EXPECT_NE(b.index, T::xinqutehui_page10);
  EXPECT_EQ(v->GetShowIndex(), v->GetBtnData().front().index);
  // Asked for the gift page now, the window opens on the first button.
  v->Close();
  h.Step(2);
  v = Open(T::xinqutehui_page10);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->GetShowIndex(), v->GetBtnData().front().index);
}

TEST_F(XinQuTeHuiTest, PageButtonsShowTheirOwnRedDotsAndTheLimitedRechargeAlways) {
  // Group 2 is completely killed and its reward not fetched, which makes the boss check count 1
  // and lights page 1.
  Bosses({{2, 0xF, 0, 0}});
  ASSERT_EQ(Data().CheckXQTHBoss(), 1);
  struct Row {
    int tab;
    bool dot;
  };
  // Page 12 shows its dot although no recharge record was pushed, so its dot does not depend on
  // data. Pages 3, 4, 6, 8, 10 and 11 show none.
  for (const Row& r : {Row{1, true}, Row{3, false}, Row{4, false}, Row{6, false}, Row{8, false}, Row{10, false},
                       Row{11, false}, Row{12, true}})
    EXPECT_EQ(XinQuTeHuiBtnCell::PageTips(r.tab, Data()), r.dot) << "tab " << r.tab;
  Bosses({{2, 0xF, 2, 0}});
  EXPECT_FALSE(XinQuTeHuiBtnCell::PageTips(1, Data())) << "a fetched group counts no more";
  // The drawn cell follows its page's check when the list rebuilds.
  XinQuTeHuiView* v = Open(T::xinqutehui_page1);
  ASSERT_TRUE(v && v->GetBtnList());
  BaseRender* boss_btn = v->GetBtnList()->GetItemAt(1);
  ASSERT_TRUE(boss_btn);
  engine::Node* dot = boss_btn->FindDescendantByName("tipsPic");
  ASSERT_TRUE(dot);
  // Group 2 is fetched by now and nothing else is claimable, so the drawn dot agrees with PageTips
  // for page 1.
  EXPECT_FALSE(dot->IsVisible());
  // The selected button lights its background and label; the others stay plain.
  for (int pos : {1, 2}) {
    BaseRender* btn = v->GetBtnList()->GetItemAt(pos);
    ASSERT_TRUE(btn);
    auto* label = dynamic_cast<engine::Text*>(btn->FindDescendantByName("eqName"));
    ASSERT_TRUE(label);
    EXPECT_EQ(btn->FindDescendantByName("selectbg")->IsVisible(), pos == 1) << pos;
    EXPECT_EQ(label->GetTextColor(), XuiParseColor(pos == 1 ? "ffe38c" : "877a69").value()) << pos;
  }
  Bosses({{1, 0xF, 0, 0}});
  RemindManager::Instance->DoRemind(RemindName::XinQuTeHuiBoss);
  h.Step(2);
  // The list may have rebuilt its cells since the reminder ran, so the button is looked up again
  // before its dot is read.
  boss_btn = v->GetBtnList()->GetItemAt(1);
  EXPECT_TRUE(boss_btn->FindDescendantByName("tipsPic")->IsVisible());
}

TEST_F(XinQuTeHuiTest, OfferDotsCountWhatCanBeTakenWhileTheOffersRunAndTheRechargeAlsoAfter) {
  // Spend gifts: the first tier needs 200 spent.
  auto spend = [&](std::int64_t gold, int state_1) {
    // Sends the amount spent and the states of two tiers. Tier 2 is reported as 0 each time, so
    // only tier 1 changes between the calls.
    SCOpenSerConsumeData msg;
    msg.set_gold(gold);
    for (int pos : {1, 2}) {
      OpenServerPosState* s = msg.add_state_list();
      s->set_pos(pos);
      s->set_state(pos == 1 ? state_1 : 0);
    }
    h.Push(msg);
    h.Step();
  };
  // The page buttons that carry a dot of their own, each following its own offer.
  auto dots = [this] {
    // Collects the lit tabs in rising order. Each offer below is switched on in turn and left on,
    // so the list grows by one tab at a time and would show a dot that follows the wrong offer.
    std::vector<int> out;
    for (int tab : {2, 5, 7, 9})
      if (XinQuTeHuiBtnCell::PageTips(tab, Data())) out.push_back(tab);
    return out;
  };
  // 199 is one short of the first tier and 200 reaches it exactly, so the limit itself counts as
  // reached.
  spend(199, 0);
  EXPECT_EQ(Data().CheckXQTHConsume(), 0);
  EXPECT_EQ(dots(), std::vector<int>{});
  spend(200, 0);
  EXPECT_EQ(Data().CheckXQTHConsume(), 1);
  EXPECT_EQ(dots(), std::vector<int>{2});
  spend(200, 2);
  EXPECT_EQ(Data().CheckXQTHConsume(), 0) << "the reachable tier is fetched";
  // Makes tier 1 claimable again, so page 2 stays lit in the combined lists that follow.
  spend(200, 0);

  // Exchange: the cheapest item costs 10 coins; 25 earned from 2500 diamonds, 16 spent.
  EXPECT_EQ(Data().CheckXQTHExchange(), 0) << "no coins known yet";
  auto exchange = [&](std::int64_t charge, std::int64_t used) {
    SCOpenSerItemExchangeData msg;
    msg.mutable_exchangedata()->set_totalcharge(charge);
    msg.mutable_exchangedata()->set_has_use(used);
    h.Push(msg);
    h.Step();
  };
  // 25 coins less 16 leaves 9, one short of the cheapest item at 10. With 15 spent exactly 10 are
  // left, which is enough.
  exchange(2500, 16);
  EXPECT_EQ(Data().CheckXQTHExchange(), 0);
  exchange(2500, 15);
  EXPECT_EQ(Data().CheckXQTHExchange(), 1);
  EXPECT_EQ(dots(), (std::vector<int>{2, 5}));

  // Rebate: only group 1's claimable tiers count.
  auto rebate = [&](int group) {
    // Sends a single claimable tier for the given group. The same tier lights nothing as group 2
    // and lights page 7 as group 1.
    SCOpenSerRebateData msg;
    OpenServerRebateGroup* g = msg.add_data_info();
    g->set_group(group);
    OpenServerPosState* s = g->add_state();
    s->set_pos(2);
    s->set_state(1);
    h.Push(msg);
    h.Step();
  };
  rebate(2);
  EXPECT_EQ(Data().CheckXQTHRebate(), 0);
  rebate(1);
  EXPECT_EQ(Data().CheckXQTHRebate(), 1);
  EXPECT_EQ(dots(), (std::vector<int>{2, 5, 7}));

  // Accumulated recharge: a claimable tier.
  SCOpenServerChargeReward charge;
  charge.set_charge_money(100);
  OpenServerPosState* s = charge.add_reward_state();
  s->set_pos(2);
  s->set_state(1);
  h.Push(charge);
  h.Step();
  EXPECT_EQ(Data().CheckXQTHRecharge(), 1);
  EXPECT_EQ(dots(), (std::vector<int>{2, 5, 7, 9}));

  // The offers over: only the recharge still counts.
  Day(8);
  // Nothing was claimed in between; only the day changed. The offers' checks go to 0 because the
  // offers are closed, while the recharge does not look at that.
  EXPECT_FALSE(OpenServiceAcitivityData::CheckOpenXQTH());
  EXPECT_EQ(Data().CheckXQTHConsume(), 0);
  EXPECT_EQ(Data().CheckXQTHExchange(), 0);
  EXPECT_EQ(Data().CheckXQTHRebate(), 0);
  EXPECT_EQ(Data().CheckXQTHRecharge(), 1);
  EXPECT_EQ(dots(), std::vector<int>{9});
}

// ---- the boss page ----

TEST_F(XinQuTeHuiTest, TheStripRestsOnTheFirstOpenGroupAfterItsDelayAndSlidesInTenStepsOf72) {
  Bosses({{1, 0xF, 2, 0}, {2, 0xF, 2, 0}});
  XinQuTeHuiPage1* page = BossPage(Open(T::xinqutehui_page1));
  ASSERT_TRUE(page);
  // Groups 1 and 2 have their reward fetched, so group 3 is the first open one. The page number is
  // set at once, while the strip moves only after the delay.
  EXPECT_EQ(page->GetNowPage(), 3);
  EXPECT_TRUE(page->IsDelayMovePending());
  EXPECT_EQ(page->GetStripX(), 0) << "the strip waits at its start";
  // New data while the move waits is dropped, not queued.
  Bosses({});
  EXPECT_EQ(page->GetNowPage(), 3);
  h.Advance(0.35);
  // Each group is 720 wide, so page 3 rests at -2 * 720 = -1440.
  EXPECT_EQ(page->GetStripX(), -1440);
  EXPECT_EQ(Ctrl().xinqutehuiCurPage, 3);

  ASSERT_TRUE(h.Click("leftBtn"));
  // The path is read over a full second, longer than the slide takes. Ten steps of 72 make the 720
  // of one group, and the strip ends at -720, the rest position of page 2.
  const std::vector<double> path = StripPath(*page);
  ASSERT_EQ(path.size(), 11u) << "ten moves";
  for (std::size_t i = 1; i < path.size(); ++i) EXPECT_EQ(path[i] - path[i - 1], 72) << "step " << i;
  EXPECT_EQ(path.back(), XinQuTeHuiPage1::RestX(2));
  EXPECT_EQ(page->GetNowPage(), 2);
  EXPECT_FALSE(page->IsSliding());
}

TEST_F(XinQuTeHuiTest, ASwipeTurnsTheGroupOnlyPastTheThresholdAndNotPastEitherEnd) {
  XinQuTeHuiView* v = Open(T::xinqutehui_page1);
  XinQuTeHuiPage1* page = BossPage(v);
  ASSERT_TRUE(page);
  // The opening move is still pending before this; the swipes start only after it has come to
  // rest.
  h.Advance(0.35);
  ASSERT_EQ(page->GetNowPage(), 1);
  engine::Node* pane = v->GetNode("clickPane");
  // Each row starts from the page the row before it reached. Going left, 150 does not turn and 210
  // does; going right, 180 does not and 260 does. The row with -300 is long enough but stands on
  // the last page already, so it stays on 3.
  struct Row {
    double dx;
    int page;
  };
  // Finger to the left moves to later groups; 150 is short of the turn.
  for (const Row& r : {Row{-150, 1}, Row{120, 1}, Row{-250, 2}, Row{-210, 3}, Row{-300, 3}, Row{180, 3}, Row{260, 2}}) {
    Swipe(pane, r.dx);
    // Long enough for the ten-step slide to finish before the position is compared with its rest
    // value.
    h.Advance(0.7);
    EXPECT_EQ(page->GetNowPage(), r.page) << "swipe " << r.dx;
    EXPECT_EQ(page->GetStripX(), XinQuTeHuiPage1::RestX(r.page)) << "swipe " << r.dx;
  }
}

TEST_F(XinQuTeHuiTest, TheClaimNamesTheShownGroupsConfigIndexAfterAReSort) {
  // Group 1 fully fetched sorts last; group 2, all killed, is shown first.
  Bosses({{1, 0xF, 2, 2}, {2, 0xF, 0, 0}});
  ASSERT_EQ(Data().GetBossInfo().front().index, 2);
  XinQuTeHuiPage1* page = BossPage(Open(T::xinqutehui_page1));
  ASSERT_TRUE(page);
  h.Advance(0.35);
  ASSERT_EQ(page->GetNowPage(), 1);
  ASSERT_TRUE(h.Click("bossGetGiftBtn"));
  h.Step();
  const auto sent = h.Sent<CSGetBossRewardReq>();
  ASSERT_EQ(sent.size(), 1u);
  // The strip shows page 1, but the group there has config index 2, and it is the index that goes
  // out. Sending the page number would claim the reward of group 1.
  EXPECT_EQ(sent[0].reward_id(), 2);
  EXPECT_EQ(sent[0].reward_type(), 0);
}

TEST_F(XinQuTeHuiTest, AMapButtonAsksItsGroupAndPlaceAndTheAnswerFillsThatGroupsPopUp) {
  Bosses({{1, 0xF, 2, 2}});  // group 1 now sorts last: the strip starts with group 2
  XinQuTeHuiView* v = Open(T::xinqutehui_page1);
  XinQuTeHuiPage1* page = BossPage(v);
  ASSERT_TRUE(page && page->GetBossList());
  h.Advance(0.35);
  ASSERT_TRUE(h.Click("rightBtn"));
  h.Advance(0.7);
  // The sixth cell is group 3's second boss.
  BaseRender* cell = page->GetBossList()->GetItemAt(6);
  // With four bosses to a group, cell 6 is the second cell of the second group on the strip. The
  // order is 2, 3, 1 here, so that group has index 3.
  ASSERT_TRUE(cell);
  ASSERT_TRUE(h.Click(cell->FindDescendantByName("btn_map")));
  h.Step();
  const auto asked = h.Sent<CSXQTHBossDetail>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].groupindex(), 3);
  EXPECT_EQ(asked[0].monsterindex(), 2);

  // An answer for group index 2, boss 4, fills group 2's links with their counts.
  SCXQTHBossDetail detail;
  // The answer names group 2 while the strip shows group 3. The pop-up must follow the answer, so
  // the rows checked below belong to group 2: monster 2004 with teleport 104.
  detail.mutable_bossdetail()->set_groupindex(2);
  detail.mutable_bossdetail()->set_monsterindex(4);
  auto* n = detail.mutable_bossdetail()->add_num_list();
  // The position is that of the link within the boss's list, and its count is written behind the
  // button's name in brackets.
  n->set_pos(1);
  n->set_count(7);
  h.Push(detail);
  h.Step(2);
  ASSERT_TRUE(page->GetTeleList());
  ASSERT_EQ(page->GetTeleList()->GetCount(), 1);
  const auto* row = page->GetTeleList()->GetItemAt(1)->GetDataAs<XinQuTeHuiTrackLink>();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->sceneId, 2);
  EXPECT_EQ(row->monsterId, 2004);
  EXPECT_EQ(row->teleId, 104);
  EXPECT_NE(row->btnName.find("(7)"), std::string::npos);
  EXPECT_TRUE(v->GetNode("layout_bossMap")->IsVisible());
  EXPECT_EQ(v->GetNode("img9_itemtips_bg")->GetContentSize().height, 20 + 57);

  // A group or boss the table lacks shows nothing.
  ASSERT_TRUE(h.Click("layout_touch_1"));
  h.Step();
  // Makes sure that the pop-up is shut before the bad answers are pushed, so that a hidden pop-up
  // afterwards means none of them opened it.
  ASSERT_FALSE(v->GetNode("layout_bossMap")->IsVisible());
  // Group 9 does not exist, boss 5 is one past the four of group 2, and boss 0 lies below the
  // first place, since places count from 1.
  for (auto [group, boss] : {std::pair{9, 1}, std::pair{2, 5}, std::pair{2, 0}}) {
    detail.mutable_bossdetail()->set_groupindex(group);
    detail.mutable_bossdetail()->set_monsterindex(boss);
    h.Push(detail);
    h.Step(2);
    EXPECT_FALSE(v->GetNode("layout_bossMap")->IsVisible()) << group << "/" << boss;
  }
}

TEST_F(XinQuTeHuiTest, ATeleportButtonTeleportsClosesAndTracksOnceAfterItsDelay) {
  XinQuTeHuiView* v = Open(T::xinqutehui_page1);
  XinQuTeHuiPage1* page = BossPage(v);
  ASSERT_TRUE(page);
  PushBossDetail(3, 4);
  ASSERT_TRUE(page->GetTeleList());
  ASSERT_EQ(page->GetTeleList()->GetCount(), 2) << "group 3's last boss has two links";
  // The first link leads to scene 3, where the role is not: tracking waits for the delay.
  auto tap_first = [&] {
    // The asserts in this lambda leave only the lambda. The checks after each call on what was
    // sent would then fail by themselves.
    BaseRender* first = page->GetTeleList()->GetItemAt(1);
    ASSERT_TRUE(first);
    engine::Node* btn = first->FindDescendantByName("btn");
    ASSERT_TRUE(btn && btn->IsVisible());
    EXPECT_FALSE(first->FindDescendantByName("btn2")->IsVisible());
    ASSERT_TRUE(h.Click(btn));
    h.Step();
  };
  tap_first();
  const auto teleports = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_FALSE(teleports.empty());
  EXPECT_EQ(teleports.back().tele_id(), 104);
  EXPECT_FALSE(v->IsOpen());
  // The teleport goes out at once and the window closes, but the tracking request still waits for
  // its delay.
  EXPECT_TRUE(h.Sent<CSTrackBossReq>().empty());
  // Opened again before the delay, a second tap replaces the pending request.
  v = Open(T::xinqutehui_page1);
  // The window was closed, so the detail has to be pushed again to fill the pop-up before the
  // second tap.
  PushBossDetail(3, 4);
  tap_first();
  h.Advance(0.6);
  const auto tracks = h.Sent<CSTrackBossReq>();
  // Two taps, one request: the second tap replaced the one still waiting. It names scene 3 and
  // monster 3004, from the first link of group 3's last boss.
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks[0].type(), 0);
  EXPECT_EQ(tracks[0].sceneid(), 3);
  EXPECT_EQ(tracks[0].monsterid(), 3004);
}

TEST_F(XinQuTeHuiTest, ArrowsTipsAndTheClaimFollowTheShownGroupAndAJumpPicksItsGroup) {
  // Group 1 all killed and claimable, group 2 partly killed, group 3 fetched.
  Bosses({{1, 0xF, 0, 0}, {2, 0b0001, 0, 0}, {3, 0xF, 2, 0}});
  XinQuTeHuiView* v = Open(T::xinqutehui_page1);
  XinQuTeHuiPage1* page = BossPage(v);
  ASSERT_TRUE(page);
  h.Advance(0.35);
  ASSERT_EQ(page->GetNowPage(), 1);
  auto shows = [v](const char* n) { return v->GetNode(n) && v->GetNode(n)->IsVisible(); };
  // What the window shows for one page. An arrow's tip stands for a claimable group on that side;
  // claim and stamp exclude each other, and a claim may be shown but disabled while bosses are
  // still alive.
  struct Row {
    int page;
    bool left, right, left_tip, right_tip, claim, claim_enabled, stamp;
  };
  // Group 2 is shown second: its left tip points to group 1, and group 3 (fetched) is no tip.
  for (const Row& r :
       {Row{1, false, true, false, false, true, true, false}, Row{2, true, true, true, false, true, false, false},
        Row{3, true, false, true, false, false, false, true}}) {
    // Goes to the wanted page by the right arrow, letting each slide finish. If the arrow cannot
    // be clicked, the ASSERT ends the test, so the loop cannot run forever.
    while (page->GetNowPage() < r.page) {
      ASSERT_TRUE(h.Click("rightBtn"));
      h.Advance(0.7);
    }
    EXPECT_EQ(shows("leftBtn"), r.left) << r.page;
    EXPECT_EQ(shows("rightBtn"), r.right) << r.page;
    EXPECT_EQ(shows("lefttBtnTips"), r.left_tip) << r.page;
    EXPECT_EQ(shows("rightBtnTips"), r.right_tip) << r.page;
    EXPECT_EQ(shows("bossGetGiftBtn"), r.claim) << r.page;
    EXPECT_EQ(Enabled(v->GetNode("bossGetGiftBtn")), r.claim_enabled) << r.page;
    EXPECT_EQ(shows("bossGetPic"), r.stamp) << r.page;
  }
  // Seen from group 1 the right tip follows group 2 once it is all killed.
  Bosses({{1, 0xF, 0, 0}, {2, 0xF, 0, 0}, {3, 0xF, 2, 0}});
  h.Advance(0.35);
  EXPECT_EQ(page->GetNowPage(), 1) << "the first open group";
  EXPECT_TRUE(shows("rightBtnTips"));
  // A killed boss shows its stamp on the strip, a living one none; the name is the monster's
  // without its digits, in the monster's own colour.
  ConfigManager::Instance->monster_cfg_list[1001] = std::make_shared<const nlohmann::json>(
      nlohmann::json{{"name", "沙虫王3"}, {"level", 60}, {"modelid", 9001}, {"monstercolor", {0, 10, 20, 30}}});
  // The monster table belongs to the shared config manager, so the made-up entry is removed when
  // the test ends, however it ends.
  struct Restore {
    ~Restore() { ConfigManager::Instance->monster_cfg_list.erase(1001); }
  } restore;
  Bosses({{1, 0b0001, 0, 0}});
  h.Advance(0.35);
  ASSERT_TRUE(page->GetBossList());
  BaseRender* killed = page->GetBossList()->GetItemAt(1);
  EXPECT_TRUE(killed->FindDescendantByName("killPic")->IsVisible());
  EXPECT_FALSE(page->GetBossList()->GetItemAt(2)->FindDescendantByName("killPic")->IsVisible());
  auto* boss_name = dynamic_cast<engine::Text*>(killed->FindDescendantByName("bossName"));
  ASSERT_TRUE(boss_name);
  EXPECT_EQ(boss_name->GetString(), "沙虫王");
  // The monster's colour has four numbers, 0, 10, 20, 30. The first is skipped and the other three
  // are red, green and blue.
  EXPECT_EQ(boss_name->GetTextColor(), (engine::Color3B{10, 20, 30}));

  // A flush may name a group or a monster to show.
  struct Jump {
    nlohmann::json params;
    int page;
  };
  for (const Jump& j : {Jump{{{"jump_monster_page", {{"page", 2}}}}, 2}, Jump{{{"jump_monster_id", {{"id", 3002}}}}, 3},
                        Jump{{{"jump_monster_id", {{"id", 9999}}}}, 1}, Jump{nlohmann::json::object(), 1}}) {
    page->UpdateData(j.params);
    h.Advance(0.35);
    EXPECT_EQ(page->GetNowPage(), j.page) << j.params.dump();
    EXPECT_EQ(page->GetStripX(), XinQuTeHuiPage1::RestX(j.page)) << j.params.dump();
  }
  // A guide step by index frames that boss's map button; the teleport list its button.
  const ClientCommonButtonDic::Entry* strip = ClientCommonButtonDic::Get(CommonButtonType::XUANG_SHANG_BOSS_LIST);
  ASSERT_TRUE(strip && strip->element);
  // The guide counts through the whole strip, so index 6 is the same cell as item 6 of the list
  // and not the sixth of one group.
  EXPECT_EQ(strip->element->GetGuideView(6), page->GetBossList()->GetItemAt(6)->FindDescendantByName("btn_map"));
  // The teleport list gets its rows from this answer; the guide step for it is looked up only
  // after they exist.
  PushBossDetail(3, 4);
  const ClientCommonButtonDic::Entry* tele = ClientCommonButtonDic::Get(CommonButtonType::XUANG_SHANG_BOSS_MAP_LIST);
  ASSERT_TRUE(tele && tele->element && page->GetTeleList());
  EXPECT_EQ(tele->element->GetGuideView(2), page->GetTeleList()->GetItemAt(2)->FindDescendantByName("btn"));
}

TEST_F(XinQuTeHuiTest, AHuntEntryOfTheShownGroupOpensItsBossWindowTabAndClosesTheOffers) {
  nlohmann::json table = ThreeGroups();
  // Three hunt entries for group 1, counted from 1. The first and third lead to a boss window tab,
  // while the second names a kind that has none.
  table["groups"][0]["goto"] = nlohmann::json::parse("[[2, 7], [9, 1], [3, 1]]");
  bosses_.Set(std::make_shared<const nlohmann::json>(table));
  Data().InitBossData();
  // The groups were built anew from the changed table, so the kill state is sent again, as in
  // SetUp.
  Bosses({});
  XinQuTeHuiView* v = Open(T::xinqutehui_page1);
  XinQuTeHuiPage1* page = BossPage(v);
  ASSERT_TRUE(page);
  h.Advance(0.35);
  ASSERT_EQ(page->GetNowPage(), 1);
  // An entry the group lacks, or of no boss window, changes nothing.
  for (int k : {0, 2, 4}) {
    page->OnOpenBossWin(k);
    h.Step();
    EXPECT_TRUE(v->IsOpen()) << k;
    EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Boss)) << k;
  }
  struct Row {
    int k;
    int tab;
  };
  for (const Row& r : {Row{1, T::boss_rare}, Row{3, T::boss_personal}}) {
    // The first row closed the offers, so the second has to open them again before it can call the
    // page.
    if (!v->IsOpen()) v = Open(T::xinqutehui_page1);
    h.Advance(0.35);
    page->OnOpenBossWin(r.k);
    h.Step(2);
    EXPECT_FALSE(v->IsOpen()) << r.k;
    XuiBaseView* boss = ViewManager::Instance->GetView(ViewName::Boss);
    ASSERT_TRUE(boss && boss->IsOpen()) << r.k;
    EXPECT_EQ(boss->GetShowIndex(), r.tab) << r.k;
    // The boss window is closed between the rows, so the next check does not simply find the
    // window of the row before.
    ViewManager::Instance->Close(ViewName::Boss);
    h.Step(2);
  }
}

TEST_F(XinQuTeHuiTest, ALoneGroupShowsNoArrow) {
  nlohmann::json one = ThreeGroups();
  // Keeps only the first group. With a single page there is nowhere to go on either side, so both
  // arrows must be hidden, not just one.
  one["groups"] = nlohmann::json::array({one["groups"][0]});
  bosses_.Set(std::make_shared<const nlohmann::json>(one));
  Data().InitBossData();
  Bosses({});
  XinQuTeHuiView* v = Open(T::xinqutehui_page1);
  ASSERT_TRUE(BossPage(v));
  h.Advance(0.35);
  EXPECT_EQ(BossPage(v)->GetMaxPage(), 1);
  EXPECT_FALSE(v->GetNode("leftBtn")->IsVisible());
  EXPECT_FALSE(v->GetNode("rightBtn")->IsVisible());
}

TEST_F(XinQuTeHuiTest, ATeleportButtonShowsItsLinksConditionsAndGreysButStillSendsWhenTheyAreUnmet) {
  ScopedNamedTable teleports{"CommonTeleportCfg"};
  teleports.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(
      R"([{"id": 104, "sceneId": 3, "teleCond": {"circleLevel": [0, 60]}},
          {"id": 200, "sceneId": 1, "teleCond": {"levelRange": [1, 999]}}])")));
  // Level 50 lies between the two conditions: too low for the 60 of the first link and inside the
  // 1 to 999 of the second. It is set before the window opens, so the rows are drawn with it.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 50);
  XinQuTeHuiView* v = Open(T::xinqutehui_page1);
  XinQuTeHuiPage1* page = BossPage(v);
  ASSERT_TRUE(page);
  PushBossDetail(3, 4);
  ASSERT_TRUE(page->GetTeleList());
  ASSERT_EQ(page->GetTeleList()->GetCount(), 2);
  struct Row {
    int row;
    std::string line;
    COLOR3B colour;
    bool bright;
  };
  // One row per link: the unmet condition is red with a grey button and the met one green with a
  // bright button.
  for (const Row& r :
       {Row{1, "进入条件: 60级", COLOR3B::RED, false}, Row{2, "进入条件: 1级-999级", COLOR3B::GREEN, true}}) {
    BaseRender* cell = page->GetTeleList()->GetItemAt(r.row);
    ASSERT_TRUE(cell);
    auto* rich = dynamic_cast<engine::RichText*>(cell->FindDescendantByName("rich_condition"));
    ASSERT_TRUE(rich);
    ASSERT_EQ(rich->GetElements().size(), 1u) << r.row;
    EXPECT_EQ(rich->GetElements()[0].text, r.line);
    EXPECT_EQ(rich->GetElements()[0].color, (engine::Color3B{r.colour.r, r.colour.g, r.colour.b})) << r.row;
    EXPECT_EQ(rich->GetElements()[0].font_size, 20);
    auto* btn = dynamic_cast<engine::Button*>(cell->FindDescendantByName("btn"));
    ASSERT_TRUE(btn);
    // IsBright is only the look of the button. The click below shows that a grey button still
    // reacts.
    EXPECT_EQ(btn->IsBright(), r.bright) << r.row;
  }
  // The greyed button still asks: the server decides the teleport.
  ASSERT_TRUE(h.Click(page->GetTeleList()->GetItemAt(1)->FindDescendantByName("btn")));
  h.Step();
  const auto teleports_sent = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(teleports_sent.size(), 1u);
  EXPECT_EQ(teleports_sent[0].tele_id(), 104);
}

// ---- the tracker ----

TEST_F(XinQuTeHuiTest, TrackerRowsListLivingBossesFirstEachInGroupOrder) {
  // Scene 1 holds group 1's four bosses and group 3's last one.
  Bosses({{1, 0b0011, 0, 0}});
  // Collects monster id and kill flag. Bits 0b0011 kill 1001 and 1002, so the living 1003, 1004
  // and 3004 come first in group order and the two dead ones follow.
  std::vector<std::pair<int, int>> got;
  for (const TrackBossRow& r : XinQuTeHuiTrackBossView::BossRows(1, Data())) got.emplace_back(r.monsterId, r.is_kill);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1003, 0}, {1004, 0}, {3004, 0}, {1001, 1}, {1002, 1}}));
}

TEST_F(XinQuTeHuiTest, ALinkPastAGroupsShownBossesCountsAliveInTheTrackerAndOpensItsPopUp) {
  nlohmann::json table = ThreeGroups();
  // Gives group 1 a fifth list of links although it shows only four bosses.
  table["groups"][0]["linkConfig"].push_back(
      nlohmann::json::array({{{"sceneId", 1}, {"teleId", 300}, {"monsterId", 1005}}}));
  bosses_.Set(std::make_shared<const nlohmann::json>(table));
  Data().InitBossData();
  // 0xF covers the four shown bosses. The fifth bit is clear, so monster 1005 counts as alive and
  // stands first in the tracker's rows.
  Bosses({{1, 0xF, 0, 0}});
  std::vector<std::pair<int, int>> got;
  for (const TrackBossRow& r : XinQuTeHuiTrackBossView::BossRows(1, Data())) got.emplace_back(r.monsterId, r.is_kill);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1005, 0}, {3004, 0}, {1001, 1}, {1002, 1}, {1003, 1}, {1004, 1}}));
  ASSERT_EQ(Data().GetBossInfo().front().boss_info.size(), 4u) << "the strip still shows four";

  XinQuTeHuiPage1* page = BossPage(Open(T::xinqutehui_page1));
  ASSERT_TRUE(page);
  // Boss 5 is accepted here because group 1 now has a fifth entry of links. The same place in a
  // group with four entries opens nothing, as the map button test shows.
  PushBossDetail(1, 5);
  ASSERT_TRUE(page->GetTeleList());
  ASSERT_EQ(page->GetTeleList()->GetCount(), 1);
  EXPECT_EQ(page->GetTeleList()->GetItemAt(1)->GetDataAs<XinQuTeHuiTrackLink>()->teleId, 300);
}

TEST_F(XinQuTeHuiTest, TheTrackerSendsATapAndClosesWhenItsLastBossDiesAndLetsGoOfItsGuideTarget) {
  XinQuTeHuiTrackBossView* tracker = Ctrl().GetTrackBossView();
  ASSERT_TRUE(tracker);
  Bosses({{2, 0b0111, 0, 0}});
  // The tracker is opened by the end of a scene change, here into scene 2, where 0b0111 has left
  // monster 2004 as the only one alive.
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 2, 0);
  h.Step(3);
  ASSERT_TRUE(tracker->IsOpen());
  ASSERT_TRUE(tracker->GetBossList());
  EXPECT_TRUE(ClientCommonButtonDic::GetNode(CommonButtonType::XUANG_SHANG_BOSS_MONSTER_LIST));
  BaseRender* first = tracker->GetBossList()->GetItemAt(1);
  ASSERT_TRUE(first);
  ASSERT_TRUE(h.Click(first->FindDescendantByName("bossName")));
  h.Step();
  const auto sent = h.Sent<CSTrackBossReq>();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().type(), 0);
  EXPECT_EQ(sent.back().sceneid(), 2);
  // Living bosses come first, so the first row is 2004 although it is the group's last boss.
  EXPECT_EQ(sent.back().monsterid(), 2004);
  // Folded, it keeps its small button until the next flush.
  ASSERT_TRUE(h.Click("trackboss_btn_close"));
  h.Step();
  EXPECT_FALSE(tracker->GetNode("layout_panel")->IsVisible());
  EXPECT_TRUE(tracker->GetNode("btn_track_boss")->IsVisible());
  // The last living boss of the scene dies.
  Bosses({{2, 0xF, 0, 0}});
  // Bosses has already run its frames, so the tracker must have closed by itself on the new state.
  EXPECT_FALSE(tracker->IsOpen());
  // A closed view is kept for release_delay_time. Only after it has been released is the guide's
  // entry for the list expected to be gone, so the wait goes half a second past that time.
  h.Advance(tracker->release_delay_time + 0.5);
  EXPECT_FALSE(ClientCommonButtonDic::GetNode(CommonButtonType::XUANG_SHANG_BOSS_MONSTER_LIST));
}

TEST_F(XinQuTeHuiTest, TrackerRowsNameTheirGroupAndBossInTheirStateAndTheGuideFramesARowsName) {
  ConfigManager& cfg = *ConfigManager::Instance;
  // The names contain a digit, "魔王1号" and so on. The tracker shows them without it, so all four
  // rows read "魔王号" and differ only in their colour.
  for (int id : {2001, 2002, 2003, 2004})
    cfg.monster_cfg_list[id] = std::make_shared<const nlohmann::json>(
        nlohmann::json{{"name", "魔王" + std::to_string(id % 10) + "号"}, {"level", 80}, {"modelid", 9001}});
  struct Restore {
    ConfigManager& c;
    ~Restore() {
      for (int id : {2001, 2002, 2003, 2004}) c.monster_cfg_list.erase(id);
    }
  } restore{cfg};
  XinQuTeHuiTrackBossView* tracker = Ctrl().GetTrackBossView();
  ASSERT_TRUE(tracker);
  Bosses({{2, 0b0111, 0, 0}});
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 2, 0);
  h.Step(3);
  ASSERT_TRUE(tracker->IsOpen() && tracker->GetBossList());
  ASSERT_EQ(tracker->GetBossList()->GetCount(), 4);
  // Gives null for a missing row or label, and the guide checks below compare against the same
  // node the row draws.
  auto name_of = [&](int row) {
    BaseRender* cell = tracker->GetBossList()->GetItemAt(row);
    return cell ? dynamic_cast<engine::Text*>(cell->FindDescendantByName("bossName")) : nullptr;
  };
  struct Row {
    int row;
    const char* text;
    COLOR3B colour;
  };
  // Only 2004 is alive and comes first in green. The second row is a killed boss in grey.
  for (const Row& r :
       {Row{1, "【group2】魔王号(80级)", COLOR3B::GREEN}, Row{2, "【group2】魔王号(80级)", COLOR3B::GRAY}}) {
    engine::Text* name = name_of(r.row);
    ASSERT_TRUE(name) << r.row;
    EXPECT_EQ(name->GetString(), r.text) << r.row;
    EXPECT_EQ(name->GetTextColor(), (engine::Color3B{r.colour.r, r.colour.g, r.colour.b})) << r.row;
  }
  // A guide step by index frames the name of the row at that place.
  const ClientCommonButtonDic::Entry* entry =
      ClientCommonButtonDic::Get(CommonButtonType::XUANG_SHANG_BOSS_MONSTER_LIST);
  ASSERT_TRUE(entry && entry->element);
  EXPECT_EQ(entry->element->GetGuideView(2), name_of(2));
  EXPECT_EQ(entry->element->GetGuideNodeByIndex(1), name_of(1));
  // The list has four rows, so index 9 has no node to frame and the answer is null.
  EXPECT_EQ(entry->element->GetGuideView(9), nullptr);

  // Folded, the panel stays folded through a data update; the small button brings it back.
  int shown = 0;
  // The binding refers to the local counter and is declared after it, so it is undone before the
  // counter goes away.
  ScopedBinding opened(GlobalEventSystem::Bind(BossEventType::OpenTrackBossView, [&shown] { ++shown; }));
  ASSERT_TRUE(h.Click("trackboss_btn_close"));
  h.Step();
  Bosses({{2, 0b0011, 0, 0}});
  EXPECT_FALSE(tracker->GetNode("layout_panel")->IsVisible());
  // The list behind the folded panel still follows the data: scene 2 keeps its four rows, two of
  // them now alive.
  EXPECT_EQ(tracker->GetBossList()->GetCount(), 4);
  ASSERT_TRUE(h.Click("btn_track_boss"));
  h.Step();
  EXPECT_TRUE(tracker->GetNode("layout_panel")->IsVisible());
  EXPECT_FALSE(tracker->GetNode("btn_track_boss")->IsVisible());
  // Only the tap on the small button fires the event; neither the folding nor the data update
  // does.
  EXPECT_EQ(shown, 1);
}

// ---- the reward ladders ----

TEST_F(XinQuTeHuiTest, SpendGiftsMoveToTheLowestUnfetchedTierAfterEachAnswerAndHideAFetchedClaim) {
  XinQuTeHuiView* v = Open(T::xinqutehui_page2);
  auto* page = v ? dynamic_cast<XinQuTeHuiPage2*>(v->GetPage(T::xinqutehui_page2)) : nullptr;
  ASSERT_TRUE(page && page->GetGrid());
  // The opening may ask more than once, so the count is taken as a base and the flush is measured
  // against it.
  const std::size_t asked = h.Sent<CSReqOpenServerConsumeInfo>().size();
  EXPECT_GE(asked, 1u);
  v->Flush(T::xinqutehui_page2);
  h.Step(2);
  EXPECT_EQ(h.Sent<CSReqOpenServerConsumeInfo>().size(), asked + 1) << "each flush asks";
  // Sends a fixed 900 spent with the given states for tier 1 upwards. What changes between the
  // calls is only the states, and it is they that the claim button and the selection follow.
  auto consume = [this](std::vector<int> states) {
    SCOpenSerConsumeData msg;
    msg.set_gold(900);
    for (std::size_t i = 0; i < states.size(); ++i) {
      auto* s = msg.add_state_list();
      s->set_pos(static_cast<int>(i) + 1);
      s->set_state(states[i]);
    }
    h.Push(msg);
    h.Step(2);
  };
  consume({2, 2});
  // With no unfetched tier left there is no lower one to move to. The claim button is hidden,
  // which differs from disabled: that is used for a tier not yet reached.
  EXPECT_EQ(page->GetSelectIndex(), 1) << "all fetched: the selection stays";
  EXPECT_FALSE(v->GetNode("getBtn")->IsVisible());
  // The player picks tier 2; the next answer moves back to tier 1, not yet fetched.
  consume({0, 1});
  ASSERT_TRUE(h.Click(page->GetGrid()->GetItemAt(2)));
  h.Step();
  // Tier 1 is unfetched and so was selected by the answer; the tap overrules this until the next
  // answer comes.
  ASSERT_EQ(page->GetSelectIndex(), 2);
  EXPECT_TRUE(v->GetNode("getBtn")->IsVisible());
  EXPECT_TRUE(Enabled(v->GetNode("getBtn")));
  // Tier 2's cell: its need, its name picture and the selection's effect; the claim names it.
  auto* tier2 = dynamic_cast<XinQuTeHuiConsumeGiftCell*>(page->GetGrid()->GetItemAt(2));
  ASSERT_TRUE(tier2);
  auto* need = dynamic_cast<engine::Text*>(tier2->FindDescendantByName("goldNum"));
  ASSERT_TRUE(need);
  EXPECT_EQ(need->GetString(), "800" + Language::Get("Role", "Money_Name_By_RewardType", 10).value_or("?"));
  auto* name = dynamic_cast<engine::ImageView*>(tier2->FindDescendantByName("giftNamePic"));
  ASSERT_TRUE(name);
  EXPECT_NE(name->GetPath().find("giftText_2"), std::string::npos) << name->GetPath();
  EXPECT_FALSE(tier2->FindDescendantByName("img_hasGet")->IsVisible());
  EXPECT_TRUE(tier2->FindDescendantByName("selectPic")->IsVisible());
  // Each cell has an effect of its own, visible only on the selected tier, which is why tier 1's
  // is checked as well.
  ASSERT_TRUE(tier2->GetEffect());
  EXPECT_TRUE(tier2->GetEffect()->IsVisible());
  EXPECT_FALSE(dynamic_cast<XinQuTeHuiConsumeGiftCell*>(page->GetGrid()->GetItemAt(1))->GetEffect()->IsVisible());
  ASSERT_TRUE(h.Click(v->GetNode("getBtn")));
  h.Step();
  const auto claims = h.Sent<CSReqGetOpenServerConsumeGift>();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].index(), 2);
  consume({0, 2});
  // Tier 2 is fetched now, and tier 1 with state 0 is the lowest one left, so the selection goes
  // back to it and its claim is disabled.
  EXPECT_EQ(page->GetSelectIndex(), 1);
  EXPECT_FALSE(Enabled(v->GetNode("getBtn"))) << "tier 1 not reached";
  EXPECT_TRUE(page->GetGrid()->GetItemAt(2)->FindDescendantByName("img_hasGet")->IsVisible()) << "fetched: stamped";
}

TEST_F(XinQuTeHuiTest, RewardCellsShowTheFirstSixCentredInTheirStrip) {
  auto pane = engine::Layout::Create();
  const std::vector<engine::RefPtr<BaseCell>> cells = xqth::MakeRewardCells(pane.get(), "c");
  auto awards = [](int n) {
    // The awards are all alike, because only their number matters for the layout.
    std::vector<AwardRecord> out(static_cast<std::size_t>(n));
    for (AwardRecord& a : out) {
      a.type = 0;
      a.id = 2001;
      a.count = 1;
    }
    return out;
  };
  // Six cells at a step of 85 start at 40. Fewer are moved right by half of the free steps: two
  // start at 40 + 4 * 85 / 2 = 210. One would start at 252.5 and is placed at 252. Of eight awards
  // only the first six are shown.
  struct Row {
    int awards;
    int shown;
    double first_x;
  };
  for (const Row& r : {Row{8, 6, 40}, Row{2, 2, 210}, Row{6, 6, 40}, Row{1, 1, 252}}) {
    // The same cells are filled again for each row, from eight awards down to one, so cells left
    // over from a longer list must be hidden again.
    xqth::ShowRewards(cells, awards(r.awards));
    int shown = 0;
    for (const auto& c : cells) shown += c->IsVisible() ? 1 : 0;
    EXPECT_EQ(shown, r.shown) << r.awards;
    EXPECT_EQ(cells[0]->GetPosition().x, r.first_x) << r.awards;
    if (r.shown > 1) {
      EXPECT_EQ(cells[1]->GetPosition().x - cells[0]->GetPosition().x, 85);
    }
  }
}

TEST_F(XinQuTeHuiTest, TheRebateDisablesEveryClaimBeforeItsAnswerAndFollowsTheAnswerAfter) {
  XinQuTeHuiView* v = Open(T::xinqutehui_page7);
  auto* page = v ? dynamic_cast<XinQuTeHuiPage7*>(v->GetPage(T::xinqutehui_page7)) : nullptr;
  ASSERT_TRUE(page && page->GetGrid());
  ASSERT_EQ(page->GetGrid()->GetCount(), 3) << "rebate group 1's three tiers";
  // No answer has come yet: no claim may be enabled, and the day count starts from 0. The rfind
  // with position 0 tests whether the text begins with "(0/".
  for (BaseRender* cell : page->GetGrid()->GetAllItems()) {
    EXPECT_FALSE(Enabled(cell->FindDescendantByName("lcgetBtn")));
    auto* day = dynamic_cast<engine::Text*>(cell->FindDescendantByName("dayText"));
    ASSERT_TRUE(day);
    EXPECT_EQ(day->GetString().rfind("(0/", 0), 0u) << day->GetString();
  }
  SCOpenSerRebateData msg;
  auto* g = msg.add_data_info();
  g->set_group(1);
  g->set_day(3);
  // One tier in each state: the first fetched, the second claimable and the third not reached.
  for (auto [pos, state] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 0}}) {
    auto* s = g->add_state();
    s->set_pos(pos);
    s->set_state(state);
  }
  h.Push(msg);
  h.Step(2);
  BaseRender* second = page->GetGrid()->GetItemAt(2);
  ASSERT_TRUE(second);
  EXPECT_TRUE(Enabled(second->FindDescendantByName("lcgetBtn")));
  EXPECT_FALSE(page->GetGrid()->GetItemAt(1)->FindDescendantByName("lcgetBtn")->IsVisible());
  EXPECT_TRUE(page->GetGrid()->GetItemAt(1)->FindDescendantByName("lcGetPic")->IsVisible());
  ASSERT_TRUE(h.Click(second->FindDescendantByName("lcgetBtn")));
  h.Step();
  const auto sent = h.Sent<CSReqGetOpenServerRebateGift>();
  ASSERT_EQ(sent.size(), 1u);
  // The index is the rebate group, 1, and the position is the tier within it, 2.
  EXPECT_EQ(sent[0].index(), 1);
  EXPECT_EQ(sent[0].pos(), 2);

  // The group's daily amount in yuan: whole at 100 diamonds a yuan, to the cent at 7.
  auto daily = [&] {
    // Reads the amount back from the digit pictures. The name is what stands between "num_102_",
    // eight characters, and the four of the file ending, hence 12 in all: "num_102_6.png" gives "6
    // ". The decimal point is a picture named "point".
    std::string digits;
    engine::Node* pane = page->GetGrid()->GetItemAt(1)->FindDescendantByName("goldPane");
    auto* bar = pane && !pane->GetChildren().empty() ? dynamic_cast<NumberBar*>(pane->GetChildren()[0].get()) : nullptr;
    if (!bar) return digits;
    for (const auto& d : bar->GetDigits()) {
      const std::string& path = d->GetPath();
      const std::size_t at = path.rfind("num_102_");
      digits += at == std::string::npos ? "?" : path.substr(at + 8, path.size() - at - 12) + " ";
    }
    return digits;
  };
  EXPECT_EQ(daily(), "6 ");
  ScopedNamedTable rate("GameMoneyExchangeRate");
  rate.Set(std::make_shared<const nlohmann::json>(7));
  v->Flush(T::xinqutehui_page7);
  h.Step(2);
  // 6 yuan at 100 diamonds each are 600 diamonds. At 7 diamonds a yuan that is 85.714, shown to
  // the cent as 85.71.
  EXPECT_EQ(daily(), "8 5 point 7 1 ");
}

TEST_F(XinQuTeHuiTest, TheAccumulatedRechargePageAsksOnEveryFlushClaimsItsTierAndLeadsToRecharging) {
  ScopedNamedTable rate("GameMoneyExchangeRate");
  // The rate is set before the window opens, so the first draw already works with 7 diamonds a
  // yuan, which does not divide evenly and brings out the rounding.
  rate.Set(std::make_shared<const nlohmann::json>(7));
  XinQuTeHuiView* v = Open(T::xinqutehui_page9);
  auto* page = v ? dynamic_cast<XinQuTeHuiPage9*>(v->GetPage(T::xinqutehui_page9)) : nullptr;
  ASSERT_TRUE(page && page->GetGrid());
  const std::size_t asked = h.Sent<CSReqOpenServerCharge>().size();
  EXPECT_GE(asked, 1u);
  v->Flush(T::xinqutehui_page9);
  h.Step(2);
  EXPECT_EQ(h.Sent<CSReqOpenServerCharge>().size(), asked + 1) << "each flush asks";
  SCOpenServerChargeReward msg;
  msg.set_charge_money(750);
  for (auto [pos, state] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 0}}) {
    auto* s = msg.add_reward_state();
    s->set_pos(pos);
    s->set_state(state);
  }
  h.Push(msg);
  h.Step(2);
  // 750 / 7 is 107.14. The total is cut to whole yuan, unlike the amounts of the tiers below.
  EXPECT_EQ(Text(v->GetNode("rechargeMoneyText")),
            FormatText(Language::Get("XinQuTeHui", "LeiJiMoneyText").value_or("?"), 107))
      << "750 / 7, rounded down";
  // Claimable tier 2 first, then unreached tier 3, then fetched tier 1; the tier amounts keep their cents.
  struct Row {
    const char* yuan;
    bool button_shown, button_enabled, stamp;
  };
  const std::string money = Language::Get("XinQuTeHui", "MoneyText").value_or("?");
  // At 7 diamonds a yuan, tiers of 500, 1000 and 100 diamonds come to 71.43, 142.86 and 14.29. The
  // rows are in display order, so tier 1 stands last.
  const Row rows[] = {{"71.43", true, true, false}, {"142.86", true, false, false}, {"14.29", false, false, true}};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const Row& r = rows[i - 1];
    BaseRender* cell = page->GetGrid()->GetItemAt(i);
    ASSERT_TRUE(cell);
    EXPECT_EQ(Text(cell->FindDescendantByName("goldText")), FormatText(money, r.yuan));
    engine::Node* claim = cell->FindDescendantByName("getLjczGift");
    EXPECT_EQ(claim->IsVisible(), r.button_shown);
    // A hidden claim is not asked whether it is enabled, since that says nothing about what the
    // player sees.
    if (r.button_shown) {
      EXPECT_EQ(Enabled(claim), r.button_enabled);
    }
    EXPECT_EQ(cell->FindDescendantByName("getPic")->IsVisible(), r.stamp);
  }
  ASSERT_TRUE(h.Click(page->GetGrid()->GetItemAt(1)->FindDescendantByName("getLjczGift")));
  h.Step();
  const auto claims = h.Sent<CSGetOpenServerChargeReWard>();
  ASSERT_EQ(claims.size(), 1u);
  // The first row holds tier 2, and the claim sends the tier and not the row.
  EXPECT_EQ(claims[0].reward_pos(), 2);
  ASSERT_TRUE(h.Click(v->GetNode("gotoRechargeBtn")));
  h.Step(2);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

TEST_F(XinQuTeHuiTest, AccumulatedRechargeRowsSortClaimableThenUnreachedThenFetched) {
  SCOpenServerChargeReward msg;
  for (auto [pos, state] : {std::pair{1, 2}, std::pair{2, 0}, std::pair{3, 1}}) {
    auto* s = msg.add_reward_state();
    s->set_pos(pos);
    s->set_state(state);
  }
  h.Push(msg);
  h.Step(2);
  // The sort key joins state and tier in one number: 100000 for claimable, 200000 for unreached,
  // 300000 for fetched, plus the tier's position. Sorting by it puts the states in order and the
  // tiers in order within each state.
  std::vector<int> keys;
  for (const RechargeRow& r : XinQuTeHuiPage9::SortedRows(Data())) keys.push_back(r.sortIndex);
  EXPECT_EQ(keys, (std::vector<int>{100003, 200002, 300001}));
}

// ---- the points exchange ----

TEST_F(XinQuTeHuiTest, TheExchangeListsReportedItemsMarksWhatTheCoinsCannotPayAndHandsOneToTheQuickExchange) {
  XinQuTeHuiView* v = Open(T::xinqutehui_page5);
  auto* page = v ? dynamic_cast<XinQuTeHuiPage5*>(v->GetPage(T::xinqutehui_page5)) : nullptr;
  ASSERT_TRUE(page && page->GetGrid());
  EXPECT_EQ(page->GetGrid()->GetCount(), 0) << "nothing before the answer";
  // 30 coins, 12 spent leave 18.
  h.Push(ExchangeData(12));
  h.Step(2);
  // The page shows what is left and not what was earned: 30 less 12.
  EXPECT_EQ(Text(v->GetNode("page5_myMoney")), "18");
  std::vector<int> listed;
  for (const ExchangeItemRow& r : XinQuTeHuiPage5::Rows(Data())) listed.push_back(r.index);
  EXPECT_EQ(listed, (std::vector<int>{1, 3})) << "a count of 0 and an unreported item are left out";
  // The two cells are items 1 and 3, so `cheap` is item 1 and `dear` is item 3.
  ASSERT_EQ(page->GetGrid()->GetCount(), 2);
  BaseRender* cheap = page->GetGrid()->GetItemAt(1);
  BaseRender* dear = page->GetGrid()->GetItemAt(2);
  EXPECT_TRUE(Enabled(cheap->FindDescendantByName("exchangeBtn")));
  EXPECT_FALSE(Enabled(dear->FindDescendantByName("exchangeBtn"))) << "120 coins, 18 left";
  auto* cost = dynamic_cast<engine::Text*>(dear->FindDescendantByName("text_consume"));
  ASSERT_TRUE(cost);
  EXPECT_EQ(cost->GetTextColor(), (engine::Color3B{0xff, 0, 0}));
  // Item 3 was reported with 9 left and still reads as unlimited, while item 1 shows its 5. The
  // text therefore does not simply repeat the reported count.
  EXPECT_EQ(dynamic_cast<engine::Text*>(dear->FindDescendantByName("left_times"))->GetString(), "无限制");
  EXPECT_EQ(dynamic_cast<engine::Text*>(cheap->FindDescendantByName("left_times"))->GetString(), "剩余5个");

  ASSERT_TRUE(h.Click(cheap->FindDescendantByName("exchangeBtn")));
  h.Step(3);
  auto* quick = h.Window<QuickExchange2View>(ViewName::QuickExchange2);
  ASSERT_TRUE(quick && quick->IsOpen());
  EXPECT_EQ(quick->GetIndex(), 1);
  ASSERT_TRUE(h.Click("qe_btn_plus"));
  h.Step();
  ASSERT_TRUE(h.Click("qe_btn_max"));
  h.Step();
  // Neither plus nor max goes beyond what the coins pay for: 18 / 10 leaves one, although five
  // pieces are still available.
  EXPECT_EQ(quick->GetNum(), 1) << "18 coins at 10 a piece buy one";
  ASSERT_TRUE(h.Click("qe_btn_ok"));
  h.Step();
  const auto sent = h.Sent<CSOpenSerItemExchangeReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].index(), 1);
  EXPECT_EQ(sent[0].num(), 1);
  EXPECT_FALSE(quick->IsOpen());

  // With 30 coins the count moves between one and three.
  h.Push(ExchangeData(0));
  h.Step(2);
  EXPECT_EQ(Text(v->GetNode("page5_myMoney")), "30");
  // The grid was redrawn for the new coins, so the button is taken from the list again.
  ASSERT_TRUE(h.Click(page->GetGrid()->GetItemAt(1)->FindDescendantByName("exchangeBtn")));
  h.Step(3);
  ASSERT_TRUE(quick->IsOpen());
  auto num = [&] { return dynamic_cast<engine::Text*>(quick->GetNode("qe_txt_num"))->GetString(); };
  ASSERT_TRUE(h.Click("qe_btn_minus"));
  EXPECT_EQ(num(), "1");
  // Three taps from 1 would give 4. The count stops at 3, because 30 coins pay for three at 10
  // each.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(h.Click("qe_btn_plus"));
  EXPECT_EQ(num(), "3");
  ASSERT_TRUE(h.Click("qe_btn_minus"));
  EXPECT_EQ(num(), "2");
  ASSERT_TRUE(h.Click("qe_btn_ok"));
  h.Step();
  ASSERT_EQ(h.Sent<CSOpenSerItemExchangeReq>().size(), 2u);
  // The quick exchange sends the count reached by the buttons, 3 less 1, in one request.
  EXPECT_EQ(h.Sent<CSOpenSerItemExchangeReq>()[1].num(), 2);
}

TEST_F(XinQuTeHuiTest, TheRulesPanelShowsTheCoinTotalsAndEachVisitOfThePageAsksAgainWithThePanelShut) {
  XinQuTeHuiView* v = Open(T::xinqutehui_page5);
  ASSERT_TRUE(v);
  h.Push(ExchangeData(12));
  h.Step(2);
  // The pointer is kept through the whole test, also across the change to page 10 and back,
  // because the panel is a node of the window.
  engine::Node* panel = v->GetNode("layout_exchange_rule");
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->IsVisible());
  ASSERT_TRUE(h.Click(v->GetNode("btn_rule")));
  h.Step();
  EXPECT_TRUE(panel->IsVisible());
  auto rule = [&](const char* name) { return test_support::RichPlain(v->GetNode<engine::RichText>(name)); };
  // The five lines break the balance down: 2500 diamonds and 55 points earn 30 coins, 12 are spent
  // and 18 remain, the same figure the page itself shows.
  EXPECT_EQ(rule("rules_text1"), "已充值钻石：2500");
  EXPECT_EQ(rule("rules_text2"), "已获得BOSS积分：55");
  EXPECT_EQ(rule("rules_text3"), "已获得开服币：30");
  EXPECT_EQ(rule("rules_text4"), "已消耗开服币：12");
  EXPECT_EQ(rule("rules_text5"), "剩余开服币：18");
  ASSERT_TRUE(h.Click(v->GetNode("page5_closeRule")));
  h.Step();
  EXPECT_FALSE(panel->IsVisible());

  // Left open, the panel is shut again when the page comes back, and the page asks once more.
  ASSERT_TRUE(h.Click(v->GetNode("btn_rule")));
  h.Step();
  ASSERT_TRUE(panel->IsVisible());
  // Leaves for page 10 with the panel still open, so the return has something to shut.
  ASSERT_TRUE(h.Click("xqth_btn_10"));
  h.Step(3);
  ASSERT_EQ(v->GetShowIndex(), T::xinqutehui_page10);
  // Counted while the other page is shown, so the one request more belongs to the return.
  const std::size_t asked = h.Sent<CSOpenSerItemExchangeDataReq>().size();
  ASSERT_TRUE(h.Click("xqth_btn_5"));
  h.Step(3);
  ASSERT_EQ(v->GetShowIndex(), T::xinqutehui_page5);
  EXPECT_EQ(h.Sent<CSOpenSerItemExchangeDataReq>().size(), asked + 1);
  EXPECT_FALSE(panel->IsVisible());
}

TEST_F(XinQuTeHuiTest, EventDatesStartOnTheOpenDayOrTheDayAfterAcrossAMonthsEnd) {
  SCOpenServerDays msg;
  msg.set_open_server_day(1);
  msg.set_open_server_time(1717149600);  // 2024-05-31 10:00 UTC
  h.Push(msg);
  h.Step(2);
  // Checks that the date follows directly on the label. Both sides count bytes, so the multi-byte
  // characters of the label do not matter.
  EXPECT_EQ(xqth::EventDatesText(false).find("2024年05月31日"), 0u + std::string("活动时间：").size());
  // The event's seven days run from 31 May to 6 June. Starting a day later keeps the same end and
  // has to step into the new month.
  EXPECT_NE(xqth::EventDatesText(true).find("2024年06月01日-2024年06月06日"), std::string::npos)
      << xqth::EventDatesText(true);
}

// ---- the daily gift bags ----

TEST_F(XinQuTeHuiTest, AGiftBagSlotPastItsLadderShowsItsLastBagSoldOutAndADayWithoutRowsKeepsTheList) {
  XinQuTeHuiView* v = Open(T::xinqutehui_page1);
  ASSERT_TRUE(v);
  v->ChangeToIndex(T::xinqutehui_page4);  // no button lists it: asked while open
  h.Step(3);
  // The page class called XinQuTeHuiPage10 is the one found at tab page4 here, so the cast and the
  // tab number differ in name on purpose of the lookup and must not be matched up.
  auto* page = dynamic_cast<XinQuTeHuiPage10*>(v->GetPage(T::xinqutehui_page4));
  ASSERT_TRUE(page && page->GetList());
  // Slot 1 has bought its ladder of four; slot 2 has no entry and starts at its first bag.
  SCXQTHGiftBagDataIss msg;
  auto* s = msg.mutable_xqth_gift_bag_info()->add_slots();
  s->set_idx(1);
  // The index is the bag the slot has come to. 5 lies past a ladder of four, so the slot shows its
  // last bag, number 4, with the stamp and a disabled button.
  s->set_index(5);
  h.Push(msg);
  h.Step(2);
  ASSERT_EQ(page->GetList()->GetCount(), 2);
  BaseRender* sold = page->GetList()->GetItemAt(1);
  BaseRender* fresh = page->GetList()->GetItemAt(2);
  EXPECT_EQ(dynamic_cast<engine::Text*>(sold->FindDescendantByName("txt_name"))->GetString(), "第3天礼包1-4");
  EXPECT_TRUE(sold->FindDescendantByName("img_stamp")->IsVisible());
  EXPECT_FALSE(Enabled(sold->FindDescendantByName("buyBtn10")));
  // A slot the server does not mention starts at bag 1. In the name, the first number is the slot
  // and the second the bag.
  EXPECT_EQ(dynamic_cast<engine::Text*>(fresh->FindDescendantByName("txt_name"))->GetString(), "第3天礼包2-1");
  EXPECT_FALSE(fresh->FindDescendantByName("img_stamp")->IsVisible());
  ASSERT_TRUE(h.Click(fresh->FindDescendantByName("buyBtn10")));
  h.Step();
  const auto sent = h.Sent<CSBuyXQTHGiftReq>();
  ASSERT_EQ(sent.size(), 1u);
  // idx is the slot and index the bag within it, so this asks for the first bag of slot 2.
  EXPECT_EQ(sent[0].idx(), 2);
  EXPECT_EQ(sent[0].index(), 1);
  // A message with neither payload changes nothing; a day the table lacks keeps the list.
  h.Push(SCXQTHGiftBagDataIss());
  Day(9);
  // The gift table has no rows for day 9. The flush finds nothing to show and leaves the list of
  // day 3 as it was.
  v->Flush(T::xinqutehui_page4);
  h.Step(2);
  ASSERT_EQ(page->GetList()->GetCount(), 2);
  EXPECT_EQ(dynamic_cast<engine::Text*>(page->GetList()->GetItemAt(1)->FindDescendantByName("txt_name"))->GetString(),
            "第3天礼包1-4");
  // The message without payload did not clear the slot: it still stands at 5.
  EXPECT_EQ(Data().GetXQTHOneGiftBagData(1), 5);
}

TEST_F(XinQuTeHuiTest, AGiftBagShowsEveryOneOfItsAwards) {
  const std::string key = "scripts/config/server/config/activityconfig/OpenServer/OpenServerDailyItemBuyConfig";
  nlohmann::json awards = nlohmann::json::array();
  // Six awards with alternating ids, so that a pane with fewer cells than awards would be noticed.
  for (int n = 1; n <= 6; ++n) awards.push_back({{"type", 0}, {"id", n % 2 ? 2001 : 2073}, {"count", n}, {"bind", 1}});
  const nlohmann::json bag = {{"sItemName", "大礼包"}, {"awards", awards}, {"yuanbao", 10}, {"yuanbao2", 20}};
  // One day is a list of slots, and each slot a list of bags; here it is one slot with one bag.
  // The same day is entered three times below, because the fixture stands on day 3.
  const nlohmann::json day = nlohmann::json::array({nlohmann::json::array({bag})});
  ConfigManager::Instance->cfg_list[key] = ConfigManager::CfgRecord{
      std::make_shared<const nlohmann::json>(nlohmann::json::array({nlohmann::json::array({day, day, day})})),
      Status::NowTime};
  // Removes the made-up table at the end of the test, also after an early return from an ASSERT.
  struct Restore {
    std::string key;
    ~Restore() { ConfigManager::Instance->cfg_list.erase(key); }
  } restore{key};
  XinQuTeHuiView* v = Open(T::xinqutehui_page1);
  ASSERT_TRUE(v);
  v->ChangeToIndex(T::xinqutehui_page4);
  h.Step(3);
  auto* page = dynamic_cast<XinQuTeHuiPage10*>(v->GetPage(T::xinqutehui_page4));
  ASSERT_TRUE(page && page->GetList() && page->GetList()->GetItemAt(1));
  engine::Node* pane = page->GetList()->GetItemAt(1)->FindDescendantByName("giftbag_awards10");
  ASSERT_TRUE(pane);
  int shown = 0;
  for (const auto& c : pane->GetChildren())
    if (dynamic_cast<BaseCell*>(c.get()) && c->IsVisible()) ++shown;
  // Only visible award cells were counted; other nodes in the pane and hidden spare cells do not
  // add to the six.
  EXPECT_EQ(shown, 6);
}

// ---- the link pages ----

TEST_F(XinQuTeHuiTest, TheBuyBackPageOpensItsWindowAtTabOneOnlyWhenTheUnlockCheckAllows) {
  bool allowed = false;
  // Refuses only the buy-back window, and only while `allowed` is false. The other windows pass,
  // so the offers themselves can open. The lambda refers to the variable, so setting it later
  // changes the answer without registering again.
  ViewManager::Instance->RegisterCheckFunOpen([&allowed](std::string_view view, std::optional<int>) {
    ViewManager::FunOpenAnswer a;
    a.ok = allowed || view != ViewName::DiamondsRecoveryView;
    return a;
  });
  XinQuTeHuiView* v = Open(T::xinqutehui_page6);
  ASSERT_TRUE(v && v->IsOpen());
  XuiBaseView* recovery = ViewManager::Instance->GetView(ViewName::DiamondsRecoveryView);
  ASSERT_TRUE(recovery);
  ASSERT_TRUE(h.Click("gotoDiamondsBtn"));
  h.Step(3);
  // The refused click leaves the window shut, and the same button opens it once the check agrees,
  // so the check is asked on each click.
  EXPECT_FALSE(recovery->IsOpen());
  allowed = true;
  ASSERT_TRUE(h.Click("gotoDiamondsBtn"));
  h.Step(3);
  EXPECT_TRUE(recovery->IsOpen());
  EXPECT_EQ(recovery->GetShowIndex(), 1);
}

TEST_F(XinQuTeHuiTest, TheShopPageAsksTheUnlockCheckForTheShopAtTabOne) {
  std::vector<std::pair<std::string, std::optional<int>>> asked;
  ViewManager::Instance->RegisterCheckFunOpen([&asked](std::string_view view, std::optional<int> tab) {
    asked.emplace_back(std::string(view), tab);
    ViewManager::FunOpenAnswer a;
    // The shop is refused, so the test sees the question without the shop opening; every other
    // window is allowed.
    a.ok = view != ViewName::Shop;
    return a;
  });
  XinQuTeHuiView* v = Open(T::xinqutehui_page3);
  ASSERT_TRUE(v && v->IsOpen());
  // Opening the offers runs the check too. Clearing here makes the first entry the one that the
  // button causes.
  asked.clear();
  ASSERT_TRUE(h.Click("goShopBtn"));
  h.Step(3);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front(), (std::pair<std::string, std::optional<int>>{std::string(ViewName::Shop), 1}));
}

TEST_F(XinQuTeHuiTest, ThePrivilegePageCountsDownEachCardAndShowsTheOpenTextWhenItRunsOut) {
  // The gold card ends 90 seconds after the clock's noon; the silver one never bought.
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  // The role attribute holds a short time counted from its own base. changeShortTimeToLongTime(0)
  // gives that base, so taking it off turns the wanted end time into the stored form.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GOLD, now + 90 - (CommonDataManager::changeShortTimeToLongTime(0)));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_SILVER, 0);
  XinQuTeHuiView* v = Open(T::xinqutehui_page8);
  auto* page = v ? dynamic_cast<XinQuTeHuiPage8*>(v->GetPage(T::xinqutehui_page8)) : nullptr;
  ASSERT_TRUE(page && page->GetTabbar());
  auto text = [v] { return dynamic_cast<engine::Text*>(v->GetNode("messageText"))->GetString(); };
  const std::int64_t first = page->GetCdTime();
  // The card has 90 seconds left, but the frames spent opening the window may already have used
  // some of them, so the check allows a few less.
  EXPECT_GE(first, 85);
  EXPECT_NE(text().find("分"), std::string::npos) << text();
  h.Advance(2.05);
  // Compared with the first reading and not with 90, so the frames used for opening do not matter.
  EXPECT_EQ(page->GetCdTime(), first - 2) << "one second a tick";
  page->GetTabbar()->SelectIndex(2);
  h.Step();
  // Silver has an end time of 0, so nothing is left to count and the page invites to open the card
  // instead.
  EXPECT_LE(page->GetCdTime(), 0);
  EXPECT_EQ(text(), "开通白银特权，尊享多项特权");
  // Buying the card while the page is shown starts its count-down at once.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_SILVER,
                              now + 3600 - (CommonDataManager::changeShortTimeToLongTime(0)));
  // One frame and no flush: the change of the attribute alone has to bring the count-down up.
  h.Step();
  EXPECT_GT(page->GetCdTime(), 3500);
  EXPECT_NE(text().find("分"), std::string::npos) << text();
  // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit.
  EXPECT_EQ(XinQuTeHuiPage8::RemainText(90061), "1天1时1分1秒");
}

TEST_F(XinQuTeHuiTest, ATapOnAPageButtonShowsThatPageAlsoAfterATeleportClosedTheWindow) {
  // With every function open the top-left line has more icons than places; this role has only
  // this one of them.
  ViewManager::Instance->RegisterCheckFunOpen([](std::string_view view, std::optional<int>) {
    // The set is static and holds views of string literals, which live as long as the program, so
    // the check stays usable for as long as it is registered.
    static const std::set<std::string_view> others{
        "LevelRefineView",         "DoubleKnifeAdvertsView", "LimitGiftBagView",    "FirstChangeJobView",
        "TimeDiscountView",        "VorlanZhanLingView",     "GoddessBlessingView", "CombineServerActivity",
        "CombineServerSprintView", "FreeFashionView"};
    return ViewManager::FunOpenAnswer{!others.count(view), {}};
  });
  // The icon line was laid out under the earlier check, so it is brought up to date before the
  // icon can be clicked.
  MainuiCtrl::Instance->UpdateIconListByViewName("XinQuTeHuiView");
  h.Step(2);
  XinQuTeHuiView* v = Open(T::xinqutehui_page1);
  ASSERT_TRUE(v);
  PushBossDetail(2, 1);
  ASSERT_TRUE(h.Click("xqth_tele_1/btn"));
  h.Step(2);
  // The teleport button closed the window, and this state is what the rest of the test is about.
  ASSERT_FALSE(v->IsOpen());
  ASSERT_TRUE(h.Click("icon_XinQuTeHuiView"));
  h.Step(3);
  ASSERT_TRUE(v->IsOpen());
  ASSERT_TRUE(h.Click("xqth_btn_10"));
  h.Step(3);
  // The reopened window still has working page buttons: the tap changes the page here and once
  // more with button 5.
  EXPECT_EQ(v->GetShowIndex(), T::xinqutehui_page10);
  ASSERT_TRUE(h.Click("xqth_btn_5"));
  h.Step(3);
  EXPECT_EQ(v->GetShowIndex(), T::xinqutehui_page5);
}
