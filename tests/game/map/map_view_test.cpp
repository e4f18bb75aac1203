// The map window on the road's role in scene 1 (100 x 64 tiles): the fit and the conversions,
// the tap that walks, the role marker, the overlays and their hidden surplus, the tint; the
// escort labels, the NPCs that hide their names, the land war's doors and the area flag's tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag.pb.h"
#include "boss.pb.h"
#include "cross_activity.pb.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "game/bag/bag_page.h"
#include "game/bag/bag_view.h"
#include "game/boss/boss_data.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/object_event_type.h"
#include "runtime/event_system.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "game/map/map_ctrl.h"
#include "game/map/map_data.h"
#include "game/map/map_view.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "guild.pb.h"
#include "game/scene/scene.h"
#include "game/team/team_data.h"
#include "core/game_map_helper.h"
#include "config/named_tables.h"
#include "game/common/desc_tip.h"
#include "game/cross_service_escort/cross_service_escort_data.h"
#include "map.pb.h"
#include "runtime/script_globals.h"
#include "scene.pb.h"
#include "support/guild_msgs.h"
#include "game/common/colours.h"
#include "game/time/time_ctrl.h"
#include "support/in_game_test.h"
#include "support/scene_obj_msgs.h"
#include "support/offered_windows.h"

namespace {

// The door graph with one scene's doors, at tiles (10, 5), (20, 5), ... with their show flags.
SCDoorConfig DoorsOf(int scene, int to_scene, const std::vector<int>& shows) {
  SCDoorConfig doors;
  auto* entry = doors.add_door_scene_list();
  entry->set_scene_id(scene);
  for (std::size_t i = 0; i < shows.size(); ++i) {
    auto* d = entry->add_door_list();
    d->set_to_scene_id(to_scene);
    d->set_x(10 * static_cast<int>(i + 1));
    d->set_y(5);
    d->set_show(shows[i]);
  }
  return doors;
}

class MapViewTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    if (HasFatalFailure()) return;
    test_support::OpenEveryWindow();
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Map));
    for (int i = 0; i < 30 && !(view() && view()->IsLoadedIndex(0) && view()->map_scale != 1); ++i) h.Step();
    ASSERT_NE(view(), nullptr);
    ASSERT_TRUE(view()->IsLoadedIndex(0));
  }
  MapView* view() { return h.Window<MapView>(ViewName::Map); }
  // The tile the main role's walk ends at; (-1, -1) without a walk.
  static TilePoint PathEnd() {
    MainRole* role = Scene::Instance->GetMainRole();
    if (!role || role->GetPathPosList().empty()) return {-1, -1};
    const auto& last = role->GetPathPosList().back();
    return HandleRenderUnit::Instance->WorldToLogicXY(last.x, last.y);
  }
  int Shown(int overlay) {
    int n = 0;
    for (const auto& m : view()->GetMarkers(overlay)) n += m && m->IsVisible();
    return n;
  }
  // Enters a scene the package has no map for; scene 1's map stands in for its size, so tiles
  // convert as they do in scene 1.
  void EnterMaplessScene(int scene) {
    SCEnterScene enter;
    enter.set_scene_id(scene);
    enter.set_pos_x(5);
    enter.set_pos_y(5);
    h.Push(enter);
    h.Step(2);
    ASSERT_EQ(Scene::Instance->GetSceneId(), scene);
    HandleGameMapHandler::Instance->ChangeScene(1);
    HandleRenderUnit::Instance->UpdateWorldSize();
    view()->OnPictureLoaded(true, {1500, 920});
  }
};

TEST_F(MapViewTest, PicturesFitTheBoxAndTilesMapToTheCanvasBothWays) {
  struct Case {
    double w, h, scale, canvas_w, canvas_h;
  };
  for (const Case& c : {Case{1500, 920, 0.5, 750, 460}, Case{1000, 400, 0.75, 750, 300}}) {
    SCOPED_TRACE(c.w);
    view()->OnPictureLoaded(true, {c.w, c.h});
    EXPECT_DOUBLE_EQ(view()->map_scale, c.scale);
    EXPECT_DOUBLE_EQ(view()->GetCanvas()->GetContentSize().width, c.canvas_w);
    EXPECT_DOUBLE_EQ(view()->GetCanvas()->GetContentSize().height, c.canvas_h);
  }
  // Scene 1 is 100 x 64 tiles: tile (50, 32) is the middle of a 1500 x 920 picture.
  view()->OnPictureLoaded(true, {1500, 920});
  EXPECT_EQ(view()->PositionChangeToLittle(50, 32), (engine::Vec2{375, 230}));
  EXPECT_EQ(view()->PositionChangeToScene(375, 230), (std::pair<int, int>{50, 32}));
  EXPECT_EQ(view()->PositionChangeToLittle(0, 0), (engine::Vec2{0, 0}));
  // A picture of no size fits nothing.
  view()->OnPictureLoaded(true, {0, 920});
  EXPECT_DOUBLE_EQ(view()->map_scale, 0.5);
}

TEST_F(MapViewTest, ShippedPictureKeepsItsMapsProportionsAndATapWalksTheRoleThere) {
  // The shipped small map of scene 1 is 800 x 256 (its map file's 6400 x 2048 pixels).
  EXPECT_DOUBLE_EQ(view()->map_scale, 750.0 / 800.0);
  EXPECT_DOUBLE_EQ(view()->GetCanvas()->GetContentSize().width, 750);
  EXPECT_DOUBLE_EQ(view()->GetCanvas()->GetContentSize().height, 240);
  // A tap on the canvas's middle is tile (50, 32).
  ASSERT_TRUE(h.Click(view()->GetCanvas()));
  EXPECT_EQ(PathEnd(), (TilePoint{50, 32}));
  EXPECT_TRUE(view()->IsOpen());
}

// The window's title names the scene the role stands in and the role's tile.
TEST_F(MapViewTest, TheTitleNamesTheSceneAndTheRolesTile) {
  const auto title = [&] {
    std::string out;
    if (auto* label = view()->GetNode<engine::RichText>("label_map_name"))
      for (const auto& e : label->GetElements()) out += e.text;
    return out;
  };
  const TilePoint at = Scene::Instance->GetMainRole()->GetLogicPos();
  EXPECT_EQ(title(), "新手村(" + std::to_string(at.x) + "," + std::to_string(at.y) + ")");
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, 61, 41);
  EXPECT_EQ(title(), "新手村(61,41)");
}

TEST_F(MapViewTest, TheRoleMarkerTurnsByItsFacingAndTheWindowAsksTheBosses) {
  Scene::Instance->GetMainRole()->SetDirNumber(3);
  view()->Flush(0, "open");
  h.Step(2);
  EXPECT_DOUBLE_EQ(view()->GetRoleMarker()->GetRotation(), 135);
  EXPECT_GE(h.Sent<CSGetAllBossInfoRefesh>().size(), 1u);
  EXPECT_TRUE(view()->IsMarkTimerRunning());
  view()->Close();
  EXPECT_FALSE(view()->IsMarkTimerRunning());
}

TEST_F(MapViewTest, ASecondLayoutWithFewerDoorsHidesTheRestAndTheLandWarShowsItsOpenCamps) {
  SCDoorConfig doors = DoorsOf(1, 8, {1, 1, 0});
  auto* entry = doors.mutable_door_scene_list(0);
  h.Push(doors);
  h.Step();
  view()->OnFlushMapDoor();
  EXPECT_EQ(Shown(MapView::kDoors), 2);  // the third has show 0
  entry->mutable_door_list()->DeleteSubrange(1, 2);
  h.Push(doors);
  h.Step();
  view()->OnFlushMapDoor();
  EXPECT_EQ(view()->GetMarkers(MapView::kDoors).size(), 3u);
  EXPECT_EQ(Shown(MapView::kDoors), 1);
  // Outside the land-war scene the camp count changes nothing.
  CrossServiceZongHengDaLuData::SetOpenCampNum(0);
  view()->OnZongHengDaLuCampChange();
  EXPECT_EQ(Shown(MapView::kDoors), 1);
}

TEST_F(MapViewTest, ADoorTapWalksThereAndEnemyGuildRolesAndMonstersStandAtTheirTiles) {
  h.Push(DoorsOf(1, 8, {1}));
  h.Step();
  view()->OnFlushMapDoor();
  const auto& doors = view()->GetMarkers(MapView::kDoors);
  ASSERT_EQ(doors.size(), 1u);
  ASSERT_TRUE(h.Click(doors[0]->GetIcon()));
  EXPECT_EQ(PathEnd(), (TilePoint{10, 5}));
  EXPECT_TRUE(view()->IsOpen()) << "the window stays";

  using test_support::MonsterAt;
  using test_support::RoleAt;
  SCObjEnter enemy = RoleAt(41, 30, 12);
  enemy.mutable_role()->set_name_color(0xFFFF6400u);
  h.Push(enemy);
  h.Push(RoleAt(43, 31, 12));  // an ordinary name colour
  h.Push(MonsterAt(42, 33, 14));
  h.Step(2);
  view()->OnFlushMapMark();
  const auto& enemies = view()->GetMarkers(MapView::kGuildEnemies);
  ASSERT_EQ(Shown(MapView::kGuildEnemies), 1);
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_EQ(enemies[0]->GetNameText()->GetString(), RoleAt(41, 0, 0).role().name());
  EXPECT_EQ(enemies[0]->GetNameText()->GetTextColor(), (engine::Color3B{255, 100, 0}));
  EXPECT_EQ(enemies[0]->GetPosition(), view()->PositionChangeToLittle(30, 12));
  const auto& monsters = view()->GetMarkers(MapView::kMonsters);
  ASSERT_EQ(monsters.size(), 1u);
  EXPECT_STREQ(monsters[0]->Kind(), "MapMonsterRender");
  EXPECT_EQ(monsters[0]->GetPosition(), view()->PositionChangeToLittle(33, 14));
  // A monster that left is hidden at the next refresh.
  Scene::Instance->DeleteObj(42);
  h.Step();
  view()->OnFlushMapMark();
  EXPECT_EQ(Shown(MapView::kMonsters), 0);
}

TEST_F(MapViewTest, BossLabelsShowWhetherTheirBossIsAlive) {
  std::vector<MapBossLabel>& labels = MapData::GetMapBossList(1);
  const std::vector<MapBossLabel> kept = labels;
  labels = {{0, "守卫1", 10, 10}, {7001, "魔王12", 20, 20}, {7002, "妖王", 30, 30}};
  SCAllCankillBoosInfo alive;
  auto* row = alive.add_can_kill_boss();
  row->set_scene_id(1);
  row->set_boss_id(7001);
  auto* elsewhere = alive.add_can_kill_boss();
  elsewhere->set_scene_id(2);
  elsewhere->set_boss_id(7002);
  h.Push(alive);
  h.Step(2);
  view()->OnFlushMapBoss();
  const auto& markers = view()->GetMarkers(MapView::kBosses);
  ASSERT_EQ(markers.size(), 3u);
  const std::vector<int> had_kill = {1, 1, 0};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(view()->GetBossItems()[i].had_kill, had_kill[i]);
    EXPECT_EQ(markers[i]->GetIcon()->IsGrey(), had_kill[i] == 0);
  }
  EXPECT_EQ(markers[1]->GetNameText()->GetString(), "魔王");
  EXPECT_STREQ(markers[0]->Kind(), "MapBossRender");
  // The refresh kind takes the key over with a marker of its own.
  // Refresh state: a boss still to come greys its icon and shows its name in G_W; one that is up
  // (or has no row) shows a red name on a coloured icon.
  ActivityBossRow coming;
  coming.boss_id = 7001;
  coming.remaintime = TimeCtrl::ServerNow() + 300;
  BossData::Instance->GetContent() = {coming};
  view()->OnFlushMayaMapBoss();
  const auto& maya = view()->GetMarkers(MapView::kBosses);
  ASSERT_EQ(maya.size(), 3u);
  EXPECT_STREQ(maya[0]->Kind(), "MapMayaBossRender");
  EXPECT_TRUE(maya[1]->GetIcon()->IsGrey());
  EXPECT_EQ(maya[1]->GetNameText()->GetTextColor(), (engine::Color3B{COLOR3B::G_W.r, COLOR3B::G_W.g, COLOR3B::G_W.b}));
  EXPECT_FALSE(maya[2]->GetIcon()->IsGrey());
  EXPECT_EQ(maya[2]->GetNameText()->GetTextColor(), (engine::Color3B{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b}));
  BossData::Instance->GetContent().clear();
  labels = kept;
}

TEST_F(MapViewTest, TheBattleRoyaleTintCoversOutsideTheSafeRangeOrTheRangesThemselves) {
  struct Case {
    int type;
    std::vector<std::vector<double>> rects;  // xa, ya, xb, yb in tiles
  };
  const double lw = 100, lh = 64;
  const std::vector<Case> cases = {
      {1, {{0, 0, lw, 20}, {0, 20, 10, 40}, {0, 40, lw, lh}, {30, 20, lw, 40}}},
      {2, {{10, 20, 31, 41}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SCAreaEffect effect;
    effect.add_indexes(1);
    for (int v : {10, 20, 30, 40}) effect.add_ranges(v);
    effect.set_type(c.type);
    h.Push(effect);
    h.Step();
    const auto& prims = view()->GetTintLayer()->GetPrimitives();
    ASSERT_EQ(prims.size(), c.rects.size());
    for (std::size_t i = 0; i < prims.size(); ++i) {
      const auto& r = c.rects[i];
      EXPECT_EQ(prims[i].points.front(), view()->PositionChangeToLittle(r[0], r[1])) << i;
      EXPECT_EQ(prims[i].points[2], view()->PositionChangeToLittle(r[2], r[3])) << i;
      EXPECT_FLOAT_EQ(prims[i].fill.a, 0.2f);
    }
  }
  // A range with its corners reversed is skipped.
  SCAreaEffect reversed;
  reversed.add_indexes(1);
  for (int v : {30, 20, 10, 40}) reversed.add_ranges(v);
  reversed.set_type(2);
  h.Push(reversed);
  h.Step();
  EXPECT_TRUE(view()->GetTintLayer()->GetPrimitives().empty());
}

TEST_F(MapViewTest, TheShortcutTreeFollowsTheSceneGroupAndTheServer) {
  struct Case {
    int scene;
    bool cross;
    std::size_t groups;
    std::size_t first_rows;
  };
  for (const Case& c : {Case{1, false, 3, 5}, Case{1, true, 3, 0}, Case{212, false, 3, 1}}) {
    SCOPED_TRACE(c.scene);
    const std::vector<AccordionRow> rows = MapView::BuildBtnData(c.scene, c.cross);
    ASSERT_EQ(rows.size(), c.groups);
    EXPECT_EQ(rows[0].child.size(), c.first_rows);
  }
  // The shipped rows: titles in table order, names with their teleport ids.
  auto row = [](const AccordionRow& group, std::size_t i) { return std::any_cast<MapNpcBtnData>(group.child.at(i)); };
  const std::vector<AccordionRow> home = MapView::BuildBtnData(1, false);
  EXPECT_EQ(std::any_cast<MapNpcBtnData>(home[0].data).name, "功能NPC");
  EXPECT_EQ(std::any_cast<MapNpcBtnData>(home[2].data).name, "地图NPC");
  EXPECT_EQ(row(home[0], 0).name, "传送石");
  EXPECT_EQ(row(home[0], 0).tele_id, 309);
  EXPECT_EQ(row(home[1], 6).name, "坐骑副本");
  EXPECT_EQ(row(home[2], 0).name, "爆率地图");
  const std::vector<AccordionRow> group2 = MapView::BuildBtnData(17, false);
  ASSERT_EQ(group2[1].child.size(), 6U);
  EXPECT_EQ(row(group2[1], 5).name, "诛魔BOSS");
  EXPECT_EQ(row(group2[1], 5).tele_id, 290);
  EXPECT_EQ(row(group2[2], 5).name, "教主之家");
  EXPECT_EQ(row(MapView::BuildBtnData(212, true)[0], 0).name, "回血NPC");
  // On a cross server a row without the healing kind only floats a refusal.
  Globals().IS_ON_CROSSSERVER = true;
  view()->FlyToNpc({"x", 1, 1, 309, std::nullopt});
  EXPECT_TRUE(view()->IsOpen());
  view()->FlyToNpc({"回血", 1, 1, std::nullopt, 2});
  EXPECT_FALSE(view()->IsOpen());
  Globals().IS_ON_CROSSSERVER = false;
}

// At home a shortcut row, picked in the tree, runs its teleport and closes the map; its title
// reads as a link, the group's does not.
TEST_F(MapViewTest, AShortcutPickedAtHomeTeleportsAndClosesTheMap) {
  Accordion* tree = view()->GetTree();
  ASSERT_NE(tree, nullptr);
  auto* group = dynamic_cast<MapNpcBtnCell*>(tree->GetGroupItem(1));
  auto* first = dynamic_cast<MapNpcBtnCell*>(tree->GetChildItem(1, 1));
  ASSERT_TRUE(group && first);
  EXPECT_EQ(group->GetTitle()->GetString(), "功能NPC");
  EXPECT_FALSE(group->GetTitle()->IsUnderline());
  EXPECT_EQ(first->GetTitle()->GetString(), "传送石");
  EXPECT_TRUE(first->GetTitle()->IsUnderline());
  const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
  if (!first->IsVisibleInTree()) {
    ASSERT_TRUE(h.Click(group));  // the group opens on its rows
    h.Step();
  }
  ASSERT_TRUE(h.Click(first));
  h.Step();
  const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().tele_id(), 309);
  EXPECT_FALSE(view()->IsOpen());
}

// The stone buttons count the stones in the bag; a press uses the first stack, or without one
// opens the bag's shop.
TEST_F(MapViewTest, TheStoneButtonsCountTheirStonesAndUseOneOrOpenTheBagsShop) {
  SCRoleBagItemList bag;
  ItemRecord* stone = bag.add_item_list();
  stone->mutable_series()->set_date(5);
  stone->mutable_series()->set_code(1);
  stone->set_item_id(MapView::kReturnStone);
  stone->set_num(3);
  h.Push(bag);
  h.Step(2);
  auto text = [this](int i) {
    auto* t = view()->GetNode<engine::Text>("text_juanzhou_" + std::to_string(i));
    return t ? t->GetString() : std::string("(none)");
  };
  EXPECT_EQ(text(1), "回城石(3)");
  EXPECT_EQ(text(2), "随机石(0)");

  ASSERT_TRUE(h.Click(view()->GetNode("btn_juanzhou_1")));
  h.Step();
  const auto used = h.Sent<CSUseItemReq>();
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0].series().code(), 1u);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Bag));

  ASSERT_TRUE(h.Click(view()->GetNode("btn_juanzhou_2")));
  h.Step(4);
  EXPECT_EQ(h.Sent<CSUseItemReq>().size(), 1u);
  auto* bag_view = h.Window<BagView>(ViewName::Bag);
  ASSERT_TRUE(bag_view && bag_view->IsOpen());
  EXPECT_EQ(bag_view->GetShowIndex(), TabIndex::bag_bag);
  ASSERT_NE(bag_view->GetBagPage(), nullptr);
  EXPECT_TRUE(bag_view->GetBagPage()->IsShopOpen());
}

// A walk draws its path in the path colour from the role on; it is gone once the role stops.
TEST_F(MapViewTest, TheWalkPathIsDrawnWhileTheRoleWalksAndGoneWhenItStops) {
  ASSERT_TRUE(h.Click(view()->GetCanvas()));
  ASSERT_NE(PathEnd(), (TilePoint{-1, -1}));
  const TilePoint at = Scene::Instance->GetMainRole()->GetLogicPos();
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, at.x, at.y);
  const auto& drawn = view()->GetPathLayer()->GetPrimitives();
  ASSERT_FALSE(drawn.empty());
  for (const auto& seg : drawn) {
    EXPECT_EQ(seg.kind, engine::DrawNode::Primitive::Kind::Segment);
    EXPECT_EQ(seg.fill, (engine::Color4F{0.894f, 0.741f, 0.137f, 1.0f}));
  }
  EXPECT_EQ(drawn.front().points[0], view()->PositionChangeToLittle(at.x, at.y));
  EXPECT_EQ(drawn.back().points[1], view()->PositionChangeToLittle(50, 32));
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_END);
  EXPECT_TRUE(view()->GetPathLayer()->GetPrimitives().empty());
}

TEST_F(MapViewTest, EscortLabelsSitAtTheirTilesInScene156AndShowTheCartsState) {
  CrossServiceEscortData::Instance->SetMapInfo({{1, {std::nullopt, std::nullopt, 0}},
                                                {2, {std::nullopt, std::nullopt, 2}},
                                                {3, {50, 20, 0}},
                                                {9, {std::nullopt, std::nullopt, 1}}});
  EnterMaplessScene(156);
  const auto& markers = view()->GetMarkers(MapView::kEscorts);
  ASSERT_EQ(markers.size(), 4u);
  struct Case {
    int x, y;
    std::string text;
  };
  // The carts' texts by their label; a cart with a tile moves there; label 4 has no cart.
  const std::vector<Case> cases = {{19, 74, "暂无占领"}, {94, 44, "白虎阵营"}, {50, 20, ""}, {26, 128, ""}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(markers[i]);
    EXPECT_TRUE(markers[i]->IsVisible());
    EXPECT_STREQ(markers[i]->Kind(), "CrossServiceEscortCell");
    EXPECT_EQ(markers[i]->GetPosition(), view()->PositionChangeToLittle(cases[i].x, cases[i].y));
    EXPECT_EQ(markers[i]->GetNameText()->GetString(), cases[i].text);
  }
  EXPECT_NE(markers[0]->GetPosition(), markers[1]->GetPosition());
  // A scene without a row hides them all, and keeps them for a later return.
  EnterMaplessScene(157);
  EXPECT_EQ(view()->GetMarkers(MapView::kEscorts).size(), 4u);
  EXPECT_EQ(Shown(MapView::kEscorts), 0);
  CrossServiceEscortData::Instance->SetMapInfo({});
}

// The team's members in the current scene stand at their tiles; a member who leaves the scene
// takes his marker off, and one who comes back shows it again.
TEST_F(MapViewTest, TeamMembersInTheSceneStandAtTheirTiles) {
  const int scene = Scene::Instance->GetSceneId();
  auto members = [&](int second_scene) {
    TeamData::Instance->SetTeamMemberList(
        {{11, scene, {30, 20}}, {12, second_scene, {40, 10}}, {13, scene + 1, {5, 5}}});
  };
  members(scene);
  const auto& markers = view()->GetMarkers(MapView::kTeam);
  ASSERT_EQ(markers.size(), 2u);
  const TilePoint tiles[] = {{30, 20}, {40, 10}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(markers[i]);
    EXPECT_STREQ(markers[i]->Kind(), "MapTeamMemberRender");
    EXPECT_TRUE(markers[i]->IsVisible());
    EXPECT_EQ(markers[i]->GetPosition(), view()->PositionChangeToLittle(tiles[i].x, tiles[i].y));
  }
  members(scene + 1);
  EXPECT_EQ(Shown(MapView::kTeam), 1);
  members(scene);
  EXPECT_EQ(Shown(MapView::kTeam), 2);
  TeamData::Instance->SetTeamMemberList({});
  EXPECT_EQ(Shown(MapView::kTeam), 0);
}

TEST_F(MapViewTest, OpeningOnAnEscortSceneAtHomeAsksForTheGuildSponsorships) {
  struct Case {
    int scene;
    bool cross;
    bool asks;
  } cases[] = {{156, false, true}, {157, false, false}, {156, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene + (c.cross ? 1000 : 0));
    EnterMaplessScene(c.scene);
    Globals().IS_ON_CROSSSERVER = c.cross;
    ViewManager::Instance->Close(ViewName::Map);
    h.Step(2);
    const std::size_t asked = h.Sent<CSGuildGuanMingMap>().size();
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Map));
    h.Step(3);
    EXPECT_EQ(h.Sent<CSGuildGuanMingMap>().size(), asked + (c.asks ? 1 : 0));
  }
  Globals().IS_ON_CROSSSERVER = false;
}

TEST_F(MapViewTest, AnNpcThatHidesItsNameShowsItOnlyWhereNamesAlwaysShow) {
  // StdNpc's row 8001 sets noshow; 8002 does not.
  TablePtr kept = NamedTables::Get("StdNpc");
  NamedTables::Set("StdNpc", std::make_shared<const nlohmann::json>(nlohmann::json::parse(
                                 R"({"8001": {"id": 8001, "name": "隐者", "noshow": 1},
                                     "8002": {"id": 8002, "name": "村长"}})")));
  auto push = [this](int scene) {
    SCNpcConfig npcs;
    npcs.set_scene_id(scene);
    for (int id : {8001, 8002}) {
      auto* n = npcs.add_npc_list();
      n->set_npc_id(id);
      n->set_name(id == 8001 ? "隐者" : "村长");
      n->set_x(10);
      n->set_y(id == 8001 ? 10 : 20);
    }
    h.Push(npcs);
    h.Step();
  };
  auto names = [this] {
    view()->OnFlushMapNpc();
    std::vector<bool> shown;
    for (const auto& m : view()->GetMarkers(MapView::kNpcs))
      if (m->IsVisible()) shown.push_back(m->GetNameText()->IsVisible());
    return shown;
  };
  push(1);
  push(174);
  EXPECT_EQ(names(), (std::vector<bool>{false, false}));  // scene 1: the window's NPC names are off
  EnterMaplessScene(174);
  EXPECT_EQ(names(), (std::vector<bool>{true, true}));
  // With names on, the flag alone hides one.
  for (int id : {8001, 8002}) {
    auto marker = engine::MakeRef<MapNpcRender>();
    marker->SetOwner(view());
    marker->SetData(MapNpcItem{{id, "x", 1, 1}, true});
    EXPECT_EQ(marker->GetNameText()->IsVisible(), id != 8001) << id;
  }
  NamedTables::Set("StdNpc", kept);
}

TEST_F(MapViewTest, TheLandWarSceneShowsItsFirstOpenCampsDoorsWhateverTheirShowSays) {
  EnterMaplessScene(198);
  h.Push(DoorsOf(198, 1, {0, 0, 1}));
  h.Step();
  struct Case {
    int camps;
    std::vector<bool> shown;
  };
  for (const Case& c : {Case{2, {true, true, false}}, Case{0, {false, false, false}}, Case{5, {true, true, true}}}) {
    SCOPED_TRACE(c.camps);
    CrossServiceZongHengDaLuData::SetOpenCampNum(c.camps);
    // The whole layout and the camp event alike.
    view()->OnPictureLoaded(true, {1500, 920});
    std::vector<bool> shown;
    for (const auto& m : view()->GetMarkers(MapView::kDoors)) shown.push_back(m->IsVisible());
    EXPECT_EQ(shown, c.shown);
    view()->OnFlushMapDoor();
    view()->OnZongHengDaLuCampChange();
    shown.clear();
    for (const auto& m : view()->GetMarkers(MapView::kDoors)) shown.push_back(m->IsVisible());
    EXPECT_EQ(shown, c.shown);
  }
  CrossServiceZongHengDaLuData::SetOpenCampNum(0);
}

TEST_F(MapViewTest, TappingTheAreaFlagExplainsTheRuleItShows) {
  ASSERT_TRUE(DescTip::Instance);
  engine::ImageView* flag = view()->GetFlagImage(1);
  ASSERT_TRUE(flag && flag->IsVisible());
  const std::string rule = view()->GetFlagText(1)->GetString();
  ASSERT_FALSE(rule.empty());
  ASSERT_TRUE(h.Click(flag));
  h.Step(2);
  EXPECT_TRUE(DescTip::Instance->IsOpen());
  EXPECT_EQ(DescTip::Instance->GetContent(), rule);
  EXPECT_EQ(DescTip::Instance->GetTitle(), "区域说明");
  EXPECT_TRUE(view()->IsOpen());
  DescTip::Instance->Close();
}

// Opening the map in a sponsorship or boss-temple scene asks for its holders, at home the
// guild sponsorship list and on a cross server the boss-temple map; the labels then name the
// holder of each place, or say it is free or which team holds it.
TEST_F(MapViewTest, HeldPlacesNameTheirGuildFromEitherSourceEvenOneTheListLacks) {
  SCCurServerGuildList guilds;
  auto* g = guilds.add_list();
  g->set_guild_id(77);
  g->set_guild_name("龙");
  h.Push(guilds);
  h.Step();
  const auto reopen = [&](int scene) {
    view()->Close();
    h.Step(2);
    EnterMaplessScene(scene);
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Map));
    h.Step(3);
  };
  const auto label = [&](std::size_t i) {
    const auto& markers = view()->GetMarkers(MapView::kEscorts);
    return i < markers.size() && markers[i] ? markers[i]->GetNameText()->GetString() : std::string("<none>");
  };
  // At home, scene 172 reads the first row of the sponsorship list.
  const std::size_t sponsor_asks = h.Sent<CSGuildGuanMingMap>().size();
  const std::size_t temple_asks = h.Sent<CSCrossServerBossTempleMapReq>().size();
  reopen(172);
  EXPECT_EQ(h.Sent<CSGuildGuanMingMap>().size(), sponsor_asks + 1);
  EXPECT_EQ(h.Sent<CSCrossServerBossTempleMapReq>().size(), temple_asks);
  const struct {
    std::int64_t guild;
    const char* text;
  } sponsors[] = {{77, "龙占领"}, {55, "占领"}, {0, "暂无占领"}};
  for (const auto& c : sponsors) {
    h.Push(test_support::SponsorshipMap({{172, c.guild}}));
    h.Step();
    EXPECT_EQ(label(0), c.text) << c.guild;
  }
  // On a cross server, scene 167 reads the boss-temple rows in order.
  Globals().IS_ON_CROSSSERVER = true;
  reopen(167);
  EXPECT_EQ(h.Sent<CSCrossServerBossTempleMapReq>().size(), temple_asks + 1);
  EXPECT_EQ(h.Sent<CSGuildGuanMingMap>().size(), sponsor_asks + 1);
  CSCrossServerBossTempleMapDataBack temple;
  for (const auto& [map_info, guild] : std::vector<std::pair<int, std::int64_t>>{{0, 77}, {2, 0}, {0, 0}, {0, 55}}) {
    auto* row = temple.add_maplist();
    row->set_mapinfo(map_info);
    row->set_guild_id(guild);
  }
  h.Push(temple);
  h.Step();
  EXPECT_EQ(label(0), "龙占领");
  EXPECT_EQ(label(1), "白虎阵营");
  EXPECT_EQ(label(2), "暂无占领");
  EXPECT_EQ(label(3), "占领");
  Globals().IS_ON_CROSSSERVER = false;
}

// An area update hides the third flag and the sponsorship line except in the scenes whose map
// shows a guild's occupation, where it leaves them as they are.
TEST_F(MapViewTest, TheThirdFlagIsLeftAloneOnlyInTheOccupationScenes) {
  const struct {
    int scene;
    bool kept;
  } cases[] = {{25, true}, {42, true}, {157, true}, {164, true}, {24, false}, {43, false}, {158, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    EnterMaplessScene(c.scene);
    engine::ImageView* flag = view()->GetFlagImage(3);
    ASSERT_NE(flag, nullptr);
    flag->SetVisible(true);
    view()->GetOccupyText()->SetVisible(true);
    GlobalEventSystem::Fire(SceneEventType::SCENE_AREA_ATTR_CHANGE);
    EXPECT_EQ(flag->IsVisible(), c.kept);
    EXPECT_EQ(view()->GetOccupyText()->IsVisible(), c.kept);
  }
}

// The sponsorship line follows the server's sponsorship list: the scene's first row names the
// sponsor, whose name comes from the guild list and is shown as plain text.
TEST_F(MapViewTest, TheSponsorshipLineNamesTheScenesSponsorAsMineOrAnothers) {
  const auto line = [&] {
    std::string out;
    for (const auto& e : view()->GetOccupyText()->GetElements()) out += e.text;
    return out;
  };
  SCCurServerGuildList guilds;
  auto* g = guilds.add_list();
  g->set_guild_id(77);
  g->set_guild_name("{color;ff0000;龙}");
  h.Push(guilds);
  const auto sponsors = [&](const std::vector<std::pair<int, std::int64_t>>& rows) {
    h.Push(test_support::SponsorshipMap(rows));
    h.Step();
  };
  const int here = Scene::Instance->GetSceneId();
  EXPECT_EQ(line(), "本地图暂无行会冠名");
  sponsors({{here + 1, 5}, {here, 77}, {here, 0}});
  EXPECT_EQ(line(), "冠名行会：{color;ff0000;龙}");
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 77);
  sponsors({{here, 77}});
  EXPECT_EQ(line(), "本行会冠名：{color;ff0000;龙}");
  sponsors({{here, 0}, {here, 77}});
  EXPECT_EQ(line(), "本地图暂无行会冠名");
}

}  // namespace
