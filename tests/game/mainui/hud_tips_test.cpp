/*
 * Checks the HUD's tips, bubbles and activity icons by feeding them server messages, shared data
 * and config tables, then reading what they show. Most tests follow one path: set the singletons
 * and the server clock, trigger a refresh by an event, a pushed message, elapsed time or a direct
 * check call, and compare visibility, caption, target tab or timer. The order matters, because a
 * tip works out its state at the refresh and keeps it until the next one. Global flags and the
 * featured cross activity are shared state, so the tests put them back after use. The
 * cross-activity and siege groups extend the common fixture with their own set-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chat.pb.h"
#include "config/named_tables.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/colours.h"
#include "game/events/chat_types.h"
#include "game/charge/charge_first_data.h"
#include "game/common/language.h"
#include "game/common/xui_base_view.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/compose/compose_data.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/events/mohunmibao_event.h"
#include "game/guild/guild_data.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_boss_head_tips.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_hero_gift_tips.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_iconbar_state.h"
#include "game/mainui/mainui_land_gift_tips.h"
#include "game/mainui/mainui_lucky_rate_tips.h"
#include "game/mainui/mainui_red_bag_tips.h"
#include "game/mainui/mainui_role_top_tips.h"
#include "game/mainui/mainui_view.h"
#include "game/mainui/mianui_cross_actibity_tips.h"
#include "game/mainui/mianui_sa_ba_ke_tips.h"
#include "game/mainui/mainui_vorlanzhanling_tips.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_data.h"
#include "game/other/other_data.h"
#include "game/pet/pet_data.h"
#include "game/pet/pet_event_type.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "game/welfare/welfare_data.h"
#include "pet.pb.h"
#include "role.pb.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "support/first_charge_advert.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"
#include "support/stand_in_window.h"
#include "runtime/status.h"
#include "time.pb.h"
#include "wangchengzhengba.pb.h"

namespace {

constexpr std::int64_t kSomeDay = 1800000000;
// Gives a time on one fixed day, counted from that day's zero time, so window tests don't depend
// on the real clock. At(20, 15) is the zero time plus 72000 + 900 = 72900 seconds.
std::int64_t At(int h, int m) { return TimeCtrl::ZeroTimeOf(kSomeDay) + h * 3600 + m * 60; }

class HudTipsTest : public InGameTest {
 protected:
  MainuiView* view() { return MainuiCtrl::Instance->GetView(); }
  template <class T>
  T* Part() {
    // The first part whose dynamic type fits wins. A null result means the HUD holds no such part,
    // so callers assert on it before use.
    for (const auto& p : view()->GetPartList())
      if (auto* t = dynamic_cast<T*>(p.get())) return t;
    return nullptr;
  }
  // Sends the change as the server would, so that the listeners for role attributes run. The step
  // delivers it before the method returns, and each call carries a single attribute, so two
  // changes mean two separate refreshes.
  void SetAttr(int key, std::int64_t value) {
    SCMainRoleAttrChange msg;
    auto* a = msg.add_attrs();
    a->set_key(key);
    a->set_value(value);
    h.Push(msg);
    h.Step();
  }
  // Moves the game's clock by a server message instead of setting it directly. It may also go
  // backwards, which several tests use to return to an earlier hour of the same day.
  void ServerTime(std::int64_t t) {
    SCServerTime msg;
    msg.set_server_time(t);
    h.Push(msg);
    h.Step();
  }
  // Puts the parsed JSON in place of the named table. Malformed text makes the parser throw, which
  // fails the test at once instead of leaving an empty table.
  void Table(ScopedNamedTable& t, const char* json) {
    t.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(json)));
  }
};

// ---- hero gift ----

TEST_F(HudTipsTest, TheHeroGiftClosesAfterAMinuteAndEveryCloseRestsItOnItsOwnTimer) {
  OtherData::Instance->open_server_day = 1;
  GlobalEventSystem::Fire(PetEventType::SHOW_PET_GIFT_GONGGAO);
  MainuiHeroGiftTips* tips = view()->GetIconbar()->GetStateIcons()->GetHeroGiftTips();
  ASSERT_TRUE(tips);
  // The first charge is not taken: that offer comes first.
  EXPECT_TRUE(tips->IsShown());
  EXPECT_EQ(tips->GetGotoType(), 1);
  EXPECT_EQ(tips->GetMessage(), *Language::Get("Pet", "BuyPetGiftGuanGao", 1));

  h.AdvanceConnected(MainuiHeroGiftTips::kShowTime + 0.5);
  EXPECT_FALSE(tips->IsShown());
  // The bubble closed half a second before the previous check, so this event comes 99.5 s before
  // the rest ends and is ignored. The next 120 s carry the clock 20.5 s past the end, and the same
  // event works again.
  h.AdvanceConnected(MainuiHeroGiftTips::kBlockTime - 100);
  GlobalEventSystem::Fire(PetEventType::SHOW_PET_GIFT_GONGGAO);
  EXPECT_FALSE(tips->IsShown());
  h.AdvanceConnected(120);
  GlobalEventSystem::Fire(PetEventType::SHOW_PET_GIFT_GONGGAO);
  EXPECT_TRUE(tips->IsShown());

  // A click at 10 s: the minute's timer still closes at 60 s, but the click's own rest ends first.
  h.AdvanceConnected(10);
  ASSERT_TRUE(h.Click(tips->GetGoBtn()));
  EXPECT_FALSE(tips->IsShown());
  // The rest is measured from the click: 5 s before its end the event is refused, 5 s after its
  // end it is accepted. If the minute's timer, due 50 s after the click, started the rest anew,
  // the second event would still be refused.
  h.AdvanceConnected(MainuiHeroGiftTips::kBlockTime - 5);
  GlobalEventSystem::Fire(PetEventType::SHOW_PET_GIFT_GONGGAO);
  EXPECT_FALSE(tips->IsShown());
  h.AdvanceConnected(10);
  GlobalEventSystem::Fire(PetEventType::SHOW_PET_GIFT_GONGGAO);
  EXPECT_TRUE(tips->IsShown());
}

// Walks through the three offers in one bubble: type 1 is the first charge, 2 the pet gift, 3 the
// new-server gift. An untaken first charge wins, then a pet gift on offer, and the new-server gift
// is what remains. The type picks the message as well as the window and tab that the button opens.
TEST_F(HudTipsTest, TheHeroGiftOffersTheNewServerGiftOnceTheFirstChargeIsTakenAndItsButtonOpensTheOffer) {
  test_support::OpenEveryWindow();
  OtherData::Instance->open_server_day = 1;
  // The first charge's first tier taken, and no pet gift tab on offer.
  ChargeFirstData::Instance->SetTotalChargeRewards({{1, 1}});
  GlobalEventSystem::Fire(PetEventType::SHOW_PET_GIFT_GONGGAO);
  MainuiHeroGiftTips* tips = view()->GetIconbar()->GetStateIcons()->GetHeroGiftTips();
  ASSERT_TRUE(tips && tips->IsShown());
  EXPECT_EQ(tips->GetGotoType(), 3);
  EXPECT_EQ(tips->GetMessage(), *Language::Get("Pet", "BuyPetGiftGuanGao", 3));
  ASSERT_TRUE(h.Click(tips->GetGoBtn()));
  h.Step(2);
  EXPECT_FALSE(tips->IsShown());
  XuiBaseView* offer = ViewManager::Instance->GetView(ViewName::XinQuTeHuiView);
  ASSERT_TRUE(offer && offer->IsOpen());
  EXPECT_EQ(offer->GetShowIndex(), TabIndex::xinqutehui_page10);
  ViewManager::Instance->Close(ViewName::XinQuTeHuiView);

  // With the first charge not taken the bubble offers it, and its button opens that window.
  ChargeFirstData::Instance->SetTotalChargeRewards({});
  // The click on the button rested the bubble as well, so the full block time has to pass before
  // the next offer can be shown.
  h.AdvanceConnected(MainuiHeroGiftTips::kBlockTime + 1);
  GlobalEventSystem::Fire(PetEventType::SHOW_PET_GIFT_GONGGAO);
  ASSERT_TRUE(tips->IsShown());
  EXPECT_EQ(tips->GetGotoType(), 1);
  ASSERT_TRUE(h.Click(tips->GetGoBtn()));
  h.Step(2);
  XuiBaseView* charge = ViewManager::Instance->GetView(ViewName::ChargeFirst);
  ASSERT_TRUE(charge && charge->IsOpen());
  EXPECT_EQ(charge->GetShowIndex(), TabIndex::charge_first_shenbingtehui);
  ViewManager::Instance->Close(ViewName::ChargeFirst);

  // The first charge taken and the pet gift's first tab on offer: the bubble offers the pet gift.
  ChargeFirstData::Instance->SetTotalChargeRewards({{1, 1}});
  SCPetPrettyGiftInfoIss packs;
  auto* pack = packs.add_gift_info_list();
  pack->set_group(1);
  pack->set_index(1);
  pack->set_state(0);
  // A single pack of group 1, index 1 in state 0 is enough to put the first pet gift tab on offer,
  // which turns the result from type 3 to type 2.
  PetData::Instance->SetPetPrettyGiftData(packs);
  h.AdvanceConnected(MainuiHeroGiftTips::kBlockTime + 1);
  GlobalEventSystem::Fire(PetEventType::SHOW_PET_GIFT_GONGGAO);
  ASSERT_TRUE(tips->IsShown());
  EXPECT_EQ(tips->GetGotoType(), 2);
  EXPECT_EQ(tips->GetMessage(), *Language::Get("Pet", "BuyPetGiftGuanGao", 2));
  ASSERT_TRUE(h.Click(tips->GetGoBtn()));
  h.Step(2);
  XuiBaseView* pet = ViewManager::Instance->GetView(ViewName::PetPrettyGift);
  ASSERT_TRUE(pet && pet->IsOpen());
  EXPECT_EQ(pet->GetShowIndex(), TabIndex::pet_pretty_gift_1);
}

// ---- dual blade ----

TEST_F(HudTipsTest, TheDualBladeWaitsAnHourAfterTheHudAndClosesWithTheBossCoinShop) {
  MainuiHeadBar* bar = view()->GetHeadbar();
  MainuiShuangDaoBubble* bubble = bar->GetShuangDaoBubble();
  ASSERT_TRUE(bubble);
  ScopedNamedTable cfg("ClientShuangDaoTisShowCfg");
  // Small known limits replace the shipped ones: a wait of 3600 s, server day 8, compose step 2
  // and monster levels from 3000 to 10000. The day is then set to exactly 8, so the lower bound
  // itself must count as open.
  Table(cfg, R"({"djs": 3600, "openDay": 8, "shuangDaoStep": 2, "monsterLevel": [3000, 10000]})");
  OtherData::Instance->open_server_day = 8;
  // No compose track states yet: the track counts as step 0.
  ComposeData::Instance->SetComposeData({});
  bar->UpdateShuangDaoTips(5000);
  EXPECT_FALSE(bubble->IsOpen());
  // The HUD's building counts as the first close.
  ASSERT_TRUE(bubble->GetCloseTime());
  // Subtracting the current time lands the clock exactly 3599 s after the recorded close, however
  // long the login and set-up took. One second is still missing, so the bubble stays closed; the 2
  // s added next bring it to 3601.
  h.AdvanceConnected(*bubble->GetCloseTime() + 3599 - Status::NowTime);
  bar->UpdateShuangDaoTips(5000);
  EXPECT_FALSE(bubble->IsOpen());
  h.AdvanceConnected(2);
  // The wait is over here, so only the monster level, one below the lower limit of 3000, can keep
  // the bubble shut. The refused call uses nothing up: the next one with 5000 opens it.
  bar->UpdateShuangDaoTips(2999);
  EXPECT_FALSE(bubble->IsOpen());
  bar->UpdateShuangDaoTips(5000);
  EXPECT_TRUE(bubble->IsOpen());
  GlobalEventSystem::Fire(MoHunMiBaoEvent::MoHunMiBaoWinOpen);
  EXPECT_FALSE(bubble->IsOpen());
  // The shop's opening closed the bubble and so started a new wait. The same call that opened it a
  // moment ago is now refused.
  bar->UpdateShuangDaoTips(5000);
  EXPECT_FALSE(bubble->IsOpen());
}

TEST_F(HudTipsTest, TheDualBladeBubbleIsTheTipBackgroundWithItsTwoTitledButtons) {
  MainuiShuangDaoBubble* bubble = view()->GetHeadbar()->GetShuangDaoBubble();
  ASSERT_TRUE(bubble);
  engine::Node* root = bubble->GetRootNode();
  // Each cast gives null both when the child is missing and when it is of another widget type, so
  // the one assertion below covers names and types together.
  auto* bg = dynamic_cast<engine::ImageView*>(root->GetChildByName("shuang_dao_bubble_bg"));
  auto* text = dynamic_cast<engine::RichText*>(root->GetChildByName("shuang_dao_bubble_text"));
  auto* up = dynamic_cast<engine::Button*>(root->GetChildByName("shuang_dao_bubble_up"));
  auto* close = dynamic_cast<engine::Button*>(root->GetChildByName("shuang_dao_bubble_close"));
  ASSERT_TRUE(bg && text && up && close);
  EXPECT_EQ(bg->GetPath(), ResPath::GetCommon("icon_tips_bg"));
  EXPECT_EQ(bg->GetCapInsets(), (engine::Rect{8, 20, 197, 9}));
  EXPECT_DOUBLE_EQ(text->GetWrapWidth(), 200);
  // The advice text: yellow, outlined, and the background 215 wide and 60 taller than it.
  ASSERT_FALSE(text->GetElements().empty());
  EXPECT_EQ(text->GetElements()[0].color, (engine::Color3B{0xff, 0xf6, 0x00}));
  EXPECT_TRUE(text->GetOutline().has_value());
  const engine::Size t = text->GetLaidOutSize();
  // The background follows the laid-out text instead of a fixed height: a text 40 high gives a
  // background of 215 by 100.
  EXPECT_EQ(bg->GetContentSize(), (engine::Size{215, t.height + 60}));
  EXPECT_DOUBLE_EQ(text->GetPosition().x, 10);
  // The y position is the text's middle, so half the height is taken off to get the lower edge,
  // which must be the height plus 16. With a height of 40 the edge is at 56 and the text ends at
  // 96, inside a background 100 high.
  EXPECT_DOUBLE_EQ(text->GetPosition().y - t.height / 2, t.height - 10 + 26) << "its lower edge";
  const struct {
    engine::Button* btn;
    const char* image;
    const char* title;
    engine::Color3B colour;
  } buttons[] = {{up, "btn_14", "升级", {0xf9, 0xff, 0xe7}}, {close, "btn_3", "关闭提示", {0xff, 0xec, 0xbd}}};
  for (const auto& b : buttons) {
    EXPECT_EQ(b.btn->GetNormalPath(), ResPath::GetCommon(b.image)) << b.title;
    EXPECT_EQ(b.btn->GetTitleText(), b.title);
    EXPECT_DOUBLE_EQ(b.btn->GetTitleFontSize(), 18) << b.title;
    EXPECT_EQ(b.btn->GetTitleColor(), b.colour) << b.title;
    EXPECT_TRUE(b.btn->GetTitleOutline().has_value()) << b.title;
  }
  EXPECT_EQ(up->GetContentSize(), (engine::Size{90, 52}));
}

// ---- seven-day notice ----

TEST_F(HudTipsTest, TheSevenDayNoticeTargetsTheNextDayOrTheLastWaitingOne) {
  MainuiLandGiftTips* tips = Part<MainuiLandGiftTips>();
  ASSERT_TRUE(tips);
  // The tip depends on the welfare window being available to this role. Without this check a
  // locked window would look like a fault in the day logic.
  ASSERT_TRUE(ViewManager::Instance->CanShowUi(ViewName::Welfare));
  // In the states, 0 is a day not open yet, 1 one that can be claimed and 2 one already fetched.
  // The text number is 1 while an ordinary day is the target and 2 for the last one; the glow
  // means that the target can be claimed at the current level.
  struct Case {
    const char* what;
    std::vector<int> states;
    std::int64_t level;
    bool shown;
    int text;
    bool glow;
  };
  // The pairs that differ by one level pin the limits: day 2 glows at 30 but not at 29, day 7 at
  // 130 but not at 129. Too low a level only takes the glow away; the tip stays. The nine-day list
  // runs past the gift table, yet its last day must still be shown and glow, and an empty list
  // must simply hide the tip.
  const Case cases[] = {
      {"days 1-3 fetched, day 4 not open", {2, 2, 2, 0, 0, 0, 0}, 150, true, 1, false},
      {"day 2 claimable before day 3", {2, 1, 0, 0, 0, 0, 0}, 30, true, 1, true},
      {"day 2 claimable below its level", {2, 1, 0, 0, 0, 0, 0}, 29, true, 1, false},
      {"only day 7 left and claimable", {2, 2, 2, 2, 2, 2, 1}, 130, true, 2, true},
      {"day 7 claimable below its level", {2, 2, 2, 2, 2, 2, 1}, 129, true, 2, false},
      {"all fetched", {2, 2, 2, 2, 2, 2, 2}, 150, false, 0, false},
      {"a ninth day past the table's rows", {2, 2, 2, 2, 2, 2, 2, 2, 1}, 150, true, 2, true},
      {"no days", {}, 150, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The level goes in before the day states, because setting the states refreshes the tip at
    // once and the glow is decided from both.
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    std::vector<WelfareData::AddupLoginDay> days;
    for (int s : c.states) days.push_back({s});
    WelfareData::Instance->SetAddupLoginBaseInfo(days);
    EXPECT_EQ(tips->IsShown(), c.shown);
    if (c.shown) {
      EXPECT_EQ(tips->GetDesc(), *Language::Get("Welfare", "GiftTextName", c.text));
      EXPECT_EQ(tips->IsGlowing(), c.glow);
    }
  }
  // Never in the store-review build, nor in simple mode.
  WelfareData::Instance->SetAddupLoginBaseInfo({{2}, {0}});
  EXPECT_TRUE(tips->IsShown());
  Globals().IS_AUDIT_VERSION = true;
  // Setting the same states again forces a refresh while the flag is up. The flag is global, so it
  // is put back before the check, and the tip keeps the hidden state it worked out at the refresh.
  WelfareData::Instance->SetAddupLoginBaseInfo({{2}, {0}});
  Globals().IS_AUDIT_VERSION = false;
  EXPECT_FALSE(tips->IsShown());
  // Without gift rows there is nothing to show.
  ScopedNamedTable rows("SevenDayAwardCfg");
  Table(rows, "[]");
  WelfareData::Instance->SetAddupLoginBaseInfo({{2}, {0}});
  EXPECT_FALSE(tips->IsShown());
}

// ---- money rain ----

TEST_F(HudTipsTest, AMoneyRainWindowMatchesItsHourAndTheMinutesBetweenItsEnds) {
  using W = MoneyRainWindow;
  struct Case {
    std::optional<W> first, second;
    int h, m;
    bool inside;
  };
  // The end minute belongs to the window, so 20:30 is inside and 20:31 is not. Hour and minute are
  // tested separately, so a window from 19:50 to 20:10 matches neither 19:55 nor 20:05: neither 55
  // nor 5 lies between 50 and 10. The second window is tried only when the hour isn't the first
  // one's, which is why 12:35 fails although 12:30 to 12:40 would hold it.
  const Case cases[] = {
      {W{20, 0, 20, 30}, std::nullopt, 20, 15, true},
      {W{20, 0, 20, 30}, std::nullopt, 20, 30, true},
      {W{20, 0, 20, 30}, std::nullopt, 20, 31, false},
      {W{19, 50, 20, 10}, std::nullopt, 19, 55, false},
      {W{19, 50, 20, 10}, std::nullopt, 20, 5, false},
      // The first window's hour stops the second test.
      {W{12, 0, 12, 10}, W{12, 30, 12, 40}, 12, 35, false},
      {W{12, 0, 12, 10}, W{20, 0, 20, 30}, 20, 15, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MainUiRedBagTips::InWindows(c.first, c.second, c.h, c.m), c.inside) << c.h << ":" << c.m;
  }
}

TEST_F(HudTipsTest, TheMoneyRainIconShowsOnItsDaysInsideItsWindowAndStopsCheckingAfterTheLastDay) {
  MainUiRedBagTips* tips = Part<MainUiRedBagTips>();
  ASSERT_TRUE(tips);
  ScopedNamedTable cfg("DailyMoneyRainConfig");
  // Day 3 is left out between the listed days, so the test can tell a day without rain from the
  // time after the last day, which is 4.
  Table(cfg, R"({"openserverdays": [1, 2, 4], "validTime": [[20, 0], [20, 30]], "validTime1": [[12, 0], [12, 10]]})");
  ServerTime(At(20, 15));
  OtherData::Instance->open_server_day = 1;
  // Receiving the role's info decides whether the repeated check runs at all. It is called by hand
  // so that the decision is made with the day and table set above.
  tips->OnRecvMainRoleInfo();
  ASSERT_TRUE(tips->IsChecking());
  // The icon changes only when the repeated check runs, so each change of clock or day is followed
  // by enough time for one.
  h.Advance(2.1);
  EXPECT_TRUE(tips->IsShown());
  ASSERT_TRUE(tips->GetIcon()->GetIconEffect());
  ServerTime(At(20, 31));
  h.Advance(2.1);
  EXPECT_FALSE(tips->IsShown());
  // Day 3 is not a money-rain day: the check runs, the icon stays hidden.
  ServerTime(At(20, 15));
  OtherData::Instance->open_server_day = 3;
  h.Advance(2.1);
  EXPECT_TRUE(tips->IsChecking());
  EXPECT_FALSE(tips->IsShown());
  // Day 5 lies after the last listed day, so no later day can bring rain and the repeated check
  // itself ends. On day 3 it had to go on, since day 4 was still ahead.
  OtherData::Instance->open_server_day = 5;
  tips->OnRecvMainRoleInfo();
  EXPECT_FALSE(tips->IsChecking());
  EXPECT_FALSE(tips->IsShown());
}

// ---- lucky drops ----

TEST_F(HudTipsTest, LuckyDropsSplitBothHalvesWithOrWithoutAVipRecord) {
  struct Case {
    std::int64_t packed;
    int bonus;
    std::int64_t left;
  };
  // The result is the low 16 bits minus the high 16 bits plus the bonus: 5 - 5 + 2 = 2. A negative
  // bonus counts as 0, so -3 leaves 0, but the difference itself may go below zero, as 0 - 3 = -3
  // shows. With all 32 bits set the halves are equal and cancel, so the upper half must not spill
  // into the lower.
  const Case cases[] = {
      {5 | (5 << 16), 2, 2}, {5 | (5 << 16), 0, 0}, {5 | (5 << 16), -3, 0}, {7, 0, 7},
      {3 << 16, 0, -3},      {0xffffffff, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MainuiLuckyRateTips::DropsLeft(c.packed, c.bonus), c.left) << c.packed << " " << c.bonus;
  }
}

TEST_F(HudTipsTest, TheLuckyTipShowsWhileDropsAreLeftThenTheSoulReturnPicture) {
  MainuiLuckyRateTips* tips = Part<MainuiLuckyRateTips>();
  ASSERT_TRUE(tips);
  ScopedNamedTable vip("VipConfig");
  // Only VIP level 2 has a row, whose privilege 21 adds 2 drops. With the halves at 5 and 5 the
  // tip therefore lives on the bonus alone: 2 drops are left at grade 2 and none at grade 3.
  Table(vip, R"([{"level": 2, "privilege": {"21": {"privValue": 2}}}])");
  SetAttr(OBJ_ATTR::PROP_ACTOR_LUCK_DROPNUM, 5 | (5 << 16));
  SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 2);
  EXPECT_TRUE(tips->IsShown());
  EXPECT_EQ(tips->GetPicture(), "luckyrate_pic");
  // Without a VIP record the halves still cancel: no drops, no tip.
  SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 3);
  EXPECT_FALSE(tips->IsShown());
  // Once the soul-return track has started, it stays with that picture.
  ComposeData::Instance->SetComposeData(MainuiLuckyRateTips::kSoulReturnTrack, {1, 0});
  tips->UpdateHuanHunInfo();
  EXPECT_TRUE(tips->IsShown());
  EXPECT_EQ(tips->GetPicture(), "huanhun_pic");
  Globals().IS_ON_CROSSSERVER = true;
  // The check runs while the global flag is up, and the flag is put back before the result is
  // read, so a failed expectation cannot leave the role on a cross server.
  tips->CheckShow();
  Globals().IS_ON_CROSSSERVER = false;
  EXPECT_FALSE(tips->IsShown());
}

// ---- role-top messages ----

TEST_F(HudTipsTest, ASecondRoleTopMessageReplacesTheFirstAndHidesFourTicksAfterItsArrival) {
  MainuiRoleTopTips* tips = Part<MainuiRoleTopTips>();
  ASSERT_TRUE(tips);
  SCSystemTipsMsg first;
  first.set_tips_type(tagTipmsgType::ttRoleTopMessage);
  first.set_content("first");
  h.Push(first);
  h.Step();
  EXPECT_TRUE(tips->IsShown());
  h.Advance(1);
  SCSystemTipsMsg second;
  second.set_tips_type(tagTipmsgType::ttRoleTopMessage);
  // Two runs are expected from this one string: the marked word in its own colour and the rest,
  // with its leading space kept, in the default white.
  second.set_content("{color;ff0000;second} tip");
  h.Push(second);
  h.Step();
  // The server's markup is rendered, not shown as braces, and the text is centred on the 210 back.
  const engine::RichText* text = tips->GetText();
  ASSERT_TRUE(text);
  ASSERT_EQ(text->GetElements().size(), 2u);
  EXPECT_EQ(text->GetElements()[0].text, "second");
  EXPECT_EQ(text->GetElements()[0].color, (engine::Color3B{255, 0, 0}));
  EXPECT_EQ(text->GetElements()[1].text, " tip");
  EXPECT_EQ(text->GetElements()[1].color, (engine::Color3B{COLOR3B::WHITE.r, COLOR3B::WHITE.g, COLOR3B::WHITE.b}));
  // The text is placed by its left edge: half of the 210 wide back minus half of the text's width.
  // A text 80 wide starts at 65.
  EXPECT_DOUBLE_EQ(text->GetPosition().x, 105 - text->GetLaidOutSize().width / 2);
  EXPECT_DOUBLE_EQ(text->GetPosition().y, -2);
  // At this point about 4.5 s have passed since the first message but only 3.5 since the second. A
  // timer left over from the first would have hidden the tip already, so the second message must
  // have replaced it.
  h.Advance(3.5);
  EXPECT_TRUE(tips->IsShown());
  h.Advance(1);
  EXPECT_FALSE(tips->IsShown());
}

// ---- cross-activity icon ----

class HudCrossIconTest : public HudTipsTest {
 protected:
  // The base set-up has to come first, as the part is looked up in the view it brings up. A failed
  // assertion in here keeps the test body from running with a null part.
  void SetUp() override {
    HudTipsTest::SetUp();
    icon_part = Part<MianuiCrossActibityTips>();
    ASSERT_TRUE(icon_part);
  }
  // Brings the role to circle 1 and level 300. Both are needed for the icon: the first test below
  // sets the level alone and gets none.
  void Qualify() {
    SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, 300);
    test_support::CloseFirstChargeAdvert(h);
  }
  // Builds the shared data for one featured activity that runs from 20:00 to 21:00. The entry and
  // the featured record must carry the same id, 5 here, so that the opening hours can be found in
  // the row. The row is held by a shared pointer and so outlives this call.
  CurCrossActivity Featured(int state) {
    auto row = std::make_shared<CrossActivityGuideRow>();
    CrossActivityEntry entry;
    entry.id = 5;
    ActOpenTime w;
    w.start_h = 20;
    w.end_h = 21;
    entry.openTimes = {w};
    row->activities = {entry};
    CurCrossActivity cur;
    cur.cfg = row;
    cur.id = 5;
    cur.state = state;
    return cur;
  }
  // Gives an empty string when there is no icon or no caption yet, so a missing caption fails as a
  // plain mismatch instead of a null access.
  std::string Caption() const {
    MainUiIcon* icon = icon_part->GetBtn();
    return icon && icon->GetBottomText() ? icon->GetBottomText()->GetString() : std::string();
  }
  // Points at a part held by the view's own list; the fixture doesn't own it and must not delete
  // it.
  MianuiCrossActibityTips* icon_part = nullptr;
};

TEST_F(HudCrossIconTest, QualifyingCountsTheDaysUntilCrossActivitiesStart) {
  OtherData::Instance->open_server_day = 2;
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 300);
  EXPECT_FALSE(icon_part->GetBtn());
  Qualify();
  ASSERT_TRUE(icon_part->GetBtn());
  EXPECT_TRUE(icon_part->GetBtn()->IsVisible());
  // While whole days remain, the caption is the opening day minus the current day, and the next
  // check can wait a full minute.
  EXPECT_EQ(Caption(), std::to_string(CROSS_ACTIVITY_OPEN_DAY - 2) + Language::Text("WangChengZhengBa", "DayAfter"));
  EXPECT_EQ(icon_part->GetDelay(), 60);
  EXPECT_TRUE(icon_part->IsCheckPending());
}

TEST_F(HudCrossIconTest, ARunningActivityOpensTheWindowOnceAndAStartAheadShowsHoursAndMinutes) {
  OtherData::Instance->open_server_day = CROSS_ACTIVITY_OPEN_DAY + 1;
  ServerTime(At(18, 30));
  CrossActivityData::Instance->SetCurCrossActivity(Featured(CrossSchedule::kBefore));
  Qualify();
  ASSERT_TRUE(icon_part->GetBtn());
  // From 18:30 to the start at 20:00 is 90 minutes, which the caption splits into 1 hour and 30
  // minutes. With the start this near the checks come every 15 s.
  EXPECT_EQ(Caption(), "1" + *Language::GetByKey("Common", "TimeList", "h") + "30" +
                           *Language::GetByKey("Common", "TimeList", "min"));
  EXPECT_EQ(icon_part->GetDelay(), 15);

  ServerTime(At(20, 0));
  CrossActivityData::Instance->SetCurCrossActivity(Featured(CrossSchedule::kRunning));
  // The new clock and state change nothing until the pending check runs, 15 s after the last one.
  // That check finds the activity running, opens the window by itself and shortens the delay to 5
  // s.
  h.Advance(15.1);
  h.Step(3);
  EXPECT_EQ(Caption(), Language::Text("WangChengZhengBa", "JinXingZhong"));
  EXPECT_TRUE(icon_part->GetBtn()->GetIconEffect());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::CrossActivityView));
  EXPECT_EQ(icon_part->GetDelay(), 5);
  ViewManager::Instance->Close(ViewName::CrossActivityView);
  h.Step(3);
  // The activity is still running when this next check comes. The window must stay closed, or a
  // player who shut it would get it back every 5 s.
  h.Advance(5.1);
  h.Step(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::CrossActivityView));
  CrossActivityData::Instance->SetCurCrossActivity(std::nullopt);
}

TEST_F(HudCrossIconTest, PastTheNormalDayAClickAfterFourInTheAfternoonOpensTheThirdTab) {
  OtherData::Instance->open_server_day = CROSS_NORMAL_ACTIVITY_OPEN_DAY;
  ServerTime(At(16, 5));
  CrossActivityData::Instance->SetCurCrossActivity(Featured(CrossSchedule::kOver));
  Qualify();
  EXPECT_EQ(Caption(), Language::Text("WangChengZhengBa", "HasOver"));
  EXPECT_EQ(icon_part->GetTabIndex(), TabIndex::cross_activity_3);
  // A cross server hides it and stops the checks.
  Globals().IS_ON_CROSSSERVER = true;
  // The check is called directly while the flag is up. It hides the icon but keeps the object, and
  // it books no further check, so nothing is pending afterwards.
  icon_part->CheckDJS();
  Globals().IS_ON_CROSSSERVER = false;
  EXPECT_FALSE(icon_part->GetBtn()->IsVisible());
  EXPECT_FALSE(icon_part->IsCheckPending());
  CrossActivityData::Instance->SetCurCrossActivity(std::nullopt);
}

// The first tab is used before the normal opening day and also when the featured record is marked
// noshow. From the normal day on it is the second tab, and from 16:00, with the full hour itself
// included, the third.
TEST_F(HudCrossIconTest, TheTabFollowsTheDayTheHourAndTheFeaturedListAndAClickOpensIt) {
  struct Case {
    int day, hour;
    bool noshow;
    int tab;
  } cases[] = {{CROSS_ACTIVITY_OPEN_DAY, 12, false, TabIndex::cross_activity_1},
               {CROSS_NORMAL_ACTIVITY_OPEN_DAY, 12, false, TabIndex::cross_activity_2},
               {CROSS_NORMAL_ACTIVITY_OPEN_DAY, 12, true, TabIndex::cross_activity_1},
               {CROSS_NORMAL_ACTIVITY_OPEN_DAY, 16, false, TabIndex::cross_activity_3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.hour) + (c.noshow ? " noshow" : ""));
    OtherData::Instance->open_server_day = c.day;
    ServerTime(At(c.hour, 0));
    CurCrossActivity cur = Featured(CrossSchedule::kOver);
    cur.noshow = c.noshow;
    CrossActivityData::Instance->SetCurCrossActivity(cur);
    Qualify();
    // Works out the tab at once from the day, hour and record just set, instead of waiting for the
    // pending check.
    icon_part->CheckDJS();
    ASSERT_TRUE(icon_part->GetBtn());
    EXPECT_EQ(icon_part->GetTabIndex(), c.tab);
    ASSERT_TRUE(h.Click(icon_part->GetBtn()->GetView()->TextureLayout()));
    h.Step(3);
    XuiBaseView* hub = ViewManager::Instance->GetView(ViewName::CrossActivityView);
    ASSERT_TRUE(hub && hub->IsOpen());
    EXPECT_EQ(hub->GetShowIndex(), c.tab);
    // The window is closed in each round so that the tab read in the next one comes from that
    // round's click and not from a window still open.
    ViewManager::Instance->Close(ViewName::CrossActivityView);
    h.Step(3);
  }
  CrossActivityData::Instance->SetCurCrossActivity(std::nullopt);
}

TEST_F(HudCrossIconTest, WhileTheLandWarAwardsCanBeFetchedTheCaptionSaysSoInGreenEveryFiveSeconds) {
  ScopedNamedTable open{"CrossZongHengDaLuActivityOpenCfg"};
  // The awards can be fetched from 21:30 to 22:00, right after the activity's own hours. So 21:40
  // lies inside that span and 22:05 after it.
  Table(open, R"({"openDay": 3, "openTime": [[20, 0], [21, 30]], "openShowAwardsTime": [[21, 30], [22, 0]]})");
  OtherData::Instance->open_server_day = CROSS_ACTIVITY_OPEN_DAY + 1;
  const engine::Color3B green{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b};
  struct Case {
    int hour, minute;
    std::optional<int> state;  // the featured activity's, or none featured
    std::string caption;
    int delay;
  };
  const std::string awards = Language::Text("WangChengZhengBa", "GetAwardsText");
  // Within the award time the caption is the same whether the featured activity is running, still
  // ahead or absent altogether. At 22:05 the award time no longer applies and the featured state
  // decides again.
  const Case cases[] = {
      {21, 40, CrossSchedule::kRunning, awards, 5},
      {21, 40, CrossSchedule::kBefore, awards, 5},
      {21, 40, std::nullopt, awards, 5},
      {22, 5, CrossSchedule::kOver, Language::Text("WangChengZhengBa", "HasOver"), 5},
  };
  Qualify();
  ASSERT_TRUE(icon_part->GetBtn());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
    ServerTime(At(c.hour, c.minute));
    if (c.state) CrossActivityData::Instance->SetCurCrossActivity(Featured(*c.state));
    else CrossActivityData::Instance->SetCurCrossActivity(std::nullopt);
    icon_part->CheckDJS();
    EXPECT_EQ(Caption(), c.caption);
    EXPECT_EQ(icon_part->GetBtn()->GetBottomText()->GetTextColor(), green);
    EXPECT_EQ(icon_part->GetDelay(), c.delay);
    EXPECT_TRUE(icon_part->IsCheckPending());
    // A check that finds a running activity may open the window by itself, so it is closed before
    // the next round.
    ViewManager::Instance->Close(ViewName::CrossActivityView);
    h.Step(3);
  }
  CrossActivityData::Instance->SetCurCrossActivity(std::nullopt);
}

// ---- siege bubble ----

class HudSiegeBubbleTest : public HudTipsTest {
 protected:
  // The fixture builds its own bubble on the icon bar's top2 area, and the tests run its checks by
  // hand. The clock starts at 10:00, ahead of the 19:00 siege hour.
  void SetUp() override {
    HudTipsTest::SetUp();
    MainuiMultiLayout* top2 = view()->GetIconbar()->GetAreaLayout("top2");
    ASSERT_TRUE(top2);
    tips.Init(top2->TextLayout());
    ServerTime(At(10, 0));
  }
  // Sets the role's place in the guild and the guild's level, the two values that the reminder
  // depends on here. No guild name is set, so tests that compare names build the record
  // themselves.
  void Guild(int position, int level) {
    GuildInfo info;
    info.guild_id = 9;
    info.self_position = position;
    info.cur_guild_level = level;
    GuildData::Instance->SetGuildInfo(info);
  }
  MianuiSaBaKeTips tips;
};

TEST_F(HudSiegeBubbleTest, TheSignUpReminderComesBackAfterSixtyChecksOfAMinute) {
  // The siege is two days ahead, from 19:00 to 20:00, so the sign-up reminder can hold and the
  // start notice cannot.
  WangChengZhengBaData::Instance->SetNextSiege(At(19, 0) + 2 * 86400, At(20, 0) + 2 * 86400);
  Guild(6, 2);
  tips.OnCheck(60);
  EXPECT_TRUE(tips.IsShown());
  // Each check hides it first and shows it again while it holds.
  tips.OnCheck(60);
  EXPECT_TRUE(tips.IsShown());
  ASSERT_TRUE(h.Click(tips.GetCloseBtn()));
  // Closing the bubble sets its count back. The next 59 checks must keep it hidden and the 60th,
  // after the loop, shows it again: 60 checks of 60 s make an hour.
  for (int i = 1; i < 60; ++i) {
    tips.OnCheck(60);
    ASSERT_FALSE(tips.IsShown()) << "check " << i;
  }
  tips.OnCheck(60);
  EXPECT_TRUE(tips.IsShown());
  // A guild of level 1 is never reminded.
  Guild(6, 1);
  tips.OnCheck(60);
  EXPECT_FALSE(tips.IsShown());
}

// The siege lists are asked at login, so a leader whose guild is in them is not told to sign up.
TEST_F(HudSiegeBubbleTest, AGuildHoldingTheCastleOrSignedUpIsNotRemindedOnceTheLoginsListArrives) {
  EXPECT_FALSE(h.Sent<CSGetGongChengGuildList>().empty()) << "asked at login, with no guild window opened";
  WangChengZhengBaData::Instance->SetNextSiege(At(19, 0) + 2 * 86400, At(20, 0) + 2 * 86400);
  // Written out instead of using the helper, because the guild's name is what gets compared. The
  // ids in the lists, 70 and 81 upwards, never equal the own id 9, so only the name can match.
  GuildInfo info;
  info.guild_id = 9;
  info.guild_name = "青龙会";
  info.self_position = 6;
  info.cur_guild_level = 2;
  GuildData::Instance->SetGuildInfo(info);
  struct Case {
    const char* what;
    std::string defender;
    std::vector<std::string> attackers;
    bool reminded;
  };
  // The guild in neither list comes after two rounds that held it, so each new message must
  // replace the stored lists instead of adding to them. The last case has no defender at all and
  // must cope with that field being absent.
  const Case cases[] = {
      {"an attacker", "白虎堂", {"朱雀门", "青龙会"}, false},
      {"the defender", "青龙会", {"朱雀门"}, false},
      {"in neither list", "白虎堂", {"朱雀门"}, true},
      {"an attacker again", "", {"青龙会"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SCGongChengGuildList list;
    if (!c.defender.empty()) {
      list.mutable_defend_guild()->set_guild_id(70);
      list.mutable_defend_guild()->set_guild_name(c.defender);
    }
    std::int64_t id = 80;
    for (const std::string& name : c.attackers) {
      GongChengGuild* g = list.add_siege_guild_list();
      g->set_guild_id(++id);
      g->set_guild_name(name);
    }
    h.Push(list);
    h.Step();
    tips.OnCheck(60);
    EXPECT_EQ(tips.IsShown(), c.reminded);
  }
}

TEST_F(HudSiegeBubbleTest, ATapOnTheReminderOpensTheSiegeWindowAndRestsItLikeTheClose) {
  test_support::OpenEveryWindow();
  // Stands in for the siege window under its registered name and counts how often it is opened, so
  // the tap can be checked without the real window.
  ViewPtr<test_support::StandInWindow> siege = MakeView<test_support::StandInWindow>(ViewName::WangChengZhengBa);
  WangChengZhengBaData::Instance->SetNextSiege(At(19, 0) + 2 * 86400, At(20, 0) + 2 * 86400);
  Guild(6, 2);
  tips.OnCheck(60);
  ASSERT_TRUE(tips.IsShown());
  engine::Node* bg = tips.GetRoot()->FindDescendantByName("sbk_baoming_tips_bg");
  ASSERT_TRUE(bg);
  ASSERT_TRUE(h.Click(bg));
  h.Step(3);
  EXPECT_EQ(siege->opened, 1);
  EXPECT_FALSE(tips.IsShown());
  // The tap sets the count back to 0 just as the close button does, so one further check is far
  // from the 60 needed to show the reminder again.
  EXPECT_EQ(tips.GetCounter(), 0);
  siege->Close();
  h.Step(3);
  tips.OnCheck(60);
  EXPECT_FALSE(tips.IsShown()) << "rested until an hour of checks has passed";
}

TEST_F(HudSiegeBubbleTest, TheStartNoticeShowsOncePerSiegeUntilTheNextCheck) {
  // This siege is today, from 19:00 to 20:00, so the 19:30 set below falls in its middle.
  WangChengZhengBaData::Instance->SetNextSiege(At(19, 0), At(20, 0));
  Guild(4, 2);
  ServerTime(At(19, 30));
  tips.OnCheck(3);
  EXPECT_TRUE(tips.IsShown());
  EXPECT_EQ(tips.GetMessage(), *Language::Get("Guild", "GuildGongChengTips", 2));
  // Every check starts by hiding the bubble. The notice has been given for this siege, so nothing
  // shows it again and it lasts just from one check to the next.
  tips.OnCheck(3);
  EXPECT_FALSE(tips.IsShown());
  // After the siege the flag clears, so the next siege is announced again.
  ServerTime(At(20, 30));
  tips.OnCheck(60);
  EXPECT_FALSE(tips.IsStartNoticeGiven());
  // Going back to 19:30 serves as the next siege. The notice can appear again only because the
  // check at 20:30 cleared the flag.
  ServerTime(At(19, 30));
  tips.OnCheck(3);
  EXPECT_TRUE(tips.IsShown());
}

// ---- season-pass icon ----

TEST_F(HudTipsTest, TheSeasonPassIconShowsFromItsLevelOffCrossServersAndItsDotPrefersTheChallenge) {
  const int open = VorlanZhanLingData::GetConfig().OpenLevel;
  // The test needs a level one below the opening level that is still a real level, so an opening
  // level of 1 would leave nothing to compare.
  ASSERT_GT(open, 1) << "the shipped pass opens above level 1";
  test_support::OpenEveryWindow();
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, open - 1);
  MainuiVorlanZhanLingTips tips(view());
  tips.Init(Part<MainUiIconbar>()->GetRoot());
  MainUiIcon* icon = tips.GetIcon();
  ASSERT_TRUE(icon);
  EXPECT_FALSE(icon->IsVisible()) << "one level short";
  EXPECT_NE(icon->GetIconEffect(), nullptr);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, open);
  EXPECT_TRUE(icon->IsVisible());
  Globals().IS_ON_CROSSSERVER = true;
  // The icon works out its visibility when the level changes, not when the flag does. Each change
  // of the flag is therefore followed by a new, different level.
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, open + 1);
  EXPECT_FALSE(icon->IsVisible()) << "never on a cross server";
  Globals().IS_ON_CROSSSERVER = false;
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, open + 2);
  EXPECT_TRUE(icon->IsVisible());

  int challenge = 0, reward = 0;
  // Both callbacks read the local counts by reference, so a round only has to change the numbers
  // and ask for the reminders again.
  RemindManager::Instance->RegisterCheckRemind([&](std::string_view) { return challenge; },
                                               RemindName::VorlanZhanLingTiaoZhan);
  RemindManager::Instance->RegisterCheckRemind([&](std::string_view) { return reward; },
                                               RemindName::VorlanZhanLingJiangLi);
  const struct {
    int challenge, reward, dot;
  } cases[] = {{0, 0, 0}, {0, 2, 1}, {3, 0, 1}, {-1, 1, 1}, {-1, 0, 0}, {1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.challenge << " " << c.reward);
    challenge = c.challenge;
    reward = c.reward;
    RemindManager::Instance->DoRemind(RemindName::VorlanZhanLingTiaoZhan);
    RemindManager::Instance->DoRemind(RemindName::VorlanZhanLingJiangLi);
    // Only the presence of the dot matters, so a count of 3 is reduced to 1 before it is compared.
    EXPECT_EQ(icon->GetRemindNum() > 0 ? 1 : 0, c.dot);
  }

  tips.OnClick();
  EXPECT_EQ(icon->GetIconEffect(), nullptr) << "the click takes the effect away";
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::VorlanZhanLingView));
  tips.DeleteMe();
}

}  // namespace
