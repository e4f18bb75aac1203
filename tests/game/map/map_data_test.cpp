// Doors, NPC lists, boss labels and map size records on the road's role in scene 1.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/map/map_ctrl.h"
#include "game/map/map_data.h"
#include "map.pb.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace {
using Doors = std::vector<std::pair<int, std::vector<int>>>;  // scene -> targets, in order

// Keeps scenes and doors in the order written, since the search result depends on it. Each door's
// target id doubles as its x and y and ends its name, so a door to 4 is "to 4" at 4, 4.
std::vector<MapSceneDoorEntry> Graph(const Doors& doors) {
  std::vector<MapSceneDoorEntry> out;
  for (const auto& [scene, targets] : doors) {
    MapSceneDoorEntry e{scene, {}};
    for (int t : targets) e.door_list.push_back({t, "to " + std::to_string(t), t, t, 1});
    out.push_back(std::move(e));
  }
  return out;
}

// Short ids let a case read as a graph: {{A, {B}}, {B, {T}}} is a door from 1 to 2 and one from 2
// to 9.
constexpr int A = 1, B = 2, C = 3, D = 4, T = 9;
}  // namespace

// Push steps once after handing the message over, so the data can be read on the next line.
class MapDataTest : public InGameTest {
 protected:
  MapData& data() { return *MapData::Instance; }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
};

// The search goes deep before it goes wide and answers with the door to take in the starting
// scene. In the first case it follows 1, 2, 4, 9 and returns the door to 2, although 1, 3, 9 is
// shorter. A door straight to the target is preferred even when an earlier door would also lead
// there.
TEST_F(MapDataTest, TheRouteSearchReturnsTheFirstDoorOfTheFirstRouteInDoorOrder) {
  ASSERT_TRUE(MapData::Instance);
  struct Case {
    const char* what;
    Doors doors;
    int from, to;
    std::optional<int> door_to;
  };
  const Case cases[] = {
      {"first route in door order, not the shortest", {{A, {B, C}}, {B, {D}}, {C, {T}}, {D, {T}}}, A, T, B},
      {"the other order finds the other route", {{A, {C, B}}, {B, {D}}, {C, {T}}, {D, {T}}}, A, T, C},
      {"a direct door wins over an earlier descent", {{A, {B, T}}, {B, {T}}}, A, T, T},
      {"a scene to itself is nothing", {{A, {A, B}}}, A, A, std::nullopt},
      {"a start without an entry", {{B, {T}}}, A, T, std::nullopt},
      {"the target needs no entry", {{A, {B}}, {B, {T}}}, A, T, B},
      {"a scene without an entry is a dead end", {{A, {B, C}}, {C, {T}}}, A, T, C},
      {"a cycle back to the start is not walked", {{A, {B, C}}, {B, {A}}, {C, {T}}}, A, T, C},
      {"cycles between scenes end the search", {{A, {B, C}}, {B, {D}}, {C, {D}}, {D, {B}}}, A, T, std::nullopt},
      {"no route", {{A, {B}}, {B, {A}}}, A, T, std::nullopt},
  };
  for (const Case& c : cases) {
    // Each case sets its own graph, so no doors carry over from the one before.
    data().SetDoorInfo(static_cast<int>(c.doors.size()), Graph(c.doors));
    std::optional<MapDoorRecord> door = data().GetDoorCfg(c.from, c.to);
    // Has to be an ASSERT: it guarantees that door_to holds a value whenever door does, and the
    // dereference below relies on that.
    ASSERT_EQ(door.has_value(), c.door_to.has_value()) << c.what;
    if (door) {
      EXPECT_EQ(door->to_scene_id, *c.door_to) << c.what;
    }
  }
}

// The only route to scene 20001 passes through 20000 doors, so a search that called itself for
// each scene would need that many stack frames. The answer is still just the first door, to scene
// 2.
TEST_F(MapDataTest, ALongServerChainIsSearchedWithoutRecursion) {
  constexpr int n = 20000;
  std::vector<MapSceneDoorEntry> chain;
  for (int s = 1; s <= n; ++s) chain.push_back({s, {{s + 1, "", 0, 0, 1}}});
  data().SetDoorInfo(n, std::move(chain));
  std::optional<MapDoorRecord> door = data().GetDoorCfg(1, n + 1);
  ASSERT_TRUE(door);
  EXPECT_EQ(door->to_scene_id, 2);
  // No door leads to 20002, so the search has to run the whole chain and stop at 20001, which has
  // no entry of its own.
  EXPECT_FALSE(data().GetDoorCfg(1, n + 2));
}

TEST_F(MapDataTest, TheDoorConfigReplacesTheGraphAndALaterEntryOfOneSceneWins) {
  SCDoorConfig msg;
  msg.set_door_scene_count(2);
  auto* first = msg.add_door_scene_list();
  first->set_scene_id(5);
  auto* d = first->add_door_list();
  d->set_to_scene_id(6);
  d->set_to_scene_name("old");
  auto* second = msg.add_door_scene_list();
  // The same scene id again: the second entry's doors replace the first's instead of joining them,
  // so only the door to 7 is left.
  second->set_scene_id(5);
  d = second->add_door_list();
  d->set_to_scene_id(7);
  // The byte 0xff cannot occur in UTF-8. It must come out as the replacement character, bytes EF
  // BF BD, with the valid character after it untouched.
  d->set_to_scene_name("\xff门");
  d->set_x(3);
  d->set_y(4);
  d->set_show(1);
  Push(msg);
  // The count is the one the message states, not the number of distinct scenes, which is one here.
  EXPECT_EQ(data().GetDoorSceneCount(), 2);
  const auto& doors = data().GetDoorList(5);
  ASSERT_EQ(doors.size(), 1u);
  EXPECT_EQ(doors[0].to_scene_id, 7);
  EXPECT_EQ(doors[0].to_scene_name, "\xEF\xBF\xBD门");
  EXPECT_EQ(std::make_pair(doors[0].x, doors[0].y), std::make_pair(3, 4));
  EXPECT_TRUE(data().GetDoorList(6).empty());

  // A message without entries is a full replacement too: it clears the graph and sets the count to
  // 0.
  SCDoorConfig empty;
  Push(empty);
  EXPECT_TRUE(data().GetDoorList(5).empty());
  EXPECT_EQ(data().GetDoorSceneCount(), 0);
}

TEST_F(MapDataTest, NpcListsAreAskedForOnceAndTheAnswerIsKept) {
  const std::size_t before = h.Sent<CSNpcConfigReq>().size();
  EXPECT_FALSE(data().GetNpcInfo(3, 11));
  EXPECT_EQ(h.Sent<CSNpcConfigReq>().size(), before) << "GetNpcInfo never asks";

  // Asked twice before an answer arrives: the first call sends the request and the second must not
  // repeat it. Both return an empty list meanwhile.
  EXPECT_TRUE(data().GetNpcList(3).empty());
  EXPECT_TRUE(data().GetNpcList(3).empty());
  auto sent = h.Sent<CSNpcConfigReq>();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().scene_id(), 3);

  SCNpcConfig answer;
  answer.set_scene_id(3);
  auto* npc = answer.add_npc_list();
  npc->set_npc_id(11);
  npc->set_name("老村长");
  npc->set_x(20);
  npc->set_y(30);
  // A repeated NPC id stays in the list, which has two entries, while GetNpcInfo returns the first
  // match. Doors differ: there the later entry of a scene wins.
  npc = answer.add_npc_list();
  npc->set_npc_id(11);
  npc->set_name("second");
  Push(answer);
  ASSERT_EQ(data().GetNpcList(3).size(), 2u);
  std::optional<MapNpcRecord> info = data().GetNpcInfo(3, 11);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->name, "老村长");
  EXPECT_EQ(std::make_pair(info->x, info->y), std::make_pair(20, 30));
  EXPECT_FALSE(data().GetNpcInfo(3, 12));
  EXPECT_EQ(h.Sent<CSNpcConfigReq>().size(), before + 1);
}

// The value runs from the first opening tag to the first closing tag after it, with no nesting:
// "<a>1<a>2</a>" gives "1<a>2". A closing tag ahead of the opening one is skipped, the whole tag
// name must match, and an incomplete or missing pair gives an empty string.
TEST_F(MapDataTest, XmlValuesAreTakenByTheFirstElementPair) {
  struct Case {
    const char* text;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"<map><logic_width>120</logic_width></map>", "logic_width", "120"},
      {"<map><logic_width>120</logic_width></map>", "logic_height", ""},
      {"<a>1</a><a>2</a>", "a", "1"},
      {"<a>1<a>2</a>", "a", "1<a>2"},
      {"<a>open only", "a", ""},
      {"</a>1<a>2</a>", "a", "2"},
      {"<ab>1</ab><a>3</a>", "a", "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(MapData::GetXmlValue(c.text, c.key), c.value) << c.text << " " << c.key;

  // The spaces around 3 do not stop it from being read as a number. The text has no res_id, and
  // the record's res_id equals the id passed in.
  const MapXmlRecord rec = MapData::MapXmlRecordFromText(
      7, "<res_x> 3 </res_x><res_y>x</res_y><pixel_width>6400</pixel_width><logic_height>2.5</logic_height>");
  EXPECT_EQ(rec.id, 7);
  EXPECT_EQ(rec.res_id, 7);
  EXPECT_EQ(rec.res_x, 3.0);
  EXPECT_FALSE(rec.res_y) << "not a number reads as nothing";
  EXPECT_EQ(rec.pixel_width, 6400.0);
  EXPECT_FALSE(rec.pixel_height);
  EXPECT_EQ(rec.logic_height, 2.5);
}

TEST_F(MapDataTest, MapSizeRecordsComeFromTheShippedFilesAndAreCached) {
  const MapXmlRecord& one = data().GetMapXmlConfig(1);
  EXPECT_EQ(one.logic_width, 100.0);
  EXPECT_EQ(one.logic_height, 64.0);
  EXPECT_EQ(one.pixel_width, 6400.0);
  EXPECT_EQ(one.res_x, 0.0);
  // Comparing addresses shows that the second call returns the stored record rather than an equal
  // copy.
  EXPECT_EQ(&data().GetMapXmlConfig(1), &one);

  // An id with no map file still gets a record, with its id set and the sizes empty, and that
  // record is cached like the others.
  const MapXmlRecord& missing = data().GetMapXmlConfig(987654);
  EXPECT_EQ(missing.id, 987654);
  EXPECT_FALSE(missing.logic_width);
  EXPECT_EQ(&data().GetMapXmlConfig(987654), &missing);
}

TEST_F(MapDataTest, SceneSetsAndBossLabels) {
  struct Case {
    int scene;
    bool show_time;
    bool show_content;
  };
  // 67 and 43 come right after listed scenes and are in neither set, so a range check in place of
  // exact ids would fail.
  const Case cases[] = {{66, true, false}, {152, true, false}, {67, false, false}, {25, false, true},
                        {42, false, true}, {43, false, false}, {164, false, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(MapData::BoolShowTime(c.scene), c.show_time) << c.scene;
    EXPECT_EQ(MapData::GetBoolShow(c.scene).has_value(), c.show_content) << c.scene;
  }

  EXPECT_EQ(MapData::GetMapBossPos(8, 40004), std::make_pair(10, 18));
  // An unknown boss in a known scene and an unknown scene give the same -1, -1, so the result does
  // not tell which of the two was missing.
  EXPECT_EQ(MapData::GetMapBossPos(8, 40002), std::make_pair(-1, -1));
  EXPECT_EQ(MapData::GetMapBossPos(99, 40002), std::make_pair(-1, -1));
  ASSERT_EQ(MapData::GetMapBossList(8).size(), 2u);
  MapData::GetMapBossList(8)[0].state = 3;  // the window's own mark stays on the run's list
  // The list is fetched again for the read, so a getter that returned a copy would lose the 3.
  EXPECT_EQ(MapData::GetMapBossList(8)[0].state, 3);
  EXPECT_TRUE(MapData::GetMapBossList(99).empty());
}

TEST_F(MapDataTest, NpcNamesShowOnTheListedScenesOnly) {
  ASSERT_TRUE(MapCtrl::Instance);
  // The hidden scene stands between two shown ones, so the answer has to change both ways as the
  // player moves.
  const std::pair<int, bool> cases[] = {{212, true}, {211, false}, {174, true}};
  for (const auto& [scene, shown] : cases) {
    SCEnterScene enter;
    enter.set_scene_id(scene);
    enter.set_pos_x(5);
    enter.set_pos_y(5);
    // CheckShowNpcNameSmallMapId takes no scene, so the player has to enter each one before it is
    // asked.
    Push(enter);
    EXPECT_EQ(MapCtrl::Instance->CheckShowNpcNameSmallMapId(), shown) << scene;
  }
}
