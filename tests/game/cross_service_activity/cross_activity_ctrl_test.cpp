// The hub's controller: the state request after the main-role info, state lists, the boss
// temple answers under their request names, and the tower's reward states with their red dot.
#include "game/cross_service_activity/cross_activity/cross_activity_ctrl.h"

#include <gtest/gtest.h>

#include "cross_activity.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/role/role_data.h"
#include "support/in_game_test.h"

namespace {

// Tower tests use two helpers together: States replaces the floor list by a push, and Dot has the
// reminder worked out again and returns it.
class CrossActivityCtrlTest : public InGameTest {
 protected:
  CrossActivityData& data() { return *CrossActivityData::Instance; }
  // DoRemind must come first, because GetRemind returns the stored number. To learn whether a
  // handler refreshed the dot by itself, read GetRemind directly, since this helper would hide the
  // difference.
  int Dot() {
    RemindManager::Instance->DoRemind(RemindName::CrossPataAward);
    return RemindManager::Instance->GetRemind(RemindName::CrossPataAward);
  }
  // Sends the floors as one whole list in the order given. Gaps are allowed, and an empty argument
  // sends an empty list.
  void States(std::initializer_list<std::pair<int, int>> floors) {
    SCCrossPataRankGetState msg;
    for (auto [floor, state] : floors) {
      auto* s = msg.add_statelist();
      s->set_floor(floor);
      s->set_state(state);
    }
    h.Push(msg);
    h.Step();
  }
};

TEST_F(CrossActivityCtrlTest, EachMainRoleInfoAsksOnceWithTheCrossFlagAsItIs) {
  // The fixture's login has already caused one request before the test body starts.
  std::vector<CSGetCrossServiceActivity> sent = h.Sent<CSGetCrossServiceActivity>();
  ASSERT_EQ(sent.size(), 1u) << "the login's main-role info";
  EXPECT_EQ(sent[0].type(), 0);
  // A flag of 3 rather than 1 shows that the value goes into the type unchanged and isn't reduced
  // to yes or no.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_CROSS_FLAG, 3);
  CrossActivityCtrl::Instance->OnRecvMainRoleInfo();
  // The vector is a copy of what had been sent, so it has to be fetched again after the second
  // call.
  sent = h.Sent<CSGetCrossServiceActivity>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].type(), 3);
}

TEST_F(CrossActivityCtrlTest, EachStateListReplacesTheLastAndFires) {
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceActivityStateChange, [&] { ++fired; }));
  SCCrossServiceActivityState first;
  // Id 9 is in this list and not in the next. Its state going from 1 back to 0 shows that the
  // lists aren't merged.
  for (auto [id, state] : {std::pair{5, 1}, std::pair{9, 1}}) {
    auto* e = first.add_activitystate();
    e->set_id(id);
    e->set_state(state);
  }
  h.Push(first);
  h.Step();
  EXPECT_EQ(data().GetActivityState(9), 1);
  SCCrossServiceActivityState second;
  auto* e = second.add_activitystate();
  e->set_id(5);
  e->set_state(1);
  h.Push(second);
  h.Step();
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(data().GetActivityState(9), 0) << "an id the new list lacks";
  EXPECT_EQ(data().GetActivityState(5), 1);
}

TEST_F(CrossActivityCtrlTest, TheTowerDotCountsFloorsFromOneUpToTheFirstGap) {
  // State 1 is what lights the dot; 0 and 2 don't. In the first case the walk passes floor 1 at 2,
  // counts floor 2 at 1 and passes floor 3 at 0, giving 1. In the third, floors 2 and 3 are at 1
  // but the walk ends at once, as it finds no floor 1.
  struct Case {
    // An initializer_list refers to an array it doesn't own. Bracing the cases directly into the
    // table keeps those arrays alive as long as the table, so a Case should be filled in place
    // like that.
    std::initializer_list<std::pair<int, int>> floors;
    int dot;
  };
  const Case cases[] = {
      {{{1, 2}, {2, 1}, {3, 0}}, 1},
      {{{1, 2}, {2, 0}, {3, 2}}, 0},
      {{{2, 1}, {3, 1}}, 0},  // floor 1 missing
      {{}, 0},
  };
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(CrossServiceEvent::CrossPataRankViewGetStateBack, [&] { ++fired; }));
  for (const Case& c : cases) {
    States(c.floors);
    EXPECT_EQ(Dot(), c.dot) << c.floors.size() << " floors";
  }
  // One event for each of the four lists, the empty one included.
  EXPECT_EQ(fired, 4);
  EXPECT_EQ(CrossActivityCtrl::Instance->GetRemindNum("PetLvUp"), 0) << "another name";
}

TEST_F(CrossActivityCtrlTest, AFloorRankingSetsTheShownFloorsState) {
  // The starting point has no floor at state 1, so the dot of 1 seen later must come from the
  // ranking.
  States({{1, 2}, {2, 0}, {3, 0}});
  EXPECT_EQ(Dot(), 0);
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(CrossServiceEvent::CrossPataRankViewDataBack, [&] { ++fired; }));
  SCCrossPataRankData rank;
  // The test gives the ranking a state but no floor. The handler applies it to the floor in
  // crossPataRankIndex, which is why that is set before the push.
  rank.mutable_rankdata()->set_mygetstate(1);
  rank.mutable_rankdata()->add_ranklist()->set_name("s1.\xff勇者");
  data().crossPataRankIndex = 3;
  h.Push(rank);
  h.Step();
  // Read without the Dot helper, which would recount by itself. The dot is 1 although floor 2 is
  // at 0: a floor in state 0 doesn't end the walk, only an absent one does.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::CrossPataAward), 1) << "the handler asked the dot";
  EXPECT_EQ(CrossActivityCtrl::Instance->GetCrossPataMyGetState().at(3), 1);
  ASSERT_TRUE(data().pataRankData);
  // The three bytes are the UTF-8 form of U+FFFD, the replacement character; the text on either
  // side of the bad byte is kept.
  EXPECT_EQ(data().pataRankData->rankList.at(0).name, "s1.\xef\xbf\xbd勇者") << "a bad byte replaced";

  // With -1 the pushed state 2 must neither overwrite floor 3 nor add an entry under -1. The event
  // still fires, so the count reaches 2.
  data().crossPataRankIndex = -1;
  rank.mutable_rankdata()->set_mygetstate(2);
  h.Push(rank);
  h.Step();
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(CrossActivityCtrl::Instance->GetCrossPataMyGetState().size(), 3u) << "no floor chosen: no floor changes";
  EXPECT_EQ(CrossActivityCtrl::Instance->GetCrossPataMyGetState().at(3), 1);
}

TEST_F(CrossActivityCtrlTest, TheTempleAnswersComeAsServerMessages) {
  int temple = 0, map = 0;
  ScopedBinding b1(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceActivityDataBack, [&] { ++temple; }));
  ScopedBinding b2(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceEscortMapChange, [&] { ++map; }));
  // Despite the CS prefix this type is pushed to the client here, as is the map answer below.
  CSCrossServerBossTempleDataBack msg;
  auto* boss = msg.mutable_data()->add_bosslist();
  boss->set_index(2);
  boss->set_state(2);
  msg.mutable_data()->set_totalhandin(40);
  h.Push(msg);
  CSCrossServerBossTempleMapDataBack marks;
  marks.add_maplist()->set_mapinfo(3);
  h.Push(marks);
  // A single step handles both queued pushes, each firing its own event once.
  h.Step();
  EXPECT_EQ(temple, 1);
  EXPECT_EQ(map, 1);
  ASSERT_TRUE(data().crossServerBossTempleData);
  EXPECT_EQ(data().crossServerBossTempleData->totalHandIn, 40);
  EXPECT_EQ(data().crossServerBossTempleData->bossList.at(0).state, 2);
  ASSERT_TRUE(data().BossTempleMapData);
  EXPECT_EQ(data().BossTempleMapData->at(0).mapInfo, 3);
}

TEST_F(CrossActivityCtrlTest, TheSendersFillTheirFields) {
  // The two arguments differ in each two-argument call, so exchanging them would show: opr is the
  // second one here, and so is the floor in the award request.
  CrossActivityCtrl::ReqCrossServerBossTempleHandIn(1, 2);
  CrossActivityCtrl::ReqCrossPataGetAward(1, 4);
  CrossActivityCtrl::ReqEnterCrossPataCopy(5);
  const auto hand_in = h.Sent<CSCrossServerBossTempleHandIn>();
  ASSERT_EQ(hand_in.size(), 1u);
  EXPECT_EQ(hand_in[0].opr(), 2);
  const auto award = h.Sent<CSReqCrossPataGetAward>();
  ASSERT_EQ(award.size(), 1u);
  EXPECT_EQ(award[0].floor(), 4);
  EXPECT_EQ(h.Sent<CSReqEnterCrossPataCopy>().at(0).floor(), 5);
}

}  // namespace
