// The world boss week and its kill history, and the divine-demon hall cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autopilot.h"
#include "boss.pb.h"
#include "engine/text.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_shenmo_view.h"
#include "game/boss/boss_world_view.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/time/time_ctrl.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"

namespace {

// Looks a node up by path and casts it. The result is null both when nothing is shown at the path
// and when the node has another type, so the tests assert a pointer first where they read it more
// than once.
template <class T>
T* Find(const std::string& path) {
  return dynamic_cast<T*>(Autopilot::FindNode(path));
}

// The finder sees shown nodes only: a hidden one is not found.
bool Shown(const std::string& path) {
  const engine::Node* n = Autopilot::FindNode(path);
  return n && n->IsVisible();
}

// Noon UTC stays on the same calendar day under any zone offset below twelve hours, so the weekday
// these tests rely on does not hang on the machine's time zone.
constexpr std::int64_t kSundayNoon = 1699790400;  // 2023-11-12 12:00 UTC
constexpr std::int64_t kMondayNoon = kSundayNoon + 86400;

// Sets the clock with a server message, opens the windows and pushes hall data, so the tests run
// through the same message path as play. The clock must be set before a window opens, because
// today's row and the countdowns depend on it.
class BossWorldShenMoTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  // Pushes the time as the server would, then steps once so that the client has taken it in before
  // the caller goes on.
  void SetServerTime(std::int64_t t) {
    SCServerTime msg;
    msg.set_server_time(t);
    h.Push(msg);
    h.Step();
  }
  // Opens the week on the row of the current server day, so call SetServerTime first. The result
  // may be null, and callers assert it.
  WorldBossView* OpenWeek() {
    ViewManager::Instance->Open(ViewName::WorldBoss);
    h.Step(2);
    return h.Window<WorldBossView>(ViewName::WorldBoss);
  }
  // Compares the row's name colour with 170, 255, 255, the colour of today's row. A missing label
  // also gives false, so a false result alone does not prove that the row exists.
  static bool InTodayColour(const std::string& row) {
    const auto* name = Find<engine::Text>(row + "/lbl_boss_name");
    if (!name) return false;
    const engine::Color3B c = name->GetTextColor();
    return c.r == 170 && c.g == 255 && c.b == 255;
  }
  // Each tuple is boss id, refresh time in seconds and the killed flag. The time is narrowed to 32
  // bits for the message; the values used here, near 1699790400, fit below 2147483647.
  void PushHalls(std::initializer_list<std::tuple<int, std::int64_t, int>> halls) {
    SCCrossShenMoDian msg;
    for (const auto& [boss, refresh, killed] : halls) {
      CrossShenMoBoss* b = msg.add_cross_boss_data();
      b->set_boss_id(boss);
      b->set_refresh_time(static_cast<std::int32_t>(refresh));
      b->set_is_all_kill(killed);
    }
    h.Push(msg);
    h.Step(2);
  }
};

TEST_F(BossWorldShenMoTest, SundayIsTheSeventhRowAndADayChangeMakesMondayToday) {
  SetServerTime(kSundayNoon);
  WorldBossView* view = OpenWeek();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->GetList(), nullptr);
  EXPECT_EQ(view->GetList()->GetCount(), 7);
  // Rows count from 1 with Monday first, so Sunday is 7 and not 0.
  EXPECT_EQ(view->GetSelectIndex(), 7);
  EXPECT_TRUE(InTodayColour("world_boss_day_7"));
  EXPECT_FALSE(InTodayColour("world_boss_day_1"));
  EXPECT_EQ(Find<engine::Text>("world_boss_day_7/lbl_boss_tip")->GetString(), "Lv.110");
  // Sunday shows three awards, Monday two.
  EXPECT_TRUE(Shown("wb_cell_3"));
  EXPECT_FALSE(Shown("wb_cell_4"));
  // Nothing opens the world boss activity here: the time label stays red.
  auto* label = Find<engine::Text>("lbl_addCntCD");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetTextColor().r, COLOR3B::RED.r);
  EXPECT_EQ(label->GetTextColor().g, COLOR3B::RED.g);

  SetServerTime(kMondayNoon);
  // The new time is already in place when the event fires, so a handler that reads the clock sees
  // Monday. The window stays open throughout: the same view has to move its selection from 7 to 1.
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  h.Step();
  EXPECT_EQ(view->GetSelectIndex(), 1);
  EXPECT_TRUE(InTodayColour("world_boss_day_1"));
  EXPECT_FALSE(InTodayColour("world_boss_day_7"));
  EXPECT_FALSE(Shown("wb_cell_3"));

  ASSERT_TRUE(h.Click("tianzhanBtn"));
  // The request carries zero in both fields although row 1 is selected, so the chosen day is not
  // sent.
  const auto enter = h.Sent<CSReqWorldBossEnter>();
  ASSERT_EQ(enter.size(), 1u);
  EXPECT_EQ(enter[0].bosstype(), 0);
  EXPECT_EQ(enter[0].sceneindex(), 0);
}

TEST_F(BossWorldShenMoTest, HistoryShowsTheSelectedDaysKillsWithNamesAsWritten) {
  SetServerTime(kSundayNoon);
  ASSERT_NE(OpenWeek(), nullptr);
  // Counted after the week window is open, so that a request made by that opening is not mistaken
  // for the one the history window sends.
  const std::size_t asked = h.Sent<CSReqWorldBossInfo>().size();
  ASSERT_TRUE(h.Click("historyBtn"));
  h.Step(3);
  auto* history = h.Window<WorldBossKillHistoryView>(ViewName::WorldBossKillHistory);
  ASSERT_NE(history, nullptr);
  EXPECT_TRUE(history->IsOpen());
  EXPECT_EQ(history->GetBossId(), 53002);  // Sunday's boss
  EXPECT_EQ(h.Sent<CSReqWorldBossInfo>().size(), asked + 1);

  SCWorldBossKillHistory msg;
  // Two kills belong to Sunday's boss 53002 and one to 50001, which must be filtered out, leaving
  // two rows. The first name holds braces and semicolons that look like rich text markup; it has
  // to reach the screen as plain characters and not end or start a tag.
  for (const auto& [boss, name] : std::vector<std::pair<int, std::string>>{
           {53002, "x}{flyact;ff0000;领奖;99}"}, {50001, "别人"}, {53002, "s1.开发者"}}) {
    WorldBossKill* k = msg.add_history();
    k->set_boss_id(boss);
    k->set_name(name);
    k->set_time(1700000000);
  }
  h.Push(msg);
  h.Step(2);
  ASSERT_NE(history->GetList(), nullptr);
  ASSERT_EQ(history->GetList()->GetCount(), 2);
  // Row 1 is the first kill pushed for this boss. Reading it back as plain text shows the name
  // whole, with no part swallowed as markup.
  const std::string first = test_support::RichPlain(Find<engine::RichText>("kill_history_1/rich_content"));
  EXPECT_NE(first.find("x}{flyact;ff0000;领奖;99}"), std::string::npos) << first;

  // The main role's own kill is green, another's blue.
  const std::string own = WorldBossKillRecordItem::LineText({53002, "s1.开发者", 1700000000});
  // Both lines share boss and time and differ in the name alone, so the colour can come only from
  // comparing the name with the main role's.
  const std::string other = WorldBossKillRecordItem::LineText({53002, "别人", 1700000000});
  EXPECT_NE(own.find("00ff00"), std::string::npos) << own;
  EXPECT_NE(other.find("1aa1ff"), std::string::npos) << other;

  // Closed, it forgets the boss and shows all kills it is given.
  history->Close();
  h.Step();
  EXPECT_EQ(history->GetBossId(), std::nullopt);
}

TEST_F(BossWorldShenMoTest, HallCardsCountDownShowKillsAndEnterByPosition) {
  SetServerTime(kSundayNoon);
  // Refresh times are given relative to the server clock: an hour and a second ago, this very
  // second, and ten seconds ahead.
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  // Answered while closed: the list shows at the next opening.
  PushHalls({{57001, now - 3601, 0}, {57002, now, 1}, {57003, now + 10, 0}, {57001, now, 0}});
  ASSERT_EQ(BossData::Instance->GetBossShenMoDian().size(), 3u);  // the fourth has no table row
  // The count before opening; the window must add exactly one request, with operate type 0, even
  // though the halls are already known.
  const std::size_t asked = h.Sent<CSReqCrossShenMoDian>().size();
  ViewManager::Instance->Open(ViewName::BossShenMoDian);
  h.Step(4);
  auto* view = h.Window<BossShenMoDian>(ViewName::BossShenMoDian);
  ASSERT_NE(view, nullptr);
  const auto sent = h.Sent<CSReqCrossShenMoDian>();
  ASSERT_EQ(sent.size(), asked + 1);
  EXPECT_EQ(sent.back().operate_type(), 0);
  ASSERT_NE(view->GetCard(3), nullptr);

  auto* up = Find<engine::Text>("shenmo_card_1/txt_refrsh");
  ASSERT_NE(up, nullptr);
  // Hall 1 refreshed in the past and is not killed, so it shows the appeared text in green and
  // runs no countdown.
  EXPECT_EQ(up->GetString(), Language::Text("Boss", "BossAppear"));
  EXPECT_EQ(up->GetTextColor().g, COLOR3B::GREEN.g);
  EXPECT_FALSE(view->GetCard(1)->IsCounting());
  // Hall 2 is also due, but its killed flag is set, and the flag decides the text.
  EXPECT_EQ(Find<engine::Text>("shenmo_card_2/txt_refrsh")->GetString(), Language::Text("Boss", "ShenModianHadKill"));
  EXPECT_FALSE(view->GetCard(2)->IsCounting());
  EXPECT_TRUE(view->GetCard(3)->IsCounting());
  // Hall 3 is ten seconds ahead, so it counts. Its exact text depends on the time left, so the
  // test checks just that it is not the appeared text.
  EXPECT_NE(Find<engine::Text>("shenmo_card_3/txt_refrsh")->GetString(), Language::Text("Boss", "BossAppear"));
  EXPECT_EQ(Find<engine::Text>("shenmo_card_1/txt_name")->GetString(), "神魔守卫");

  // Four drops fit the role; three cells show them.
  EXPECT_EQ(BossData::Instance->GetBossShenMoDian()[0].drop.size(), 4u);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Shown("shenmo_card_1/shenmo_cell_" + std::to_string(k))) << k;
  // The third hall needs five circles.
  auto* locked = Find<engine::Button>("shenmo_card_3/btn_enter");
  ASSERT_NE(locked, nullptr);
  // The button was found by the finder, so a locked hall keeps its button on screen and merely
  // disables it.
  EXPECT_FALSE(locked->IsEnabled());

  ASSERT_TRUE(h.Click("shenmo_card_1/btn_enter"));
  h.Step();
  // Entering reuses the request that asked for the list: 0 asked for data, and here the value is
  // the card's position, 1, not its boss id 57001. The window closes after it.
  EXPECT_EQ(h.Sent<CSReqCrossShenMoDian>().back().operate_type(), 1);
  EXPECT_FALSE(view->IsOpen());
}

TEST_F(BossWorldShenMoTest, HallDropsKeepTheRolesProfessionAndSexInTableOrder) {
  // For profession 1 and sex 0, item 11 passes because sex -1 fits both, and 14 because a missing
  // sex counts the same. Item 12 fails on sex and 13 on job. Item 15 matches the sex but has no
  // job, and a missing job does not match.
  const nlohmann::json drops = nlohmann::json::parse(R"([
    {"job": 1, "sex": -1, "id": 11, "count": 1, "bind": 0},
    {"job": 1, "sex": 1, "id": 12, "count": 1, "bind": 0},
    {"job": 2, "sex": -1, "id": 13, "count": 1, "bind": 0},
    {"job": 1, "id": 14, "count": 2, "bind": 1},
    {"sex": 0, "id": 15, "count": 1, "bind": 0}])");
  std::vector<int> ids;
  for (const auto& d : BossData::GeShenMotReward(drops, 1, 0)) ids.push_back(d.item_id);
  EXPECT_EQ(ids, (std::vector<int>{11, 14}));
  // A table cell that is an object and not an array gives no drops instead of failing.
  EXPECT_TRUE(BossData::GeShenMotReward(nlohmann::json::object(), 1, 0).empty());
}

}  // namespace
