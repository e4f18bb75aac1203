// The open-server pages no window lists, each drawn on its test host with data in every part: the
// boss score exchange with stamped rows, the treasure bowl with its records and cost panel, the
// limited fashion with its pieces and the role model, the boss-buff ranking's first page, and the
// buff tips its heads open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/config_manager.h"
#include "game/boss/boss_data.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/openserviceacitivity/open_server_periphery_pages.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/time/time_ctrl.h"
#include "openserviceacitivity.pb.h"
#include "other.pb.h"
#include "support/offered_windows.h"
#include "support/open_server_page_host.h"
#include "support/scoped_named_table.h"
#include "support/sdl/window_screenshot.h"
#include "time.pb.h"

namespace {
using json = nlohmann::json;
// Fills config tables and pushes server messages through the harness, then hosts a page and
// compares the result with a named screenshot. The tables go into ConfigManager's shared cfg_list
// under this prefix, so the fixture notes the names it adds and erases them in TearDown. A test
// seeds its tables before it hosts the page, and sends messages before or after hosting depending
// on when the page draws them. Shoot is Host plus the comparison; tests that must act between the
// two call Host alone.
constexpr const char* kRoot = "scripts/config/server/config/activityconfig/OpenServer/";

json Award(int id, int count = 1) { return {{"type", 0}, {"id", id}, {"count", count}}; }

class OpenServerPeripheryShotTest : public WindowScreenshotTest {
 protected:
  // The opening time lies 86400 seconds, one day, before the server clock, which agrees with the
  // pushed day 2.
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    SCOpenServerDays days;
    days.set_open_server_day(2);
    days.set_open_server_time(TimeCtrl::ServerNowSeconds() - 86400);
    h.Push(days);
    h.Step(2);
  }
  // Erasing removes the keys outright, so a later test finds no record from this one. The host is
  // released while the base fixture is still up.
  void TearDown() override {
    for (const std::string& t : tables_) ConfigManager::Instance->cfg_list.erase(kRoot + t);
    host_ = nullptr;
    WindowScreenshotTest::TearDown();
  }
  // The record is wrapped in a one-element array, and the assignment replaces whatever sat under
  // the same key. Noting the name is what lets TearDown find the entry again.
  void Table(const std::string& name, const json& record) {
    ConfigManager::Instance->cfg_list[kRoot + name] =
        ConfigManager::CfgRecord{std::make_shared<const json>(json::array({record})), 0};
    tables_.push_back(name);
  }
  // Frames run on both sides of Flush, so the page is settled before it fills and again before a
  // shot. Ownership of the page passes to the host, and a test reaches it afterwards through
  // host_.
  void Host(int entry, std::unique_ptr<TabPage> page) {
    host_ = test_support::HostOpenServerPage(entry, std::move(page));
    h.Step(4);
    host_->Flush();
    h.Step(3);
  }
  void Shoot(int entry, std::unique_ptr<TabPage> page, const std::string& name) {
    Host(entry, std::move(page));
    ExpectWindowScreenshot(*host_, std::nullopt, name);
  }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step(2);
  }
  // Nine bosses share buffs 901 and 902. The ids become strings because JSON object keys must be
  // strings. Only 50001 and 50003 get a holder name, so entries with and without one both occur.
  void BuffBosses() {
    json list = json::object();
    const std::vector<std::pair<int, std::string>> bosses = {{50001, "战神"}, {50002, "守护"}, {50003, "狂暴"},
                                                             {50011, "坚韧"}, {50012, "迅捷"}, {51001, "嗜血"},
                                                             {51002, "破甲"}, {51003, "神佑"}, {52001, "天罚"}};
    for (const auto& [id, n] : bosses) list[std::to_string(id)] = {{"buffList", {901, 902}}, {"buffbossname", n}};
    buff_table_.Set(std::make_shared<const json>(json{{"BossList", list}}));
    BossData::Instance->SetAllCankillBossInfoData({{1, 50002}, {1, 50011}});
    BossData::Instance->SetBossDataRankingInfo({{50001, "屠龙者"}, {50003, "夜行客"}});
  }

  ViewPtr<PageHostView> host_;
  std::vector<std::string> tables_;
  // This table goes by its bare name, outside kRoot, so it is not listed in tables_ and the loop
  // in TearDown does not touch it.
  ScopedNamedTable buff_table_{"DailyBossBuffConfig"};
};

TEST_F(OpenServerPeripheryShotTest, BossScoreExchange) {
  // The score of 420 sent below passes the rows at 100 and 300 and falls short of 600. The message
  // gives states to positions 1 and 2 and none to 3.
  Table("OpenServerNewBossConfig", {{"Awards",
                                     {{{"needBossScore", 100}, {"awards", {Award(1001), Award(1002)}}},
                                      {{"needBossScore", 300}, {"awards", {Award(1001), Award(1002), Award(1003)}}},
                                      {{"needBossScore", 600}, {"awards", {Award(1003, 2)}}}}}});
  SCOpenSerBossScoreExchData data;
  data.set_score_count(420);
  auto* s = data.add_info_list();
  s->set_pos(1);
  s->set_state(2);
  s = data.add_info_list();
  s->set_pos(2);
  s->set_state(1);
  // The page draws the score when the server answers its request.
  Host(29, std::make_unique<OpenSerBossScoreExchPage>());
  Push(data);
  ExpectWindowScreenshot(*host_, std::nullopt, "openserver_boss_score_host");
}

TEST_F(OpenServerPeripheryShotTest, TreasureBowl) {
  // The opentime range 1 to 3 contains the day 2 pushed in SetUp. The 80 charged below lies under
  // both thresholds, 100 and 300.
  Table("OpenServerTreasureBowlCfg",
        {{"opentime", {1, 3}},
         {"saveCount", 10},
         {"Awards",
          {{{"needRechargeGoldNum", 100}, {"costGoldNum", 50}}, {{"needRechargeGoldNum", 300}, {"costGoldNum", 80}}}}});
  SCOpenServerJvBaoPen bowl;
  bowl.set_charge_money(80);
  // One name is shaped like a brace tag, so the shot shows what the page makes of such text beside
  // a plain name.
  for (const auto& [name, got] : std::vector<std::pair<std::string, int>>{{"{openlink;x}", 60}, {"聚宝达人", 120}}) {
    auto* r = bowl.add_record_list();
    r->set_player_name(name);
    r->set_get_money(got);
  }
  Push(bowl);
  Shoot(30, std::make_unique<OpenServerJvBaoPenPage>(), "openserver_jvbao_host");
}

TEST_F(OpenServerPeripheryShotTest, LimitedFashion) {
  // The three pieces cost 888 + 666 + 555 = 2109 one by one, against 1999 in consumesTotal, so the
  // two sums can be told apart in the picture.
  Table("OpenServerFashionConfig",
        {{"consumesTotal", {{{"type", 2}, {"id", 0}, {"count", 1999}}}},
         {"Awards",
          {{{"awards", {Award(1001)}}, {"consumes", {{{"type", 2}, {"id", 0}, {"count", 888}}}}},
           {{"awards", {Award(1002)}}, {"consumes", {{{"type", 2}, {"id", 0}, {"count", 666}}}}},
           {{"awards", {Award(1003)}}, {"consumes", {{{"type", 2}, {"id", 0}, {"count", 555}}}}}}}});
  // Has to follow Table, so that the record is in place when the fashion config is prepared.
  OpenServiceAcitivityData::Instance->InitOpenSerFashionCfgInfo();
  Shoot(31, std::make_unique<OpenServerFashion>(), "openserver_fashion_host");
}

TEST_F(OpenServerPeripheryShotTest, BossBuffRanking) {
  BuffBosses();
  Shoot(32, std::make_unique<OpenServiceAcitivityBossRankingPage>(), "openserver_boss_ranking_host");
}

TEST_F(OpenServerPeripheryShotTest, BossBuffTips) {
  BuffBosses();
  // Host instead of Shoot, because the picture is of the tips window and the click on a head has
  // to come first.
  Host(32, std::make_unique<OpenServiceAcitivityBossRankingPage>());
  auto* page = host_->PageAs<OpenServiceAcitivityBossRankingPage>();
  ASSERT_TRUE(page && page->GetGrid());
  // The cast gives null when cell 0 is missing or of another type, and the assertion then ends the
  // test before the click.
  auto* cell = dynamic_cast<BossRankingItemRender*>(page->GetGrid()->GetCell(0));
  ASSERT_TRUE(cell);
  cell->OnClickHead();
  h.Step(3);
  ExpectWindowScreenshot(ViewName::OpenServiceAcitivityBossRankingBuffTips, std::nullopt, "openserver_boss_buff_tips");
}

}  // namespace
