// The inspire overlays, the martial hall's buff list, the rank award windows and the dial, on
// the shipped tables: limits and prices, the buff countdown and its one refresh, the buff rows,
// rank icons and centred awards, and the dial's angles and requests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boss.pb.h"
#include "engine/platform/random.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "fuben.pb.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_inspire_views.h"
#include "game/fuben/fuben_view/fuben_rank_award_views.h"
#include "game/fuben/fuben_view/material_fb_rotate_panel_view.h"
#include "game/role/attr_name.h"
#include "game/role/role_data.h"
#include "game/tumota/tumota_ctrl.h"
#include "guild.pb.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "support/in_game_test.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"
#include "scene.pb.h"
#include "tumota.pb.h"
#include "wudaochang.pb.h"

namespace {

std::string TextOf(XuiBaseView* v, std::string_view name) {
  auto* t = v ? v->GetNode<engine::Text>(name) : nullptr;
  return t ? t->GetString() : std::string("<none>");
}

// A missing view or node counts as not shown.
bool Shown(XuiBaseView* v, std::string_view name) {
  engine::Node* n = v ? v->GetNode(name) : nullptr;
  return n && n->IsVisible();
}

// An empty cur leaves the count field unset, which differs from sending 0: the views treat a push
// without a count as no run at all.
SCTumotaInfo Tower(int left, std::optional<int> cur) {
  SCTumotaInfo m;
  m.set_lefttimes(left);
  if (cur) m.set_curtimes(*cur);
  return m;
}

// Lists the op of each request in sending order. The sent list keeps growing through a test, so
// later checks repeat the earlier ops and add the new ones.
std::vector<int> Ops(const std::vector<CSTumotaInfoReq>& sent) {
  std::vector<int> ops;
  for (const auto& r : sent) ops.push_back(r.op());
  return ops;
}

class InspireTest : public InGameTest {
 protected:
  FubenTuMoTaInspireView* OpenTower() {
    TumotaCtrl::Instance->OpenTumotaInspireView();
    // The window is not usable in the same call that opens it. These frames let it load before the
    // pointer is fetched.
    h.Step(3);
    return TumotaCtrl::Instance->GetTumotaInspireView();
  }
};

TEST_F(InspireTest, ABuffCountsDownFromItsFullTimeAndRefreshesOnceWhenSpent) {
  FubenTuMoTaInspireView* v = OpenTower();
  ASSERT_TRUE(v && v->IsLoaded());
  h.Push(Tower(65, 1));
  h.Step();
  const std::string left = Language::Text("Tumota", "BuffLeft");
  EXPECT_EQ(TextOf(v, "djs_tumota"), left + TimeUtil::FormatSecond(65));
  // A hair over one second makes a single tick due, taking 65 to 64.
  h.Advance(1.01);
  EXPECT_EQ(TextOf(v, "djs_tumota"), left + TimeUtil::FormatSecond(64));
  // 63 more ticks take 64 down to 1. The buff is still running at that point, so no request may
  // have gone out yet.
  h.Advance(63);
  EXPECT_EQ(TextOf(v, "djs_tumota"), left + TimeUtil::FormatSecond(1));
  EXPECT_TRUE(Ops(h.Sent<CSTumotaInfoReq>()).empty());
  h.Advance(1.01);
  EXPECT_EQ(TextOf(v, "djs_tumota"), "");
  // Op 1 is the tower's refresh. The tick that empties the text is also the one that sends it.
  EXPECT_EQ(Ops(h.Sent<CSTumotaInfoReq>()), (std::vector<int>{1})) << "in the tick after the one showing 1";

  // The answer still reports a spent buff: no second request, however often it comes.
  h.Push(Tower(0, 1));
  h.Step();
  h.Push(Tower(-5, 1));
  h.Advance(3);
  EXPECT_EQ(Ops(h.Sent<CSTumotaInfoReq>()), (std::vector<int>{1}));
  EXPECT_EQ(TumotaCtrl::Instance->GetData().leftTimes, 0) << "a negative buff time is 0";

  // A running buff again re-arms the refresh.
  h.Push(Tower(1, 2));
  // One second is left, so the buff is spent within these 2.1 seconds. The second op 1 shows that
  // the refresh had been armed again by a push with time left.
  h.Advance(2.1);
  EXPECT_EQ(Ops(h.Sent<CSTumotaInfoReq>()), (std::vector<int>{1, 1}));
}

TEST_F(InspireTest, WithoutAnInspireCountNothingStarts) {
  FubenTuMoTaInspireView* v = OpenTower();
  ASSERT_TRUE(v);
  h.Push(Tower(30, std::nullopt));
  h.Advance(2);
  // 30 seconds are left, yet the missing count alone keeps the countdown from starting.
  EXPECT_FALSE(v->IsTicking());
  EXPECT_EQ(TextOf(v, "djs_tumota"), "");
  EXPECT_TRUE(h.Sent<CSTumotaInfoReq>().empty());
}

TEST_F(InspireTest, TheLimitAndThePriceAskFirstAndATickedBoxBuysAtOnce) {
  FubenTuMoTaInspireView* v = OpenTower();
  ASSERT_TRUE(v);
  h.Push(Tower(100, 5));  // at SkyTowerCfg's maxCount 5
  h.Step();
  // With 5 of 5 inspires used, the press leads to the limit dialog and not the price dialog.
  // Nothing is sent until one of them is confirmed.
  ASSERT_TRUE(h.Click("btn_inspire_3"));
  h.Step(3);
  ASSERT_TRUE(v->GetLimitAlert() && v->GetLimitAlert()->IsOpen());
  EXPECT_FALSE(v->GetPriceAlert()->IsOpen());
  EXPECT_TRUE(Ops(h.Sent<CSTumotaInfoReq>()).empty());
  v->GetLimitAlert()->OnClickOk();
  h.Step();
  // Op 4 is the purchase made by this button.
  EXPECT_EQ(Ops(h.Sent<CSTumotaInfoReq>()), (std::vector<int>{4})) << "the limit does not stop the purchase";

  // One of five inspires is used, so the same button now asks about the price.
  h.Push(Tower(100, 1));
  h.Step();
  ASSERT_TRUE(h.Click("btn_inspire_3"));
  h.Step(3);
  ASSERT_TRUE(v->GetPriceAlert()->IsOpen());
  v->GetPriceAlert()->OnClickCancel();
  h.Step();
  EXPECT_EQ(Ops(h.Sent<CSTumotaInfoReq>()), (std::vector<int>{4})) << "cancel sends nothing";

  // With the box ticked the price dialog is skipped and the press itself sends the purchase.
  v->GetPriceAlert()->SetIsNolongerTips(true);
  ASSERT_TRUE(h.Click("btn_inspire_3"));
  h.Step();
  EXPECT_FALSE(v->GetPriceAlert()->IsOpen());
  EXPECT_EQ(Ops(h.Sent<CSTumotaInfoReq>()), (std::vector<int>{4, 4}));

  // After the release the dialogs ask again.
  TumotaCtrl::Instance->CloseTumotaInspireView();
  h.Advance(6);
  // The view is fetched again because the earlier pointer belongs to the window that has been
  // released.
  v = OpenTower();
  ASSERT_TRUE(v && v->GetPriceAlert());
  EXPECT_FALSE(v->GetPriceAlert()->GetIsNolongerTips());
}

TEST_F(InspireTest, TheEndlessTwinBuysWithOpOneAndRefreshesWithOpTwo) {
  TumotaCtrl::Instance->OpenEndlessBattleInspireView();
  h.Step(3);
  FubenEndlessBattleInspireView* v = TumotaCtrl::Instance->GetEndlessInspireView();
  ASSERT_TRUE(v);
  SCEndlessBattleInfo m;
  // Zero seconds with a count present is a spent buff, so the refresh goes out as soon as the push
  // is handled. That is why op 2 stands before the purchase's op 1 below.
  m.set_endless_lefttimes(0);
  m.set_endless_curtimes(0);
  h.Push(m);
  h.Step();
  // The box is ticked beforehand so that the press buys without a dialog in between.
  v->GetPriceAlert()->SetIsNolongerTips(true);
  ASSERT_TRUE(h.Click("btn_inspire_3"));
  std::vector<int> ops;
  for (const auto& r : h.Sent<CSEndlessBattleInspire>()) ops.push_back(r.op());
  EXPECT_EQ(ops, (std::vector<int>{2, 1}));
}

TEST_F(InspireTest, TheServersPushOfACountOpensTheRunsInspireUntilTheSceneIsLeft) {
  // Both windows are looked up anew at each use, since they may not exist yet when the test
  // begins.
  auto tower = [] { return TumotaCtrl::Instance->GetTumotaInspireView(); };
  auto endless = [] { return TumotaCtrl::Instance->GetEndlessInspireView(); };
  auto leave = [this](int scene) {
    SCEnterScene enter;
    enter.set_scene_id(scene);
    enter.set_pos_x(20);
    enter.set_pos_y(12);
    h.Push(enter);
    h.Step(3);
    // A failed ASSERT inside a lambda returns from the lambda only. The test goes on, with the
    // failure recorded.
    ASSERT_EQ(Scene::Instance->GetSceneId(), scene);
  };
  const int first = Scene::Instance->GetSceneId();
  // The target must differ from the current scene for the push to count as leaving: from scene 8
  // it is 1, from any other it is 8.
  const int other = first == 8 ? 1 : 8;

  h.Push(Tower(30, std::nullopt));
  h.Step(3);
  // The view may not have been created yet, so a null pointer passes as not open.
  EXPECT_FALSE(tower() && tower()->IsOpen()) << "a push without a count is no run";

  h.Push(Tower(30, 1));
  h.Step(3);
  FubenTuMoTaInspireView* v = tower();
  ASSERT_TRUE(v && v->IsOpen());
  EXPECT_TRUE(v->IsTicking());
  EXPECT_FALSE(endless()) << "the tower's push opens only the tower's inspire";
  h.Push(Tower(29, 2));
  h.Step(3);
  // The pointer is compared as well as the open state, so a window replaced by a second one would
  // fail here.
  EXPECT_EQ(tower(), v) << "a second push keeps the one window";
  EXPECT_TRUE(v->IsOpen());

  leave(other);
  EXPECT_FALSE(tower()->IsOpen()) << "leaving the run's scene closes it";

  // An answer to our own request is no new run, even when it comes after the scene was left.
  TumotaCtrl::ReqGetTumotaInfo(1);
  h.Push(Tower(0, 2));
  h.Step(3);
  EXPECT_FALSE(tower()->IsOpen());
  // A request the server never answers does not outlive the scene it was asked in.
  TumotaCtrl::ReqGetTumotaInfo(1);
  // Changing the scene drops the mark of the unanswered request, so the next push counts as a new
  // run.
  leave(first);
  // A count of 0 is still a count: it opens the window, where an unset one would not.
  h.Push(Tower(30, 0));
  h.Step(3);
  EXPECT_TRUE(tower()->IsOpen());

  // The endless battle's twin, on its own push.
  SCEndlessBattleInfo m;
  m.set_endless_lefttimes(20);
  h.Push(m);
  h.Step(3);
  EXPECT_FALSE(endless() && endless()->IsOpen());
  // The message is the same as before except for the count, so the count alone decides that the
  // window opens.
  m.set_endless_curtimes(1);
  h.Push(m);
  h.Step(3);
  ASSERT_TRUE(endless() && endless()->IsOpen());
  // Both windows are open at this point, and one change of scene has to close the two of them.
  leave(other);
  EXPECT_FALSE(endless()->IsOpen());
  EXPECT_FALSE(tower()->IsOpen());
}

TEST_F(InspireTest, TheSlayDragonBoxSkipsBothKindsAndEachSendsItsType) {
  FubenCtrl::Instance->OpenKillDragonInspireView();
  h.Step(3);
  FubenSlayDragonInspireView* v = FubenCtrl::Instance->GetKillDragonInspireView();
  ASSERT_TRUE(v && v->GetPriceAlert());
  ASSERT_TRUE(h.Click("btn_inspire_2"));
  h.Step(3);
  ASSERT_TRUE(v->GetPriceAlert()->IsOpen());
  // The box is ticked before the confirmation, so this purchase still goes through the dialog and
  // the next one does not.
  v->GetPriceAlert()->SetIsNolongerTips(true);
  v->GetPriceAlert()->OnClickOk();
  h.Step();
  // The other kind of inspire is bought without a question, so both buttons share one dialog and
  // its tick.
  ASSERT_TRUE(h.Click("btn_inspire_1"));
  h.Step();
  const auto sent = h.Sent<CSKillDragonInspireReq>();
  ASSERT_EQ(sent.size(), 2u);
  // The type sent equals the number of the button pressed, in the order of the presses.
  EXPECT_EQ(sent[0].inspire_type(), 2);
  EXPECT_EQ(sent[1].inspire_type(), 1);
  // The dialog lives with the window: a release keeps the tick.
  FubenCtrl::Instance->CloseKillDragonInspireView();
  h.Advance(6);
  FubenCtrl::Instance->OpenKillDragonInspireView();
  h.Step(3);
  ASSERT_TRUE(h.Click("btn_inspire_2"));
  // The count grows to 3 right after the press. The tower's window differs: its dialogs ask again
  // after a release.
  EXPECT_EQ(h.Sent<CSKillDragonInspireReq>().size(), 3u);
}

TEST_F(InspireTest, AGuildBossWithoutInspiresAsksWithTheLimitText) {
  // Declared before the view, so it is destroyed after it and the small table stays in place for
  // as long as the view exists.
  ScopedNamedTable table("GuildBossConfig");
  // With maxTimes at 0 the limit is already reached when no inspire has been bought, so the first
  // press brings up the limit dialog.
  table.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(
      R"({"boss": [], "inspire": {"maxTimes": 0, "consume": {"type": 3, "id": 0, "count": 20}}})")));
  auto view = MakeView<FubenGuildBossInspireView>();
  view->Open();
  h.Step(3);
  ASSERT_TRUE(h.Click("btn_inspire_boss"));
  h.Step(3);
  ASSERT_TRUE(view->GetLimitAlert() && view->GetLimitAlert()->IsOpen());
  view->GetLimitAlert()->OnClickOk();
  h.Step();
  // Confirming the limit dialog still sends the request, as in the tower.
  EXPECT_EQ(h.Sent<CSInspireBoss>().size(), 1u);
}

TEST_F(InspireTest, TheBuffListShowsActiveBuffsFromTheFirstRowAndOpensOnAKnownFloor) {
  SCWuDaoChangBuff m;
  m.set_level(1);
  // Only the third buff is active. It has to move up to the first row and leave no gap for the two
  // inactive ones.
  m.set_buff_3(1);
  // No test code opens this list: the push does.
  h.Push(m);
  h.Step(3);
  FubenWuDaoChangBuffView* v = FubenCtrl::Instance->GetWuDaoChangBuffView();
  ASSERT_TRUE(v && v->IsOpen());
  // Floor 1's third buff is attribute 7, value 50.
  EXPECT_EQ(TextOf(v, "buff_name_1"), AttrTypeName(7) + "+" + RoleData::FormatValueStr(7, 50));
  EXPECT_TRUE(Shown(v, "buff_name_1"));
  for (const char* row : {"buff_name_2", "buff_name_3", "buff_name_4"}) EXPECT_FALSE(Shown(v, row)) << row;
  EXPECT_FALSE(Shown(v, "no_buff_text"));
  EXPECT_EQ(TextOf(v, "buff_num"), "1");

  SCWuDaoChangBuff none;
  // Floor 2 has a row but no active buff here, so the list stays open and shows its empty text.
  none.set_level(2);
  h.Push(none);
  h.Step();
  EXPECT_TRUE(Shown(v, "no_buff_text"));
  EXPECT_FALSE(Shown(v, "buff_name_1"));
  EXPECT_EQ(TextOf(v, "buff_num"), "0");

  SCWuDaoChangBuff far;
  far.set_level(99);
  h.Push(far);
  h.Step();
  EXPECT_FALSE(v->IsOpen()) << "a floor without a row closes the list";
}

// ---- rank awards ----

class RankAwardTest : public InGameTest {
 protected:
  // Opens a window by name, lets it load for a few frames and returns it as the wanted type.
  // Callers check the pointer before using it.
  template <class V>
  V* Open(std::string_view name) {
    ViewManager::Instance->Open(name);
    h.Step(3);
    return h.Window<V>(name);
  }
};

TEST_F(RankAwardTest, TopRanksShowIconsLaterRangesTextAndAwardsAreCentred) {
  auto* v = Open<FubenSlayDragonView>(ViewName::FubenSlayDragonView);
  ASSERT_TRUE(v && v->GetList());
  // The rows are ranks 1, 2 and 3, then one row for ranks 4 to 10.
  ASSERT_EQ(v->GetList()->GetCount(), 4);
  std::vector<BaseRender*> rows = v->GetList()->GetAllItems();
  ASSERT_EQ(rows.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    auto* row = dynamic_cast<RankAwardRenderBase*>(rows[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(row);
    auto* icon = dynamic_cast<engine::ImageView*>(row->Find("rank_icon"));
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->IsVisible());
    // Row i counts from 0 and the icon names from 1, so row 0 must show rank_icon_1.
    EXPECT_NE(icon->GetPath().find("rank_icon_" + std::to_string(i + 1)), std::string::npos);
    // Icon and number exclude each other: a row with an icon has its number text emptied.
    EXPECT_EQ(dynamic_cast<engine::Text*>(row->Find("rank_num"))->GetString(), "");
  }
  auto* fourth = dynamic_cast<RankAwardRenderBase*>(rows[3]);
  EXPECT_FALSE(fourth->Find("rank_icon")->IsVisible());
  EXPECT_EQ(dynamic_cast<engine::Text*>(fourth->Find("rank_num"))->GetString(), "4-10");

  // Two awards stand one cell width plus 5 either side of the centre; one at the centre.
  auto* second = dynamic_cast<RankAwardRenderBase*>(rows[1]);
  // The size is asserted before cells 0 and 1 are read.
  ASSERT_EQ(second->GetCells().size(), 2u);
  const double gap = second->GetCells()[1]->GetPosition().x - second->GetCells()[0]->GetPosition().x;
  // Each of the two cells is kSize + 5 away from the centre, so they are twice that apart.
  EXPECT_DOUBLE_EQ(gap, 2 * (BaseCell::kSize + 5));
  ASSERT_EQ(fourth->GetCells().size(), 1u);
  // The midpoint of the pair in row 2 gives the centre without naming a coordinate. The lone cell
  // of row 4 must stand exactly there.
  EXPECT_DOUBLE_EQ(fourth->GetCells()[0]->GetPosition().x,
                   (second->GetCells()[0]->GetPosition().x + second->GetCells()[1]->GetPosition().x) / 2);
  // Five awards are asked for and three positions come back.
  EXPECT_EQ(CentredAwardXs(5, 0, 80).size(), 3u) << "at most three";
}

TEST_F(RankAwardTest, ReopeningLeavesOneSetOfLastHitCells) {
  FubenSlayDragonView* v = nullptr;
  // Each round closes the window for just one frame, not for the seconds that the tests of a
  // release wait. Cells added on opening would pile up over these rounds.
  for (int i = 0; i < 3; ++i) {
    v = Open<FubenSlayDragonView>(ViewName::FubenSlayDragonView);
    ASSERT_TRUE(v);
    ViewManager::Instance->Close(ViewName::FubenSlayDragonView);
    h.Step();
  }
  v = Open<FubenSlayDragonView>(ViewName::FubenSlayDragonView);
  ASSERT_EQ(v->GetLastCutCells().size(), 2u);
  engine::Node* parent = v->GetNode("layout_slay_dragon_result");
  ASSERT_TRUE(parent);
  int cells = 0;
  // Counts the nodes in the layout itself, since a list of two cells could still hide older ones
  // left in the tree. rfind with position 0 matches names that begin with the prefix.
  for (const auto& c : parent->GetChildren())
    if (c->GetName().rfind("last_cut_cell_", 0) == 0) ++cells;
  EXPECT_EQ(cells, 2);
}

TEST_F(RankAwardTest, TheNightFightShowsItsRowsInTheirOwnPlaceholders) {
  auto* v = Open<FubenMaskFaceView>(ViewName::FubenMaskFaceView);
  ASSERT_TRUE(v && v->GetList());
  ASSERT_EQ(v->GetList()->GetCount(), 3);
  // Index 1 is rank 2. Its row is checked through the same base type as the rows of the other
  // window.
  auto* second = dynamic_cast<RankAwardRenderBase*>(v->GetList()->GetAllItems()[1]);
  ASSERT_TRUE(second);
  EXPECT_EQ(dynamic_cast<engine::Text*>(second->Find("rank_num"))->GetString(), "") << "rank 2 has its icon";
  EXPECT_EQ(second->GetCells().size(), 2u);
}

// ---- the dial ----

class DialTest : public InGameTest {
 protected:
  // A failed check here is recorded but does not stop the test, so callers assert the returned
  // pointer themselves.
  MaterialFbRotatePanelView* OpenDial() {
    ViewManager::Instance->Open(ViewName::MaterialRotate);
    h.Step(3);
    auto* v = h.Window<MaterialFbRotatePanelView>(ViewName::MaterialRotate);
    EXPECT_TRUE(v && v->IsLoaded());
    return v;
  }
  // Plays the server's answer to a spin. The slot number counts from 1, and the count of chances
  // left is fixed at 1.
  void Result(int pos) {
    SCMaterialFbRotateResultIss r;
    r.set_cur_cnt(1);
    r.set_awar_pos(pos);
    h.Push(r);
    h.Step();
  }
  // Collects the type of each dial request in sending order. In the tests below a press of the
  // button sends 1 and a finished spin sends 2.
  std::vector<int> Types() {
    std::vector<int> t;
    for (const auto& r : h.Sent<CSMaterialFbRotateOperReq>()) t.push_back(r.type());
    return t;
  }
};

TEST_F(DialTest, SpinsStopAtTheSlotPlusWholeTurnsAndASmallJitter) {
  MaterialFbRotatePanelView* v = OpenDial();
  ASSERT_TRUE(v);
  for (int seed : {1, 2, 3, 4, 5}) {
    // Fixed seeds make the turns and the jitter the same on each run, while five of them cover
    // different draws.
    engine::Random::Seed(static_cast<std::uint64_t>(seed));
    for (int pos : {1, 8}) {
      // The road role's scene may change over half a minute of spins, closing the dial.
      if (!v->IsOpen()) v = OpenDial();
      ASSERT_TRUE(v);
      Result(pos);
      // Eight slots of 45 degrees each put slot 1 at 0 and slot 8 at 315. A target of 2478 for
      // slot 8 leaves 2163, which is 6 whole turns and a jitter of 3.
      const double rest = v->GetTargetAngle() - (pos - 1) * 45.0;
      const double turns = std::round(rest / 360);
      const double jitter = rest - 360 * turns;
      EXPECT_GE(turns, 5);
      EXPECT_LE(turns, 8);
      EXPECT_LE(std::abs(jitter), 6.0 + 1e-9);
      // The jitter comes in steps of 0.3. std::remainder gives the signed distance to the nearest
      // multiple, so a rounding error on either side stays near 0.
      EXPECT_NEAR(std::remainder(jitter, 0.3), 0, 1e-6);
      EXPECT_FALSE(v->GetNode<engine::Button>("btn_rotate")->IsEnabled()) << "disabled while spinning";
      // Waits just past the end of the spin, after which the button is enabled again and the
      // picture rests at the target angle.
      h.Advance(MaterialFbRotatePanelView::kSpinSeconds + 0.1);
      EXPECT_TRUE(v->GetNode<engine::Button>("btn_rotate")->IsEnabled());
      EXPECT_NEAR(v->GetNode("img_rotate")->GetRotation(), v->GetTargetAngle(), 1e-6);
    }
  }
  // Five seeds with two slots make ten spins, each ending in one request of type 2. No type 1
  // appears because the results are pushed without a press.
  EXPECT_EQ(Types(), std::vector<int>(10, 2));
}

TEST_F(DialTest, SkippedSpinsRefuseASecondPressWithinASecondAndSurviveARelease) {
  MaterialFbRotatePanelView* v = OpenDial();
  ASSERT_TRUE(v);
  ASSERT_TRUE(h.Click("layout_cancel_animate"));
  EXPECT_TRUE(v->IsCancelAnimate());
  ASSERT_TRUE(h.Click("btn_rotate"));
  // The second press comes within the same second and is dropped, so just one request of type 1
  // goes out.
  ASSERT_TRUE(h.Click("btn_rotate"));
  EXPECT_EQ(Types(), (std::vector<int>{1}));
  Result(8);
  // A skipped spin goes straight to the slot: 7 * 45 is exactly 315, with no whole turns and no
  // jitter.
  EXPECT_DOUBLE_EQ(v->GetTargetAngle(), 315);
  // The closing request is delayed even without an animation. It has not gone out after 0.2
  // seconds and has after 0.4.
  h.Advance(0.2);
  EXPECT_EQ(Types(), (std::vector<int>{1}));
  h.Advance(0.2);
  EXPECT_EQ(Types(), (std::vector<int>{1, 2}));
  // By now more than a second has passed since the first press, so the next one is accepted.
  h.Advance(1);
  ASSERT_TRUE(h.Click("btn_rotate"));
  EXPECT_EQ(Types(), (std::vector<int>{1, 2, 1}));

  ViewManager::Instance->Close(ViewName::MaterialRotate);
  // Long enough for the closed window to be released, so the choice to skip must be kept outside
  // the window's own nodes.
  h.Advance(6);
  v = OpenDial();
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->IsCancelAnimate());
  EXPECT_TRUE(Shown(v, "img_cancel_tick"));
}

TEST_F(DialTest, AMessageWithoutAResultOnlyRefreshesTheCount) {
  MaterialFbRotatePanelView* v = OpenDial();
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->GetCells().empty()) << "loaded before any dial data";
  // The angle is taken before the push and compared exactly afterwards, so even a small turn would
  // fail.
  const double angle = v->GetNode("img_rotate")->GetRotation();
  SCMaterialFbRotateDataIss d;
  d.set_cur_cnt(3);
  h.Push(d);
  h.Step();
  auto* rich = v->GetNode<engine::RichText>("rich_get_cnt_tip");
  ASSERT_TRUE(rich);
  EXPECT_EQ(test_support::RichPlain(rich), FormatText(Language::Text("Common", "RestCount"), 3));
  EXPECT_EQ(v->GetNode("img_rotate")->GetRotation(), angle);
  // A refreshed count must not send anything, neither a spin nor the request that follows one.
  EXPECT_TRUE(Types().empty());
}

}  // namespace
