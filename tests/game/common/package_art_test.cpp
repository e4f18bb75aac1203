// The shipped package holds a picture for every image name the layouts, the start-up tables and
// the login road's path builders produce, found the way the engine finds it (a frame, then a
// file); every sheet a builder pairs with an animation holds that animation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/named_tables.h"
#include "engine/log.h"
#include "engine/platform/random.h"
#include "engine/sheet_cache.h"
#include "engine/widgets.h"
#include "game/common/res_path.h"
#include "support/harness.h"

namespace {

using nlohmann::json;

struct Named {
  std::string path;
  std::string by;  // who names it, for the failure message
};

// Kept apart from plain pictures because checking one means loading its sheet and looking for the
// animation inside it.
struct NamedSheet {
  AnimPath anim;
  std::string by;
};

// Parsing is told not to throw: a missing or broken file comes back as a discarded value, which
// fails the type tests the callers make and so adds no names.
json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return json::parse(in, nullptr, false);
}

// The picture keys of each node type, as the layout reader applies them.
std::vector<std::string> PictureKeys(const std::string& type) {
  if (type == "image" || type == "sprite" || type == "loading_bar") return {"path"};
  if (type == "button") return {"normal", "pressed", "disabled"};
  if (type == "slider") return {"bar", "progress", "ball"};
  return {};
}

// Gathers the pictures of a node, then those of its children and its template, however deep they
// nest. A value that is not an object adds nothing.
void WalkNode(const json& node, const std::string& where, std::vector<Named>& out) {
  if (!node.is_object()) return;
  const std::string type = node.value("type", "");
  // A node of a type without picture keys adds no picture itself, yet its children and template
  // are still walked.
  for (const std::string& key : PictureKeys(type))
    if (auto it = node.find(key); it != node.end() && it->is_string() && !it->get<std::string>().empty())
      out.push_back({it->get<std::string>(), where + " " + node.value("name", "?") + "." + key});
  // The label is handed down unchanged, so an entry names the file, the record and the node
  // itself, but not the nodes above it.
  if (auto c = node.find("children"); c != node.end() && c->is_array())
    for (const json& child : *c) WalkNode(child, where, out);
  if (auto t = node.find("template"); t != node.end()) WalkNode(*t, where, out);
}

std::vector<Named> LayoutPictures() {
  std::vector<Named> out;
  const std::filesystem::path dir = std::filesystem::path(CLIENT_ASSETS_DIR) / "scripts/gameui/config";
  // Reads files directly in this folder, not in folders below it. The order is unspecified, so
  // when two layouts name the same missing picture, either may be the one cited.
  for (const auto& file : std::filesystem::directory_iterator(dir)) {
    if (file.path().extension() != ".json") continue;
    const json records = ReadJson(file.path());
    if (!records.is_array()) continue;
    // Labels count records from 1: the third record of shop.json reads "shop #3". A record without
    // a node is passed over but keeps its number.
    for (std::size_t i = 0; i < records.size(); ++i)
      if (records[i].is_object() && records[i].contains("node"))
        WalkNode(records[i]["node"], file.path().stem().string() + " #" + std::to_string(i + 1), out);
  }
  return out;
}

// Finds pictures by the ending of a text alone, at any depth of arrays and objects. In an object
// the values are searched, not the keys.
void WalkStrings(const json& v, const std::string& where, std::vector<Named>& out) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if (s.ends_with(".png") || s.ends_with(".jpg")) out.push_back({s, where});
  } else if (v.is_structured()) {
    for (const json& e : v) WalkStrings(e, where, out);
  }
}

// Texts naming pictures anywhere in the start-up tables, and the map art of the scene list:
// the small map (a builder) and the two ground tiles the scene draws per map art.
std::vector<Named> TablePictures(std::vector<NamedSheet>& sheets) {
  std::vector<Named> out;
  const std::filesystem::path root(CLIENT_ASSETS_DIR);
  const json list = ReadJson(root / "scripts/config/config.json");
  // Entries are table paths without their ending, taken from the package root. Other kinds of
  // entry are skipped.
  for (const json& entry : list)
    if (entry.is_string()) WalkStrings(ReadJson(root / (entry.get<std::string>() + ".json")), entry, out);

  // Starting with the default keeps that scene's art checked even if the scene list can't be had.
  // The set lists a map shared by several scenes once.
  std::set<int> res_ids{ResPath::kDefaultSceneResId};
  if (TablePtr scenes = NamedTables::Get("Config_scenelist"); scenes && scenes->is_object())
    for (const auto& [id, row] : scenes->items())
      if (row.is_object()) res_ids.insert(row.value("res_id", ResPath::kDefaultSceneResId));
  for (int id : res_ids) {
    const std::string by = "scene list res_id " + std::to_string(id);
    out.push_back({ResPath::GetGameSmallMapPath(id), by});
    for (const char* shade : {"walk", "block"})
      out.push_back({"res/scene/" + std::to_string(id) + "/ground_" + shade + ".png", by});
  }
  // A missing table, or a row without an id, adds no sheet and fails nothing here.
  if (TablePtr decorations = NamedTables::Get("Config.decoration"); decorations && decorations->is_array())
    for (const json& row : *decorations)
      if (row.is_object() && row.contains("id"))
        sheets.push_back({ResPath::GetDecorationAnimPath(row["id"].get<int>()), "Config.decoration"});
  return out;
}

// What the login road's windows and the first scene ask the builders for.
std::vector<Named> RoadPictures(std::vector<NamedSheet>& sheets) {
  std::vector<Named> out;
  auto add = [&out](std::string path, const char* by) { out.push_back({std::move(path), by}); };
  add(ResPath::GetLogoPath(), "login logo");
  add(ResPath::GetCommon("img9_9"), "login road backdrop");
  add("res/xui/login/login_bg_11_1.jpg", "login background");
  add("res/xui/login/login_bg_11_2.jpg", "login background");
  for (int flag = 0; flag <= 5; ++flag) add(ResPath::GetLogin("point_" + std::to_string(flag)), "server state");
  for (const char* name :
       {"btn_server_normal", "btn_server_select", "bg_5", "all_character_bg", "circle_2", "login_toggle_normal",
        "login_toggle_select", "img9_longin_bg2", "login_btn_bg", "font_login", "loading_progress", "loading_up"})
    add(ResPath::GetLogin(name), "login window");
  for (int sex = 0; sex <= 1; ++sex) {
    add(ResPath::GetRoleHead("head_icon_" + std::to_string(sex)), "has-role cell");
    add(ResPath::GetRoleHead("big_head_" + std::to_string(sex)), "role selection row");
    add(ResPath::GetRoleCreate("sex_" + std::to_string(sex)), "role creation sex button");
  }
  // Each profession asks for two titles: profession 2 needs "title_prof2" and "title_prof1_2".
  for (int prof = 1; prof <= 3; ++prof) {
    add(ResPath::GetRoleCreate("title_prof" + std::to_string(prof)), "role selection title");
    add(ResPath::GetRoleCreate("title_prof1_" + std::to_string(prof)), "role selection title");
  }
  add(ResPath::GetBigPainting("role_create", true), "role creation background");
  add(ResPath::GetBigPainting("guaji_1"), "power-saving screen");
  add(ResPath::GetBigPainting("guaji_2"), "power-saving screen");
  // The loading picture is one of six, drawn at random.
  for (std::uint64_t seed = 1; seed <= 64; ++seed) {
    // Fixed seeds make the draws repeatable. The test later expects six different pictures among
    // these 64 draws; the repeats do no harm, as each path is looked up once.
    engine::Random::Seed(seed);
    add(ResPath::GetLoadingBgPath(), "loading picture");
  }

  // Animations go into the caller's list instead of the returned one, because a lookup by path
  // can't check them.
  for (int id = 214; id <= 218; ++id) sheets.push_back({ResPath::GetEffectAnimPath(id), "login door"});
  for (int id : {500, 501, 502, 503, 504, 505, 107})
    sheets.push_back({ResPath::GetEffectUiAnimPath(id), "role creation preview"});
  sheets.push_back({ResPath::GetEffectUiAnimPath(990), "loading bar tail"});
  sheets.push_back({ResPath::GetDoorAnimPath(), "scene door"});
  // Body models are 10 x profession + sex; 10 is the body of a role without a model id.
  for (int prof = 1; prof <= 3; ++prof)
    for (int sex = 0; sex <= 1; ++sex)
      for (const char* action : {"stand", "run"})
        for (int dir = 0; dir < 8; ++dir)
          sheets.push_back({ResPath::GetRoleAnimPath(prof * 10 + sex, action, dir), "role figure"});
  // Two actions in eight directions make 16 animations for a single model.
  for (const char* action : {"stand", "run"})
    for (int dir = 0; dir < 8; ++dir)
      sheets.push_back({ResPath::GetMonsterAnimPath(ResPath::MonsterDeadModelID, action, dir), "monster figure"});
  // The dev server's scene: monster 101 (no monster record, so its id is its model) and NPC 1.
  for (const char* action : {"stand", "run"})
    for (int dir = 0; dir < 8; ++dir)
      sheets.push_back({ResPath::GetMonsterAnimPath(101, action, dir), "dev scene monster"});
  for (int dir = 0; dir < 8; ++dir) sheets.push_back({ResPath::GetNpcAnimPath(1, "stand", dir), "dev scene NPC"});
  return out;
}

// Starts each entry on an indented line of its own, so a long failure list stays readable.
std::string Listed(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

class PackageArtTest : public ::testing::Test {
 protected:
  PackageArtTest() { h_.Step(); }

  // Needs a current cache; the tests call this only after the harness has been built and stepped
  // once.
  engine::SheetCache& Sheets() { return *engine::SheetCache::Current(); }

  // The names among these that the engine finds neither as a frame nor as a file.
  std::vector<std::string> Unresolved(const std::vector<Named>& names) {
    std::vector<std::string> missing;
    std::set<std::string> seen;
    for (const Named& n : names) {
      // A path named many times is looked up once and reported under whoever named it first. As
      // the layouts lead the list, a picture missing from both a layout and a table is put down to
      // the layout.
      if (!seen.insert(n.path).second) continue;
      if (Sheets().LookupImage(n.path).kind == engine::ImageLookup::Kind::Placeholder)
        missing.push_back(n.path + "  (" + n.by + ")");
    }
    return missing;
  }

  test_support::Harness h_;
};

TEST_F(PackageArtTest, EveryNamedPictureResolves) {
  std::vector<NamedSheet> sheets;
  std::vector<Named> names = LayoutPictures();
  // An empty list would let the picture check pass without looking at a single layout.
  ASSERT_FALSE(names.empty());
  // This call and the next also fill the list of sheets, so both must come before the loop that
  // checks it.
  const std::vector<Named> tables = TablePictures(sheets);
  const std::vector<Named> road = RoadPictures(sheets);
  names.insert(names.end(), tables.begin(), tables.end());
  names.insert(names.end(), road.begin(), road.end());
  // Done before the loop below loads any sheet, so the result doesn't lean on frames from those
  // sheets.
  const std::vector<std::string> missing = Unresolved(names);
  EXPECT_THAT(missing, ::testing::IsEmpty()) << "pictures that resolve to no file:" << Listed(missing);

  // The set folds the repeated draws together, leaving one entry per different loading picture.
  std::set<std::string> loading;
  for (const Named& n : names)
    if (n.by == std::string("loading picture")) loading.insert(n.path);
  EXPECT_EQ(loading.size(), 6u) << "the loading picture is drawn from six";

  std::vector<std::string> bad_sheets;
  for (const NamedSheet& s : sheets) {
    const std::string shown = s.anim.path + " / " + s.anim.name + "  (" + s.by + ")";
    // The empty test comes first, so an animation without a sheet never reaches the loader. Either
    // failure moves on to the next entry, as there is nothing to search or release.
    if (s.anim.empty() || !Sheets().LoadSync(s.anim.path)) {
      bad_sheets.push_back(shown + ": no sheet");
      continue;
    }
    // This points at a list the cache holds, so it is read in full before the sheet is released.
    const std::vector<std::string>* frames = Sheets().FindAnimation(s.anim.path, s.anim.name);
    // The animation must exist, have at least one frame, and have every frame found. One sheet can
    // add several lines here, one for each lost frame.
    if (!frames || frames->empty()) bad_sheets.push_back(shown + ": no such animation");
    else
      for (const std::string& f : *frames)
        if (!Sheets().FindFrame(f)) bad_sheets.push_back(shown + ": no frame " + f);
    // Balances the load at the top of the pass; every entry that loaded gets here, even one with
    // bad frames.
    Sheets().Release(s.anim.path);
  }
  EXPECT_THAT(bad_sheets, ::testing::IsEmpty()) << Listed(bad_sheets);
}

TEST_F(PackageArtTest, FolderSheetsTheRoadWindowsLoadHoldTheirPictures) {
  // Before its sheet is loaded a picture of the folder is a file; after, a frame of the sheet
  // of the file's own size.
  const std::string picture = ResPath::GetLogin("btn_server_normal");
  const engine::ImageLookup file = Sheets().LookupImage(picture);
  // If the picture were a frame already, the change from file to frame checked below would show
  // nothing.
  ASSERT_EQ(file.kind, engine::ImageLookup::Kind::File);
  // The lookup that follows needs only the login sheet; the other two are here to show that they
  // load.
  for (const char* folder : {"login", "role_create", "personalization_head_qipao"}) {
    const std::string sheet = std::string("res/xui/") + folder + ".png";
    EXPECT_TRUE(Sheets().LoadSync(sheet)) << sheet;
  }
  const engine::ImageLookup frame = Sheets().LookupImage(picture);
  EXPECT_EQ(frame.kind, engine::ImageLookup::Kind::Frame);
  // The picture's own path stays the same; the lookup now also tells which sheet the frame came
  // from.
  EXPECT_EQ(frame.sheet, "res/xui/login.png");
  EXPECT_EQ(frame.size.width, file.size.width);
  EXPECT_EQ(frame.size.height, file.size.height);
}

TEST_F(PackageArtTest, AnUnknownPictureIsALabelledBoxLoggedOnce) {
  const std::string unknown = "res/xui/common/no_such_art_anywhere.png";
  // Capturing starts before the first view is made, since that is when the unknown name is logged.
  engine::logging::Capture cap;
  auto first = engine::ImageView::Create(unknown);
  // A second view of the same name gets its box too but must add no log line, which is why the
  // count below stays at 1.
  auto second = engine::ImageView::Create(unknown);
  EXPECT_TRUE(first->GetImage().IsPlaceholder());
  EXPECT_TRUE(second->GetImage().IsPlaceholder());
  EXPECT_EQ(cap.Count(unknown), 1u);
  // And the art check names it.
  EXPECT_THAT(Unresolved({{unknown, "a window"}, {ResPath::GetLogoPath(), "login logo"}}),
              ::testing::ElementsAre(unknown + "  (a window)"));
}

}  // namespace
