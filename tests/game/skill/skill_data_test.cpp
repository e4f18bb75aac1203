/*
 * These tests cover the player's skills in two settings. The first group pushes skill lists and
 * updates to an in-game client and checks cooldowns, refusals, automatic casting and area aiming,
 * using the shipped skill table. The second group needs no client: it swaps the shared table for
 * small hand-written ones to check how odd rows are read, and puts the shipped one back after each
 * test. The learnt skills come from the server and the cooldown lengths from the table, so a skill
 * has to be in both before it can be used.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/named_tables.h"
#include "core/setting_event_type.h"
#include "game/setting/setting_ctrl.h"
#include "game/skill/skill_ctrl.h"
#include "game/skill/skill_data.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "runtime/status.h"
#include "setting.pb.h"
#include "skill.pb.h"
#include "support/in_game_test.h"

namespace {

// Records are copied unchecked, so a test can also send an id of 0 or a negative level.
SCSkillList List(const std::vector<SkillInfo>& skills) {
  SCSkillList msg;
  for (const SkillInfo& s : skills) {
    auto* r = msg.add_skills();
    r->set_skill_id(s.skill_id);
    r->set_level(s.level);
    r->set_auto_(s.is_auto);
  }
  return msg;
}

}  // namespace

class SkillTest : public InGameTest {
 protected:
  SkillData& data() { return *SkillData::Instance; }
  // The list is handled during the step. It replaces all skills held before and does not add to
  // them.
  void PushList(const std::vector<SkillInfo>& skills) {
    h.Push(List(skills));
    h.Step();
  }
};

TEST_F(SkillTest, AUsedSkillCoolsDownAndSoDoesEveryOtherForTheCommonCooldown) {
  ASSERT_TRUE(SkillData::Instance);
  int lists = 0;
  std::vector<std::string> events;
  // Counts how often the list is announced; one pushed list must give one event.
  ScopedBinding b1(GlobalEventSystem::Bind(OtherEventType::INIT_SKILL_LIST, [&lists] { ++lists; }));
  ScopedBinding b2(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_USE_SKILL, [&](int id) {
    // Logs the time left, not the end time, so the expected text does not depend on the clock.
    // Reading it inside the handler shows that the cooldown is already set when the event fires.
    events.push_back("use " + std::to_string(id) + " cd " + std::to_string(data().GetSkillCD(id) - Status::NowTime));
  }));
  ScopedBinding b3(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_COMMON_CD_CHANGE, [&] {
    events.push_back("common " + std::to_string(data().GetGlobalCD() - Status::NowTime));
  }));
  PushList({{101, 1, false}, {102, 1, true}});
  EXPECT_EQ(lists, 1);
  ASSERT_NE(data().GetSkill(102), nullptr);
  EXPECT_EQ(*data().GetSkill(102), (SkillInfo{102, 1, true}));
  EXPECT_EQ(data().GetSkillCD(101), 0);

  EXPECT_TRUE(data().CanUseSkill(101, true).ok);
  // Kept because NowTime moves on with each Advance below, while the end times are counted from
  // the moment of use.
  const double used_at = Status::NowTime;
  data().OnUseSkill(101);
  // The events see the new end times: 3 s for 101, 0.8 s for every skill.
  EXPECT_EQ(events, (std::vector<std::string>{"use 101 cd " + std::to_string(3.0), "common " + std::to_string(0.8)}));
  EXPECT_DOUBLE_EQ(data().GetSkillCD(101), used_at + 3);
  EXPECT_DOUBLE_EQ(data().GetGlobalCD(), used_at + 0.8);

  struct Step {
    double at;  // seconds after the use
    SkillRefusal skill_101, skill_102;
  };
  // With 3 s for skill 101 and 0.8 s for all skills, at 1 s only the common cooldown has run out.
  // At 0 s both apply to 101, and its own cooldown is the reason given.
  const Step steps[] = {
      {0, SkillRefusal::CoolingDown, SkillRefusal::CommonCooldown},
      {1, SkillRefusal::CoolingDown, SkillRefusal::None},
      {3.1, SkillRefusal::None, SkillRefusal::None},
  };
  for (const Step& s : steps) {
    // Advance takes a length of time, not a point in time, so the time already passed is
    // subtracted: the last step moves on by 3.1 - 1 = 2.1 s.
    h.Advance(used_at + s.at - Status::NowTime);
    const SkillUseCheck a = data().CanUseSkill(101, true);
    const SkillUseCheck b = data().CanUseSkill(102);
    EXPECT_EQ(a.reason, s.skill_101) << s.at;
    EXPECT_EQ(a.ok, s.skill_101 == SkillRefusal::None) << s.at;
    EXPECT_EQ(b.reason, s.skill_102) << s.at;
  }
}

TEST_F(SkillTest, UnknownSkillsAndBadRecords) {
  PushList({{101, 2, false}, {0, 1, false}, {103, -1, false}});
  EXPECT_EQ(data().GetSkillList().size(), 1u);  // id 0 and a negative level are dropped
  EXPECT_EQ(data().GetCurSkillLevel(101), 2);
  EXPECT_EQ(data().GetCurSkillLevel(102), 0);
  // Skill 102 is in the table but was not sent, so it is not learnt. 9999 is neither learnt nor in
  // the table, and the missing config is the reason reported.
  EXPECT_EQ(data().CanUseSkill(102).reason, SkillRefusal::NotLearnt);
  EXPECT_EQ(data().CanUseSkill(9999).reason, SkillRefusal::NoConfig);
  EXPECT_FALSE(data().CanUseSkill(9999).ok);
  EXPECT_EQ(SkillData::GetSkillCfg(9999), std::nullopt);
  EXPECT_EQ(data().GetSkillIconId(9999), "");

  // An update of a skill not held adds it; one without a skill changes nothing.
  SCSkillUpdate update;
  update.mutable_skill()->set_skill_id(9999);
  update.mutable_skill()->set_level(3);
  h.Push(update);
  h.Push(SCSkillUpdate());
  h.Step();
  EXPECT_EQ(data().GetCurSkillLevel(9999), 3);
  // Skill 101 from the list plus the added 9999; the empty update leaves no record.
  EXPECT_EQ(data().GetSkillList().size(), 2u);
  EXPECT_FALSE(data().CanUseSkill(9999).ok);  // learnt, but without a config
  data().OnUseSkill(9999);
  // Without a table row there is no cooldown length, so using the skill starts none and the end
  // time stays 0.
  EXPECT_EQ(data().GetSkillCD(9999), 0);

  // A new list replaces the old one.
  PushList({{102, 1, false}});
  EXPECT_EQ(data().GetSkill(101), nullptr);
  EXPECT_NE(data().GetSkill(102), nullptr);
}

TEST_F(SkillTest, SwitchingAutomaticCastingGoesToTheSettings) {
  SCSystemSettings block;
  // The settings must have arrived before the switch can be read back, so an empty block goes
  // first.
  h.Push(block);
  PushList({{SKILL_ID_DIC::ZS_SKILL_1, 1, true}});
  ASSERT_EQ(data().GetSkillClientIndex(SKILL_ID_DIC::ZS_SKILL_1), 1);
  // The last argument decides whether the change goes on to the settings; with false only the
  // skill's own record changes.
  data().SetSkillAuto(SKILL_ID_DIC::ZS_SKILL_1, false, false);  // only the record
  EXPECT_FALSE(data().GetSkill(SKILL_ID_DIC::ZS_SKILL_1)->is_auto);
  EXPECT_TRUE(h.Sent<CSChangeSetting>().empty());

  // The record is already off from the call above, yet the setting is still sent, since it was
  // never told.
  data().SetSkillAuto(SKILL_ID_DIC::ZS_SKILL_1, false, true);
  const auto sent = h.Sent<CSChangeSetting>();
  ASSERT_EQ(sent.size(), 1u);
  // The skill's client index picks the switch: index 1 is the first of the run. The switch is
  // stored as "off", so turning automatic casting off sends 1.
  EXPECT_EQ(sent[0].index(), SETTING_INDEX::AUTO_SKILL_OFF_FIRST);
  EXPECT_EQ(sent[0].value(), 1);
  EXPECT_EQ(SettingCtrl::Instance->GetAutoSkillSetting(1), false);
  data().SetSkillAuto(101, true, true);  // not learnt: nothing
  EXPECT_EQ(h.Sent<CSChangeSetting>().size(), 1u);
}

TEST_F(SkillTest, AreaAimingIsAnnouncedOnlyWhenItChanges) {
  std::vector<int> seen;
  ScopedBinding b(
      GlobalEventSystem::Bind(OtherEventType::AREA_SKILL_ID_CHANGE, [&seen](int id) { seen.push_back(id); }));
  // The aimed skill is static, not tied to one object, so the test starts from 0 and sets it back
  // to 0 at the end.
  EXPECT_EQ(SkillData::is_select_skill(), 0);
  SkillData::SetIsSelectSkill(SKILL_ID_DIC::FS_SKILL_3);
  SkillData::SetIsSelectSkill(SKILL_ID_DIC::FS_SKILL_3);
  SkillData::SetIsSelectSkill(SKILL_ID_DIC::FS_SKILL_5);
  SkillData::SetIsSelectSkill(0);
  // Four calls give three events: the second FS_SKILL_3 changes nothing, and going back to 0 is
  // announced like any other change.
  EXPECT_EQ(seen, (std::vector<int>{SKILL_ID_DIC::FS_SKILL_3, SKILL_ID_DIC::FS_SKILL_5, 0}));
  EXPECT_EQ(SkillData::is_select_skill(), 0);
}

// The shipped table holds what the HUD and the dev road rely on.
TEST_F(SkillTest, TheShippedTableCoversTheNamedSkillsAndTheRoadSkills) {
  const int named[] = {SKILL_ID_DIC::ZS_SKILL_1,
                       SKILL_ID_DIC::ZS_SKILL_2,
                       SKILL_ID_DIC::ZS_SKILL_3,
                       SKILL_ID_DIC::ZS_SKILL_8,
                       SKILL_ID_DIC::SPZS_SKILL_1,
                       SKILL_ID_DIC::SPZS_SKILL_2,
                       SKILL_ID_DIC::FS_SKILL_2,
                       SKILL_ID_DIC::FS_SKILL_3,
                       SKILL_ID_DIC::FS_SKILL_5,
                       SKILL_ID_DIC::DS_SKILL_2,
                       1,
                       9};
  for (int id : named) EXPECT_TRUE(SkillData::GetSkillCfg(id)) << id;
  const int auto_toggled[] = {SKILL_ID_DIC::ZS_SKILL_1,   SKILL_ID_DIC::ZS_SKILL_2, SKILL_ID_DIC::SPZS_SKILL_1,
                              SKILL_ID_DIC::SPZS_SKILL_2, SKILL_ID_DIC::FS_SKILL_2, SKILL_ID_DIC::DS_SKILL_2};
  std::set<int> indices;
  for (int id : auto_toggled) {
    const int index = SkillData::GetSkillCfg(id).value_or(SkillCfg{}).clientIndex;
    // The client index selects the skill's automatic casting switch, so it must lie within that
    // run. If two skills shared one, toggling either would toggle both.
    EXPECT_TRUE(index >= 1 && index <= SETTING_INDEX::AUTO_SKILL_COUNT) << id;
    EXPECT_TRUE(indices.insert(index).second) << id << " shares its client index";
  }
  for (int id : {101, 102, 103}) EXPECT_EQ(SkillData::GetSkillCfg(id).value_or(SkillCfg{}).job, 1) << id;
  const auto road = SkillData::GetSkillCfg(101);
  ASSERT_TRUE(road);
  EXPECT_EQ(road->skillSpellType, SKILL_SPELL_TYPE::SELF);
  // The 3 s here is the cooldown that the first test of this file expects for skill 101.
  EXPECT_EQ(SkillData::GetSkillLvCfg(101, 1).value_or(SkillLvCfg{}).cd, 3);
  EXPECT_EQ(road->iconID, "101");
}

// A table of our own in place of the shipped one.
class SkillTableTest : public ::testing::Test {
 protected:
  // The table is shared by the whole program, so the shipped one is kept here and restored by the
  // destructor; otherwise later tests would read the last table set by Use.
  SkillTableTest() : shipped_(NamedTables::Get("ClientSkillCfg")) {}
  ~SkillTableTest() override { NamedTables::Set("ClientSkillCfg", shipped_); }
  static void Use(const char* text) {
    NamedTables::Set("ClientSkillCfg", std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)));
  }
  TablePtr shipped_;
};

TEST_F(SkillTableTest, CooldownsAreHeldToAnHourAndLevelsFallBackToTheRowBelow) {
  // The level rows are out of order on purpose, and one has no level at all. Other rows have no
  // id, a text id or an id already taken; reading has to get past each of them.
  Use(R"({"commonCd": -2, "skills": [
      {"id": 5, "name": "a", "iconID": 77, "levels": [{"level": 5, "cd": 99999}, {"level": 1, "cd": -5},
                                                     {"level": 3, "cd": "x"}, {"cd": 4}]},
      {"name": "no id"},
      {"id": "6"},
      {"id": 5, "name": "second row of 5"}]})");
  EXPECT_EQ(SkillData::GetCommonCdCfg(), 0);
  const auto cfg = SkillData::GetSkillCfg(5);
  ASSERT_TRUE(cfg);
  EXPECT_EQ(cfg->name, "a");  // the first row of an id wins
  // The icon id is a number in this table but is handed out as text.
  EXPECT_EQ(cfg->iconID, "77");
  EXPECT_EQ(cfg->skillSpellType, SKILL_SPELL_TYPE::NONE);
  // The id "6" is text, so it does not count as the number 6.
  EXPECT_EQ(SkillData::GetSkillCfg(6), std::nullopt);
  struct Case {
    int level;
    std::optional<double> cd;
  };
  // A level without a row takes the nearest lower one: 2 uses row 1, 4 uses row 3 and 80 uses row
  // 5; 0 has nothing below it. Cooldowns are held to 0..3600 s, so -5 gives 0 and 99999 gives
  // 3600, and the text "x" reads as 0.
  const Case cases[] = {{0, std::nullopt}, {1, 0.0}, {2, 0.0}, {3, 0.0}, {4, 0.0}, {5, 3600.0}, {80, 3600.0}};
  for (const Case& c : cases) {
    const auto row = SkillData::GetSkillLvCfg(5, c.level);
    EXPECT_EQ(row ? std::optional<double>(row->cd) : std::nullopt, c.cd) << "level " << c.level;
  }
  Use(R"([1, 2])");  // not the table's form
  EXPECT_EQ(SkillData::GetSkillCfg(5), std::nullopt);
}

TEST_F(SkillTableTest, LevelRowsKeepTheirCastEffectsAndEachRangesFirstSpecialEffect) {
  // Mixes good entries with ones of the wrong kind: a text among the actions, and a bare number
  // and an empty acts list among the ranges.
  Use(R"({"skills": [{"id": 7, "levels": [{"level": 1,
      "actions": [{"effect": 5000, "act": 1}, {"effect": 9, "act": 2}, "x"],
      "actRange": [{"acts": [{"specialEffects": [{"id": 6001, "type": 3}, {"id": 1, "type": 1}]}]},
                   {"acts": [{"specialEffects": [{"id": 6002}]}]}, {"acts": []}, 4]}]}]})");
  const auto row = SkillData::GetSkillLvCfg(7, 1);
  ASSERT_TRUE(row);
  // The text entry is dropped, so the two real actions remain in their order.
  ASSERT_EQ(row->actions.size(), 2u);
  EXPECT_EQ(row->actions[0].effect, 5000);
  EXPECT_EQ(row->actions[0].act, 1);
  // Ranges are not dropped: the bare number still takes a place, so all four keep their positions
  // and the bad ones simply have no special effect.
  ASSERT_EQ(row->actRange.size(), 4u);
  ASSERT_TRUE(row->actRange[0].specialEffect);
  // Only the first special effect of a range is kept: 6001, not the id 1 that follows it.
  EXPECT_EQ(row->actRange[0].specialEffect->id, 6001);
  EXPECT_EQ(row->actRange[0].specialEffect->type, 3);
  ASSERT_TRUE(row->actRange[1].specialEffect);
  // A missing type stays empty, so it can be told apart from a type given as 0.
  EXPECT_FALSE(row->actRange[1].specialEffect->type);
  EXPECT_FALSE(row->actRange[2].specialEffect);
  EXPECT_FALSE(row->actRange[3].specialEffect);
}
