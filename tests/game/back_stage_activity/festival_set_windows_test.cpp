// The festival set windows on the set-window skeleton: the spring window follows its set and
// the tab it was opened on, the national window always shows its first act and updates a page
// only once its act is configured, the labour window shares one promote page, stamps the bounty
// button while its boss is dead and asks for the bounty's data on opening.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "back_stage_fixture.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/kinds/festival_bounty_kind.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/fun_open_rules.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Drives the spring, national and labour festival windows through the shared test controller and
// reads back what a player would see. A test first opens and configures acts, then opens a window
// and steps frames, then compares the button column, the selected position and the shown act.
// Positions count buttons from 1, while the shown index is an act id, so the two can move apart
// when the set changes. Spring and national pages are swapped for probes that count set-ups and
// updates; the labour window keeps its own pages, so its tests count requests instead.
class FestivalSetWindowsTest : public BackStageTest {
 protected:
  // The spring and national pages are counting probes here: these tests are about the skeleton.
  void SetUp() override {
    // The base set-up has to run first: Spring() and National() go through ctrl, which this class
    // never creates itself.
    BackStageTest::SetUp();
    // Each act in the layout table gets a probe of its own, so the counters of two acts never mix.
    // An act outside the table gets none.
    for (const auto& [act, layout] : SpringFestivalActView::PageLayouts())
      Spring()->ReplacePage(act, std::make_unique<BsHostedPage>());
    for (const auto& [act, layout] : NationalDayActsView::PageLayouts())
      National()->ReplacePage(act, std::make_unique<BsHostedPage>());
  }
  SpringFestivalActView* Spring() { return ctrl->GetSpringView(); }
  NationalDayActsView* National() { return ctrl->GetNationalView(); }
  BackStageLaberFestivalActView* Laber() { return ctrl->GetLaberView(); }

  // Acts opened (command 1) and configured with their id as their name.
  void OpenConfigured(const std::vector<int>& acts) {
    // The second number is the command id. The tests pass the same 1 to Config and Entry later, so
    // those calls address the acts opened here.
    std::vector<std::pair<int, int>> list;
    for (int id : acts) list.emplace_back(id, 1);
    // The list replaces the open set instead of adding to it: an act left out of a later call
    // loses its button, as the timed boss does in the labour test. Acts that must stay are
    // therefore listed again.
    OpenActs(list);
    // Only the name is given, so an act with id 12 would be configured as {act_name = 'a12'}.
    for (int id : acts) Config(id, 1, "{act_name = 'a" + std::to_string(id) + "'}");
  }
  // The tab is an act id, not a button position; without one the window picks its own. The steps
  // let loading and tab selection finish before a test looks at nodes or counters.
  void OpenWindow(XuiBaseView* v, std::optional<int> tab = std::nullopt) {
    v->Open(tab);
    h.Step(6);
  }
  // Null when the act has no page or its page is not a probe. The tests use the result unchecked,
  // so it suits only spring and national acts from the layout tables.
  static BsHostedPage* PageOf(ActivitySetWindow* v, int act) { return dynamic_cast<BsHostedPage*>(v->GetPage(act)); }
  // Act ids from top to bottom of the column. A window whose list is not built yet gives the same
  // empty result as a column without buttons.
  static std::vector<int> Buttons(ActivitySetWindow* v) {
    std::vector<int> ids;
    if (!v->GetBtnList()) return ids;
    for (BaseRender* cell : v->GetBtnList()->GetAllItems())
      if (const auto* b = cell->GetDataAs<ActivitySetButton>()) ids.push_back(b->act_id);
    return ids;
  }
  // Whether any layout entry that serves one tab only is visible.
  static bool AnyPageEntryVisible(XuiBaseView* v) {
    // An entry listed for tab 0 alone is passed over, since it stays on show whichever act is
    // selected. Entries that were not built yet have no node and count as hidden.
    for (const XuiConfigEntry& e : v->config_tab)
      if (e.node && e.node->IsVisible() && !(e.tabs.size() == 1 && e.tabs[0] == 0)) return true;
    return false;
  }
  // Two equal readings mean the close sound was not played in between. Without an audio manager
  // both readings are empty, which also compares equal.
  std::optional<double> CloseSoundAt() const {
    return AudioManager::Instance
               ? AudioManager::Instance->GetPlayTime(AudioManager::GetAudioEffectResPath(AudioEffect::CloseWindow))
               : std::nullopt;
  }
};

// The acts are opened out of order on purpose, so the expected column proves the sorting and the
// expected position cannot come from the order of opening.
TEST_F(FestivalSetWindowsTest, TheSpringWindowOpenedOnAListedTabSelectsItsButtonAndSetsUpOnlyThatPage) {
  // Configured acts are listed by act id: the firework act comes third.
  OpenConfigured({ID::PROSPERY_RED_EVEV, ID::SPRING_CHARGE_RANK, ID::MONEY_SEND_GOD_COME, ID::FIREWORK_RED_ENVELOP});
  OpenWindow(Spring(), ID::FIREWORK_RED_ENVELOP);
  ASSERT_TRUE(Spring()->IsOpen());
  EXPECT_EQ(Buttons(Spring()), (std::vector<int>{ID::PROSPERY_RED_EVEV, ID::MONEY_SEND_GOD_COME,
                                                 ID::FIREWORK_RED_ENVELOP, ID::SPRING_CHARGE_RANK}));
  // The position is 3 because two acts sort before the firework act; the next check reads the act
  // id behind that position.
  EXPECT_EQ(Spring()->GetSelecIndex(), 3);
  EXPECT_EQ(Spring()->GetShowIndex(), ID::FIREWORK_RED_ENVELOP);
  engine::Node* page = Spring()->GetNode("layout_spring_firework");
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->IsVisible());
  // Pages are set up on first showing. The first act's page has the first button but was never
  // selected, so its set-up has not run.
  EXPECT_EQ(PageOf(Spring(), ID::PROSPERY_RED_EVEV)->init_count, 0);
  // The layout of an unselected tab is not even built, which is why the node list is searched and
  // not a visibility flag.
  EXPECT_FALSE(Spring()->GetNodeList().count("layout_spring_prospery"));
}

// Guards against double work on opening: the window passes through tab 0 before it settles on the
// first act, and that detour must not set up or update a page twice.
TEST_F(FestivalSetWindowsTest, OpeningWithoutATabEndsOnTheFirstActWithOneSetUpAndOneUpdate) {
  OpenConfigured({ID::SPRING_EXPLORE_GIFT, ID::MONEY_SEND_GOD_COME});
  OpenWindow(Spring());
  // This act was opened second but sorts first, so it is the one shown.
  EXPECT_EQ(Spring()->GetShowIndex(), ID::MONEY_SEND_GOD_COME);
  EXPECT_EQ(PageOf(Spring(), ID::MONEY_SEND_GOD_COME)->init_count, 1);
  // A 2 here would mean that both the opening and the button selection refreshed the page.
  EXPECT_EQ(PageOf(Spring(), ID::MONEY_SEND_GOD_COME)->update_count, 1);
  // Tab 0 was loaded on the way; the first act's tab superseded it.
  EXPECT_EQ(PageOf(Spring(), ID::SPRING_EXPLORE_GIFT)->init_count, 0);
  // Re-pressing the shown button refreshes its page again.
  ASSERT_TRUE(h.Click(Spring()->GetButton(ID::MONEY_SEND_GOD_COME)));
  h.Step(2);
  EXPECT_EQ(PageOf(Spring(), ID::MONEY_SEND_GOD_COME)->update_count, 2);
}

// The window remembers a button position, not an act. Adding or removing acts can therefore change
// the shown act without a click.
TEST_F(FestivalSetWindowsTest, TheSpringColumnFollowsTheSetByPositionAndClosesWhenItEmpties) {
  OpenConfigured({ID::PROSPERY_RED_EVEV, ID::MONEY_SEND_GOD_COME, ID::FIREWORK_RED_ENVELOP, ID::SPRING_CHARGE_RANK});
  OpenWindow(Spring(), ID::SPRING_CHARGE_RANK);
  ASSERT_EQ(Spring()->GetSelecIndex(), 4);
  // The selected button is the last of four. With three left, position 4 no longer exists, so the
  // selection falls back to 3 and shows the act now standing there.
  Entry(OT::DEL_ACT, ID::SPRING_CHARGE_RANK, 1);
  h.Step(3);
  EXPECT_EQ(Buttons(Spring()).size(), 3u);
  EXPECT_EQ(Spring()->GetSelecIndex(), 3);
  EXPECT_EQ(Spring()->GetShowIndex(), ID::FIREWORK_RED_ENVELOP);
  // Selecting button 2, then an act sorted in before it: position 2 now holds another act.
  ASSERT_TRUE(h.Click(Spring()->GetButton(ID::MONEY_SEND_GOD_COME)));
  h.Step(2);
  ASSERT_EQ(Spring()->GetSelecIndex(), 2);
  Entry(OT::ADD_ACT, ID::ADDUP_LOGIN_GET_GIFT2, 1);
  Config(ID::ADDUP_LOGIN_GET_GIFT2, 1, "{act_name = 'l'}");
  h.Step(3);
  EXPECT_EQ(Buttons(Spring()), (std::vector<int>{ID::PROSPERY_RED_EVEV, ID::ADDUP_LOGIN_GET_GIFT2,
                                                 ID::MONEY_SEND_GOD_COME, ID::FIREWORK_RED_ENVELOP}));
  // The position is still 2, but the act clicked there was pushed down to 3 by the new one, so the
  // page changes to the new act.
  EXPECT_EQ(Spring()->GetSelecIndex(), 2);
  EXPECT_EQ(Spring()->GetShowIndex(), ID::ADDUP_LOGIN_GET_GIFT2);
  // All four go before a frame is stepped, so the window meets the emptied set at once.
  for (int id : {ID::PROSPERY_RED_EVEV, ID::ADDUP_LOGIN_GET_GIFT2, ID::MONEY_SEND_GOD_COME, ID::FIREWORK_RED_ENVELOP})
    Entry(OT::DEL_ACT, id, 1);
  h.Step(3);
  EXPECT_FALSE(Spring()->IsOpen());
}

// The whole layout table is opened to get a column longer than its view; a short column could not
// be scrolled at all.
TEST_F(FestivalSetWindowsTest, TheColumnScrolledDownReturnsToItsTopWhenAnActOpensOrCloses) {
  std::vector<int> acts;
  for (const auto& [act, layout] : SpringFestivalActView::PageLayouts()) acts.push_back(act);
  OpenConfigured(acts);
  OpenWindow(Spring());
  ASSERT_TRUE(Spring()->GetBtnList() && Spring()->GetBtnList()->GetView());
  engine::ListView* view = Spring()->GetBtnList()->GetView();
  // The inner container is placed from its bottom edge, so the top of the column shows at a
  // negative offset. A view 400 high over buttons 1000 high gives 400 - 1000 = -600, and 0 shows
  // the bottom end.
  const double top = view->GetContentSize().height - view->GetInnerContainerSize().height;
  // With a column that fits, top and bottom would be the same offset and the last check would hold
  // without any scrolling.
  ASSERT_LT(top, -1.0) << "the column must hold more buttons than it shows";
  view->SetInnerContainerPosition({0, 0});
  Entry(OT::DEL_ACT, acts.back(), 1);
  h.Step(3);
  // Computed afresh, because one button less makes the container shorter and moves the offset that
  // shows its top.
  const double new_top = view->GetContentSize().height - view->GetInnerContainerSize().height;
  EXPECT_NEAR(view->GetInnerContainerPosition().y, new_top, 1e-6);
}

// An act can belong to the set without having a page. It must still light the icon, open the
// window and get a button, and only the page area stays blank.
TEST_F(FestivalSetWindowsTest, AMemberWithoutAPageGetsAButtonAndAnEmptyPageArea) {
  OpenConfigured({ID::ADDUP_LOGIN_GET_GIFT});
  EXPECT_TRUE(data->IsShowSpringFestival());
  EXPECT_TRUE(FunOpenRules::Check(ViewName::SpringFestival));
  OpenWindow(Spring());
  ASSERT_TRUE(Spring()->IsOpen());
  EXPECT_EQ(Buttons(Spring()), (std::vector<int>{ID::ADDUP_LOGIN_GET_GIFT}));
  EXPECT_EQ(Spring()->GetShowIndex(), ID::ADDUP_LOGIN_GET_GIFT);
  EXPECT_FALSE(AnyPageEntryVisible(Spring()));
  // Either form will do: the list's place is there as a built node or still as a placeholder.
  EXPECT_TRUE(Spring()->GetNode("ph_btns_list") || Spring()->GetPlaceholder("ph_btns_list"));
  // The button's dot follows the act's reminder.
  BackStageActBtnRender* btn = Spring()->GetButton(ID::ADDUP_LOGIN_GET_GIFT);
  ASSERT_TRUE(btn);
  // The change is handed straight to the window, so this checks only how a reminder name finds its
  // button, not how the reminder's value is computed.
  Spring()->OnRemindChange(std::string(RemindName::BackStageActAddupLoginGetGift), 1);
  EXPECT_TRUE(btn->IsRemindVisible());
  Spring()->OnRemindChange(std::string(RemindName::BackStageActAddupLoginGetGift), 0);
  EXPECT_FALSE(btn->IsRemindVisible());
  // A reminder of an act without a button changes no dot.
  Spring()->OnRemindChange(std::string(RemindName::BackStageActProsperyRedEnv), 1);
  EXPECT_FALSE(btn->IsRemindVisible());
  // The monster page of the labour set is never listed here.
  OpenConfigured({ID::ADDUP_LOGIN_GET_GIFT, ID::SPRING_MONSTER_COME});
  h.Step(2);
  EXPECT_EQ(Buttons(Spring()), (std::vector<int>{ID::ADDUP_LOGIN_GET_GIFT}));
  EXPECT_EQ(Buttons(Laber()), std::vector<int>{});
}

// Neither act is configured at first. Both windows set up the page on opening, but the national
// one holds back the update until there is a configuration to show.
TEST_F(FestivalSetWindowsTest, TheSpringPageIsUpdatedBeforeItsActIsConfiguredTheNationalPageIsNot) {
  OpenActs({{ID::MONEY_SEND_GOD_COME, 1}, {ID::BUILD_ROCKET, 1}});
  OpenWindow(Spring(), ID::MONEY_SEND_GOD_COME);
  EXPECT_GE(PageOf(Spring(), ID::MONEY_SEND_GOD_COME)->update_count, 1);
  OpenWindow(National(), ID::BUILD_ROCKET);
  ASSERT_TRUE(National()->IsOpen());
  BsHostedPage* rocket = PageOf(National(), ID::BUILD_ROCKET);
  // Set-up and update are separate steps: the page is ready, only its content waits.
  EXPECT_EQ(rocket->init_count, 1);
  EXPECT_EQ(rocket->update_count, 0);
  Config(ID::BUILD_ROCKET, 1, "{act_name = 'r'}");
  // Pressing the button already shown asks for a refresh. With the configuration in place that
  // refresh now reaches the page, which brings the count from 0 to 1.
  ASSERT_TRUE(h.Click(National()->GetButton(ID::BUILD_ROCKET)));
  h.Step(2);
  EXPECT_EQ(rocket->update_count, 1);
}

// The national window ignores the tab it is opened with, unlike the spring window. The wish meteor
// counts neither for the icon nor for the column, nor does it keep the window open.
TEST_F(FestivalSetWindowsTest, TheNationalWindowShowsItsFirstActOnEveryOpeningAndLeavesTheWishMeteorOut) {
  OpenConfigured({ID::WISH_METEOR});
  // The wish meteor is the only open act here, so the icon has nothing it may show for.
  EXPECT_FALSE(data->IsShowNationalDayActIcon());
  OpenConfigured({ID::BUILD_ROCKET, ID::STAR_SAIL_GIFT, ID::WISH_METEOR, ID::MOON_EXPLORE});
  OpenWindow(National(), ID::MOON_EXPLORE);
  EXPECT_EQ(Buttons(National()), (std::vector<int>{ID::BUILD_ROCKET, ID::MOON_EXPLORE, ID::STAR_SAIL_GIFT}));
  // The moon act was asked for and stands second in the column, yet the selection is the first
  // button.
  EXPECT_EQ(National()->GetSelecIndex(), 1);
  EXPECT_EQ(National()->GetShowIndex(), ID::BUILD_ROCKET);
  // The moon panels are built hidden with the moon tab.
  ASSERT_TRUE(h.Click(National()->GetButton(ID::MOON_EXPLORE)));
  h.Step(6);
  EXPECT_EQ(National()->GetShowIndex(), ID::MOON_EXPLORE);
  // The entry is found by its index in the layout table, so adding or moving entries before it
  // means changing this number too.
  const XuiConfigEntry& panel = National()->config_tab[13];
  // Checked before the visibility, so that a panel that was never built is not mistaken for a
  // hidden one.
  ASSERT_TRUE(panel.node);
  EXPECT_FALSE(panel.node->IsVisible());
  // Closed and opened again within the release delay: button 1 again.
  National()->Close();
  h.Step(1);
  OpenWindow(National(), ID::MOON_EXPLORE);
  // The moon tab was selected when the window closed, so a selection kept over the closing would
  // show up here as 2.
  EXPECT_EQ(National()->GetSelecIndex(), 1);
  EXPECT_EQ(National()->GetShowIndex(), ID::BUILD_ROCKET);
  // Only the wish meteor left: the window closes at the next list change.
  for (int id : {ID::BUILD_ROCKET, ID::STAR_SAIL_GIFT, ID::MOON_EXPLORE}) Entry(OT::DEL_ACT, id, 1);
  h.Step(3);
  EXPECT_FALSE(National()->IsOpen());
}

// A closed window stays loaded for a while and keeps following the set. Its column must be
// updated, but the reaction to an empty set, closing with its sound, must not run a second time.
TEST_F(FestivalSetWindowsTest, ASetThatEmptiesWhileItsWindowIsHiddenRefillsTheColumnWithoutClosing) {
  OpenConfigured({ID::SPRING_CHARGE_RANK});
  OpenWindow(Spring());
  Spring()->Close();
  h.Step(2);
  ASSERT_FALSE(Spring()->IsOpen());
  // The list has to survive the closing, otherwise the changes below would have no column to act
  // on.
  ASSERT_TRUE(Spring()->GetBtnList());
  // Read after the real closing, so that sound is already part of the reading.
  const std::optional<double> sound = CloseSoundAt();
  // Moves the clock on, so that a second close sound would carry a different time and be noticed.
  h.Advance(1);
  Entry(OT::DEL_ACT, ID::SPRING_CHARGE_RANK, 1);
  h.Step(2);
  EXPECT_EQ(Spring()->GetBtnList()->GetCount(), 0);
  EXPECT_EQ(CloseSoundAt(), sound);
  // A new act while still hidden: the column is refilled; opening shows it.
  Entry(OT::ADD_ACT, ID::SPRING_PRETTY_GIFT, 1);
  Config(ID::SPRING_PRETTY_GIFT, 1, "{act_name = 'p'}");
  h.Step(2);
  EXPECT_EQ(Buttons(Spring()), (std::vector<int>{ID::SPRING_PRETTY_GIFT}));
  OpenWindow(Spring());
  EXPECT_EQ(Spring()->GetShowIndex(), ID::SPRING_PRETTY_GIFT);
}

// Walks through the special members of the labour set: the timed boss has a button but no page,
// the random boss has no button, and two promote acts share one page object and one layout.
TEST_F(FestivalSetWindowsTest, TheLabourWindowSharesOnePromotePageAndListsNeitherRandomBossNorAPageForTheTimedBoss) {
  OpenConfigured({ID::LABER_ONTIME_BOSS});
  EXPECT_TRUE(data->IsShowLaberFestivalActIcon());
  OpenWindow(Laber());
  ASSERT_TRUE(Laber()->IsOpen());
  EXPECT_EQ(Buttons(Laber()), (std::vector<int>{ID::LABER_ONTIME_BOSS}));
  EXPECT_FALSE(AnyPageEntryVisible(Laber()));
  // This call leaves the timed boss out, so its button goes, while the random boss joins the set
  // without getting one.
  OpenConfigured({ID::LABER_RANDOM_BOSS, ID::LABER_WING_PROM, ID::LABER_MOUNT_PROM});
  h.Step(3);
  EXPECT_EQ(Buttons(Laber()), (std::vector<int>{ID::LABER_WING_PROM, ID::LABER_MOUNT_PROM}));
  // Both promote buttons show the one promote layout and the one shared page.
  TabPage* promote = Laber()->GetPromotePage();
  ASSERT_TRUE(promote);
  // Compared by address: both ids must lead to the very same page object, not to two pages of one
  // kind.
  EXPECT_EQ(Laber()->GetPage(ID::LABER_WING_PROM), promote);
  EXPECT_EQ(Laber()->GetPage(ID::LABER_MOUNT_PROM), promote);
  engine::Node* layout = Laber()->GetNode("layout_laber_promote_ability");
  ASSERT_TRUE(layout);
  // Each update of the promote page asks for the selected act's data.
  auto updates = [&] {
    int n = 0;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_DATA && r.act_id() == ID::LABER_MOUNT_PROM) ++n;
    return n;
  };
  // Called for its side effect: it drops what was sent up to here.
  updates();
  ASSERT_TRUE(h.Click(Laber()->GetButton(ID::LABER_MOUNT_PROM)));
  h.Step(4);
  EXPECT_EQ(Laber()->GetShowIndex(), ID::LABER_MOUNT_PROM);
  // The shared page serves two acts, so the selected act id is what tells it whose data to ask
  // for.
  EXPECT_EQ(Laber()->GetSelecActId(), ID::LABER_MOUNT_PROM);
  EXPECT_TRUE(layout->IsVisible());
  EXPECT_GE(updates(), 1);
  // The labour window asks no refresh on re-pressing the shown button.
  ASSERT_TRUE(h.Click(Laber()->GetButton(ID::LABER_MOUNT_PROM)));
  h.Step(2);
  // The count above already took the requests of the first press, so a 0 means the second press
  // sent none.
  EXPECT_EQ(updates(), 0);
  Entry(OT::DEL_ACT, ID::LABER_WING_PROM, 1);
  Entry(OT::DEL_ACT, ID::LABER_MOUNT_PROM, 1);
  h.Step(3);
  // The random boss is still open, but an act without a button does not keep the window up.
  EXPECT_FALSE(Laber()->IsOpen());
}

// Covers the two things special to the bounty act: the labour window requests its data on opening,
// and its button carries a stamp that follows the boss.
TEST_F(FestivalSetWindowsTest, TheBountyButtonIsStampedWhileItsBossIsDeadAndTheOpeningAsksForItsData) {
  OpenConfigured({ID::LABER_DAILY_SIGNUP, ID::FESTIVAL_SPECIAL_BOUNTY});
  // Drops the requests sent while the acts were configured, so what is found next comes from the
  // opening.
  Requests();
  OpenWindow(Laber());
  const std::vector<int> asked = ActsOf(OT::ACT_DATA);
  EXPECT_NE(std::find(asked.begin(), asked.end(), ID::FESTIVAL_SPECIAL_BOUNTY), asked.end());
  BackStageActBtnRender* bounty = Laber()->GetButton(ID::FESTIVAL_SPECIAL_BOUNTY);
  BackStageActBtnRender* signup = Laber()->GetButton(ID::LABER_DAILY_SIGNUP);
  ASSERT_TRUE(bounty && signup);
  EXPECT_STREQ(bounty->Kind(), "BackStageLaberActBtnRender");
  // The stamp exists from the start and is only shown or hidden. The sign-up button has none at
  // all, which is why its check is for null.
  ASSERT_TRUE(bounty->GetStamp());
  EXPECT_FALSE(bounty->GetStamp()->IsVisible());
  EXPECT_FALSE(signup->GetStamp());
  // Dead, alive and dead again, so the stamp has to come on, go off and come back.
  for (int alive : {0, 1, 0}) {
    SCOPED_TRACE(alive);
    data->Kind<BsFestivalBountyKind>().festival_bounty_boss_alive = alive;
    GlobalEventSystem::Fire(BackStageActivityEventType::FESTIVAL_SPECIAL_BOUNTY_DATA);
    // No frame is stepped after the event: the button has to change while the event is being
    // fired.
    EXPECT_EQ(bounty->GetStamp()->IsVisible(), alive == 0);
  }
}

}  // namespace

namespace {

// Two award counts are enough to fix the growth: each further award adds 84 to the widths. One
// award gives a list of 76 and three give 76 + 2 * 84 = 244, with the background 36 wider each
// time, 112 and 280.
TEST_F(FestivalSetWindowsTest, TheAwardTipGrowsWithItsAwardsAndReadsTheAddValue) {
  struct Case {
    int awards;
    double bg_w;
    double list_w;
  };
  for (const Case& c : {Case{3, 280, 244}, Case{1, 112, 76}}) {
    SCOPED_TRACE(c.awards);
    LaberRewardRow row;
    for (int i = 0; i < c.awards; ++i) {
      ItemDataWrapper item;
      // Every award gets an id of its own, 1001 upwards.
      item.item_id = 1001 + i;
      item.num = 1;
      row.awards.push_back(item);
    }
    row.add_val = 15;
    ctrl->OpenShowRewardView(row, 600, 400);
    h.Step(4);
    LaberRewardTips* tip = ctrl->GetRewardTips();
    ASSERT_TRUE(tip && tip->IsOpen());
    engine::Node* bg = tip->GetNode("reward_bg");
    ASSERT_TRUE(bg && tip->GetAwardList() && tip->GetAwardList()->GetView());
    EXPECT_EQ(bg->GetContentSize(), (engine::Size{c.bg_w, 160}));
    EXPECT_EQ(tip->GetAwardList()->GetView()->GetContentSize(), (engine::Size{c.list_w, 76}));
    EXPECT_EQ(tip->GetAwardList()->GetCount(), c.awards);
    EXPECT_EQ(tip->GetNode<engine::Text>("txt_extr_val")->GetString(), "15个");
    engine::Node* layout = tip->GetNode("layout_laber_active_reward_tips");
    // The position is relative to the parent, so it is converted before being compared with screen
    // coordinates.
    const engine::Vec2 at = layout->GetParent()->ConvertToWorldSpace(layout->GetPosition());
    // The tip opened at 600, 400 lands at 370, 240, that is 230 to the left and 160 down. Both
    // cases expect the same point, so the width does not move it.
    EXPECT_NEAR(at.x, 370, 1e-6);
    EXPECT_NEAR(at.y, 240, 1e-6);
    tip->Close();
    h.Step(2);
    // Closing lets go of the row, so the next case cannot pass on the awards of the one before.
    EXPECT_FALSE(tip->GetRow());
  }
}

}  // namespace
