// The HUD's boss refresh row (four slots of notices that open the boss refresh tip) and the pet
// gift bubble under a slowly fought boss.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_refresh_tips_view.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/boss_event_type.h"
#include "game/mainui/mainui_boss_head_tips.h"
#include "game/mainui/mainui_boss_refresh_btn_tips.h"
#include "game/mainui/mainui_boss_refresh_tips.h"
#include "game/common/tab_index.h"
#include "game/common/xui_base_view.h"
#include "game/welfare/welfare_data.h"
#include "support/offered_windows.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/other/other_data.h"
#include "game/pet/pet_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/setting/setting_ctrl.h"
#include "game/time/time_ctrl.h"
#include "boss.pb.h"
#include "pet.pb.h"
#include "scene.pb.h"
#include "setting.pb.h"
#include "runtime/event_system.h"
#include "support/first_charge_advert.h"
#include "support/in_game_test.h"
#include "support/scene_obj_msgs.h"
#include "time.pb.h"

namespace {

// Notices enter through global events and are read back from the row's slots and from the tip
// record in BossData. The helpers set the server clock and collect what is shown.
class BossRefreshRowTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function. Without this check the
    // lines below would go on with a game that did not start.
    if (HasFatalFailure()) return;
    // The settings block: every notice switched on until a test turns one off.
    h.Push(SCSystemSettings{});
    OtherData::Instance->open_server_day = 10;
    h.Step();
  }
  // Finds the row by its type among the HUD's parts. It returns a reference and so cannot report
  // absence with null; the exception fails the test instead.
  MainuiBossRefreshBtnTips& row() {
    for (const auto& p : MainuiCtrl::Instance->GetView()->GetPartList())
      if (auto* r = dynamic_cast<MainuiBossRefreshBtnTips*>(p.get())) return *r;
    throw std::runtime_error("no boss refresh row");
  }
  // Sets the server clock to a fixed base plus an offset in seconds, so At(40) gives a slot the
  // update time 1800000040.
  void At(std::int64_t offset) {
    SCServerTime msg;
    msg.set_server_time(1800000000 + offset);
    h.Push(msg);
    h.Step();
  }
  // The shown slots' boss ids and x positions, in slot order.
  std::vector<std::pair<int, double>> Shown() {
    std::vector<std::pair<int, double>> out;
    for (int i = 0; i < MainuiBossRefreshBtnTips::kSlots; ++i) {
      MainUiBossIcon* s = row().GetSlot(i);
      // Hidden slots add no entry, so an index in the result is not a slot number. Shown slots
      // stand 80 apart without gaps, whichever slots they are.
      if (s->IsVisible()) out.emplace_back(s->GetBtnData()->bossId, s->GetView()->GetPosition().x);
    }
    return out;
  }
  // Reads 0 as long as no notice has set a tip.
  int TipBoss() { return BossData::Instance->GetRefreshTips().bossId; }
};

// Boss 50001 belongs to page 1 and obeys that page's switch; 53001 comes through the same event
// but as type 6, which ignores it. A dropped notice changes neither the row nor the tip.
TEST_F(BossRefreshRowTest, ASwitchedOffNoticeAddsNothingAndASealBossAlwaysShows) {
  SettingCtrl::Instance->SetBossRevive(1, false);
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 50001);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(TipBoss(), 0) << "no tip either";
  // Page 1 is still off at this point, so the notice passes by its own rule and not because a
  // switch was turned on.
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 53001);
  EXPECT_EQ(Shown(), (std::vector<std::pair<int, double>>{{53001, 0}}));
  EXPECT_EQ(BossData::Instance->GetRefreshTips().type, 6);
  EXPECT_EQ(TipBoss(), 53001);
  EXPECT_EQ(row().GetSlot(0)->GetWordPath(), "res/xui/mainui/boss_tip_word3.png");
  SettingCtrl::Instance->SetBossRevive(1, true);
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 50001);
  EXPECT_EQ(BossData::Instance->GetRefreshTips().type, 1) << "page 1, switched on";
  // The switch of page 2 was never turned off, so this boss needs no call before its notice. For
  // these bosses the type equals the page.
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 50011);
  EXPECT_EQ(BossData::Instance->GetRefreshTips().type, 2) << "found on page 2";
}

// The notices at 0, 10, 20 and 30 fill the four slots in order, and a boss already shown is not
// merged. At 40 the first slot is 40 seconds old and is taken over; the next notice then goes to
// the second slot, last updated at 10.
TEST_F(BossRefreshRowTest, AFifthNoticeReplacesTheOldestAndTheSameBossTakesTwoSlots) {
  SettingCtrl::Instance->SetBossRevive(1, true);
  SettingCtrl::Instance->SetBossRevive(2, true);
  At(0);
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 50001);
  At(10);
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 50001);
  At(20);
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 53001);
  At(30);
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 50002);
  EXPECT_EQ(Shown(), (std::vector<std::pair<int, double>>{{50001, 0}, {50001, 80}, {53001, 160}, {50002, 240}}));
  At(40);
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 53001);
  EXPECT_EQ(row().GetSlot(0)->GetBtnData()->bossId, 53001) << "slot 1 was updated longest ago";
  EXPECT_EQ(row().GetSlot(0)->GetUpdataTime(), 1800000040);
  // Closing the tip of 50001 hides only the first slot holding it.
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 50001);  // into slot 2, the oldest now
  // The close event carries no boss id; the boss is the one in the current tip, here 50001 from
  // the last notice. Its slot is hidden and the three left move up to 0, 80 and 160.
  GlobalEventSystem::Fire(BossEventType::CloseBossReliveTips);
  EXPECT_EQ(Shown(), (std::vector<std::pair<int, double>>{{53001, 0}, {53001, 80}, {50002, 160}}));
}

// ChooseSlot needs only the four update times and the current time, so it is tested without
// events. It returns an index counted from 0.
TEST_F(BossRefreshRowTest, SlotsAreChosenByAgeWithTheEarlierWinningTies) {
  using R = MainuiBossRefreshBtnTips;
  // An unused slot has time 0 and so the greatest age: the ages are 4, 9, 6 and 9, and the first 9
  // wins.
  EXPECT_EQ(R::ChooseSlot({5, 0, 3, 0}, 9), 1) << "a never used slot first";
  // The ages are 4, 6, 6 and 2, so the second slot wins over the equal third.
  EXPECT_EQ(R::ChooseSlot({5, 3, 3, 7}, 9), 1) << "oldest, the earlier of equals";
  // Ties go the other way when nothing has aged: with four ages of 0 the last slot is chosen, not
  // the first.
  EXPECT_EQ(R::ChooseSlot({9, 9, 9, 9}, 9), 3) << "age 0 always yields to the next slot";
  // Subtracting these extremes directly would overflow a 64-bit integer, so the choice has to
  // recognise a clock behind the slot before it computes an age.
  EXPECT_EQ(R::ChooseSlot({INT64_MAX, 1, 1, 1}, INT64_MIN), 3) << "a clock behind every slot: all age 0";
}

// Sprite bosses arrive through BossReliveChange and have a switch of their own. The four notices
// alternate between two bosses, so each boss holds two slots when the tip closes.
TEST_F(BossRefreshRowTest, ClosingASpriteTipHidesItsButtonAndTheRestCloseUp) {
  SettingCtrl::Instance->SetSpriteBossRevive(1, true);
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 53001);
  GlobalEventSystem::Fire(BossEventType::BossReliveChange, 51001);
  EXPECT_EQ(BossData::Instance->GetRefreshTips().type, 5);
  EXPECT_EQ(row().GetSlot(1)->GetWordPath(), "res/xui/mainui/boss_tip_word2.png");
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 53001);
  GlobalEventSystem::Fire(BossEventType::BossReliveChange, 51001);
  // Copies the record of the second slot and makes it the current tip, which is what the close
  // event goes by. Only that slot hides; the later slot with the same boss stays and moves to 160.
  BossRefreshTipRecord sprite = *row().GetSlot(1)->GetBtnData();
  BossCtrl::Instance->UpdataRefreshTips(sprite);
  GlobalEventSystem::Fire(BossEventType::CloseBossReliveTips);
  EXPECT_EQ(Shown(), (std::vector<std::pair<int, double>>{{53001, 0}, {53001, 80}, {51001, 160}}));
}

// A slot outlives its notice until boss data says otherwise: a digging slot goes when its end time
// has passed, a refresh slot when its boss has a return time still ahead.
TEST_F(BossRefreshRowTest, DiggingShowsUntilItsTimeEndsAndAHuntBossDueAgainHides) {
  // Each entry is boss id, return time and digging end, the times being absolute server seconds
  // and 0 meaning none. The ids share a 64-bit array with the times and are cast back for the
  // message.
  const auto refresh = [&](std::vector<std::array<std::int64_t, 3>> bosses) {
    SCBossRefreshData msg;
    msg.set_bosstype(1);
    for (const auto& [id, refresh_at, dig_until] : bosses) {
      BossRefreshEntry& e = (*msg.mutable_bossdata())[static_cast<int>(id)];
      e.set_bossid(static_cast<int>(id));
      e.set_refreshtime(refresh_at);
      e.set_wabaotime(dig_until);
    }
    h.Push(msg);
    h.Step();
  };
  At(0);
  GlobalEventSystem::Fire(BossEventType::RefreshBossWaBao, 50011);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(row().GetSlot(0)->GetBtnData()->type, 4) << "digging on page 2";
  EXPECT_EQ(row().GetSlot(0)->GetWordPath(), "res/xui/mainui/boss_tip_word.png");
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 50001);
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(row().GetSlot(1)->GetBtnData()->type, 1);

  // Digging until 100 and the hunt boss standing: both stay.
  refresh({{50011, 0, 1800000100}, {50001, 0, 0}});
  EXPECT_EQ(Shown().size(), 2u);
  // At 200 the dig is over, and the hunt boss was killed and comes back at 500.
  At(200);
  // The clock is moved before the data arrives because the slots are judged against it. The
  // digging end at 100 is the same as before, but now lies in the past; the return at 500 lies
  // ahead.
  refresh({{50011, 0, 1800000100}, {50001, 1800000500, 0}});
  EXPECT_TRUE(Shown().empty());
}

// The tip holds one boss at a time, the latest notice's. Pressing a slot loads that slot's own
// record, so the older boss replaces the newer one.
TEST_F(BossRefreshRowTest, PressingAShownSlotReopensTheTipForItsBoss) {
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 53001);
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 50001);
  ASSERT_EQ(Shown().size(), 2u);
  BossRefreshTipsView* tip = BossCtrl::Instance->GetRefreshTipsView();
  ASSERT_TRUE(tip);
  tip->Close();
  h.Step();
  // Closing the window leaves the record in place, which makes the change to 53001 below the work
  // of the click.
  ASSERT_EQ(TipBoss(), 50001) << "the last notice's";
  ASSERT_TRUE(h.Click(row().GetSlot(0)->GetBgView()));
  EXPECT_EQ(TipBoss(), 53001);
  EXPECT_EQ(BossData::Instance->GetRefreshTips().type, 6);
  EXPECT_TRUE(tip->IsOpen());
}

// Uses the boss that shows even with its page switched off, so simple mode is seen to stand above
// that rule. The tip stays unset as well.
TEST_F(BossRefreshRowTest, SimpleModeAddsNothing) {
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Step();
  GlobalEventSystem::Fire(BossEventType::RefreshBoss, 53001);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(TipBoss(), 0);
  // The checks before this are EXPECTs, which do not return, so the mode is turned off again even
  // when one fails.
  MainuiCtrl::Instance->SetSimpleModel(false);
}

// ---- pet gift bubble ----

class GiftBubbleTest : public InGameTest {
 protected:
  // Walks from the controller to the head bar without checking for null, so it needs a running
  // HUD.
  MainuiBossGiftTips& bubble() { return *MainuiCtrl::Instance->GetView()->GetHeadbar()->GetBossGiftTips(); }
  // Replaces the pet gift data with a single pack. In these tests state 0 is a pack still for sale
  // and state 2 one already bought.
  void Packs(int state) {
    SCPetPrettyGiftInfoIss msg;
    auto* g = msg.add_gift_info_list();
    g->set_group(1);
    g->set_index(1);
    g->set_state(state);
    PetData::Instance->SetPetPrettyGiftData(msg);
  }
};

// Changes one condition at a time: first the level is short, then the pack is bought, and only
// with both met does the bubble show.
TEST_F(GiftBubbleTest, TheBubbleNeedsLevel160AndAPackToSell) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 159);
  Packs(0);
  bubble().SetShow();
  EXPECT_FALSE(bubble().IsShown());
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 160);
  Packs(2);
  bubble().SetShow();
  EXPECT_FALSE(bubble().IsShown()) << "every pack bought";
  Packs(0);
  bubble().SetShow();
  EXPECT_TRUE(bubble().IsShown());
}

// Counted from the first show, the renewal at 50 moves the end from 60 to 110, so the bubble is
// still there at 100 and gone at 111. The hour's rest begins with that close, and a show during it
// has no effect.
TEST_F(GiftBubbleTest, SixtySecondsAloneHideItEachShowRenewsThemAndTheHourRests) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 160);
  Packs(0);
  bubble().SetShow();
  h.Advance(50);
  bubble().SetShow();  // renews the 60 s
  h.Advance(50);
  EXPECT_TRUE(bubble().IsShown());
  h.Advance(11);
  EXPECT_FALSE(bubble().IsShown());
  EXPECT_FALSE(bubble().IsCanShow());
  bubble().SetShow();
  EXPECT_FALSE(bubble().IsShown()) << "resting";
  h.Advance(3600);
  bubble().SetShow();
  EXPECT_TRUE(bubble().IsShown());
}

// Hiding and closing are two things here. On scene 132 a show request hides the bubble, but its 60
// seconds keep running, and the hour's rest starts only when they end.
TEST_F(GiftBubbleTest, TheStarSpiritFloorsHideItAtOnceAndItsCloseStillRests) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 160);
  Packs(0);
  bubble().SetShow();
  ASSERT_TRUE(bubble().IsShown());
  h.Push(test_support::SceneAt(132));
  h.Step(3);
  ASSERT_EQ(Scene::Instance->GetSceneId(), 132);
  bubble().SetShow();
  EXPECT_FALSE(bubble().IsShown()) << "hidden at once";
  EXPECT_TRUE(bubble().IsCanShow()) << "not closed yet";
  h.Advance(61);
  EXPECT_FALSE(bubble().IsCanShow()) << "the running close timer ended in the rest";
  h.AdvanceConnected(3600);  // the scene change below still arrives
  // An ASSERT, because a bubble still at rest would stay hidden anyway and the next check would
  // pass without proving the rule about the floor.
  ASSERT_TRUE(bubble().IsCanShow());
  bubble().SetShow();
  EXPECT_FALSE(bubble().IsShown()) << "never shown on the floor";
  h.Push(test_support::SceneAt(1));
  h.Step(3);
  ASSERT_EQ(Scene::Instance->GetSceneId(), 1);
  bubble().SetShow();
  EXPECT_TRUE(bubble().IsShown()) << "off the floors it shows again";
}

TEST_F(GiftBubbleTest, ItsButtonOpensThePetGiftWindowAndRests) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 160);
  test_support::CloseFirstChargeAdvert(h);
  Packs(0);
  bubble().SetShow();
  // The bubble stands on the boss head, shown while a boss is targeted.
  MainuiCtrl::Instance->GetView()->GetHeadbar()->GetMonsterLayout()->setVisible(true);
  ASSERT_TRUE(bubble().GetButton());
  // The press ends the bubble just as the 60 seconds do: hidden, and resting afterwards.
  ASSERT_TRUE(h.Click(bubble().GetButton()));
  h.Step(2);
  EXPECT_FALSE(bubble().IsShown());
  EXPECT_FALSE(bubble().IsCanShow());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::PetPrettyGift));
  ViewManager::Instance->Close(ViewName::PetPrettyGift);
}

// The older tip no HUD part creates, on its own host.
TEST_F(BossRefreshRowTest, TheOlderTipStacksItsPanelsMovesThemAsksAndLeadsToTheBoss) {
  using T = MainuiBossRefreshTips;
  test_support::OpenEveryWindow();
  At(0);
  MainuiBossRefreshTips tips(XuiBaseView::GetUiRoot());
  SettingCtrl::Instance->SetBossRevive(1, false);
  tips.ShowRefresh(50001);
  EXPECT_FALSE(tips.IsShown(T::kRefresh)) << "its refresh notice is off";
  SettingCtrl::Instance->SetBossRevive(1, true);
  // A notice refused while the switch is off is not kept for later, so it has to be given again.
  tips.ShowRefresh(50001);
  ASSERT_TRUE(tips.IsShown(T::kRefresh));
  auto* name = dynamic_cast<engine::Text*>(tips.GetPanel(T::kRefresh)->GetChildByName("boss_name"));
  ASSERT_TRUE(name);
  EXPECT_EQ(name->GetString(), BossData::GetMosterRecord(50001)->name);

  tips.ShowDigging(50011, 1800000000 + 5);
  ASSERT_TRUE(tips.IsShown(T::kDigging));
  // The panels move 100 to the left as soon as one login day is not in state 2. With both panels
  // up, digging stands 200 left of refresh in each case.
  const struct {
    std::vector<WelfareData::AddupLoginDay> days;
    double refresh_x, digging_x;
  } cases[] = {
      {{{2}, {2}}, T::BaseX(), T::BaseX() - 200},
      {{{2}, {1}}, T::BaseX() - 100, T::BaseX() - 300},
      {{{0}}, T::BaseX() - 100, T::BaseX() - 300},
  };
  for (const auto& c : cases) {
    WelfareData::Instance->SetAddupLoginBaseInfo(c.days);
    tips.Layout();
    EXPECT_DOUBLE_EQ(tips.GetPanel(T::kRefresh)->GetPosition().x, c.refresh_x);
    EXPECT_DOUBLE_EQ(tips.GetPanel(T::kDigging)->GetPosition().x, c.digging_x);
  }
  // Brings back the unshifted case for the BaseX check further down; it takes effect with a later
  // layout.
  WelfareData::Instance->SetAddupLoginBaseInfo({{2}});
  EXPECT_GT(tips.GetPanel(T::kDigging)->GetPosition().y, 0);
  EXPECT_GT(tips.GetPanel(T::kRefresh)->GetPosition().y, tips.GetPanel(T::kDigging)->GetPosition().y)
      << "stacked downwards";

  At(6);
  h.Advance(1.1);
  EXPECT_FALSE(tips.IsShown(T::kDigging)) << "the digging time has come";
  h.Advance(60);
  EXPECT_FALSE(tips.IsShown(T::kRefresh)) << "a refresh shows for a minute";
  tips.Layout();
  tips.ShowDigging(50011, 1800000000 + 100);
  EXPECT_DOUBLE_EQ(tips.GetPanel(T::kDigging)->GetPosition().x, T::BaseX()) << "alone it stands in line";

  tips.ShowRefresh(50011);
  tips.OnClick(T::kRefresh);
  h.Step(2);
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::Boss));
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::Boss)->GetShowIndex(), BossData::Instance->GetBossPage(50011));
  // Closed between the two clicks, so the second IsOpen can only be met by the window the revive
  // panel opens.
  ViewManager::Instance->Close(ViewName::Boss);
  h.Step(2);
  // A sprite boss leads to the fixed sprite tab, whereas the refresh panel asks BossData for the
  // boss's page.
  tips.ShowRelive(51001);
  ASSERT_TRUE(tips.IsShown(T::kRelive));
  tips.OnClick(T::kRelive);
  h.Step(2);
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::Boss));
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::Boss)->GetShowIndex(), TabIndex::boss_sprite);
  ViewManager::Instance->Close(ViewName::Boss);
  h.Step(2);
}

}  // namespace
