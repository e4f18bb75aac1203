// The returning-player and active-player windows and their reward ladders: the column follows the
// set by position and closes when it empties, the dots follow only the set's own reminders, the
// active window asks for the special bounty only while it is open; the ladders scroll to the
// first claimable tier once, stamp and enable their claims by state, price the make-up days, and
// colour the promote progress; the active player's two ladders are kept for an active player only.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/kinds/old_user_active_kind.h"
#include "game/back_stage_activity/kinds/old_user_promote_kind.h"
#include "game/back_stage_activity/kinds/old_user_recharge_kind.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_back_view.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_tier_pages.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/time/time_ctrl.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Gold and Rewards run in parallel, one tier per position: tier 2 needs 300 and gives item 1002.
// The tier states in this act come from the server, so these amounts do not make a tier claimable
// on the client.
constexpr const char* kAddupCfg =
    "{act_name = '回归累充', act_desc = '累计充值领奖', end_time = 4102444800, config = {Gold = {100, 300, 600},"
    " Rewards = {{{type = 0, id = 1001, count = 1}}, {{type = 0, id = 1002, count = 1}}, {{type = 0, id = 1003, count "
    "= 1}}}}}";
// The first make-up costs 100 and each later one 50 more, so four in a row cost 100, 150, 200 and
// 250. The seven Awards make the seven day cells.
constexpr const char* kSignupCfg =
    "{act_name = '回归签到', end_time = 4102444800, config = {firstSignCostNum = 100, everySignCostAdd = 50,"
    " Awards = {{cond = 1}, {cond = 2}, {cond = 3}, {cond = 4}, {cond = 5}, {cond = 6}, {cond = 7}}}}";
// Shared by both promote acts, so their tiers look alike and only the act id in a row tells whose
// data is on show.
constexpr const char* kPromoteCfg =
    "{act_name = '提升', end_time = 4102444800, config = {attrId = 2, Items = {{needValue = 10}, {needValue = 20}}}}";
// PlayerNum holds the thresholds that the client itself compares with the recommended count to
// find the reached tiers.
constexpr const char* kCallbackCfg =
    "{act_name = '召回', end_time = 4102444800, config = {PlayerNum = {1, 3, 5},"
    " Rewards = {{{type = 0, id = 1001, count = 1}}, {{type = 0, id = 1002, count = 1}}, {{type = 0, id = 1003, count "
    "= 1}}}}}";
// Here the friends' recharge money is compared with Gold; the recommended count in the same record
// does not affect the tiers.
constexpr const char* kFriendChargeCfg =
    "{act_name = '好友充值', end_time = 4102444800, config = {Gold = {100, 500, 1000},"
    " Rewards = {{{type = 0, id = 1001, count = 1}}, {{type = 0, id = 1002, count = 1}}, {{type = 0, id = 1003, count "
    "= 1}}}}}";

// Drives both windows through the base fixture: the builders make server answers for command 4,
// and the finders reach cells and their children by name, so a test does not depend on the layout
// of a list.
class OldUserWindowsTest : public BackStageTest {
 protected:
  BackStageOldUserBackView* Back() { return ctrl->GetOldUserBackView(); }
  BackStageOldUserActiveView* Active() { return ctrl->GetOldUserActiveView(); }

  // Acts opened with command 4 and configured (a plain name where no text is given).
  void OpenConfigured(const std::vector<std::pair<int, std::string>>& acts) {
    // The acts are opened in one list first and configured afterwards, in the order given. The
    // final Requests() drops what this set off, so a test sees just the traffic of its own steps.
    std::vector<std::pair<int, int>> list;
    for (const auto& [id, cfg] : acts) list.emplace_back(id, 4);
    OpenActs(list);
    for (const auto& [id, cfg] : acts) Config(id, 4, cfg.empty() ? "{act_name = 'a" + std::to_string(id) + "'}" : cfg);
    Requests();
  }
  // The tab is an act id, not a position; left out, the window picks its own tab. The steps let
  // the window and its page be built before anything is looked up.
  void OpenWindow(XuiBaseView* v, std::optional<int> tab = std::nullopt) {
    v->Open(tab);
    h.Step(6);
  }
  // Gives the act ids in column order. A window whose list is not built yet yields an empty
  // result, and a cell without button data is passed over.
  static std::vector<int> Buttons(ActivitySetWindow* v) {
    std::vector<int> ids;
    if (!v->GetBtnList()) return ids;
    for (BaseRender* cell : v->GetBtnList()->GetAllItems())
      if (const auto* b = cell->GetDataAs<ActivitySetButton>()) ids.push_back(b->act_id);
    return ids;
  }
  // The states go by place, the first being tier 1: 0 is not claimable, 1 is claimable and 2 is
  // claimed.
  static BsActData Recharge(std::int64_t money, std::vector<int> states) {
    BsActData d;
    d.set_act_id(ID::OLDUSERBACK_ADDUPCHARGE);
    d.set_cmd_id(4);
    d.set_is_backplayer(1);
    d.mutable_olduser_recharge()->set_count(money);
    for (int s : states) d.mutable_olduser_recharge()->add_state_t(s);
    return d;
  }
  // One state per day, starting with day 1. The flag says whether make-up is allowed; the states
  // are sent separately, so a test can close make-up and leave the days as they were.
  static BsActData Signup(int flag, int cnt, int login, std::vector<int> states) {
    BsActData d;
    d.set_act_id(ID::OLDUSERBACK_LOGIN);
    d.set_cmd_id(4);
    d.set_is_backplayer(1);
    BsOldUserSignupData* s = d.mutable_olduser_signup();
    s->set_makeup_flag(flag);
    s->set_makeup_cnt(cnt);
    s->set_login_days(login);
    for (int st : states) s->add_state_t(st);
    return d;
  }
  // Takes the act id because the two promote acts answer in the same message field and differ by
  // that id alone.
  static BsActData Promote(int act, std::int64_t value, std::vector<int> states) {
    BsActData d;
    d.set_act_id(act);
    d.set_cmd_id(4);
    d.set_is_backplayer(1);
    d.mutable_olduser_promote()->set_count(value);
    for (int s : states) d.mutable_olduser_promote()->add_state_t(s);
    return d;
  }
  // Unlike the recharge states, each tier here carries its own number, counted from 1. More states
  // than configured thresholds may be passed, which is how a tier unknown to the configuration is
  // made.
  static BsActData Callback(int is_back, std::int64_t recom, std::vector<int> states) {
    BsActData d;
    d.set_act_id(ID::OLDUSERBACK_CALLBACK);
    d.set_cmd_id(4);
    d.set_is_backplayer(is_back);
    d.mutable_olduser_callback()->set_recom_num(recom);
    for (std::size_t i = 0; i < states.size(); ++i) {
      BsOldUserActiveTier* t = d.mutable_olduser_callback()->add_awards_info();
      t->set_idx(static_cast<int>(i + 1));
      t->set_state(states[i]);
    }
    return d;
  }
  // Fixed to an active player (2), since the record of a returning player would not be kept.
  static BsActData FriendCharge(std::int64_t recom, std::int64_t money, std::vector<int> states) {
    BsActData d;
    d.set_act_id(ID::OLDUSERBACK_BACKFRIENDCHARGE);
    d.set_cmd_id(4);
    d.set_is_backplayer(2);
    d.mutable_olduser_friendcharge()->set_recom_num(recom);
    d.mutable_olduser_friendcharge()->set_charge_money(money);
    for (std::size_t i = 0; i < states.size(); ++i) {
      BsOldUserActiveTier* t = d.mutable_olduser_friendcharge()->add_awards_info();
      t->set_idx(static_cast<int>(i + 1));
      t->set_state(states[i]);
    }
    return d;
  }
  // The cell of a ladder's list showing tier `idx`.
  template <class Cell>
  static Cell* CellOf(OldUserTierPage* page, std::string_view stem, int idx) {
    if (!page || !page->GetList()) return nullptr;
    // The stem sets one ladder's cells apart from another's, as in "login_tier_5". Null comes back
    // when no cell has the name or when the cell is of another class.
    const std::string name = std::string(stem) + "_tier_" + std::to_string(idx);
    for (BaseRender* c : page->GetList()->GetAllItems())
      if (c->GetName() == name) return dynamic_cast<Cell*>(c);
    return nullptr;
  }
  // Passes a null cell through, so the lookup of a cell and of its child can be chained without a
  // check between them.
  static engine::Node* Child(engine::Node* cell, std::string_view name) {
    return cell ? cell->FindDescendantByName(name) : nullptr;
  }
  static std::string TextOf(engine::Node* cell, std::string_view name) {
    auto* t = dynamic_cast<engine::Text*>(Child(cell, name));
    return t ? t->GetString() : "<none>";
  }
  // Joins the text of the segments, so a number split over several of them is still found. Colours
  // are lost here, which is why the promote test checks them on ProgressText instead. A missing
  // node gives an empty string, and a search in it fails.
  static std::string RichOf(engine::Node* cell, std::string_view name) {
    auto* r = dynamic_cast<engine::RichText*>(Child(cell, name));
    std::string out;
    if (r)
      for (const engine::RichSegment& s : r->GetElements()) out += s.text;
    return out;
  }
  template <class Page>
  Page* PageOf(ActivitySetWindow* v, int act) {
    return dynamic_cast<Page*>(v->GetPage(act));
  }
  // Empties the record through Requests() and keeps the ACT_HANDLE entries, so a second call right
  // after the first returns nothing.
  std::vector<CSBackStageActivityReq> Handles() {
    std::vector<CSBackStageActivityReq> out;
    for (CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE) out.push_back(r);
    return out;
  }
};

// ---- Windows ----

TEST_F(OldUserWindowsTest, TheColumnReselectsThePositionWhenAnActClosesAndTheLastCloseClosesTheWindow) {
  OpenConfigured({{ID::OLDUSERBACK_LOGIN, kSignupCfg},
                  {ID::OLDUSERBACK_ADDUPCHARGE, kAddupCfg},
                  {ID::OLDUSERBACK_INVESTPLAN, ""},
                  {ID::OLDUSERBACK_CALLBACK, kCallbackCfg}});
  // Opened on the last of the three buttons, so that closing this act takes away the selected
  // position itself.
  OpenWindow(Back(), ID::OLDUSERBACK_INVESTPLAN);
  ASSERT_TRUE(Back()->IsOpen());
  // The callback belongs to the active set.
  EXPECT_EQ(Buttons(Back()),
            (std::vector<int>{ID::OLDUSERBACK_LOGIN, ID::OLDUSERBACK_ADDUPCHARGE, ID::OLDUSERBACK_INVESTPLAN}));
  EXPECT_EQ(Back()->GetSelecIndex(), 3);
  Entry(OT::DEL_ACT, ID::OLDUSERBACK_INVESTPLAN, 4);
  h.Step(3);
  // Position 3 no longer exists once two buttons are left, so the selection falls back to the last
  // one, position 2.
  EXPECT_EQ(Back()->GetSelecIndex(), 2);
  EXPECT_EQ(Back()->GetShowIndex(), ID::OLDUSERBACK_ADDUPCHARGE);
  // A new act of the set keeps the selected position, which now holds another act.
  Entry(OT::ADD_ACT, ID::OLDUSERBACK_PROMOTE1, 4);
  Config(ID::OLDUSERBACK_PROMOTE1, 4, kPromoteCfg);
  h.Step(3);
  // The new act takes the place behind the two that stayed, so position 2 still shows the recharge
  // act and the page does not change.
  EXPECT_EQ(Buttons(Back()),
            (std::vector<int>{ID::OLDUSERBACK_LOGIN, ID::OLDUSERBACK_ADDUPCHARGE, ID::OLDUSERBACK_PROMOTE1}));
  EXPECT_EQ(Back()->GetSelecIndex(), 2);
  EXPECT_EQ(Back()->GetShowIndex(), ID::OLDUSERBACK_ADDUPCHARGE);
  // The callback act stays open through these three closes. It belongs to the other set, so it
  // must not keep this window open.
  for (int id : {ID::OLDUSERBACK_LOGIN, ID::OLDUSERBACK_ADDUPCHARGE, ID::OLDUSERBACK_PROMOTE1})
    Entry(OT::DEL_ACT, id, 4);
  h.Step(3);
  EXPECT_FALSE(Back()->IsOpen());
  // Closing this window must not bring up the active one: either its list was never built or it is
  // not open.
  EXPECT_TRUE(Active()->GetBtnList() == nullptr || !Active()->IsOpen());
}

TEST_F(OldUserWindowsTest, LinkOpenOutsideTheSetSelectsTheFirstButtonAndOtherSetsRemindersChangeNoDot) {
  OpenConfigured({{ID::OLDUSERBACK_LOGIN, kSignupCfg}, {ID::OLDUSERBACK_ADDUPCHARGE, kAddupCfg}});
  // Starting on the second button makes the fall back to the first one visible; from the first
  // button nothing would change.
  OpenWindow(Back(), ID::OLDUSERBACK_ADDUPCHARGE);
  ASSERT_EQ(Back()->GetBtnList()->GetCurSelectIndex(), 2);
  // The id belongs to the active player's set, so this window has no button for it and must
  // neither fail nor keep its old selection.
  Back()->Flush(0, "link_open", {{"idx", ID::OLDUSERBACK_CALLBACK}});
  h.Step(2);
  EXPECT_EQ(Back()->GetBtnList()->GetCurSelectIndex(), 1);
  BackStageActBtnRender* login = Back()->GetButton(ID::OLDUSERBACK_LOGIN);
  ASSERT_TRUE(login);
  EXPECT_STREQ(login->Kind(), "BackStageOldUserBackActBtnRender");
  // Two reminders from outside the returning set go first, while both dots are still off; the
  // set's own reminder below then shows that the same call does light a dot.
  Back()->OnRemindChange(std::string(RemindName::BackStageOldUserCallbackFriend), 1);
  Back()->OnRemindChange(std::string(RemindName::BackStageActProsperyRedEnv), 1);
  for (int id : {ID::OLDUSERBACK_LOGIN, ID::OLDUSERBACK_ADDUPCHARGE})
    EXPECT_FALSE(Back()->GetButton(id)->IsRemindVisible()) << id;
  Back()->OnRemindChange(std::string(RemindName::BackStageOldUserLogin), 1);
  EXPECT_TRUE(login->IsRemindVisible());
  // The returning window hides the help.
  ASSERT_TRUE(Back()->GetNode("btn_olduser_help"));
  EXPECT_FALSE(Back()->GetNode("btn_olduser_help")->IsVisible());
}

TEST_F(OldUserWindowsTest, TheActiveWindowAsksForTheSpecialBountyOnlyWhileItIsOpen) {
  OpenConfigured({{ID::OLDUSERBACK_CALLBACK, kCallbackCfg}, {ID::OLDUSERBACK_BACKFRIENDCHARGE, kFriendChargeCfg}});
  OpenWindow(Active());
  ASSERT_TRUE(Active()->IsOpen());
  EXPECT_EQ(Buttons(Active()), (std::vector<int>{ID::OLDUSERBACK_CALLBACK, ID::OLDUSERBACK_BACKFRIENDCHARGE}));
  // Neither of these two acts is asked for its data on opening, so the request counted further
  // down can be put down to the bounty act.
  EXPECT_EQ(ActsOf(OT::ACT_DATA), std::vector<int>{});
  EXPECT_TRUE(Active()->GetNode("btn_olduser_help")->IsVisible());
  Active()->Close();
  h.Step(2);
  // OpenConfigured clears the requests at its end, so what is read after the window opens was
  // caused by that opening. The bounty act gets a plain name as its configuration, which is enough
  // for it to be asked for.
  OpenConfigured({{ID::OLDUSERBACK_CALLBACK, kCallbackCfg}, {ID::FESTIVAL_SPECIAL_BOUNTY, ""}});
  OpenWindow(Active());
  const std::vector<CSBackStageActivityReq> asked = Requests();
  int bounty = 0;
  for (const CSBackStageActivityReq& r : asked)
    if (r.handle_type() == OT::ACT_DATA && r.act_id() == ID::FESTIVAL_SPECIAL_BOUNTY) {
      ++bounty;
      // The request has to repeat the command id the act was opened with.
      EXPECT_EQ(r.cmd_id(), 4);
    }
  EXPECT_EQ(bounty, 1);
}

// ---- Ladders ----

TEST_F(OldUserWindowsTest, TheLadderScrollsToTheFirstClaimableTierOnceWithinTheDelay) {
  OpenConfigured({{ID::OLDUSERBACK_ADDUPCHARGE, kAddupCfg}});
  OpenWindow(Back(), ID::OLDUSERBACK_ADDUPCHARGE);
  auto* page = PageOf<BackStageOldUserBackAddupChargePage>(Back(), ID::OLDUSERBACK_ADDUPCHARGE);
  ASSERT_TRUE(page && page->GetList());
  // Half a second outlasts the 0.2 second delay, so a scroll left over from opening the page
  // cannot be taken for the one under test.
  h.Advance(0.5);
  Data(Recharge(700, {2, 0, 1}));
  // In {2, 0, 1} the first state of 1 is at place 3; the claimed first tier and the unreached
  // second are passed over.
  EXPECT_EQ(page->PendingScrollRow(), 3);
  // A second change inside the 0.2 s keeps the pending scroll and its tier.
  Data(Recharge(700, {1, 0, 1}));
  // Tier 1 has become claimable meanwhile, but the waiting scroll was fixed when it was scheduled
  // and is not worked out again.
  EXPECT_EQ(page->PendingScrollRow(), 3);
  h.Advance(0.3);
  EXPECT_EQ(page->PendingScrollRow(), std::nullopt);
  // No claimable tier: the first.
  Data(Recharge(700, {2, 0, 0}));
  // The player's 700 is above each threshold, yet the states hold no 1, so the row falls back to
  // the first. The server's states decide, not the money.
  EXPECT_EQ(page->PendingScrollRow(), 1);
  // The tiers keep their configured order.
  std::vector<int> order;
  // Tier 1 is claimed at this point and still comes first: claimed tiers are not moved to the end.
  for (BaseRender* c : page->GetList()->GetAllItems())
    order.push_back(c->GetDataAs<BsOldUserRechargeKind::OldUserRechargeRow>()->idx);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(OldUserWindowsTest, TheAddUpClaimStaysInViewEnabledOnlyWhenClaimableUnderItsStateStamp) {
  OpenConfigured({{ID::OLDUSERBACK_ADDUPCHARGE, kAddupCfg}});
  OpenWindow(Back(), ID::OLDUSERBACK_ADDUPCHARGE);
  // One tier in each state, so a single answer covers the three stamps.
  Data(Recharge(350, {0, 1, 2}));
  h.Step(2);
  auto* page = PageOf<BackStageOldUserBackAddupChargePage>(Back(), ID::OLDUSERBACK_ADDUPCHARGE);
  struct Case {
    int idx;
    bool enabled;
    const char* stamp;
    std::int64_t money;
  };
  // State 0 gives stamp_46, state 1 stamp_48 and state 2 stamp_47, and the stamp is grey wherever
  // the button is disabled. The last value is the tier's own threshold as the number bar shows it,
  // not the 350 the player has recharged.
  for (const Case& c :
       {Case{1, false, "stamp_46", 100}, Case{2, true, "stamp_48", 300}, Case{3, false, "stamp_47", 600}}) {
    auto* cell = CellOf<OldUserBackAddupChargeItem>(page, "addupcharge", c.idx);
    ASSERT_TRUE(cell) << c.idx;
    auto* btn = dynamic_cast<engine::Button*>(Child(cell, "btn_get_reward"));
    ASSERT_TRUE(btn);
    EXPECT_TRUE(btn->IsVisible()) << c.idx;
    EXPECT_EQ(btn->IsEnabled(), c.enabled) << c.idx;
    auto* stamp = dynamic_cast<engine::ImageView*>(Child(cell, "Image_dabiao"));
    ASSERT_TRUE(stamp);
    EXPECT_TRUE(stamp->IsVisible());
    EXPECT_NE(stamp->GetPath().find(c.stamp), std::string::npos) << c.idx << " " << stamp->GetPath();
    EXPECT_EQ(stamp->IsGrey(), !c.enabled) << c.idx;
    ASSERT_TRUE(cell->GetNumberBar());
    EXPECT_EQ(cell->GetNumberBar()->GetNumber(), c.money);
  }
  // The player's own total is shown once, outside the list, in a rich text that may split it from
  // its caption.
  EXPECT_NE(RichOf(Back()->GetNode("layout_olduser_addupcharge"), "rich_olduser_addupcharge_money").find("350"),
            std::string::npos);
  // The claim carries the tier and no oper type.
  Requests();
  ASSERT_TRUE(h.Click(Child(CellOf<OldUserBackAddupChargeItem>(page, "addupcharge", 2), "btn_get_reward")));
  h.Step(1);
  const std::vector<CSBackStageActivityReq> sent = Handles();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::OLDUSERBACK_ADDUPCHARGE);
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_FALSE(sent[0].has_oper_type());
  // The recharge button closes the window for the recharge window, sending nothing.
  ASSERT_TRUE(h.Click(Back()->GetNode("btn_olduser_addupcharge")));
  h.Step(3);
  EXPECT_TRUE(Handles().empty());
  EXPECT_FALSE(Back()->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

TEST_F(OldUserWindowsTest, MakeUpDaysShowTheirCostAndTheLastDayMakesUpEveryDayLeft) {
  OpenConfigured({{ID::OLDUSERBACK_LOGIN, kSignupCfg}});
  OpenWindow(Back(), ID::OLDUSERBACK_LOGIN);
  // Three days logged in, make-up allowed: days 4 to 7 can be made up.
  Data(Signup(1, 0, 3, {2, 2, 1, 0, 0, 0, 0}));
  h.Step(2);
  auto* page = PageOf<BackStageOldUserBackLoginPage>(Back(), ID::OLDUSERBACK_LOGIN);
  auto* day3 = CellOf<BackStageActOldUserBackLoginRender>(page, "login", 3);
  auto* day5 = CellOf<BackStageActOldUserBackLoginRender>(page, "login", 5);
  auto* day7 = CellOf<BackStageActOldUserBackLoginRender>(page, "login", 7);
  ASSERT_TRUE(day3 && day5 && day7);
  // A claimable day offers the claim alone, while a day open to make-up swaps both the claim and
  // the stamp for the make-up button.
  EXPECT_TRUE(Child(day3, "btn_get_reward")->IsVisible());
  EXPECT_FALSE(Child(day3, "btn_makeup")->IsVisible());
  EXPECT_FALSE(Child(day5, "btn_get_reward")->IsVisible());
  EXPECT_FALSE(Child(day5, "Image_dabiao")->IsVisible());
  EXPECT_TRUE(Child(day5, "btn_makeup")->IsVisible());
  // Day 4 is the first to be made up and costs 100, so day 5, the second, costs 100 + 50 = 150.
  EXPECT_EQ(TextOf(day5, "txt_money"), "150");
  // Day 7: the sum of days 4 to 7 (100 + 150 + 200 + 250) under the one-key title.
  EXPECT_EQ(TextOf(day7, "txt_money"), "700");
  EXPECT_EQ(dynamic_cast<engine::Button*>(Child(day7, "btn_makeup"))->GetTitleText(), "一键补签");
  // Waits out the delayed scroll to the first claimable day, which would otherwise move the list
  // while the buttons are being clicked.
  h.Advance(0.3);
  Requests();
  ASSERT_TRUE(h.Click(Child(day3, "btn_get_reward")));
  // The row is brought to the top of the list before its button is clicked, and the step lets the
  // list settle; the same is done for day 7.
  page->GetList()->SetSelectItemToTop(5);
  h.Step(1);
  ASSERT_TRUE(h.Click(Child(day5, "btn_makeup")));
  page->GetList()->SetSelectItemToTop(7);
  h.Step(1);
  ASSERT_TRUE(h.Click(Child(day7, "btn_makeup")));
  h.Step(1);
  std::vector<std::pair<int, int>> sent;
  for (const CSBackStageActivityReq& r : Handles()) sent.emplace_back(r.award_index(), r.oper_type());
  // The award index is the day and the oper type tells the actions apart: 1 claims, 2 makes up a
  // single day, 3 makes up the days left. Day 7 therefore sends 3 although its button is the same
  // node as on day 5.
  EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{3, 1}, {5, 2}, {7, 3}})) << "a claim, then two make-ups";
  // Make-up closed: the marks stay, so the button stays, with an empty cost.
  Data(Signup(0, 0, 3, {2, 2, 1, 0, 0, 0, 0}));
  h.Step(2);
  // The cells found earlier are still used after the new data, so the list is expected to refresh
  // them in place.
  EXPECT_TRUE(Child(day5, "btn_makeup")->IsVisible());
  EXPECT_EQ(TextOf(day5, "txt_money"), "");
  EXPECT_EQ(TextOf(day7, "txt_money"), "");
}

TEST_F(OldUserWindowsTest, ThePromoteProgressIsGreenFromTheThresholdAndTheListWaitsForTheNewActsData) {
  OpenConfigured({{ID::OLDUSERBACK_PROMOTE1, kPromoteCfg}, {ID::OLDUSERBACK_PROMOTE2, kPromoteCfg}});
  OpenWindow(Back(), ID::OLDUSERBACK_PROMOTE1);
  ASSERT_EQ(Back()->GetShowIndex(), ID::OLDUSERBACK_PROMOTE1);
  // The value equals the first threshold, which checks the limit itself: 10 of 10 counts as
  // reached, 10 of 20 does not.
  Data(Promote(ID::OLDUSERBACK_PROMOTE1, 10, {1, 0}));
  h.Step(2);
  auto* page = dynamic_cast<BackStageOldUserPromoteAbilityPage*>(Back()->GetPromotePage());
  ASSERT_TRUE(page && page->GetList());
  auto* first = CellOf<BackStageActOldUserPromoteAbilityRender>(page, "promote", 1);
  auto* second = CellOf<BackStageActOldUserPromoteAbilityRender>(page, "promote", 2);
  ASSERT_TRUE(first && second);
  // The second argument is the threshold; the value it is measured against comes from the data
  // stored for that act, so Data has to run first.
  EXPECT_EQ(BackStageActOldUserPromoteAbilityRender::ProgressText(ID::OLDUSERBACK_PROMOTE1, 10).find("00ff00") !=
                std::string::npos,
            true);
  EXPECT_NE(BackStageActOldUserPromoteAbilityRender::ProgressText(ID::OLDUSERBACK_PROMOTE1, 20).find("ff0000"),
            std::string::npos);
  EXPECT_NE(RichOf(first, "txt_name").find("10/10"), std::string::npos) << RichOf(first, "txt_name");
  // The reached tier claims for its own act, without an oper type.
  Requests();
  ASSERT_TRUE(Child(first, "btn_get_reward")->IsVisible());
  EXPECT_FALSE(Child(second, "btn_get_reward")->IsVisible());
  ASSERT_TRUE(h.Click(Child(first, "btn_get_reward")));
  h.Step(1);
  const std::vector<CSBackStageActivityReq> claims = Handles();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].act_id(), ID::OLDUSERBACK_PROMOTE1);
  EXPECT_EQ(claims[0].award_index(), 1);
  EXPECT_FALSE(claims[0].has_oper_type());
  // Another promote tab: the same page, the first act's tiers until the second act answers.
  Requests();
  // The second promote act has had no data so far, which leaves the page with nothing of its own
  // to show until the answer below.
  ASSERT_TRUE(h.Click(Back()->GetButton(ID::OLDUSERBACK_PROMOTE2)));
  h.Step(3);
  // The two promote acts share one page object, so the pointer has to be the same and just its
  // contents change.
  EXPECT_EQ(Back()->GetPage(ID::OLDUSERBACK_PROMOTE2), page);
  EXPECT_EQ(ActsOf(OT::ACT_DATA), std::vector<int>{ID::OLDUSERBACK_PROMOTE2});
  // The cell is looked up again instead of reusing the earlier pointer, since switching tabs may
  // have rebuilt the list.
  ASSERT_TRUE(CellOf<BackStageActOldUserPromoteAbilityRender>(page, "promote", 1));
  EXPECT_EQ(CellOf<BackStageActOldUserPromoteAbilityRender>(page, "promote", 1)
                ->GetDataAs<BsOldUserPromoteKind::OldUserPromoteRow>()
                ->act_id,
            ID::OLDUSERBACK_PROMOTE1);
  // This answer makes the shared list change over; its rows then carry the second act's id, which
  // a claim sent from them relies on.
  Data(Promote(ID::OLDUSERBACK_PROMOTE2, 3, {0, 0}));
  h.Step(2);
  EXPECT_EQ(CellOf<BackStageActOldUserPromoteAbilityRender>(page, "promote", 1)
                ->GetDataAs<BsOldUserPromoteKind::OldUserPromoteRow>()
                ->act_id,
            ID::OLDUSERBACK_PROMOTE2);
}

TEST_F(OldUserWindowsTest, TheTimeStopsForGoodWhenTheActRunsOut) {
  // The end is set on the server clock three seconds ahead: far enough for the window to open with
  // its timer running, near enough for the advance of five seconds below to pass it.
  const auto end = static_cast<std::int64_t>(TimeCtrl::ServerNow()) + 3;
  OpenConfigured({{ID::OLDUSERBACK_LOGIN,
                   "{act_name = 'l', end_time = " + std::to_string(end) + ", config = {Awards = {{cond = 1}}}}"}});
  OpenWindow(Back(), ID::OLDUSERBACK_LOGIN);
  auto* page = PageOf<BackStageOldUserBackLoginPage>(Back(), ID::OLDUSERBACK_LOGIN);
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->TimerRunning());
  auto* time = Back()->GetNode<engine::Text>("txt_olduser_login_time");
  ASSERT_TRUE(time);
  EXPECT_FALSE(time->GetString().empty());
  h.Advance(5);
  EXPECT_FALSE(page->TimerRunning());
  // The last text must stay on the label rather than be blanked, and two more seconds must not
  // rewrite it.
  const std::string last = time->GetString();
  EXPECT_FALSE(last.empty());
  h.Advance(2);
  EXPECT_EQ(time->GetString(), last);
}

// ---- Active player's ladders ----

TEST_F(OldUserWindowsTest, TheActiveLaddersHoldReachedTiersClaimableAndOnlyForAnActivePlayer) {
  OpenConfigured({{ID::OLDUSERBACK_CALLBACK, kCallbackCfg}, {ID::OLDUSERBACK_BACKFRIENDCHARGE, kFriendChargeCfg}});
  // A returning player's record is not kept.
  Data(Callback(1, 4, {0, 0, 0}));
  EXPECT_FALSE(data->Kind<BsOldUserActiveKind>().GetOldUserCallbackFriendData());
  Data(Callback(2, 3, {2, 0, 0}));
  ASSERT_TRUE(data->Kind<BsOldUserActiveKind>().GetOldUserCallbackFriendData());
  std::vector<int> states;
  // The server sent 0 for tiers 2 and 3; the client raises an unclaimed tier to 1 once its
  // threshold is met and leaves a claimed tier at 2.
  for (const auto& t : data->Kind<BsOldUserActiveKind>().GetOldUserCallbackFriendData()->awards_info)
    states.push_back(t.state);
  EXPECT_EQ(states, (std::vector<int>{2, 1, 0})) << "3 recommended: tier 2 (3) reached, tier 3 (5) not";
  // Tier 2 became claimable through the client's own comparison, and the reminder follows that
  // state, not the 0 the server sent.
  EXPECT_TRUE(data->Kind<BsOldUserActiveKind>().IsOldUserCallbackFriendNeedRemind());
  Data(FriendCharge(2, 500, {0, 0, 0}));
  states.clear();
  for (const auto& t : data->Kind<BsOldUserActiveKind>().GetOldUserBackFriendRechargeData()->awards_info)
    states.push_back(t.state);
  // The money of 500 meets 100 and exactly 500 but not 1000, so a threshold is met from its own
  // value on. The recommended count of 2 plays no part.
  EXPECT_EQ(states, (std::vector<int>{1, 1, 0}));
  // A server tier beyond the configured ones has no threshold: it is never reached on the client.
  Data(Callback(2, 9, {2, 0, 0, 0}));
  states.clear();
  for (const auto& t : data->Kind<BsOldUserActiveKind>().GetOldUserCallbackFriendData()->awards_info)
    states.push_back(t.state);
  // A count of 9 passes 1, 3 and 5, so tiers 2 and 3 rise to 1, while the fourth has nothing to be
  // compared with and keeps its 0.
  EXPECT_EQ(states, (std::vector<int>{2, 1, 1, 0}));
  // A claim's result moves the tier; one for an unknown tier changes nothing.
  BsActResult r;
  r.set_act_id(ID::OLDUSERBACK_BACKFRIENDCHARGE);
  r.set_cmd_id(4);
  r.mutable_idx_state()->set_idx(2);
  r.mutable_idx_state()->set_state(2);
  Result(r);
  // The message is reused with just the tier number changed, so the second result still says
  // "claimed" but matches none of the three tiers.
  r.mutable_idx_state()->set_idx(9);
  Result(r);
  states.clear();
  for (const auto& t : data->Kind<BsOldUserActiveKind>().GetOldUserBackFriendRechargeData()->awards_info)
    states.push_back(t.state);
  // Tier 2 went from 1 to 2 through the result alone, without fresh data, and its neighbours kept
  // their states.
  EXPECT_EQ(states, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(data->Kind<BsOldUserActiveKind>().GetOldUserBackFriendRechargeMoney(), 500);
  // Neither act has a clear: closed, both keep their tiers until their next data.
  Entry(OT::DEL_ACT, ID::OLDUSERBACK_CALLBACK, 4);
  Entry(OT::DEL_ACT, ID::OLDUSERBACK_BACKFRIENDCHARGE, 4);
  ASSERT_TRUE(data->Kind<BsOldUserActiveKind>().GetOldUserCallbackFriendData());
  ASSERT_TRUE(data->Kind<BsOldUserActiveKind>().GetOldUserBackFriendRechargeData());
  EXPECT_EQ(data->Kind<BsOldUserActiveKind>().GetOldUserBackFriendRechargeData()->awards_info.size(), 3u);
  EXPECT_EQ(data->Kind<BsOldUserActiveKind>().GetOldUserBackFriendRechargeMoney(), 500);
}

TEST_F(OldUserWindowsTest, TheActivePagesShowTheirCountsAndClaimWithTheirOperTypes) {
  OpenConfigured({{ID::OLDUSERBACK_CALLBACK, kCallbackCfg}, {ID::OLDUSERBACK_BACKFRIENDCHARGE, kFriendChargeCfg}});
  // Both records arrive before the window opens, so the pages must draw what is already stored and
  // not depend on a later change.
  Data(Callback(2, 3, {2, 0, 0}));
  Data(FriendCharge(2, 650, {2, 0, 0}));
  OpenWindow(Active(), ID::OLDUSERBACK_CALLBACK);
  auto* callback = PageOf<BackStageOldUserCallbackPage>(Active(), ID::OLDUSERBACK_CALLBACK);
  ASSERT_TRUE(callback && callback->GetList());
  EXPECT_EQ(Active()->GetNode<engine::Text>("txt_callfriendback_num")->GetString(), "3");
  auto* tier2 = CellOf<BackStageActOldUserCallbackRender>(callback, "callback", 2);
  ASSERT_TRUE(tier2 && tier2->GetNumberBar());
  // The bar shows the threshold of tier 2, which here equals the recommended count of 3 and so
  // makes the tier claimable.
  EXPECT_EQ(tier2->GetNumberBar()->GetNumber(), 3);
  auto* stamp1 = dynamic_cast<engine::ImageView*>(
      Child(CellOf<BackStageActOldUserCallbackRender>(callback, "callback", 1), "Image_dabiao"));
  ASSERT_TRUE(stamp1);
  // Tier 1 was sent as claimed; this ladder marks it with stamp_10, not with the stamp_47 of the
  // recharge ladder.
  EXPECT_NE(stamp1->GetPath().find("stamp_10"), std::string::npos);
  Requests();
  ASSERT_TRUE(h.Click(Child(tier2, "btn_get_reward")));
  h.Step(1);
  std::vector<CSBackStageActivityReq> sent = Handles();
  ASSERT_EQ(sent.size(), 1u);
  // The callback claim carries oper type 1, unlike the friend recharge claim at the end of this
  // test, which leaves the field unset.
  EXPECT_EQ(sent[0].oper_type(), 1);
  ASSERT_TRUE(h.Click(Active()->GetButton(ID::OLDUSERBACK_BACKFRIENDCHARGE)));
  h.Step(4);
  auto* charge = PageOf<BackStageOldUserFriendChargePage>(Active(), ID::OLDUSERBACK_BACKFRIENDCHARGE);
  ASSERT_TRUE(charge && charge->GetMoneyBar());
  EXPECT_EQ(charge->GetMoneyBar()->GetNumber(), 650);
  EXPECT_EQ(Active()->GetNode<engine::Text>("txt_recommend_num")->GetString(), "2");
  // The server sent 0 for this tier, but 650 is above its threshold of 500, so its claim button
  // must work on the client's own reckoning.
  auto* c2 = CellOf<BackStageActOldUserFriendChargeRender>(charge, "friendcharge", 2);
  ASSERT_TRUE(c2);
  Requests();
  ASSERT_TRUE(h.Click(Child(c2, "btn_get_reward")));
  h.Step(1);
  sent = Handles();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::OLDUSERBACK_BACKFRIENDCHARGE);
  EXPECT_FALSE(sent[0].has_oper_type());
}

}  // namespace
