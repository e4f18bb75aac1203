// The operated shop and draw pages that no window creates, each on a window of the test's own
// (its back-stage twin's layout): what a record shows, what the buttons send (command id 0),
// their operated texts, and records with numbers out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/text.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/operate_activity/operate_shop_draw_twins.h"
#include "game/role/role_data.h"
#include "operate_activity_fixture.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "support/page_host.h"
#include "support/rich_plain.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace OT = OPERATE_ACT_OPERATE_TYPE;
using json = nlohmann::json;

constexpr const char* kLayouts = "backstage_activity_ui_cfg";

std::string Op(std::string_view key) { return Language::Text("OperateActivity", key); }
std::string OpAt(std::string_view key, int n) { return Language::Get("OperateActivity", key, n).value_or("?"); }
std::string Plain(const std::string& markup) {
  return std::regex_replace(markup, std::regex(R"(\{wordcolor;[0-9a-fA-F]+;([^}]*)\})"), "$1");
}

class TwinPagesTest : public OperateActTest {
 protected:
  void TearDown() override {
    host.reset();
    OperateActTest::TearDown();
  }
  void Open(int act_id, json row) {
    row["openday"] = {1, 30};
    row["act_desc"] = "desc of " + std::to_string(act_id);
    Schedule(act_id, std::move(row));
    Load(act_id);
  }
  void Host(TabPage& page, int entry) {
    host = OpenPageHost(h, page, entry, kLayouts);
    Sent();
  }
  // The requests sent since the last call.
  std::vector<CSOperateActivityReq> Sent() {
    const std::vector<CSOperateActivityReq> all = h.Sent<CSOperateActivityReq>();
    std::vector<CSOperateActivityReq> out(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, all.size())),
                                          all.end());
    seen_ = all.size();
    return out;
  }
  // (award index, oper type, oper time or -1) of the operations sent since the last call; each
  // carries command id 0.
  std::vector<std::array<int, 3>> Ops() {
    std::vector<std::array<int, 3>> out;
    for (const CSOperateActivityReq& r : Sent())
      if (r.handle_type() == OT::ACT_HANDLE) {
        EXPECT_EQ(r.cmd_id(), 0);
        out.push_back({r.award_index(), r.oper_type(), r.has_oper_time() ? r.oper_time() : -1});
      }
    return out;
  }
  // The act ids of the data requests sent since the last call; each with command id 0.
  std::vector<int> Asks() {
    std::vector<int> out;
    for (const CSOperateActivityReq& r : Sent())
      if (r.handle_type() == OT::ACT_DATA) {
        EXPECT_EQ(r.cmd_id(), 0);
        out.push_back(r.act_id());
      }
    return out;
  }
  std::string TextOf(std::string_view name) {
    auto* t = host ? host->GetNode<engine::Text>(name) : nullptr;
    return t ? t->GetString() : "<none>";
  }
  std::string RichOf(std::string_view name) {
    return test_support::RichPlain(host ? host->GetNode<engine::RichText>(name) : nullptr);
  }
  bool Shown(std::string_view name) {
    engine::Node* n = host ? host->GetNode(name) : nullptr;
    return n && n->IsVisible();
  }
  static void Gold(std::int64_t v) { RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, v); }

  ViewPtr<PageHost> host;

 private:
  std::size_t seen_ = 0;
};

// ---- Treasure bowl ----

class OperJvBaoTest : public TwinPagesTest {
 protected:
  void SetUp() override {
    TwinPagesTest::SetUp();
    Open(ID::JVBAO_PEN, {{"maxCount", 3},
                         {"saveCount", 5},
                         {"awrads",
                          {{{"needRechargeGoldNum", 100}, {"costGoldNum", 50}},
                           {{"needRechargeGoldNum", 500}, {"costGoldNum", 200}},
                           {{"needRechargeGoldNum", 900}, {"costGoldNum", 400}}}}});
  }
  static OperateActData Bowl(std::int64_t money, int used, std::vector<std::string> names = {}) {
    OperateActData d;
    d.set_act_id(ID::JVBAO_PEN);
    d.mutable_jvbao_pen()->set_charge_money(money);
    d.mutable_jvbao_pen()->set_used_cnt(used);
    for (const std::string& n : names) {
      auto* r = d.mutable_jvbao_pen()->add_record_list();
      r->set_player_name(n);
      r->set_cost_money(50);
      r->set_get_money(80);
    }
    return d;
  }
  OperateJvBaoPenPage page;
};

TEST_F(OperJvBaoTest, ARecordShowsUsesLeftTheReasonInOperatedTextsAndOperatedRecordRows) {
  Gold(0);
  Host(page, 20);
  ASSERT_TRUE(page.GetRestBar() && page.GetRecordList());
  EXPECT_EQ(page.GetRestBar()->GetNumber(), 3);
  PushData(Bowl(100, 1, {"{openlink;x}"}));
  EXPECT_EQ(page.GetRestBar()->GetNumber(), 2);
  EXPECT_EQ(TextOf("txt_jvbao_charge"), FormatText(Op("JvBaoYBNum"), 100));
  EXPECT_EQ(RichOf("rich_jvbao_reason"), Plain(FormatText(OpAt("JvBaoRichContents", 1), 400)));
  EXPECT_FALSE(Shown("btn_jvbao_earn"));
  PushData(Bowl(500, 1));
  EXPECT_EQ(RichOf("rich_jvbao_reason"), Plain(FormatText(OpAt("JvBaoRichContents", 2), 200)));
  EXPECT_EQ(TextOf("txt_jvbao_cost"), "200");
  Gold(200);
  EXPECT_EQ(RichOf("rich_jvbao_reason"), "") << "gold changes refresh the page";
  EXPECT_TRUE(Shown("btn_jvbao_earn"));

  // The rows are the operated record rows, the name escaped.
  ASSERT_EQ(page.GetRecordList()->GetCount(), 1);
  BaseRender* row = page.GetRecordList()->GetItemAt(1);
  ASSERT_TRUE(row);
  EXPECT_STREQ(row->Kind(), "JvBaoRecordRender");
  EXPECT_NE(
      test_support::RichPlain(dynamic_cast<engine::RichText*>(row->GetChildByName("rich_record"))).find("{openlink;x}"),
      std::string::npos);
}

TEST_F(OperJvBaoTest, TheUseSendsOneDefaultOperationAndEveryRefreshAsksForTheDataWithCommandZero) {
  Gold(1000);
  Host(page, 20);
  PushData(Bowl(100, 0));
  ASSERT_TRUE(h.Click(host->GetNode("btn_jvbao_earn")));
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{1, 1, -1}}));
  host->Flush();
  h.Step(2);
  EXPECT_EQ(Asks(), (std::vector<int>{ID::JVBAO_PEN}));
}

TEST_F(OperJvBaoTest, UsesBeyondTheStepsOrBelowZeroShowNoCostAndAnotherKindsRecordIsRefused) {
  Gold(0);
  Host(page, 20);
  PushData(Bowl(std::numeric_limits<std::int64_t>::max(), 3));
  EXPECT_EQ(page.GetRestBar()->GetNumber(), 0);
  EXPECT_FALSE(Shown("layout_jvbao_cost"));
  PushData(Bowl(-5, -7));
  EXPECT_TRUE(Shown("layout_jvbao_cost"));
  EXPECT_EQ(TextOf("txt_jvbao_need"), "0") << "no step for a use count below zero";

  const int before = page.GetRestBar()->GetNumber();
  engine::logging::Capture log;
  OperateActData other;
  other.set_act_id(ID::JVBAO_PEN);
  other.mutable_treasure_drop()->set_rest_use_time(3);
  PushData(other);
  EXPECT_EQ(log.Count("another kind than the treasure bowl"), 1u);
  EXPECT_EQ(page.GetRestBar()->GetNumber(), before);
}

// ---- Treasure drop ----

class OperTreasureDropTest : public TwinPagesTest {
 protected:
  void SetUp() override {
    TwinPagesTest::SetUp();
    json rows = json::array();
    for (int r = 1; r <= 4; ++r) {
      json row = json::array();
      for (int c = 1; c <= 6; ++c) row.push_back({{"id", 1001}, {"count", r * 10 + c}});
      rows.push_back(row);
    }
    Open(ID::TREASURE_DROP, {{"CostMoney", 20}, {"RefreshCostMoney", 3}, {"itemList", rows}});
  }
  static OperateActData Grid(int rest, int add, const std::vector<std::pair<int, int>>& taken) {
    OperateActData d;
    d.set_act_id(ID::TREASURE_DROP);
    auto* t = d.mutable_treasure_drop();
    t->set_rest_use_time(rest);
    t->set_add_one_rest_time(add);
    for (int r = 1; r <= 4; ++r)
      for (int c = 1; c <= 6; ++c) {
        auto* cell = t->add_award_pool_info();
        cell->set_pool_idx(r);
        cell->set_award_pos(c);
        cell->set_awar_id(c);
        cell->set_state(std::find(taken.begin(), taken.end(), std::make_pair(r, c)) != taken.end() ? 1 : 0);
      }
    return d;
  }
  static OperateActResult Drawn(int row, int col, int rest) {
    OperateActResult r;
    r.set_act_id(ID::TREASURE_DROP);
    r.set_state(1);
    r.mutable_treasure_drop()->set_pool_idx(row);
    r.mutable_treasure_drop()->set_award_pos(col);
    r.mutable_treasure_drop()->set_rest_use_time(rest);
    return r;
  }
  OperateActTreasureDropPage page;
};

TEST_F(OperTreasureDropTest, TakenCellsCloseTheirColumnAndADrawnCellFallsOnTheOperatedTiles) {
  Host(page, 39);
  PushData(Grid(2, 0, {{1, 2}, {2, 2}}));
  ASSERT_TRUE(page.CellAt(1, 1));
  EXPECT_STREQ(page.CellAt(1, 1)->Kind(), "OperateActTreasureDropRender");
  const double bottom = page.CellAt(1, 1)->GetPosition().y;
  EXPECT_FALSE(page.CellAt(1, 2)->IsVisible());
  EXPECT_DOUBLE_EQ(page.CellAt(3, 2)->GetPosition().y, page.CellAt(3, 2)->GetDefaultPosY() - 2 * 110);
  EXPECT_DOUBLE_EQ(page.CellAt(3, 2)->GetPosition().y, bottom);
  ASSERT_TRUE(page.CellAt(3, 4)->GetCell()->GetItem());
  EXPECT_EQ(page.CellAt(3, 4)->GetCell()->GetItem()->num, 34);
  EXPECT_EQ(TextOf("text_treasure_drop_chou_time"), "2");

  const double row1 = page.CellAt(1, 3)->GetPosition().y;
  PushResult(Drawn(1, 3, 1));
  ASSERT_TRUE(page.GetEffect());
  h.Advance(2.5);
  EXPECT_FALSE(page.GetEffect());
  EXPECT_FALSE(page.CellAt(1, 3)->IsVisible());
  EXPECT_DOUBLE_EQ(page.CellAt(2, 3)->GetPosition().y, row1);
  EXPECT_TRUE(Ops().empty()) << "the effect's end is not reported";
}

TEST_F(OperTreasureDropTest, DrawsAndTheRefreshSendWithCommandZeroAfterTheirOperatedDialogs) {
  Host(page, 39);
  PushData(Grid(1, 0, {}));
  ASSERT_TRUE(h.Click("btn_treasure_chou"));
  h.Step(2);
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{1, 1, 0}}));
  // The free draw is spent while unanswered: the next press asks at the price.
  ASSERT_TRUE(h.Click("btn_treasure_chou"));
  h.Step(2);
  ASSERT_TRUE(page.GetDrawAlert() && page.GetDrawAlert()->IsOpen());
  EXPECT_EQ(page.GetDrawAlert()->GetLableString(), FormatText(OpAt("TreasurDropCostYb", 1), 20));
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{1, 1, 0}}));

  ASSERT_TRUE(h.Click("btn_reset_treasure_pool"));
  h.Step(2);
  ASSERT_TRUE(page.GetRefreshAlert() && page.GetRefreshAlert()->IsOpen());
  EXPECT_EQ(page.GetRefreshAlert()->GetLableString(), FormatText(OpAt("TreasurDropCostYb", 2), 24 * 3));
  EXPECT_TRUE(Ops().empty());
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{1, 2, 0}}));
}

TEST_F(OperTreasureDropTest, TheRefillLineAndTheHelpReadTheOperatedTexts) {
  Host(page, 39);
  PushData(Grid(0, 0, {}));
  host->Flush();
  h.Step(2);
  EXPECT_EQ(TextOf("text_treasure_drop_add_time"), OpAt("TreasureDropAddOneTime", 2));
  EXPECT_TRUE(Shown("txt_treasure_drop_cost_yb"));
  EXPECT_TRUE(Shown("btn_treasure_drop_tip"));
}

TEST_F(OperTreasureDropTest, CellsOutsideTheGridAndResultsOffItAreRefusedWithOneLineEach) {
  Host(page, 39);
  engine::logging::Capture log;
  OperateActData d = Grid(std::numeric_limits<int>::max(), 0, {});
  auto* stray = d.mutable_treasure_drop()->add_award_pool_info();
  stray->set_pool_idx(99);
  stray->set_award_pos(-3);
  stray->set_awar_id(std::numeric_limits<int>::max());
  d.mutable_treasure_drop()->mutable_award_pool_info(0)->set_awar_id(-1);
  PushData(d);
  EXPECT_EQ(log.Count("outside the 4 by 6 grid"), 1u);
  EXPECT_FALSE(page.CellAt(1, 1)->GetCell()->GetItem()) << "an unknown prize shows an empty cell";
  PushResult(Drawn(7, 40, 0));
  EXPECT_EQ(log.Count("is not on the grid"), 1u);
  EXPECT_FALSE(page.GetEffect());
  EXPECT_EQ(TextOf("text_treasure_drop_chou_time"), std::to_string(std::numeric_limits<int>::max()));
}

// ---- Secret shop ----

class OperSecretShopTest : public TwinPagesTest {
 protected:
  void SetUp() override {
    TwinPagesTest::SetUp();
    json items = json::array();
    for (int i = 1; i <= 6; ++i)
      items.push_back({{"id", 1001},
                       {"count", i},
                       {"price", 100},
                       {"priceType", 3},
                       {"discprice", 60},
                       {"discpriceType", 3},
                       {"buyNumLimit", 2}});
    Open(ID::SECRET_SHOP, {{"refreshConsume", {{{"type", 3}, {"id", 0}, {"count", 20}}}}, {"ItemList", items}});
  }
  static OperateActData Shop(int refr_cd, const std::vector<std::pair<int, int>>& goods) {
    OperateActData d;
    d.set_act_id(ID::SECRET_SHOP);
    d.mutable_secret_shop()->set_refr_cd(refr_cd);
    for (const auto& [key, bought] : goods) {
      auto* g = d.mutable_secret_shop()->add_items_info();
      g->set_key(key);
      g->set_bought(bought);
    }
    return d;
  }
  int Refreshes() {
    int n = 0;
    for (const std::array<int, 3>& op : Ops())
      if (op[0] == 1 && op[1] == 2) ++n;
    return n;
  }
  OperSecretShopPage page;
};

TEST_F(OperSecretShopTest, FourOperatedCellsShowTheFirstGoodsWithTheDescriptionAndTheCountdown) {
  Host(page, 16);
  PushData(Shop(600, {{1, 2}, {2, 0}, {3, 0}, {4, 1}, {5, 0}}));
  ASSERT_EQ(page.GetCells().size(), 4u);
  for (const auto& c : page.GetCells()) {
    EXPECT_TRUE(c->IsVisible());
    EXPECT_STREQ(c->Kind(), "OperSecretRender");
  }
  EXPECT_EQ(page.GetCells()[3]->GetDataAs<SecretShopRow>()->index, 4);
  EXPECT_EQ(TextOf("txt_refresh_time"),
            FormatText(Language::Text("CombineServerActivity", "Refreshtime"), TimeUtil::FormatSecond2Str(600)));
  EXPECT_EQ(TextOf("text_secrect_shop_rest_time"), data->GetActRemainTimeStrByActId(ID::SECRET_SHOP));
  EXPECT_FALSE(TextOf("text_secrect_shop_rest_time").empty());
  host->Flush();
  h.Step(2);
  EXPECT_EQ(RichOf("rich_secret_shop_des"), "desc of " + std::to_string(ID::SECRET_SHOP));
  // Two goods: the other cells hide.
  PushData(Shop(600, {{3, 0}, {4, 1}}));
  EXPECT_TRUE(page.GetCells()[1]->IsVisible());
  EXPECT_FALSE(page.GetCells()[2]->IsVisible());
}

TEST_F(OperSecretShopTest, ThePaidRefreshConfirmsItsCostAndEveryRefreshAsksForTheData) {
  Host(page, 16);
  PushData(Shop(600, {{1, 0}}));
  ASSERT_TRUE(h.Click("btn_refresh"));
  h.Step(2);
  ASSERT_TRUE(page.GetRefreshAlert() && page.GetRefreshAlert()->IsOpen());
  EXPECT_EQ(page.GetRefreshAlert()->GetLableString(),
            FormatText(Language::Text("CombineServerActivity", "Refresh_Tips"), 20));
  EXPECT_TRUE(Ops().empty());
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{1, 2, -1}}));
  host->Flush();
  h.Step(2);
  EXPECT_EQ(Asks(), (std::vector<int>{ID::SECRET_SHOP}));
}

TEST_F(OperSecretShopTest, OneAutomaticRefreshGoesOutPerDueTimeOnceTheCountdownHasRunOut) {
  Host(page, 16);
  PushData(Shop(3, {{1, 0}}));
  h.Advance(2.5);
  EXPECT_EQ(Refreshes(), 0);
  h.Advance(1.6);
  EXPECT_EQ(Refreshes(), 1);
  h.Advance(3);
  EXPECT_EQ(Refreshes(), 0) << "the same due time asked again";
  PushData(Shop(2, {{2, 0}}));
  h.Advance(3.2);
  EXPECT_EQ(Refreshes(), 1);
}

TEST_F(OperSecretShopTest, GoodsOutsideTheListShowEmptyCellsAndExtremeCooldownsNeitherCrashNorFlood) {
  Host(page, 16);
  PushData(Shop(std::numeric_limits<int>::max(), {{99, 0}, {-1, std::numeric_limits<int>::max()}, {0, -5}}));
  ASSERT_EQ(page.GetCells().size(), 4u);
  EXPECT_TRUE(page.GetCells()[0]->IsVisible());
  EXPECT_FALSE(page.GetCells()[0]->GetDataAs<SecretShopRow>()->cfg_data);
  EXPECT_FALSE(page.GetCells()[3]->IsVisible());
  h.Advance(2.5);
  EXPECT_EQ(Refreshes(), 0);
  PushData(Shop(std::numeric_limits<int>::min(), {{1, 0}}));
  h.Advance(3.5);
  EXPECT_EQ(Refreshes(), 1) << "one refresh, not one a second";
}

}  // namespace
