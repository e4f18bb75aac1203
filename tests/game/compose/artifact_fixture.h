/*
 * Gives tests a role in the game with an empty 60-slot bag and with windows openable, plus the
 * helpers they share. Server-side changes go in as pushed messages, and each helper steps
 * afterwards so the client has taken them in before the test looks. Track tables skip the server
 * and go straight into ConfigManager's cfg_list; the tests here plant them before they open the
 * window. The lookup helpers pass null through, so a test should assert on the window or page
 * before using it.
 */
#pragma once
// The artifact window on the road's role, for the window's and its pages' tests: tracks pushed
// as the server sends them, a track's table planted for one game layer, bag arrivals.
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bag.pb.h"
#include "compose.pb.h"
#include "config/config_manager.h"
#include "engine/text.h"
#include "game/common/list_view.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/artifact/artifact_up_success_view.h"
#include "game/compose/artifact/artifact_view.h"
#include "game/role/role_data.h"
#include "runtime/status.h"
#include "support/compose_msgs.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace artifact_test {

using json = nlohmann::json;

inline constexpr const char* kTrackTables = "scripts/config/server/config/smith/PropertyUpgrade/PropertyUpgrade";

// A track table of `steps` steps of `stars` stars, every star costing `cost`, the activation
// `active`.
inline json TrackTable(int steps, int stars, const json& cost, const json& active) {
  // The rows end up one array deeper than they look: TrackTable(2, 10, c, a) returns [[row1,
  // row2]], each row holding ten stars, with icons "501" and "502".
  json list = json::array();
  for (int s = 1; s <= steps; ++s) {
    json row = {{"stars", json::array()}, {"icon", std::to_string(500 + s)}, {"name2", "kuangji"}};
    for (int t = 1; t <= stars; ++t) row["stars"].push_back({{"consumes", cost}});
    // Activation happens once, from step 0, so its cost sits on the first row alone.
    if (s == 1) row["active"] = {{"consumes", active}};
    list.push_back(row);
  }
  return json::array({list});
}

inline json Money(int count) { return json::array({{{"type", 3}, {"id", 0}, {"count", count}}}); }

// Rows holding another type than AttrStr are skipped and a null list gives an empty vector, so
// compare with the expected types rather than only with emptiness.
inline std::vector<int> Types(ListView* list) {
  std::vector<int> out;
  if (!list) return out;
  for (const auto& row : list->GetDataList())
    if (const auto* a = std::any_cast<RoleData::AttrStr>(&row)) out.push_back(a->type);
  return out;
}

class ArtifactTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    h.Push(SCRoleBagItemList{});
    h.Step();
  }
  // Each triple is track type, step, star: {1, 3, 5} puts track 1 at step 3, star 5.
  void Tracks(std::initializer_list<std::array<int, 3>> tracks) {
    h.Push(test_support::ComposeTracks(tracks));
    h.Step(2);
  }
  // The track's table replaced for this game layer.
  void PlantTrack(int type, const json& table) {
    // Type 1 gives the key ending in "PropertyUpgrade1Config". Assigning through the key
    // overwrites a table already there, and the record holds its own copy of the json.
    ConfigManager::Instance->cfg_list[std::string(kTrackTables) + std::to_string(type) + "Config"] =
        ConfigManager::CfgRecord{std::make_shared<const json>(table), Status::NowTime};
  }
  // With no tab the window picks one itself. The check is an EXPECT because gtest's ASSERT needs a
  // void function, so callers must test the returned pointer.
  ArtifactView* Open(std::optional<int> tab = std::nullopt) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Artifact, tab));
    h.Step(8);
    return h.Window<ArtifactView>(ViewName::Artifact);
  }
  template <class T>
  T* Page(ArtifactView* v, int tab) {
    return v ? dynamic_cast<T*>(v->GetPage(tab)) : nullptr;
  }
  ArtifaceUpSuccessView* Popup() { return h.Window<ArtifaceUpSuccessView>(ViewName::ArtifaceUpSuccess); }
  bool PopupOpen() { return ViewManager::Instance->IsOpen(ViewName::ArtifaceUpSuccess); }
  // The series code tells bag records apart and comes back in a use request, so give each added
  // item its own code.
  void AddToBag(int item_id, int num, std::uint32_t code) {
    SCAddOneItemToBag msg;
    ItemRecord* r = msg.mutable_equip();
    r->mutable_series()->set_date(7);
    r->mutable_series()->set_code(code);
    r->set_item_id(item_id);
    r->set_num(num);
    h.Push(msg);
    h.Step(2);
  }
  static bool Shown(engine::Node* n) { return n && n->IsVisible(); }
  // A missing window or node reads as an empty path, which fails a comparison instead of crashing.
  std::string Path(ArtifactView* v, std::string_view name) {
    auto* img = v ? v->GetNode<engine::ImageView>(name) : nullptr;
    return img ? img->GetPath() : "";
  }
};

}  // namespace artifact_test
