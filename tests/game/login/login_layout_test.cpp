// The login road's windows as they are laid out and driven: which parts each state shows, the
// server tabs under real touches, the background and the door, the loading panel and the role
// preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/login_event_type.h"
#include "core/stage_consts.h"
#include "engine/list_view.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "engine/services.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/view_ptr.h"
#include "agent/agent_adapter.h"
#include "agent/dev_agent_adapter.h"
#include "audio/audio_manager.h"
#include "engine/sheet_cache.h"
#include "game/login/agent_login_view.h"
#include "game/login/local_role_info.h"
#include "game/login/login_controller.h"
#include "game/login/login_view.h"
#include "game/login/server_list.h"
#include "game/login/role_create_view.h"
#include "game/perload/perload_ctrl.h"
#include "core/scene_event_type.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "net/game_net.h"
#include "find_node.h"
#include "runtime/event_system.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"

namespace {

// What a player reads or presses: buttons, boxes, texts, list cells and touchable layouts;
// what lies inside one (a button's label) belongs to it.
bool IsControl(const engine::Node* n) {
  if (dynamic_cast<const engine::ScrollView*>(n)) return false;
  if (dynamic_cast<const engine::Button*>(n) || dynamic_cast<const engine::EditBox*>(n) ||
      dynamic_cast<const engine::Text*>(n) || dynamic_cast<const engine::RichText*>(n) ||
      dynamic_cast<const BaseRender*>(n))
    return true;
  return dynamic_cast<const engine::Layout*>(n) && n->IsTouchEnabled();
}

void CollectControls(engine::Node* n, std::vector<engine::Node*>& out) {
  if (!n || !n->IsVisible()) return;
  if (IsControl(n)) {
    out.push_back(n);
    return;
  }
  for (const auto& c : n->GetChildren()) CollectControls(c.get(), out);
}

std::vector<engine::Node*> ShownControls(std::initializer_list<XuiBaseView*> windows) {
  std::vector<engine::Node*> out;
  // The windows' own holders (which may take touches for the whole screen) are not controls.
  for (XuiBaseView* w : windows)
    if (w && w->IsOpen() && w->GetRealRootNode() && w->GetRealRootNode()->IsVisible() && w->GetRootNode() &&
        w->GetRootNode()->IsVisible())
      for (const auto& c : w->GetRootNode()->GetChildren()) CollectControls(c.get(), out);
  return out;
}

std::string Describe(const engine::Node* n) {
  std::string name = n->GetName().empty() ? std::string(n->Kind()) : n->GetName();
  if (const auto* t = dynamic_cast<const engine::Text*>(n)) name += " '" + t->GetString() + "'";
  if (const auto* b = dynamic_cast<const engine::Button*>(n)) name += " '" + b->GetTitleText() + "'";
  return name;
}

// Every pair of shown controls that cover a common area.
std::vector<std::string> Overlaps(const std::vector<engine::Node*>& controls) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const engine::Rect common = controls[i]->GetBoundingBoxInWorld().Intersect(controls[j]->GetBoundingBoxInWorld());
      if (common.size.width > 0.5 && common.size.height > 0.5)
        out.push_back(Describe(controls[i]) + " / " + Describe(controls[j]));
    }
  return out;
}

bool Inside(const engine::Node* n, const engine::Node* ancestor) {
  for (const engine::Node* at = n; at; at = at->GetParent())
    if (at == ancestor) return true;
  return false;
}

engine::Vec2 Centre(engine::Node* n) {
  const engine::Rect r = n->GetBoundingBoxInWorld();
  return {(r.MinX() + r.MaxX()) / 2, (r.MinY() + r.MaxY()) / 2};
}

// The ids the server grid shows, in cell order.
std::vector<int> GridIds(LoginView* view) {
  std::vector<int> ids;
  if (!view->GetServerGrid()) return ids;
  for (BaseRender* cell : view->GetServerGrid()->GetAllCell())
    if (cell->IsVisible())
      if (const ServerEntry* e = cell->GetDataAs<ServerEntry>()) ids.push_back(e->id);
  return ids;
}

std::vector<int> GroupIds(const ServerGroup& g) {
  std::vector<int> ids;
  for (const ServerEntry& e : g.servers) ids.push_back(e.id);
  return ids;
}

// Twelve ordinary servers, 3 and 7 recommended.
constexpr const char* kTwelveServers = R"({
  "server_info": {
    "server_time": 1700000000, "last_server": 3,
    "server_list": [
      {"id": 1, "name": "s", "ip": "127.0.0.1", "port": 9000, "flag": 2},
      {"id": 2, "name": "s", "ip": "127.0.0.1", "port": 9000, "flag": 2},
      {"id": 3, "name": "s", "ip": "127.0.0.1", "port": 9000, "flag": 1},
      {"id": 4, "name": "s", "ip": "127.0.0.1", "port": 9000, "flag": 2},
      {"id": 5, "name": "s", "ip": "127.0.0.1", "port": 9000, "flag": 2},
      {"id": 6, "name": "s", "ip": "127.0.0.1", "port": 9000, "flag": 2},
      {"id": 7, "name": "s", "ip": "127.0.0.1", "port": 9000, "flag": 1},
      {"id": 8, "name": "s", "ip": "127.0.0.1", "port": 9000, "flag": 2},
      {"id": 9, "name": "s", "ip": "127.0.0.1", "port": 9000, "flag": 2},
      {"id": 10, "name": "s", "ip": "127.0.0.1", "port": 9000, "flag": 2},
      {"id": 11, "name": "s", "ip": "127.0.0.1", "port": 9000, "flag": 2},
      {"id": 12, "name": "s", "ip": "127.0.0.1", "port": 9000, "flag": 2}
    ]
  },
  "param_list": {"switch_list": {}}
})";

// A channel build with the optional hooks of the login window and the loading screen.
class HookedAdapter : public DevAgentAdapter {
 public:
  bool HasGetLoginViewLogoPosition() const override { return true; }
  std::pair<double, double> GetLoginViewLogoPosition() const override { return {300, 200}; }
  bool HasOnFirstEnterGameScene() const override { return true; }
  void OnFirstEnterGameScene() override { ++entered; }
  bool HasGetPlatformDepartmentInfo() const override { return true; }
  std::string GetPlatformDepartmentInfo() const override { return "77"; }
  int entered = 0;
};

HookedAdapter& UseHookedAdapter() {
  auto own = std::make_unique<HookedAdapter>();
  HookedAdapter& a = *own;
  AgentAdapter::SetCurrent(std::move(own));
  return a;
}

}  // namespace

// Each state shows its own parts only, and no two shown controls of the login windows cover
// one another: the typed-account panel alone over the background, then the first-login panel,
// then the server list.
TEST_F(LoginRoadTest, EachLoginStateShowsOnlyItsPartsAndNoControlsOverlap) {
  LoginView* view = ctrl().GetLoginView();
  AgentLoginView* account = ctrl().GetAgentLoginView();
  struct State {
    const char* name;
    std::function<void()> enter;
    XuiBaseView* owner;  // the window whose controls show
    const char* panel;   // the panel they lie in (null: anywhere in that window)
  };
  const State states[] = {
      {"typed account", [] {}, account, nullptr},
      {"first login", [this] { ctrl().LoginPlatSucc("tester"); }, view, "layout_first_logon"},
      {"server list", [this, view] { ASSERT_TRUE(h.Click(view->GetNode("select_btn"))); }, view, "layout_bg"},
  };
  for (const State& s : states) {
    SCOPED_TRACE(s.name);
    s.enter();
    h.Step(2);
    const std::vector<engine::Node*> shown = ShownControls({view, account});
    ASSERT_FALSE(shown.empty());
    engine::Node* panel = s.panel ? view->GetNode(s.panel) : s.owner->GetRealRootNode();
    for (engine::Node* n : shown) EXPECT_TRUE(Inside(n, panel)) << Describe(n) << " shows outside its state";
    const std::vector<std::string> overlaps = Overlaps(shown);
    EXPECT_TRUE(overlaps.empty()) << [&] {
      std::string all;
      for (const std::string& o : overlaps) all += "\n  " + o;
      return all;
    }();
  }
  EXPECT_FALSE(view->GetNode("layout_loading")->IsVisible());
}

// The typed-account boxes lie on the login sheet's frame, stretched by its centre rectangle.
TEST_F(LoginRoadTest, TheTypedAccountBoxesStretchTheLoginFrameByItsCentre) {
  AgentLoginView* account = ctrl().GetAgentLoginView();
  ASSERT_NE(account, nullptr);
  for (const char* name : {"edit_user_name", "edit_pass"}) {
    SCOPED_TRACE(name);
    auto* box = account->GetNode<engine::EditBox>(name);
    ASSERT_NE(box, nullptr);
    auto* frame = dynamic_cast<engine::ImageView*>(box->GetChildByName("edit_frame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetPath(), ResPath::GetLogin("img9_longin_bg2"));
    EXPECT_TRUE(frame->IsScale9Enabled());
    EXPECT_EQ(frame->GetCapInsets(), engine::Rect(18, 15, 15, 13));
    EXPECT_EQ(frame->GetContentSize(), box->GetContentSize());
    EXPECT_LT(frame->GetLocalZOrder(), 0) << "drawn behind the text";
  }
}

// A touch on a tab shows that tab's servers: the recommended ones under their own tab, every
// server once in each group it belongs to, and the rows change with the tab.
TEST_F(LoginRoadTest, GroupTabsSwitchTheGridThroughTouches) {
  UseConfig(kTwelveServers);
  ctrl().LoginPlatSucc("tester");
  // A role on server 5 from an earlier visit: its own tab on top.
  SaveRoleLocalInfo(5, {RoleListEntry{7, "s5.七", 1, 1, 0, 30, 0}, RoleListEntry{9, "s5.九", 2, 0, 0, 50, 0}});
  SetNearLoginId(5, 9);
  LoginView* view = ctrl().GetLoginView();
  view->OnLoginPlatSucc();
  ASSERT_TRUE(h.Click(view->GetNode("select_btn")));
  const std::vector<ServerGroup>& groups = view->GetServerDataList();
  ASSERT_EQ(groups.size(), 4u);  // has-role, recommended, 11-12, 1-10
  const std::vector<std::vector<int>> want = {{5}, {3, 7}, {12, 11}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}};
  // Back and forth: the grid of a tab is the same however it was reached.
  for (int tab : {4, 2, 3, 1, 4, 2}) {
    SCOPED_TRACE(tab);
    engine::Node* cell = FindNamed(view->GetRealRootNode(), "server_group_" + std::to_string(tab));
    ASSERT_TRUE(h.Click(cell));
    h.Step();
    EXPECT_EQ(view->GetSelectServerList()->GetCurSelectIndex(), tab);
    EXPECT_EQ(GroupIds(groups[static_cast<std::size_t>(tab - 1)]), want[static_cast<std::size_t>(tab - 1)]);
    std::vector<int> shown = GridIds(view);
    EXPECT_EQ(shown, want[static_cast<std::size_t>(tab - 1)]);
    std::set<int> once(shown.begin(), shown.end());
    EXPECT_EQ(once.size(), shown.size()) << "a server twice in one group";
  }
  // The has-role cell shows the role last used there, with its head and level.
  ASSERT_TRUE(h.Click(FindNamed(view->GetRealRootNode(), "server_group_1")));
  BaseRender* has_role = view->GetServerGrid()->GetCell(0);
  ASSERT_NE(has_role, nullptr);
  EXPECT_EQ(dynamic_cast<engine::Text*>(has_role->GetChildByName("txt_role_level"))->GetString(), "50");
  EXPECT_EQ(dynamic_cast<engine::Text*>(has_role->GetChildByName("txt_role_name"))->GetString(), "s5.九");
  EXPECT_EQ(dynamic_cast<engine::ImageView*>(has_role->GetChildByName("img_role_head"))->GetPath(),
            "res/xui/head/head_icon_0.png");
  // A touch on a server of the grid chooses it; the tab mark of a server leads to its tab.
  ASSERT_TRUE(h.Click(FindNamed(view->GetRealRootNode(), "server_tab_12")));
  EXPECT_EQ(view->GetSelectServerList()->GetCurSelectIndex(), 3);
  ASSERT_TRUE(h.Click(FindNamed(view->GetServerGrid()->GetView(), "server_item_11")));
  ASSERT_TRUE(view->GetCurServerData().has_value());
  EXPECT_EQ(view->GetCurServerData()->id, 11);
}

// The channel's switch table lists only the newest area's tabs; without the table, with the
// switch off or with a broken file every area shows.
TEST_F(LoginRoadTest, TheChannelSwitchListsOnlyTheNewestArea) {
  const AgentAdapter* agent = AgentAdapter::Current();
  ASSERT_NE(agent, nullptr);
  const engine::FileSystem* fs = engine::Services::Get().files;
  ASSERT_NE(fs, nullptr);
  const std::string rel = ResPath::GetAgentRes("agentres_config.json");
  const std::filesystem::path file = fs->DataPath() / engine::FileSystem::kDownloadFolder / rel;
  std::filesystem::create_directories(file.parent_path());
  auto write = [&file](const char* text) { std::ofstream(file, std::ios::trunc) << text; };
  EXPECT_FALSE(ReadOnlyShowNewAreaServer(rel)) << "no file";
  const struct {
    const char* text;
    bool on;
  } cases[] = {{R"({"IsOnlyShowNewAreaServer": true, "IsShowCopyright": true})", true},
               {R"({"IsOnlyShowNewAreaServer": false})", false},
               {R"({"IsShowCopyright": true})", false},
               {R"({"IsOnlyShowNewAreaServer": 1})", false},
               {"[true", false}};
  for (const auto& c : cases) {
    write(c.text);
    EXPECT_EQ(ReadOnlyShowNewAreaServer(rel), c.on) << c.text;
  }

  write(R"({"IsOnlyShowNewAreaServer": true})");
  ScopedNamedTable rows("ClientServerListSortCfg");
  rows.Set(std::make_shared<const nlohmann::json>(nlohmann::json::array({nlohmann::json::array(
      {nlohmann::json::array({agent->GetSpid()}),
       nlohmann::json::parse(R"([[6, "旧区", "", 0, false, 1], [100, "新区", "", 0, false, 2]])")})})));
  UseConfig(kTwelveServers);
  ctrl().LoginPlatSucc("tester");
  LoginView* view = ctrl().GetLoginView();
  view->OnLoginPlatSucc();
  ASSERT_TRUE(h.Click(view->GetNode("select_btn")));
  const std::vector<ServerGroup>& groups = view->GetServerDataList();
  ASSERT_EQ(groups.size(), 2u) << "recommended and the newest area; servers 1-6 are left out";
  EXPECT_EQ(groups[0].marker, kGroupRecommend);
  EXPECT_EQ(GroupIds(groups[1]), (std::vector<int>{12, 11, 10, 9, 8, 7}));
}

// A server closed for maintenance, picked as the road picks it (its tab, its cell, the enter
// button): the maintenance text, and no connection.
TEST_F(LoginRoadTest, ClosedServerPickedThroughItsTabSaysSoAndConnectsNothing) {
  UseConfig(R"({"server_info": {"server_time": 1700000000, "last_server": 1, "server_list": [
      {"id": 1, "name": "a", "ip": "127.0.0.1", "port": 9000, "flag": 1},
      {"id": 3, "name": "c", "ip": "127.0.0.1", "port": 9000, "flag": 5}]}, "param_list": {"switch_list": {}}})");
  ctrl().LoginPlatSucc("tester");
  for (const char* path : {"select_btn", "server_tab_3", "server_item_3", "btn_enter_server"}) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(h.Click(path));
    h.Step();
  }
  const auto texts = SysMsgCtrl::Instance->GetErrorTexts();
  ASSERT_FALSE(texts.empty());
  std::string last;
  for (const auto& seg : texts.back()->GetElements()) last += seg.text;
  EXPECT_EQ(last, Language::Text("Login", "ServerOpenTips3"));
  EXPECT_FALSE(GameNet::Instance->IsGameServerInAsyncConnect());
  EXPECT_FALSE(GameNet::Instance->IsGameServerConnected());
}

// The built-in background covers the screen with its bottom on the screen's bottom, the door
// standing on its first frame; entering zooms to 0.65, opens the door once and fades to black,
// and only then goes on.
TEST_F(LoginRoadTest, BackgroundCoversTheScreenAndTheDoorOpensBeforeTheRoleWindows) {
  ctrl().LoginPlatSucc("tester");
  LoginView* view = ctrl().GetLoginView();
  engine::Node* bg = view->GetLoginBg();
  ASSERT_NE(bg, nullptr);
  const double cover = std::max(1136 / kLoginBgWidth, 640 / kLoginBgHeight);
  auto expect_on_bottom = [bg](double scale) {
    const engine::Rect box = bg->GetBoundingBoxInWorld();
    EXPECT_NEAR(bg->GetScaleX(), scale, 1e-6);
    EXPECT_NEAR(box.MinY(), 0, 1e-6);
    EXPECT_NEAR((box.MinX() + box.MaxX()) / 2, 568, 1e-6);
    EXPECT_GE(box.size.width, 1136 - 1e-6);
  };
  expect_on_bottom(cover);
  GroupAnimateSprite* door = view->GetDoor();
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->GetGroup(), (std::vector<int>{214, 215, 216, 217, 218}));
  h.Step(3);
  for (engine::AnimSprite* layer : door->GetLayers()) {
    EXPECT_TRUE(layer->IsEndless());
    EXPECT_EQ(layer->GetFrameIndex(), 0);
  }
  EXPECT_EQ(view->GetBlackLayer()->GetOpacity(), 0);

  bool done = false;
  view->PlayEnterGameEffect([&done] { done = true; });
  EXPECT_FALSE(view->GetNode("layout_first_logon")->IsVisible());
  h.Advance(0.15);
  expect_on_bottom(bg->GetScaleX());  // on its way, the bottom kept
  EXPECT_LT(bg->GetScaleX(), 0.65);
  EXPECT_GT(bg->GetScaleX(), cover);
  h.Advance(0.2);
  for (engine::AnimSprite* layer : door->GetLayers()) {
    EXPECT_EQ(layer->GetLoops(), 1);
    EXPECT_DOUBLE_EQ(layer->GetSecondsPerFrame(), 0.2);
  }
  h.Advance(0.3);
  expect_on_bottom(0.8);
  EXPECT_FALSE(done);
  h.Advance(0.8);
  EXPECT_FALSE(done);
  EXPECT_GT(view->GetBlackLayer()->GetOpacity(), 0);
  h.Advance(0.2);
  EXPECT_TRUE(done);
  EXPECT_EQ(view->GetBlackLayer()->GetOpacity(), 255);
  // Back on the server choice the background is at rest again.
  view->SetLoginVisible(true);
  expect_on_bottom(cover);
  EXPECT_EQ(view->GetBlackLayer()->GetOpacity(), 0);
}

// The loading panel stands on the screen's size; its bar starts empty, tweens after the
// preloads' percent, and loading completes once, when the bar has reached 100; the window
// closes only when the scene has entered as well.
TEST_F(LoginRoadTest, LoadingPanelIsCentredAndItsBarFollowsTheLoads) {
  ctrl().LoginPlatSucc("tester");
  LoginView* view = ctrl().GetLoginView();
  PerloadCtrl& perload = *PerloadCtrl::Instance;
  perload.total_weight = 10;
  perload.finish_weight = 0;
  int completed = 0, quit = 0;
  ScopedBinding b1(GlobalEventSystem::Bind(LoginEventType::LOADING_COMPLETED, [&completed] { ++completed; }));
  ScopedBinding b2(GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [&quit] { ++quit; }));
  view->OpenLoading();
  h.Step();

  engine::Node* panel = view->GetNode("layout_loading");
  ASSERT_TRUE(panel->IsVisibleInTree());
  EXPECT_EQ(panel->GetBoundingBoxInWorld(), engine::Rect(0, 0, 1136, 640));
  EXPECT_FALSE(view->GetNode("layout_first_logon")->IsVisible());
  auto* picture = view->GetNode<engine::ImageView>("img_loading_bg");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(std::regex_match(picture->GetPath(), std::regex(R"(res/xui/login/loading_bg_[1-6]\.jpg)")))
      << picture->GetPath();
  EXPECT_EQ(Centre(picture), engine::Vec2(568, 320));
  auto* bar = view->GetNode<engine::LoadingBar>("loading_bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Centre(bar), engine::Vec2(568, 92));
  EXPECT_EQ(Centre(view->GetNode("img_loading_up")), engine::Vec2(568, 112));
  EXPECT_EQ(bar->GetPercent(), 0);

  struct Step {
    double percent;  // what the preloads report
    double after;    // seconds later
    double low, high;
    int completed;
  };
  const Step steps[] = {
      {40, 0.5, 1, 39, 0},
      {40, 0.6, 40, 40, 0},
      {100, 0.5, 41, 99, 0},
      {100, 0.6, 100, 100, 1},
  };
  double reported = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.percent);
    if (s.percent != reported && perload.callback_func) perload.callback_func(s.percent);
    reported = s.percent;
    h.Advance(s.after);
    EXPECT_GE(bar->GetPercent(), s.low);
    EXPECT_LE(bar->GetPercent(), s.high);
    EXPECT_EQ(completed, s.completed);
    // The tail spark rides on the fill's end.
    engine::Node* tail = view->GetLoadingProgress()->GetTailEffect();
    ASSERT_NE(tail, nullptr);
    const engine::Rect box = bar->GetBoundingBoxInWorld();
    EXPECT_NEAR(Centre(tail).x, box.MinX() + box.size.width * bar->GetPercent() / 100, 1);
  }
  EXPECT_TRUE(view->IsOpen());  // the scene has not entered yet
  EXPECT_EQ(quit, 0);
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 1);
  EXPECT_FALSE(view->IsOpen());
  EXPECT_EQ(quit, 1);
  EXPECT_EQ(completed, 1);
}

// The creation window previews the chosen sex as its layered model on its platform; a touch
// on the other sex changes model and greyed picture.
TEST_F(LoginRoadTest, RoleCreationPreviewsTheChosenSex) {
  LogIn();
  PushRoles({});
  RoleCreateView* create = ctrl().GetRoleCreateView();
  ASSERT_TRUE(create->IsOpen());
  GroupAnimateSprite* model = create->GetModel();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetParent(), create->GetNode("role_model_layout"));
  bool has_platform = false;
  for (const auto& c : create->GetNode("role_model_layout")->GetChildren())
    if (auto* s = dynamic_cast<engine::AnimSprite*>(c.get()); s && s->GetSheetPath() == "res/effect_ui/107.png") {
      has_platform = true;
      EXPECT_EQ(s->GetPosition(), engine::Vec2(0, -250));
      EXPECT_TRUE(s->IsEndless());
    }
  EXPECT_TRUE(has_platform);
  const int first = create->GetSex();
  for (int sex : {1 - first, first}) {
    SCOPED_TRACE(sex);
    ASSERT_TRUE(h.Click(create->GetNode("btn_sex" + std::to_string(sex))));
    EXPECT_EQ(create->GetSex(), sex);
    EXPECT_EQ(model->GetGroup(), RoleModelEffects(sex, 1));
    std::vector<std::string> sheets;
    for (engine::AnimSprite* layer : model->GetLayers()) {
      sheets.push_back(layer->GetSheetPath());
      EXPECT_TRUE(layer->IsEndless());
    }
    const int base = sex == 0 ? 500 : 503;
    EXPECT_EQ(sheets, (std::vector<std::string>{"res/effect_ui/" + std::to_string(base) + ".png",
                                                "res/effect_ui/" + std::to_string(base + 1) + ".png",
                                                "res/effect_ui/" + std::to_string(base + 2) + ".png"}));
    for (int other : {0, 1}) {
      auto* img = dynamic_cast<engine::ImageView*>(
          create->GetNode("btn_sex" + std::to_string(other))->GetChildByName("sex_img"));
      ASSERT_NE(img, nullptr);
      EXPECT_EQ(img->IsGrey(), other != sex);
    }
  }
  engine::logging::Capture cap;
  EXPECT_TRUE(RoleModelEffects(2, 1).empty());
  EXPECT_TRUE(RoleModelEffects(0, 4).empty());
  EXPECT_TRUE(RoleModelEffects(2, 1).empty());
  EXPECT_EQ(cap.Count("RoleModelEffects: no preview"), 2u);
}

// The door's frames are asked for when the window is made, before it is built; building it
// starts the login music and puts the logo where the channel wants it.
TEST_F(LoginRoadTest, TheLoginWindowPreloadsItsDoorPlaysItsMusicAndPlacesTheChannelsLogo) {
  engine::SheetCache* sheets = engine::SheetCache::Current();
  ASSERT_NE(sheets, nullptr);
  ASSERT_NE(AudioManager::Instance, nullptr);
  const std::string door = ResPath::GetEffectAnimPath(214).path;
  h.Step();
  const int before = sheets->RefCount(door);
  AudioManager::Instance->StopMusic();
  UseHookedAdapter();
  ViewPtr<LoginView> fresh = MakeView<LoginView>();
  h.Step();
  EXPECT_EQ(sheets->RefCount(door), before + 1);
  EXPECT_EQ(AudioManager::Instance->GetBgMusicPath(), "");
  fresh->Open();
  h.Step();
  EXPECT_EQ(AudioManager::Instance->GetBgMusicPath(), AudioManager::GetAudioBgResPath(AudioBg::LoginView));
  ASSERT_NE(fresh->GetLogo(), nullptr);
  EXPECT_EQ(fresh->GetLogo()->GetPosition(), engine::Vec2(300, 200));
  // The creation window asks for the profession-1 models of both sexes the same way.
  const std::string male = ResPath::GetEffectUiAnimPath(500).path;
  const std::string female = ResPath::GetEffectUiAnimPath(505).path;
  const int male_before = sheets->RefCount(male);
  const int female_before = sheets->RefCount(female);
  ViewPtr<RoleCreateView> create = MakeView<RoleCreateView>();
  h.Step();
  EXPECT_EQ(sheets->RefCount(male), male_before + 1);
  EXPECT_EQ(sheets->RefCount(female), female_before + 1);
}

// The loading screen closes into the first scene once; closing the login window closes the
// channel login window with it, and the channel hears of the first scene.
TEST_F(LoginRoadTest, ClosingIntoTheFirstSceneClosesTheChannelWindowAndTellsTheChannel) {
  HookedAdapter& channel = UseHookedAdapter();
  ctrl().LoginPlatSucc("tester");
  LoginView* view = ctrl().GetLoginView();
  PerloadCtrl::Instance->total_weight = 0;  // nothing to preload
  view->OpenLoading();
  h.Advance(1.5);
  EXPECT_TRUE(view->GetIsLoadingFinish());
  EXPECT_EQ(channel.entered, 0);
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 1);
  EXPECT_FALSE(view->IsOpen());
  EXPECT_FALSE(ctrl().AgentLoginViewIsOpen());
  EXPECT_EQ(channel.entered, 1);
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 1);
  EXPECT_EQ(channel.entered, 1);
  // Closed any other way, the login window still takes the channel window along.
  view->Open();
  h.Step();
  ctrl().AgentLoginViewOpen();
  ASSERT_TRUE(ctrl().AgentLoginViewIsOpen());
  view->Close();
  EXPECT_FALSE(ctrl().AgentLoginViewIsOpen());
}

// The login notice is asked with the channel's department, 0 for a channel without one.
TEST_F(LoginRoadTest, TheNoticeQueryCarriesTheChannelsDepartment) {
  UseConfig(R"({"server_info": {"server_list": []}, "notice_query_url": "http://n.test/q"})");
  EXPECT_EQ(LoginController::NoticeQueryUrl(), "http://n.test/q?spid=dev&server=0&type=1&agent_param=0");
  UseHookedAdapter();
  EXPECT_EQ(LoginController::NoticeQueryUrl(), "http://n.test/q?spid=dev&server=0&type=1&agent_param=77");
  UseConfig(R"({"server_info": {"server_list": []}})");
  EXPECT_EQ(LoginController::NoticeQueryUrl(), "");
}

// A server cell of the recommended and last slots is chosen like a cell of the grid, and a
// server not open yet says when it opens.
TEST_F(LoginRoadTest, ASlotCellOfAServerNotOpenYetSaysWhenItOpens) {
  UseConfig(R"({"server_info": {"server_time": 1700000000, "last_server": 3, "server_list": [
      {"id": 2, "name": "s", "ip": "127.0.0.1", "port": 9000, "flag": 2},
      {"id": 3, "name": "s", "ip": "127.0.0.1", "port": 9000, "flag": 1, "open_time": 1700086400}]}})");
  const std::size_t floated = test_support::FloatedErrorTexts().size();
  ctrl().LoginPlatSucc("tester");
  LoginView* view = ctrl().GetLoginView();
  ASSERT_TRUE(h.Click(view->GetNode("select_btn")));
  ASSERT_TRUE(h.Click(FindNamed(view->GetRealRootNode(), "server_group_1")));
  EXPECT_EQ(test_support::FloatedErrorTexts().size(), floated);  // the window's own pick says nothing
  engine::Node* slots = view->GetNode("layout_server_recommend");
  engine::Node* cell = FindNamed(slots, "server_item_3");
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(h.Click(cell));
  ASSERT_TRUE(view->GetCurServerData().has_value());
  EXPECT_EQ(view->GetCurServerData()->id, 3);
  const std::vector<std::string> texts = test_support::FloatedErrorTexts();
  ASSERT_EQ(texts.size(), floated + 1);
  std::time_t t = 1700086400;
  std::tm tm{};
  localtime_r(&t, &tm);
  char when[32];
  std::strftime(when, sizeof when, "%Y/%m/%d %H:%M", &tm);
  EXPECT_EQ(texts.back(), "开服时间(" + std::string(when) + ")");
}
