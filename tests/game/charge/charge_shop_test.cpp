// The recharge shop on the in-game client: which packs it lists for the platform, channel and
// server, the pages, the rebate badges, the limited-time strip, the super-VIP advert, the tip and
// the purchase handed to the channel adapter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "agent/dev_agent_adapter.h"
#include "charge.pb.h"
#include "config/startup_config.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_plat_form_ctrl.h"
#include "game/charge/charge_plat_form_data.h"
#include "game/charge/charge_plat_form_view.h"
#include "game/charge/ios/audit_charge_plat_form_view.h"
#include "game/charge/recharge_item_render.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/login/agent_pay.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/device_platform.h"
#include "scene.pb.h"
#include "core/game_math.h"
#include "runtime/script_globals.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {
using nlohmann::json;

// Parses a literal into the shared, read-only form that ScopedNamedTable::Set takes. A malformed
// literal makes json::parse throw, so a typing slip in a table fails its test at once instead of
// leaving an empty shop.
TablePtr Doc(const char* text) { return std::make_shared<const json>(json::parse(text)); }

// Reduces packs to their ids in list order, so one vector comparison checks both which packs are
// listed and how they are sorted.
std::vector<int> Ids(const std::vector<RechargePack>& packs) {
  std::vector<int> out;
  for (const RechargePack& p : packs) out.push_back(p.id);
  return out;
}

// Shop tests change process-wide state: the enforce flag, the platform name, the review flag and
// the dev adapter's channel. The fixture puts these back in TearDown, so a test body may set them
// freely and may leave early through an ASSERT.
class ChargeShopTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    // The enforce flag comes from the loaded configuration, so its value is kept here; the other
    // globals go back to fixed defaults in TearDown.
    saved_enforce_ = GLOBAL_CONFIG().is_enforce_cfg;
  }
  // Runs after a failed ASSERT too. The globals and the pay alert are dealt with before
  // InGameTest::TearDown, while the client the fixture set up still exists. The cast gives null
  // when another adapter is current, and the channel reset is then skipped.
  void TearDown() override {
    GLOBAL_CONFIG().is_enforce_cfg = saved_enforce_;
    Globals().IS_AUDIT_VERSION = false;
    PLATFORM() = "Android";
    if (auto* dev = dynamic_cast<DevAgentAdapter*>(AgentAdapter::Current())) dev->test_spid.clear();
    if (Alert* alert = DesktopPayAlert()) alert->Close();
    InGameTest::TearDown();
  }
  ChargePlatFormData& Data() { return *ChargePlatFormData::Instance; }
  // Uses EXPECT because gtest's ASSERT macros can't be used in a function that returns a value.
  // Callers therefore have to check the returned window, and its grid, before using them.
  ChargePlatFormView* Open() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::ChargePlatForm));
    h.Step(3);
    return h.Window<ChargePlatFormView>(ViewName::ChargePlatForm);
  }
  // Rebate records as the server sends them.
  void PushRebates(const std::vector<ChargeRebateRecord>& records) {
    // Records go into the message in the order given, duplicates included, and an empty vector
    // still sends a message, one without records. Tests rely on both: on the order for the
    // last-record rule, on the empty message to clear earlier records.
    SCChargePlatformInfo msg;
    for (const ChargeRebateRecord& r : records) {
      ChargeRebate* e = msg.add_charge_lengh();
      e->set_id(r.id);
      e->set_reward_times(r.reward_times);
      e->set_limited_time_state(r.limited_time_state);
    }
    h.Push(msg);
    h.Step();
  }
  // Accepts a null root, so lookups can be chained on a cell that may be missing.
  static engine::Node* Find(engine::Node* root, const char* name) {
    return root ? root->FindDescendantByName(name) : nullptr;
  }
  // False means hidden or not found. Where a test has to tell these apart, it must look at the
  // result of Find itself.
  static bool Shown(engine::Node* root, const char* name) {
    engine::Node* n = Find(root, name);
    return n && n->IsVisible();
  }
  int saved_enforce_ = 0;
};

TEST_F(ChargeShopTest, LoginAsksForTheRebatesBeforeTheWithdrawableCount) {
  const std::vector<int> ids = h.SentIds();
  // Register is used here to get the message's id, which is what SentIds lists.
  const int rebate = ProtocolPool::Instance->Register<CSGetChargePlafromReq>();
  const int count = ProtocolPool::Instance->Register<CSInquireCanExtractIngot>();
  // Gives the position of an id's first occurrence, or the list's size when it is absent. The two
  // counts are asserted before the positions are compared, so an absent message can't pass as a
  // late one.
  auto first = [&ids](int id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  ASSERT_EQ(std::count(ids.begin(), ids.end(), rebate), 1);
  ASSERT_EQ(std::count(ids.begin(), ids.end(), count), 1);
  EXPECT_LT(first(rebate), first(count));
  SCIssuePCanWithdrawIngotNum answer;
  answer.set_can_withdraw_num(3);
  h.Push(answer);
  h.Step();
  EXPECT_EQ(Data().rxtract_yuanbao, 3);
  // The amount asked for goes out unchanged: 2 of the 3 withdrawable, in a single request.
  ChargePlatFormCtrl::Instance->GetIngotYuanbaoReq(2);
  ASSERT_EQ(h.Sent<CSWithdrawIngotReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSWithdrawIngotReq>()[0].withdraw_num(), 2);
}

// Pack ids are built as table times ten plus pack number, so each expected id tells which table it
// came from. For example, 23 is number 3 of table 2. The show table then gives the order: its
// first entry serves Android, its second iOS.
TEST_F(ChargeShopTest, PacksFollowTheEnforceFlagPlatformReviewAndChannel) {
  ScopedNamedTable packs("GameRechargeCfg");
  ScopedNamedTable shows("GameRechargeShowCfg");
  packs.Set(Doc(R"({"1": {"1": {"id": 11}, "2": {"id": 12}, "3": {"id": 13}},
                    "2": {"1": {"id": 21}, "2": {"id": 22}, "3": {"id": 23}},
                    "3": {"1": {"id": 31}, "2": {"id": 32}, "3": {"id": 33}}})"));
  // The lists differ from each other so that a wrong choice shows up. Number 9 has no pack in any
  // table, which checks that an unmatched number is dropped: [3, 1, 9] on table 3 gives 33 and 31.
  shows.Set(Doc(R"([{"cfg_default": [3, 1, 2], "audit": [2, 3]},
                    {"cfg_default": [1, 2], "audit": [3, 1, 9], "t01": [2, 3]}])"));
  struct Case {
    const char* what;
    int enforce;
    const char* platform;
    bool audit;
    const char* spid;
    std::vector<int> ids;
  } cases[] = {
      {"enforce 1 on an iPhone: Android's packs in entry 1's order", 1, "iPhone", false, "", {13, 11, 12}},
      {"enforce 2 on Android: iOS's packs", 2, "Android", false, "", {21, 22}},
      {"no flag on an iPad", 0, "iPad", false, "", {21, 22}},
      {"no flag on an unknown platform counts as Android", 0, "Linux", false, "", {13, 11, 12}},
      {"store review on iOS: table 3 in the audit order, missing numbers skipped", 0, "iPhone", true, "", {33, 31}},
      {"store review on Android: table 1, entry 1's audit list", 0, "Android", true, "", {12, 13}},
      {"a channel with its own list", 2, "iPhone", false, "t01", {22, 23}},
      {"a channel without one", 2, "iPhone", false, "t02", {21, 22}},
  };
  // The channel is set through the dev adapter, so the test stops here if another adapter is
  // current.
  auto* dev = dynamic_cast<DevAgentAdapter*>(AgentAdapter::Current());
  ASSERT_TRUE(dev);
  // Each round sets all four inputs, so nothing carries over from the case before. The list is
  // asked for again without reopening anything, which means GetRechargeCfg has to work from the
  // current values and not from an earlier result.
  for (const Case& c : cases) {
    GLOBAL_CONFIG().is_enforce_cfg = c.enforce;
    PLATFORM() = c.platform;
    Globals().IS_AUDIT_VERSION = c.audit;
    dev->test_spid = c.spid;
    EXPECT_EQ(Ids(Data().GetRechargeCfg()), c.ids) << c.what;
  }
}

// Checks both sides of the boundary with the shipped tables: 1499 still gets the pack, 1500 no
// longer does. Editing the shipped pack or show table can change the two sizes.
TEST_F(ChargeShopTest, ALowServerPackIsListedOnlyBelowServer1500) {
  std::vector<int> at;
  for (int server : {1499, 1500}) {
    GameVoManager::Instance->GetUserVo().plat_server_id = server;
    at.push_back(static_cast<int>(Data().GetRechargeCfg().size()));
  }
  EXPECT_EQ(at[0], 10);  // the shipped tenth pack has clientShow 2
  EXPECT_EQ(at[1], 9);
}

TEST_F(ChargeShopTest, TenPacksMakeTwoPagesAndTheArrowsFollowThePage) {
  // A server below 1500 keeps the low-server pack in the list; without it there would be nine
  // packs, not ten.
  GameVoManager::Instance->GetUserVo().plat_server_id = 1;
  ChargePlatFormView* v = Open();
  ASSERT_TRUE(v && v->GetGrid());
  EXPECT_EQ(v->GetGrid()->GetPageCount(), 2);
  EXPECT_FALSE(Shown(v->GetRootNode(), "btn_up"));
  EXPECT_TRUE(Shown(v->GetRootNode(), "btn_down"));
  // Pages count from 1, so 2 is the last page here. Going back to page 1 afterwards proves that
  // the arrows are worked out on each change and not just when the window opens.
  v->GetGrid()->ChangeToPage(2);
  EXPECT_TRUE(Shown(v->GetRootNode(), "btn_up"));
  EXPECT_FALSE(Shown(v->GetRootNode(), "btn_down"));
  v->GetGrid()->ChangeToPage(1);
  EXPECT_FALSE(Shown(v->GetRootNode(), "btn_up"));
  EXPECT_TRUE(Shown(v->GetRootNode(), "btn_down"));
}

TEST_F(ChargeShopTest, EightPacksMakeOnePageWithoutArrows) {
  ScopedNamedTable shows("GameRechargeShowCfg");
  // Eight numbers fill one page exactly. The table must be in place before Open, because the grid
  // is filled while the window opens. The platform is Android here, so the first entry is the one
  // that counts.
  shows.Set(Doc(R"([{"cfg_default": [1, 2, 3, 4, 5, 6, 7, 8], "audit": [1]}, {"cfg_default": [1], "audit": [1]}])"));
  ChargePlatFormView* v = Open();
  ASSERT_TRUE(v && v->GetGrid());
  EXPECT_EQ(v->GetGrid()->GetPageCount(), 1);
  EXPECT_FALSE(Shown(v->GetRootNode(), "btn_up"));
  EXPECT_FALSE(Shown(v->GetRootNode(), "btn_down"));
}

// The lower bound is inclusive and the upper one exclusive: a 5000 pack shows the advert at 3000
// and 4999 yuan recharged but not at 2999 or 5000. For the 10000 pack the advert is gone at 10000.
TEST(RechargeSvipAdvert, TheBigPacksShowItFromThreeThousandYuanRecharged) {
  struct Case {
    int rmb;
    std::int64_t yuan;
    bool shown;
  } cases[] = {{5000, 2999, false}, {5000, 3000, true},  {5000, 4999, true},    {5000, 5000, false},
               {10000, 3000, true}, {20000, 9999, true}, {10000, 10000, false}, {20000, 2999, false}};
  // The recharged total is passed at 100 to the yuan, so 3000 yuan goes in as 300000. Passing
  // plain yuan would put every case below the threshold.
  for (const Case& c : cases)
    EXPECT_EQ(RechargeItemRender::SvipAdvertFor(c.rmb, c.yuan * 100, 1).show, c.shown) << c.rmb << " " << c.yuan;
  // Both calls use the same total, so the different pictures come from the pack's price.
  EXPECT_EQ(RechargeItemRender::SvipAdvertFor(5000, 300000, 1).level_pic, "svip_text_2");
  EXPECT_EQ(RechargeItemRender::SvipAdvertFor(10000, 300000, 1).level_pic, "svip_text_3");
}

TEST_F(ChargeShopTest, RebateBadgesFollowTimesAndTheRebatesGiven) {
  ScopedNamedTable rebates("OpenServerFirstRechargeCfg");
  // The entry's count is how many times the rebate can be given, times is the multiplier on the
  // badge and addyuanbao the bonus printed on it. Pack 3 has no entry, which covers the case
  // without a badge.
  rebates.Set(Doc(R"({"rechargeList": [{"id": 1, "count": 2, "times": 2, "addyuanbao": 60},
                                        {"id": 2, "count": 2, "times": 3, "addyuanbao": 300}],
                     "opendayRange": [1, 7]})"));
  // Pack 1 given twice (its count), pack 2 given once; an unknown pack is kept and matches nothing.
  PushRebates({{1, 2, 1}, {2, 1, 1}, {77, 1, 0}});
  ChargePlatFormView* v = Open();
  ASSERT_TRUE(v && v->GetGrid());
  BaseRender* pack1 = v->GetGrid()->GetCell(0);
  BaseRender* pack2 = v->GetGrid()->GetCell(1);
  BaseRender* pack3 = v->GetGrid()->GetCell(2);
  ASSERT_TRUE(pack1 && pack2 && pack3);
  // Two given out of a count of two leaves nothing, so both badge layouts hide. Pack 2 has one of
  // two left and keeps a badge.
  EXPECT_FALSE(Shown(pack1, "layout_change_rebate1"));
  EXPECT_FALSE(Shown(pack1, "layout_change_rebate2"));
  EXPECT_FALSE(Shown(pack2, "layout_change_rebate1"));
  EXPECT_TRUE(Shown(pack2, "layout_change_rebate2"));
  auto* rate = dynamic_cast<engine::ImageView*>(Find(pack2, "img_rate2"));
  ASSERT_TRUE(rate);
  // The picture's number is the entry's times value, 3.
  EXPECT_EQ(rate->GetPath(), "res/xui/chongzhi/rate_3.png");
  EXPECT_GT(rate->GetNumberOfRunningActions(), 0u) << "the pulsing badge";
  EXPECT_EQ(dynamic_cast<engine::Text*>(Find(pack2, "txt_rabate2"))->GetString(), "300");
  EXPECT_FALSE(Shown(pack3, "layout_change_rebate1")) << "a pack without a rebate entry";
  EXPECT_EQ(Data().GetRebateNum(77), 1);
  // Before any record a pack with rebates left shows its still badge.
  PushRebates({});
  // The empty message replaces the earlier records, so pack 1 has its two rebates again. Changing
  // the recharge total then makes the open window redraw its cells, and the badge can be checked
  // without reopening.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 100);
  h.Step();
  EXPECT_TRUE(Shown(pack1, "layout_change_rebate1"));
  EXPECT_FALSE(Shown(pack1, "layout_change_rebate2"));
}

TEST_F(ChargeShopTest, TheLastRecordOfAPackCounts) {
  // Two records for pack 3 in one message: the result has to be 4, not the first value 1 and not
  // the sum 5. A pack without a record gives a null record and a count of 0.
  PushRebates({{3, 1, 0}, {3, 4, 1}});
  ASSERT_TRUE(Data().GetChargeData(3));
  EXPECT_EQ(Data().GetChargeData(3)->reward_times, 4);
  EXPECT_EQ(Data().GetRebateNum(3), 4);
  EXPECT_EQ(Data().GetRebateNum(4), 0);
  EXPECT_FALSE(Data().GetChargeData(4));
}

TEST_F(ChargeShopTest, ARunningOfferShowsTheStripAndItsCountDownEmptiesAfterItsLastSecond) {
  ScopedNamedTable rebates("OpenServerFirstRechargeCfg");
  rebates.Set(Doc(R"({"rechargeList": [{"id": 1, "count": 3, "times": 2, "addyuanbao": 60,
                                        "limitTimeAward": [{"type": 0, "id": 2001, "count": 1}]},
                                       {"id": 2, "count": 3, "times": 2, "addyuanbao": 60}],
                     "opendayRange": [1, 1]})"));
  // The server opened today and the offer lasts the day: the clock set a second before midnight
  // leaves it under one second.
  const std::int64_t midnight = TimeCtrl::ZeroTimeOf(static_cast<std::int64_t>(TimeCtrl::ServerNow())) + 86400;
  SCServerTime clock;
  clock.set_server_time(midnight - 1);
  h.Push(clock);
  h.Step();
  // This is one o'clock in the morning of the same day. With an open-day range of [1, 1] the offer
  // then ends at that midnight, one second after the pushed clock.
  OtherData::Instance->open_server_time = midnight - 86400 + 3600;
  // Checked before the window opens: at zero there would be no strip to test, and above one second
  // the single advance below would not reach the end.
  ASSERT_GT(OpenServiceAcitivityData::GetXQTHLimitedTimeRechargeTime(), 0);
  ASSERT_LE(OpenServiceAcitivityData::GetXQTHLimitedTimeRechargeTime(), 1);
  // Pack 1 bought once with its award open; pack 2 with the award closed.
  PushRebates({{1, 1, 0}, {2, 1, 1}});
  ChargePlatFormView* v = Open();
  ASSERT_TRUE(v && v->GetGrid());
  BaseRender* pack1 = v->GetGrid()->GetCell(0);
  BaseRender* pack2 = v->GetGrid()->GetCell(1);
  EXPECT_TRUE(Shown(pack1, "layout_limited_time"));
  EXPECT_FALSE(Shown(pack1, "layout_change_rebate1"));
  EXPECT_TRUE(Shown(pack1, "strip_cell_1"));
  EXPECT_FALSE(Shown(pack1, "strip_cell_2")) << "one award: the second cell hides";
  EXPECT_FALSE(Shown(pack2, "layout_limited_time"));
  EXPECT_TRUE(Shown(pack2, "layout_change_rebate1"));
  auto* time = dynamic_cast<engine::Text*>(Find(pack1, "timeText"));
  ASSERT_TRUE(time);
  EXPECT_NE(time->GetString(), "") << "drawn at once";
  // Slightly more than a second, so the countdown's next tick falls after the offer's end whatever
  // fraction was left.
  h.Advance(1.05);
  h.Step();
  EXPECT_EQ(time->GetString(), "");
  // A further second checks that no later tick writes a zero or negative time into the emptied
  // text.
  h.Advance(1.05);
  h.Step();
  EXPECT_EQ(time->GetString(), "");
}

TEST_F(ChargeShopTest, TheTipNamesTheNextTierFromTheFourthWithYuanRoundedUp) {
  ScopedNamedTable tiers("TotalChargeConfig");
  // Tiers four and five carry different data on purpose: the fourth has toVip and an award, the
  // fifth an award alone, so the VIP part of the sentence has to disappear for the fifth.
  tiers.Set(Doc(R"({"totalChargeAwards": [{"totalCharge": 100}, {"totalCharge": 200}, {"totalCharge": 300},
                   {"totalCharge": 450, "toVip": 2, "awards": [{"type": 0, "id": 2001, "count": 1}]},
                   {"totalCharge": 900, "awards": [{"type": 0, "id": 2073, "count": 1}]}]})"));
  ChargePlatFormData data;  // counts the tiers at its creation
  ChargePlatFormData* saved = ChargePlatFormData::Instance;
  // TipText reads the singleton, so the local object stands in for it. The old pointer has to go
  // back before the local one is destroyed, or Instance would dangle. The checks in between are
  // EXPECTs, which don't return early; an ASSERT here could skip the restoring line.
  ChargePlatFormData::Instance = &data;
  // Must equal the number of tiers in the table above; change the two together.
  data.total_cfg_cnt = 5;
  EXPECT_EQ(ChargePlatFormView::TipText(300), "再充值2元可获得等级丹1，并升至VIP2") << "150 diamonds at 100 a yuan";
  EXPECT_EQ(ChargePlatFormView::TipText(50), "再充值4元可获得等级丹1，并升至VIP2") << "tiers 1-3 never name it";
  // 900 less 450 leaves 450 diamonds, 4.5 yuan, which rounds up to 5. At 900 no tier is left and
  // the tip is empty.
  EXPECT_EQ(ChargePlatFormView::TipText(450), "再充值5元可获得强化石");
  EXPECT_EQ(ChargePlatFormView::TipText(900), "");
  ChargePlatFormData::Instance = saved;
}

TEST(DiamondToRmbYuanCeil, RoundsUpAndRefusesARateBelowOne) {
  ScopedNamedTable rate("GameMoneyExchangeRate");
  rate.Set(std::make_shared<const json>(100));
  EXPECT_EQ(ItemData::DiamondToRmbYuanCeil(150), 2);
  EXPECT_EQ(ItemData::DiamondToRmbYuanCeil(200), 2);
  EXPECT_EQ(ItemData::DiamondToRmbYuanCeil(0), 0);
  // The plain conversion rounds down, so the same 150 diamonds give 1 here and 2 above.
  EXPECT_EQ(ItemData::DiamondToRmbYuan(150), 1);
  // Zero would divide by zero and a negative rate would give a negative price; both must return 0
  // and log the error. The capture is made anew in each round, so each rate has to log exactly
  // once.
  for (int bad : {0, -5}) {
    rate.Set(std::make_shared<const json>(bad));
    engine::logging::Capture cap;
    EXPECT_EQ(ItemData::DiamondToRmbYuanCeil(150), 0);
    EXPECT_EQ(cap.Count("no diamond exchange rate"), 1u);
  }
}

TEST_F(ChargeShopTest, ABuyPaysThePackPriceOnceAndRefusesWithoutARoleName) {
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  ChargePlatFormView* v = Open();
  ASSERT_TRUE(v && v->GetGrid());
  BaseRender* pack1 = v->GetGrid()->GetCell(0);
  const RechargePack* pack = pack1->GetDataAs<RechargePack>();
  ASSERT_TRUE(pack);
  engine::logging::Capture cap;
  // A reference to the live role's name, so clearing it changes what the purchase reads. The copy
  // below has to be a separate string, or it would be cleared along with it.
  std::string& name = GameVoManager::Instance->GetMainRoleVo().name;
  const std::string saved = name;
  name.clear();
  // The list of floated texts may already hold some from before, so the test compares with this
  // starting size.
  const std::size_t floats = test_support::FloatedErrorTexts().size();
  ASSERT_TRUE(h.Click(Find(pack1, "btn_buy")));
  ASSERT_EQ(test_support::FloatedErrorTexts().size(), floats + 1);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值操作失败！");
  EXPECT_FALSE(cap.Contains("充值接口调用"));
  name = saved;
  ASSERT_TRUE(h.Click(Find(pack1, "btn_buy")));
  // The expected log line holds the role id, the role name, the price and the server id, in that
  // order. The capture covers both clicks, so a count of one means that the refused click logged
  // no payment and the accepted one logged a single payment.
  const std::string paid = "充值接口调用:" + std::to_string(GameVoManager::Instance->GetUserVo().GetNowRole()) + " " +
                           saved + " " + std::to_string(pack->rmb) + " 7";
  EXPECT_EQ(cap.Count(paid), 1u) << paid;
  EXPECT_EQ(dynamic_cast<engine::Button*>(Find(pack1, "btn_buy"))->GetTitleText(), "¥ " + std::to_string(pack->rmb));
}

TEST_F(ChargeShopTest, APackWithoutAPriceRefusesTheBuy) {
  ScopedNamedTable packs("GameRechargeCfg");
  // Pack 1 of table 1 has its diamonds but no rmb. The server id is set below and the role keeps
  // its name, so the missing price is what stops the purchase.
  packs.Set(Doc(R"({"1": {"1": {"id": 1, "yb": 60}}, "2": {"1": {"id": 1}}, "3": {"1": {"id": 1}}})"));
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  ChargePlatFormView* v = Open();
  ASSERT_TRUE(v && v->GetGrid());
  engine::logging::Capture cap;
  const std::size_t floats = test_support::FloatedErrorTexts().size();
  ASSERT_TRUE(h.Click(Find(v->GetGrid()->GetCell(0), "btn_buy")));
  EXPECT_EQ(test_support::FloatedErrorTexts().size(), floats + 1);
  EXPECT_FALSE(cap.Contains("充值接口调用"));
}

TEST_F(ChargeShopTest, DiamondsRedrawOnlyTheDiamondsAndARechargeRedrawsTipAndCells) {
  ChargePlatFormView* v = Open();
  ASSERT_TRUE(v && v->GetGrid());
  auto* yb = v->GetNode<engine::Text>("ybText");
  auto* tip = v->GetNode<engine::Text>("txt_tip");
  ASSERT_TRUE(yb && tip);
  auto* t = dynamic_cast<engine::Text*>(Find(v->GetGrid()->GetCell(0), "txt_rabate1"));
  ASSERT_TRUE(t);
  // Marking the texts by hand reveals a redraw: any redraw overwrites the mark, even where it
  // would write the same text as before.
  tip->SetString("marked");
  t->SetString("marked");
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 12345);
  h.Step();
  EXPECT_EQ(yb->GetString(), GameMath::FormatNum(12345));
  EXPECT_EQ(tip->GetString(), "marked");
  EXPECT_EQ(t->GetString(), "marked");
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 50);
  h.Step();
  EXPECT_NE(tip->GetString(), "marked");
  EXPECT_NE(t->GetString(), "marked");
  // Two in all: one request sent at login and one by this click.
  h.Click(v->GetNode("btn_chaxun"));
  EXPECT_EQ(h.Sent<CSInquireCanExtractIngot>().size(), 2u);
}

TEST_F(ChargeShopTest, TheStoreReviewShopDrawsPriceAndPictureOnly) {
  // The choice is made once, when the controller makes its window.
  Globals().IS_AUDIT_VERSION = true;
  PLATFORM() = "iPhone";
  // The view is built directly, because the controller made its own window before the review flag
  // was set. It isn't opened through ViewManager, so the test closes it itself.
  auto view = MakeView<AuditChargePlatFormView>();
  view->Open();
  h.Step(3);
  ASSERT_TRUE(view->GetGrid());
  EXPECT_EQ(view->GetGrid()->GetDataList().size(), 6u);
  BaseRender* cell = view->GetGrid()->GetCell(0);
  ASSERT_TRUE(cell);
  EXPECT_STREQ(cell->Kind(), "AuditRechargeItemRender");
  auto* img = dynamic_cast<engine::ImageView*>(Find(cell, "img_big_yb"));
  ASSERT_TRUE(img);
  // rfind with position 0 tests for a prefix: the picture number may differ between packs, but the
  // folder and name stem may not.
  EXPECT_EQ(img->GetPath().rfind("res/xui/audit_chongzhi/zs_", 0), 0u) << img->GetPath();
  EXPECT_EQ(view->GetNode<engine::Text>("txt_tip")->GetString(), "");
  // The node must be absent altogether, which a hidden check would not prove.
  EXPECT_EQ(Find(cell, "layout_limited_time"), nullptr);
  view->Close();
}

}  // namespace
