// The dice board's state: dice from the recharge, the lap chests' dot, the awards the cells show
// by lap, and the roll, purchase, chest and second-roll answers with their events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "game/back_stage_activity/kinds/rich_man_kind.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/event_system.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Laps 0 and 1 show item 1001 on every cell, lap 2 item 1002 on cells 1 and 2; 20 cells show.
std::string Cfg(int every) {
  // The recharge step is a parameter because one test needs it at 0. The award list names all 24
  // cells while circleGridNum is 20, so the cut at cell 20 can be seen. Only one chest has an
  // entry, yet the records carry five chest states.
  return "{act_name = 'r', end_time = 4102444800, config = {everyRechargeNum = " + std::to_string(every) +
         ", buyOneCost = 20, circleGridNum = 20, maxCircleNum = 2, AwardsList = {"
         "{circleList = {0, 1}, awards = {{award = {type = 0, id = 1001, count = 1}, idxList = {1, 2, 3, 4, 5, 6, 7, "
         "8, "
         "9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}}}},"
         "{circleList = {2}, awards = {{award = {type = 0, id = 1002, count = 1}, idxList = {1, 2}}}}}, "
         "CircleAward = {{needCircle = 1, awards = {{type = 0, id = 1001, count = 1}}}}}}";
}

// Works on the kind's state alone, with no window open: records and answers go in through Data and
// Result, and the getters, the reminder dot and the fired events are what is checked.
class BackStageRichManStateTest : public BackStageTest {
 protected:
  void Open(int every = 100) {
    OpenActs({{ID::RICH_MAN, 4}});
    Config(ID::RICH_MAN, 4, Cfg(every));
  }
  // The bought count is left unset and so stays 0; the dice left are then the recharge's dice less
  // `used`. An empty `chests` sends no chest states at all.
  static BsActData Board(std::int64_t charge, int used, int circle, int pos, const std::vector<int>& chests) {
    BsActData d;
    d.set_act_id(ID::RICH_MAN);
    BsRichManData* r = d.mutable_rich_man();
    r->set_charge_money(charge);
    r->set_used_cnt(used);
    r->set_circle(circle);
    r->set_pos(pos);
    for (int s : chests) r->add_circle_awards_state(s);
    return d;
  }
  // Carries just the operation; a test fills in the fields that operation uses.
  static BsActResult Answer(int oper) {
    BsActResult r;
    r.set_act_id(ID::RICH_MAN);
    r.mutable_rich_man()->set_oper_type(oper);
    return r;
  }
  int Dot() { return RemindManager::Instance->GetRemind(RemindName::BackStageRichMan); }
};

TEST_F(BackStageRichManStateTest, DiceComeFromTheRechargeAndAClaimableChestLightsTheDotWithoutDice) {
  // Sent before Open() on purpose. The same record is accepted once the act is configured, so the
  // missing configuration is the only reason for the drop.
  Data(Board(250, 2, 0, 22, {0, 0, 0, 0, 0}));
  EXPECT_FALSE(data->Kind<BsRichManKind>().GetRichManData()) << "a record before the configuration is dropped";
  Open();
  Data(Board(250, 2, 0, 22, {0, 0, 0, 0, 0}));
  ASSERT_TRUE(data->Kind<BsRichManKind>().GetRichManData());
  // 250 / 100 is rounded down, so the half-paid die does not count.
  EXPECT_EQ(data->Kind<BsRichManKind>().GetRichManData()->own_dice, 2) << "2.5 times everyRechargeNum";
  EXPECT_EQ(Dot(), 0) << "two dice, two used";
  Data(Board(250, 2, 0, 22, {2, 0, 1, 0, 0}));
  // Chest 3 in state 1 lights the dot by itself; there are still no dice left, and chest 1 in
  // state 2 is already fetched.
  EXPECT_EQ(Dot(), 1);
  Data(Board(350, 2, 0, 22, {0, 0, 0, 0, 0}));
  // 350 / 100 gives three dice and two are used, so one is left although no chest is claimable.
  EXPECT_EQ(Dot(), 1) << "a die left";
  // Twenty cells show awards; a lap past maxCircleNum shows the last lap's.
  struct Case {
    int circle;
    std::vector<int> firsts;  // item ids of cells 1-3 (0: none)
  };
  // Lap 1 is inside the first group, lap 2 is the last configured, and lap 7 lies past it and must
  // match lap 2, including the empty third cell.
  for (const Case& c : {Case{1, {1001, 1001, 1001}}, Case{2, {1002, 1002, 0}}, Case{7, {1002, 1002, 0}}}) {
    Data(Board(350, 2, c.circle, 3, {}));
    const std::vector<std::shared_ptr<const ItemDataWrapper>> cells =
        data->Kind<BsRichManKind>().GetRichManShowAwards();
    // An ASSERT, because the loop below indexes the list. A cell without an award keeps its place
    // as a null pointer, so index i is cell i + 1.
    ASSERT_EQ(cells.size(), 20u) << c.circle;
    for (std::size_t i = 0; i < c.firsts.size(); ++i)
      EXPECT_EQ(cells[i] ? cells[i]->item_id : 0, c.firsts[i]) << c.circle << " cell " << i + 1;
  }
  // The arguments are lap and cell. Lap 9 falls back to lap 2, whose group has cells 1 and 2 but
  // not 3.
  EXPECT_EQ(data->Kind<BsRichManKind>().GetRichManGotAwardCfg(9, 2)->item_id, 1002);
  EXPECT_FALSE(data->Kind<BsRichManKind>().GetRichManGotAwardCfg(9, 3));
  // A cell outside the board is dropped.
  Data(Board(350, 2, 0, 25, {}));
  // Position 3 is left from the loop's last record, so the refused record has not overwritten it.
  EXPECT_EQ(data->Kind<BsRichManKind>().GetRichManData()->pos, 3);
}

TEST_F(BackStageRichManStateTest, ABoardConfiguredWithoutAwardGroupsStillTakesItsRecord) {
  OpenActs({{ID::RICH_MAN, 4}});
  // Neither AwardsList nor CircleAward is given. Dice must still be counted, as they depend on
  // everyRechargeNum alone.
  Config(ID::RICH_MAN, 4,
         "{act_name = 'r', end_time = 4102444800, config = {everyRechargeNum = 100, circleGridNum = 24,"
         " maxCircleNum = 2}}");
  Data(Board(300, 1, 0, 5, {0, 0, 0, 0, 0}));
  ASSERT_TRUE(data->Kind<BsRichManKind>().GetRichManData()) << "the configuration has built an empty board";
  // 300 / 100 gives three dice; the one used is taken off for the dot, not from own_dice.
  EXPECT_EQ(data->Kind<BsRichManKind>().GetRichManData()->own_dice, 3);
  EXPECT_EQ(Dot(), 1) << "two dice left";
  const std::vector<std::shared_ptr<const ItemDataWrapper>> cells = data->Kind<BsRichManKind>().GetRichManShowAwards();
  // The list still has its full length of 24, filled with null pointers, so callers can index it
  // by cell.
  ASSERT_EQ(cells.size(), 24u);
  EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](const auto& c) { return !c; })) << "no cell shows an award";
}

TEST_F(BackStageRichManStateTest, EachAnswerFiresItsOwnEventAndAnOutsideCellOrChestChangesNothing) {
  // A step of 0 must not be divided by: the 250 charged yields no dice instead.
  Open(0);
  Data(Board(250, 0, 0, 22, {1, 0, 0, 0, 0}));
  ASSERT_TRUE(data->Kind<BsRichManKind>().GetRichManData());
  EXPECT_EQ(data->Kind<BsRichManKind>().GetRichManData()->own_dice, 0) << "everyRechargeNum 0 gives no dice";
  std::vector<std::string> fired;
  // Declared after `fired`, which the callbacks write to, so the bindings are destroyed first and
  // no callback outlives the list.
  std::vector<ScopedBinding> spy;
  spy.emplace_back(GlobalEventSystem::Bind(E::RICH_MAN_DICES, [&] { fired.push_back("dices"); }));
  spy.emplace_back(GlobalEventSystem::Bind(E::RICH_MAN_DATA, [&] { fired.push_back("data"); }));
  // This event hands over the cells won; noting their number shows that the list arrived with it.
  spy.emplace_back(GlobalEventSystem::Bind(E::RICH_MAN_DATA2, [&](const std::vector<BsRichManCellRec>& cells) {
    fired.push_back("data2 " + std::to_string(cells.size()));
  }));
  EXPECT_EQ(data->Kind<BsRichManKind>().GetRichManDiceNum(), 1) << "before a roll";
  BsActResult roll = Answer(1);
  roll.mutable_rich_man()->set_num(4);
  roll.mutable_rich_man()->set_used_cnt(1);
  roll.mutable_rich_man()->set_circle(1);
  roll.mutable_rich_man()->set_pos(2);
  Result(roll);
  // A plain roll fires only the dice event, though the record already holds the target lap and
  // cell.
  EXPECT_EQ(fired, (std::vector<std::string>{"dices"}));
  EXPECT_EQ(data->Kind<BsRichManKind>().GetRichManDiceNum(), 4);
  EXPECT_EQ(data->Kind<BsRichManKind>().GetRichManData()->circle, 1);
  EXPECT_EQ(data->Kind<BsRichManKind>().GetRichManData()->pos, 2);
  fired.clear();
  roll.mutable_rich_man()->set_pos(25);
  // The new number tells whether a refused answer is dropped whole: the dice number must stay at 4
  // and not become 6.
  roll.mutable_rich_man()->set_num(6);
  Result(roll);
  BsActResult chest = Answer(4);
  // There are five chest states, so 6 is just past the end.
  chest.mutable_rich_man()->set_idx(6);
  chest.mutable_rich_man()->set_state(2);
  Result(chest);
  EXPECT_TRUE(fired.empty()) << "cell 25 and chest 6 change nothing and fire nothing";
  EXPECT_EQ(data->Kind<BsRichManKind>().GetRichManDiceNum(), 4);
  // The same answer with a valid chest is now taken, so the index alone was at fault before.
  chest.mutable_rich_man()->set_idx(1);
  Result(chest);
  BsActResult buy = Answer(3);
  buy.mutable_rich_man()->set_buy_cnt(3);
  Result(buy);
  BsActResult second = Answer(5);
  second.mutable_rich_man()->set_circle(2);
  second.mutable_rich_man()->set_pos(5);
  for (int p : {3, 4}) {
    BsRichManCell* c = second.mutable_rich_man()->add_get_award_list();
    c->set_circle(1);
    c->set_pos(p);
  }
  Result(second);
  // Operation 2, the arrival, fires nothing, so the list below ends with the second roll.
  Result(Answer(2));
  // In order: the chest, the purchase, then the second roll with its two cells.
  EXPECT_EQ(fired, (std::vector<std::string>{"data", "data", "data2 2"}));
  EXPECT_EQ((*data->Kind<BsRichManKind>().GetRichManCircleAwardState())[0], 2);
  EXPECT_EQ(data->Kind<BsRichManKind>().GetRichManData()->buy_cnt, 3);
  // The second roll moves the record's cell as the plain roll does, here from 2 to 5.
  EXPECT_EQ(data->Kind<BsRichManKind>().GetRichManData()->pos, 5);
  // The record outlives the act.
  Entry(BACK_STAGE_OPERATE_TYPE::DEL_ACT, ID::RICH_MAN, 4);
  EXPECT_TRUE(data->Kind<BsRichManKind>().GetRichManData());
}

}  // namespace
