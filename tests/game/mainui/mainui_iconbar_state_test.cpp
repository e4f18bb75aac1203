/*
 * Drives the state-dependent icons of the main icon bar and checks what each one shows. A test
 * writes to a data singleton or pushes a server message, fires the matching event where the setter
 * alone is not relied on, then reads text, colour, picture or visibility back from the icon. The
 * singletons are shared, so the order of writes within a test matters: a value must be in place
 * before the event that makes the icon read it. Timed behaviour, such as pulses, page turns and
 * self-hiding, is reached by advancing the harness clock.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "core/login_event_type.h"
#include "engine/log.h"
#include "game/charge/charge_every_day_data.h"
#include "game/charge/charge_first_data.h"
#include "game/charge_award/charge_award_data.h"
#include "game/combine_server/combine_server_activi_type.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_hero_gift_tips.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_iconbar_state.h"
#include "game/mainui/mainui_iconbar_timed.h"
#include "game/mainui/mainui_view.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "game/pet/pet_event_type.h"
#include "game/role/role_data.h"
#include "game/time_discount/time_discount_data.h"
#include "openserviceacitivity.pb.h"
#include "other.pb.h"
#include "time_discount.pb.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {
// Converts a palette colour to the engine's type, so that it can be compared with what
// GetTextColor returns.
engine::Color3B C(COLOR3B c) { return {c.r, c.g, c.b}; }
}  // namespace

// Fixture for the icons owned by the bar's state object. It reaches them afresh through the main
// view on each call, so no test holds a pointer made before its own setup.
class StateIconsTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function. Without this check
    // State() would go on to dereference a view that may not have been built.
    if (HasFatalFailure()) return;
    // Checked once here, so the tests can call State() without testing for null.
    ASSERT_TRUE(State());
  }
  void TearDown() override {
    // The sources are reached by reference and outlive a test. The pet gift test stores a lambda
    // there that refers to one of its locals, so the sources are emptied before the base class
    // tears the game down.
    TimedSources() = {};
    InGameTest::TearDown();
  }
  MainUiIconbar& Bar() { return *MainuiCtrl::Instance->GetView()->GetIconbar(); }
  MainUiIconbarState* State() { return Bar().GetStateIcons(); }
  // A missing icon is recorded as a failure but null is still returned and the test runs on.
  // Text() copes with that null; Colour() and direct member calls do not.
  MainUiIcon* Icon(std::string_view key) {
    MainUiIcon* icon = Bar().GetIconByNodeName(key);
    EXPECT_TRUE(icon) << key;
    return icon;
  }
  // A missing icon, a missing label and an empty label all read as "", so an expected "" does not
  // tell them apart.
  static std::string Text(MainUiIcon* icon) {
    return icon && icon->GetBottomText() ? icon->GetBottomText()->GetString() : std::string();
  }
  static engine::Color3B Colour(MainUiIcon* icon) { return icon->GetBottomText()->GetTextColor(); }
  // The entry must exist in the language table, because the lookup result is dereferenced
  // unchecked.
  static std::string StateText(int entry) { return *Language::Get("CrossActivity", "BtnStateText", entry); }
};

TEST_F(StateIconsTest, CrossIconsFollowTheirActivityStatesAndOpenDays) {
  // Before any state arrives every cross icon shows entry 1 in red.
  for (std::string_view key : {CommonButtonType::NAV_CS_LEAGUE_BTN, CommonButtonType::NAV_CS_3V3_BTN,
                               CommonButtonType::NAV_CS_VIOLENTCHA_BTN}) {
    EXPECT_EQ(Text(Icon(key)), StateText(1)) << key;
    EXPECT_EQ(Colour(Icon(key)), C(COLOR3B::RED)) << key;
  }
  struct Case {
    int home_day;
    std::string_view key;
    std::string text;
    COLOR3B colour;
  };
  // Pairs of activity and state, set once for all the cases; from there only the day changes.
  // State 1 is expected as entry 2 in green, state 7 as entry 3 in red. Activity 5 is already in
  // state 1 on day 2, yet 3v3 still shows entry 1: the open day comes before the state.
  CrossActivityData::Instance->SetActivityState({{2, 1}, {4, 7}, {5, 1}});
  const Case cases[] = {
      {1, CommonButtonType::NAV_CS_LEAGUE_BTN, StateText(2), COLOR3B::BRIGHT_GREEN},
      {1, CommonButtonType::NAV_CS_ENDLESSTRAIN_BTN, StateText(3), COLOR3B::RED},
      // 3v3 opens on home day 3, the battle royale on day 5, both on activity 5.
      {2, CommonButtonType::NAV_CS_3V3_BTN, StateText(1), COLOR3B::RED},
      {3, CommonButtonType::NAV_CS_3V3_BTN, StateText(2), COLOR3B::BRIGHT_GREEN},
      {3, CommonButtonType::NAV_CS_ChiJi_BTN, StateText(1), COLOR3B::RED},
      {5, CommonButtonType::NAV_CS_ChiJi_BTN, StateText(2), COLOR3B::BRIGHT_GREEN},
      // The lock-boss NPC counts the days to its open day, then runs.
      {3, CommonButtonType::NAV_CS_HUANMIEMOGONG_NPC_BTN, "2" + Language::Text("WangChengZhengBa", "DayAfter"),
       COLOR3B::GREEN},
      {5, CommonButtonType::NAV_CS_HUANMIEMOGONG_NPC_BTN, StateText(2), COLOR3B::BRIGHT_GREEN},
  };
  // The days do not only rise: the list goes from 5 back to 3. The label therefore has to be
  // worked out anew at each event and may not stick once an activity has opened. For the NPC, day
  // 3 against open day 5 gives "2" and the day suffix.
  for (const Case& c : cases) {
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY, c.home_day);
    GlobalEventSystem::Fire(CrossServiceEvent::CrossServiceActivityStateChange);
    MainUiIcon* icon = Icon(c.key);
    EXPECT_EQ(Text(icon), c.text) << c.key << " day " << c.home_day;
    EXPECT_EQ(Colour(icon), C(c.colour)) << c.key << " day " << c.home_day;
    EXPECT_TRUE(icon->GetBottomTextBg()->IsVisible());
  }
}

TEST_F(StateIconsTest, TheFirstJobChangeIconCountsDaysThenShowsItsProgress) {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_FIRST_JOBCHANGE_BTN);
  // The shipped change opens on day 4.
  OtherData::Instance->open_server_day = 1;
  GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
  // Open day 4 less server day 1 leaves 3 days.
  EXPECT_EQ(Text(icon), FormatText(Language::Text("Guide", "OpenDayTimeText"), 3));
  EXPECT_EQ(Colour(icon), C(COLOR3B::RED));
  RoleData::Instance->SetJobChangeData({2, 1});
  // Before the open day the bar may not have been created at all, so both no bar and a hidden one
  // pass.
  EXPECT_FALSE(icon->GetProgressBar() && icon->GetProgressBar()->IsVisible());

  OtherData::Instance->open_server_day = 4;
  GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
  EXPECT_EQ(Text(icon), "");
  EXPECT_FALSE(icon->GetBottomTextBg()->IsVisible());
  // The same data as on day 1 is set again: this time the day has come, and the setter has to
  // refresh the icon even though the values are equal.
  RoleData::Instance->SetJobChangeData({2, 1});
  ASSERT_TRUE(icon->GetProgressBar());
  EXPECT_TRUE(icon->GetProgressBar()->IsVisible());
  EXPECT_DOUBLE_EQ(icon->GetProgressBar()->GetPercent(), 40);
  // No job yet, or a vocation already reached: no bar.
  RoleData::Instance->SetJobChangeData({2, 0});
  // The bar stays in existence once created and is only hidden, so it can be dereferenced here.
  EXPECT_FALSE(icon->GetProgressBar()->IsVisible());
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL, 1);
  // The bar is already hidden by the missing job, so data with a job is set again. It would bring
  // the bar back if the vocation level were not considered.
  RoleData::Instance->SetJobChangeData({2, 1});
  EXPECT_FALSE(icon->GetProgressBar()->IsVisible());
}

// The role's vocation level rising from 0 to 1 takes the progress bar away by itself.
TEST_F(StateIconsTest, TheFirstJobChangeDoneHidesItsProgress) {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_FIRST_JOBCHANGE_BTN);
  OtherData::Instance->open_server_day = 4;
  GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
  RoleData::Instance->SetJobChangeData({2, 1});
  ASSERT_TRUE(icon->GetProgressBar());
  ASSERT_TRUE(icon->GetProgressBar()->IsVisible());
  // No job data and no event follow, so the attribute change itself must reach the icon.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL, 1);
  EXPECT_FALSE(icon->GetProgressBar()->IsVisible());
}

TEST_F(StateIconsTest, TheFirstJobChangeDaysStopAtTheIntEndsWithExtremeOpenDays) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  ScopedNamedTable table("VocationExchangeConfig");
  MainUiIcon* icon = Icon(CommonButtonType::NAV_FIRST_JOBCHANGE_BTN);
  const auto days = [](int n) { return FormatText(Language::Text("Guide", "OpenDayTimeText"), n); };
  struct Case {
    int table_day;
    int server_day;
    std::string text;
  };
  // The days left are the table day less the server day, which may not fit in an int. With
  // wrapping arithmetic kMin - 1 would become kMax and kMin - kMax would become 1, both looking
  // like days still to wait. Only {kMax, 1} really has days left, 2147483646 of them; {kMax, kMax}
  // leaves 0, which shows no text.
  const Case cases[] = {{kMin, 1, ""}, {kMin, kMax, ""}, {kMax, 1, days(kMax - 1)}, {kMax, kMax, ""}, {0, kMax, ""}};
  for (const Case& c : cases) {
    // The table is replaced for each case, so the icon has to read the open day at the event and
    // not keep the one it was built with.
    table.Set(std::make_shared<const nlohmann::json>(nlohmann::json{{"openDay", c.table_day}}));
    OtherData::Instance->open_server_day = c.server_day;
    GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
    EXPECT_EQ(Text(icon), c.text) << c.table_day << " " << c.server_day;
    // The background goes with the text: visible exactly when there is something to read.
    EXPECT_EQ(icon->GetBottomTextBg()->IsVisible(), !c.text.empty()) << c.table_day << " " << c.server_day;
  }
  // Past its open day the progress shows, however far past.
  table.Set(std::make_shared<const nlohmann::json>(nlohmann::json{{"openDay", kMin}}));
  OtherData::Instance->open_server_day = kMax;
  RoleData::Instance->SetJobChangeData({2, 1});
  ASSERT_TRUE(icon->GetProgressBar());
  EXPECT_TRUE(icon->GetProgressBar()->IsVisible());
}

TEST_F(StateIconsTest, PetGiftsKeepTheEffectUntilTheirGroupsAreDone) {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_PET_SKILL_BUY_BTN);
  int done8 = 0;
  // Group 7 is done throughout, so group 8 alone decides. It is read by reference, which lets each
  // case change done8 without installing a new source.
  TimedSources().pet_pretty_gift_state = [&done8](int group) { return group == 7 ? 2 : done8; };
  struct Case {
    int day, group8;
    bool effect;
  };
  // The shipped table: dragon claw from day 3, flame charge from day 5.
  for (const Case& c : {Case{5, 0, true}, Case{5, 2, false}, Case{3, 0, false}}) {
    // Clears what the previous case left, so an effect found below was added by this event. On day
    // 5 an unfinished group 8 brings it back; on day 3 group 8 is not open yet and group 7 is
    // done, so nothing does.
    icon->RemoveIconEffect();
    done8 = c.group8;
    OtherData::Instance->open_server_day = c.day;
    GlobalEventSystem::Fire(PetEventType::PET_GIFT_DATA_CHANGE, 0, 0);
    EXPECT_EQ(icon->GetIconEffect() != nullptr, c.effect) << "day " << c.day;
    EXPECT_EQ(icon->GetBottomImg()->GetPath(), "res/xui/mainui/icon_125_word.png");
  }
}

// The server's gift groups reach the badge: a group without a key or with a gift before the
// first is refused with a log line, the others stand.
TEST_F(StateIconsTest, TheDiscountBadgeFollowsTheServersGiftGroups) {
  OtherData::Instance->open_server_day = 2;
  // Must exist before the message is pushed, or the refusal lines would not be counted.
  engine::logging::Capture cap;
  SCTimeDiscountInfo msg;
  auto add = [&msg](const char* group, int index) {
    TimeDiscountGroupState* g = msg.add_groups();
    g->set_group(group);
    g->set_gift_index(index);
  };
  // Of these three only group "1" is accepted: "2" has index -1 and the last has an empty key.
  // That gives one stored group and two log lines.
  add("1", 1);
  add("2", -1);
  add("", 1);
  h.Push(msg);
  h.Step();
  ASSERT_TRUE(State()->GetDiscountPic());
  EXPECT_EQ(State()->GetDiscountPic()->GetPath(), "res/xui/mainui/shop_zhe_5.png");
  EXPECT_EQ(TimeDiscountData::Instance->GetAllData().size(), 1u);
  EXPECT_EQ(cap.Count("[TimeDiscountCtrl] group"), 2u);
  // A later list replaces it: group 2's first gift, 8, is the largest.
  msg.Clear();
  // The message was cleared first, since repeated fields add up and the refused groups would
  // otherwise be sent again.
  add("1", 1);
  add("2", 1);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(State()->GetDiscountPic()->GetPath(), "res/xui/mainui/shop_zhe_8.png");
}

TEST_F(StateIconsTest, TheDiscountBadgeShowsTheLargestDiscountAndPulsesInTurns) {
  OtherData::Instance->open_server_day = 2;
  TimeDiscountData::Instance->SetAllData({{"1", {1}}, {"2", {1}}});
  engine::ImageView* pic = State()->GetDiscountPic();
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->GetPath(), "res/xui/mainui/shop_zhe_8.png");
  EXPECT_GT(pic->GetNumberOfRunningActions(), 0u);
  // Clock readings from here: still pulsing at 10.5 s, at rest at 11.5 s and at 309.5 s, pulsing
  // again at 311.5 s. The pulse thus lasts about 11 s and the next starts some 300 s after it
  // ends.
  h.Advance(10.5);
  EXPECT_GT(pic->GetNumberOfRunningActions(), 0u);
  h.Advance(1);
  EXPECT_EQ(pic->GetNumberOfRunningActions(), 0u);
  h.Advance(298);
  EXPECT_EQ(pic->GetNumberOfRunningActions(), 0u);
  h.Advance(2);
  EXPECT_GT(pic->GetNumberOfRunningActions(), 0u);
  // Both groups closed: the badge stays as it was.
  TimeDiscountData::Instance->SetAllData({{"1", {0}}, {"2", {0}}});
  // The same image object is kept across data changes, so pic stays usable for the checks below.
  EXPECT_EQ(State()->GetDiscountPic(), pic);
  EXPECT_EQ(pic->GetPath(), "res/xui/mainui/shop_zhe_8.png");
  // The second gift of group 2 has its own discount.
  TimeDiscountData::Instance->SetAllData({{"1", {1}}, {"2", {2}}});
  EXPECT_EQ(pic->GetPath(), "res/xui/mainui/shop_zhe_6.png");
  EXPECT_FALSE(Bar().isCanPlayDiscountPicEff);
}

TEST_F(StateIconsTest, TheWelfareRotationShowsOnlyPagesWithSomethingLeft) {
  test_support::OpenEveryWindow();                              // every page unlocked: only what is left decides
  ChargeEveryDayData::Instance->SetChargeData({1, 100, 1, 2});  // page 1 taken
  ChargeAwardData::Instance->SetDiscountGiftData({{3, 2}});     // page 3 taken
  EXPECT_FALSE(State()->CheckCanGoWelfareIndex(1));
  EXPECT_TRUE(State()->CheckCanGoWelfareIndex(2));
  EXPECT_FALSE(State()->CheckCanGoWelfareIndex(3));
  EXPECT_TRUE(State()->CheckCanGoWelfareIndex(4));
  // Starts the rotation after the data is in place, so that its first page is already chosen by
  // what is left.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  h.Step();
  // Page 1 is taken, so the turn starts at 2, skips 3 to reach 4, then wraps past 1 back to 2.
  const int shown[] = {2, 4, 2};
  for (int page : shown) {
    EXPECT_EQ(Bar().can_go_welfare_index, page);
    EXPECT_EQ(MainUiIconbarState::WelfareShowIconResID[static_cast<std::size_t>(page - 1)], page == 2 ? "181" : "183");
    h.Advance(MainUiIconbarState::kWelfareTurn);
  }
  // Nothing left anywhere: the icon keeps its last page.
  ChargeAwardData::Instance->SetDailyDoubleGiftBagIdx(1);
  ChargeAwardData::Instance->SetGiftStates({{0, 1}, {5, 1}});  // the daily gift and the last of the five day awards
  ChargeFirstData::Instance->SetTotalChargeRewards({{7, 1}});  // the last of the seven recharge tiers
  // The loop's final advance has already moved the rotation on from the last page it checked, so
  // the current page is read here instead of being assumed.
  const int last = Bar().can_go_welfare_index;
  h.Advance(MainUiIconbarState::kWelfareTurn);
  EXPECT_EQ(Bar().can_go_welfare_index, last);
}

TEST_F(StateIconsTest, TheGuildRedEnvelopeIconShowsUnlessTheGuildWindowIsOpen) {
  MainUiIcon* icon = State()->GetGuildIcon();
  ASSERT_TRUE(icon);
  // The state object and the lookup by node name must give the same icon, not two copies.
  EXPECT_EQ(Bar().GetIconByNodeName(CommonButtonType::NAV_GUILD_REDPACK_BTN), icon);
  EXPECT_FALSE(icon->IsVisible());
  GlobalEventSystem::Fire(CombineServerActiviType::COMBINE_GUILD_RED_PACK_BTN);
  EXPECT_TRUE(icon->IsVisible());
  EXPECT_TRUE(icon->GetIconEffect());
  // The right window with the neighbouring tab must leave the icon alone; window and tab both have
  // to match. Hiding it then also removes the effect.
  State()->CloseGuildRedPackBtn(ViewName::Guild, TabIndex::guild_rob_red_envelope - 1);
  EXPECT_TRUE(icon->IsVisible());
  State()->CloseGuildRedPackBtn(ViewName::Guild, TabIndex::guild_rob_red_envelope);
  EXPECT_FALSE(icon->IsVisible());
  EXPECT_FALSE(icon->GetIconEffect());
}

TEST_F(StateIconsTest, ThePetAdvertShowsBesideTheChargeAwardIconInTheFirstThreeDays) {
  OtherData::Instance->open_server_day = 4;
  GlobalEventSystem::Fire(PetEventType::SHOW_PET_GIFT_GONGGAO);
  // On day 4 the event does not even create the bubble, so there is no object to ask.
  EXPECT_FALSE(State()->GetHeroGiftTips());
  OtherData::Instance->open_server_day = 3;
  GlobalEventSystem::Fire(PetEventType::SHOW_PET_GIFT_GONGGAO);
  MainuiHeroGiftTips* tips = State()->GetHeroGiftTips();
  ASSERT_TRUE(tips);
  EXPECT_TRUE(tips->IsShown());
  const engine::Vec2 p = Icon(CommonButtonType::NAV_CHARGE_AWARD_BTN)->GetPosition();
  EXPECT_EQ(tips->GetRoot()->GetPosition(), (engine::Vec2{p.x + 100, p.y - 85}));
  // It hides itself after a minute and stays away for half an hour.
  h.Advance(MainuiHeroGiftTips::kShowTime + 0.5);
  EXPECT_FALSE(tips->IsShown());
  // Only half a second or so after it hid itself, so the event must be refused.
  GlobalEventSystem::Fire(PetEventType::SHOW_PET_GIFT_GONGGAO);
  EXPECT_FALSE(tips->IsShown());
}

TEST_F(StateIconsTest, TheNewServerGiftOfferSelectsLadderTwoByItsPlaceAmongTheLaddersOnOffer) {
  // The first-charge gift is taken and the pet pack is not on offer: the bubble offers the new-server gifts.
  ChargeFirstData::Instance->SetFirstChargeData({std::vector<int>{ChargeFirstData::kTaken}, {}, {}}, 0, 0);
  SCOpenServerDays days;
  days.set_open_server_day(3);
  days.set_open_server_time(1714555800);
  h.Push(days);
  h.Step();
  // Creates the HUD's own bubble, used below only for its layer and position.
  GlobalEventSystem::Fire(PetEventType::SHOW_PET_GIFT_GONGGAO);
  MainuiHeroGiftTips* hud = State()->GetHeroGiftTips();
  ASSERT_TRUE(hud && hud->GetRoot()->GetParent());
  // Hidden because the fresh bubbles are placed at the very same spot.
  hud->GetRoot()->SetVisible(false);
  // (ladder bought out, the page position the offer selects): ladder 2 moves up once ladder 1 is
  // bought out, and selects nothing once it is bought out itself.
  const std::pair<int, int> cases[] = {{0, 2}, {1, 1}, {2, 0}};
  for (auto [bought_out, position] : cases) {
    if (bought_out > 0) {
      SCGetOpenServerGift msg;
      OpenServerBuyInfoGroup* g = msg.add_buy_info_group();
      g->set_gift_type(bought_out);
      // Gift 3 in state 1 is what makes a ladder count as bought out here. The first case pushes
      // nothing, so both ladders are still on offer.
      g->set_index(3);
      g->set_state(1);
      h.Push(msg);
      h.Step();
    }
    // Checks the position in the data first, so a wrong key below points at the bubble's click and
    // not at the ladder count.
    ASSERT_EQ(OpenServiceAcitivityData::Instance->GetIndexByType(2), position);
    // A fresh bubble on the HUD's own layer for each case: a hidden one stays away for half an hour.
    MainuiHeroGiftTips tips;
    tips.Init(hud->GetRoot()->GetParent());
    tips.SetPos(hud->GetRoot()->GetPosition().x, hud->GetRoot()->GetPosition().y);
    tips.SetShow();
    // Makes sure this bubble offers the new-server gifts before its button is pressed. A missing
    // language entry turns into "?" and fails the comparison instead of throwing.
    ASSERT_EQ(tips.GetMessage(), Language::Get("Pet", "BuyPetGiftGuanGao", 3).value_or("?"));
    XuiBaseView* offers = ViewManager::Instance->GetView(ViewName::XinQuTeHuiView);
    ASSERT_TRUE(offers);
    ASSERT_TRUE(h.Click(tips.GetGoBtn()));
    // The click leaves its selection with the window as a pending flush for this page, which is
    // where the chosen position can be read.
    const nlohmann::json* pending = offers->GetPendingFlush(TabIndex::xinqutehui_page10);
    ASSERT_TRUE(pending && pending->contains("SelectData")) << bought_out;
    // For the bought-out ladder the key is still sent, with the value 0: selecting nothing does
    // not mean leaving SelectData out.
    EXPECT_EQ((*pending)["SelectData"]["key"], position) << bought_out;
    // The offers window opens for real: the next case starts from it closed.
    offers->Close();
    h.Step(2);
  }
}
