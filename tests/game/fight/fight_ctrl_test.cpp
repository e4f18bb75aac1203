// The server's combat messages as the scene shows them, on the road's role in scene 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/render_unit.h"
#include "core/setting_event_type.h"
#include "engine/log.h"
#include "fight_fixture.h"
#include "game/common/obj_attr.h"
#include "game/compose/compose_data.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/fight/atk_type.h"
#include "game/fight/fight_ctrl.h"
#include "game/fight/fight_text.h"
#include "runtime/event_system.h"
#include "runtime/status.h"
#include "setting.pb.h"

using fight_test::FightTest;
using fight_test::Hit;
using fight_test::kMainRoleId;
using fight_test::MainRoleAttr;
using fight_test::MonsterAt;
using fight_test::RoleAt;
using fight_test::Shown;
using fight_test::ShownTexts;

namespace {
constexpr std::int64_t kMonster = 30001;
constexpr std::int64_t kOther = 30002;  // another player
}  // namespace

// Adds a monster and a second player to the road's scene, so that a test can choose targets and
// attackers with or without the main role.
class FightCtrlTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    // A fatal assertion leaves only the function it stands in, so a failed base SetUp would
    // otherwise carry on here.
    if (HasFatalFailure()) return;
    Push(MonsterAt(kMonster, 62, 40));
    Push(RoleAt(kOther, 58, 40));
    // The tests dereference Char() for these two ids without checking, so SetUp stops here if
    // either object did not appear.
    ASSERT_TRUE(Char(kMonster) && Char(kOther));
  }
  // Hits and returns what they showed.
  std::vector<Shown> Show(const std::vector<SCEntityBeHit>& hits) {
    // Ends the texts of earlier hits first, so the result holds only what the given messages
    // produce. The messages are queued together and handled in one step.
    FinishTexts();
    for (const SCEntityBeHit& msg : hits) h.Push(msg);
    h.Step();
    return ShownTexts();
  }
};

TEST_F(FightCtrlTest, HitsOnOthersShowMinusTheHurtValueAndWordsEvenAtZero) {
  struct Case {
    int type;
    std::int64_t hurt;
    // The last field of a shown text is false here and true for texts over the main role.
    std::vector<Shown> shown;
  };
  // An ordinary number is the hurt value negated, so 120 shows as -120 and a hurt of -40 as 40.
  // Zero shows nothing for a normal hit, but a word such as the dodge still appears at 0, and the
  // ExtendSKILL type keeps its value's sign: 12 stays 12.
  const Case cases[] = {
      {ATK_TYPE::NORMAL, 120, {{-120, ATK_TYPE::NORMAL, false}}},
      {ATK_TYPE::NORMAL, 0, {}},
      {ATK_TYPE::NORMAL, -40, {{40, ATK_TYPE::NORMAL, false}}},  // a heal rises as a plus
      {ATK_TYPE::SHANBI, 0, {{0, ATK_TYPE::SHANBI, false}}},
      {ATK_TYPE::ExtendSKILL, 12, {{12, ATK_TYPE::ExtendSKILL, false}}},
      {ATK_TYPE::BAOJI, 300, {{-300, ATK_TYPE::BAOJI, false}}},
      {99, 50, {{-50, ATK_TYPE::NORMAL, false}}},  // an unknown type looks normal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.hurt));
    // The record keeps growing over the cases, so each case measures its own increase.
    const std::size_t hits = Char(kMonster)->GetHitRecord().size();
    EXPECT_EQ(Show({Hit(kMonster, kOther, c.type, c.hurt)}), c.shown);
    // The target hears of the hit whether or not anything shows.
    EXPECT_EQ(Char(kMonster)->GetHitRecord().size(), hits + 1);
    EXPECT_EQ(Char(kMonster)->GetHitRecord().back(), kOther);
  }
}

TEST_F(FightCtrlTest, TheMainRolesNormalHitsSplitTheCutShareOffOnMonstersOnly) {
  // Before the compose track has data the whole value shows.
  EXPECT_EQ(Show({Hit(kMonster, kMainRoleId, ATK_TYPE::NORMAL, 100)}),
            (std::vector<Shown>{{-100, ATK_TYPE::NORMAL, false}}));
  ASSERT_TRUE(ComposeData::Instance);
  ComposeData::Instance->SetComposeData(2, {1, 3});  // step 1, star 3: a cut of 30
  // Pins the cut that the numbers below are worked out from. If the compose table changes, the
  // test stops here instead of failing in each case.
  ASSERT_EQ(FightCtrl::GetCutAmount(), 30);
  struct Case {
    std::int64_t target;
    std::int64_t attacker;
    int type;
    std::int64_t hurt;
    std::vector<Shown> shown;
  };
  // The cut share is the smaller of the hit and the cut, and the rest is the normal number. With a
  // cut of 30, a hit of 100 splits into 70 and 30, a hit of 30 leaves no rest, and a hit of 10 is
  // all cut share. The last three cases break one condition each: the target is a monster, the
  // attacker is the main role, the type is normal.
  const Case cases[] = {
      {kMonster,
       kMainRoleId,
       ATK_TYPE::NORMAL,
       100,
       {{-70, ATK_TYPE::NORMAL, false}, {-30, ATK_TYPE::VIR_QIEGE, false}}},
      {kMonster, kMainRoleId, ATK_TYPE::NORMAL, 30, {{-30, ATK_TYPE::VIR_QIEGE, false}}},
      // A hit smaller than the cut shows the hit as its cut share, and no heal after it.
      {kMonster, kMainRoleId, ATK_TYPE::NORMAL, 10, {{-10, ATK_TYPE::VIR_QIEGE, false}}},
      {kOther, kMainRoleId, ATK_TYPE::NORMAL, 100, {{-100, ATK_TYPE::NORMAL, false}}},
      {kMonster, kOther, ATK_TYPE::NORMAL, 100, {{-100, ATK_TYPE::NORMAL, false}}},
      {kMonster, kMainRoleId, ATK_TYPE::BAOJI, 100, {{-100, ATK_TYPE::BAOJI, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + " by " + std::to_string(c.attacker) + " " + std::to_string(c.hurt));
    EXPECT_EQ(Show({Hit(c.target, c.attacker, c.type, c.hurt)}), c.shown);
  }
  // The ride bonus puts the marked share back; the cut is still the first type-43 value.
  Push(MainRoleAttr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME, 1));
  EXPECT_EQ(FightCtrl::GetCutAmount(), 30);
  // Uses another star as well, so the expected 100 cannot be the old cut of 30 left in place.
  ComposeData::Instance->SetComposeData(2, {0, 10});  // step 0 reads as step 1
  EXPECT_EQ(FightCtrl::GetCutAmount(), 100);
}

// Numbers stay hidden even for a critical hit. A dodge shows 0 whatever hurt value came with it,
// while ExtendSKILL passes its value on.
TEST_F(FightCtrlTest, HitsOnTheMainRoleShowNoNumberOnlyItsWords) {
  EXPECT_EQ(Show({Hit(kMainRoleId, kMonster, ATK_TYPE::NORMAL, 500)}), std::vector<Shown>{});
  EXPECT_EQ(Show({Hit(kMainRoleId, kMonster, ATK_TYPE::BAOJI, 500)}), std::vector<Shown>{});
  EXPECT_EQ(Show({Hit(kMainRoleId, kMonster, ATK_TYPE::SHANBI, 500)}),
            (std::vector<Shown>{{0, ATK_TYPE::SHANBI, true}}));
  EXPECT_EQ(Show({Hit(kMainRoleId, kMonster, ATK_TYPE::ExtendSKILL, 7)}),
            (std::vector<Shown>{{7, ATK_TYPE::ExtendSKILL, true}}));
  // The hits above also put the main role into its fighting state, which runs out by itself once
  // no further hit arrives for the set time.
  EXPECT_TRUE(me().GetIsFighting());
  h.Advance(MainRole::kFightingSeconds + 0.1);
  EXPECT_FALSE(me().GetIsFighting());
}

TEST_F(FightCtrlTest, TheTextStandsOverTheTargetAtItsHeight) {
  Show({Hit(kMonster, kOther, ATK_TYPE::NORMAL, 5)});
  std::vector<FightText*> texts = FightTextMgr::Running();
  ASSERT_EQ(texts.size(), 1u);
  // The text's position is compared with the target's world position directly, raised by the
  // target's height, so both have to use the same coordinates.
  const engine::Vec2 at = Char(kMonster)->GetRealPos();
  EXPECT_EQ(texts[0]->GetView()->GetPosition(), (engine::Vec2{at.x, at.y + Char(kMonster)->GetHeight()}));
}

TEST_F(FightCtrlTest, ImmuneHitsRunTheImmunityCheck) {
  Show({Hit(kMonster, kOther, ATK_TYPE::MianYi, 0)});
  EXPECT_EQ(Char(kMonster)->GetMianYiCheckCount(), 1);
  // A normal hit must leave the count at 1; only the immune type adds to it.
  Show({Hit(kMonster, kOther, ATK_TYPE::NORMAL, 5)});
  EXPECT_EQ(Char(kMonster)->GetMianYiCheckCount(), 1);
}

TEST_F(FightCtrlTest, DoubleAndTripleHitsReplayTheAttackersSecondHit) {
  // One double hit replays once at once, so the triple hits below start from a count of 1.
  Show({Hit(kMonster, kOther, ATK_TYPE::Lianji, 10)});
  EXPECT_EQ(Char(kOther)->GetSecondHitCount(), 1);
  // Two triple hits within 0.02 s: two at once, one 0.02 s after the second.
  h.Push(Hit(kMonster, kOther, ATK_TYPE::ThreeAtk, 10));
  // Both messages are queued before a single step, so the second arrives while the first one's
  // third hit is still waiting. The count goes from 1 to 3 at once and then to 4, not 5, because
  // the two share one pending third hit.
  h.Push(Hit(kMonster, kOther, ATK_TYPE::ThreeAtk, 10));
  h.Step();
  EXPECT_EQ(Char(kOther)->GetSecondHitCount(), 3);
  h.Advance(0.1);
  EXPECT_EQ(Char(kOther)->GetSecondHitCount(), 4);
  EXPECT_FALSE(FightCtrl::Instance->HasPendingThirdHit());
}

TEST_F(FightCtrlTest, AThirdHitWhoseAttackerLeftMeanwhileDoesNothing) {
  Push(Hit(kMonster, kOther, ATK_TYPE::ThreeAtk, 10));
  // The rest of the test means something only while the delayed hit is still waiting, so this is
  // asserted before the attacker leaves.
  ASSERT_TRUE(FightCtrl::Instance->HasPendingThirdHit());
  SCObjLeave leave;
  leave.set_obj_id(kOther);
  Push(leave);
  ASSERT_EQ(Char(kOther), nullptr);
  // A new object under another id takes the scene; the timer fires on nothing.
  h.Advance(0.1);
  EXPECT_FALSE(FightCtrl::Instance->HasPendingThirdHit());
  // The attacker comes back under the same id. A count of 0 shows that the delayed hit was dropped
  // and not held for whoever bears that id next.
  Push(RoleAt(kOther, 58, 40));
  EXPECT_EQ(Char(kOther)->GetSecondHitCount(), 0);
}

TEST_F(FightCtrlTest, CastsAndStrikesQueueOnOthersButNeverOnTheMainRole) {
  SCPerformSkill cast;
  cast.set_obj_id(kMonster);
  cast.set_skill_id(101);
  cast.set_skill_level(3);
  cast.set_sound_id(0);
  cast.set_dir(2);
  Push(cast);
  // The monster was idle, so the cast starts at once, with the skill id and level as its two
  // parameters.
  EXPECT_EQ(Char(kMonster)->GetCurActionKind(), ObjActionKind::Spell);
  EXPECT_EQ(Char(kMonster)->GetCurAction().param1, 101);
  EXPECT_EQ(Char(kMonster)->GetCurAction().param2, 3);
  EXPECT_EQ(Char(kMonster)->GetDirNumber(), 2);
  SCNearAtk strike;
  strike.set_obj_id(kMonster);
  strike.set_skill_level(1);
  strike.set_dir(6);
  Push(strike);
  // A strike that arrives during a cast waits its turn instead of cutting the cast short.
  EXPECT_EQ(Char(kMonster)->QueuedActionCount(), 1u);  // after the cast
  // Goes just past the length of one action, from milliseconds to seconds with a little slack. The
  // first wait brings up the strike, the second empties the queue.
  h.Advance(Character::kStrikeMs / 1000 + 0.05);
  EXPECT_EQ(Char(kMonster)->GetCurActionKind(), ObjActionKind::Atk);
  EXPECT_EQ(Char(kMonster)->GetDirNumber(), 6);
  h.Advance(Character::kStrikeMs / 1000 + 0.05);
  EXPECT_EQ(Char(kMonster)->GetCurActionKind(), ObjActionKind::Stand);

  // The record is compared as well as the current action, because an action that was queued or
  // already over would not show in the current one.
  const std::size_t record = me().GetActionRecord().size();
  cast.set_obj_id(kMainRoleId);
  strike.set_obj_id(kMainRoleId);
  Push(cast);
  Push(strike);
  EXPECT_EQ(me().GetActionRecord().size(), record);
  EXPECT_EQ(me().GetCurActionKind(), ObjActionKind::Stand);
}

TEST_F(FightCtrlTest, TurnsApplyToAnyCharacterWithinTheEightDirections) {
  struct Case {
    std::int64_t obj;
    int dir;
    int facing;  // afterwards
  };
  // The order matters, since a refused direction must leave the last good one in place. The
  // monster takes 7 and keeps it through 8 and -1; the main role takes 3 and keeps it through 12.
  // Valid directions are 0 to 7.
  const Case cases[] = {
      {kMainRoleId, 3, 3}, {kMonster, 7, 7}, {kMonster, 8, 7}, {kMonster, -1, 7}, {kMainRoleId, 12, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.obj) + " dir " + std::to_string(c.dir));
    SCChangeDir msg;
    msg.set_obj_id(c.obj);
    msg.set_dir(c.dir);
    Push(msg);
    EXPECT_EQ(Char(c.obj)->GetDirNumber(), c.facing);
  }
  SCChangeDir unknown;
  unknown.set_obj_id(99999);
  unknown.set_dir(2);
  Push(unknown);  // ignored
}

TEST_F(FightCtrlTest, AChargeLastsItsTilesTimesTheIntervalAndAtLeast330) {
  struct Case {
    int tiles;
    int interval;
    double ms;
  };
  // The length is tiles times interval, raised to 330 when lower: 10 x 50 gives 500, 3 x 100 gives
  // 300 and so 330. A zero or negative interval also ends at 330, so a charge never has an empty
  // or negative length.
  const Case cases[] = {{0, 50, 330}, {10, 50, 500}, {3, 100, 330}, {5, 0, 330}, {4, -20, 330}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tiles) + " x " + std::to_string(c.interval));
    // Read anew for each case, because the monster stays where the last charge ended.
    const TilePoint from = Char(kMonster)->GetLogicPos();
    SCChongFeng2 msg;
    msg.set_obj_id(kMonster);
    msg.set_target_pos_x(from.x + c.tiles);
    msg.set_target_pos_y(from.y);
    msg.set_interval(c.interval);
    Push(msg);
    Character* m = Char(kMonster);
    EXPECT_EQ(m->GetCurActionKind(), ObjActionKind::Sprint);
    EXPECT_EQ(m->GetCurAction().duration, c.ms);
    // The server position is the target tile as soon as the charge starts, while the drawn
    // position still has to travel there.
    EXPECT_EQ(m->GetServerPosHandle(), HandleRenderUnit::MakePosHandle(from.x + c.tiles, from.y));
    const engine::Vec2 dest = HandleRenderUnit::Instance->LogicToWorldXY(from.x + c.tiles, from.y);
    // Half-way the node is between; at the end it stands on the tile.
    h.Advance(c.ms / 2000);
    // A charge of 0 tiles starts and ends on one point, so there is nothing strictly in between to
    // check.
    if (c.tiles > 0) {
      EXPECT_GT(m->GetRealPos().x, HandleRenderUnit::Instance->LogicToWorldXY(from.x, from.y).x);
      EXPECT_LT(m->GetRealPos().x, dest.x);
    }
    // Runs the second half of the charge, plus 0.05 s so that the end surely falls within a step.
    h.Advance(c.ms / 2000 + 0.05);
    EXPECT_EQ(Char(kMonster)->GetCurActionKind(), ObjActionKind::Stand);
    EXPECT_EQ(Char(kMonster)->GetLogicPos(), (TilePoint{from.x + c.tiles, from.y}));
    EXPECT_EQ(Char(kMonster)->GetRealPos(), dest);
  }
}

TEST_F(FightCtrlTest, AChargeWhileChargingQueuesAndOneOffTheMapIsDropped) {
  SCChongFeng2 msg;
  msg.set_obj_id(kMonster);
  msg.set_target_pos_x(66);
  msg.set_target_pos_y(40);
  msg.set_interval(100);
  Push(msg);
  msg.set_target_pos_x(66);
  msg.set_target_pos_y(44);
  Push(msg);
  EXPECT_EQ(Char(kMonster)->GetCurActionKind(), ObjActionKind::Sprint);
  EXPECT_EQ(Char(kMonster)->QueuedActionCount(), 1u);
  // Each charge covers 4 tiles at 100 ms, so the two together take about 0.8 s. Ending on (66, 44)
  // shows that the second one ran after the first.
  h.Advance(1.5);
  EXPECT_EQ(Char(kMonster)->GetLogicPos(), (TilePoint{66, 44}));

  engine::logging::Capture cap;
  // Taken after both valid charges are over, so a growing record could come only from the two
  // messages below.
  const std::size_t record = Char(kMonster)->GetActionRecord().size();
  // Only x leaves the map, once past the right edge and once below 0. Each message is logged and
  // dropped before it becomes an action.
  msg.set_target_pos_x(HandleRenderUnit::Instance->GetLogicWidth() + 5);
  Push(msg);
  msg.set_target_pos_x(-1);
  Push(msg);
  EXPECT_EQ(Char(kMonster)->GetActionRecord().size(), record);
  EXPECT_EQ(cap.Count("off the map"), 2u);
}

TEST_F(FightCtrlTest, BuffMessagesChangeTheCharactersBuffsAndAnnounceIt) {
  // Declared before the binding, so it is destroyed after it; the callback never writes to a
  // vector that is gone.
  std::vector<std::int64_t> changed;
  ScopedBinding b(GlobalEventSystem::Bind(ObjectEventType::OBJ_BUFF_CHANGE,
                                          [&changed](std::int64_t id) { changed.push_back(id); }));
  // The fixed value, time and icon come back in the full record compared below, in that same
  // order.
  auto add = [](std::int64_t obj, int type, int group) {
    SCAddBuff msg;
    msg.set_obj_id(obj);
    msg.set_buff_type(type);
    msg.set_buff_group(group);
    msg.set_value(9);
    msg.set_left_ms(3000);
    msg.set_icon_id(5);
    return msg;
  };
  Push(add(kMainRoleId, 1, 1));
  Push(add(kMainRoleId, 1, 2));
  Push(add(kMainRoleId, 2, 2));
  Push(add(kMainRoleId, 1, 2));  // the same buff again replaces it
  // A buff is known by its type and group together. Of four adds, 1/1, 1/2 and 2/2 remain, since
  // the second 1/2 takes the place of the first; they fall into groups 1 and 2.
  EXPECT_EQ(me().GetBuffList().size(), 3u);
  EXPECT_EQ(me().GetBuffGroupCount(), 2);
  EXPECT_EQ(me().GetBuffList()[0], (BuffRecord{kMainRoleId, 1, 1, 9, 3000, 5}));
  SCDelBuff del;
  del.set_obj_id(kMainRoleId);
  del.set_buff_type(1);
  del.set_buff_group(2);
  Push(del);
  // Takes out only 1/2. 1/1 has the same type and 2/2 the same group, and both stay.
  EXPECT_EQ(me().GetBuffList().size(), 2u);
  SCDelBuffByType by_type;
  by_type.set_obj_id(kMainRoleId);
  by_type.set_buff_type(1);
  Push(by_type);
  ASSERT_EQ(me().GetBuffList().size(), 1u);
  EXPECT_EQ(me().GetBuffList()[0].buff_type, 2);
  // Objects that are not characters, or unknown, change nothing and announce nothing.
  Push(add(99999, 1, 1));
  // Four adds, the repeated one included, and two removals make six announcements, each with the
  // main role's id.
  EXPECT_EQ(changed, std::vector<std::int64_t>(6, kMainRoleId));
}

TEST_F(FightCtrlTest, AGatherStoresAndAnnouncesItsLengthInSeconds) {
  std::vector<double> gathers;
  ScopedBinding b(
      GlobalEventSystem::Bind(OtherEventType::GATHER_EVENT, [&gathers](double s) { gathers.push_back(s); }));
  SCCollectingPer msg;
  msg.set_time(2500);
  Push(msg);
  // A negative time must neither fire the event nor replace the stored 2.5, which is the 2500 ms
  // divided by 1000.
  msg.set_time(-100);
  Push(msg);  // dropped
  EXPECT_EQ(gathers, std::vector<double>{2.5});
  EXPECT_EQ(FightCtrl::Instance->Data().GetCollectTargetTime(), 2.5);
}

TEST_F(FightCtrlTest, TheDogsEndClearsThePetMark) {
  // The mark is planted first, so the 0 read afterwards can come only from the message.
  me().SetNamedValue("pet_obj_id", 777);
  Push(SCDogDie());
  EXPECT_EQ(me().GetNamedValue("pet_obj_id"), 0);
}

// Adds a living attacker and one with 0 as its last value, the dead one, and gives the tests the
// means to set up what a counter-attack depends on: the setting and the main role's place.
class CounterAttackTest : public FightCtrlTest {
 protected:
  void SetUp() override {
    FightCtrlTest::SetUp();
    if (HasFatalFailure()) return;
    Push(RoleAt(kAttacker, 60, 52));
    Push(RoleAt(kDead, 61, 52, 0));
  }
  void Setting(bool on) {
    SCSystemSettings msg;
    auto* e = msg.add_entries();
    e->set_index(GUAJI_SETTING_TYPE::AUTO_ATTACT_BACK);
    e->set_value(on ? 1 : 0);
    Push(msg);
  }
  // Moves the main role through the server's position reset, so it is on the tile at once without
  // walking there.
  void StandAt(int x, int y) {
    SCMainRolePosReset msg;
    msg.set_pos_x(x);
    msg.set_pos_y(y);
    Push(msg);
  }
  static constexpr std::int64_t kAttacker = 30010;
  static constexpr std::int64_t kDead = 30011;
};

TEST_F(CounterAttackTest, TheMainRoleSelectsItsAttackerOnlyWhenAllFourConditionsHold) {
  struct Case {
    const char* name;
    bool setting;
    bool safe_area;
    std::int64_t pk_mode;
    bool walking;
    std::int64_t attacker;
    bool selects;
  };
  // The first case meets every condition, and each later one changes a single thing, so a failure
  // names its condition. The last two vary the attacker, which has to be a living role.
  const Case cases[] = {
      {"all four", true, false, 4, false, kAttacker, true},
      {"setting off", false, false, 4, false, kAttacker, false},
      {"in the safe town", true, true, 4, false, kAttacker, false},
      {"peace mode", true, false, 0, false, kAttacker, false},
      {"walking, not fighting on hook", true, false, 4, true, kAttacker, false},
      {"a monster strikes", true, false, 4, false, kMonster, false},
      {"a dead attacker", true, false, 4, false, kDead, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the selection so that a target chosen in one case cannot pass for the result of the
    // next.
    me().DoSelectSceneObj(0);
    Setting(c.setting);
    StandAt(60, c.safe_area ? 40 : 50);
    ASSERT_EQ(scene().IsPkArea(), c.safe_area);  // the reader is true on the map's safe ground
    Push(MainRoleAttr(OBJ_ATTR::ACTOR_PK_MODE, c.pk_mode));
    // The walk starts last, after the reset and the attribute message, so that it is still under
    // way when the hit arrives.
    if (c.walking) {
      ASSERT_TRUE(me().LeaveFor(1, 60, 47));
    }
    Push(Hit(kMainRoleId, c.attacker, ATK_TYPE::NORMAL, 10));
    EXPECT_EQ(me().CurrentSelectObj, c.selects ? c.attacker : 0);
    // Ends the walk of the walking case, since the next case needs the main role standing.
    me().ClearPathInfo();
  }
}

TEST_F(CounterAttackTest, ASelectedRoleIsKeptWhileFightingAndReplacedOtherwise) {
  Setting(true);
  StandAt(60, 50);
  Push(MainRoleAttr(OBJ_ATTR::ACTOR_PK_MODE, 4));
  Push(RoleAt(kOther + 100, 59, 50));
  // A selected role, but the main role is not fighting: the attacker takes the selection.
  me().DoSelectSceneObj(kOther + 100);
  // Lets any fighting state run out. The hit that follows starts a new one itself, so taking the
  // attacker here shows that the choice rests on the state before that hit.
  h.Advance(MainRole::kFightingSeconds + 0.1);
  Push(Hit(kMainRoleId, kAttacker, ATK_TYPE::NORMAL, 10));
  EXPECT_EQ(me().CurrentSelectObj, kAttacker);
  // Now fighting, a selected role stays selected.
  me().DoSelectSceneObj(kOther + 100);
  Push(Hit(kMainRoleId, kAttacker, ATK_TYPE::NORMAL, 10));
  EXPECT_EQ(me().CurrentSelectObj, kOther + 100);
  // A selected monster is replaced even while fighting.
  me().DoSelectSceneObj(kMonster);
  Push(Hit(kMainRoleId, kAttacker, ATK_TYPE::NORMAL, 10));
  EXPECT_EQ(me().CurrentSelectObj, kAttacker);
}
