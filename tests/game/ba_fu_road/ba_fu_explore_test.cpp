// The overlord road's explore lottery on the in-game client: costs and tiers, the draw animation
// and its landing, the reward panel, the refresh count-down and the paid refresh.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ba_fu_road.pb.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/ba_fu_road/ba_fu_road_ctrl.h"
#include "game/ba_fu_road/ba_fu_road_data.h"
#include "game/ba_fu_road/ba_fu_road_view.h"
#include "game/ba_fu_road/page/ba_fu_explore_page.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/login/agent_pay.h"
#include "game/common/obj_attr.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/tab_index.h"
#include "role.pb.h"
#include "ba_fu_road_page_test.h"
#include "support/floated_texts.h"
#include "support/rich_plain.h"
#include "support/pay_checks.h"

namespace {

// Tests the explore page by playing the server: fixture helpers build the data, draw and award
// answers, Push delivers them, and the checks read widgets and the requests sent in return. A draw
// answer locks the buttons and starts a ring animation whose start cell and pass count come from a
// random source the tests replace. Landing leads to one delayed fetch, and the award answer to
// that fetch fills the reward panel and unlocks the buttons. Tests queue randoms_ before pushing a
// draw, since the values are taken when the result arrives.
class BaFuExploreTest : public BaFuRoadPageTest {
 protected:
  void Gold(std::int64_t n) { Attr(OBJ_ATTR::ACTOR_GOLD, n); }
  // Pools 1 to 10 are listed in order, so a pool number equals its cell position on the ring. The
  // purchase counts 0, 2, 0 leave the middle recharge tier sold out, and the default of two
  // flushes sets the refresh price the tests expect.
  static SCBaFuExploreDataBack Data(std::int64_t points, std::int64_t flush_end, int flush_times = 2) {
    SCBaFuExploreDataBack msg;
    msg.set_now_score(points);
    msg.set_rest_flush_time(flush_end);
    msg.set_flush_times(flush_times);
    for (int pool = 1; pool <= 10; ++pool) {
      auto* e = msg.add_show_item_list();
      e->set_reward_pool_idx(pool);
      e->set_reward_idx(1);
    }
    for (int bought : {0, 2, 0}) msg.add_charge_data_list(bought);
    return msg;
  }
  // A pool of 0 or less produces an answer with no drawn entry at all, which is different from an
  // entry that names a pool not on show.
  static SCBaFuExploreDrawResult Draw(int pool) {
    SCBaFuExploreDrawResult msg;
    msg.set_now_score(40);
    if (pool > 0) {
      auto* e = msg.add_draw_result_item_list();
      e->set_reward_pool_idx(pool);
      e->set_reward_idx(1);
    }
    return msg;
  }
  BaFuExplorePage* Open() {
    auto* page = OpenTab<BaFuExplorePage>(TabIndex::ba_fu_explore);
    if (page)
      page->SetRandom([this](int, int) {
        // The requested range is ignored and queued values are handed out in order, so a test must
        // queue numbers that are valid for the page. For each draw the first is the ring's start
        // cell and the second the number of passes; an empty queue gives 1.
        const int v = randoms_.empty() ? 1 : randoms_.front();
        if (!randoms_.empty()) randoms_.pop_front();
        return v;
      });
    return page;
  }
  std::size_t Fetches() { return h.Sent<CSBaFuExploreGetAwardReq>().size(); }
  // Returns the lit cell, 0 when none is lit and -1 when more than one is, so a comparison with a
  // cell number also proves that no other ring is visible.
  int VisibleRing(BaFuExplorePage* page) {
    int at = 0;
    for (int i = 1; i <= 10; ++i)
      if (page->GetRing(i) && page->GetRing(i)->IsVisible()) at = at ? -1 : i;
    return at;
  }
  // Steps the animation by hand until it lands; the number of steps.
  static int StepsToLand(BaFuExplorePage* page) {
    // The cap of 100 keeps an animation that never lands from looping forever; the caller then
    // sees 100 instead of its expected count.
    int steps = 0;
    while (page->IsPlaying() && steps < 100) {
      page->Step();
      ++steps;
    }
    return steps;
  }
  std::deque<int> randoms_;
};

TEST_F(BaFuExploreTest, CostsTurnGreenAtEqualPointsAndTheRefreshAndTiersReadTheirTables) {
  Gold(80);
  BaFuExplorePage* page = Open();
  ASSERT_TRUE(page);
  // With 100 points the single draw costing 100 is just affordable, which checks that the
  // comparison includes equality; the second cost is out of reach and shows neither green nor the
  // remind mark.
  Push(Data(100, OfferNow() + 100));
  const engine::Color3B green{0, 255, 0}, red{255, 0, 0};
  EXPECT_EQ(Text("now_score")->GetString(), "100分");
  EXPECT_EQ(Text("need_score_1")->GetString(), "100积分");
  EXPECT_EQ(Text("need_score_1")->GetTextColor(), green) << "equal points";
  EXPECT_TRUE(view_->GetNode("remind_1")->IsVisible());
  EXPECT_EQ(Text("need_score_2")->GetTextColor(), red);
  EXPECT_FALSE(view_->GetNode("remind_2")->IsVisible());
  EXPECT_EQ(Text("explore_reward_need_score_1")->GetTextColor(), green);
  EXPECT_EQ(BaFuExplorePage::RefreshPrice(), 90) << "50 + 2 x 20";
  EXPECT_EQ(Text("need_gold_num")->GetString(), "90");
  EXPECT_EQ(Text("need_gold_num")->GetTextColor(), red) << "80 diamonds";
  // No new explore data is pushed here: the change of the gold attribute alone has to recolour the
  // price, and 90 against 90 counts as enough.
  Gold(90);
  EXPECT_EQ(Text("need_gold_num")->GetTextColor(), green);
  ASSERT_TRUE(page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  // The second tier was bought twice in Data, which uses up its limit, so its button is off and no
  // purchases remain.
  BaseRender* sold = page->GetList()->GetItemAt(2);
  EXPECT_FALSE(dynamic_cast<engine::Button*>(sold->FindDescendantByName("btn_recharge"))->IsEnabled());
  EXPECT_EQ(test_support::RichPlain(dynamic_cast<engine::RichText*>(sold->FindDescendantByName("rest_times"))),
            "剩余0次");
  BaseRender* open = page->GetList()->GetItemAt(1);
  EXPECT_TRUE(dynamic_cast<engine::Button*>(open->FindDescendantByName("btn_recharge"))->IsEnabled());
  EXPECT_EQ(dynamic_cast<engine::Button*>(open->FindDescendantByName("btn_recharge"))->GetTitleText(), "6元");
}

TEST_F(BaFuExploreTest, ADrawRunsTheRingToTheDrawnCellAndFetchesOneSecondLater) {
  BaFuExplorePage* page = Open();
  ASSERT_TRUE(page);
  Push(Data(500, OfferNow() + 100));
  // The ring starts on cell 3 and makes one pass.
  randoms_ = {3, 1};
  Push(Draw(5));
  EXPECT_TRUE(page->IsPlaying());
  EXPECT_FALSE(view_->GetNode<engine::Button>("btn_1")->IsEnabled());
  EXPECT_EQ(page->StopPosition(), 5);
  // A draw tap mid-animation is the server's to refuse; a second result restarts the ring.
  const std::size_t before = Fetches();
  // Eight steps carry the ring from cell 3 past cell 10 to cell 1, and four more bring it to cell
  // 5, which makes 12.
  EXPECT_EQ(StepsToLand(page), 12);
  EXPECT_FALSE(page->IsStepping());
  // Landing by itself sends nothing; the request waits for a delay of about a second, so it is
  // absent here and present after 1.1 seconds.
  EXPECT_EQ(Fetches(), before);
  h.Advance(0.5);
  EXPECT_EQ(VisibleRing(page), 5) << "the ring rests on the drawn cell";
  h.Advance(0.6);
  EXPECT_EQ(Fetches(), before + 1);
  h.Advance(2);
  EXPECT_EQ(Fetches(), before + 1) << "once";
}

TEST_F(BaFuExploreTest, ANewResultMidAnimationRestartsTheRingOnTheSameTimer) {
  BaFuExplorePage* page = Open();
  ASSERT_TRUE(page);
  Push(Data(500, OfferNow() + 100));
  // The first pair belongs to the first draw and the second pair to the one that interrupts it.
  randoms_ = {3, 1, 7, 2};
  Push(Draw(5));
  page->Step();
  page->Step();
  // Two steps from the start cell 3.
  EXPECT_EQ(page->GetEffectIndex(), 5);
  Push(Draw(2));
  // The new result takes its own start cell and pass count instead of continuing from cell 5.
  EXPECT_EQ(page->GetEffectIndex(), 7);
  EXPECT_EQ(page->GetPlayGroups(), 2);
  EXPECT_TRUE(page->IsStepping());
  // Ring 7, two passes, stop 2: 4 steps to the first pass's end, 10 more, then 1.
  EXPECT_EQ(StepsToLand(page), 15);
}

TEST_F(BaFuExploreTest, AReleaseMidAnimationFetchesAtOnceAndACloseAloneDoesNot) {
  BaFuExplorePage* page = Open();
  ASSERT_TRUE(page);
  Push(Data(500, OfferNow() + 100));
  randoms_ = {3, 2};
  Push(Draw(5));
  const std::size_t before = Fetches();
  view_->Close();
  h.Step();
  // Closing keeps the page and its running animation, so the award can still be fetched later.
  // Releasing ends that possibility, which is why the pending fetch goes out at that point.
  EXPECT_EQ(Fetches(), before) << "closed, not released";
  EXPECT_TRUE(page->IsPlaying());
  view_->Release();
  h.Step();
  EXPECT_EQ(Fetches(), before + 1);
  // Two more seconds would expose a leftover delayed fetch that repeats the one sent on release.
  h.Advance(2);
  EXPECT_EQ(Fetches(), before + 1);
}

TEST_F(BaFuExploreTest, ATeardownMidAnimationSendsNoFetchThroughTheControllerGoingAway) {
  engine::logging::Capture cap;  // the second controller logs its twice text
  auto second = std::make_unique<BaFuRoadCtrl>();
  BaFuExplorePage* page = Open();
  ASSERT_TRUE(page);
  // The page must belong to the second controller, otherwise destroying that controller would not
  // tear down the animation under test.
  ASSERT_EQ(view_, second->GetView());
  Push(Data(500, OfferNow() + 100));
  randoms_ = {3, 2};
  Push(Draw(5));
  ASSERT_TRUE(page->IsPlaying());
  const std::size_t before = Fetches();
  // The fixture's pointer is dropped first, because the view goes away together with its
  // controller.
  view_ = nullptr;
  second.reset();
  h.Step();
  EXPECT_EQ(BaFuRoadCtrl::Instance, nullptr);
  // Unlike a plain release in mid-animation, this teardown must stay silent: the controller
  // instance is already gone.
  EXPECT_EQ(Fetches(), before);
}

TEST_F(BaFuExploreTest, ADrawnEntryNotShownOrAnEmptyResultLandsWhenThePassesEndWithoutARing) {
  // Pool 99 is an entry that is not among the ten shown, and 0 gives an empty result; both leave
  // the stop position at 0.
  for (int pool : {99, 0}) {
    BaFuExplorePage* page = Open();
    ASSERT_TRUE(page);
    Push(Data(500, OfferNow() + 100));
    randoms_ = {3, 1};
    Push(Draw(pool));
    EXPECT_EQ(page->StopPosition(), 0) << pool;
    const std::size_t before = Fetches();
    EXPECT_EQ(StepsToLand(page), 8) << pool;  // cells 3 to 10, then the pass ends
    h.Advance(1.1);
    EXPECT_EQ(Fetches(), before + 1) << pool;
    EXPECT_EQ(VisibleRing(page), 0) << pool;
    EXPECT_FALSE(view_->GetNode<engine::Button>("btn_1")->IsEnabled()) << "until the award arrives";
    // Close and release give the second pass a freshly opened page, without the locked buttons and
    // animation state of the first.
    view_->Close();
    view_->Release();
    h.Step();
  }
}

TEST_F(BaFuExploreTest, TheRewardPanelCentresItsCellsAndGivesTheButtonsBack) {
  // Cells are 80 wide with gaps of 5, so three need 250 of the 400 and start at 75. Five need 420
  // and start at a negative x, overhanging equally on both sides.
  EXPECT_EQ(BaFuExplorePage::RewardStartX(400, 3), 75);
  EXPECT_EQ(BaFuExplorePage::RewardStartX(400, 5), -10) << "floor((400 - 425 + 5) / 2)";
  BaFuExplorePage* page = Open();
  ASSERT_TRUE(page);
  Push(Data(500, OfferNow() + 100));
  randoms_ = {5, 1};
  Push(Draw(5));
  StepsToLand(page);
  SCBaFuExploreGetAwardBack award;
  for (int pool : {1, 2, 3}) {
    auto* e = award.add_show_result_item_list();
    e->set_reward_pool_idx(pool);
    e->set_reward_idx(1);
  }
  // The award is pushed without waiting for the delayed fetch; it is this answer that opens the
  // panel and enables the draw buttons.
  Push(award);
  EXPECT_TRUE(view_->GetNode("layout_explore_reward")->IsVisible());
  ASSERT_TRUE(page->GetRewardCell(3));
  EXPECT_TRUE(page->GetRewardCell(3)->IsVisible());
  EXPECT_FALSE(page->GetRewardCell(4)->IsVisible());
  EXPECT_EQ(page->GetRewardCell(1)->GetPosition().x, 75);
  // One cell and one gap, 85, to the right of the first.
  EXPECT_EQ(page->GetRewardCell(2)->GetPosition().x, 160);
  EXPECT_TRUE(view_->GetNode<engine::Button>("btn_1")->IsEnabled());
  const std::size_t draws = h.Sent<CSBaFuExploreDrawReq>().size();
  ASSERT_TRUE(h.Click(view_->GetNode("btn_right")));
  h.Step();
  ASSERT_EQ(h.Sent<CSBaFuExploreDrawReq>().size(), draws + 1);
  EXPECT_EQ(h.Sent<CSBaFuExploreDrawReq>().back().draw_type(), 2);
  EXPECT_FALSE(view_->GetNode("layout_explore_reward")->IsVisible());
}

TEST_F(BaFuExploreTest, EachDrawButtonAsksForItsDrawKindWhateverThePointsAndHidesTheRewardPanel) {
  Open();
  // Zero points cover no draw, yet every button still sends its request: affordability is not
  // checked on the client.
  Push(Data(0, OfferNow() + 100));
  const std::pair<const char*, int> buttons[] = {{"btn_1", 1}, {"btn_5", 2}, {"btn_left", 1}, {"btn_right", 2}};
  for (const auto& [name, type] : buttons) {
    // The panel is shown by hand in each pass so that the tap has something to hide.
    view_->GetNode("layout_explore_reward")->SetVisible(true);
    const std::size_t before = h.Sent<CSBaFuExploreDrawReq>().size();
    engine::Node* btn = view_->GetNode(name);
    ASSERT_TRUE(btn) << name;
    ASSERT_TRUE(h.Click(btn)) << name;
    h.Step();
    ASSERT_EQ(h.Sent<CSBaFuExploreDrawReq>().size(), before + 1) << name;
    EXPECT_EQ(h.Sent<CSBaFuExploreDrawReq>().back().draw_type(), type) << name;
    EXPECT_FALSE(view_->GetNode("layout_explore_reward")->IsVisible()) << name;
  }
}

TEST_F(BaFuExploreTest, ATierPaysItsPriceForTheRoleAndFloatsTheFailureWithoutTheServerId) {
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  BaFuExplorePage* page = Open();
  ASSERT_TRUE(page);
  Push(Data(0, OfferNow() + 100));
  ASSERT_TRUE(page->GetList() && page->GetList()->GetCount() == 3);
  // The assertion inside the lambda returns from the lambda alone, so a failed click is recorded
  // while the surrounding test carries on.
  auto tier = [&](int row) {
    ASSERT_TRUE(h.Click(page->GetList()->GetItemAt(row)->FindDescendantByName("btn_recharge")));
  };
  // Tiers 3 and 1 are used because they have purchases left; the sold-out second tier has a
  // disabled button.
  test_support::ExpectPaysThenRefusesWithoutServer(
      h, 68, [&] { tier(3); }, [&] { tier(1); });
}

TEST_F(BaFuExploreTest, AnEndedCountDownAsksOncePerEndTimeEvenWhenTheAnswerRepeatsIt) {
  Open();
  // Counts data requests with op_type 0 and leaves out op_type 1, which the paid refresh sends.
  auto asks = [&] {
    std::size_t n = 0;
    for (const auto& r : h.Sent<CSBaFuExploreDataReq>()) n += r.op_type() == 0 ? 1 : 0;
    return n;
  };
  const std::size_t before = asks();
  const std::int64_t past = OfferNow() - 5;
  Push(Data(500, past));
  EXPECT_EQ(asks(), before + 1);
  // Asking again for an end time already asked about would loop, since each answer could trigger
  // the next request. The page therefore has to remember the end time, and a different one allows
  // one more request.
  Push(Data(500, past));  // the server still reports the past end
  h.Advance(2);
  EXPECT_EQ(asks(), before + 1);
  Push(Data(500, past + 1));  // a new end, already past too
  EXPECT_EQ(asks(), before + 2);
}

TEST_F(BaFuExploreTest, APaidRefreshAsksFirstAndFlashesOnlyWhenTheDiamondsReach) {
  BaFuExplorePage* page = Open();
  ASSERT_TRUE(page);
  Push(Data(500, OfferNow() + 100));
  // Against a price of 90, 10 is too little and 500 is enough. Confirming sends the request in
  // both cases, so refusal is left to the server and the flash alone depends on the gold.
  for (std::int64_t gold : {10, 500}) {
    Gold(gold);
    const std::size_t before = h.Sent<CSBaFuExploreDataReq>().size();
    ASSERT_TRUE(h.Click(view_->GetNode("btn_flush")));
    h.Step(2);
    ASSERT_TRUE(page->GetAlert() && page->GetAlert()->IsOpen());
    EXPECT_NE(page->GetAlert()->GetLableString().find("90"), std::string::npos);
    page->GetAlert()->OnClickOk();
    h.Step();
    const auto sent = h.Sent<CSBaFuExploreDataReq>();
    ASSERT_EQ(sent.size(), before + 1) << gold;
    EXPECT_EQ(sent.back().op_type(), 1);
    EXPECT_EQ(page->GetFlash(1)->IsPlaying(), gold >= 90) << gold;
  }
}

}  // namespace
