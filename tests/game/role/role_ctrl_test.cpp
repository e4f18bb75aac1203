/*
 * Pushes server messages at a logged-in client and reads the outcome from the role model, the
 * events it fires and the requests the client sends. State lives in singletons: RoleData answers
 * from the main role record that GameVoManager holds, and RoleCtrl sends the requests. A message
 * is pushed, the host is stepped, and only then are results checked. One fixture stops ahead of
 * the role record, so its tests can push the record themselves, while the other starts from the
 * finished login. Money and attribute formatting are static functions, checked against tables of
 * cases.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/login_event_type.h"
#include "engine/log.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/events/object_event_type.h"
#include "game/login/combine_select_role_view.h"
#include "game/role/attr_name.h"
#include "game/role/entity_state.h"
#include "game/role/game_attribute_type.h"
#include "game/role/role_card_change_event.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_data.h"
#include "item_process.pb.h"
#include "login.pb.h"
#include "role.pb.h"
#include "runtime/event_system.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace {

// Appends without looking for the key, so entries keep the order in which they were added. The
// notification test relies on that order.
void AddAttr(google::protobuf::RepeatedPtrField<SCMainRoleInfo::Attr>* list, int key, std::int64_t value) {
  auto* a = list->Add();
  a->set_key(key);
  a->set_value(value);
}

// Dereferences the singleton unchecked, so a RoleData must exist at the time of the call; the
// first test asserts this before using it.
RoleData& Role() { return *RoleData::Instance; }

}  // namespace

// Logged in with the road role to choose, before its record.
class MainRoleRecordTest : public InGameTest {
 protected:
  // Calls the SetUp of LoginRoadTest directly, so the steps InGameTest's own SetUp would take do
  // not run and the record is left to the tests.
  void SetUp() override {
    LoginRoadTest::SetUp();
    // A fatal failure in the called SetUp returns only from that function, so it has to be checked
    // here before going on to log in.
    if (HasFatalFailure()) return;
    LogInWithRole(RoadRole());
  }
};

TEST_F(MainRoleRecordTest, BeforeTheRecordItReadsItsDefaultsAndTheNameTheRoadSet) {
  ctrl().GetSelectRoleView()->ClickEnter();
  ASSERT_NE(RoleData::Instance, nullptr);
  // No record has been pushed yet, but the getters must already answer: level 1, VIP grade 0 and
  // entity id -1.
  EXPECT_FALSE(GameVoManager::Instance->HasMainRoleVo());
  EXPECT_EQ(Role().GetAttr(OBJ_ATTR::CREATURE_LEVEL), 1);
  EXPECT_EQ(Role().GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE), 0);
  EXPECT_EQ(Role().GetAttr(OBJ_ATTR::ENTITY_ID), -1);
  EXPECT_EQ(Role().role_vo().level(), 1);
  EXPECT_EQ(Role().GetName(), "s1.开发者");
  // One record: the model's, the account records' and the scene's are the same object.
  EXPECT_EQ(&Role().role_vo(), &GameVoManager::Instance->GetMainRoleVo());

  SCMainRoleInfo info = RoadRole();
  // The byte 0xFF never occurs in valid UTF-8. The record must hold the replacement character
  // U+FFFD in its place, which is the bytes EF BF BD checked below.
  info.set_guild_name(std::string("龙门\xff"));
  info.set_create_time(1699990000);
  info.set_dir(3);
  AddAttr(info.mutable_attrs(), OBJ_ATTR::ENTITY_ID, 777);
  h.Push(info);
  h.Step(2);
  ASSERT_TRUE(GameVoManager::Instance->HasMainRoleVo());
  const MainRoleVo& vo = Role().role_vo();
  EXPECT_EQ(vo.role_id, 20001);
  EXPECT_EQ(vo.guild_name, "龙门\xEF\xBF\xBD");
  EXPECT_EQ(vo.create_time, 1699990000);
  EXPECT_EQ(vo.dir, 3);
  // These three are read from attributes, and the test adds only the entity id, so their values
  // come with the road role's message.
  EXPECT_EQ(vo.prof(), 1);
  EXPECT_EQ(vo.hp(), 100);
  EXPECT_EQ(vo.max_hp(), 100);
  EXPECT_EQ(Role().GetAttr(OBJ_ATTR::ENTITY_ID), 777);
}

TEST_F(MainRoleRecordTest, RecordsAreSilentTheDelayedRequestsRunOnceAndLaterChangesNotify) {
  ctrl().GetSelectRoleView()->ClickEnter();
  std::vector<std::string> order;
  // The token has to stay in scope, as the callback ends with it. Callback and event write to the
  // same vector, so their relative order can be checked.
  ScopedNotify token = Role().NotifyAttrChange([&](int key, std::int64_t v, std::int64_t old) {
    order.push_back("callback " + std::to_string(key) + " " + std::to_string(v) + " " + std::to_string(old));
  });
  ScopedBinding changed(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [&](int key, std::int64_t v, std::int64_t old) {
        order.push_back("event " + std::to_string(key) + " " + std::to_string(v) + " " + std::to_string(old));
      }));
  int received = 0, delayed = 0;
  ScopedBinding recv(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [&] { ++received; }));
  // Registered before the first record arrives, so that the count covers both records.
  GlobalEventSystem::RegisterDelayProtocReq([&] { ++delayed; });

  SCMainRoleInfo info = RoadRole();
  h.Push(info);
  h.Step(2);
  AddAttr(info.mutable_attrs(), OBJ_ATTR::CREATURE_LEVEL, 30);  // a reconnect finds the role grown
  h.Push(info);
  h.Step(2);
  // Both records raise the received event, but the delayed request is used up by a single run.
  EXPECT_EQ(received, 2);
  EXPECT_EQ(delayed, 1);
  // The level went from 1 to 30 through the second record, and neither the callback nor the event
  // reported it.
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(Role().GetAttr(OBJ_ATTR::CREATURE_LEVEL), 30);

  SCMainRoleAttrChange change;
  AddAttr(change.mutable_attrs(), OBJ_ATTR::CREATURE_LEVEL, 31);
  AddAttr(change.mutable_attrs(), OBJ_ATTR::CREATURE_HP, 100);  // unchanged: nothing
  AddAttr(change.mutable_attrs(), OBJ_ATTR::ACTOR_GOLD, 9);
  h.Push(change);
  h.Step();
  const std::string level = std::to_string(OBJ_ATTR::CREATURE_LEVEL);
  const std::string gold = std::to_string(OBJ_ATTR::ACTOR_GOLD);
  // Each changed attribute is reported in full, callback first and then event, before the next one
  // is handled. The old level is 30, so the silent record did set the base for the comparison;
  // gold had no value before and reports 0.
  EXPECT_EQ(order, (std::vector<std::string>{"callback " + level + " 31 30", "event " + level + " 31 30",
                                             "callback " + gold + " 9 0", "event " + gold + " 9 0"}));
}

// Uses the whole InGameTest setup, so each test starts with the road role in the game.
class RoleCtrlTest : public InGameTest {};

TEST_F(RoleCtrlTest, ServerMessagesReachTheModelAndRequestsCarryTheirFields) {
  SCRoleChargeInfo charge;
  charge.set_charge_gold_today(600);
  charge.set_real_charge_gold_today(300);
  charge.set_consume_gold_today(120);
  charge.set_charge_day(4);
  h.Push(charge);
  std::vector<std::pair<int, std::int64_t>> props;
  ScopedBinding b(GlobalEventSystem::Bind(ROLECARDCHANGEEVENT::ROLE_PROPERTY_CHANGE,
                                          [&](int kind, std::int64_t v) { props.emplace_back(kind, v); }));
  SCSimpleProperty prop;
  prop.set_kind(3);
  // Larger than 32 bits can hold, so a narrowing anywhere between the message and the event would
  // change it.
  prop.set_value(5000000000);
  h.Push(prop);
  h.Step();
  EXPECT_EQ(Role().charge_gold_today, 600);
  EXPECT_EQ(Role().real_charge_gold_today, 300);
  EXPECT_EQ(Role().consume_gold_today, 120);
  EXPECT_EQ(Role().charge_day, 4);
  EXPECT_EQ(props, (std::vector<std::pair<int, std::int64_t>>{{3, 5000000000}}));

  // The bag asks for its own simple property when the role enters.
  const std::size_t before = h.Sent<CSReqSimplePropertyData>().size();
  RoleCtrl::Instance->SendReqSimplePropertyData(3);
  RoleCtrl::Instance->RideMountOperateReq(2, 15, 1);
  // Counted against the number noted before the call, because the login may already have sent
  // requests of this type.
  ASSERT_EQ(h.Sent<CSReqSimplePropertyData>().size(), before + 1);
  EXPECT_EQ(h.Sent<CSReqSimplePropertyData>()[before].kind(), 3);
  const auto ride = h.Sent<CSRideMount>();
  ASSERT_EQ(ride.size(), 1u);
  EXPECT_EQ(ride[0].op(), 2);
  EXPECT_EQ(ride[0].mount_id(), 15);
  EXPECT_EQ(ride[0].source(), 1);

  // A compose with a worn item carries its serial; a bag compose sends the empty serial.
  RoleCtrl::Instance->SendComposeEquipGem(8, 3, 2, 305, 1, 0, 1, ItemSeries(7, 9));
  // The shorter call leaves the worn-item flag and the serial to their defaults, which arrive as 0
  // and as a serial of 0 and 0.
  RoleCtrl::Instance->SendComposeEquipGem(1, 4, 0, 100, 2, 1);
  const auto compose = h.Sent<CSComposeEquipGem>();
  ASSERT_EQ(compose.size(), 2u);
  EXPECT_EQ(std::tuple(compose[0].compose_type(), compose[0].compose_index(), compose[0].item_index(),
                       compose[0].item_id(), compose[0].num(), compose[0].use_gold(), compose[0].use_role_eq()),
            std::tuple(8, 3, 2, 305, 1, 0, 1));
  EXPECT_EQ(std::pair(compose[0].role_eq_series().date(), compose[0].role_eq_series().code()), std::pair(7u, 9u));
  EXPECT_EQ(std::pair(compose[1].use_gold(), compose[1].use_role_eq()), std::pair(1, 0));
  EXPECT_EQ(std::pair(compose[1].role_eq_series().date(), compose[1].role_eq_series().code()), std::pair(0u, 0u));

  // Pushes two more actions than the list keeps. The oldest two, 100 and 101, fall out, so the
  // front is 102 and the back is the last id pushed.
  for (int i = 0; i < static_cast<int>(RoleCtrl::kMaxServerActions) + 2; ++i)
    RoleCtrl::Instance->PushServerAction(ServerActionType::Skill, 100 + i);
  const auto& actions = RoleCtrl::Instance->GetServerActions();
  ASSERT_EQ(actions.size(), RoleCtrl::kMaxServerActions);
  EXPECT_EQ(actions.front().id, 102);
  EXPECT_EQ(actions.back().id, 100 + static_cast<int>(RoleCtrl::kMaxServerActions) + 1);
}

TEST_F(RoleCtrlTest, ValuesDerivedFromTheAttributes) {
  using namespace OBJ_ATTR;
  // The two words join as high * 2^32 + low: 1 * 4294967296 + 5 = 4294967301.
  Role().SetAttr(ACTOR_EXP_H, 1);
  Role().SetAttr(ACTOR_EXP_L, 5);
  EXPECT_EQ(Role().GetExp(), 4294967301);
  Role().SetAttr(ACTOR_MAX_EXP_H, 0);
  Role().SetAttr(ACTOR_MAX_EXP_L, -1);  // the low half is unsigned on the server
  EXPECT_EQ(Role().GetMaxExp(), 4294967295);
  // The high word is cut to 3 and the low word is still -1 from above, read as 4294967295. That
  // makes 3 * 4294967296 + 4294967295 = 17179869183.
  Role().SetAttr(ACTOR_MAX_EXP_H, 0x7000000000000003);  // only the word's low 32 bits count
  EXPECT_EQ(Role().GetMaxExp(), 17179869183);

  // One bit for each position, lowest first: bits 0, 2, 5 and 7 are set, which matches the table
  // below.
  Role().SetAttr(PROP_ACTOR_EQUIP_UNLOCK, 0b10100101);
  const int open[] = {1, 0, 1, 0, 0, 1, 0, 1};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(Role().IsOpenEqByType(k), open[k]) << "position " << k;
  // With every bit set, a 0 for positions -1 and 8 can only come from the range check and not from
  // an unset bit.
  Role().SetAttr(PROP_ACTOR_EQUIP_UNLOCK, -1);
  EXPECT_EQ(Role().IsOpenEqByType(-1), 0);
  EXPECT_EQ(Role().IsOpenEqByType(8), 0);
  EXPECT_EQ(Role().IsOpenEqByType(7), 1);

  // The state attribute is a bit mask and EntityState gives the bit's number, hence the shift.
  Role().SetAttr(CREATURE_STATE, 1 << EntityState::StateRide);
  EXPECT_TRUE(Role().IsEntityState(EntityState::StateRide));
  EXPECT_FALSE(Role().GetIsPK());
  Role().SetAttr(CREATURE_STATE, (1 << EntityState::StateRide) | (1 << EntityState::StatePk));
  EXPECT_TRUE(Role().GetIsPK());
  // 64 is one past the last bit of a 64-bit value, so it must be answered without shifting by it.
  EXPECT_FALSE(Role().IsEntityState(64));

  // Two ids are packed into one attribute. The low 16 bits come back first and the upper part
  // second, so this value reads as 7 and 12; an unknown type gives two zeros.
  Role().SetAttr(PROP_ACTOR_USING_SHOW_FATION3, (12 << 16) | 7);
  EXPECT_EQ(Role().GetWearIdByType(FASHION_TYPE::Mount), (std::pair<int, int>{7, 12}));
  EXPECT_EQ(Role().GetWearIdByType(99), (std::pair<int, int>{0, 0}));

  Role().SetAttr(ACTOR_SOCIAL_MASK, 0b100);
  EXPECT_TRUE(Role().IsSocialMask(2));
  EXPECT_FALSE(Role().IsSocialMask(1));
  EXPECT_FALSE(Role().IsSocialMask(200));

  // The road role: profession 1, level 1.
  EXPECT_EQ(Role().GetJob(), GameEnum::ROLE_PROF_1);
  EXPECT_TRUE(Role().IsMyJob(GameEnum::ROLE_PROF_1));
  // The profession attribute is not touched here: the vocation level alone moves the job from
  // ROLE_PROF_1 to ROLE_PROF_4, and IsMyJob follows the derived job.
  Role().SetAttr(PROP_ACTOR_VOCATION_LEVEL, 1);
  EXPECT_EQ(Role().GetJob(), GameEnum::ROLE_PROF_4);
  EXPECT_FALSE(Role().IsMyJob(GameEnum::ROLE_PROF_1));
  Role().SetAttr(CREATURE_LEVEL, 40);
  // The limit is inclusive: level 40 meets 40 and misses 41.
  EXPECT_TRUE(Role().IsEnoughLevelZhuan(40));
  EXPECT_FALSE(Role().IsEnoughLevelZhuan(41));
  EXPECT_EQ(RoleData::GetLevelString(40), "40级");
}

TEST_F(RoleCtrlTest, MoneyKindsReadTheirNameAndIconFromTheMoneyTable) {
  struct Case {
    int type;
    const char* name;
    const char* icon;
  };
  const Case cases[] = {
      {10, "钻石", "res/xui/item/10010.png"},    {1, "经验", "res/xui/item/10001.png"},
      {2, "行会贡献", "res/xui/item/10016.png"},  // shares the guild funds' icon
      {46, "血魔值", "res/xui/item/2507.png"},   {100, "竞技积分", "res/xui/item/10100.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoleData::GetMoneyNameByRewardType(c.type), c.name) << c.type;
    EXPECT_EQ(RoleData::GetMoneyTypeIconByAwarType(c.type), c.icon) << c.type;
  }
  // Starts after the known types, so it captures only what the lookups of type 11 log.
  engine::logging::Capture cap;
  EXPECT_EQ(RoleData::GetMoneyNameByRewardType(11), "");
  EXPECT_EQ(RoleData::GetMoneyTypeIconByAwarType(11), "");
  // Name and icon are both looked up for the missing type, yet only one line is logged between
  // them.
  EXPECT_EQ(cap.Count("no row of type 11"), 1u);
}

TEST_F(RoleCtrlTest, AttributesFormatByTheirTypeFromTheAttributeTable) {
  using namespace GAME_ATTRIBUTE_TYPE;
  struct Case {
    int type;
    double value;
    const char* shown;
  };
  // Rates are stored in hundredths of a percent, so 1250 shows as 12.5% and 1 as 0.01%, without
  // trailing zeros. Other types, and the unknown 999, show the bare number.
  const Case cases[] = {
      {MAX_HP_ADD, 300, "300"},         {CRIT_RATE_ADD, 1250, "12.5%"}, {CRIT_DAMAGE_ADD, 10000, "100%"},
      {DAMAGE_REDUCE_RATE, 1, "0.01%"}, {HIT_VALUE_ADD, 2.5, "2.5"},    {999, 7, "7"},
  };
  for (const Case& c : cases) EXPECT_EQ(RoleData::FormatValueStr(c.type, c.value), c.shown) << c.type;

  // The first type appears twice on purpose: formatting keeps all three lines, while
  // ContactRoleAttrs adds 300 and 200 into one entry of 500 at the place of the first.
  const std::vector<AttrRecord> attrs = {{MAX_HP_ADD, 300}, {CRIT_RATE_ADD, 500}, {MAX_HP_ADD, 200}};
  const auto lines = RoleData::FormatRoleAttrStr(attrs);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].type, MAX_HP_ADD);
  EXPECT_EQ(lines[0].type_str, "生命");
  EXPECT_EQ(lines[0].value_str, "300");
  EXPECT_EQ(lines[1].type_str, "暴击率");
  EXPECT_EQ(lines[1].value_str, "5%");

  const auto summed = RoleData::ContactRoleAttrs(attrs);
  ASSERT_EQ(summed.size(), 2u);
  EXPECT_EQ(summed[0].type, MAX_HP_ADD);
  EXPECT_EQ(summed[0].value, 500);
  EXPECT_EQ(summed[1].type, CRIT_RATE_ADD);

  // In order: the name colour, the value colour, and the one that aSkillLevelAddOne uses for both
  // of its parts. Lines are joined by a newline with none at the end.
  const AttrColours colours{"ffdab0", "feffe6", "ff8533"};
  EXPECT_EQ(RoleData::FormatAttrContent({{MAX_HP_ADD, 300}, {aSkillLevelAddOne, 5}}, colours),
            "{color;ffdab0;生命：}{color;feffe6;300}\n{color;ff8533;技能等级+1：}{color;ff8533;5}");
  // This variant puts an ideographic space, U+3000, between the three-character name and its
  // colon.
  EXPECT_EQ(RoleData::FormatAttrContent2({{CRIT_RATE_ADD, 500}}, colours),
            "{color;ffdab0;暴击率\u3000：}{color;feffe6;5%}");
}

TEST_F(RoleCtrlTest, AnAttributeTypeWithoutANameShowsItsNumberWithOneLogLine) {
  using namespace GAME_ATTRIBUTE_TYPE;
  // Named types above our own block, a gap between them and a type past the list.
  struct Case {
    int type;
    const char* name;
  };
  const Case named[] = {{CUT_DAMAGE_ADD, "切割"}, {PARALYSIS_RATE, "麻痹几率"}, {INTERNAL_FORCE, "内功"}};
  engine::logging::Capture cap;
  for (const Case& c : named) EXPECT_EQ(AttrTypeName(c.type), c.name) << c.type;
  EXPECT_EQ(cap.Count("has no name"), 0u);

  // The second round asks for the same types again, so the counts of 1 below show that a type is
  // logged once and not on each lookup. Type 999 also goes through the two formatters without
  // adding a line.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(AttrTypeName(26), "26");
    EXPECT_EQ(AttrTypeName(999), "999");
    EXPECT_EQ(AttrTypeName(0), "0");
  }
  const auto lines = RoleData::FormatRoleAttrStr({{999, 1500}});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type_str, "999");
  EXPECT_EQ(RoleData::FormatAttrContent({{999, 7}}, {"a", "b", "c"}), "{color;a;999：}{color;b;7}");
  EXPECT_EQ(cap.Count("attribute type 26 has no name"), 1u);
  EXPECT_EQ(cap.Count("attribute type 999 has no name"), 1u);
  EXPECT_EQ(cap.Count("attribute type 0 has no name"), 1u);
}

TEST(GameVo, FreshRecordsStartAtTheirDefaultsAndRolesReadTheirFieldsFromAttributes) {
  RoleVo role = GameVoManager::CreateVo<RoleVo>();
  EXPECT_EQ(role.obj_id, 0);
  // The level reads 1 although the attribute list is still empty, so the accessor supplies that
  // default and nothing is stored.
  EXPECT_EQ(role.level(), 1);
  EXPECT_EQ(role.hp(), 0);
  EXPECT_EQ(role.appearance.xianjian_id, -1);
  EXPECT_EQ(role.footprint_effect_id, -1);
  EXPECT_TRUE(role.attrs.empty());
  role.SetAttr(OBJ_ATTR::CREATURE_HP, 50);
  role.SetAttr(OBJ_ATTR::CREATURE_MAX_HP, 80);
  role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 12);
  role.SetAttr(OBJ_ATTR::ACTOR_PROF, 3);
  EXPECT_EQ(role.hp(), 50);
  EXPECT_EQ(role.max_hp(), 80);
  EXPECT_EQ(role.level(), 12);
  EXPECT_EQ(role.prof(), 3);

  // Monsters keep hp as a plain field, unlike roles, whose hp() reads the attributes.
  const MonsterVo monster = GameVoManager::CreateVo<MonsterVo>();
  EXPECT_EQ(monster.hp, 0);
  EXPECT_EQ(monster.move_speed, 0);
  EXPECT_TRUE(monster.ascription.empty());
  EXPECT_EQ(GameVoManager::CreateVo<NpcVo>().npc_id, 0);
  EXPECT_EQ(GameVoManager::CreateVo<SpriteObjVo>().sprite_id, 0);
  EXPECT_EQ(GameVoManager::CreateVo<GatherVo>().gather_id, 0);
}
