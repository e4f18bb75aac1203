// The land war in the field: the siege target window, the HUD's land-war left pane, the gate
// and chest pane, the mining button, the router rows that show them, the cross back button, the
// beast-battle pane and the endless train's bottom tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/named_tables.h"
#include "core/game_map_helper.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "cross_service_zonghengdalu.pb.h"
#include "engine/anim_sprite.h"
#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "engine/text.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "game/cross_service_zonghengdalu/win/cross_zong_heng_da_lu_gong_chen_left_view.h"
#include "game/cross_service_zonghengdalu/win/mainui_cross_zongheng_wa_kuang_btn.h"
#include "game/cross_service_zonghengdalu/zong_heng_da_lu_cfg.h"
#include "game/events/main_ui_event_type.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_data.h"
#include "game/mainui/mainui_cross_back_btn.h"
#include "game/mainui/mainui_cross_endless_train_bott_tip.h"
#include "game/mainui/mainui_cross_service_kun_shou_zhi_di_pane.h"
#include "game/mainui/mainui_cross_service_zong_heng_da_lu_hp_pane.h"
#include "game/mainui/mainui_cross_service_zong_heng_da_lu_left_pane.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/role/entity_state.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "scene.pb.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"
#include "time.pb.h"

namespace {

using nlohmann::json;

// Shared fixture: server messages go in through the harness `h`, frames are stepped by hand, and
// the tests then read the live HUD panes, windows, role and data singletons. Most checks follow
// one path, from a pushed message or a fired event to the redrawn widget, then to a click and the
// walk, window or request that click causes. State such as the clock, the camp and the role's path
// carries over between the cases of one test, so loops reset whatever could satisfy the next check
// by accident.
class LandWarFieldTest : public InGameTest {
 protected:
  // Looked up anew at each call, as are the accessors below, so no test holds a reference from
  // before the HUD existed.
  MainuiView& view() { return *MainuiCtrl::Instance->GetView(); }
  MainUiCrossServiceZongHengDaLuLeftPane& left() { return *std::get<0>(view().GetZongHengDaLuView()); }
  MainUiCrossServiceZongHengDaLuHpPane& hp() { return *std::get<1>(view().GetZongHengDaLuView()); }
  CrossServiceZongHengDaLuData& data() { return *CrossServiceZongHengDaLuData::Instance; }
  MainRole& role() { return *Scene::Instance->GetMainRole(); }
  // Finds a HUD part by its dynamic type, for parts that have no getter used here. The first match
  // wins.
  template <class T>
  T& Part() {
    for (const auto& p : view().GetPartList())
      if (auto* t = dynamic_cast<T*>(p.get())) return *t;
    // A reference has to be returned, so a miss records the failure and then throws to end the
    // test body.
    ADD_FAILURE() << "no such HUD part";
    throw std::runtime_error("no part");
  }
  // Sets the server clock to a time on one fixed day: the day's zero time plus the offset, so
  // At(20, 10) is 72600 seconds past it. This moves the clock; a test that needs the pane redrawn
  // at once calls FlushTime afterwards.
  void At(int hour, int minute, int second = 0) {
    SCServerTime msg;
    msg.set_server_time(TimeCtrl::ZeroTimeOf(1800000000) + hour * 3600 + minute * 60 + second);
    h.Push(msg);
    h.Step();
  }
  // Enters a scene through the server message, as in play, so that whatever reacts to a scene
  // change runs. The role lands on tile (20, 15), so a position read earlier is out of date
  // afterwards. The three steps let the change settle before anything is checked.
  void Enter(int scene_id) {
    SCEnterScene enter;
    enter.set_scene_id(scene_id);
    enter.set_pos_x(20);
    enter.set_pos_y(15);
    h.Push(enter);
    h.Step(3);
  }
  // A tile next to the role in the current scene, so walks there are taken.
  TilePoint Near() {
    // Measured from where the role stands now: call it after entering a scene, not before.
    const TilePoint at = role().GetLogicPos();
    return {at.x + 2, at.y};
  }
  // Pushes the list of camps whose general still stands and, if given, the ranking. An empty
  // `ranks` sends no ranking message at all, so it does not clear one pushed earlier. With an
  // empty `standing` the campdata part is never created; the last case of the scan test expects
  // that to count as nobody standing.
  void Camps(std::vector<int> standing, std::vector<std::pair<int, int>> ranks = {}) {
    SCZongHengDaLuCityCampInfo camp;
    for (int id : standing) camp.mutable_campdata()->add_teamidarr(id);
    h.Push(camp);
    if (!ranks.empty()) {
      SCZongHengDaLuCityCampRankInfo r;
      for (auto [rank, id] : ranks) {
        auto* e = r.mutable_campdata()->add_rankdata();
        e->set_ranknum(rank);
        e->set_campid(id);
      }
      h.Push(r);
    }
    h.Step();
  }
};

// ---- siege target window ----

TEST_F(LandWarFieldTest, BeforeAnyCampMessageEveryOtherCampHasFallenAndNoneIsRecommended) {
  // Camp 0 means that no camp has been set. PlayerCamp() turns it into 1, so the list holds camps
  // 2 to 8, seven entries.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, 0);
  const auto entries = CrossZongHengDaLuGongChenLeftView::BuildEntries(zhdl_cfg::PlayerCamp());
  ASSERT_EQ(entries.size(), 7u) << "camp 0 is camp 1 and leaves itself out";
  for (const auto& e : entries) {
    EXPECT_NE(e.id, 1);
    EXPECT_TRUE(e.kill) << e.id;
    EXPECT_EQ(e.targetId, 0);
  }
}

// The recommendation is found in two scans over camp ids: from the own rank number upwards, then
// again from 1. The own camp and fallen camps are skipped, and 0 means that nobody qualifies. For
// camp 4 with 1, 2 and 4 standing, the first scan meets only camp 4 itself and the second stops at
// 1.
TEST_F(LandWarFieldTest, TheRecommendedCampIsNeverOwnNorFallenAndTheSecondScanStartsAtOne) {
  const struct {
    int camp;
    std::vector<int> standing;
    int target;
  } cases[] = {
      {3, {3, 5, 7}, 5},  // ranks equal ids: scan from 3, skipping itself
      {3, {3}, 0},        // only the own general stands
      {8, {2, 8}, 2},     // ranked last: the first scan sees only 8, the second starts at 1
      {4, {1, 2, 4}, 1},  // nothing from 4 on: again from 1
      {2, {}, 0},
  };
  for (const auto& c : cases) {
    // Each push has to replace the list before it: the second case expects 0, which fails if camps
    // 5 and 7 from the first case still stood.
    Camps(c.standing);
    const auto entries = CrossZongHengDaLuGongChenLeftView::BuildEntries(c.camp);
    // Guards the front() below, which is undefined on an empty vector.
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().targetId, c.target) << "camp " << c.camp;
    for (const auto& e : entries) {
      EXPECT_NE(e.id, c.camp);
      if (e.id == c.target) {
        EXPECT_FALSE(e.kill) << "a recommended camp stands";
      }
    }
  }
  // The scan runs from the own rank number over camp ids: camp 6 ranked 2nd finds camp 3 first.
  Camps({3, 6, 7}, {{1, 7}, {2, 6}, {3, 3}});
  // Camp 6 holds rank 2, so the scan starts at id 2, which has fallen, and stops at 3. Starting
  // from its own id instead would give 7.
  EXPECT_EQ(CrossZongHengDaLuGongChenLeftView::BuildEntries(6).front().targetId, 3);
}

// Covers the window's whole life: the request on opening, its place beside the pane, the look of
// standing, fallen and recommended camps, and a press that walks and closes.
TEST_F(LandWarFieldTest, TheSiegeWindowStandsBesideTheLeftPaneAndItsCampWalksToTheCityAndCloses) {
  ScopedNamedTable floors("CrossCampBattleConfig");
  const TilePoint to = Near();
  json rows = json::array();
  // Each camp's city at its own tile: camp c's c - 1 tiles beyond `to`.
  for (int c = 1; c <= 8; ++c)
    rows.push_back({{"sceneId", 1}, {"backCity", {to.x + c - 1, to.y}}, {"gateBossId", 2401}});
  // The table must be in place before the window opens and a camp is pressed. Distinct tiles for
  // the eight cities make the end of the path show which camp's row was used.
  floors.Set(std::make_shared<const json>(json{{"floors", rows}, {"validTime", {{20, 0}, {21, 0}}}}));
  // With camp 1 as the own camp, grid item n shows camp n + 1: item 1 is camp 2, item 3 is camp 4.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, 1);
  Camps({2, 3});
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CrossZongHengDaLuGongChenLeftView));
  h.Step(2);
  auto* win = dynamic_cast<CrossZongHengDaLuGongChenLeftView*>(
      ViewManager::Instance->GetView(ViewName::CrossZongHengDaLuGongChenLeftView));
  ASSERT_NE(win, nullptr);
  EXPECT_FALSE(h.Sent<CSReqGetZongHengDaLuCampData>().empty()) << "opening asks the camp record";
  // The pane tells the window whether it is slid in (true) or out (false). The window shifts by
  // 260, the same distance the pane itself slides.
  ViewManager::Instance->FlushView(ViewName::CrossZongHengDaLuGongChenLeftView, 0, "paneState", json::array({true}));
  h.Step();
  const double in = win->GetPanel()->GetPosition().x;
  ViewManager::Instance->FlushView(ViewName::CrossZongHengDaLuGongChenLeftView, 0, "paneState", json::array({false}));
  h.Step();
  EXPECT_DOUBLE_EQ(win->GetPanel()->GetPosition().x, in - 260);

  // Items are counted from 1 here, and the own camp has none, which leaves seven of eight.
  ASSERT_EQ(win->GetGrid()->GetCount(), 7);
  auto* cell = dynamic_cast<CrossZongHengDaLuGongChenBtnCell*>(win->GetGrid()->GetItemAt(1));
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->GetButton()->IsEnabled()) << "camp 2 stands";
  auto* fallen = dynamic_cast<CrossZongHengDaLuGongChenBtnCell*>(win->GetGrid()->GetItemAt(3));
  EXPECT_FALSE(fallen->GetButton()->IsEnabled()) << "camp 4 has fallen";
  const std::string fallen_title = fallen->GetButton()->GetTitleText();
  const std::string mark = Language::Get("ZongHengDalu", "JiangJunBtnText", 2).value_or("?");
  // An empty mark would match the end of any title, and the suffix check below would prove
  // nothing.
  ASSERT_FALSE(mark.empty());
  // Compares the title's ending with the mark. The min() keeps the subtraction from wrapping when
  // the title is the shorter one: the whole title is then compared and the check fails, where a
  // wrapped start position would make substr throw.
  EXPECT_EQ(fallen_title.substr(fallen_title.size() - std::min(fallen_title.size(), mark.size())), mark);
  // One standing camp is recommended: its button takes btn_25 and plays the effect.
  int recommended = 0;
  // The button picture decides which cell counts as recommended, and the effect must agree with it
  // on each cell, so a cell with only one of the two signs fails.
  for (int n = 1; n <= 7; ++n) {
    auto* c = dynamic_cast<CrossZongHengDaLuGongChenBtnCell*>(win->GetGrid()->GetItemAt(n));
    ASSERT_NE(c, nullptr);
    const bool target = c->GetButton()->GetNormalPath() == ResPath::GetCommon("btn_25");
    if (!target) {
      EXPECT_EQ(c->GetButton()->GetNormalPath(), ResPath::GetCommon("btn_2")) << n;
    }
    EXPECT_EQ(c->GetEffect()->IsVisible(), target) << n;
    if (target) ++recommended;
  }
  EXPECT_EQ(recommended, 1);
  // Auto fight is switched on first so that the check after the press can see it being switched
  // off.
  role().SetIsAutoFight(true);
  auto* camp3 = dynamic_cast<CrossZongHengDaLuGongChenBtnCell*>(win->GetGrid()->GetItemAt(2));
  ASSERT_NE(camp3, nullptr);
  ASSERT_TRUE(h.Click(camp3->GetButton()));
  h.Step(2);
  EXPECT_FALSE(role().GetIsAutoFight());
  ASSERT_TRUE(role().GetIsPathing()) << "walking to the camp's city";
  // Path positions are world coordinates while the table holds logic tiles, hence the conversion.
  // Camp 3's row lies two tiles beyond `to`.
  EXPECT_EQ(role().GetPathPosList().back(), HandleRenderUnit::Instance->LogicToWorldXY(to.x + 2, to.y))
      << "camp 3's city";
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::CrossZongHengDaLuGongChenLeftView));
}

// ---- left pane ----

TEST_F(LandWarFieldTest, TheExchangeProgressCountsBothExchangesAndEmptiesAtTheirLimits) {
  // The progress in brackets adds both exchanges and both limits: 10 + 5 gives the 15. The
  // defaults must already draw as 0 before the server has answered.
  EXPECT_NE(left().GetBody(2).find("(0/15)"), std::string::npos) << "before any answer: 0 of 10 + 5";
  SCCongLinExChangeInfo msg;
  msg.set_exchangenum1(10);
  msg.set_exchangenum2(5);
  h.Push(msg);
  h.Step();
  // With both counts exactly at their limits the bracketed part goes away, so the body holds no
  // bracket at all.
  EXPECT_EQ(left().GetBody(2).find('('), std::string::npos) << left().GetBody(2);
  // Twice the largest 32-bit number is 4294967294, which fits only if the sum is made in a wider
  // type. The count is shown as it is, not cut to 15.
  msg.set_exchangenum1(2147483647);
  msg.set_exchangenum2(2147483647);
  h.Push(msg);
  h.Step();
  EXPECT_NE(left().GetBody(2).find("(4294967294/15)"), std::string::npos) << "summed without wrapping";
}

TEST_F(LandWarFieldTest, TheSiegeLineCountsDownThenRunsWithItsButtonThenEnds) {
  // The siege runs from 20:00:00 inclusive to 21:00:00 exclusive. `contains` is a part of the
  // title expected outside that time; while the siege runs it is not used and the title must match
  // in full.
  const struct {
    int h, m, s;
    bool running;
    std::string contains;
  } cases[] = {
      {18, 54, 30, false, "01时05分"},  // 1 h 5 min 30 s: minutes rounded down
      {19, 59, 59, false, "00时00分"},  {20, 0, 0, true, ""},
      {20, 59, 59, true, ""},           {21, 0, 0, false, "今日已结束"},  // the end minute no longer counts
      {23, 59, 0, false, "今日已结束"},
  };
  for (const auto& c : cases) {
    At(c.h, c.m, c.s);
    // Redraws at once for the time just set. At 19:59:59 one second is left, which rounds down to
    // 00时00分 while the button stays hidden.
    left().FlushTime();
    EXPECT_EQ(left().GetSiegeBtn()->IsVisible(), c.running) << c.h << ":" << c.m;
    EXPECT_EQ(left().GetHighlight(3)->IsVisible(), c.running);
    if (c.running) {
      EXPECT_EQ(left().GetTitle(3), "攻城战");
    } else {
      EXPECT_NE(left().GetTitle(3).find(c.contains), std::string::npos) << left().GetTitle(3);
    }
  }
  // While the siege runs the highlight loops endlessly and every tick starts it anew.
  At(20, 10);
  left().FlushTime();
  h.Step(2);
  engine::AnimSprite* hl = left().GetHighlight(3);
  ASSERT_TRUE(hl->IsPlaying());
  EXPECT_TRUE(hl->IsEndless());
  // Three and a half frames end in the middle of a frame, so rounding cannot put the result on a
  // frame boundary.
  hl->Advance(3.5 * hl->GetSecondsPerFrame());
  // Without this the later check for frame 0 would also pass on an animation that never moved.
  ASSERT_GT(hl->GetFrameIndex(), 0);
  left().FlushTime();
  EXPECT_EQ(hl->GetFrameIndex(), 0) << "the tick restarts the highlight";
}

// The window takes its place from the pane's state at the time of the press, without a paneState
// message sent by the test.
TEST_F(LandWarFieldTest, TheSiegeButtonOpensTheTargetWindowAtThePanesSide) {
  At(20, 10);
  // The button shows only while the siege runs, so the clock is set and drawn before the pane is
  // shown and pressed.
  left().FlushTime();
  left().SetShow(true);
  h.Step();
  using W = CrossZongHengDaLuGongChenLeftView;
  // Pressed with the pane slid in, then slid out by its arrow: the window stands beside it.
  const struct {
    bool slide_out;
    double x;
  } cases[] = {{false, W::kPaneX}, {true, W::kPaneX - 260}};
  for (const auto& c : cases) {
    if (c.slide_out) {
      ASSERT_TRUE(h.Click("MainUiCrossServiceZongHengDaLuLeftPane/arrow"));
      // Enough steps for the slide to finish, so the press below meets a pane at rest.
      h.Step(30);
      ASSERT_FALSE(left().IsToggle());
    }
    ASSERT_TRUE(h.Click("MainUiCrossServiceZongHengDaLuLeftPane/btn_siege")) << c.slide_out;
    h.Step(2);
    auto* win = dynamic_cast<W*>(ViewManager::Instance->GetView(ViewName::CrossZongHengDaLuGongChenLeftView));
    ASSERT_NE(win, nullptr) << c.slide_out;
    EXPECT_DOUBLE_EQ(win->GetPanel()->GetPosition().x, c.x) << c.slide_out;
    // Closed so that the second case opens the window afresh and has to work out its place again.
    ViewManager::Instance->Close(ViewName::CrossZongHengDaLuGongChenLeftView);
    h.Step(2);
  }
}

// Two conditions decide whether the pane shows: simple mode hides it whatever else asks for it,
// and the scene decides once simple mode is off.
TEST_F(LandWarFieldTest, SimpleModeAndTheHiddenScenesKeepThePaneHidden) {
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Step();
  // The request made during simple mode is not kept for later: after simple mode ends in this
  // scene the pane is still hidden.
  left().SetShow(true);
  EXPECT_FALSE(left().IsShown()) << "simple mode wins";
  // Leaving simple mode in a scene that is no land-war map leaves the pane as it was.
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Step();
  EXPECT_FALSE(left().IsShown());
  // 213 is a land-war map, so the scene change shows the pane with no SetShow call from the test.
  Enter(213);
  EXPECT_TRUE(left().IsShown()) << "the row shows it on a land-war map";
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Step();
  EXPECT_FALSE(left().IsShown());
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Step();
  EXPECT_TRUE(left().IsShown()) << "back from simple mode on 213";
}

// Reversing halfway must still end exactly at 0 or -260. A slide that added a fixed 260 to the
// current position would overshoot.
TEST_F(LandWarFieldTest, ASlideDuringASlideRestartsFromWhereThePaneIs) {
  left().SetShow(true);
  ASSERT_TRUE(left().IsToggle());
  ASSERT_TRUE(h.Click("MainUiCrossServiceZongHengDaLuLeftPane/arrow"));
  h.Step(3);
  // The flag turns at the press, not at the end of the slide: here it is already false while the
  // pane is still on its way.
  EXPECT_FALSE(left().IsToggle());
  // The fallbacks for a missing position are chosen to fail: 0 is not below 0 here, -1 is not 0
  // after the second slide, and 0 is not -260 after the third.
  const double mid = left().GetLayout()->getPositionX().value_or(0);
  EXPECT_LT(mid, 0);
  EXPECT_GT(mid, -260);
  left().OnSwitchClick();
  h.Step(30);
  EXPECT_TRUE(left().IsToggle());
  EXPECT_DOUBLE_EQ(left().GetLayout()->getPositionX().value_or(-1), 0) << "the new slide ends home";
  left().OnSwitchClick();
  h.Step(30);
  EXPECT_DOUBLE_EQ(left().GetLayout()->getPositionX().value_or(0), -260);
}

// ---- gate and chest pane ----

TEST_F(LandWarFieldTest, GateBarsStartAtTheDefaultAndPlayTheEffectOnlyOnAChange) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, 0);
  hp().SetShow(true);
  // Before any message the hit points stand at 1, and whole percents round down, so both bars read
  // 0%.
  EXPECT_EQ(hp().GetPercentText(1), "0%") << "1 of 1000";
  EXPECT_EQ(hp().GetPercentText(2), "0%") << "1 of 500";
  SCZongHengDaLuCityGateHp msg;
  // Out of the maxima 1000 and 500 this gives 80% and 50%.
  msg.mutable_hpdata()->set_citygatehp(800);
  msg.mutable_hpdata()->set_generalhp(250);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(hp().GetPercentText(1), "80%");
  EXPECT_EQ(hp().GetPercentText(2), "50%");
  EXPECT_EQ(hp().GetEffectPlays(1), 0) << "the first real value after a 0 plays nothing";
  // A single point is enough to count as a change: 799 of 1000 is 79.9, shown as 79%, and the
  // effect plays once. The general's number is sent again unchanged and must not trigger its own
  // effect.
  msg.mutable_hpdata()->set_citygatehp(799);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(hp().GetPercentText(1), "79%");
  EXPECT_EQ(hp().GetEffectPlays(1), 1);
  EXPECT_EQ(hp().GetEffectPlays(2), 0) << "the general did not change";
  // Server numbers past the maximum or below 0 stay within 0 to 100.
  msg.mutable_hpdata()->set_citygatehp(INT64_MAX);
  msg.mutable_hpdata()->set_generalhp(INT64_MIN);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(hp().GetPercentText(1), "100%");
  EXPECT_EQ(hp().GetPercentText(2), "0%");
}

// With no usable maximum (missing, 0 or negative) the points are read as a percentage, which also
// avoids dividing by zero. With a real maximum the result rounds down: 1 of 1000 is 0.
TEST_F(LandWarFieldTest, AMissingOrZeroMaximumCountsAsOneHundred) {
  EXPECT_EQ(zhdl_cfg::HpPercent(50, std::nullopt), 50);
  EXPECT_EQ(zhdl_cfg::HpPercent(50, 0), 50);
  EXPECT_EQ(zhdl_cfg::HpPercent(50, -7), 50);
  EXPECT_EQ(zhdl_cfg::HpPercent(1, 1000), 0);
  EXPECT_EQ(zhdl_cfg::MonsterMaxHp(2403), std::nullopt) << "a monster without a type-5 attribute";
  EXPECT_EQ(zhdl_cfg::MonsterMaxHp(2401), 1000);
}

// The result has three meanings: no value while the chest is not yet announced, the seconds left
// during the last five minutes, and 0 once it is open. At 20:25:00 for 20:30 that is 300, and one
// second earlier nothing. For 20:02 the count begins at 20:00, so 19:58 gives nothing although
// only 240 seconds remain, and 20:00:30 gives 90.
TEST_F(LandWarFieldTest, TheChestCountsDownOnlyWithinItsOwnHour) {
  using P = MainUiCrossServiceZongHengDaLuHpPane;
  const struct {
    int h, m, s, open_h, open_m;
    std::optional<int> left;
  } cases[] = {
      {20, 25, 0, 20, 30, 300},
      {20, 29, 59, 20, 30, 1},
      {20, 30, 0, 20, 30, 0},
      {23, 0, 0, 20, 30, 0},
      {20, 24, 59, 20, 30, std::nullopt},
      {19, 58, 0, 20, 2, std::nullopt},  // never into the hour before
      {20, 0, 30, 20, 2, 90},
  };
  for (const auto& c : cases)
    EXPECT_EQ(P::ChestCountdown(c.h, c.m, c.s, c.open_h, c.open_m), c.left) << c.h << ":" << c.m << ":" << c.s;
}

TEST_F(LandWarFieldTest, TheChestIconShowsOnlyOnTheTreasureScenesAndWalksToTheChest) {
  ScopedNamedTable treasure("CrossTreasureCfg");
  // The three braces after "boss" build an array holding one object; one pair fewer would make it
  // a plain object. Monster 2403 is the target the press must end up with.
  treasure.Set(std::make_shared<const json>(json{{"sceneId", 213},
                                                 {"sceneIdList", {213}},
                                                 {"openTime", {20, 30}},
                                                 {"boss", {{{"monster", {{"monsterId", 2403}}}}}}}));
  At(20, 40);
  SCZongHengDaLuBaoXiangInfo box;
  // The state is sent without a position on purpose: the icon may show, but a press has nowhere to
  // walk yet.
  box.mutable_baoxianginfo()->set_state(1);
  h.Push(box);
  h.Step();
  hp().SetBaoXiangShow(true);
  EXPECT_FALSE(hp().GetChestIcon()->IsVisible()) << "scene 1 is outside sceneIdList";
  // On the treasure scene, after the opening time, the opened chest shows.
  Enter(213);
  // A little over a second passes so that the pane's own tick picks up the new scene, with no
  // FlushTime call.
  h.Advance(1.1);
  ASSERT_TRUE(hp().GetChestIcon()->IsVisible());
  // The icon's effect loops endlessly at 0.74 and every tick starts it anew.
  engine::AnimSprite* fx = hp().GetChestIcon()->GetIconEffect();
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(fx->IsEndless());
  EXPECT_DOUBLE_EQ(fx->GetScaleX(), 0.74);
  h.Step(2);
  fx->Advance(3.5 * fx->GetSecondsPerFrame());
  // Proves the effect has moved, so that frame 0 after the tick really means a restart.
  ASSERT_GT(fx->GetFrameIndex(), 0);
  hp().FlushTime();
  EXPECT_EQ(fx->GetFrameIndex(), 0) << "the tick restarts the effect";
  ASSERT_TRUE(h.Click(hp().GetChestIcon()->GetView()->TextureLayout()));
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "宝箱尚未出现") << "no chest position yet";
  EXPECT_FALSE(role().GetIsPathing());
  // Taken after entering 213, since the scene change moved the role.
  const TilePoint to = Near();
  box.mutable_baoxianginfo()->set_x(to.x);
  box.mutable_baoxianginfo()->set_y(to.y);
  h.Push(box);
  h.Step();
  ASSERT_TRUE(h.Click(hp().GetChestIcon()->GetView()->TextureLayout()));
  // The walk carries what to do on arrival: collect the monster of the table's boss entry.
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::CollectById);
  EXPECT_EQ(role().GetMoveEndTarget(), 2403);
}

TEST_F(LandWarFieldTest, EitherGateBlockWalksBackToTheCityOfTheCampsFloor) {
  // The blocks show on a land-war map during the siege.
  Enter(213);
  At(20, 10);
  h.Advance(1.1);
  const TilePoint at = role().GetLogicPos();
  json floors = json::array();
  // The tile depends on c % 3, so the cases end on three different ones: camp 1 at +2, camp 2 at
  // +3, camp 6 at +1. Neighbouring rows never share a tile, and a lookup that is off by one shows
  // up.
  for (int c = 1; c <= 8; ++c) floors.push_back({{"sceneId", 213}, {"backCity", {at.x + 1 + c % 3, at.y}}});
  ScopedNamedTable battle("CrossCampBattleConfig");
  battle.Set(std::make_shared<const json>(json{{"floors", floors}, {"validTime", {{20, 0}, {21, 0}}}}));
  // Another tick with the new table in place; its validTime still covers 20:10, so the blocks stay
  // on screen.
  h.Advance(1.1);
  // Block numbers alternate to show that both lead to the same place, the city of the own camp's
  // row.
  const struct { int camp, block, x; } cases[] = {{0, 1, at.x + 2}, {2, 2, at.x + 3}, {6, 1, at.x + 1}};
  for (const auto& c : cases) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, c.camp);
    // Drops the path of the case before, which could otherwise stand in for a press that did
    // nothing.
    role().ClearPathInfo();
    role().SetIsAutoFight(true);
    ASSERT_TRUE(hp().IsBlockShown(c.block)) << c.camp;
    ASSERT_TRUE(h.Click("zhdl_hp_bg" + std::to_string(c.block))) << c.camp;
    EXPECT_FALSE(role().GetIsAutoFight()) << c.camp;
    ASSERT_FALSE(role().GetPathPosList().empty()) << c.camp;
    EXPECT_EQ(role().GetPathPosList().back(), HandleRenderUnit::Instance->LogicToWorldXY(c.x, at.y))
        << "camp " << c.camp << " (0 counts as 1)";
  }
}

// ---- mining button ----

TEST_F(LandWarFieldTest, TheMiningButtonFollowsTheStateAndWalksToTheMineOrTheDeliveryNpc) {
  ScopedNamedTable mining("CrossMiningCfg");
  const TilePoint to = Near();
  // Positions are written as scene, x, y. Row 0 of npcInfo belongs to camp 1, and camp 2's row
  // lies on another tile with another NPC, so a wrong row changes the target.
  mining.Set(std::make_shared<const json>(
      json{{"minePos", {1, to.x, to.y}},
           {"mine", {{{"monsterId", 2404}}}},
           {"npcInfo", {{{"npcPos", {1, to.x, to.y}}, {"npcId", 171}}, {{"npcPos", {1, 5, 5}}, {"npcId", 172}}}}}));
  auto* btn = CrossServiceZongHengDaLuCtrl::Instance->GetWaKuangBtn();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::MainuiCrossZonghengWaKuangBtn));
  SCZongHengDaLuMineralState state;
  state.set_state(1);
  h.Push(state);  // arrives while the button still loads
  h.Step();
  h.Step(5);
  // The button must really be loaded before its visibility says anything.
  ASSERT_GT(btn->GetLoadedTimes(), 0);
  EXPECT_TRUE(btn->IsButtonShown()) << "shown at the first flush after loading";
  EXPECT_FALSE(btn->HasGet());
  ASSERT_TRUE(h.Click(btn->GetNode("btn_find_boss")));
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::AiMining);
  EXPECT_EQ(role().GetMoveEndTarget(), 2404);

  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, 0);
  state.set_have_mineral(true);
  int find = 0;
  // Counts the event for as long as the binding lives. The same state is pushed twice below, and
  // only the first push changes the flag.
  ScopedBinding b(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuFindNpc, [&] { ++find; }));
  h.Push(state);
  h.Push(state);
  h.Step();
  EXPECT_EQ(find, 1) << "fired when the carrying flag changes only";
  EXPECT_TRUE(btn->HasGet());
  // The walk to the mine is still running; clearing it leaves the next target to the second press
  // alone.
  role().ClearPathInfo();
  btn->OnClick();
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::NpcTask);
  EXPECT_EQ(role().GetMoveEndTarget(), 171) << "camp 0 hands in at camp 1's NPC";

  state.set_state(0);
  // Clearing the field makes it absent, which differs from sending false: the data keeps its last
  // value, here true.
  state.clear_have_mineral();
  h.Push(state);
  h.Step();
  EXPECT_FALSE(btn->IsButtonShown());
  EXPECT_TRUE(data().haveMineral) << "an absent flag keeps the last";
  ViewManager::Instance->Close(ViewName::MainuiCrossZonghengWaKuangBtn);
}

TEST_F(LandWarFieldTest, CarryingOreTheButtonShowsTheHandInAndWalksToTheCampsNpcWhoseArrivalOpensTheHandIn) {
  // Scene 213 on scene 1's map; every camp's hand-in NPC (170 + camp) stands beside the role.
  SCEnterScene field;
  // Sent by hand and not through Enter(), which has a fixed landing tile.
  field.set_scene_id(213);
  field.set_pos_x(46);
  field.set_pos_y(39);
  h.Push(field);
  h.Step(3);
  // Swaps the map under the role while the scene id stays 213. The world size is then brought in
  // line with the new map.
  HandleGameMapHandler::Instance->ChangeScene(1);
  HandleRenderUnit::Instance->UpdateWorldSize();
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, 3);
  const TilePoint to = Near();
  json npcs = json::array();
  // All eight rows share one tile, so only the NPC id can tell whether the right camp's row was
  // chosen: camp 3 must give 173.
  for (int c = 1; c <= 8; ++c) npcs.push_back({{"npcPos", {213, to.x, to.y}}, {"npcId", 170 + c}});
  ScopedNamedTable mining("CrossMiningCfg");
  mining.Set(std::make_shared<const json>(
      json{{"minePos", {213, to.x, to.y + 1}}, {"mine", {{{"monsterId", 2404}}}}, {"npcInfo", npcs}}));
  // The NPC has to exist in the scene for the arrival to open its window; the table alone only
  // gives the place to walk to.
  SCObjEnter enter;
  ObjNpcRecord* n = enter.mutable_npc();
  n->set_obj_id(62173);
  n->set_npc_id(173);
  n->set_name("NPC");
  n->set_pos_x(to.x);
  n->set_pos_y(to.y);
  h.Push(enter);
  auto* btn = CrossServiceZongHengDaLuCtrl::Instance->GetWaKuangBtn();
  // Not opened by the test: entering 213 has already done it.
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::MainuiCrossZonghengWaKuangBtn));
  h.Step(5);
  SCZongHengDaLuMineralState state;
  state.set_state(1);
  state.set_have_mineral(false);
  h.Push(state);
  h.Step();
  auto* b = btn->GetNode<engine::Button>("btn_find_boss");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->GetNormalPath(), ResPath::GetFuben("zhdl_mineral"));
  state.set_have_mineral(true);
  h.Push(state);
  h.Step();
  EXPECT_EQ(b->GetNormalPath(), ResPath::GetFuben("zhdl_upload")) << "carrying";

  ASSERT_TRUE(h.Click(b));
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::NpcTask);
  EXPECT_EQ(role().GetMoveEndTarget(), 173) << "camp 3's";
  // Time enough to walk the two tiles and run the arrival action.
  h.Advance(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ZhongHengDaLuNpcUploadView)) << "the NPC's window on arrival";
  ViewManager::Instance->Close(ViewName::ZhongHengDaLuNpcUploadView);

  // The flag changed without its event: the next scene change draws it.
  data().haveMineral = false;
  Enter(213);
  EXPECT_EQ(b->GetNormalPath(), ResPath::GetFuben("zhdl_mineral")) << "after a scene change";
}

TEST_F(LandWarFieldTest, OpenedBeforeAnyMiningStateTheButtonShowsNothing) {
  auto* btn = CrossServiceZongHengDaLuCtrl::Instance->GetWaKuangBtn();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::MainuiCrossZonghengWaKuangBtn));
  h.Step(5);
  // Rules out that the button is hidden merely because it has not finished loading.
  ASSERT_GT(btn->GetLoadedTimes(), 0);
  EXPECT_FALSE(btn->IsButtonShown());
  ViewManager::Instance->Close(ViewName::MainuiCrossZonghengWaKuangBtn);
}

// ---- ore hand-in window ----

TEST_F(LandWarFieldTest, HandInAndGoMiningEachSendTheHandInOnceAndClose) {
  ScopedNamedTable mining("CrossMiningCfg");
  const TilePoint to = Near();
  mining.Set(std::make_shared<const json>(json{{"minePos", {1, to.x, to.y}}, {"mine", {{{"monsterId", 2404}}}}}));
  // Both buttons hand in the ore. The go-mining link comes last, so the walk checked after the
  // loop is the one it started.
  for (const char* button : {"btn_upload", "layout_btn"}) {
    // Sent requests pile up over the test, so each pass compares with the count before its own
    // press.
    const std::size_t before = h.Sent<CSReqGetZongHengDaLuMineralUpload>().size();
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ZhongHengDaLuNpcUploadView));
    h.Step(2);
    XuiBaseView* win = ViewManager::Instance->GetView(ViewName::ZhongHengDaLuNpcUploadView);
    // The amount arrives after the window is open and must be drawn into it then.
    SCZongHengDaLuMyMineralData ore;
    ore.mutable_mymineraldata()->set_mynum(64);
    h.Push(ore);
    h.Step();
    EXPECT_EQ(win->GetNode<engine::Text>("myNum")->GetString(), "已采集矿石：64");
    ASSERT_TRUE(h.Click(win->GetNode(button))) << button;
    h.Step(2);
    EXPECT_EQ(h.Sent<CSReqGetZongHengDaLuMineralUpload>().size(), before + 1) << button;
    EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ZhongHengDaLuNpcUploadView)) << button;
  }
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::AiMining) << "the go-mining link walks to the mine";
  // Taken anew, because closing with the close button must leave this count unchanged.
  const std::size_t handed = h.Sent<CSReqGetZongHengDaLuMineralUpload>().size();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ZhongHengDaLuNpcUploadView));
  h.Step(2);
  ASSERT_TRUE(
      h.Click(ViewManager::Instance->GetView(ViewName::ZhongHengDaLuNpcUploadView)->GetNode("btn_close_window")));
  h.Step(2);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ZhongHengDaLuNpcUploadView)) << "the close button closes";
  EXPECT_EQ(h.Sent<CSReqGetZongHengDaLuMineralUpload>().size(), handed) << "and hands in nothing";
}

// ---- router rows ----

TEST_F(LandWarFieldTest, ALandWarMapShowsBothPanesAndOpensTheMiningButtonAndLeavingUndoesIt) {
  // No pane is shown by hand in this test: entering the scene alone has to do it, and entering
  // another has to undo it, timer included.
  Enter(213);
  EXPECT_TRUE(left().IsShown());
  EXPECT_TRUE(hp().IsContainerShown());
  EXPECT_TRUE(hp().HasTimer());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::MainuiCrossZonghengWaKuangBtn));
  Enter(280);
  EXPECT_FALSE(left().IsShown());
  EXPECT_FALSE(hp().IsContainerShown());
  EXPECT_FALSE(hp().HasTimer());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::MainuiCrossZonghengWaKuangBtn));
  EXPECT_TRUE(view().GetKunShouZhiDiView()->IsShown()) << "280 is the beast battle";
  Enter(1);
  EXPECT_FALSE(view().GetKunShouZhiDiView()->IsShown());
}

// ---- back button ----

TEST_F(LandWarFieldTest, TheBackButtonShowsOnlyOnACrossServerOutsideTheBattles) {
  auto& back = Part<MainuiCrossBackBtn>();
  EXPECT_FALSE(back.IsShown()) << "home server";
  // On the home server a finished scene change alone must not bring the button up.
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 1, 0);
  EXPECT_FALSE(back.IsShown());
  Globals().IS_ON_CROSSSERVER = true;
  // The flag is a plain global, so the event is fired again to have the button look at it.
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 1, 0);
  EXPECT_TRUE(back.IsShown());
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Step();
  EXPECT_FALSE(back.IsShown());
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Step();
  EXPECT_TRUE(back.IsShown()) << "leaving simple mode shows it again";
  Enter(280);
  EXPECT_FALSE(back.IsShown()) << "the beast battle is an instanced battle";
  for (int id : {229, 243, 252, 275, 255, 280, 282}) EXPECT_TRUE(MainuiCrossBackBtn::IsHiddenScene(id)) << id;
  for (int id : {198, 213, 276, 300}) EXPECT_FALSE(MainuiCrossBackBtn::IsHiddenScene(id)) << id;
  // The arena hall is no battle: the button shows there and walks the role to its NPC.
  Enter(276);
  ASSERT_TRUE(back.IsShown());
  // In the hall the button walks to NPC 151 at tile (24, 50), the same tile ReturnFor gives for
  // 276 in the next test.
  role().SetIsAutoFight(true);
  ASSERT_TRUE(h.Click(back.GetButton()->GetView()->TextureLayout()));
  EXPECT_FALSE(role().GetIsAutoFight());
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::NpcTask);
  EXPECT_EQ(role().GetMoveEndTarget(), 151);
  ASSERT_FALSE(role().GetPathPosList().empty());
  EXPECT_EQ(role().GetPathPosList().back(), HandleRenderUnit::Instance->LogicToWorldXY(24, 50));
  Globals().IS_ON_CROSSSERVER = false;
}

// The way back depends on the scene alone: a walk to a fixed tile, the camp's return, or the
// teleport for scenes without a rule of their own, such as 300.
TEST_F(LandWarFieldTest, TheBackButtonReturnsByTheScene) {
  using T = MainuiCrossBackBtn::ReturnTarget;
  // The extra parentheses are needed: the preprocessor would split the macro's arguments at the
  // commas inside the braces.
  EXPECT_EQ(MainuiCrossBackBtn::ReturnFor(198), (T{T::Walk, 30, 42}));
  EXPECT_EQ(MainuiCrossBackBtn::ReturnFor(261), (T{T::Walk, 28, 44}));
  EXPECT_EQ(MainuiCrossBackBtn::ReturnFor(213), (T{T::CampReturn}));
  EXPECT_EQ(MainuiCrossBackBtn::ReturnFor(276), (T{T::Walk, 24, 50}));
  EXPECT_EQ(MainuiCrossBackBtn::ReturnFor(300), (T{T::Teleport}));
  Part<MainuiCrossBackBtn>().OnClickBtn();  // scene 1: the teleport home
  ASSERT_FALSE(h.Sent<CSCommonSwitchTransmitScene>().empty());
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().back().tele_id(), 137);
}

// ---- beast-battle pane ----

TEST_F(LandWarFieldTest, TheBeastPaneTitleAndGoFollowTheBossState) {
  auto& pane = *view().GetKunShouZhiDiView();
  EXPECT_TRUE(pane.GetGoBtn()->IsVisible()) << "before any state";
  // Called directly with no boss state set: it has to return without starting a walk.
  pane.OnGoToBoss();
  EXPECT_FALSE(role().GetIsPathing()) << "no state: nothing to walk to";
  // Index 5 is the last boss, so the go button is hidden whatever the state. Before it, state 1
  // means killed and leads to the teleport point, while 0 means alive and leads to the monster.
  const struct {
    int index, state;
    bool go;
    std::string title;
  } cases[] = {{5, 1, false, "全部首领已被击杀"},
               {5, 0, false, "全部首领已被击杀"},
               {2, 1, true, "首领已被击杀，前往传送点"},
               {2, 0, true, "精英首领已刷新，速去击杀"}};
  for (const auto& c : cases) {
    // The data is set before the event is fired, because the event carries nothing and the pane
    // reads the data when it hears it.
    KunShouZhiDouData::Instance->SetKunShouZhiDouBossStat({c.index, c.state});
    GlobalEventSystem::Fire(CrossServiceEvent::CrossServiceKunShouZhiDouBossDataChange);
    EXPECT_EQ(pane.GetGoBtn()->IsVisible(), c.go) << c.index << "/" << c.state;
    EXPECT_EQ(pane.GetTitle(), c.title);
  }
}

// The go button against the shipped table, in its arena: boss 2 killed leads to the camp's
// teleport point of entry 2, alive to the elite monster standing for boss 2.
TEST_F(LandWarFieldTest, TheBeastPaneGoButtonWalksTheArenaOfTheShippedTable) {
  TablePtr cfg = NamedTables::Get("CrossBeastBattleCfg");
  ASSERT_TRUE(cfg && cfg->is_object());
  const int arena = cfg->value("sceneId", 0);
  ASSERT_GT(arena, 0);
  Enter(arena);
  ASSERT_EQ(Scene::Instance->GetSceneId(), arena);
  auto& pane = *view().GetKunShouZhiDiView();
  EXPECT_TRUE(pane.IsShown()) << "the arena shows the boss pane";
  const struct {
    int state;
    TilePoint to;
  } walks[] = {{1, {35, 4}}, {0, {30, 8}}};
  // Both walks are for boss 2 and differ only in its state, so the two end tiles show which table
  // entry was used.
  for (const auto& w : walks) {
    KunShouZhiDouData::Instance->SetKunShouZhiDouBossStat({2, w.state});
    GlobalEventSystem::Fire(CrossServiceEvent::CrossServiceKunShouZhiDouBossDataChange);
    role().ClearPathInfo();
    role().SetIsAutoFight(true);
    ASSERT_TRUE(h.Click(pane.GetGoBtn())) << w.state;
    EXPECT_FALSE(role().GetIsAutoFight()) << w.state;
    ASSERT_FALSE(role().GetPathPosList().empty()) << w.state;
    EXPECT_EQ(role().GetPathPosList().back(), HandleRenderUnit::Instance->LogicToWorldXY(w.to.x, w.to.y)) << w.state;
  }
  // Every boss index before the last has its elite monster and camp teleport in the arena.
  for (int index = 1; index <= 4; ++index) {
    KunShouZhiDouData::Instance->SetKunShouZhiDouBossStat({index, index % 2});
    role().ClearPathInfo();
    ASSERT_TRUE(h.Click(pane.GetGoBtn())) << index;
    EXPECT_TRUE(role().GetIsPathing()) << index;
  }
  role().ClearPathInfo();
  KunShouZhiDouData::Instance->SetKunShouZhiDouBossStat({9, 1});
  ASSERT_TRUE(h.Click(pane.GetGoBtn()));
  EXPECT_FALSE(role().GetIsPathing()) << "index 9 has no elite monster";
}

// ---- endless train ----

TEST_F(LandWarFieldTest, TheBottomTipFollowsTheBossAndTheSoulState) {
  auto& tip = *view().GetCrossEndlessTrainBottTip();
  // The first argument is the boss state: 2 shows the treasure text without the icon, 1 the living
  // boss with it. The third ends up as the soul index, as the 99 further down shows.
  GlobalEventSystem::Fire(CrossServiceEvent::EndlessTrainBossStateChange, 2, 1, 1);
  EXPECT_EQ(tip.GetText(), "地图上随机刷宝箱，勇士需自行探索");
  EXPECT_FALSE(tip.GetIcon()->IsVisible());
  GlobalEventSystem::Fire(CrossServiceEvent::EndlessTrainBossStateChange, 1, 1, 1);
  EXPECT_EQ(tip.GetText(), "BOSS存活，请勇士速速前往击杀");
  EXPECT_TRUE(tip.GetIcon()->IsVisible());
  // The state is a bit mask. The 64-bit 1 keeps the shift valid for bit numbers of 31 and above.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_STATE, std::int64_t{1} << EntityState::StateSoul);
  h.Step();
  EXPECT_EQ(tip.GetText(), "每隔100秒随机复活1-3个元体，自行击杀两个玩家亦可复活") << "no boss message needed";
  EXPECT_FALSE(tip.GetIcon()->IsVisible());
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_STATE, 0);
  h.Step();
  EXPECT_EQ(tip.GetText(), "BOSS存活，请勇士速速前往击杀") << "the kept boss state decides again";
  // 99 is past the end of the list and is held at 3, its length, so it stays a usable index.
  GlobalEventSystem::Fire(CrossServiceEvent::EndlessTrainBossStateChange, 1, 1, 99);
  EXPECT_EQ(tip.GetSoulIndex(), 3) << "kept at the list's length";

  // The icon walks to the trial's first boss, fighting on arrival.
  const TilePoint at = role().GetLogicPos();
  // A copy of the shipped table in which only BossList is replaced; the other settings stay as
  // they are. The two bosses stand on different tiles, so the end of the path shows that the first
  // was taken.
  json trials = *NamedTables::Get("CrossEndlessTrialsConfig");
  trials["BossList"] = json::array({json{{"sceneId", 1}, {"pos", {{"x", at.x + 2}, {"y", at.y}}}},
                                    json{{"sceneId", 1}, {"pos", {{"x", at.x + 4}, {"y", at.y}}}}});
  ScopedNamedTable table("CrossEndlessTrialsConfig");
  table.Set(std::make_shared<const json>(trials));
  // The role is not in the train's scene, so the tip is shown by hand for the icon to take the
  // click.
  tip.SetShow(true);
  role().SetIsAutoFight(true);
  ASSERT_TRUE(h.Click(tip.GetIcon()->GetView()->TextureLayout()));
  EXPECT_FALSE(role().GetIsAutoFight());
  EXPECT_TRUE(role().GetIsPathing());
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::Fight);
  ASSERT_FALSE(role().GetPathPosList().empty());
  EXPECT_EQ(role().GetPathPosList().back(), HandleRenderUnit::Instance->LogicToWorldXY(at.x + 2, at.y))
      << "the first boss";
}

// The same tip driven from outside: a real scene change and server messages in place of fired
// events, with the shipped table.
TEST_F(LandWarFieldTest, TheTrainsSceneShowsTheTipWhichFollowsTheBossMessages) {
  auto& tip = *view().GetCrossEndlessTrainBottTip();
  // The scene comes from the table; the fallback 0 is caught by the assertion before it could be
  // entered.
  const int train = NamedTables::Get("CrossEndlessTrialsConfig")->value("sceneId", 0);
  ASSERT_GT(train, 0);
  EXPECT_FALSE(tip.IsShown()) << "hidden from the start";
  Enter(train);
  ASSERT_EQ(Scene::Instance->GetSceneId(), train);
  EXPECT_TRUE(tip.IsShown());
  SCCrossEndlessTrainBossStateIss boss;
  boss.set_boss_state(2);
  h.Push(boss);
  h.Step();
  EXPECT_EQ(tip.GetText(), "地图上随机刷宝箱，勇士需自行探索");
  EXPECT_FALSE(tip.GetIcon()->IsVisible());
  boss.set_boss_state(1);
  // The same message object is sent again with only the state changed, and the tip must switch
  // both its text and its icon.
  h.Push(boss);
  h.Step();
  EXPECT_EQ(tip.GetText(), "BOSS存活，请勇士速速前往击杀");
  ASSERT_TRUE(tip.GetIcon()->IsVisible());
  role().SetIsAutoFight(true);
  ASSERT_TRUE(h.Click(tip.GetIcon()->GetView()->TextureLayout())) << "the icon takes the press";
  EXPECT_FALSE(role().GetIsAutoFight());
  EXPECT_EQ(role().GetMoveEndType(), MoveEndType::Fight);
  ASSERT_FALSE(role().GetPathPosList().empty()) << "a walk over the train's own map";
  EXPECT_EQ(role().GetPathPosList().back(), HandleRenderUnit::Instance->LogicToWorldXY(30, 20))
      << "the shipped trial's first boss";
  Enter(1);
  EXPECT_FALSE(tip.IsShown()) << "leaving the train hides it";
}

}  // namespace
