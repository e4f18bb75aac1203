// The arena replay: the beats of the actions, the fall of the loser, HP, effects, control tints
// and the skip.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "arena.pb.h"
#include "engine/anim_sprite.h"
#include "game/arena/arena_ctrl.h"
#include "game/arena/arena_data.h"
#include "game/arena/arena_fight_scene_view.h"
#include "game/arena/arena_role.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "runtime/status.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

// Plays recorded matches in the replay window and checks timing, HP and the look of both figures.
// Play stores the match in ArenaData, opens the window and advances in small steps until the beats
// begin, so the times in the tests count from the end of the walk-in. Trace then samples the index
// of the next action until the result window opens. In an action, side 1 is the player's figure on
// the left and side 2 the opponent on the right. Act gives skill level 1 only together with a
// skill id, so a plain hit carries neither.
ArenaFightAction Act(int side, std::int64_t lost, int skill = 0, int frozen = 0) {
  ArenaFightAction a;
  a.atk_side = side;
  a.hp_lost = lost;
  a.skill_id = skill;
  a.skill_lv = skill > 0 ? 1 : 0;
  a.frozen_type = frozen;
  return a;
}

// Sets maximum HP and level only; every other attribute is absent from the record, so the figure
// has to be built from defaults.
ArenaRoleRecord Enemy(std::int64_t max_hp) {
  ArenaRoleRecord r;
  r.name = "s1.乙";
  r.attrs[OBJ_ATTR::CREATURE_MAX_HP] = max_hp;
  r.attrs[OBJ_ATTR::CREATURE_LEVEL] = 50;
  return r;
}

class ArenaReplayTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    // The player's figure takes its HP from RoleData and not from the match. The replay multiplies
    // it by 1.5, so it starts with 15000.
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_MAX_HP, 10000);
  }
  // Opens the replay of that match and steps to the end of the walk-in.
  ArenaFightSceneView* Play(std::vector<ArenaFightAction> actions, int win = 1, std::int64_t enemy_hp = 9000) {
    // The match has to be stored before the window opens, since the window builds its figures and
    // action list from it.
    ArenaData::Instance->SetMatchForTest(Enemy(enemy_hp), std::move(actions), win);
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::ArenaFightSceneView));
    h.Step(3);
    auto* v = h.Window<ArenaFightSceneView>(ViewName::ArenaFightSceneView);
    // Null tells the caller that the window or its figures were not built; the tests assert on it
    // before they go on.
    if (!v || !v->GetLeftRole()) return nullptr;
    // At most 200 steps of 0.05 s, ten seconds in all, so a walk-in that never ends fails the test
    // instead of hanging it.
    for (int i = 0; i < 200 && !v->IsBeating(); ++i) h.Advance(0.05);
    return v;
  }
  bool ResultOpen() { return ViewManager::Instance->IsOpen(ViewName::ArenaWinResult); }
  // The index after each 0.05-s step until the replay ends, as (step, index) changes.
  std::vector<std::pair<int, int>> Trace(ArenaFightSceneView* v) {
    std::vector<std::pair<int, int>> out;
    int last = v->GetIndex();
    // The limit of 60 steps, three seconds, ends the loop even if no result opens. Two changes
    // within one step would be recorded as one.
    for (int step = 1; step <= 60 && !ResultOpen(); ++step) {
      h.Advance(0.05);
      if (v->GetIndex() != last) out.emplace_back(step, last = v->GetIndex());
    }
    return out;
  }
};

TEST_F(ArenaReplayTest, ActionsOfOtherSidesShareABeatAndOfOneSideTakeTwo) {
  struct Case {
    std::vector<int> sides;
    std::vector<int> beat_of_index;  // beat at which index i+2 is reached
  };
  // The index starts at 1, so four actions reach 2 to 5. With sides 1, 1, 2 the first action has
  // beat 1 to itself, because the next is from the same side; the second and third share beat 2.
  const std::vector<Case> cases = {{{1, 2, 1, 2}, {1, 1, 2, 2}}, {{1, 1, 2}, {1, 2, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sides.size());
    std::vector<ArenaFightAction> acts;
    for (int side : c.sides) acts.push_back(Act(side, 10));
    ArenaFightSceneView* v = Play(acts);
    ASSERT_TRUE(v);
    const auto trace = Trace(v);
    ASSERT_EQ(trace.size(), c.sides.size());
    // Times are measured from the first beat, so the delay before it does not enter the bounds.
    const int first = trace[0].first;
    for (std::size_t i = 0; i < trace.size(); ++i) {
      SCOPED_TRACE(i);
      const int beat = c.beat_of_index[i];
      const int at = trace[i].first - first;  // 0.05-s steps after the first beat
      // A beat lasts about 0.5 s, ten steps. For beat 2 the bounds are 10 to 15 steps, which
      // leaves room for the counter-action two steps later and for sampling.
      EXPECT_GE(at, (beat - 1) * 10);
      EXPECT_LE(at, (beat - 1) * 12 + 3);
      // The counter-action follows its beat by 0.1 s.
      if (i > 0 && c.beat_of_index[i - 1] == beat) {
        EXPECT_NEAR(trace[i].first - trace[i - 1].first, 2, 1);
      }
    }
    // The end comes one beat after the last action.
    EXPECT_TRUE(ResultOpen());
    // Both windows are closed so that the next case starts from a newly opened replay.
    ViewManager::Instance->Close(ViewName::ArenaWinResult);
    ViewManager::Instance->Close(ViewName::ArenaFightSceneView);
    h.Step(2);
  }
}

TEST_F(ArenaReplayTest, TheLoserFallsAtTheEnd) {
  for (int win : {0, 1, 2}) {
    SCOPED_TRACE(win);
    // A hit of 10 cannot kill a figure with 9000 HP. Whoever lies dead afterwards was felled by
    // the win state: 0 fells the left figure, 1 and 2 the right one.
    ArenaFightSceneView* v = Play({Act(1, 10)}, win);
    ASSERT_TRUE(v);
    h.Advance(1.5);
    ASSERT_TRUE(ResultOpen());
    EXPECT_EQ(v->GetLeftRole()->IsDead(), win == 0);
    EXPECT_EQ(v->GetRightRole()->IsDead(), win != 0);
    ArenaRole* loser = win == 0 ? v->GetLeftRole() : v->GetRightRole();
    EXPECT_DOUBLE_EQ(loser->GetHpBoard()->GetHpPercent(), 0);
    EXPECT_EQ(loser->GetBody()->GetAnimationName().find("dead") != std::string::npos, true);
    ViewManager::Instance->Close(ViewName::ArenaWinResult);
    h.Step(2);
  }
}

TEST_F(ArenaReplayTest, OwnHpIsScaledTheOpponentsIsNotAndAnEqualHitKillsAtOnce) {
  // The first hit equals the opponent's HP exactly. The second comes from the same side, so it
  // waits for the next beat and strikes a figure that is already dead.
  ArenaFightSceneView* v = Play({Act(1, 3000), Act(1, 5)}, 1, 3000);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->GetLeftRole()->GetMaxHp(), 15000);
  EXPECT_EQ(v->GetRightRole()->GetMaxHp(), 3000);
  h.Advance(0.15);
  EXPECT_EQ(v->GetRightRole()->GetCurHp(), 0);
  EXPECT_TRUE(v->GetRightRole()->IsDead());
  // A death in the middle does not end the replay; the remaining actions are still played.
  EXPECT_FALSE(ResultOpen());
  const std::string dead = v->GetRightRole()->GetBody()->GetAnimationName();
  h.Advance(0.6);  // a later hit moves the bar but not the animation
  EXPECT_EQ(v->GetRightRole()->GetBody()->GetAnimationName(), dead);
}

TEST_F(ArenaReplayTest, AnOpponentWithoutMaximumHpShowsAnEmptyBar) {
  // With a maximum of 0 the bar cannot divide current by maximum HP, so it has to show 0 instead.
  ArenaFightSceneView* v = Play({Act(1, 10)}, 1, 0);
  ASSERT_TRUE(v);
  h.Advance(0.15);
  EXPECT_DOUBLE_EQ(v->GetRightRole()->GetHpBoard()->GetHpPercent(), 0);
}

TEST_F(ArenaReplayTest, SkillEffectsShowOnTheirFigures) {
  // Skill 102: act kind 1, effect 5000 (shows 5002) on the attacker, mirrored for the right one.
  ArenaFightSceneView* v = Play({Act(2, 10, 102)});
  ASSERT_TRUE(v);
  h.Advance(0.15);
  ASSERT_EQ(v->GetEffects().size(), 1u);
  engine::AnimSprite* eff = v->GetEffects()[0].get();
  EXPECT_EQ(eff->GetName(), "arena_effect_5002");
  EXPECT_EQ(eff->GetParent(), v->GetRightRole()->GetView());
  EXPECT_TRUE(eff->IsFlippedX());
  EXPECT_EQ(eff->GetLocalZOrder(), 99);
  EXPECT_NE(v->GetRightRole()->GetBody()->GetAnimationName().find("atk1"), std::string::npos);
  ViewManager::Instance->Close(ViewName::ArenaFightSceneView);
  h.Step(2);

  // Skill 103: 10150 flies as 10154 from the left figure to (820, 300) in 0.8 s; its range adds
  // effect 6001 on the target.
  // The effect list keeps what started until the window's release.
  const std::size_t before = v->GetEffects().size();
  // The list still holds the effect of the first replay, so the new ones are found from index
  // before on: the flying effect first, then the range effect.
  v = Play({Act(1, 10, 103)});
  ASSERT_TRUE(v);
  h.Advance(0.15);
  ASSERT_EQ(v->GetEffects().size(), before + 2);
  engine::AnimSprite* fly = v->GetEffects()[before].get();
  EXPECT_EQ(fly->GetName(), "arena_effect_10154");
  EXPECT_EQ(fly->GetParent(), v->GetLeftRole()->GetView());
  EXPECT_FALSE(fly->IsFlippedX());
  // The frame time is looked up under the configured id 10150 although 10154 is shown: 0.33 s
  // spread over five frames.
  EXPECT_NEAR(fly->GetSecondsPerFrame(), 0.33 / 5, 1e-9);  // the row of 10150
  EXPECT_EQ(v->GetEffects()[before + 1]->GetParent(), v->GetRightRole()->GetView());
  EXPECT_NE(v->GetLeftRole()->GetBody()->GetAnimationName().find("atk2"), std::string::npos);
  // One second has now passed since the beats began, enough for the flight of 0.8 s to finish.
  h.Advance(0.85);
  engine::Node* pane = v->GetNode("rolePane");
  ASSERT_TRUE(pane);
  // The effect is a child of the left figure, so its position is relative to that figure. It goes
  // through world space into the pane before it is compared with (820, 300).
  const engine::Vec2 at = pane->ConvertToNodeSpace(fly->GetParent()->ConvertToWorldSpace(fly->GetPosition()));
  EXPECT_NEAR(at.x, 820, 0.5);
  EXPECT_NEAR(at.y, 300, 0.5);
}

TEST_F(ArenaReplayTest, AStunTintsTheTargetUntilItActs) {
  // The left figure stuns, hits again, and only then does the right one act. The extra hit shows
  // that the tint is ended by the target's own action and not by the next action in the list.
  ArenaFightSceneView* v = Play({Act(1, 10, 0, 1), Act(1, 10), Act(2, 10)});
  ASSERT_TRUE(v);
  h.Advance(0.25);
  ArenaRole* right = v->GetRightRole();
  EXPECT_TRUE(right->IsTinted());
  EXPECT_EQ(right->GetBody()->GetColor(), (engine::Color3B{0xb1, 0xb1, 0xb1}));
  EXPECT_EQ(right->GetWing()->GetColor(), (engine::Color3B{0xb1, 0xb1, 0xb1}));
  h.Advance(0.5);  // the second beat: the left figure again
  // Index 3 means that two actions are done and the right figure's is still to come.
  EXPECT_EQ(v->GetIndex(), 3);
  EXPECT_EQ(right->GetBody()->GetColor(), (engine::Color3B{0xb1, 0xb1, 0xb1}));
  h.Advance(0.5);  // its own action
  EXPECT_EQ(v->GetIndex(), 4);
  EXPECT_FALSE(right->IsTinted());
  // The figure returns to its normal colour, which is a slightly yellow white and not pure white.
  EXPECT_EQ(right->GetBody()->GetColor(), (engine::Color3B{254, 255, 230}));
}

TEST_F(ArenaReplayTest, AFreezeCounteredAtOnceLeavesNoTintOnTheActingFigure) {
  // The sides differ, so both actions fall in one beat, 0.1 s apart. The freeze is set and lifted
  // within it, and by 0.5 s nothing of the tint may remain.
  ArenaFightSceneView* v = Play({Act(1, 10, 0, 2), Act(2, 10)});
  ASSERT_TRUE(v);
  h.Advance(0.5);
  EXPECT_FALSE(v->GetRightRole()->IsTinted());
  EXPECT_EQ(v->GetRightRole()->GetBody()->GetColor(), (engine::Color3B{254, 255, 230}));
}

TEST_F(ArenaReplayTest, AnEmptyListEndsAtTheFirstBeat) {
  // Without actions there is no hit at all, yet the loser of win state 0, the left figure, still
  // has to fall.
  ArenaFightSceneView* v = Play({}, 0);
  ASSERT_TRUE(v);
  h.Advance(0.15);
  EXPECT_TRUE(ResultOpen());
  EXPECT_TRUE(v->GetLeftRole()->IsDead());
}

TEST_F(ArenaReplayTest, ASkillWithoutConfigShowsNothingButTheLossApplies) {
  // Skill 99999 has no row, so no effect is created. The loss of 700 and the stun come from the
  // action itself and must still take hold.
  ArenaFightSceneView* v = Play({Act(1, 700, 99999, 1)});
  ASSERT_TRUE(v);
  h.Advance(0.25);
  EXPECT_TRUE(v->GetEffects().empty());
  EXPECT_EQ(v->GetRightRole()->GetCurHp(), 9000 - 700);
  EXPECT_TRUE(v->GetRightRole()->IsTinted());
}

TEST_F(ArenaReplayTest, ASkipDuringTheWalkInEndsOnce) {
  // Set up by hand, since Play would only return once the walk-in is over and the skip has to come
  // before that.
  ArenaData::Instance->SetMatchForTest(Enemy(9000), {Act(1, 10), Act(2, 10)}, 1);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ArenaFightSceneView));
  h.Step(3);
  // The award claim is counted from here; exactly one may follow, whether the replay is skipped or
  // would have run out.
  const std::size_t claims = h.Sent<CSArenaFetchFightAwardsReq>().size();
  ASSERT_TRUE(h.Click("btn_skip"));
  h.Step();
  EXPECT_TRUE(ResultOpen());
  // The player closes the result early; the walk-in completing later opens no second one.
  ViewManager::Instance->Close(ViewName::ArenaWinResult);
  h.Advance(3);
  auto* v = h.Window<ArenaFightSceneView>(ViewName::ArenaFightSceneView);
  ASSERT_TRUE(v);
  EXPECT_FALSE(v->IsBeating());
  EXPECT_EQ(h.Sent<CSArenaFetchFightAwardsReq>().size(), claims + 1);
}

TEST_F(ArenaReplayTest, EffectFrameTimes) {
  EXPECT_NEAR(ArenaFightSceneView::GetEffTime(10150), 0.33 / 5, 1e-9);
  EXPECT_DOUBLE_EQ(ArenaFightSceneView::GetEffTime(987654), 0.1);
  ScopedNamedTable cfg("EffectAnimateCfg");
  // Entry 7 would lead to a division by zero frames and entry 8 has no frame count. Both fall back
  // to 0.1 s, as the unknown id above does.
  cfg.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"7": {"totalframe": 0}, "8": {}})")));
  EXPECT_DOUBLE_EQ(ArenaFightSceneView::GetEffTime(7), 0.1);
  EXPECT_DOUBLE_EQ(ArenaFightSceneView::GetEffTime(8), 0.1);
}

}  // namespace

namespace {

// Subtracting the lowest 64-bit value would overflow, so the result has to be limited to a range.
// The heal may pass the maximum of 9000, and the largest loss must still kill afterwards.
TEST_F(ArenaReplayTest, HitsAtTheIntegerLimitsStayInRange) {
  ArenaFightSceneView* v =
      Play({Act(1, std::numeric_limits<std::int64_t>::min()), Act(1, std::numeric_limits<std::int64_t>::max())});
  ASSERT_TRUE(v);
  h.Advance(0.25);
  ArenaRole* right = v->GetRightRole();
  EXPECT_GT(right->GetCurHp(), 9000);  // a negative loss heals, capped
  EXPECT_FALSE(right->IsDead());
  // The second hit is from the same side and comes a beat later; the loop waits up to two seconds
  // for it.
  for (int i = 0; i < 40 && !right->IsDead(); ++i) h.Advance(0.05);
  EXPECT_TRUE(right->IsDead());
}

TEST_F(ArenaReplayTest, AnEnemyWithAttributesAtTheLimitsStillPlays) {
  // Play builds its own enemy, so this match is stored directly to get the two extreme attributes
  // in.
  ArenaRoleRecord enemy = Enemy(9000);
  enemy.attrs[OBJ_ATTR::ACTOR_SEX] = std::numeric_limits<int>::max();
  enemy.attrs[OBJ_ATTR::ENTITY_MODEL_ID] = std::numeric_limits<int>::max();
  ArenaData::Instance->SetMatchForTest(enemy, {Act(1, 10)}, 1);
  EXPECT_TRUE(ViewManager::Instance->Open(ViewName::ArenaFightSceneView));
  h.Step(3);
  auto* v = h.Window<ArenaFightSceneView>(ViewName::ArenaFightSceneView);
  ASSERT_TRUE(v && v->GetRightRole());
  h.Advance(0.5);
  // Neither the sex nor the model id can match a real figure, but the body must still have some
  // animation to show.
  EXPECT_FALSE(v->GetRightRole()->GetBody()->GetAnimationName().empty());
}

}  // namespace
