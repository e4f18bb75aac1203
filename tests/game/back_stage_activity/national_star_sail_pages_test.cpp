// The national window's star-sail packs (rows, counts, purchase, the closed act) and the two pages
// that lead on: the red-envelope rain's teleport and the multi-time charge's recharge window,
// each closing the national window, and their countdowns that stop once the act's time is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "national_window_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/national_day_acts/nati_star_sail_pages.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "other.pb.h"
#include "scene.pb.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Both packs sell on days 1 to 9, so day 2 shows both. Pack 2 has no awards key, which is why its
// row must show an empty award list while pack 1 shows two items. The end_time lies in the year
// 2100, so the act stays open for the whole test.
constexpr const char* kStarCfg =
    "{act_name = '星帆', act_desc = '星帆说明', end_time = 4102444800, config = {giftCfg = {"
    "{cond = {1, 9}, nowMoney = 100, preMoney = 300, giftName = '一号', awards = {{type = 0, id = 1001, count = 1},"
    " {type = 0, id = 1002, count = 2}}},"
    "{cond = {1, 9}, nowMoney = 200, preMoney = 400, giftName = '二号'}}}}";
constexpr const char* kPlainCfg = "{act_name = 'x', end_time = 4102444800, config = {}}";

class NationalStarSailPagesTest : public NationalWindowTest {
 protected:
  // On the server's second day.
  void OpenOn(int act, const std::string& cfg) {
    // The day goes in before the act is opened because packs are picked by their cond range when
    // data arrives. Day 2 falls inside {1, 9}. The two steps let the pushed message be handled
    // before the window opens.
    SCOpenServerDays days;
    days.set_open_server_day(2);
    h.Push(days);
    h.Step(2);
    NationalWindowTest::OpenOn(act, cfg);
  }
  // Each pair is a pack index and its remaining count, added in the order given. The order
  // matters, since the list shows its rows in the order of the data.
  static BsActData Star(std::vector<std::pair<int, int>> packs) {
    BsActData d;
    d.set_act_id(ID::STAR_SAIL_GIFT);
    d.set_cmd_id(6);
    for (auto [idx, rest] : packs) {
      BsStarSailPack* p = d.mutable_starsail_gift()->add_awar_info();
      p->set_idx(idx);
      p->set_rest_cnt(rest);
    }
    return d;
  }
  static std::string TextIn(BackStageStarSailGiftRender* row, std::string_view name) {
    auto* t = dynamic_cast<engine::Text*>(row ? row->Part(name) : nullptr);
    return t ? t->GetString() : "<none>";
  }
};

TEST_F(NationalStarSailPagesTest, PackRowsShowTheirCountsAndBuyWhileStockIsLeft) {
  OpenOn(ID::STAR_SAIL_GIFT, kStarCfg);
  // Pack 2 is sent first and so becomes row 1. The counts cover both sides of the button's rule: 0
  // disables it, while -1 is shown as it is and still lets the player buy.
  Data(Star({{2, 0}, {1, -1}}));
  auto* page = dynamic_cast<NatiBackStageStarSailGiftPage*>(view()->GetPage(ID::STAR_SAIL_GIFT));
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 2);
  const struct {
    int row;
    std::string name, count, price;
    bool enabled;
    int awards;
  } rows[] = {{1, "二号", "0", "200", false, 0}, {2, "一号", "-1", "100", true, 2}};
  for (const auto& r : rows) {
    auto* cell = dynamic_cast<BackStageStarSailGiftRender*>(page->GetList()->GetItemAt(r.row));
    ASSERT_TRUE(cell) << r.row;
    EXPECT_EQ(TextIn(cell, "txt_name"), r.name);
    EXPECT_EQ(TextIn(cell, "txt_cnt"), r.count);
    EXPECT_EQ(TextIn(cell, "txt_price"), r.price);
    auto* btn = dynamic_cast<engine::Button*>(cell->Part("btn_get_reward"));
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->IsEnabled(), r.enabled) << r.row;
    ASSERT_TRUE(cell->GetAwards());
    EXPECT_EQ(cell->GetAwards()->GetCount(), r.awards);
  }
  auto* desc = view()->GetNode<engine::RichText>("rich_starsailgift_des");
  ASSERT_TRUE(desc);
  EXPECT_FALSE(desc->GetElements().empty());

  // A press buys pack 1 by its index; the result updates its row.
  auto* second = dynamic_cast<BackStageStarSailGiftRender*>(page->GetList()->GetItemAt(2));
  // Reading the requests empties them, so those sent while the window opened do not count and the
  // press must account for exactly one.
  Requests();
  ASSERT_TRUE(h.Click(second->Part("btn_get_reward")));
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].handle_type(), OT::ACT_HANDLE);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_EQ(sent[0].oper_type(), 1);
  BsActResult r;
  // The result names pack 2, which sits in row 1. Its count going from 0 to 5 there shows that a
  // pack is found by its index and not by its place in the list.
  r.set_act_id(ID::STAR_SAIL_GIFT);
  r.mutable_idx_rest()->set_idx(2);
  r.mutable_idx_rest()->set_rest_cnt(5);
  Result(r);
  auto* first = dynamic_cast<BackStageStarSailGiftRender*>(page->GetList()->GetItemAt(1));
  EXPECT_EQ(TextIn(first, "txt_cnt"), "5");

  // The act closes while the row is still held by the test. The press's own return value is not
  // checked; what matters is that no request leaves for a closed act.
  Entry(OT::DEL_ACT, ID::STAR_SAIL_GIFT, 6);
  Requests();
  h.Click(second->Part("btn_get_reward"));
  EXPECT_TRUE(Requests().empty());
}

TEST_F(NationalStarSailPagesTest, TheRainAndChargePagesCloseTheWindowThenLeadOn) {
  OpenOn(ID::NATIONAL_REDENVELOPRAIN, kPlainCfg);
  auto* rain = dynamic_cast<NatiBackStageRedEnvelopRainPage*>(view()->GetPage(ID::NATIONAL_REDENVELOPRAIN));
  ASSERT_TRUE(rain);
  auto* time = view()->GetNode<engine::Text>("txt_moonredenvelop_rest_time");
  ASSERT_TRUE(time);
  EXPECT_FALSE(time->GetString().empty());
  // The number of teleports already sent is taken as a base, so the check below asks for exactly
  // one more.
  const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
  ASSERT_TRUE(h.Click("btn_national_redenvelop1"));
  h.Step(3);
  EXPECT_FALSE(view()->IsOpen());
  const std::vector<CSCommonSwitchTransmitScene> tele = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(tele.size(), before + 1);
  EXPECT_EQ(tele.back().tele_id(), NatiBackStageRedEnvelopRainPage::kTeleport);

  OpenOn(ID::MULTITIME_CHARGE, kPlainCfg);
  auto* charge = dynamic_cast<NatiBackStageMultiTimeChargePage*>(view()->GetPage(ID::MULTITIME_CHARGE));
  ASSERT_TRUE(charge);
  EXPECT_TRUE(charge->TimerRuns());
  // The act's time runs out: the timer stops and keeps its last text.
  const std::string last = view()->GetNode<engine::Text>("txt_multicharge_rest_time")->GetString();
  // An end_time of 1 puts the end far in the past while the page stays open. The 2.2 seconds that
  // follow give the countdown time to see the new end and stop itself.
  Config(ID::MULTITIME_CHARGE, 6, "{act_name = 'x', end_time = 1, config = {}}");
  h.Advance(2.2);
  EXPECT_FALSE(charge->TimerRuns());
  EXPECT_EQ(view()->GetNode<engine::Text>("txt_multicharge_rest_time")->GetString(), last);
  ASSERT_TRUE(h.Click("btn_multitime_gocharge"));
  h.Step(4);
  EXPECT_FALSE(view()->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

}  // namespace
