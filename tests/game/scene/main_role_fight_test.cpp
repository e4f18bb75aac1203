// The main role's picks as the skill bar uses them, on the road's role in scene 1 at (60, 40).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fight.pb.h"
#include "game/common/obj_attr.h"
#include "game/skill/skill_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "runtime/status.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/scene_obj_msgs.h"

using test_support::MonsterAt;
using test_support::RoleAt;

class MainRoleFightTest : public InGameTest {
 protected:
  // The base set-up has to run first, since it brings the role into the scene. The assertion then
  // guards the helpers below, which dereference both pointers unchecked.
  void SetUp() override {
    InGameTest::SetUp();
    ASSERT_TRUE(Scene::Instance && Scene::Instance->GetMainRole());
  }
  Scene& scene() { return *Scene::Instance; }
  MainRole& role() { return *scene().GetMainRole(); }
  void SetOwn(int key, std::int64_t value) { RoleData::Instance->SetAttr(key, value); }
  // The id must belong to an object already in the scene, so push its message and step a frame
  // before calling this.
  SceneObj& Obj(std::int64_t id) { return *scene().GetObjectByObjId(id); }
};

TEST_F(MainRoleFightTest, TheAttackModeDecidesWhichPlayersMayBeSelected) {
  SetOwn(OBJ_ATTR::ACTOR_TEAM_ID, 7);
  SetOwn(OBJ_ATTR::ACTOR_GUILD_ID, 9);
  SetOwn(OBJ_ATTR::ACTOR_CAMP, 2);
  // Player 1 shares just the team with the main role, player 2 the camp and the guild, player 3
  // nothing.
  h.Push(RoleAt(1, 61, 40, /*team*/ 7, /*camp*/ 1));
  h.Push(RoleAt(2, 62, 40, 0, /*camp*/ 2, /*guild*/ 9));
  h.Push(RoleAt(3, 63, 40, 5, 3));
  h.Step();
  struct Case {
    int mode;
    bool teammate, guildmate, stranger;
  };
  // Mode 1 spares the teammate, modes 2 and 3 spare player 2, mode 4 spares nobody, and 0 and 7
  // allow no player at all. As player 2 shares both camp and guild, these rows do not tell which
  // of the two modes 2 and 3 go by.
  for (const Case& c : {Case{0, false, false, false}, Case{1, false, true, true}, Case{2, true, false, true},
                        Case{3, true, false, true}, Case{4, true, true, true}, Case{7, false, false, false}}) {
    SetOwn(OBJ_ATTR::ACTOR_PK_MODE, c.mode);
    EXPECT_EQ(scene().IsCanSelecetByMode(Obj(1)), c.teammate) << "mode " << c.mode;
    EXPECT_EQ(scene().IsCanSelecetByMode(Obj(2)), c.guildmate) << "mode " << c.mode;
    EXPECT_EQ(scene().IsCanSelecetByMode(Obj(3)), c.stranger) << "mode " << c.mode;
    EXPECT_EQ(scene().IsEnemy(Obj(3)), c.stranger) << "mode " << c.mode;
  }
  // Mode 7 from the last case is still set, yet the friends are told apart: friendship follows the
  // shared team, camp or guild. The main role is its own friend and cannot be selected.
  EXPECT_TRUE(scene().IsFriend(Obj(1)));
  EXPECT_TRUE(scene().IsFriend(Obj(2)));
  EXPECT_FALSE(scene().IsFriend(Obj(3)));
  EXPECT_TRUE(scene().IsFriend(role()));
  EXPECT_FALSE(scene().IsCanSelecetByMode(role()));
}

TEST_F(MainRoleFightTest, TheTargetIsTheSelectedEnemyElseTheNearestInRange) {
  EXPECT_EQ(role().GetCanAtkTarget(), nullptr);
  h.Push(MonsterAt(11, 65, 40));
  h.Push(MonsterAt(12, 62, 41));
  h.Push(MonsterAt(13, 61, 40, /*hp*/ 0));                        // dead
  h.Push(MonsterAt(14, 60 + MainRole::kAtkSearchRange + 1, 40));  // out of range
  h.Step();
  ASSERT_NE(role().GetCanAtkTarget(), nullptr);
  // Monster 12 is two tiles across and one down, monster 11 five across; 13 stands closer than
  // both but has no hit points left.
  EXPECT_EQ(role().GetCanAtkTarget()->GetObjId(), 12);
  role().DoSelectSceneObj(11);
  // A valid selection outranks distance, so 11 wins although 12 is nearer.
  EXPECT_EQ(role().GetCanAtkTarget()->GetObjId(), 11);
  // A selected player the mode protects is no target; the nearest monster is.
  h.Push(RoleAt(21, 60, 41));
  h.Step();
  role().DoSelectSceneObj(21);
  EXPECT_EQ(role().GetCanAtkTarget()->GetObjId(), 12);
  // With its body hidden, 12 drops out of the target search, and selecting id 0 clears the
  // selection, which leaves 11 as the nearest.
  Obj(12).SetBodyVisible(false);
  role().DoSelectSceneObj(0);
  EXPECT_EQ(role().GetCanAtkTarget()->GetObjId(), 11);

  // The auto point still lands on the tile of 12, so this pick does not go by body visibility. The
  // getter afterwards returns the same point.
  EXPECT_EQ(role().CalNearAutoPoint(), (TilePoint{62, 41}));
  EXPECT_EQ(role().GetAutoPoint(), (TilePoint{62, 41}));
}

TEST_F(MainRoleFightTest, AutoFightStartsWhereTheRoleStandsWithoutMonsters) {
  // No monster was pushed, so the result falls back to the role's own tile.
  EXPECT_EQ(role().CalNearAutoPoint(), (TilePoint{60, 40}));
}

TEST_F(MainRoleFightTest, TheNearestDropCountsFromEitherTile) {
  EXPECT_FALSE(scene().SelectMinRemindFallItem(60, 40, 60, 40));
  scene().fall_item_list = {{501, {70, 40}}, {502, {57, 44}}, {503, {60, 30}}};
  // Drop 502 is off by 3 and 4 tiles, a distance of 5, while 501 and 503 are both 10 away.
  auto drop = scene().SelectMinRemindFallItem(60, 40, 60, 40);
  ASSERT_TRUE(drop);
  EXPECT_EQ(drop->obj_id, 502);
  // The second tile now lies one step from 501, which beats the 5 between 502 and the first tile:
  // the smaller of the two distances counts.
  drop = scene().SelectMinRemindFallItem(60, 40, 69, 40);
  ASSERT_TRUE(drop);
  EXPECT_EQ(drop->obj_id, 501);
}

TEST_F(MainRoleFightTest, ASkillAimedAtNoTargetIsCastOnTheNextFrameOnce) {
  struct Case {
    int skill;  // 101 on the role itself, 103 around it, 102 at a target
    bool cast;
  };
  for (const Case& c : {Case{101, true}, Case{103, true}, Case{102, false}}) {
    // Sent messages pile up over the whole test, so each case compares against the count taken
    // before it.
    const std::size_t before = h.Sent<CSUseSkillReq>().size();
    role().SetPrepareSkill(c.skill);
    // Preparing a skill sends nothing by itself; the request goes out with the frames stepped
    // next.
    EXPECT_EQ(h.Sent<CSUseSkillReq>().size(), before) << c.skill;
    h.Step(2);
    const auto sent = h.Sent<CSUseSkillReq>();
    ASSERT_EQ(sent.size(), before + (c.cast ? 1 : 0)) << c.skill;
    if (!c.cast) {
      // Without a target, skill 102 is not dropped but stays prepared.
      EXPECT_EQ(role().GetPrepareSkill(), c.skill);
      continue;
    }
    EXPECT_EQ(sent.back().skill_id(), c.skill);
    // A skill without a target of its own carries the role's id and tile. After the cast the
    // prepared skill is 0 and the cooldown ends later than now.
    EXPECT_EQ(sent.back().obj_id(), role().GetObjId());
    EXPECT_EQ(sent.back().pos_x(), 60);
    EXPECT_EQ(sent.back().pos_y(), 40);
    EXPECT_EQ(role().GetPrepareSkill(), 0);
    EXPECT_GT(SkillData::Instance->GetSkillCD(c.skill), Status::NowTime) << c.skill;
  }
  // Preparing another skill before the frame ends casts only the last one.
  const std::size_t before = h.Sent<CSUseSkillReq>().size();
  h.Advance(10);
  role().SetPrepareSkill(101);
  role().SetPrepareSkill(102);
  // Skill 101 would have been sent, but 102 replaced it and has no target, so the count stays
  // where it was.
  h.Step(2);
  EXPECT_EQ(h.Sent<CSUseSkillReq>().size(), before);
}

TEST_F(MainRoleFightTest, BuffsAreGroupedInTheOrderTheyCame) {
  role().AddBuff({role().GetObjId(), 1, 7});
  role().AddBuff({role().GetObjId(), 2, 3});
  role().AddBuff({role().GetObjId(), 5, 7});
  const auto groups = role().GetFilterBuffGroupList();
  // Group 7 came first and collects the first and third buff; group 3 follows with one. Sorting by
  // group number would put 3 in front.
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].size(), 2u);
  EXPECT_EQ(groups[0][0].buff_group, 7);
  EXPECT_EQ(groups[1][0].buff_group, 3);
}
