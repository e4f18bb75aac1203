// The daily limited charge on the in-game client: the target groups, the entry rule and the red
// dot from the progress record, the login query and the claim.
#include <gtest/gtest.h>

#include <vector>

#include "charge.pb.h"
#include "charge_first.pb.h"
#include "game/charge/charge_every_day_ctrl.h"
#include "game/charge/charge_every_day_data.h"
#include "game/charge/charge_every_day_view.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_ptr.h"
#include "support/offered_windows.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "runtime/fun_open_rules.h"
#include "support/in_game_test.h"

namespace {

// Builds the whole progress record: the charge day, the diamonds charged, the current target and
// its state, where 2 means the gift is taken.
SCOpSerLimitDailyChargeDataIss Record(int day, int gold, int index, int state) {
  SCOpSerLimitDailyChargeDataIss msg;
  msg.set_day(day);
  msg.set_goldnum(gold);
  msg.set_index(index);
  msg.set_state(state);
  return msg;
}

class ChargeEveryDayTest : public InGameTest {
 protected:
  ChargeEveryDayData& Data() { return *ChargeEveryDayData::Instance; }
  // Steps the client once after delivery, so the checks that follow see the handled record and the
  // refreshed red dot.
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  // Gives tier 1 one day in state 2, a fetched first-charge reward, which is what the entry rule
  // waits for.
  void FirstCharged() {
    SCFirstChargeRewardDataBack tiers;
    FirstChargeTier* t = tiers.add_get_reward_list();
    t->set_tier(1);
    for (int d : {2, 0, 0}) t->add_day_states(d);
    Push(tiers);
  }
  int Dot() { return RemindManager::Instance->GetRemind(RemindName::ChargeEveryDay); }
  // Reduces the buttons to their target numbers, so that a group can be compared as a plain list.
  static std::vector<int> Targets(const std::vector<ChargeEveryDayBtn>& btns) {
    std::vector<int> out;
    for (const ChargeEveryDayBtn& b : btns) out.push_back(b.idx);
    return out;
  }
};

TEST_F(ChargeEveryDayTest, SevenTargetsStandInGroupsOfThreeAndAMissingGroupAnswersTheLast) {
  ASSERT_EQ(Data().TargetCount(), 7);
  EXPECT_EQ(Targets(Data().GetEveryDayChargeBtnsData(1)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Targets(Data().GetEveryDayChargeBtnsData(2)), (std::vector<int>{4, 5, 6}));
  // Seven targets in threes leave a single one for group 3. Groups 4 and 0 do not exist and get
  // that same last group.
  EXPECT_EQ(Targets(Data().GetEveryDayChargeBtnsData(3)), (std::vector<int>{7}));
  EXPECT_EQ(Targets(Data().GetEveryDayChargeBtnsData(4)), (std::vector<int>{7}));
  EXPECT_EQ(Targets(Data().GetEveryDayChargeBtnsData(0)), (std::vector<int>{7}));
  const ChargeEveryDayBtn first = Data().GetEveryDayChargeBtnsData(1)[0];
  EXPECT_EQ(first.num, ChargeEveryDayData::Gold(1).value_or(-1));
  EXPECT_EQ(first.name, "6元") << "600 diamonds at 100 a yuan";
  // Target 4 is the first of group 2 and target 3 the last of group 1, so the two checks sit on
  // both sides of the boundary.
  EXPECT_EQ(ChargeEveryDayData::GroupOf(4), 2);
  EXPECT_EQ(ChargeEveryDayData::GroupOf(3), 1);
}

TEST_F(ChargeEveryDayTest, TheDotLightsWhenTheTargetIsReachedAndNotTaken) {
  // Has to come before the cases: without a fetched first-charge day the entry stays closed in
  // each row, and the rows expecting true would fail.
  FirstCharged();
  // The threshold and the last day are read from the table, so the boundary rows follow the table
  // when its numbers change.
  const int gold = static_cast<int>(ChargeEveryDayData::Gold(2).value_or(0));
  ASSERT_GT(gold, 0);
  const int last_day = ChargeEveryDayData::LastDay().value_or(0);
  struct Case {
    int day, gold, index, state;
    int dot;
    bool entry;
  } cases[] = {
      {1, gold, 2, 0, 1, true},              // reached
      {1, gold - 1, 2, 0, 0, true},          // one diamond short
      {1, gold, 2, 2, 0, false},             // taken
      {1, gold * 9, 5, 2, 0, false},         // taken, whatever the index
      {last_day, gold, 2, 0, 1, true},       // the last day still counts
      {last_day + 1, gold, 2, 0, 0, false},  // the day after the last tier
      {1, gold, 8, 0, 0, false},             // beyond the targets
      {1, gold, 0, 0, 0, false},             // no current target
  };
  // All rows run on one client, so each record must fully replace the one before; a state of 2
  // left over from an earlier row would put out the next dot.
  for (const Case& c : cases) {
    Push(Record(c.day, c.gold, c.index, c.state));
    EXPECT_EQ(Dot(), c.dot) << c.day << " " << c.gold << " " << c.index << " " << c.state;
    EXPECT_EQ(Data().GetChargeEveryDayIconOpen(), c.entry) << c.day << " " << c.index << " " << c.state;
    // The unlock check that guards the window has to agree with the data's own rule, or the icon
    // and the window would disagree.
    EXPECT_EQ(FunOpenRules::Check(ViewName::ChargeEveryDay), c.entry);
  }
}

TEST_F(ChargeEveryDayTest, TheEntryWaitsForTheFirstChargeWhileTheDotCanLight) {
  EXPECT_FALSE(Data().GetChargeEveryDayIconOpen()) << "before any record";
  EXPECT_EQ(Dot(), 0);
  // 600 diamonds reach the first target, so the dot is lit although no first-charge data has
  // arrived yet. The entry opens after that data comes, with no new daily record needed.
  Push(Record(1, 600, 1, 0));
  EXPECT_EQ(Dot(), 1);
  EXPECT_FALSE(Data().GetChargeEveryDayIconOpen());
  FirstCharged();
  EXPECT_TRUE(Data().GetChargeEveryDayIconOpen());
}

TEST_F(ChargeEveryDayTest, LoginAsksForTheRecordAndTheClaimNamesTheTarget) {
  // Nothing was called in this test before the check, so the one query comes from the login
  // itself.
  EXPECT_EQ(h.Sent<CSOpSerLimitDailyChargeDataReq>().size(), 1u);
  ChargeEveryDayCtrl::Instance->SendGetDailyChargeGift(3);
  const std::vector<CSOpSerLimitDailyChargeFetchAwarReq> sent = h.Sent<CSOpSerLimitDailyChargeFetchAwarReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].index(), 3);
}

TEST_F(ChargeEveryDayTest, ADayNoTierHoldsTakesTheLastTiersAwards) {
  const int last_day = ChargeEveryDayData::LastDay().value_or(0);
  EXPECT_EQ(ChargeEveryDayData::Awards(last_day + 30, 1).size(), ChargeEveryDayData::Awards(last_day, 1).size());
  // Equal list sizes alone would not tell which tier answered. The first award's count differs
  // between day 1 and a day past the table, so the fallback is not simply the first tier.
  EXPECT_NE(ChargeEveryDayData::Awards(1, 1)[0].count, ChargeEveryDayData::Awards(last_day + 30, 1)[0].count);
  EXPECT_TRUE(ChargeEveryDayData::Awards(1, 99).empty());
}

// The stand-alone window on a test host: the first target is 600 diamonds with a gift of 1800,
// the seventh and last 64800.
TEST_F(ChargeEveryDayTest, TheStandAloneWindowShowsWhatIsStillNeededAndClaimsOnlyAReachedTarget) {
  test_support::OpenEveryWindow();
  ViewPtr<ChargeEveryDayView> view = MakeView<ChargeEveryDayView>();
  // The login has already sent one query, so the count is taken before opening and compared with
  // one more.
  const std::size_t asked = h.Sent<CSOpSerLimitDailyChargeDataReq>().size();
  view->Open();
  h.Step(2);
  ASSERT_TRUE(view->IsOpen());
  EXPECT_EQ(h.Sent<CSOpSerLimitDailyChargeDataReq>().size(), asked + 1) << "each opening asks for the record";
  ASSERT_TRUE(view->GetNeedBar() && view->GetValueBar());
  // Needed is the target less the diamonds charged, not below 0: 600 - 500 = 100, and 700 still
  // gives 0. Value is three times the target in these rows: 600 gives 1800, 64800 gives 194400.
  // The stamp appears for the taken seventh target, not for the taken first one. Index 9 is past
  // the targets and shows zeros.
  const struct {
    int gold, index, state;
    std::int64_t needed, value;
    bool stamp;
  } cases[] = {
      {500, 1, 0, 100, 1800, false},   {600, 1, 0, 0, 1800, false},    {700, 1, 2, 0, 1800, false},
      {64800, 7, 0, 0, 194400, false}, {64800, 7, 2, 0, 194400, true}, {0, 9, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gold << " " << c.index << " " << c.state);
    Push(Record(1, c.gold, c.index, c.state));
    EXPECT_EQ(view->GetNeedBar()->GetNumber(), c.needed);
    EXPECT_EQ(view->GetValueBar()->GetNumber(), c.value);
    auto* pic = view->GetNode<engine::ImageView>("img_recharge");
    ASSERT_TRUE(pic);
    // The picture depends on the needed amount alone, so a taken target and an index past the
    // targets show the same word as a reached one.
    EXPECT_EQ(pic->GetPath(), c.needed > 0 ? ResPath::GetCharge("bg_11") : ResPath::GetCommon("word_btn_3"));
    EXPECT_EQ(view->GetNode("getPic")->IsVisible(), c.stamp);
    EXPECT_EQ(view->GetNode("btn_charge_every_day")->IsVisible(), !c.stamp);
    const std::vector<AwardRecord> awards = ChargeEveryDayData::Awards(1, c.index);
    // Cells are numbered from 1 and shown up to the number of awards, so a target with fewer
    // awards than cells must hide the rest.
    for (int i = 1; i <= ChargeEveryDayView::kCells; ++i) {
      ASSERT_TRUE(view->GetCell(i)) << i;
      EXPECT_EQ(view->GetCell(i)->IsVisible(), static_cast<std::size_t>(i) <= awards.size()) << i;
    }
  }

  // The same button has two outcomes. At 500 of 600 it leads to the shop and sends no claim; with
  // the target reached it sends the claim.
  Push(Record(1, 500, 1, 0));
  ASSERT_TRUE(h.Click(view->GetNode("btn_bg")));
  h.Step(2);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm)) << "still 100 to go: the shop";
  EXPECT_TRUE(h.Sent<CSOpSerLimitDailyChargeFetchAwarReq>().empty());
  ViewManager::Instance->Close(ViewName::ChargePlatForm);
  h.Step(2);
  Push(Record(1, 3000, 2, 0));
  view->OnClickBg();
  h.Step(2);
  // The press made while diamonds were still needed sent nothing, so exactly one claim, for target
  // 2, may be found here.
  const std::vector<CSOpSerLimitDailyChargeFetchAwarReq> sent = h.Sent<CSOpSerLimitDailyChargeFetchAwarReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].index(), 2);
  view->Close();
  h.Step(2);
}

}  // namespace
