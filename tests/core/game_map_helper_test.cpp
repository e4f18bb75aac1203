/*
 * Runs HandleGameMapHandler on small numbered test maps, and engine::TileMap on inline text,
 * shipped maps and shipped quest files. ChangeScene loads a map; the helper then keeps zone marks,
 * counts of who stands on which tile, and the view centre, and ReleaseAllMap drops the map and the
 * counts. The scene around the helper is replaced by links that read fields of the fixture, so a
 * test sets a field and then calls the helper. Queries such as IsBlock are static and answer for
 * the helper the fixture created.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "core/game_map_helper.h"
#include "core/map_zone_type.h"
#include "core/scene_event_type.h"
#include "core/stage_consts.h"
#include "stage_fixture.h"

using engine::Vec2;

class MapHelperTest : public StageTest {
 protected:
  MapHelperTest() {
    // The helper is built on *stage_, so the stage has to exist first.
    MakeStage();
    helper_ = std::make_unique<HandleGameMapHandler>(*stage_);
    HandleGameMapHandler::SceneLinks links;
    // The links read the fixture's fields at the moment of each call, so a test can change a field
    // at any time without setting the links again.
    links.main_role_tile = [this] { return role_; };
    links.cur_area_has_attr = [this](int a) { return area_attrs_.count(a) != 0; };
    links.is_loading_screen_loading = [this] { return loading_screen_; };
    helper_->SetSceneLinks(std::move(links));
  }
  // Members are destroyed in reverse order of declaration, so role_ and area_attrs_ would go
  // before helper_. Resetting the helper first means it is gone while everything its links read
  // still exists.
  ~MapHelperTest() override { helper_.reset(); }

  std::unique_ptr<HandleGameMapHandler> helper_;
  // Empty means there is no own role on the map.
  std::optional<TilePoint> role_;
  std::set<int> area_attrs_;
  bool loading_screen_ = false;
};

// Map 7: mining tiles at (1, 0), (3, 0), (5, 0); wall at (2..3, 1); safe (0..1, 2..3);
// hide-all (6..7, 2).
TEST_F(MapHelperTest, LoadsTheMapAndAnswersZoneTests) {
  helper_->ChangeScene(7);
  engine::TileMap* map = helper_->GetGameMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->IsLoaded());
  EXPECT_EQ(map->GetWidth(), 8);
  EXPECT_EQ(map->GetHeight(), 4);
  EXPECT_TRUE(HandleGameMapHandler::IsBlock(2, 1));
  EXPECT_TRUE(HandleGameMapHandler::IsBlock(3, 1));
  EXPECT_FALSE(HandleGameMapHandler::IsBlock(4, 1));
  EXPECT_TRUE(HandleGameMapHandler::IsSafeArea(1, 3));
  EXPECT_FALSE(HandleGameMapHandler::IsSafeArea(2, 3));
  // Tiles outside the map don't count as blocked; the map is 8 wide, so x = 8 is already outside.
  EXPECT_FALSE(HandleGameMapHandler::IsBlock(-1, 0));
  EXPECT_FALSE(HandleGameMapHandler::IsBlock(8, 1));

  // Mining and hide-all are marks the scene code asks for.
  EXPECT_FALSE(HandleGameMapHandler::IsMining(1, 0));
  EXPECT_FALSE(HandleGameMapHandler::IsAllHide(6, 2));
  // Loading alone sets neither mark. Each check scans the map and marks its own kind of tile.
  helper_->CheckMining();
  helper_->CheckHideArea();
  EXPECT_TRUE(HandleGameMapHandler::IsMining(1, 0));
  EXPECT_FALSE(HandleGameMapHandler::IsMining(2, 0));
  EXPECT_TRUE(HandleGameMapHandler::IsAllHide(6, 2));
  EXPECT_TRUE(HandleGameMapHandler::IsAllHide(7, 2));
  // The last argument is a mask: the tile is asked for both marks and returns the one it has.
  EXPECT_EQ(helper_->GetCellPropertyXY(1, 0, MapZoneType::Mining | MapZoneType::AllHide), MapZoneType::Mining);

  ASSERT_NE(map->GetAreaAt(1, 3), nullptr);
  EXPECT_EQ(map->GetAreaAt(1, 3)->name, "town");
  EXPECT_EQ(map->GetAreaAt(1, 3)->attrs,
            (std::set<int>{MapAreaAttribute::aaCrossMonster, MapAreaAttribute::aaCrossMan}));
  EXPECT_EQ(map->GetAreaAt(5, 0)->name, "field");

  // The stage is told to take over the size of the loaded map: 8 by 4 tiles, and that many tile
  // widths and heights in world units.
  stage_->UpdateWorldSize();
  EXPECT_EQ(stage_->GetLogicWidth(), 8);
  EXPECT_EQ(stage_->GetLogicHeight(), 4);
  EXPECT_EQ(stage_->GetWorldSize(), engine::Size(8 * kDefaultTileWidth, 4 * kDefaultTileHeight));
}

TEST_F(MapHelperTest, MiningTourIsAGreedyWalkFromTheOwnRoleWithTiesToTheFirstScanned) {
  helper_->ChangeScene(7);
  // The role's tile is where the walk begins, so it must be set before the scan. From (4, 0) both
  // (3, 0) and (5, 0) are one tile away and the first scanned wins. From (3, 0) both (1, 0) and
  // (5, 0) are two away, so (1, 0) comes next and (5, 0) last.
  role_ = TilePoint{4, 0};
  helper_->CheckMining();
  const std::vector<TilePoint> tour{{3, 0}, {1, 0}, {5, 0}};
  EXPECT_EQ(helper_->GetMiningCellList(), tour);

  // CalAutoPoint finds the listed tile nearest to the given one and moves the tour there: (5, 0)
  // is third, so the index becomes 3, counted from 1.
  EXPECT_EQ(helper_->CalAutoPoint(5, 3), (TilePoint{5, 0}));
  EXPECT_EQ(helper_->GetCircleIndex(), 3);
  EXPECT_EQ(helper_->GetNextAutoPoint(), (TilePoint{3, 0}));  // wraps after the last
  EXPECT_EQ(helper_->GetNextAutoPoint(), (TilePoint{1, 0}));
  EXPECT_EQ(helper_->CalAutoPoint(2, 0), (TilePoint{3, 0}));  // tie (3,0)/(1,0): first in the tour

  // A second scan without a release lists the tiles again.
  helper_->CheckMining();
  // The three tiles of the first scan stay and the same three are added, so callers must release
  // before they scan again.
  EXPECT_EQ(helper_->GetMiningCellList().size(), 6u);

  helper_->ReleaseAllMap();
  EXPECT_TRUE(helper_->GetMiningCellList().empty());
  EXPECT_EQ(helper_->GetCircleIndex(), 1);
  EXPECT_EQ(helper_->GetCircleCurIndex(), 1);
  // With an empty tour both calls return nothing instead of a made-up tile.
  EXPECT_EQ(helper_->CalAutoPoint(1, 1), std::nullopt);
  EXPECT_EQ(helper_->GetNextAutoPoint(), std::nullopt);
}

TEST(MapHelperNearPoint, RemovesTheNearestAndPrefersTheEarlierOnATie) {
  std::vector<TilePoint> list{{0, 2}, {2, 0}, {9, 9}};
  // (0, 2) and (2, 0) are each one step away from (1, 1) in both directions, so the earlier entry
  // wins. It is taken out of the caller's list and the rest keep their order, which lets repeated
  // calls use up a list.
  EXPECT_EQ(HandleGameMapHandler::GetNearPoint(list, 1, 1), (TilePoint{0, 2}));
  EXPECT_EQ(list, (std::vector<TilePoint>{{2, 0}, {9, 9}}));
  EXPECT_EQ(HandleGameMapHandler::GetNearPoint(list, 9, 8), (TilePoint{9, 9}));
  std::vector<TilePoint> none;
  EXPECT_EQ(HandleGameMapHandler::GetNearPoint(none, 0, 0), std::nullopt);
}

TEST_F(MapHelperTest, CellIndexUsesTheMapWidthAndStaysInsideTheMap) {
  helper_->ChangeScene(10);
  // The index is y * width + x, here 2 * 50 + 7.
  EXPECT_EQ(helper_->GetCellIndex(7, 2), 107);
  // Without the range check (50, 0) would give 50, which is also the index of (0, 1).
  EXPECT_EQ(helper_->GetCellIndex(50, 0), std::nullopt);
  EXPECT_EQ(helper_->GetCellIndex(0, -1), std::nullopt);
  helper_->SetCellPropertyXY(7, 2, MapZoneType::AllHide);
  // Setting a mark adds to those already on the tile; the check below finds both.
  helper_->SetCellPropertyXY(7, 2, MapZoneType::Mining);
  helper_->SetCellPropertyXY(50, 0, MapZoneType::Mining);  // would alias (0, 1)
  EXPECT_EQ(helper_->GetCellPropertyXY(7, 2, ~0), MapZoneType::AllHide | MapZoneType::Mining);
  EXPECT_EQ(helper_->GetCellPropertyXY(0, 1, ~0), 0);
}

// The counts of the four kinds behave alike; only player and own-role counts fire events.
TEST_F(MapHelperTest, TileCountsAddReleaseAndFireForPlayersOnly) {
  // Member pointers let one loop run the same steps for all the kinds in the table.
  struct Kind {
    const char* name;
    void (HandleGameMapHandler::*add)(PosHandle);
    void (HandleGameMapHandler::*release)(PosHandle);
    std::optional<int> (HandleGameMapHandler::*get)(PosHandle) const;
    bool fires;
  };
  const Kind kinds[] = {
      {"monster", &HandleGameMapHandler::AddMonsterPosRef, &HandleGameMapHandler::ReleaseMonsterPosRef,
       &HandleGameMapHandler::GetMonsterPosRef, false},
      {"role", &HandleGameMapHandler::AddRolePosRef, &HandleGameMapHandler::ReleaseRolePosRef,
       &HandleGameMapHandler::GetRolePosRef, true},
      {"main role", &HandleGameMapHandler::AddMainRolePosRef, &HandleGameMapHandler::ReleaseMainRolePosRef,
       &HandleGameMapHandler::GetMainRolePosRef, true},
      {"npc", &HandleGameMapHandler::AddNpcPosRef, &HandleGameMapHandler::ReleaseNpcPosRef,
       &HandleGameMapHandler::GetNpcPosRef, false},
  };
  std::vector<PosHandle> fired;
  GlobalEventSystem::Bind(SceneEventType::SCENE_CELL_ROLE_REF, [&](std::int64_t h) { fired.push_back(h); });
  // No scene has been loaded here, so the counts work without a map.
  const PosHandle h = HandleRenderUnit::MakePosHandle(7, 2);
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    fired.clear();
    HandleGameMapHandler& m = *helper_;
    (m.*k.add)(h);
    (m.*k.add)(h);
    EXPECT_EQ((m.*k.get)(h), 2);
    (m.*k.release)(h);
    EXPECT_EQ((m.*k.get)(h), 1);
    (m.*k.release)(h);
    // When the last one leaves, the entry is gone, so the answer is nothing, not zero.
    EXPECT_EQ((m.*k.get)(h), std::nullopt);
    (m.*k.release)(h);  // nothing there: no change, no event
    // Two adds and two releases make four events, each carrying the tile's handle. The third
    // release must not add a fifth.
    EXPECT_EQ(fired, k.fires ? std::vector<PosHandle>(4, h) : std::vector<PosHandle>{});
  }
  helper_->AddMonsterPosRef(h);
  helper_->ReleaseAllMap();
  EXPECT_EQ(helper_->GetMonsterPosRef(h), std::nullopt);
}

TEST_F(MapHelperTest, DynamicBlockingFollowsTheAreaAttributes) {
  struct Case {
    bool monster, player, npc, own;
    std::set<int> attrs;
    bool blocked;
  };
  using A = std::set<int>;
  const int mon = MapAreaAttribute::aaCrossMonster, man = MapAreaAttribute::aaCrossMan;
  // A monster blocks unless the area has aaCrossMonster, a player unless it has aaCrossMan. With
  // both on the tile, each needs its own attribute, so aaCrossMonster alone still leaves it
  // blocked by the player.
  const Case cases[] = {
      {false, false, false, false, A{}, false},   {false, false, false, true, A{}, false},  // the own role never blocks
      {true, false, false, false, A{}, true},     {true, false, false, false, A{mon}, false},
      {true, true, false, false, A{mon}, true},   {true, true, false, false, A{mon, man}, false},
      {false, true, false, false, A{man}, false}, {false, false, true, false, A{mon, man}, true},  // NPCs always block
  };
  const int x = 4, y = 3;
  const PosHandle h = HandleRenderUnit::MakePosHandle(x, y);
  for (const Case& c : cases) {
    // Counts add up over calls, so those of the previous case are dropped first.
    helper_->ReleaseAllMap();
    if (c.monster) helper_->AddMonsterPosRef(h);
    if (c.player) helper_->AddRolePosRef(h);
    if (c.npc) helper_->AddNpcPosRef(h);
    if (c.own) helper_->AddMainRolePosRef(h);
    area_attrs_ = c.attrs;
    EXPECT_EQ(HandleGameMapHandler::IsDynamicNotMoveCoord(x, y), c.blocked)
        << c.monster << c.player << c.npc << c.own << " attrs " << c.attrs.size();
    // The tile next to it stays free in every case, so a count affects just its own tile.
    EXPECT_FALSE(HandleGameMapHandler::IsDynamicNotMoveCoord(x + 1, y));
  }
}

TEST_F(MapHelperTest, ViewCentreIsHeldBackWhileTheMapLoads) {
  helper_->setViewCenterPoint(10, 10);  // no map: nothing stored
  EXPECT_EQ(helper_->GetViewCenterPoint(), Vec2(0, 0));

  helper_->ChangeScene(7);
  // Remembered so that the checks below can show the camera stays put until loading ends.
  const Vec2 camera_before = scene_.GetCameraPosition();
  helper_->setViewCenterPoint(100, 50);
  helper_->setViewCenterPoint(120, 60);  // a later point replaces the held one
  EXPECT_EQ(helper_->GetViewCenterPoint(), Vec2(120, 60));
  EXPECT_EQ(scene_.GetCameraPosition(), camera_before);

  // Leaving the loading scene while the loading screen is still busy changes nothing: the map
  // still counts as loading and the point stays held. Only the next call, with the screen done,
  // applies the held point to the camera.
  loading_screen_ = true;
  helper_->OnLoadingSceneQuit();
  EXPECT_TRUE(helper_->IsMapLoading());
  EXPECT_EQ(scene_.GetCameraPosition(), camera_before);
  loading_screen_ = false;
  helper_->OnLoadingSceneQuit();
  EXPECT_FALSE(helper_->IsMapLoading());
  EXPECT_EQ(scene_.GetCameraPosition(), Vec2(120, 60));

  // Once loading is over, a new centre reaches the camera at once.
  helper_->setViewCenterPoint(200, 80);
  EXPECT_EQ(scene_.GetCameraPosition(), Vec2(200, 80));
  helper_->SetCameraScale(2);
  EXPECT_EQ(scene_.GetCameraScale(), 2);
  EXPECT_EQ(helper_->GetCameraScale(), 2);

  role_ = TilePoint{0, 5};  // a role at x = 0 leaves the centre alone
  helper_->ResetViewCenterPoint();
  EXPECT_EQ(helper_->GetViewCenterPoint(), Vec2(200, 80));
  role_ = TilePoint{3, 2};
  helper_->ResetViewCenterPoint();
  // The expected centre is the role's tile in world units, shifted vertically by the scene's
  // camera offset.
  Vec2 want = stage_->LogicToWorldXY(3, 2);
  EXPECT_EQ(helper_->GetViewCenterPoint(), Vec2(want.x, want.y + COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y));
  EXPECT_EQ(scene_.GetCameraPosition(), helper_->GetViewCenterPoint());

  helper_->SetIsInnoreBlock(true);
  // The setting is passed on to the map as well as kept by the helper.
  EXPECT_TRUE(helper_->GetGameMap()->IsIgnoreBlock());
  helper_->ReleaseAllMap();
  helper_->SetIsInnoreBlock(false);  // no map: nothing changes
  EXPECT_TRUE(helper_->GetIsIgnoreBlock());
}

// Map 11 (60 x 40 tiles, 3840 x 1280 pixels) fills the 1136 x 640 view: the camera keeps the
// view on the map while the helper keeps the centre it was asked for. (Map 7 is smaller than
// the view, and there the camera goes where it is asked.)
TEST_F(MapHelperTest, CameraKeepsTheViewOnAMapThatFillsIt) {
  helper_->ChangeScene(11);
  // This ends the loading state; until then centres would be held back and the camera wouldn't
  // move.
  helper_->OnLoadingSceneQuit();
  struct Case {
    Vec2 asked;
    double scale;
    Vec2 camera;
  };
  // At scale 1 half the view is 568 by 320, so on this map the camera stays within x 568 to 3272
  // (3840 - 568) and y 320 to 960 (1280 - 320). At scale 2 half the view is 284 by 160. At 0.5 it
  // is 1136 by 640, which leaves y = 640 as the only height and 2704 as the largest x.
  const Case cases[] = {
      {{1900, 600}, 1, {1900, 600}},     // well inside: as asked
      {{100, 50}, 1, {568, 320}},        // near the origin
      {{3800, 1270}, 1, {3272, 960}},    // near the far corner
      {{-500, 5000}, 1, {568, 960}},     // off the map
      {{100, 50}, 2, {284, 160}},        // zoomed in: half the view
      {{3800, 1270}, 0.5, {2704, 640}},  // zoomed out: the view is exactly as tall as the map
  };
  for (const Case& c : cases) {
    // The range allowed for the camera depends on the scale, so the scale is set before the
    // centre.
    helper_->SetCameraScale(c.scale);
    helper_->setViewCenterPoint(c.asked.x, c.asked.y);
    EXPECT_EQ(scene_.GetCameraPosition(), c.camera) << c.asked.x << "," << c.asked.y << " at " << c.scale;
    EXPECT_EQ(helper_->GetViewCenterPoint(), c.asked);
  }
}

// 8: not well-formed; 9: size out of range; 404: no file. Each logs once, leaves an empty map,
// and the helper goes on.
TEST_F(MapHelperTest, MapFilesThatDoNotLoadAreLoggedOnceAndLeaveAnEmptyMap) {
  const std::pair<int, const char*> cases[] = {{8, "does not parse"}, {9, "width and height"}, {404, "missing"}};
  for (const auto& [id, text] : cases) {
    engine::logging::Capture cap;
    helper_->ChangeScene(id);
    // Asking again for a scene that failed logs nothing more, as the count of one below shows.
    helper_->ChangeScene(id);
    EXPECT_EQ(cap.ErrorsContaining(text), 1u) << id;
    // The map object exists even after a failure, so callers can't take a non-null map as proof of
    // a loaded one.
    ASSERT_NE(helper_->GetGameMap(), nullptr);
    EXPECT_FALSE(helper_->GetGameMap()->IsLoaded());
    EXPECT_EQ(helper_->GetGameMap()->GetWidth(), 0);
    helper_->CheckMining();
    EXPECT_TRUE(helper_->GetMiningCellList().empty());
    EXPECT_FALSE(HandleGameMapHandler::IsBlock(2, 1));
    helper_->AddRolePosRef(5);
    // The count is 1 in every pass although nothing releases it here, so changing to another scene
    // drops the counts of the last one.
    EXPECT_EQ(helper_->GetRolePosRef(5), 1);
    helper_->Update(1, 0.016);
  }
  // A good map still loads after the failures; (2, 1) is wall here and wasn't on the empty maps.
  helper_->ChangeScene(7);
  EXPECT_TRUE(HandleGameMapHandler::IsBlock(2, 1));
}

// A quest target the role walks to must stand on a tile of its scene's map it can reach.
TEST(TileMap, ShippedQuestTargetsStandOnOpenTilesOfTheirMaps) {
  engine::FileSystem assets(CLIENT_ASSETS_DIR);
  // Load takes a path relative to the current file system, while the directory walk and the exists
  // check use root directly.
  engine::FileSystem::SetCurrent(&assets);
  const std::filesystem::path root(CLIENT_ASSETS_DIR);
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root / "scripts/config/server/config/quest/quests")) {
    std::ifstream in(entry.path());
    // With exceptions turned off, text that doesn't parse gives a discarded value, which the next
    // line reports with the file's name.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << entry.path();
    // A file holds either a list of quests or a single one, which is wrapped in a list so that one
    // loop serves both.
    for (const nlohmann::json& quest : doc.is_array() ? doc : nlohmann::json::array({doc})) {
      if (!quest.is_object() || !quest.contains("target") || !quest["target"].is_array()) continue;
      for (const nlohmann::json& t : quest["target"]) {
        const int scene = t.value("scene_id", 0);
        const std::string map_file = "config/map/" + std::to_string(scene) + ".xml";
        // Targets without a scene, without an x or in a scene with no shipped map have no tile to
        // check and are skipped.
        if (scene == 0 || !std::filesystem::exists(root / map_file) || !t.contains("x")) continue;
        engine::TileMap map(nullptr, {64, 32});
        ASSERT_TRUE(map.Load(map_file));
        // A coordinate that is absent becomes -1 and fails the range check, so a target with x but
        // no y is reported.
        const int x = t.value("x", -1), y = t.value("y", -1);
        const int zone = map.GetZoneType(x, y);
        EXPECT_TRUE(x >= 0 && y >= 0 && x < map.GetWidth() && y < map.GetHeight() && zone != ZONE_TYPE_BLOCK)
            << entry.path().filename() << " quest " << quest.value("id", 0) << ": (" << x << ", " << y << ") in scene "
            << scene;
        ++checked;
      }
    }
  }
  // If the skips above passed over every target, the test would succeed without checking anything;
  // this catches that.
  EXPECT_GT(checked, 0);
  engine::FileSystem::SetCurrent(nullptr);
}

TEST(TileMap, OddRowsAndAttributesAreReadAsFarAsTheyMakeSense) {
  engine::logging::Capture cap;
  engine::TileMap map(nullptr, {64, 32});
  // Defects don't stop the load. With width 3 the row "#?s.m" is read as "#?s", the third row lies
  // beyond height 2, and the area without a size is left out.
  ASSERT_TRUE(map.LoadFromText(R"(<map width="3" height="2">
      <zones><row>#?s.m</row><row>h</row><row>###</row></zones>
      <area name="a" x="0" y="0" width="1" height="1" attrs="aaCrossMan,bogus"/>
      <area name="no size" x="0" y="0"/>
    </map>)",
                               "inline"));
  EXPECT_EQ(map.GetZoneType(0, 0), ZONE_TYPE_BLOCK);
  EXPECT_EQ(map.GetZoneType(1, 0), ZONE_TYPE_NONE);  // unknown character
  EXPECT_EQ(map.GetZoneType(2, 0), ZONE_TYPE_SAFE);
  EXPECT_EQ(map.GetZoneType(0, 1), ZoneType::AllHide);
  EXPECT_EQ(map.GetZoneType(1, 1), ZONE_TYPE_NONE);  // short row
  ASSERT_EQ(map.GetAreas().size(), 1u);
  // The unknown attribute is dropped and the known one beside it stays.
  EXPECT_EQ(map.GetAreas()[0].attrs, std::set<int>{MapAreaAttribute::aaCrossMan});
  EXPECT_EQ(map.GetAreaAt(1, 1), nullptr);
  // Each defect is reported once, under its own wording.
  for (const char* t : {"unknown tile character", "longer than the width", "more rows", "bogus", "no size"})
    EXPECT_EQ(cap.ErrorsContaining(t), 1u) << t;
}

TEST(TileMap, ShippedMapsLoadWithoutComplaint) {
  engine::FileSystem assets(CLIENT_ASSETS_DIR);
  engine::FileSystem::SetCurrent(&assets);
  engine::logging::Capture cap;
  engine::TileMap map(nullptr, {64, 32});
  EXPECT_TRUE(map.Load("config/map/1.xml"));
  // Load can succeed and still log defects, so a clean map also needs an error count of zero.
  EXPECT_EQ(cap.Errors(), 0u);
  EXPECT_EQ(map.GetWidth(), 100);
  EXPECT_EQ(map.GetHeight(), 64);
  EXPECT_EQ(map.GetZoneType(0, 0), ZONE_TYPE_BLOCK);
  EXPECT_EQ(map.GetZoneType(24, 18), ZoneType::Mining);
  // The dev server's roles enter at (60, 40), in the town.
  EXPECT_EQ(map.GetZoneType(60, 40), ZONE_TYPE_SAFE);
  // The file system is a local of this test, so the pointer to it is cleared before it goes away.
  engine::FileSystem::SetCurrent(nullptr);
}
