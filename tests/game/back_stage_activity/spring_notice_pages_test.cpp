// The spring notice pages (description, configured rewards, time left), where each is held, and
// the prosperity envelopes: each claimable inside its window, some from a VIP or SVIP grade, the
// red dot decided by the first open envelope, a claim naming the envelope's configuration place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_kind_pages.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/festival_sets/spring_notice_pages.h"
#include "game/back_stage_activity/kinds/prospery_red_enve_kind.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "scene.pb.h"
#include "support/rich_plain.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
using Envelop = BsProsperyRedEnveKind::ProsperyEnvelop;

// Builds a list of n rewards. Counts run from 1 to n and so name the place of each reward, while
// the ids repeat 1001, 1002, 1003. Awards(5) ends with id 1002 and count 5. With n = 0 the result
// is an empty table, and the comma after the last reward is accepted by the reader.
std::string Awards(int n) {
  std::string s = "{";
  for (int i = 0; i < n; ++i)
    s += "{type = 0, id = " + std::to_string(1001 + i % 3) + ", count = " + std::to_string(i + 1) + "},";
  return s + "}";
}

// Fixture for the notice pages, also the base of the envelope tests. Its helpers turn windows and
// pages into plain lists of numbers that can be compared whole.
class SpringNoticePagesTest : public BackStageTest {
 protected:
  SpringFestivalActView* Spring() { return ctrl->GetSpringView(); }
  // Collects the act ids of a window's buttons in list order. A window without a button list gives
  // an empty result, and cells that carry no button data are skipped.
  static std::vector<int> Buttons(ActivitySetWindow* v) {
    std::vector<int> ids;
    if (!v->GetBtnList()) return ids;
    for (BaseRender* cell : v->GetBtnList()->GetAllItems())
      if (const auto* b = cell->GetDataAs<ActivitySetButton>()) ids.push_back(b->act_id);
    return ids;
  }
  // Counts of each reward cell, 0 for an empty one.
  static std::vector<int> CellCounts(const SpringNoticePage& p) {
    std::vector<int> out;
    for (const auto& c : p.GetCells()) out.push_back(c->GetItem() ? static_cast<int>(c->GetItem()->num) : 0);
    return out;
  }
};

// The page has six cells however many rewards are configured. Five rewards leave the sixth cell
// empty, seven lose the last one, and none leaves six empty cells.
TEST_F(SpringNoticePagesTest, TheMoneyGodShowsTheFirstSixRewardsAndEmptiesTheCellsPastTheList) {
  struct Case {
    int rewards;
    std::vector<int> counts;
  };
  for (const Case& c : {Case{5, {1, 2, 3, 4, 5, 0}}, Case{7, {1, 2, 3, 4, 5, 6}}, Case{0, {0, 0, 0, 0, 0, 0}}}) {
    SCOPED_TRACE(c.rewards);
    OpenActs({{ID::MONEY_SEND_GOD_COME, 4}});
    Config(ID::MONEY_SEND_GOD_COME, 4,
           "{act_name = '财神', act_desc = '财神驾到，见者有份', end_time = 4102444800, config = {awards = " +
               Awards(c.rewards) + "}}");
    Spring()->Open(ID::MONEY_SEND_GOD_COME);
    h.Step(6);
    auto* page = dynamic_cast<SpringMoneySendGodPage*>(Spring()->GetPage(ID::MONEY_SEND_GOD_COME));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->GetCells().size(), 6u);
    EXPECT_EQ(CellCounts(*page), c.counts);
    EXPECT_NE(Spring()->GetNode<engine::Text>("spring_sendmoney_god_rest_time")->GetString(), "");
    // The window is closed and given frames to finish, so that the next case opens it anew with
    // its own configuration.
    Spring()->Close();
    h.Step(3);
  }
}

// The text is compared with what the model gives for the same moment and not with fixed words, so
// the format can change without breaking the test. The empty text at the end is the one literal
// expected.
TEST_F(SpringNoticePagesTest, TheTimeLeftCountsDownEachSecondAndEmptiesOnceTheActIsOver) {
  const std::int64_t now = 1'799'020'800;
  SCServerTime m;
  // The server time is set before the configuration, since the end of the act is placed 5 seconds
  // after it.
  m.set_server_time(now);
  h.Push(m);
  h.Step();
  OpenActs({{ID::MONEY_SEND_GOD_COME, 4}});
  Config(ID::MONEY_SEND_GOD_COME, 4,
         "{act_name = '财神', end_time = " + std::to_string(now + 5) + ", config = {awards = " + Awards(1) + "}}");
  Spring()->Open(ID::MONEY_SEND_GOD_COME);
  h.Step(6);
  // Looks the node up on each call, so every check reads the text as it is at that moment.
  auto shown = [this] { return Spring()->GetNode<engine::Text>("spring_sendmoney_god_rest_time")->GetString(); };
  const std::string first = shown();
  EXPECT_EQ(first, data->GetActRemainTimeStrByActId(ID::MONEY_SEND_GOD_COME).first);
  EXPECT_NE(first, "");
  // A little over two seconds lets two one-second ticks pass and leaves about 3 of the 5 seconds.
  h.AdvanceConnected(2.05);
  EXPECT_NE(shown(), first);
  EXPECT_EQ(shown(), data->GetActRemainTimeStrByActId(ID::MONEY_SEND_GOD_COME).first);
  // Now 6.05 seconds have passed in total, beyond the 5 the act had, so the text must be empty
  // rather than stay at its last value.
  h.AdvanceConnected(4);
  EXPECT_EQ(shown(), "");
}

// This page reads its rewards from "award", where the money god page reads "awards". It has three
// cells, so two rewards give counts of 1, 2 and 0.
TEST_F(SpringNoticePagesTest, TheMonsterPageReadsItsSingularFieldAndKeepsItsCellsWithoutConfiguration) {
  // Reached by no button: its tab is loaded by hand.
  OpenActs({{ID::SPRING_MONSTER_COME, 4}, {ID::SPRING_PRETTY_GIFT, 4}});
  Config(ID::SPRING_MONSTER_COME, 4,
         "{act_name = '年兽', act_desc = '年兽来袭', config = {award = " + Awards(2) + "}}");
  Config(ID::SPRING_PRETTY_GIFT, 4, "{act_name = '靓号'}");
  // The window is opened on another act that it does list, and the monster tab is loaded from
  // there.
  Spring()->Open(ID::SPRING_PRETTY_GIFT);
  h.Step(6);
  Spring()->ChangeToIndex(ID::SPRING_MONSTER_COME);
  h.Step(2);
  auto* page = dynamic_cast<SpringMonsterComePage*>(Spring()->GetPage(ID::SPRING_MONSTER_COME));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetCells().size(), 3u);
  EXPECT_EQ(CellCounts(*page), (std::vector<int>{1, 2, 0}));
  // The act closes: its configuration goes, the cells keep what they showed.
  Entry(OT::DEL_ACT, ID::SPRING_MONSTER_COME, 4);
  // Refreshes the page by hand while the configuration is gone. Having nothing to read must leave
  // the cells alone, unlike an empty reward list, which clears them.
  page->UpdateData({});
  EXPECT_EQ(CellCounts(*page), (std::vector<int>{1, 2, 0}));
  // Deleting the page has to release its cells as well, so the list is empty afterwards.
  page->DeleteMe();
  EXPECT_TRUE(page->GetCells().empty());
}

// Where an act has a button and where it has a page are separate matters. The test checks both for
// two acts across the spring window, the labour window and the hub.
TEST_F(SpringNoticePagesTest, TheMonsterActStaysInTheLabourSetAndTheSendGiftPageInTheHub) {
  OpenActs({{ID::SPRING_MONSTER_COME, 4}, {ID::YB_SEND_GIFT, 5}});
  Config(ID::SPRING_MONSTER_COME, 4, "{act_name = '年兽', config = {award = " + Awards(1) + "}}");
  Config(ID::YB_SEND_GIFT, 5, "{act_name = '元宝送礼', act_desc = '充值送礼'}");
  Spring()->Open();
  h.Step(6);
  // Both acts are open, yet only the send-gift act gets a button here. The window therefore opens
  // on it, as the next check shows.
  EXPECT_EQ(Buttons(Spring()), (std::vector<int>{ID::YB_SEND_GIFT}));
  EXPECT_EQ(Spring()->GetShowIndex(), ID::YB_SEND_GIFT);
  // Its spring page was never set up.
  auto* monster = dynamic_cast<SpringMonsterComePage*>(Spring()->GetPage(ID::SPRING_MONSTER_COME));
  ASSERT_TRUE(monster);
  // The page object exists before its tab is loaded, but its cells are built with the tab. Finding
  // a page does not mean that it can show anything.
  EXPECT_TRUE(monster->GetCells().empty());
  // The send-gift act has a button here but neither a page nor an entry.
  EXPECT_EQ(Spring()->GetPage(ID::YB_SEND_GIFT), nullptr);
  Spring()->Close();
  h.Step(3);
  ctrl->GetLaberView()->Open();
  h.Step(6);
  EXPECT_EQ(Buttons(ctrl->GetLaberView()), (std::vector<int>{ID::SPRING_MONSTER_COME}));
  // The hub holds the send-gift page yet lists only acts of no set.
  EXPECT_FALSE(data->IsCommonPanelShowAct(ID::YB_SEND_GIFT));
  // Builds the page straight from the window name and the tab index, which checks the hub's
  // mapping without opening the hub.
  auto hub_page = MakeBackStageKindPage(ViewName::BackStageActivity, TabIndex::backstageact_yb_send_gift);
  EXPECT_TRUE(dynamic_cast<SpringBackStageYBSendGiftPage*>(hub_page.get()));
}

// Opens the hub on a listed act and then changes to the send-gift tab by hand. This page has no
// reward cells, so the description and the time left are what it shows.
TEST_F(SpringNoticePagesTest, TheHubsSendGiftPageShowsTheDescriptionAndTimeWithoutRewards) {
  OpenActs({{ID::YB_SEND_GIFT, 5}, {ID::DAILY_RECHARGE, 3}});
  Config(ID::DAILY_RECHARGE, 3, kDailyCfg);
  Config(ID::YB_SEND_GIFT, 5, "{act_name = '元宝送礼', act_desc = '充值即送', end_time = 4102444800}");
  BackStageActivityView* hub = ctrl->GetView();
  hub->Open(ID::DAILY_RECHARGE);
  h.Step(5);
  hub->ChangeToIndex(ID::YB_SEND_GIFT);
  h.Step(2);
  auto* page = dynamic_cast<SpringBackStageYBSendGiftPage*>(hub->GetPage(ID::YB_SEND_GIFT));
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->GetCells().empty());
  auto* desc = hub->GetNode<engine::RichText>("rich_yb_send_des");
  ASSERT_TRUE(desc);
  // Compares the plain text of the rich text node, so its markup does not matter. The text is
  // printed if the check fails.
  EXPECT_NE(test_support::RichPlain(desc).find("充值即送"), std::string::npos) << test_support::RichPlain(desc);
  EXPECT_NE(hub->GetNode<engine::Text>("spring_act_rest_time_2")->GetString(), "");
}

// ---- Prosperity envelopes ----

class ProsperyTest : public SpringNoticePagesTest {
 protected:
  // The base sets up first, because the clock and the role data read here need it. The time is
  // taken once and the grades start at 0, so envelopes with a condition begin locked unless a test
  // raises a grade.
  void SetUp() override {
    SpringNoticePagesTest::SetUp();
    now = TimeCtrl::ServerNowSeconds();
    Grades(0, 0);
  }
  // Sets both grades together, so a test cannot inherit one of them by mistake.
  void Grades(int vip, int svip) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, vip);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SVIP_GRADE, svip);
  }
  // Envelopes as "{star, end, cond}" rows.
  struct Env {
    // Seconds relative to the fixture's time. -100 and 1000 describe a window that is open now,
    // 500 and 1000 one still to come, and -1000 and -500 one already over.
    std::int64_t star_off, end_off;
    std::string cond;  // "" or "condtype = 2, condvalue = 3"
  };
  // Opens the act and configures one envelope per row. The place n, from 1, is also its name and
  // its reward count, so the second row becomes envelope 2 with 2 pieces of item 1001. An empty
  // condition adds no fields at all, which is different from sending a condition of 0.
  void Configure(const std::vector<Env>& envs) {
    std::string awards;
    int n = 0;
    for (const Env& e : envs) {
      ++n;
      awards += "{star_time = " + std::to_string(now + e.star_off) + ", end_time = " + std::to_string(now + e.end_off) +
                (e.cond.empty() ? "" : ", " + e.cond) + ", desc = '红包" + std::to_string(n) +
                "', name = " + std::to_string(n) + ", awards = {{type = 0, id = 1001, count = " + std::to_string(n) +
                "}}},";
    }
    OpenActs({{ID::PROSPERY_RED_EVEV, 6}});
    Config(
        ID::PROSPERY_RED_EVEV, 6,
        "{act_name = '繁荣红包', act_desc = '限时红包', end_time = 4102444800, config = {Awards = {" + awards + "}}}");
  }
  // Sends the fetch states, with the first one going to place 1. A state of 1 means fetched and 0
  // not fetched. Whether an unfetched envelope can be claimed is worked out by the model from its
  // window and grade.
  void States(const std::vector<int>& states) {
    BsActData d;
    d.set_act_id(ID::PROSPERY_RED_EVEV);
    d.set_cmd_id(6);
    int pos = 0;
    for (int s : states) {
      BsPosState* p = d.mutable_state_list()->add_state_t();
      p->set_pos(++pos);
      p->set_state(s);
    }
    Data(d);
  }
  // Gives the class of each envelope in the order the model holds them: 0 for claimable, 1 for
  // fetched and 2 for the rest. Without a configuration the result is empty.
  std::vector<int> SortIdx() const {
    std::vector<int> out;
    if (data->Kind<BsProsperyRedEnveKind>().GetProsperyRedEnveAwards())
      for (const Envelop& e : *data->Kind<BsProsperyRedEnveKind>().GetProsperyRedEnveAwards())
        out.push_back(e.sort_idx);
    return out;
  }
  // Time against which the envelope windows are laid out. It does not move while a test runs, so
  // windows are kept wide enough for the seconds that pass.
  std::int64_t now = 0;
};

// With VIP 4 and SVIP 2, envelope 2 is claimable because its grade of 4 is just reached, and
// envelope 3 is not because it wants 3. An unknown kind of condition counts as not met.
TEST_F(ProsperyTest, EachEnvelopIsClassedByItsStateWindowAndGrade) {
  Grades(4, 2);
  Configure({{-100, 1000, ""},                               // open, no condition
             {-100, 1000, "condtype = 1, condvalue = 4"},    // VIP 4 held
             {-100, 1000, "condtype = 2, condvalue = 3"},    // SVIP 3 lacking
             {-100, 1000, ""},                               // fetched
             {500, 1000, ""},                                // not yet open
             {-1000, -500, ""},                              // over
             {-100, 1000, "condtype = 7, condvalue = 1"}});  // a grade that does not exist
  // Before any states arrive even the open envelopes are classed 2, so the configuration alone
  // makes nothing claimable.
  EXPECT_EQ(SortIdx(), (std::vector<int>{2, 2, 2, 2, 2, 2, 2}));
  States({0, 0, 0, 1, 0, 0, 0});
  EXPECT_EQ(SortIdx(), (std::vector<int>{0, 0, 2, 1, 2, 2, 2}));
  // The first open, unfetched envelope has no condition: lit.
  EXPECT_TRUE(data->Kind<BsProsperyRedEnveKind>().IsProsperyRedEnveNeedRemind());
  // A result for a place without an envelope changes nothing.
  BsActResult r;
  r.set_act_id(ID::PROSPERY_RED_EVEV);
  r.set_cmd_id(6);
  // There are seven envelopes, so 8 is the first place past the end.
  r.mutable_idx_state()->set_idx(8);
  r.mutable_idx_state()->set_state(1);
  Result(r);
  EXPECT_EQ(SortIdx(), (std::vector<int>{0, 0, 2, 1, 2, 2, 2}));
  // The same result with a valid place moves the first envelope from claimable to fetched and
  // leaves the others as they were.
  r.mutable_idx_state()->set_idx(1);
  Result(r);
  EXPECT_EQ(SortIdx(), (std::vector<int>{1, 0, 2, 1, 2, 2, 2}));
  // Closing drops the envelopes.
  Entry(OT::DEL_ACT, ID::PROSPERY_RED_EVEV, 6);
  EXPECT_FALSE(data->Kind<BsProsperyRedEnveKind>().GetProsperyRedEnveAwards());
}

// The envelopes are one that is over, one that needs SVIP 3 and one without a condition. The dot
// passes over the first and stops at the second, so the third cannot light it.
TEST_F(ProsperyTest, TheFirstOpenEnvelopDecidesTheDotAndAnSvipRiseBringsTheClaimWithTheNextData) {
  Grades(0, 2);
  Configure({{-1000, -500, ""}, {-100, 1000, "condtype = 2, condvalue = 3"}, {-100, 1000, ""}});
  States({0, 0, 0});
  EXPECT_EQ(SortIdx(), (std::vector<int>{2, 2, 0}));
  // A later envelope is claimable, but the first open one needs SVIP 3.
  EXPECT_FALSE(data->Kind<BsProsperyRedEnveKind>().IsProsperyRedEnveNeedRemind());
  // Drops the traffic of setting up, so that the request caused by the grade is the only one left
  // to find.
  Requests();
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SVIP_GRADE, 3);
  h.Step();
  EXPECT_EQ(ActsOf(OT::ACT_DATA), std::vector<int>{ID::PROSPERY_RED_EVEV});
  // The class waits for the data the rise asked for.
  EXPECT_EQ(SortIdx(), (std::vector<int>{2, 2, 0}));
  // The dot reads the grade when asked, while the classes were fixed with the last data. For a
  // moment the dot is lit although envelope 2 is still classed 2.
  EXPECT_TRUE(data->Kind<BsProsperyRedEnveKind>().IsProsperyRedEnveNeedRemind());
  States({0, 0, 0});
  EXPECT_EQ(SortIdx(), (std::vector<int>{2, 0, 0}));
}

// Envelopes 3 and 4 are claimable, 2 is fetched and 1 has not opened, so the rows hold 3, 4, 2, 1.
// Envelopes of the same class keep their order from the configuration.
TEST_F(ProsperyTest, ThePageListsClaimableThenFetchedThenTheRestAndClaimsByConfigurationPlace) {
  Configure({{500, 1000, ""}, {-100, 1000, ""}, {-100, 1000, ""}, {-100, 1000, ""}});
  Spring()->Open(ID::PROSPERY_RED_EVEV);
  h.Step(6);
  auto* page = dynamic_cast<SpringBackStageProsperyRedEnvePage*>(Spring()->GetPage(ID::PROSPERY_RED_EVEV));
  ASSERT_TRUE(page && page->GetList());
  // The states arrive while the page is open, so the list has to sort itself again. The frames
  // after it let the rows take their new data before they are read.
  States({0, 1, 0, 0});
  h.Step(2);
  // Rows count from 1, and the result is null if the item there is of another type.
  auto row_at = [&](int i) { return dynamic_cast<BackStageProsperyRedEnveItem*>(page->GetList()->GetItemAt(i)); };
  std::vector<int> order;
  for (int i = 1; i <= page->GetList()->GetCount(); ++i) order.push_back(row_at(i)->GetDataAs<Envelop>()->idx);
  EXPECT_EQ(order, (std::vector<int>{3, 4, 2, 1}));
  // The model keeps configuration order.
  EXPECT_EQ(SortIdx(), (std::vector<int>{2, 1, 0, 0}));
  struct Case {
    int row;
    bool enabled;
    std::string title;
  };
  // Row 2 is left out because it is claimable like row 1. The other two rows are disabled and
  // differ in their caption alone.
  for (const Case& c : {Case{1, true, "领取"}, Case{3, false, "已领取"}, Case{4, false, "未开启"}}) {
    SCOPED_TRACE(c.row);
    auto* btn = dynamic_cast<engine::Button*>(row_at(c.row)->FindDescendantByName("btn_fetch"));
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->IsEnabled(), c.enabled);
    EXPECT_EQ(btn->GetTitleText(), c.title);
  }
  Requests();
  // Row 2 holds envelope 4. Sending the row number would claim envelope 2, so this row is the one
  // that tells a row from a configuration place.
  ASSERT_TRUE(h.Click(row_at(2)->FindDescendantByName("btn_fetch")));
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::PROSPERY_RED_EVEV);
  EXPECT_EQ(sent[0].award_index(), 4);
  Entry(OT::DEL_ACT, ID::PROSPERY_RED_EVEV, 6);
  // The handler is called directly on a row that is still there after the act has closed. It must
  // notice that and send nothing.
  row_at(2)->OnFetchClick();
  EXPECT_TRUE(Requests().empty());
}

// States that come first are dropped and not kept for later, and asking for the dot without a
// configuration gives false.
TEST_F(ProsperyTest, DataBeforeTheConfigurationIsIgnored) {
  OpenActs({{ID::PROSPERY_RED_EVEV, 6}});
  States({1, 1});
  EXPECT_FALSE(data->Kind<BsProsperyRedEnveKind>().GetProsperyRedEnveAwards());
  EXPECT_FALSE(data->Kind<BsProsperyRedEnveKind>().IsProsperyRedEnveNeedRemind());
}

}  // namespace
