// The stand-alone daily athletic rank, built alone: its day-to-race requests, today's row of its
// own table, the holders and the least values of empty ranks, and the time left until midnight.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/events/other_event_type.h"
#include "game/openserviceacitivity/openserver_athletic_rank/open_ser_athletic_rank_data.h"
#include "game/openserviceacitivity/openserver_athletic_rank/open_server_athletic_rank_ctrl.h"
#include "game/openserviceacitivity/openserver_athletic_rank/open_server_athletic_rank_view.h"
#include "game/other/other_data.h"
#include "openserviceacitivity.pb.h"
#include "other.pb.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "support/in_game_test.h"
#include "support/rich_plain.h"
#include "support/zone_scope.h"
#include "time.pb.h"

namespace {
// Serves as the server's open time as well, so day n begins at kMidnight + (n - 1) * 86400. That
// holds because the fixture pins the zone to UTC.
constexpr std::int64_t kMidnight = 1714521600;  // 2024-05-01 00:00 UTC

std::string TextOf(engine::Node* n) {
  auto* t = dynamic_cast<engine::Text*>(n);
  return t ? t->GetString() : "<none>";
}

std::string Lang(std::string_view key) { return Language::Text("OpenServiceAcitivity", key); }
// Dereferences the result directly, so the day must have an entry in the language table; callers
// pass 2, 6 and 7.
std::string Title(int day) { return *Language::Get("OpenServiceAcitivity", "DailyAthleticValueTitle", day); }
}  // namespace

class OpenServerAthleticRankTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    ctrl_ = std::make_unique<OpenServerAthleticRankCtrl>();
  }
  void TearDown() override {
    // The window goes first and gets a step to finish its release while the controller still
    // exists. Only then is the controller destroyed, and the game harness after it.
    view_.reset();
    h.Step();
    ctrl_.reset();
    InGameTest::TearDown();
  }

  void Day(int day) {
    SCOpenServerDays msg;
    msg.set_open_server_day(day);
    msg.set_open_server_time(kMidnight);
    h.Push(msg);
    h.Step(2);
  }
  void Clock(std::int64_t t) {
    SCServerTime msg;
    msg.set_server_time(t);
    h.Push(msg);
    h.Step();
  }
  // The race types asked since `from` requests had been sent.
  std::vector<int> AskedSince(std::size_t from) {
    std::vector<int> out;
    const std::vector<CSOpenSerDailyAthleticRankReq> sent = h.Sent<CSOpenSerDailyAthleticRankReq>();
    for (std::size_t i = from; i < sent.size(); ++i) out.push_back(sent[i].act_type());
    return out;
  }
  std::size_t Asked() { return h.Sent<CSOpenSerDailyAthleticRankReq>().size(); }

  static SCOpenServerDailyAthleticRankIss Ranking(int my_rank, std::int64_t my_value,
                                                  const std::vector<std::pair<int, std::string>>& holders) {
    SCOpenServerDailyAthleticRankIss msg;
    msg.set_my_rank(my_rank);
    msg.set_my_value(my_value);
    for (const auto& [rank, name] : holders) {
      OpenServerRankListInfo* e = msg.add_rank_list_info();
      e->set_rank(rank);
      e->set_name(name);
      // Each holder's value follows from the rank, 999 for rank 1 and 998 for rank 2, so a row
      // that shows another holder's value is noticed.
      e->set_value(1000 - rank);
    }
    return msg;
  }

  void OpenWindow() {
    view_ = MakeView<OpenServerAthleticRankView>();
    view_->Open();
    h.Step(4);
    ASSERT_TRUE(view_->IsOpen());
  }

  // Declared first, so it is destroyed last of the three members; the zone stays UTC for as long
  // as the controller and the window can read the time.
  const test_support::ZoneScope zone_{"UTC"};
  std::unique_ptr<OpenServerAthleticRankCtrl> ctrl_;
  ViewPtr<OpenServerAthleticRankView> view_;
};

TEST_F(OpenServerAthleticRankTest, EachDayAsksItsRaceAtLoginAndAtTheDayChangeAndNothingFromDayEight) {
  ASSERT_EQ(OpenSerAthleticRankData::GetTotalDay(), 7);
  struct Case {
    int day;
    std::vector<int> asked;
  };
  // Day 6 races the special ring and day 7 the achievements; past the table's days nothing.
  const std::vector<Case> cases = {{1, {1}}, {5, {5}}, {6, {7}}, {7, {6}}, {8, {}}, {12, {}}};
  for (const Case& c : cases) {
    Day(c.day);
    // The day message may send requests of its own, so the count is taken after it and again
    // before the day change. Each AskedSince then covers a single trigger.
    std::size_t from = Asked();
    EventBus::Current()->RunDelayProtocReqs();
    h.Step();
    std::vector<int> asked = AskedSince(from);
    EXPECT_EQ(asked, c.asked) << "login, day " << c.day;
    from = Asked();
    GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
    h.Step();
    EXPECT_EQ(AskedSince(from), c.asked) << "day change, day " << c.day;
    EXPECT_TRUE(ctrl_->GetIsDayPass());
    // The day change raises the flag and nothing in the loop lowers it again. Without the reset
    // the next case would find it set from this one.
    ctrl_->ResetIsDayPass();
  }
}

TEST_F(OpenServerAthleticRankTest, TheFirstRankingOfADayRereadsItsRowAndEmptyRanksShowTheirLeastValue) {
  Day(6);
  // Calls the handler directly, so the model is filled without a message passing through the
  // network layer. The last test of the file pushes the same message for the whole path.
  ctrl_->OnOpenServerDailyAthleticRankIss(Ranking(2, 77, {{1, "{openlink;x}"}, {2, "p2"}}));
  OpenSerAthleticRankData* d = ctrl_->GetData();
  ASSERT_TRUE(d->GetRankCfg());
  // Day 6 races the special ring, row 7 of the table.
  EXPECT_EQ(d->GetRankCfg()->wndId, 67);
  EXPECT_EQ(d->GetMyInfo(), (std::pair<std::int64_t, int>{77, 2}));
  ASSERT_TRUE(d->GetOnRankInfoByRank(2));
  EXPECT_EQ(d->GetOnRankInfoByRank(2)->value, 998);
  EXPECT_FALSE(d->GetOnRankInfoByRank(3));

  OpenWindow();
  view_->Flush();
  h.Step();
  EXPECT_EQ(TextOf(view_->GetNode("txt_win_title_name")), d->GetRankCfg()->activityTitle);
  EXPECT_EQ(TextOf(view_->GetNode("txt_own_num")), FormatText(Lang("DailyAthleticCommonStr"), Title(6)) + "：77");
  ListView* list = view_->GetList();
  ASSERT_TRUE(list);
  // The list has one row for each rank the table rewards, not for each holder: two holders are
  // sent, yet rows 3 and 4 exist and show what an empty rank shows.
  ASSERT_EQ(list->GetCount(), d->GetRankTotalNum());
  auto* first = dynamic_cast<OpenSerAthleticRankRender*>(list->GetItemAt(1));
  auto* third = dynamic_cast<OpenSerAthleticRankRender*>(list->GetItemAt(3));
  auto* fourth = dynamic_cast<OpenSerAthleticRankRender*>(list->GetItemAt(4));
  ASSERT_TRUE(first && third && fourth);
  // Another player's name is plain text, shown as written.
  EXPECT_EQ(TextOf(first->Part("lbl_rankinglistplayer_name")), "{openlink;x}");
  EXPECT_EQ(TextOf(first->Part("txt_count")), "999");
  EXPECT_TRUE(first->GetChildByName("img_rank_crown"));
  EXPECT_EQ(TextOf(third->Part("lbl_rankinglistplayer_name")), Language::Text("Common", "ZanWu"));
  // Rewards count from 0, so entry 2 belongs to rank 3. With no holder the row shows the least
  // value that rank needs, followed by the day's title and the description.
  const auto& rewards = d->GetRankCfg()->Rewards;
  EXPECT_EQ(TextOf(third->Part("txt_count")),
            std::to_string(rewards[2].needMinValue) + Title(6) + Lang("DailyAthleticRankDesc"));
  EXPECT_EQ(TextOf(fourth->Part("txt_ranking")), "4");
  EXPECT_FALSE(fourth->GetChildByName("img_rank_crown"));

  // Later answers keep the row until the day passes, though the day count has moved on; the
  // first answer after the day change rereads it.
  OtherData::Instance->open_server_day = 7;
  ctrl_->OnOpenServerDailyAthleticRankIss(Ranking(0, 0, {}));
  EXPECT_EQ(d->GetRankCfg()->wndId, 67);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  h.Step();
  ctrl_->OnOpenServerDailyAthleticRankIss(Ranking(0, 0, {}));
  // Day 7 races type 6, so it reads row 6 with window id 66. On day 8, past the seven days, the
  // row is 67 again, the seventh of the table and the one day 6 used.
  EXPECT_EQ(d->GetRankCfg()->wndId, 66);
  // A new day's message passes the day by itself.
  Day(8);
  ctrl_->OnOpenServerDailyAthleticRankIss(Ranking(0, 0, {}));
  EXPECT_EQ(d->GetRankCfg()->wndId, 67);
}

TEST_F(OpenServerAthleticRankTest, PastTheTableTheWindowKeepsTheLastDaysTitles) {
  Day(9);
  ctrl_->OnOpenServerDailyAthleticRankIss(Ranking(0, 0, {}));
  ASSERT_TRUE(ctrl_->GetData()->GetRankCfg());
  EXPECT_EQ(ctrl_->GetData()->GetRankCfg()->wndId, 67);
  const std::size_t from = Asked();
  OpenWindow();
  EXPECT_TRUE(AskedSince(from).empty());
  view_->Flush();
  h.Step();
  // The shown day stops at 7: on day 9 the titles are day 7's, although the config row is the
  // table's seventh.
  EXPECT_EQ(OpenServerAthleticRankView::ShownDay(), 7);
  EXPECT_EQ(TextOf(view_->GetNode("txt_zhanli_type")), FormatText(Lang("DailyAthleticCommonStr"), Title(7)));
}

TEST_F(OpenServerAthleticRankTest, HalfAMinuteBeforeMidnightTheTimeLineShowsThirtySeconds) {
  Day(2);
  // Day 2 starts 86400 seconds after the open midnight and ends 86400 later. Taking 30 off that
  // end leaves 30 seconds on the countdown.
  Clock(kMidnight + 86400 + 86400 - 30);
  const std::size_t from = Asked();
  OpenWindow();
  EXPECT_EQ(AskedSince(from), (std::vector<int>{2})) << "opening asks for the day's race";
  auto* rich = view_->GetNode<engine::RichText>("rich_count_down");
  ASSERT_TRUE(rich);
  const std::string want = FormatText(Lang("DailyAthleticRankTime"), TimeUtil::FormatSecond2Str(30));
  EXPECT_EQ(test_support::RichPlain(rich), want);
  EXPECT_NE(want.find("30秒"), std::string::npos);
  // The line runs on its own second timer.
  h.Advance(10.5);
  EXPECT_EQ(test_support::RichPlain(rich), FormatText(Lang("DailyAthleticRankTime"), TimeUtil::FormatSecond2Str(20)));
}

TEST_F(OpenServerAthleticRankTest, TheRankingFromTheServerReachesTheModelAndRedrawsTheSevenDayWindow) {
  Day(2);
  OpenWindow();
  // The redraw looks for a window under this name, so the window built by hand is registered
  // there. Once it is unregistered, the next answer changes the model to 66 while the text stays
  // at 55.
  ViewManager::Instance->RegisterView(view_.get(), ViewName::SevenDayActView);
  h.Push(Ranking(3, 55, {{1, "p1"}}));
  h.Step(2);
  OpenSerAthleticRankData* d = ctrl_->GetData();
  EXPECT_EQ(d->GetMyInfo(), (std::pair<std::int64_t, int>{55, 3}));
  ASSERT_TRUE(d->GetOnRankInfoByRank(1));
  EXPECT_EQ(d->GetOnRankInfoByRank(1)->name, "p1");
  EXPECT_EQ(TextOf(view_->GetNode("txt_own_num")), FormatText(Lang("DailyAthleticCommonStr"), Title(2)) + "：55");
  // Without a window under that name the answer only fills the model.
  ViewManager::Instance->UnRegisterView(ViewName::SevenDayActView, view_.get());
  h.Push(Ranking(4, 66, {}));
  h.Step(2);
  EXPECT_EQ(d->GetMyInfo().first, 66);
  EXPECT_EQ(TextOf(view_->GetNode("txt_own_num")), FormatText(Lang("DailyAthleticCommonStr"), Title(2)) + "：55");
}
