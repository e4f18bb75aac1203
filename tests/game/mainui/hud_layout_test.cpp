// The HUD at the road role's levels with every function open and every icon that waits for an
// event shown, in normal and simple mode, beside each left pane: no two icons, cells, buttons or
// panes drawn over each other unless listed below with the reason they stack, and none cut by the
// screen's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/game_scene.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "cross_3v3.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/events/commonpanel_open_or_close_event.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_skill_item.h"
#include "game/mainui/mainui_view.h"
#include "game/one_yuan_gift/one_yuan_gift_data.h"
#include "game/other/other_data.h"
#include "one_yuan_gift.pb.h"
#include "support/hud_at_level.h"
#include "role.pb.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace {

// One thing a player taps, and the screen rect its pictures cover.
struct Piece {
  std::string name;
  engine::Rect rect;
  // The pane this piece stands on (its own buttons lie on it by design), or empty.
  std::string pane;
};

std::string Describe(const Piece& p) {
  std::ostringstream out;
  out << p.name << " [" << p.rect.MinX() << "," << p.rect.MinY() << " .. " << p.rect.MaxX() << "," << p.rect.MaxY()
      << "]";
  return out.str();
}

// Frames behind icons are drawn to the icon's full box; the picture in front is what a player
// sees as the icon, and rows are spaced for it.
bool IsFrame(const std::string& path) { return path.find("/icon_bg") != std::string::npos; }

std::optional<std::string> PicturePath(const engine::Node& n) {
  if (auto* img = dynamic_cast<const engine::ImageView*>(&n)) return img->GetPath();
  if (auto* sprite = dynamic_cast<const engine::Sprite*>(&n)) return sprite->GetPath();
  if (dynamic_cast<const engine::Button*>(&n)) return std::string();
  return std::nullopt;
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  const double x0 = std::min(a.MinX(), b.MinX()), y0 = std::min(a.MinY(), b.MinY());
  return {x0, y0, std::max(a.MaxX(), b.MaxX()) - x0, std::max(a.MaxY(), b.MaxY()) - y0};
}

// With `own_only`, the tappable nodes below are left out: they are pieces of their own.
void PicturesOf(const engine::Node& n, std::optional<engine::Rect>& out, bool own_only = false) {
  if (!n.IsVisible()) return;
  const std::optional<std::string> path = PicturePath(n);
  if (path && !IsFrame(*path) && n.GetContentSize().width > 0 && n.GetContentSize().height > 0) {
    const engine::Rect r = n.GetBoundingBoxInWorld();
    out = out ? Union(*out, r) : r;
  }
  for (const auto& c : n.GetChildren())
    if (!own_only || !c->IsTouchEnabled()) PicturesOf(*c, out, own_only);
}

// The left panes and the cross panes: their backgrounds are pieces too, and the buttons on them
// belong to them.
constexpr std::string_view kPanes[] = {
    "task_side_panel",
    "fb_guide_panel",
    "MainUiCrossServiceZongHengDaLuLeftPane",
    "MainUiCrossServiceZongHengDaLuHpPane",
    "MainuiCrossService3v3LeftPane",
    "MainuiCrossService3v3Map",
    "MainuiCrossChiJiStateView",
    "MainuiCrossChiJiSkillView",
    "MainuiCrossService3v3RevivePane",
    "MainUiCrossServiceKunShouZhiDiPane",
    "MainUiCrossEndlessTrainBottTip",
};

bool IsPane(const std::string& name) {
  return std::find(std::begin(kPanes), std::end(kPanes), name) != std::end(kPanes);
}

// Every shown node that takes taps is a piece, covering the pictures of its subtree (its red dot
// and badges ride on it); the tappable nodes inside it belong to it.
void Collect(const engine::Node& n, std::vector<Piece>& out, const std::string& pane = {}) {
  if (!n.IsVisible()) return;
  if (n.IsTouchEnabled()) {
    std::optional<engine::Rect> r;
    PicturesOf(n, r);
    out.push_back({n.GetName().empty() ? "(unnamed)" : n.GetName(), r.value_or(n.GetBoundingBoxInWorld()), pane});
    return;
  }
  std::string inner = pane;
  if (IsPane(n.GetName())) {
    std::optional<engine::Rect> r;
    PicturesOf(n, r, true);
    if (r) out.push_back({n.GetName(), *r, pane});
    inner = n.GetName();
  }
  for (const auto& c : n.GetChildren()) Collect(*c, out, inner);
}

// Pictures carry transparent margins: boxes that meet by up to this much are drawn side by side.
constexpr double kMargin = 8;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return std::min(a.MaxX(), b.MaxX()) - std::max(a.MinX(), b.MinX()) > kMargin &&
         std::min(a.MaxY(), b.MaxY()) - std::max(a.MinY(), b.MinY()) > kMargin;
}

// Taps on these are not buttons: the joystick's board takes every touch of the lower-left
// quarter for walking, over whatever stands there.
bool IsTouchBoard(const std::string& name) { return name == "joystick_touch_board"; }

struct Stacked {
  std::string_view a, b, why;
};

// The pairs the HUD draws over each other on purpose.
constexpr Stacked kMeant[] = {
    {"skill_bar_transmit_arrow", "auto_huicheng_btn",
     "the teleport-stone arrow flips the face of the stone button it sits on"},
    {"chat_lines", "record_main", "the voice button stands over the right end of the chat lines"},
    {"sub_task_listview", "btn_task_switch", "the tracker's slide toggle stands on its list's right edge"},
    {"skill_2", "skill_3", "the royale's round skill buttons: their boxes' corners meet, the discs stand clear"},
    {"monsterFrame", "monsterPic", "the 3v3 monster button's frame and picture both take its touch"},
    {"call_monster_frame", "call_monster_pic", "the call-monster button's frame and picture both take its touch"},
};

bool Listed(const Piece& p, const Piece& q, const std::vector<Stacked>& list) {
  return std::any_of(list.begin(), list.end(), [&](const Stacked& s) {
    return (p.name == s.a && q.name == s.b) || (p.name == s.b && q.name == s.a);
  });
}

void ExpectNothingStackedOrCut(const std::vector<Piece>& pieces) {
  const engine::Rect screen{0, 0, 1136, 640};
  const std::vector<Stacked> meant(std::begin(kMeant), std::end(kMeant));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    // The simple-mode bar waits wholly below the screen and the simple-mode chat wholly left of
    // it until simple mode slides them in; simple mode slides the own head wholly above it.
    if (p.rect.MaxY() <= 0 || p.rect.MaxX() <= 0 || p.rect.MinY() >= screen.MaxY()) continue;
    const bool on_screen = p.rect.MinX() >= screen.MinX() - kMargin && p.rect.MaxX() <= screen.MaxX() + kMargin &&
                           p.rect.MinY() >= screen.MinY() - kMargin && p.rect.MaxY() <= screen.MaxY() + kMargin;
    EXPECT_TRUE(on_screen) << Describe(p) << " leaves the 1136 x 640 screen";
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      const Piece& q = pieces[j];
      if (!Overlap(p.rect, q.rect) || Listed(p, q, meant) || p.pane == q.name || q.pane == p.name) continue;
      ADD_FAILURE() << Describe(p) << " and " << Describe(q) << " are drawn over each other";
    }
  }
}

class HudLayoutTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::BringHudToLevel260(h);
  }

  std::vector<Piece> Pieces() {
    std::vector<Piece> out;
    Collect(*MainuiCtrl::Instance->GetView()->GetRootNode(), out);
    out.erase(std::remove_if(out.begin(), out.end(), [](const Piece& p) { return IsTouchBoard(p.name); }), out.end());
    return out;
  }
};

TEST_F(HudLayoutTest, NothingIsDrawnOverAnotherOrCutByTheEdgeAtLevel260) {
  const std::vector<Piece> pieces = Pieces();
  // The rows, the skill bar and the small parts are all there.
  for (std::string_view name :
       {"icon_Shop", "icon_Activity", "icon_Welkin", "icon_guild_redpack", "icon_toggle", "common_cell", "skill_cell_1",
        "bag_btn", "switch_img_bg", "img_auto_fight", "small_level_red_bag_icon", "btn_minimap", "mainrole_head_bg",
        // top1's eighth to tenth icons, on the row below its own, and the function notice
        "icon_CompleteBag", "icon_HunJiEqView", "icon_SevenDayActView", "mainrole_vip_entry", "mainui_func_note"})
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.name == name; })) << name;

  ExpectNothingStackedOrCut(pieces);
}

// At level 300 and the first rebirth circle the cross-activity icon takes its fixed place at the
// left end of top1's first row; the row gives that slot up instead of hiding an icon under it.
TEST_F(HudLayoutTest, TheCrossActivityIconOfALevel300RoleCoversNoIcon) {
  SCMainRoleAttrChange msg;
  for (auto [key, value] : {std::pair{OBJ_ATTR::CREATURE_LEVEL, 300}, std::pair{OBJ_ATTR::ACTOR_CIRCLE, 1}}) {
    auto* a = msg.add_attrs();
    a->set_key(key);
    a->set_value(value);
  }
  h.Push(msg);
  h.Step();
  const std::vector<Piece> pieces = Pieces();
  auto named = [&](std::string_view name) {
    return std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.name == name; });
  };
  const auto cross = named("cross_activity_tips_icon");
  ASSERT_NE(cross, pieces.end());
  ASSERT_NE(named("icon_DiamondsRecoveryView"), pieces.end());
  for (const Piece& p : pieces) {
    if (&p == &*cross) continue;
    EXPECT_FALSE(Overlap(p.rect, cross->rect)) << Describe(p) << " lies under " << Describe(*cross);
  }
}

// The role at level 260 has its skills on the bar: the cells hold them, not empty rings.
TEST_F(HudLayoutTest, TheSkillCellsHoldTheRolesSkills) {
  const MainuiSkillBar& bar = *MainuiCtrl::Instance->GetView()->GetSkillbar();
  const int expected[] = {101, 102, 103, 113, 118, 111, 112, 161, 9};
  for (int i = 1; i <= 9; ++i) {
    const MainuiSkillItem* cell = bar.GetCell(i);
    ASSERT_TRUE(cell) << i;
    ASSERT_TRUE(cell->GetData()) << "cell " << i << " is empty";
    EXPECT_FALSE(cell->GetData()->show_add_btn) << i;
    EXPECT_EQ(cell->GetData()->id, expected[i - 1]) << "cell " << i;
  }
}

// The pieces this test looks at follow the icons: a row icon moved onto its neighbour is caught.
TEST_F(HudLayoutTest, AnIconMovedOntoItsNeighbourIsCaught) {
  MainUiIconbar& bar = *MainuiCtrl::Instance->GetView()->GetIconbar();
  const std::vector<MainUiIcon*>& top1 = bar.GetAreaList("top1");
  ASSERT_GE(top1.size(), 2u);
  top1[1]->SetPosition(top1[0]->GetPosition().x - 20, top1[0]->GetPosition().y);
  const std::vector<Piece> pieces = Pieces();
  auto find = [&](MainUiIcon* icon) {
    const std::string name = "icon_" + icon->GetData()->view_name;
    return std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.name == name; });
  };
  ASSERT_NE(find(top1[0]), pieces.end());
  ASSERT_NE(find(top1[1]), pieces.end());
  EXPECT_TRUE(Overlap(find(top1[0])->rect, find(top1[1])->rect));
}

// The auto-fight button's background ring and state picture lie under its own picture, not
// beside it as a third ring near the pickup button.
TEST_F(HudLayoutTest, TheAutoFightRingsLieUnderItsPicture) {
  engine::Node& hud = *MainuiCtrl::Instance->GetView()->GetRootNode();
  auto middle = [](const engine::Node& n) {
    const engine::Rect r = n.GetBoundingBoxInWorld();
    return engine::Vec2{r.MinX() + r.size.width / 2, r.MinY() + r.size.height / 2};
  };
  const engine::Node* face = hud.FindDescendantByName("img_auto_fight");
  ASSERT_TRUE(face);
  for (const char* name : {"auto_fight_bg", "auto_fight_state"}) {
    const engine::Node* ring = hud.FindDescendantByName(name);
    ASSERT_TRUE(ring) << name;
    EXPECT_NEAR(middle(*ring).x, middle(*face).x, 1) << name;
    EXPECT_NEAR(middle(*ring).y, middle(*face).y, 1) << name;
  }
}

// The HUD's fills are nine-sliced to their own sizes, not the picture's cut.
TEST_F(HudLayoutTest, TheHudsFillsAreNineSlicedAtTheirSizes) {
  engine::Node& hud = *MainuiCtrl::Instance->GetView()->GetRootNode();
  const double w = engine::GameScene::Current()->GetScreenSize().width;
  const std::vector<std::pair<const char*, engine::Size>> fills = {{"otherrole_hp_bar", {218, 16}},
                                                                   {"exp_prog", {w - 120, 10}},
                                                                   {"battery_prog_1", {30, 10}},
                                                                   {"progress_fill", {350, 15}}};
  for (const auto& [name, size] : fills) {
    const auto* bar = dynamic_cast<const engine::LoadingBar*>(hud.FindDescendantByName(name));
    ASSERT_TRUE(bar) << name;
    EXPECT_TRUE(bar->IsScale9Enabled()) << name;
    EXPECT_EQ(bar->GetContentSize(), size) << name;
  }
}

// The team pane's one-yuan icon, and the competition icon that takes its place once the first
// bag is claimed, stand clear of the team button and every other piece: a tap on them opens
// their own window.
TEST_F(HudLayoutTest, TheTeamPanesGiftAndCompetitionIconsCoverNoButton) {
  OtherData::Instance->open_server_day = GetOneYuanGiftConfig().openDay;
  for (const std::vector<int>& bags : {std::vector<int>{1, 0, 0}, std::vector<int>{2, 1, 0}}) {
    SCOneYuanGiftDataBack msg;
    msg.set_buy_state(1);
    for (int s : bags) msg.add_giftbag_data_list(s);
    h.Push(msg);
    h.Step(2);
    const std::vector<Piece> pieces = Pieces();
    const char* icon = bags.front() == 2 ? "daily_compare_icon" : "one_yuan_gift_icon";
    const auto shown = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.name == icon; });
    ASSERT_NE(shown, pieces.end()) << icon;
    ASSERT_TRUE(std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.name == "btn_team"; }));
    ExpectNothingStackedOrCut(pieces);
  }
}

// The left side of the screen as the role finds it: the task tracker, an activity's guide panel,
// the land war's panes on its camp floor, the 3v3 arena's teams and map, the battle royale's
// state line and skill pane, the endless train's bottom tip.
enum class Side { Tracker, Guide, LandWar, Arena3v3, ChiJi, EndlessTrain };

bool OnCrossServer(Side side) { return side != Side::Tracker && side != Side::Guide; }

// A full 3v3 pane: three roles a team, each waiting to revive, and the arena monster.
SC3v3LeftPeanInfo FullArena() {
  SC3v3LeftPeanInfo msg;
  for (auto* team : {msg.mutable_team1data(), msg.mutable_team2data()})
    for (int i = 1; i <= 3; ++i) {
      Cross3v3LeftRole* r = team->Add();
      r->set_avatar(i);
      r->set_sex(1);
      r->set_rolename("s1.角色" + std::to_string(i));
      r->set_hp(60);
      r->set_time(5);
    }
  Cross3v3LeftMonster* m = msg.add_monster1data();
  m->set_obj_id(9001);
  m->set_ismyteam(true);
  m->set_hp(80);
  msg.set_myteamtype(1);
  return msg;
}

struct HudCase {
  int level;
  bool simple;
  Side side;
};

std::string SceneName(const ::testing::TestParamInfo<HudCase>& info) {
  constexpr const char* kSides[] = {"Tracker", "Guide", "LandWar", "Arena3v3", "ChiJi", "EndlessTrain"};
  return "Level" + std::to_string(info.param.level) + (info.param.simple ? "Simple" : "Normal") +
         kSides[static_cast<int>(info.param.side)];
}

class HudLayoutEverywhereTest : public InGameTest, public ::testing::WithParamInterface<HudCase> {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    if (HasFatalFailure()) return;
    const HudCase& c = GetParam();
    // The land war and the cross arenas are played on a cross server, where the home server's
    // icon rows, the task tracker and the cross-activity icon give way.
    if (OnCrossServer(c.side)) {
      Globals().IS_ON_CROSSSERVER = true;
      GlobalEventSystem::Fire(CrossServiceEvent::CrossServiceStateChange);
    }
    test_support::BringHudToLevel(h, c.level);
    if (c.side == Side::Guide) {
      ActivityGuidePanelRecord r;
      r.type = 2;
      r.actId = 70;
      r.title = "活动";
      r.awardList = {{101, 1}, {102, 2}, {103, 3}, {104, 4}};
      r.btnsTypeT = {{1, 0}, {2, 0}};
      GlobalEventSystem::Fire(CommonpanelOpenOrCloseEvent::OPEN_PANEL, std::make_shared<ActivityGuidePanelRecord>(r));
    }
    if (OnCrossServer(c.side)) {
      SCEnterScene enter;
      // A land war's camp floor, the 3v3 arena, the battle royale's map, the endless train.
      constexpr int kScenes[] = {0, 0, 213, 282, 277, 279};
      enter.set_scene_id(kScenes[static_cast<int>(c.side)]);
      enter.set_pos_x(20);
      enter.set_pos_y(15);
      h.Push(enter);
    }
    if (c.side == Side::Arena3v3) h.Push(FullArena());
    h.Step(3);
    // Windows the scene opens by itself stand over the HUD on purpose; the HUD is what is looked at.
    if (ViewManager::Instance) ViewManager::Instance->CloseAllView();
    if (c.simple) MainuiCtrl::Instance->SetSimpleModel(true);
    h.Advance(1);
    h.Step();
  }
  void TearDown() override {
    Globals().IS_ON_CROSSSERVER = false;
    InGameTest::TearDown();
  }
};

TEST_P(HudLayoutEverywhereTest, NothingIsDrawnOverAnotherOrCutByTheEdge) {
  std::vector<Piece> out;
  Collect(*MainuiCtrl::Instance->GetView()->GetRootNode(), out);
  out.erase(std::remove_if(out.begin(), out.end(), [](const Piece& p) { return IsTouchBoard(p.name); }), out.end());
  // The battle royale's own pane brings its attack button.
  const std::string attack = GetParam().side == Side::ChiJi ? "chiji_common" : "common_cell";
  ASSERT_TRUE(std::any_of(out.begin(), out.end(), [&](const Piece& p) { return p.name == attack; }))
      << "the attack button is not on screen";
  if (GetParam().side == Side::EndlessTrain) {
    ASSERT_TRUE(std::any_of(out.begin(), out.end(), [](const Piece& p) {
      return p.pane == "MainUiCrossEndlessTrainBottTip";
    })) << "the train's tip is not on screen";
  }
  ExpectNothingStackedOrCut(out);
}

std::vector<HudCase> AllScenes() {
  std::vector<HudCase> out;
  // 120 is the road role's level once its growth walk has raised it.
  for (int level : {1, 80, 120, 150, 260, 300})
    for (bool simple : {false, true})
      for (Side side : {Side::Tracker, Side::Guide, Side::LandWar, Side::Arena3v3, Side::ChiJi, Side::EndlessTrain})
        out.push_back({level, simple, side});
  return out;
}

INSTANTIATE_TEST_SUITE_P(RoadLevels, HudLayoutEverywhereTest, ::testing::ValuesIn(AllScenes()), SceneName);

}  // namespace
