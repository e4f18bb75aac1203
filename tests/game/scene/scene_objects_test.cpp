// The objects the server shows around the main role, on the road's role in scene 1 at (60, 40).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/draw_obj_layers.h"
#include "core/game_map_helper.h"
#include "core/render_group.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "game/common/obj_attr.h"
#include "game/events/object_event_type.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "runtime/script_globals.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace {

// Serves in two ways: an entering object with this id must be refused, and attribute changes sent
// to it reach the main role.
constexpr std::int64_t kMainRoleId = 20001;  // the road role's id; it has no ENTITY_ID

// The map helper's counters are keyed by this handle, so a tile has to be turned into one before
// each lookup.
PosHandle At(int x, int y) { return HandleRenderUnit::MakePosHandle(x, y); }

// Builds the enter message of another player. The defaults suit a walking player who is alive: 4
// tiles a second, and HP at 3000, so that a later HP of 0 is a crossing and counts as a death.
// Speed 0 selects the case where a move arrives at once.
SCObjEnter RoleAt(std::int64_t id, int x, int y, double speed = 4, std::string name = "s1.路人") {
  SCObjEnter msg;
  ObjRoleRecord* r = msg.mutable_role();
  r->set_obj_id(id);
  r->set_name(std::move(name));
  r->set_pos_x(x);
  r->set_pos_y(y);
  // Facing 4 is down. MoveOf turns to 2 by default, so a facing read after a move shows that the
  // move changed it.
  r->set_dir(4);
  r->set_move_speed(speed);
  // Profession 2 with sex 1 gives model 21, which the first test reads back from GetModel.
  r->set_prof(2);
  r->set_sex(1);
  r->set_level(30);
  r->set_hp(3000);
  r->set_max_hp(3000);
  return msg;
}

// The position is the tile to end on, not an offset: a message may name a tile several steps away
// and the client walks there at the object's speed. The default facing 2 is to the right, as for a
// step of (1, 0).
SCObjMove MoveOf(std::int64_t id, int x, int y, int dir = 2) {
  SCObjMove msg;
  msg.set_obj_id(id);
  msg.set_pos_x(x);
  msg.set_pos_y(y);
  msg.set_dir(dir);
  return msg;
}

// Carries a single attribute. The value is the new total and not a difference: HP 100 and then 40
// means 40 left.
SCObjAttrChange AttrOf(std::int64_t id, int key, std::int64_t value) {
  SCObjAttrChange msg;
  msg.set_obj_id(id);
  ObjAttr* a = msg.add_attrs();
  a->set_key(key);
  a->set_value(value);
  return msg;
}

SCObjLeave LeaveOf(std::int64_t id) {
  SCObjLeave msg;
  msg.set_obj_id(id);
  return msg;
}

// Every firing of the object events, as text in order.
class EventLog {
 public:
  // Subscribes from here on, so events fired earlier are not in the log. A test creates it before
  // the message it wants to see, or after its set-up messages to leave those out. The handlers
  // hold this, so the log has to stay at its address while it is bound.
  EventLog() {
    using namespace ObjectEventType;
    // The handler copies the pointer to the event, not the loop variable, so it can still read the
    // event's name after the loop has ended.
    for (const auto* id : {&OBJ_CREATE, &OBJ_DELETE, &OBJ_DEAD, &BE_SELECT})
      bindings_.emplace_back(GlobalEventSystem::Bind(
          *id, [this, id](std::int64_t obj) { lines.push_back(std::string(id->name) + " " + std::to_string(obj)); }));
    bindings_.emplace_back(GlobalEventSystem::Bind(OBJ_ATTR_CHANGE, [this](std::int64_t obj, int key, std::int64_t v) {
      lines.push_back("OBJ_ATTR_CHANGE " + std::to_string(obj) + " " + std::to_string(key) + "=" + std::to_string(v));
    }));
    // These two events carry no arguments; the line is the bare name.
    for (const auto* id : {&MAIN_ROLE_DEAD, &MAIN_ROLE_REALIVE})
      bindings_.emplace_back(GlobalEventSystem::Bind(*id, [this, id] { lines.push_back(std::string(id->name)); }));
    // The event passes the new value before the old one, while the text puts the old one first:
    // (level, 2, 1) is logged as "1->2" behind the key.
    bindings_.emplace_back(
        GlobalEventSystem::Bind(MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t v, std::int64_t old) {
          lines.push_back("MAIN_ROLE_ATTR_CHANGE " + std::to_string(key) + " " + std::to_string(old) + "->" +
                          std::to_string(v));
        }));
  }
  // Public so that tests can compare the whole sequence, and clear it between two phases.
  std::vector<std::string> lines;

 private:
  // Declared after lines, so it is destroyed first and the bindings end before the vector their
  // handlers append to.
  std::vector<ScopedBinding> bindings_;
};

}  // namespace

class SceneObjectsTest : public InGameTest {
 protected:
  Scene& scene() { return *Scene::Instance; }
  HandleGameMapHandler& map() { return *HandleGameMapHandler::Instance; }
  // The object's node in GRQ_SCENE_OBJ, by the name the autopilot looks for.
  engine::Node* NodeNamed(const std::string& name) {
    // Looks at the group's direct children only and returns the first match. Null means that no
    // such node is attached, which the leave test relies on.
    engine::Node* group = h.app().Scene().FindGroup(GRQ_SCENE_OBJ);
    for (const auto& child : group->GetChildren())
      if (child->GetName() == name) return child.get();
    return nullptr;
  }
  // The step is part of the send: without it the message would still be waiting when the test
  // makes its checks.
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
};

// A player comes into view, walks four tiles at 4 tiles a second, dies and leaves; the map
// helper's count of players follows it tile by tile, and its node goes at the end of the frame.
TEST_F(SceneObjectsTest, PlayerAppearsWalksDiesAndLeaves) {
  EventLog events;
  Push(RoleAt(30001, 62, 40));
  EXPECT_EQ(events.lines, std::vector<std::string>{"OBJ_CREATE 30001"});
  Role* role = scene().GetRoleByObjId(30001);
  ASSERT_NE(role, nullptr);
  // The count is an optional: 1 for a single player on the tile, and no value, rather than 0, once
  // the tile is empty.
  EXPECT_EQ(map().GetRolePosRef(At(62, 40)), 1);
  const std::vector<Role*> roles = scene().GetRoleList();
  ASSERT_EQ(roles.size(), 1u);
  EXPECT_EQ(roles[0], role);  // the main role is no member
  // Lookup by id does find the main role, although the role list leaves it out.
  EXPECT_EQ(scene().GetObjectByObjId(kMainRoleId), scene().GetMainRole());
  EXPECT_EQ(scene().GetRoleByName("s1.路人"), role);
  EXPECT_EQ(role->GetModel(), 21);
  engine::Node* node = NodeNamed("scene_obj_30001");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetPosition(), HandleRenderUnit::Instance->LogicToWorldXY(62, 40));
  ASSERT_NE(role->GetNameLabel(), nullptr);
  EXPECT_EQ(role->GetNameLabel()->GetString(), "s1.路人");

  Push(MoveOf(30001, 66, 40));
  h.Advance(0.5);
  // Two steps walked, the third begun: the count is on the tile it steps onto.
  EXPECT_NEAR(role->GetRealPos().x, HandleRenderUnit::Instance->LogicToWorldXY(64, 40).x, 1e-6);
  // While walking, the logic tile runs ahead of the drawn position. After half a second the figure
  // has covered 0.5 * 4 = 2 tiles and is drawn at 64, but the tile is already 65. Code that reads
  // GetLogicPos during a walk gets the tile being entered.
  EXPECT_EQ(role->GetLogicPos(), (TilePoint{65, 40}));
  EXPECT_TRUE(role->IsMoving());
  h.Advance(0.5);
  EXPECT_FALSE(role->IsMoving());
  EXPECT_EQ(role->GetLogicPos(), (TilePoint{66, 40}));
  EXPECT_EQ(role->GetRealPos(), HandleRenderUnit::Instance->LogicToWorldXY(66, 40));
  EXPECT_EQ(node->GetPosition(), role->GetRealPos());
  EXPECT_FALSE(map().GetRolePosRef(At(62, 40)).has_value());
  EXPECT_EQ(map().GetRolePosRef(At(66, 40)), 1);
  // The record lists the tiles entered, in order; the starting tile 62 is not among them.
  EXPECT_EQ(std::vector<TilePoint>(role->GetMoveRecord().begin(), role->GetMoveRecord().end()),
            (std::vector<TilePoint>{{63, 40}, {64, 40}, {65, 40}, {66, 40}}));
  EXPECT_EQ(role->GetDirNumber(), 2);

  Push(AttrOf(30001, OBJ_ATTR::CREATURE_HP, 0));
  EXPECT_TRUE(role->IsDead());
  EXPECT_EQ(events.lines.back(), "OBJ_DEAD 30001");

  // The node leaves the scene at once and is destroyed at the frame's end.
  events.lines.clear();
  // Taken while the node is still attached. The plain pointer can't tell a detached node from a
  // destroyed one, and must not be followed after the frame ends; the weak reference turns null.
  engine::WeakRef<engine::Node> gone(node);
  // Calls the handler directly, because Push would also run the frame that destroys the node, and
  // the state in between could not be checked.
  scene().OnObjLeave(LeaveOf(30001));
  EXPECT_EQ(events.lines, std::vector<std::string>{"OBJ_DELETE 30001"});
  EXPECT_EQ(scene().GetObjectByObjId(30001), nullptr);
  EXPECT_FALSE(map().GetRolePosRef(At(66, 40)).has_value());
  EXPECT_EQ(NodeNamed("scene_obj_30001"), nullptr);
  ASSERT_NE(gone.Get(), nullptr);
  h.Step();
  EXPECT_EQ(gone.Get(), nullptr);
  EXPECT_TRUE(scene().GetRoleList().empty());
}

// Each kind of record makes its kind of object, counted (or not) on its kind of tile.
TEST_F(SceneObjectsTest, EachRecordMakesItsKindOfObject) {
  struct Case {
    const char* what;
    std::function<void(SCObjEnter&)> fill;
    int type;
    std::function<std::optional<int>(PosHandle)> count;  // null: not counted
  };
  // Each record has a tile of its own, so a count of 1 there comes from that case's object alone.
  const Case cases[] = {
      {"monster",
       [](SCObjEnter& m) {
         auto* r = m.mutable_monster();
         r->set_obj_id(40001), r->set_monster_id(101), r->set_pos_x(58), r->set_pos_y(44), r->set_hp(800);
       },
       SceneObjType::Monster, [this](PosHandle p) { return map().GetMonsterPosRef(p); }},
      {"npc",
       [](SCObjEnter& m) {
         auto* r = m.mutable_npc();
         r->set_obj_id(50001), r->set_npc_id(1), r->set_name("村长"), r->set_pos_x(64), r->set_pos_y(42);
       },
       SceneObjType::Npc, [this](PosHandle p) { return map().GetNpcPosRef(p); }},
      {"gather",
       [](SCObjEnter& m) {
         auto* r = m.mutable_gather();
         r->set_obj_id(60001), r->set_gather_id(7), r->set_pos_x(61), r->set_pos_y(41);
       },
       SceneObjType::Gather, nullptr},
      {"sprite",
       [](SCObjEnter& m) {
         auto* r = m.mutable_sprite();
         r->set_obj_id(70001), r->set_sprite_id(3), r->set_pos_x(59), r->set_pos_y(39), r->set_move_speed(3);
       },
       SceneObjType::SpriteObj, nullptr},
  };
  // The objects stay in the scene from one case to the next; the totals after the loop depend on
  // all four being present.
  for (const Case& c : cases) {
    SCObjEnter msg;
    c.fill(msg);
    Push(msg);
    const std::vector<SceneObj*> of_type = scene().GetObjListByType(c.type);
    ASSERT_EQ(of_type.size(), 1u) << c.what;
    SceneObj* obj = of_type[0];
    EXPECT_EQ(obj->GetDrawObj().GetCoreNode(GRQ_SCENE_OBJ)->GetName(), "scene_obj_" + std::to_string(obj->GetObjId()));
    const TilePoint at = obj->GetLogicPos();
    // An empty std::function tests as false, so gather and sprite skip this check, and calling it
    // would throw.
    if (c.count) {
      EXPECT_EQ(c.count(At(at.x, at.y)), 1) << c.what;
    }
    // The kinds have separate counters: none of these objects may show up as a player.
    EXPECT_FALSE(map().GetRolePosRef(At(at.x, at.y)).has_value()) << c.what;
  }
  ASSERT_EQ(scene().GetMonsterList().size(), 1u);
  EXPECT_EQ(scene().GetMonsterList()[0]->GetModel(), 101);  // no monster record: the id is the model
  EXPECT_FALSE(scene().GetMonsterList()[0]->IsBoss());
  ASSERT_EQ(scene().GetNpcList().size(), 1u);
  EXPECT_EQ(scene().GetNpcList()[0]->GetName(), "村长");
  EXPECT_TRUE(HandleGameMapHandler::IsDynamicNotMoveCoord(64, 42));  // NPCs always block
  EXPECT_TRUE(scene().GetRoleList().empty());
  EXPECT_EQ(scene().GetObjCount(), 5u);  // with the main role
}

// What the server sends is checked before it is used; a bad message changes nothing.
TEST_F(SceneObjectsTest, BadPositionsAndIdsAreDropped) {
  // With the main role this makes two objects, the number that must hold after each bad message.
  Push(RoleAt(30001, 62, 40));
  const TilePoint main_at = scene().GetMainRole()->GetLogicPos();
  struct Case {
    const char* what;
    std::function<void()> push;
    const char* logged;
  };
  // The cases capture these two messages by reference, so they are declared ahead of the table and
  // live as long as it does.
  SCObjEnter empty;
  SCMainRolePosReset reset;
  // Column 0 is valid, so only the row is at fault. The map is 64 tiles high with rows 0 to 63,
  // which makes 64 the first one outside, just as 100 is the first column outside.
  reset.set_pos_x(0);
  reset.set_pos_y(64);
  const Case cases[] = {
      {"enter outside the map", [&] { h.Push(RoleAt(30002, 100, 40)); }, "outside the map"},
      {"enter at a negative tile", [&] { h.Push(RoleAt(30002, 5, -1)); }, "outside the map"},
      {"enter with a client id", [&] { h.Push(RoleAt(-5, 61, 40)); }, "is not a server object's"},
      {"enter with id 0", [&] { h.Push(RoleAt(0, 61, 40)); }, "is not a server object's"},
      {"enter as the main role", [&] { h.Push(RoleAt(kMainRoleId, 61, 40)); }, "names the main role"},
      {"enter without a record", [&] { h.Push(empty); }, "without a record"},
      {"move outside the map", [&] { h.Push(MoveOf(30001, 62, 64)); }, "outside the map"},
      {"reset outside the map", [&] { h.Push(reset); }, "outside the map"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so that text logged by an earlier case, such as "outside the
    // map", can't satisfy this one.
    engine::logging::Capture log;
    c.push();
    h.Step();
    EXPECT_EQ(scene().GetObjCount(), 2u) << c.what;
    EXPECT_EQ(scene().GetObjectByObjId(30001)->GetLogicPos(), (TilePoint{62, 40})) << c.what;
    EXPECT_FALSE(scene().GetObjectByObjId(30001)->IsMoving()) << c.what;
    EXPECT_EQ(scene().GetMainRole()->GetLogicPos(), main_at) << c.what;
    EXPECT_TRUE(log.Contains(c.logged)) << c.what;
  }
}

// Messages about an object the scene does not hold are logged once per kind of message.
TEST_F(SceneObjectsTest, UnknownObjectsAreLoggedOncePerMessageKind) {
  engine::logging::Capture log;
  EventLog events;
  // Two different ids, 39001 and 39002, with three kinds of message each: six messages but three
  // log lines. The limit therefore goes by kind and not by id.
  for (int i = 0; i < 2; ++i) {
    h.Push(LeaveOf(39001 + i));
    h.Push(MoveOf(39001 + i, 61, 40));
    h.Push(AttrOf(39001 + i, OBJ_ATTR::CREATURE_HP, 0));
  }
  h.Step();
  for (const char* kind : {"OnObjLeave", "OnObjMove", "OnObjAttrChange"})
    EXPECT_EQ(log.Count(std::string("Scene:") + kind + " unknown object"), 1u) << kind;
  // An HP of 0 for an unknown id is no death, and a leave for one is no deletion.
  EXPECT_TRUE(events.lines.empty());
}

// A record for an id the scene holds replaces the object: still one object, on the new tile.
TEST_F(SceneObjectsTest, RecordOfAPresentIdReplacesTheObject) {
  Push(RoleAt(30001, 62, 40));
  EventLog events;
  SCObjEnter monster;
  auto* r = monster.mutable_monster();
  r->set_obj_id(30001), r->set_monster_id(101), r->set_pos_x(63), r->set_pos_y(41), r->set_hp(10);
  Push(monster);
  // The old object is deleted before the new one is created. A listener that tracks objects by id
  // ends up with the new one; in the opposite order the delete would remove it.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"OBJ_DELETE 30001", "OBJ_CREATE 30001"}));
  EXPECT_EQ(scene().GetObjCount(), 2u);
  EXPECT_EQ(scene().GetObjectByObjId(30001)->GetType(), SceneObjType::Monster);
  // The replaced player has given back its count on the old tile, and the monster is counted in
  // the monsters' own counter.
  EXPECT_FALSE(map().GetRolePosRef(At(62, 40)).has_value());
  EXPECT_EQ(map().GetMonsterPosRef(At(63, 41)), 1);
  int nodes = 0;
  h.Step();
  // Counts the nodes instead of calling NodeNamed, which stops at the first match and would not
  // notice a second node with the same name.
  for (const auto& child : h.app().Scene().FindGroup(GRQ_SCENE_OBJ)->GetChildren())
    nodes += child->GetName() == "scene_obj_30001";
  EXPECT_EQ(nodes, 1);
}

// Without a speed an object is put on its target at once; a bad name byte becomes U+FFFD.
TEST_F(SceneObjectsTest, ObjectWithoutSpeedArrivesAtOnceAndNamesAreMadeValid) {
  Push(RoleAt(30001, 62, 40, 0, "s1.\xff"));
  SceneObj* role = scene().GetObjectByObjId(30001);
  ASSERT_NE(role, nullptr);
  // EF BF BD is U+FFFD in UTF-8, so the one bad byte becomes three. The object's name and its
  // label both hold the repaired text.
  EXPECT_EQ(role->GetName(), "s1.\xEF\xBF\xBD");
  EXPECT_EQ(role->GetNameLabel()->GetString(), "s1.\xEF\xBF\xBD");
  engine::logging::Capture log;
  // Three tiles away on both axes, and no time is advanced beyond the one step, so a walk could
  // not have finished by the checks below.
  Push(MoveOf(30001, 65, 43, 1));
  EXPECT_FALSE(role->IsMoving());
  EXPECT_EQ(role->GetLogicPos(), (TilePoint{65, 43}));
  EXPECT_EQ(role->GetRealPos(), HandleRenderUnit::Instance->LogicToWorldXY(65, 43));
  EXPECT_EQ(role->GetDirNumber(), 1);
  EXPECT_EQ(map().GetRolePosRef(At(65, 43)), 1);
  EXPECT_TRUE(log.Contains("object 30001 arrived at (65, 43)"));
}

// The main role's attributes go to RoleData; its HP crossing 0 is its death and its revival.
TEST_F(SceneObjectsTest, MainRoleAttributesGoToRoleDataWithDeathAndRevival) {
  EventLog events;
  Push(AttrOf(kMainRoleId, OBJ_ATTR::CREATURE_LEVEL, 2));
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL), 2);
  Push(AttrOf(kMainRoleId, OBJ_ATTR::CREATURE_HP, 0));
  // HP is already 0, so this repeat fires neither a second death nor an attribute change.
  Push(AttrOf(kMainRoleId, OBJ_ATTR::CREATURE_HP, 0));
  EXPECT_TRUE(scene().GetMainRole()->IsDead());
  Push(AttrOf(kMainRoleId, OBJ_ATTR::CREATURE_HP, 40));
  const std::string hp = std::to_string(OBJ_ATTR::CREATURE_HP);
  // The old values show that the role starts at level 1 with 100 HP. For the main role the death
  // or revival event comes before the attribute change of the same message, so a listener to
  // MAIN_ROLE_DEAD runs before the one told of the new HP.
  EXPECT_EQ(events.lines, (std::vector<std::string>{
                              "MAIN_ROLE_ATTR_CHANGE " + std::to_string(OBJ_ATTR::CREATURE_LEVEL) + " 1->2",
                              "MAIN_ROLE_DEAD",
                              "MAIN_ROLE_ATTR_CHANGE " + hp + " 100->0",
                              "MAIN_ROLE_REALIVE",
                              "MAIN_ROLE_ATTR_CHANGE " + hp + " 0->40",
                          }));
  EXPECT_FALSE(scene().GetMainRole()->IsDead());
}

// Other objects: every attribute is announced; HP at 0 or below is a death, above again a revival.
TEST_F(SceneObjectsTest, ObjectHpCrossingZeroIsItsDeath) {
  Push(RoleAt(30001, 62, 40));
  EventLog events;
  // The cast is unchecked. It holds because a role record makes a Role, which is a Character.
  auto* role = static_cast<Character*>(scene().GetObjectByObjId(30001));
  // 100 keeps it alive, -5 is the death, 0 is still dead and so no second death, and 20 brings it
  // back.
  for (std::int64_t hp : {100, -5, 0, 20}) Push(AttrOf(30001, OBJ_ATTR::CREATURE_HP, hp));
  const std::string key = std::to_string(OBJ_ATTR::CREATURE_HP);
  // Here the attribute change comes before OBJ_DEAD, the reverse of the main role's order. The
  // value is announced as sent, -5 and not 0, and the revival has no event of its own in this log.
  EXPECT_EQ(events.lines, (std::vector<std::string>{
                              "OBJ_ATTR_CHANGE 30001 " + key + "=100",
                              "OBJ_ATTR_CHANGE 30001 " + key + "=-5",
                              "OBJ_DEAD 30001",
                              "OBJ_ATTR_CHANGE 30001 " + key + "=0",
                              "OBJ_ATTR_CHANGE 30001 " + key + "=20",
                          }));
  EXPECT_FALSE(role->IsDead());
  EXPECT_FALSE(role->IsShownDead());
}

// Selection follows the object: selecting fires BE_SELECT with its id, its leaving clears it.
TEST_F(SceneObjectsTest, SelectionIsClearedWhenTheObjectLeaves) {
  Push(RoleAt(30001, 62, 40));
  EventLog events;
  MainRole* me = scene().GetMainRole();
  // The second argument ends up in select_for_attack.
  me->DoSelectSceneObj(30001, true);
  EXPECT_EQ(me->CurrentSelectObj, 30001);
  EXPECT_TRUE(me->select_for_attack);
  // No object has this id, so the selection becomes 0 instead of keeping either id, and BE_SELECT
  // is fired with 0.
  me->DoSelectSceneObj(39999);
  EXPECT_EQ(me->CurrentSelectObj, 0);
  me->DoSelectSceneObj(30001);
  Push(LeaveOf(30001));
  EXPECT_EQ(me->CurrentSelectObj, 0);
  // On leaving, the selection is cleared before OBJ_DELETE fires, so a listener to the deletion no
  // longer finds the object selected.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"BE_SELECT 30001", "BE_SELECT 0", "BE_SELECT 30001", "BE_SELECT 0",
                                                    "OBJ_DELETE 30001"}));
}

// Hiding the other players hides their bodies (also of players who come later), not their
// names, and never the main role's body.
TEST_F(SceneObjectsTest, HidingOtherPlayersHidesTheirBodiesOnly) {
  Push(RoleAt(30001, 62, 40));
  scene().SetIsPingbiOtherRole(true);
  Push(RoleAt(30002, 61, 42));
  for (std::int64_t id : {30001, 30002}) {
    SceneObj* role = scene().GetObjectByObjId(id);
    ASSERT_NE(role->GetDrawObj().GetMainAnimate(), nullptr);
    EXPECT_FALSE(role->GetDrawObj().GetMainAnimate()->IsVisible()) << id;
    EXPECT_TRUE(role->GetNameLabel()->IsVisible()) << id;
    // The shadow is drawn apart from the body and stays, so a hidden player still leaves a mark on
    // the ground.
    EXPECT_TRUE(role->GetDrawObj().GetShadow()->IsVisible()) << id;
  }
  EXPECT_TRUE(scene().GetMainRole()->GetDrawObj().GetMainAnimate()->IsVisible());
  scene().SetIsPingbiOtherRole(false);
  EXPECT_TRUE(scene().GetObjectByObjId(30001)->GetDrawObj().GetMainAnimate()->IsVisible());
}

// The scene keeps the indexes and ranges in the order sent. The event fires once for the whole
// message, not once per index or range.
TEST_F(SceneObjectsTest, AreaEffectsAreKeptAndAnnounced) {
  int changes = 0;
  ScopedBinding b(GlobalEventSystem::Bind(SceneEventType::SCENE_AREA_EFFECT_CHANGE, [&changes] { ++changes; }));
  SCAreaEffect msg;
  for (int i : {3, 5}) msg.add_indexes(i);
  for (int r : {40, 30, 20}) msg.add_ranges(r);
  msg.set_type(2);
  Push(msg);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(scene().area_effect_indexs, (std::vector<int>{3, 5}));
  EXPECT_EQ(scene().eat_chicken_range_list, (std::vector<int>{40, 30, 20}));
  EXPECT_EQ(scene().eat_chicken_range_type, 2);
}

// Each call sends one message, which can be read back after a step. The arguments all differ, so a
// value that landed in the wrong request would show.
TEST_F(SceneObjectsTest, RequestsCarryTheirArguments) {
  scene().CommonSwitchTransmitSceneReq(7);
  scene().QuitActiveFubenReq(3);
  scene().FbActFetchAwardReq(2);
  scene().SendQuicklyTransportReq(15);
  // With a second argument that value is the fly type; the call above leaves it out and gets
  // Scene::kSceneFlyType.
  scene().SendQuicklyTransportReq(16, 4);
  scene().SendWorldEventObjTouch(80001);
  h.Step();
  // The size is asserted before indexing with [0]; the single requests below use the range-checked
  // at(0) instead.
  ASSERT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), 1u);
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>()[0].tele_id(), 7);
  EXPECT_EQ(h.Sent<CSQuitActiveFuben>().at(0).kind(), 3);
  EXPECT_EQ(h.Sent<CSFbActFetchAward>().at(0).rate(), 2);
  const auto fly = h.Sent<CSQuicklyTransport>();
  ASSERT_EQ(fly.size(), 2u);
  EXPECT_EQ(fly[0].id(), 15);
  EXPECT_EQ(fly[0].fly_type(), Scene::kSceneFlyType);
  EXPECT_EQ(fly[1].id(), 16);
  EXPECT_EQ(fly[1].fly_type(), 4);
  EXPECT_EQ(h.Sent<CSWorldEventObjTouch>().at(0).obj_id(), 80001);
}

// Facings count clockwise from up (world y growing); a step of any length takes its sign.
TEST(ObjDir, StepsFaceTheEightDirectionsClockwiseFromUp) {
  struct Case {
    int dx, dy, dir;
  };
  // The step (3, -7) reduces to the signs (1, -1) and so to facing 3. The step (0, 0) has no
  // direction and returns the third argument, here 6, which a caller can use to keep the present
  // facing.
  const Case cases[] = {{0, 1, 0},   {1, 1, 1},  {1, 0, 2},  {1, -1, 3}, {0, -1, 4},
                        {-1, -1, 5}, {-1, 0, 6}, {-1, 1, 7}, {3, -7, 3}, {0, 0, 6}};
  for (const Case& c : cases) EXPECT_EQ(ObjDir::FromDelta(c.dx, c.dy, 6), c.dir) << c.dx << "," << c.dy;
}

// The story player's rule reaches the scene objects' drawing through the layer's globals.
TEST_F(SceneObjectsTest, HiddenNamesFollowTheStoryPlayersRule) {
  const std::function<bool()>& rule = Globals().Slot<DrawObjGlobals>().is_story_playing;
  // Calling an empty std::function throws, so the test stops here if no rule was installed.
  ASSERT_TRUE(rule);
  EXPECT_FALSE(rule());  // no story player yet
}
