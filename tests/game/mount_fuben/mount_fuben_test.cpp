// The mount dungeon on the shipped floors: which floors open, the entry counts and the paid
// entry's price row, the confirmations, the in-run pane's star time and the result's claims.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/text.h"
#include "fuben.pb.h"
#include "game/boss/boss_data.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/goddess_blessing/goddess_blessing_data.h"
#include "game/mainui/mainui_data.h"
#include "game/mount_fuben/mount_fuben_ctrl.h"
#include "game/mount_fuben/mount_fuben_data.h"
#include "game/mount_fuben/mount_fuben_views.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "mount_fuben.pb.h"
#include "runtime/status.h"
#include "core/game_math.h"
#include "game/role/entity_state.h"
#include "game/role/wardrobe_show.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

class MountFubenTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  // Writes the counts straight into BossData without a server message. A test that changes them
  // under an open window and then checks its labels fires MOUNT_FUBEN_NUM itself.
  static void Counters(int enter_max, int enter_left, int buy_max, int buy_left) {
    BossData::Instance->SetEnterMountFubenNum(enter_max, enter_left);
    BossData::Instance->SetBuyMountFubenNum(buy_max, buy_left);
  }
  // The position in the list is the floor: the first number belongs to floor 1. A shorter list
  // leaves the later floors without a record, so {3, 3} says nothing of floor 3. The window
  // selects floor 1 again when the message arrives, so a test clicks its floor after this call and
  // not before.
  void Stars(std::vector<int> stars) {
    SCMountFubenDataBack msg;
    for (int s : stars) msg.add_data_list(s);
    h.Push(msg);
    h.Step();
  }
  // The steps let the window load before it is looked up. Callers test the result for null before
  // they use its nodes.
  MountFubenView* OpenView() {
    ViewManager::Instance->Open(ViewName::MountFubenView);
    h.Step(3);
    return h.Window<MountFubenView>(ViewName::MountFubenView);
  }
  static std::vector<bool> Open(const MountFubenData& d) {
    return {d.IsFloorOpen(1), d.IsFloorOpen(2), d.IsFloorOpen(3)};
  }
  // The server's panel record of a run on floor 1 with five minutes to go.
  static SCCommonActivityFubenOpen RunOnFloorOne() {
    SCCommonActivityFubenOpen open;
    open.set_id(ActiveFbID::MountFuben);
    open.set_remaintime(300);
    open.set_subid(1);
    return open;
  }
  // The pane opens in answer to the pushed record, not through a direct call, so the steps must
  // run before the pane is fetched.
  FubenMountFubenChuanSongView* StartRun() {
    h.Push(RunOnFloorOne());
    h.Step(3);
    return FubenCtrl::Instance->GetMountFubenChuanSongView();
  }
};

TEST_F(MountFubenTest, FloorsOpenByThePreviousFloorsStarsAndOnlyThreeStarsOfferTheSweep) {
  const MountFubenData& d = *MountFubenData::Instance;
  EXPECT_EQ(Open(d), (std::vector<bool>{true, false, false})) << "before any record";
  MountFubenView* v = OpenView();
  ASSERT_TRUE(v);
  // One star on floor 1 is enough to open floor 2, but the selected floor then shows layout_btn_1.
  // It takes three stars to show layout_btn_2.
  Stars({1});
  EXPECT_EQ(Open(d), (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(v->GetNode("layout_btn_1")->IsVisible());
  EXPECT_FALSE(v->GetNode("layout_btn_2")->IsVisible());
  Stars({3, 3});
  EXPECT_TRUE(v->GetNode("layout_btn_2")->IsVisible());
  // A locked floor is refused and the selection stays; every refresh selects floor 1 again.
  ASSERT_TRUE(h.Click("mount_floor_2"));
  EXPECT_EQ(v->GetIdx(), 2);
  ASSERT_TRUE(h.Click("mount_floor_3"));
  EXPECT_EQ(v->GetIdx(), 3);
  // Floor 2 now has a record, but with zero stars, and that does not open floor 3. The push also
  // moves the selection from 3 back to 1, which the refused click below must leave alone.
  Stars({3, 0});
  EXPECT_EQ(v->GetIdx(), 1);
  // Counted after the refresh and right before the click, so that the difference of one belongs to
  // the refused floor.
  const std::size_t tips = SysMsgCtrl::Instance->GetTopRightTexts().size();
  ASSERT_TRUE(h.Click("mount_floor_3"));
  EXPECT_EQ(v->GetIdx(), 1) << "floor 3 is locked behind floor 2's zero stars";
  EXPECT_EQ(SysMsgCtrl::Instance->GetTopRightTexts().size(), tips + 1) << "the locked floor's tip floats top right";
}

TEST_F(MountFubenTest, EachFloorShowsItsMountRunningRight) {
  MountFubenView* v = OpenView();
  ASSERT_TRUE(v);
  Stars({3, 3});
  ASSERT_TRUE(v->GetMountShow());
  EXPECT_EQ(v->GetMountShow()->GetModelId(), 20001);
  EXPECT_EQ(v->GetMountShow()->GetDir(), GameMath::DirRight);
  // Floor 3 accepts the click only because the record above gives floor 2 its stars.
  ASSERT_TRUE(h.Click("mount_floor_3"));
  EXPECT_EQ(v->GetMountShow()->GetModelId(), 20003);
  ASSERT_NE(v->GetMountShow()->GetSprite(), nullptr);
  // Looks without a display record show nothing new: the floor keeps the mount it had.
  EXPECT_EQ(WardrobeShowModel(FASHION_TYPE::Mount, 99), std::nullopt);
  EXPECT_EQ(WardrobeShowModel(FASHION_TYPE::SecondWeapon, 1), std::nullopt);
  ViewManager::Instance->Close(ViewName::MountFubenView);
  h.Step(3);
}

// The expected figures fit these rules: free is enter_left minus buy_max, not below 0, and
// free_max is enter_max minus buy_max, which may be negative. A price exists only with no free
// entry and buy_left above 0. Its row is buy_max - buy_left + 1, kept within the table. With {5,
// 3, 3, 1}, free is 3 - 3 = 0 and the row is 3 - 1 + 1 = 3, which costs 60. With buy_left 4 the
// row would be 0 and becomes 1, which costs 20.
TEST_F(MountFubenTest, EntryCountsAndThePricedRowOfTheNextPurchase) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    int enter_max, enter_left, buy_max, buy_left;
    int free, free_max;
    std::optional<int> price;
  };
  const Case cases[] = {
      {5, 5, 3, 3, 2, 2, std::nullopt},
      {5, 2, 3, 3, 0, 2, 20},  // fewer left than can be bought: no free one, row 1
      {5, 3, 3, 1, 0, 2, 60},  // row 3
      {5, 3, 3, 4, 0, 2, 20},  // a row before the first is kept at the first
      {5, 0, 3, 0, 0, 2, std::nullopt},
      {0, 0, 0, 0, 0, 0, std::nullopt},
      // Counts at int's ends: differences stop at the ends, the row stays inside the table.
      {kMax, kMax, kMin, 0, kMax, kMax, std::nullopt},
      {0, 0, kMax, kMin, 0, -kMax, std::nullopt},
      {kMin, kMin, kMax, 1, 0, kMin, 60},
      {0, 0, kMax, kMax, 0, -kMax, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.enter_left) + " left, " + std::to_string(c.buy_left) + " to buy");
    Counters(c.enter_max, c.enter_left, c.buy_max, c.buy_left);
    const MountEntryCounts n = MountFubenData::GetEntryCounts();
    EXPECT_EQ(n.free, c.free);
    EXPECT_EQ(n.free_max, c.free_max);
    EXPECT_EQ(n.price, c.price);
  }
}

TEST_F(MountFubenTest, APaidEntryConfirmsFirstAndWithNothingToBuyTheEntryGoesAtOnce) {
  // Two entries left against three purchases gives no free entry, and 5 - 3 gives the maximum of
  // 2, hence the red "0/2".
  Counters(5, 2, 3, 3);
  MountFubenView* v = OpenView();
  ASSERT_TRUE(v);
  auto* count = v->GetNode<engine::Text>("cishu");
  ASSERT_TRUE(count);
  EXPECT_EQ(count->GetString(), "0/2");
  EXPECT_EQ(count->GetTextColor().r, COLOR3B::RED.r);
  EXPECT_TRUE(v->GetNode("gold_enter_text")->IsVisible());
  ASSERT_TRUE(h.Click("go_btn"));
  h.Step(3);
  EXPECT_TRUE(h.Sent<CSMountFubenEnterReq>().empty()) << "waits for the confirmation";
  ASSERT_TRUE(v->GetEnterAlert() && v->GetEnterAlert()->IsOpen());
  v->GetEnterAlert()->OnClickOk();
  ASSERT_EQ(h.Sent<CSMountFubenEnterReq>().size(), 1u);

  // With buy_left at 0 there is no price to confirm, so the click sends the request without a
  // dialog even though no entry is left. The event makes the open window redraw its label for the
  // new counts.
  Counters(5, 0, 3, 0);
  GlobalEventSystem::Fire(OtherEventType::MOUNT_FUBEN_NUM);
  EXPECT_FALSE(v->GetNode("gold_enter_text")->IsVisible());
  ASSERT_TRUE(h.Click("go_btn"));
  EXPECT_EQ(h.Sent<CSMountFubenEnterReq>().size(), 2u);
  // No floor was clicked, so the request carries floor 1, the default selection.
  EXPECT_EQ(h.Sent<CSMountFubenEnterReq>().back().idx(), 1);
}

TEST_F(MountFubenTest, TheSweepPanelSweepsBothWaysConfirmsAPaidSweepAndStaysOpen) {
  Counters(5, 5, 3, 3);
  MountFubenView* v = OpenView();
  ASSERT_TRUE(v);
  Stars({3});
  engine::Node* panel = v->GetNode("layout_mount_sweep");
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->IsVisible()) << "hidden until the sweep button";
  // Floor 1 sweeps for 0 and 50 diamonds.
  EXPECT_EQ(v->GetNode<engine::Text>("gold_num_1")->GetString(), "0");
  EXPECT_EQ(v->GetNode<engine::Text>("gold_num_2")->GetString(), "50");
  // Rebuilds the full list of requests on each call, as pairs of floor and sign. The sign matches
  // the number of the button: 1 for sweep_btn_1, 2 for sweep_btn_2.
  auto sent = [this] {
    std::vector<std::pair<int, int>> out;
    for (const CSMountFubenSweepReq& r : h.Sent<CSMountFubenSweepReq>()) out.push_back({r.idx(), r.sign()});
    return out;
  };
  ASSERT_TRUE(h.Click("sweep_btn"));
  EXPECT_TRUE(panel->IsVisible());
  ASSERT_TRUE(h.Click("sweep_btn_1"));
  ASSERT_TRUE(h.Click("sweep_btn_2"));
  EXPECT_EQ(sent(), (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}})) << "free entries sweep at once";
  EXPECT_TRUE(panel->IsVisible()) << "the panel stays open after a sweep";
  // The dialog does not exist until a paid sweep first needs it, so this pointer is null and not
  // merely closed.
  EXPECT_FALSE(v->GetSweepAlert());

  // No free entry left and purchases left: the paid sweep waits for the priced confirmation.
  Counters(5, 2, 3, 3);
  ASSERT_TRUE(h.Click("sweep_btn_2"));
  EXPECT_EQ(sent().size(), 2u);
  ASSERT_TRUE(v->GetSweepAlert() && v->GetSweepAlert()->IsOpen());
  // The 20 is the price of the next entry from row 1. It is not the 50 diamonds that the second
  // button shows for its own sweep.
  EXPECT_NE(v->GetSweepAlert()->GetLableString().find("20"), std::string::npos) << v->GetSweepAlert()->GetLableString();
  v->GetSweepAlert()->OnClickOk();
  EXPECT_EQ(sent().back(), (std::pair<int, int>{1, 2}));
  // The dialog has already been used at 20, so its text must be built again for each click, or it
  // would still name the old price.
  Counters(5, 3, 3, 1);  // the last purchase: row 3
  ASSERT_TRUE(h.Click("sweep_btn_1"));
  EXPECT_NE(v->GetSweepAlert()->GetLableString().find("60"), std::string::npos);
  v->GetSweepAlert()->OnClickOk();
  // The confirmation must send the sign of the button pressed last. The earlier paid sweep used 2,
  // so a callback kept from that click would show up here.
  EXPECT_EQ(sent().back(), (std::pair<int, int>{1, 1}));
  EXPECT_TRUE(panel->IsVisible());

  // Its close button hides it, and so does every flush of the window.
  ASSERT_TRUE(h.Click(v->GetNode("btn_close")));
  EXPECT_FALSE(panel->IsVisible());
  ASSERT_TRUE(h.Click("sweep_btn"));
  // The panel is open again at this point, so it is the flush that hides it. Code that refreshes
  // the window while a player is choosing a sweep closes the panel too.
  v->Flush(0);
  h.Step(2);
  EXPECT_FALSE(panel->IsVisible());
}

TEST_F(MountFubenTest, TheFlightToTheBossAsksAtItsPriceAndFliesOnOk) {
  FubenMountFubenChuanSongView* pane = StartRun();
  ASSERT_TRUE(pane && pane->IsOpen());
  ASSERT_TRUE(h.Click(pane->GetNode("chuansong_btn")));
  EXPECT_TRUE(h.Sent<CSMountFubenFlyToBossReq>().empty()) << "waits for the confirmation";
  Alert* ask = pane->GetBossAlert();
  ASSERT_TRUE(ask && ask->IsOpen());
  EXPECT_EQ(ask->GetLableString(), "是否花费10元宝直接传送到首领身边？");
  ask->OnClickOk();
  EXPECT_EQ(h.Sent<CSMountFubenFlyToBossReq>().size(), 1u);
  // The same dialog serves the next flight.
  ASSERT_TRUE(h.Click(pane->GetNode("chuansong_btn")));
  // Comparing pointers shows that the dialog is reused. Its OK handler must therefore work more
  // than once, which the second request confirms.
  EXPECT_EQ(pane->GetBossAlert(), ask);
  ask->OnClickOk();
  EXPECT_EQ(h.Sent<CSMountFubenFlyToBossReq>().size(), 2u);
}

TEST_F(MountFubenTest, TheBlessingBubbleCarriesTheBlessingsText) {
  MountFubenView* v = OpenView();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->GetNode<engine::Text>("txt_qipao_num")->GetString(), "开通女神祝福，挑战次数翻倍");
}

// The bubble offers the blessing while it is not bought and until the first advertising window
// closes; its link opens the offer in place of the dungeon.
TEST_F(MountFubenTest, TheBlessingBubbleShowsUntilTheFirstCloseAndItsLinkOpensTheOffer) {
  GoddessBlessingData& gb = *GoddessBlessingData::Instance;
  struct Case {
    int flag, state;
    bool shown;
  };
  // The flag and the state must both allow the bubble: flag 1 with state 0 shows it, while state 1
  // or flag 0 alone hides it. Both are set again in each round before the window opens.
  for (const Case& c : {Case{1, 0, true}, Case{1, 1, false}, Case{0, 0, false}}) {
    gb.is_need_show_qipao = c.flag;
    gb.SetGoddessBlessingData(c.state, 0);
    MountFubenView* v = OpenView();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->GetNode("layout_qipao")->IsVisible(), c.shown) << c.flag << " " << c.state;
    // Closing the window lets the next round open it afresh with that round's values.
    v->Close();
    h.Step();
  }

  gb.is_need_show_qipao = 1;
  gb.SetGoddessBlessingData(0, 0);
  MountFubenView* v = OpenView();
  ASSERT_TRUE(v->GetNode("layout_qipao")->IsVisible());
  ASSERT_TRUE(h.Click(v->GetNode("go_text")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::GoddessBlessingView));
  EXPECT_FALSE(v->IsOpen()) << "the link closes the dungeon";
  // The flag is already 0 while the offer is still open, so the bubble does not depend on how the
  // offer is left.
  EXPECT_EQ(gb.is_need_show_qipao, 0);
  ViewManager::Instance->Close(ViewName::GoddessBlessingView);
  h.Step();
  v = OpenView();
  EXPECT_FALSE(v->GetNode("layout_qipao")->IsVisible()) << "not again in this run";
}

TEST_F(MountFubenTest, ThePaneCountsTheThreeStarTimeOfItsFloorAndStopsAtOneStar) {
  FubenMountFubenChuanSongView* pane = StartRun();
  ASSERT_TRUE(pane && pane->IsOpen());
  auto* text = pane->GetNode<engine::Text>("time_text");
  ASSERT_TRUE(text);
  // remainTime serves here as a point in time, not a duration: the clock is set to it minus the
  // seconds that should be left.
  const double end = FubenCtrl::Instance->GetFubenInitShowData()->remainTime;
  // Floor 1: 300 s, two stars within 240, three within 180: the marks are 120 and 60 s left.
  struct Case {
    double left;
    bool empty;
  };
  // The marks belong to the better rating. At 120 s left, 180 s have passed and three stars still
  // count; at 119 the pane moves on to the two-star mark, 59 s away. At 60 that mark is reached
  // but still shown, and at 59 the text goes empty.
  for (const Case& c : {Case{120, false}, Case{119, false}, Case{60, false}, Case{59, true}}) {
    // The clock is set by hand and CountDown is called directly, so no frame step can shift the
    // time between the two.
    Status::NowTime = end - c.left;
    pane->CountDown();
    EXPECT_EQ(text->GetString().empty(), c.empty) << c.left << " s left: " << text->GetString();
  }
  // Time jumps back from 59 to 120 s left after the text was emptied. CountDown must work from the
  // clock alone and not remember that it had finished.
  Status::NowTime = end - 120;
  pane->CountDown();
  EXPECT_NE(text->GetString().find("00:00"), std::string::npos)
      << "the three-star mark still counts: " << text->GetString();
  h.Push(SCCommonActivityFubenClose());
  h.Step();
  EXPECT_FALSE(pane->IsOpen());
  // A record of another activity leaves the pane's text empty.
  SCCommonActivityFubenOpen open = RunOnFloorOne();
  open.set_id(ACTIVITY_DEFINE_MATERIAL);
  h.Push(open);
  h.Step();
  // The pane is opened directly here. Both pane and text are used again after the earlier close,
  // so the view must keep its object and its nodes when it reopens.
  FubenCtrl::Instance->OpenMountFubenChuanSongView();
  h.Step(3);
  pane->CountDown();
  EXPECT_EQ(text->GetString(), "");
}

TEST_F(MountFubenTest, TheBossNoticeShowsOnAPaneThatLoadsAfterTheBossCameAndANewRunHidesIt) {
  // Fetches the pane anew on each call and answers false when the pane or its node is missing, so
  // it can be asked at any stage of a run.
  auto boss_shown = [] {
    FubenMountFubenChuanSongView* pane = FubenCtrl::Instance->GetMountFubenChuanSongView();
    engine::Node* notice = pane ? pane->GetNode("find_boss_text") : nullptr;
    return notice && notice->IsVisible();
  };
  const SCCommonActivityFubenOpen open = RunOnFloorOne();
  MountFubenCtrl::Instance->MountFubenEnterReq(1);
  // The boss comes before the run's panel record, so before the pane has loaded.
  h.Push(SCMountFubenBossAppear());
  h.Step();
  h.Push(open);
  h.Step(3);
  ASSERT_TRUE(FubenCtrl::Instance->GetMountFubenChuanSongView()->IsOpen());
  EXPECT_TRUE(boss_shown()) << "the notice that came before the load is lost";

  h.Push(SCCommonActivityFubenClose());
  h.Step();
  // A close and a new entry request lie between the runs, and the kept notice must be dropped
  // before the pane opens again. The record pushed next still names floor 1, which does not matter
  // to the notice.
  MountFubenCtrl::Instance->MountFubenEnterReq(2);
  h.Push(open);
  h.Step(3);
  EXPECT_FALSE(boss_shown()) << "the last run's boss shows on the next run";
  h.Push(SCMountFubenBossAppear());
  h.Step();
  EXPECT_TRUE(boss_shown());
}

TEST_F(MountFubenTest, ADoubleClaimShortOfDiamondsKeepsTheResultOpen) {
  SCOpenCommonTongGuanData clear;
  clear.set_activity_id(ActiveFbID::MountFuben);
  clear.set_state(1);
  clear.set_activity_id_child(1);
  clear.set_tongguang_star(3);
  auto* a = clear.add_reward_data();
  a->set_id(2505);
  a->set_count(1);
  h.Push(clear);
  h.Step(3);
  auto* v = MountFubenCtrl::Instance->GetResultView();
  ASSERT_TRUE(v && v->IsOpen());
  EXPECT_EQ(v->GetCostNum(), 30);
  // One diamond short of the cost of 30; the next press has exactly 30, which is enough.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 29);
  ASSERT_TRUE(h.Click("btn_get_double"));
  EXPECT_TRUE(v->IsOpen());
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 30);
  ASSERT_TRUE(h.Click("btn_get_double"));
  h.Step();
  EXPECT_FALSE(v->IsOpen());
  std::vector<int> signs;
  for (const CSMountFubenGetAwardReq& r : h.Sent<CSMountFubenGetAwardReq>()) signs.push_back(r.sign());
  // Both presses send sign 2. Being short of diamonds keeps the window open but does not hold the
  // request back.
  EXPECT_EQ(signs, (std::vector<int>{2, 2}));
}

}  // namespace
