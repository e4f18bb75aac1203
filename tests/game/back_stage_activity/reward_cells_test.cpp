// The recharge-reward rows: what each shows of its record and what a tap sends.
#include <gtest/gtest.h>

#include "agent/sdk_agent_adapter.h"
#include "back_stage_fixture.h"
#include "engine/log.h"
#include "engine/platform/native_bridge.h"
#include "engine/services.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/kinds/group_purchase_kind.h"
#include "game/back_stage_activity/kinds/ten_time_explore_kind.h"
#include "game/back_stage_activity/kinds/give_gift_kind.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/xui_base_view.h"
#include "game/login/agent_pay.h"
#include "runtime/format_text.h"
#include "support/floated_texts.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
using test_support::FloatedErrorTexts;

ItemDataWrapper Item(int id, int num = 1) {
  ItemDataWrapper w;
  w.item_id = id;
  w.num = num;
  if (ItemData::Instance) w.stdItem = ItemData::Instance->GetItemConfig(id);
  return w;
}

std::string TextOf(const engine::Node& row, std::string_view name) {
  if (auto* t = dynamic_cast<const engine::Text*>(row.GetChildByName(name))) return t->GetString();
  for (const auto& c : row.GetChildren())
    if (auto* t = dynamic_cast<const engine::Text*>(c->GetChildByName(name))) return t->GetString();
  return "<none>";
}
std::string RichOf(const engine::Node& row, std::string_view name) {
  std::string s;
  if (auto* r = dynamic_cast<const engine::RichText*>(row.GetChildByName(name)))
    for (const auto& seg : r->GetElements()) s += seg.text;
  return s;
}
bool Visible(const engine::Node& row, std::string_view name) {
  const engine::Node* n = row.GetChildByName(name);
  return n && n->IsVisible();
}
bool Enabled(const engine::Node& row, std::string_view name) {
  auto* b = dynamic_cast<const engine::Button*>(row.GetChildByName(name));
  return b && b->IsEnabled();
}

class BackStageRewardCellsTest : public BackStageTest {
 protected:
  template <class Cell>
  engine::RefPtr<Cell> Make(std::any row, int index = 1) {
    auto cell = engine::MakeRef<Cell>();
    cell->SetIndex(index);
    cell->SetPosition(200, 200);
    XuiBaseView::GetUiRoot()->AddChild(cell.get(), 500);
    cell->Build();
    cell->SetData(std::move(row));
    hosted_.push_back(cell);
    return cell;
  }
  void TearDown() override {
    for (auto& c : hosted_) c->RemoveFromParent();
    hosted_.clear();
    BackStageTest::TearDown();
  }
  std::vector<CSBackStageActivityReq> Oprs() {
    std::vector<CSBackStageActivityReq> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE) out.push_back(r);
    return out;
  }

 private:
  std::vector<engine::RefPtr<engine::Node>> hosted_;
};

TEST_F(BackStageRewardCellsTest, LadderCellsShowTheirStateAndClaimTheirPositionWhileOpen) {
  OpenActs({{ID::ACCUMULATE_RECHARGE, 2}, {ID::DAILY_CHARGE, 2}});
  Config(ID::ACCUMULATE_RECHARGE, 2, "{act_name = 'a', config = {Gold = {100, 400}, Rewards = {{}, {}}}}");
  BsActData d;
  d.set_act_id(ID::ACCUMULATE_RECHARGE);
  d.mutable_ladder()->set_count(250);
  Data(d);
  BsLadderTier t;
  t.state = 0;
  t.money = 400;
  t.awards = {Item(1001), Item(1002), Item(1003), Item(1001), Item(1002), Item(1003)};
  auto acc = Make<BackStageActAccumuChargeRender>(t, 2);
  EXPECT_TRUE(Visible(*acc, "layout_nodabiao"));
  EXPECT_FALSE(Visible(*acc, "Image_dabiao"));
  EXPECT_EQ(TextOf(*acc, "txt_need_name"), FormatText(Language::Text("Limited", "Need"), 150));
  EXPECT_TRUE(Visible(*acc, "item_cell_5"));  // five of six
  // Past the threshold in state 0 the need goes negative, as the server said.
  t.money = 100;
  acc->SetData(t);
  EXPECT_EQ(TextOf(*acc, "txt_need_name"), FormatText(Language::Text("Limited", "Need"), -150));
  // No threshold: no need and no condition text. No state: the reached stamp.
  t.money.reset();
  acc->SetData(t);
  EXPECT_EQ(TextOf(*acc, "txt_need_name"), "");
  EXPECT_EQ(RichOf(*acc, "txt_name"), "");
  t.state.reset();
  acc->SetData(t);
  EXPECT_TRUE(Visible(*acc, "Image_dabiao"));
  EXPECT_FALSE(Visible(*acc, "btn_get_reward"));
  // The daily cell without a state: a visible, disabled button and no stamp.
  auto daily = Make<BackStageActDailyAccuChargeRender>(t, 1);
  EXPECT_TRUE(Visible(*daily, "btn_get_consume"));
  EXPECT_FALSE(Enabled(*daily, "btn_get_consume"));
  EXPECT_FALSE(Visible(*daily, "Image_dabiao"));
  EXPECT_EQ(TextOf(*daily, "txt_need_name1"), "");
  daily->RemoveFromParent();  // it stood over the other
  t.state = 1;
  t.money = 400;
  acc->SetData(t);
  Requests();
  ASSERT_TRUE(h.Click(acc->GetChildByName("btn_get_reward")));
  std::vector<CSBackStageActivityReq> sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_EQ(sent[0].cmd_id(), 2);
  EXPECT_FALSE(sent[0].has_oper_type());
  Entry(OT::DEL_ACT, ID::ACCUMULATE_RECHARGE, 2);
  acc->OnClaim();
  EXPECT_TRUE(Oprs().empty());
}

TEST_F(BackStageRewardCellsTest, APaidPackPaysThroughTheChannelAndRefusesAnythingButWholeYuan) {
  auto bridge = engine::ScriptedSdkBridge::FromText(R"({"rules": []})");
  ASSERT_NE(bridge, nullptr);
  engine::NativeBridge* saved = engine::Services::Get().bridge;
  engine::Services::Get().bridge = bridge.get();
  auto sdk = std::make_unique<SdkAgentAdapter>(SdkAgentAdapter::Build{"aq1", "aq1", false});
  sdk->uid = "42";
  AgentAdapter::SetCurrent(std::move(sdk));
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  BsPackRec p;
  p.idx = 1;
  p.money = 6;
  p.awards = {Item(1001)};
  auto pack = Make<BackStageActLimitGoodsRender>(p);
  EXPECT_EQ(dynamic_cast<engine::Button*>(pack->GetChildByName("btn_buy"))->GetTitleText(), "￥ 6");
  {
    engine::logging::Capture cap;
    ASSERT_TRUE(h.Click(pack->GetChildByName("btn_buy")));
    ASSERT_EQ(bridge->Calls().size(), 1u);
    EXPECT_EQ(bridge->Calls()[0].name, "pay");
    EXPECT_EQ(cap.Count("Recharge:"), 1u);
    EXPECT_TRUE(cap.Contains(" 7 6"));
  }
  // 0, a price the configuration gave as 6.5 (absent), and a role without a name.
  for (std::optional<int> price : {std::optional<int>(0), std::optional<int>(), std::optional<int>(100001)}) {
    p.money = price;
    pack->SetData(p);
    engine::logging::Capture cap;
    ASSERT_TRUE(h.Click(pack->GetChildByName("btn_buy")));
    EXPECT_EQ(FloatedErrorTexts().back(), "充值失败!!!");
    EXPECT_EQ(cap.Count("Recharge:"), 0u);
  }
  p.money = 6;
  pack->SetData(p);
  const std::string name = GameVoManager::Instance->GetMainRoleVo().name;
  GameVoManager::Instance->GetMainRoleVo().name.clear();
  ASSERT_TRUE(h.Click(pack->GetChildByName("btn_buy")));
  EXPECT_EQ(FloatedErrorTexts().back(), "充值失败!!!");
  GameVoManager::Instance->GetMainRoleVo().name = name;
  EXPECT_EQ(bridge->Calls().size(), 1u);
  EXPECT_FALSE(AgentPay(900, "行者", kMaxPayYuan + 1, 7));
  EXPECT_EQ(bridge->Calls().size(), 1u);
  // A one-off pack in state 1 is claimed, not paid.
  OpenActs({{ID::TIME_LIMIT_ONCE_CHARGE, 3}});
  BsOncePackRec once;
  once.idx = 2;
  once.state = 1;
  once.money = 30;
  auto one = Make<BackStageActTimeLimitOnceRender>(once);
  EXPECT_EQ(dynamic_cast<engine::Button*>(one->GetChildByName("btn_buy"))->GetTitleText(),
            Language::Get("BackStageActivity", "FetchStateTexts", 1).value());
  Requests();
  ASSERT_TRUE(h.Click(one->GetChildByName("btn_buy")));
  const std::vector<CSBackStageActivityReq> sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_EQ(bridge->Calls().size(), 1u);
  AgentAdapter::SetCurrent(nullptr);
  engine::Services::Get().bridge = saved;
}

TEST_F(BackStageRewardCellsTest, PaybackStagesAndSpendScoreGoods) {
  BsMultiPaybackStage s{3, 1, 0, 1.5, "d"};
  auto stage = Make<BackStageActMultiStagePaybackRender>(s);
  EXPECT_EQ(RichOf(*stage, "txt_name_2"), FormatText(Language::Get("BackStageActivity", "MultiPayback", 1).value(), 3));
  s.money = 101;
  stage->SetData(s);
  EXPECT_EQ(RichOf(*stage, "txt_name_2"),
            FormatText(Language::Get("BackStageActivity", "MultiPayback", 2).value(), 3, 101, 151));
  BsSpendScoreGoodsRec g{1, 2, 50, 2, {Item(1001)}};
  auto good = Make<BackStageSpendScoreItemRender>(g);
  const std::string shown = TextOf(*good, "lbl_item_name");
  EXPECT_EQ(shown, ItemData::Config(1001)->name);
  g.awards_t = {Item(987654321)};
  g.cost = 9;
  good->SetData(g);
  EXPECT_EQ(TextOf(*good, "lbl_item_name"), shown);  // an unknown item keeps the row
  EXPECT_EQ(TextOf(*good, "lbl_item_cost"), "50");
  // Selected before it was built: the frame comes with the layout.
  auto early = engine::MakeRef<BackStageSpendScoreItemRender>();
  early->SetSelect(true);
  early->Build();
  EXPECT_TRUE(early->GetChildByName("img_select_frame"));
  // Item colours: short ones padded to six digits; of a longer one the first six count.
  EXPECT_EQ(BsItemColourHex(0xAB), "0000ab");
  EXPECT_EQ(BsItemColourHex(0xFF00CCu), "ff00cc");
  EXPECT_EQ(BsItemColourHex(0xFF00CC80u), "ff00cc");
  EXPECT_EQ(BsItemColourHex(0x1234567u), "123456");
  // A built row that has lost its background makes no frame, and says so.
  auto bare = engine::MakeRef<BackStageSpendScoreItemRender>();
  bare->Build();
  bare->GetChildByName("img9_bg")->RemoveFromParent();
  engine::logging::Capture cap;
  bare->SetSelect(true);
  EXPECT_FALSE(bare->GetChildByName("img_select_frame"));
  EXPECT_EQ(cap.Count("BaseRender:CreateSelectEffect fail"), 1u);
  cap.Clear();
  early->SetSelect(false);
  early->SetSelect(true);
  EXPECT_FALSE(cap.Contains("CreateSelectEffect fail"));
}

TEST_F(BackStageRewardCellsTest, TierRowsContinuousRowsAndDayBoxes) {
  BsTierRec t;
  t.state = 0;
  t.buyCnt = 10;
  OpenActs({{ID::GROUP_PURCHASE, 5}});
  Config(ID::GROUP_PURCHASE, 5, "{act_name = 'n', end_time = 4102444800, config = {itemList = {}, Rewards = {}}}");
  BsActData d;
  d.set_act_id(ID::GROUP_PURCHASE);
  d.mutable_group_purchase()->set_all_server_buy_time(12);
  Data(d);
  ASSERT_EQ(data->Kind<BsGroupPurchaseKind>().GetGroupPurchaseAllBuyTime(), 12);
  auto group = Make<BackStageGroupPurchaseAwardRender>(t);
  EXPECT_EQ(TextOf(*group, "txt_need_name"), Language::Get("BackStageActivity", "GroupPurchaseTexts", 6).value());
  t.awards = {Item(1001), Item(1002), Item(1003), Item(1001)};
  auto login = Make<BackStageActAddupLoginRender>(t);
  t.awards = {Item(1001), Item(1002)};
  login->SetData(t);
  EXPECT_TRUE(Visible(*login, "item_cell_2"));
  EXPECT_FALSE(Visible(*login, "item_cell_3"));
  // The tier row's five cells stand 85 apart.
  ASSERT_TRUE(login->GetChildByName("item_cell_1") && login->GetChildByName("item_cell_5"));
  EXPECT_EQ(
      login->GetChildByName("item_cell_5")->GetPosition().x - login->GetChildByName("item_cell_1")->GetPosition().x,
      4 * 85);
  // Continuous rows: a fetched day and a future day show no need text.
  BsContiAddupDayRec day{1, 60, 10, 2, {Item(1001)}, 0};
  auto conti = Make<BackStageContiAddupChargeItem>(day);
  EXPECT_EQ(TextOf(*conti, "txt_need_name1"), "");
  ASSERT_TRUE(conti->GetAwardList() && conti->GetAwardList()->GetView());
  const double centred = conti->GetAwardList()->GetView()->GetPosition().x;
  EXPECT_GT(centred, 20);
  day.awards = {Item(1001), Item(1002), Item(1003)};
  conti->SetData(day);
  EXPECT_EQ(conti->GetAwardList()->GetView()->GetPosition().x, 20);
  // The claim button lies above the award list.
  ASSERT_TRUE(conti->GetChildByName("btn_get_reward"));
  EXPECT_GT(conti->GetChildByName("btn_get_reward")->GetLocalZOrder(),
            conti->GetAwardList()->GetView()->GetLocalZOrder());
  // Give-gift day boxes grey by their own activity's day.
  data->Kind<BsGiveGiftKind>().GetConsumeGiveOpenInfo().opened_day = 2;
  data->Kind<BsGiveGiftKind>().GetChargeGiveOpenInfo().opened_day = 9;
  auto box = engine::MakeRef<BackStageGiveGiftFetchStateRender>(false);
  box->SetIndex(3);
  box->Build();
  box->SetData(BsFetchState{2});
  auto* img = dynamic_cast<engine::ImageView*>(box->GetChildByName("img_box"));
  ASSERT_TRUE(img);
  EXPECT_TRUE(img->IsGrey());
  EXPECT_TRUE(Visible(*box, "img_stamp"));
}

TEST_F(BackStageRewardCellsTest, GoodsExchangeAndInvitationRows) {
  BsDiscountLimitGood g{{Item(1001)}, 8, 20, 0, 1, {}};
  auto discount = Make<BackStageDiscountLimitItemRender>(g);
  EXPECT_EQ(TextOf(*discount, "txt_rest_buy_time"), "");
  EXPECT_FALSE(Enabled(*discount, "buyBtn"));
  BsConvertAwardRec c{1, {Item(1001)}, {}, {Item(1002)}, -1, true};
  auto convert = Make<BackStageActConvertAwarItem>(c);
  EXPECT_EQ(TextOf(*convert, "txt_rest_cnt"), "");
  EXPECT_TRUE(Enabled(*convert, "btn_convert"));
  EXPECT_FALSE(Visible(*convert, "layout_need_money"));
  c.convert_money = {{1001, 5, std::nullopt}, {1002, 9, std::nullopt}};
  convert->SetData(c);
  EXPECT_EQ(TextOf(*convert, "txt_money_count"), "5");
  BsPinDanFriend f{"友", 5, true, 3};
  auto fr = Make<BackStageFriendPinDanRender>(f);
  EXPECT_FALSE(Visible(*fr, "btn_invite"));
  EXPECT_EQ(TextOf(*fr, "txt_pindan_state"), Language::Text("BackStageActivity", "PinDanJoined"));
  // The exchange confirms first and finds the instance at OK: closed by then, nothing goes.
  OpenActs({{ID::SPENDSCORE_EXCH_PAYBACK, 4}, {ID::SUPER_GROUP_PURCHASE, 4}});
  BsSpendscoreExchItem e{"t", 30, 0, 77};
  auto exch = Make<BackStageSpenScoExchPaybackItem>(e);
  EXPECT_EQ(TextOf(*exch, "txt_rest_num"), FormatText(Language::Text("Common", "RestCount"), 0));
  EXPECT_FALSE(Enabled(*exch, "buyBtn"));
  e.restNum = 1;
  exch->SetData(e);
  Requests();
  exch->OnBuy();
  Alert* alert = data->GetAlertWndTwo();
  ASSERT_TRUE(alert);
  Entry(OT::DEL_ACT, ID::SPENDSCORE_EXCH_PAYBACK, 4);
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  EXPECT_TRUE(Oprs().empty());
  BsSuperGroupItem s{Item(1001), 5, 9, 0, 2};
  auto sg = Make<BackStageSuperGroupChosenItem>(s);
  EXPECT_FALSE(Enabled(*sg, "btn_group_buy"));
  Entry(OT::DEL_ACT, ID::SUPER_GROUP_PURCHASE, 4);
  sg->OnBuy();
  EXPECT_TRUE(Oprs().empty());
}

// A good whose item has no configuration still shows its purchases left, prices and button state.
TEST_F(BackStageRewardCellsTest, ASuperGroupGoodWithoutAnItemConfigurationStillShowsItsOffer) {
  BsSuperGroupItem s{Item(987654), 98, 198, 0, 3};
  auto sg = Make<BackStageSuperGroupChosenItem>(s);
  EXPECT_FALSE(Enabled(*sg, "btn_group_buy"));
  EXPECT_EQ(TextOf(*sg, "txt_cost_price"), "98");
  EXPECT_EQ(TextOf(*sg, "txt_old_price"), "198");
  EXPECT_EQ(TextOf(*sg, "txt_group_rest_buy_time"),
            FormatText(Language::Get("BackStageActivity", "GroupPurchaseTexts", 4).value_or("?"), 0));
  s.rest_buy_time = 2;
  sg->SetData(s);
  EXPECT_TRUE(Enabled(*sg, "btn_group_buy"));
}

TEST_F(BackStageRewardCellsTest, TheTenTimeRowCountsInUnits) {
  OpenActs({{ID::TEN_TIME_EXPLORE_GIVE, 1}});
  Config(ID::TEN_TIME_EXPLORE_GIVE, 1, "{act_name = 't', config = {nCount = 10, Gold = {100}, Rewards = {{}}}}");
  BsActData d;
  d.set_act_id(ID::TEN_TIME_EXPLORE_GIVE);
  d.mutable_ladder()->set_count(35);
  Data(d);
  auto row = Make<BackStageTenTimeExplGiveRender>(data->Kind<BsTenTimeExploreKind>().GetTenTimeExploreGiveData().at(0));
  EXPECT_EQ(TextOf(*row, "txt_need_name"), FormatText(Language::Text("BackStageActivity", "NeedCntStr"), "6.5"));
  EXPECT_FALSE(Enabled(*row, "btn_get_reward"));
  d.mutable_ladder()->set_count(100);
  Data(d);
  row->Flush();
  EXPECT_EQ(TextOf(*row, "txt_need_name"), "");
}

}  // namespace
