// The open-server tier and ranking pages no window lists, each drawn on its test host with data
// in every part: the accumulated charge's ten tiers with their badges, the all-server
// consumption's conditions, the recharge ranking's bands and the consumption ranking with its
// holders and time line; and the stand-alone daily athletic rank window with its holders.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/config_manager.h"
#include "game/common/view_ptr.h"
#include "game/openserviceacitivity/open_server_rank_pages.h"
#include "game/openserviceacitivity/open_server_tier_pages.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/openserviceacitivity/openserver_athletic_rank/open_server_athletic_rank_ctrl.h"
#include "game/openserviceacitivity/openserver_athletic_rank/open_server_athletic_rank_view.h"
#include "game/time/time_ctrl.h"
#include "openserviceacitivity.pb.h"
#include "other.pb.h"
#include "support/open_server_page_host.h"
#include "support/scoped_named_table.h"
#include "support/sdl/window_screenshot.h"
#include "time.pb.h"

namespace {
using json = nlohmann::json;
// Builds configuration and server messages with chosen numbers, shows each page in a test host or
// its own window, and compares the picture with a named screenshot. Config is replaced in two
// ways: a changed copy of the open-server config set through the scoped cfg_ member, and the
// all-server consumption table, which its test puts into ConfigManager and drops itself. Three
// tests push their message before hosting; the consumption ranking gets its answer while open, and
// the athletic rank goes straight to its controller's handler.
constexpr const char* kAllSrvTable =
    "scripts/config/server/config/activityconfig/OpenServer/OpenServerAllConsumeConfig";

// Ids alternate between 2001 and 2073 while the count rises from 1: Awards(3) gives one of 2001,
// two of 2073 and three of 2001. Zero gives an empty array, not null.
json Awards(int n) {
  json list = json::array();
  for (int i = 0; i < n; ++i) list.push_back({{"type", 0}, {"id", 2001 + (i % 2) * 72}, {"count", i + 1}});
  return list;
}

class OpenServerRanksShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    SCOpenServerDays days;
    days.set_open_server_day(2);
    // The clock is read once. Pushing opened + 86400 as the server time sends back the very value
    // just read, so day 2 and the one-day gap stay consistent.
    const std::int64_t opened = TimeCtrl::ServerNowSeconds() - 86400;
    days.set_open_server_time(opened);
    h.Push(days);
    SCServerTime now;
    now.set_server_time(opened + 86400);
    h.Push(now);
    h.Step(2);
  }
  // One frame runs after the host is released, so its removal can be processed while the harness
  // is still up.
  void TearDown() override {
    host_ = nullptr;
    h.Step();
    WindowScreenshotTest::TearDown();
  }
  // Config and messages must already be in place, since nothing is pushed between hosting and the
  // shot.
  void Shoot(int entry, std::unique_ptr<TabPage> page, const std::string& name) {
    host_ = test_support::HostOpenServerPage(entry, std::move(page));
    h.Step(4);
    host_->Flush();
    h.Step(3);
    ExpectWindowScreenshot(*host_, std::nullopt, name);
  }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step(2);
  }

  // Members are destroyed in reverse order, so this table override outlives the host_ declared
  // after it.
  ScopedNamedTable cfg_{"OpenServerCfg"};
  ViewPtr<PageHostView> host_;
};

TEST_F(OpenServerRanksShotTest, AccumulatedChargeWithTenTiers) {
  // Dereferencing into a json value copies the whole config, so the edit leaves the shared
  // document alone and sections other than Recharge keep their values.
  json doc = *OpenServiceAcitivityData::OpenServerCfg();
  json gold = json::array(), rewards = json::array();
  for (int i = 1; i <= 10; ++i) {
    gold.push_back(i * 100);
    // Award counts cycle with the tier: tiers 1 to 5 get 2, 3, 4, 1 and 2 awards, so rows of every
    // length from one to four appear.
    rewards.push_back(Awards(i % 4 + 1));
  }
  doc["Recharge"] = {{"Gold", gold}, {"Rewards", rewards}};
  cfg_.Set(std::make_shared<const json>(std::move(doc)));
  SCOpenServerChargeReward msg;
  // 350 passes the tiers at 100, 200 and 300 and stops short of 400.
  msg.set_charge_money(350);
  for (int pos = 1; pos <= 10; ++pos) {
    OpenServerPosState* s = msg.add_reward_state();
    s->set_pos(pos);
    // Position 1 gets state 2, position 3 gets 1 and the other eight get 0, so one shot covers
    // three states.
    s->set_state(pos == 1 ? 2 : pos == 3 ? 1 : 0);
  }
  Push(msg);
  Shoot(35, std::make_unique<OpenServiceChargeAddPage>(), "openserver_charge_add");
}

TEST_F(OpenServerRanksShotTest, AllServerConsumption) {
  json awards = json::array();
  for (int i = 1; i <= 3; ++i)
    awards.push_back({{"needRechargeNum", i * 100}, {"needTotalCosumeNum", i * 10000}, {"awards", Awards(i + 1)}});
  ConfigManager::Instance->Put(kAllSrvTable,
                               std::make_shared<const json>(json::array({{{"desc", "全服消费"}, {"Awards", awards}}})));
  // Runs after Put, so that the table is there when the config info is prepared.
  OpenServiceAcitivityData::Instance->InitOpenSerAllSrvConsumeCfgInfo();
  SCOpenSerAllSerConsumeDataIss msg;
  // The total of 25000 meets the needs of 10000 and 20000 but not 30000; the player's 150 meets
  // 100 but not 200. Row 1 thus has both conditions met, row 2 the server total alone, row 3
  // neither.
  msg.set_all_ser_consume_cnt(25000);
  msg.set_my_charge_cnt(150);
  for (int pos = 1; pos <= 3; ++pos) {
    OpenServerPosState* s = msg.add_state_t();
    s->set_pos(pos);
    s->set_state(pos == 1 ? 2 : pos == 2 ? 1 : 0);
  }
  Push(msg);
  Shoot(36, std::make_unique<OpenServerAllServerConsume>(), "openserver_allsrv_consume");
  // The page is released and a frame run before the table is dropped, so the page is not left on
  // screen with its config gone.
  host_ = nullptr;
  h.Step();
  ConfigManager::Instance->Drop(kAllSrvTable);
}

TEST_F(OpenServerRanksShotTest, RechargeRanking) {
  // This test sets no table, so the bands come from the config as loaded; the message adds the
  // player's own rank and money.
  SCOpenSerCharSpendDataIss msg;
  msg.set_type(1);
  msg.set_my_rank(4);
  msg.set_my_money(880);
  Push(msg);
  Shoot(37, std::make_unique<OpenServerAddChange>(), "openserver_charge_rank");
}

TEST_F(OpenServerRanksShotTest, ConsumptionRankingWithHolders) {
  json doc = *OpenServiceAcitivityData::OpenServerCfg();
  // Days 1 to 7 include the day 2 of SetUp, and the 1200 sent below exceeds needMinValue. A
  // two-number cond is an inclusive range: rank 5 falls into 4 to 10, while rank 3 belongs to no
  // band.
  doc["ConsumeRank"] = {
      {"startDay", 1},
      {"endDay", 7},
      {"needMinValue", 500},
      {"Awards",
       json::array({{{"desc", "第1名"}, {"type", 1}, {"cond", json::array({1})}, {"awards", Awards(3)}},
                    {{"desc", "第2名"}, {"type", 1}, {"cond", json::array({2, 2})}, {"awards", Awards(2)}},
                    {{"desc", "第4-10名"}, {"type", 1}, {"cond", json::array({4, 10})}, {"awards", Awards(2)}},
                    {{"desc", "第11-20名"}, {"type", 1}, {"cond", json::array({11, 20})}, {"awards", Awards(1)}}})}};
  cfg_.Set(std::make_shared<const json>(std::move(doc)));
  host_ = test_support::HostOpenServerPage<OpenServerAddConsume>(38);
  h.Step(4);
  host_->Flush();
  // The answer arrives after the page is open and flushed. No second Flush follows, so the push
  // itself has to bring about the redraw.
  SCOpenSerSpendRandkDataIss msg;
  msg.set_type(1);
  msg.mutable_rank_list_info()->set_my_money(1200);
  msg.mutable_rank_list_info()->set_my_rank(5);
  // These ranks give the first band one holder and the 4 to 10 band three, and leave the other two
  // bands empty.
  for (int r : {1, 4, 5, 6}) {
    OpenServerSpendName* n = msg.mutable_rank_list_info()->add_name_list();
    n->set_rank(r);
    n->set_name("玩家" + std::to_string(r));
  }
  Push(msg);
  ExpectWindowScreenshot(*host_, std::nullopt, "openserver_spend_rank");
}

TEST_F(OpenServerRanksShotTest, StandAloneDailyAthleticRank) {
  // The controller lives to the end of the test, past the view, which is released and stepped away
  // first. The message is handed to its handler directly instead of going through the harness.
  auto ctrl = std::make_unique<OpenServerAthleticRankCtrl>();
  SCOpenServerDailyAthleticRankIss msg;
  msg.set_my_rank(2);
  msg.set_my_value(45);
  for (int r = 1; r <= 2; ++r) {
    OpenServerRankListInfo* e = msg.add_rank_list_info();
    e->set_rank(r);
    e->set_name("玩家" + std::to_string(r));
    // Values fall with the rank: 50 for rank 1 and 40 for rank 2.
    e->set_value(60 - r * 10);
  }
  ctrl->OnOpenServerDailyAthleticRankIss(msg);
  ViewPtr<OpenServerAthleticRankView> view = MakeView<OpenServerAthleticRankView>();
  // Nothing flushes the window but its owner; the shot draws it as a flush leaves it.
  view->Open();
  h.Step(4);
  view->Flush();
  h.Step(2);
  ExpectWindowScreenshot(*view, std::nullopt, "openserver_athletic_rank_alone");
  view = nullptr;
  h.Step();
}

}  // namespace
