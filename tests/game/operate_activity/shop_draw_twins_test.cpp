// The operated shop and draw pages that no window creates, each on a window of the test's own
// (its back-stage twin's layout): what a record shows, what the buttons send (command id 0),
// their operated texts, and records with numbers out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/text.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_shop_draw_twins.h"
#include "game/operate_activity/spendscore_exch_check_view.h"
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

// Every window in this file is built from this one layout config, because Host() passes it for
// each page.
constexpr const char* kLayouts = "backstage_activity_ui_cfg";

// OpAt() gives "?" for a missing entry, so a text that is not in the language table cannot match a
// blank label.
std::string Op(std::string_view key) { return Language::Text("OperateActivity", key); }
std::string OpAt(std::string_view key, int n) { return Language::Get("OperateActivity", key, n).value_or("?"); }
// Reduces {wordcolor;hex;text} to its text, so a format string can be compared with what
// RichPlain() reads off the window: "{wordcolor;ff0000;400}" becomes "400". The inner text ends at
// the first closing brace, and other tags stay as they are.
std::string Plain(const std::string& markup) {
  return std::regex_replace(markup, std::regex(R"(\{wordcolor;[0-9a-fA-F]+;([^}]*)\})"), "$1");
}

// Base of the page tests. A test calls Open() to schedule the activity, then Host() to put its
// page on a window, then pushes records and reads the window back by node name. Requests are read
// through one cursor, so the order of the reading calls matters.
class TwinPagesTest : public OperateActTest {
 protected:
  // The window goes first because it works on a page it does not own. Pages that are members of a
  // derived fixture outlive this call as well, since they die with the fixture object.
  void TearDown() override {
    host.reset();
    owned_.reset();
    OperateActTest::TearDown();
  }
  // A page the fixture keeps past its host.
  template <class Page>
  Page& Own(std::unique_ptr<Page> page) {
    // The reference is taken before the move, which leaves the pointer null, and it keeps the
    // concrete type that owned_ forgets. There is one slot: a second call destroys the page held
    // before.
    Page& p = *page;
    owned_ = std::move(page);
    return p;
  }
  // The row is taken by value so the common fields can be added to it. The description is derived
  // from the id, and tests rebuild the same string to check the page. Calling this again for the
  // same id replaces the settings while a page is open.
  void Open(int act_id, json row) {
    row["openday"] = {1, 30};
    row["act_desc"] = "desc of " + std::to_string(act_id);
    Schedule(act_id, std::move(row));
    Load(act_id);
  }
  void Host(TabPage& page, int entry) {
    // Sent() is called for its side effect: it skips the requests made while opening, so the
    // test's first Ops(), Asks() or Sent() starts from an empty list.
    host = OpenPageHost(h, page, entry, kLayouts);
    Sent();
  }
  // The requests sent since the last call.
  std::vector<CSOperateActivityReq> Sent() {
    const std::vector<CSOperateActivityReq> all = h.Sent<CSOperateActivityReq>();
    // The harness returns its whole history, so seen_ marks where the new part begins. The min()
    // keeps the start iterator inside the vector should the history be shorter than the mark.
    std::vector<CSOperateActivityReq> out(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, all.size())),
                                          all.end());
    seen_ = all.size();
    return out;
  }
  // (award index, oper type, oper time or -1) of the operations sent since the last call; each
  // carries command id 0.
  std::vector<std::array<int, 3>> Ops() {
    // This drains the shared cursor: data requests pending at the same moment are passed over and
    // a later Asks() will not find them. The -1 tells an unset time from an explicit 0, and the
    // treasure drop does send 0.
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
    // Drains the same cursor as Ops(), so operations sent in the same span are lost to a later
    // Ops(). Call the one whose requests are due first, then trigger the others.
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
  // True needs the window, the node and its visibility together, so a missing node reads as
  // hidden.
  bool Shown(std::string_view name) {
    engine::Node* n = host ? host->GetNode(name) : nullptr;
    return n && n->IsVisible();
  }
  // A null row, a missing child and a child that is not a button all count as disabled.
  static bool EnabledButton(BaseRender* row, std::string_view name) {
    auto* b = row ? dynamic_cast<engine::Button*>(row->GetChildByName(name)) : nullptr;
    return b && b->IsEnabled();
  }
  // Writes the role's gold directly. An open page is expected to react to the change without a new
  // record being pushed.
  static void Gold(std::int64_t v) { RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, v); }

  ViewPtr<PageHost> host;

 private:
  std::unique_ptr<TabPage> owned_;
  // Number of requests in the harness history that Sent() has already handed out.
  std::size_t seen_ = 0;
};

// ---- Treasure bowl ----

class OperJvBaoTest : public TwinPagesTest {
 protected:
  void SetUp() override {
    TwinPagesTest::SetUp();
    // Three steps, one per use. The step in force follows the uses already spent: with one use
    // spent it is the second, which needs 500 recharged and costs 200. The keys, "awrads"
    // included, must be spelled as the page's settings spell them.
    Open(ID::JVBAO_PEN, {{"maxCount", 3},
                         {"saveCount", 5},
                         {"awrads",
                          {{{"needRechargeGoldNum", 100}, {"costGoldNum", 50}},
                           {{"needRechargeGoldNum", 500}, {"costGoldNum", 200}},
                           {{"needRechargeGoldNum", 900}, {"costGoldNum", 400}}}}});
  }
  // Each name adds one record row with the same fixed amounts. Without names the record carries no
  // rows at all.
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
  // One of three uses is spent, so two are left and the second step applies: 500 needed less 100
  // recharged leaves the 400 in the reason. The player name carries link markup for the row check
  // at the end.
  PushData(Bowl(100, 1, {"{openlink;x}"}));
  EXPECT_EQ(page.GetRestBar()->GetNumber(), 2);
  EXPECT_EQ(TextOf("txt_jvbao_charge"), FormatText(Op("JvBaoYBNum"), 100));
  EXPECT_EQ(RichOf("rich_jvbao_reason"), Plain(FormatText(OpAt("JvBaoRichContents", 1), 400)));
  EXPECT_FALSE(Shown("btn_jvbao_earn"));
  // The recharge now meets the 500 exactly, so the reason moves on to the gold: the step costs 200
  // and the role has none.
  PushData(Bowl(500, 1));
  EXPECT_EQ(RichOf("rich_jvbao_reason"), Plain(FormatText(OpAt("JvBaoRichContents", 2), 200)));
  EXPECT_EQ(TextOf("txt_jvbao_cost"), "200");
  // Exactly the cost is enough: the reason empties and the button appears.
  Gold(200);
  EXPECT_EQ(RichOf("rich_jvbao_reason"), "") << "gold changes refresh the page";
  EXPECT_TRUE(Shown("btn_jvbao_earn"));

  // The rows are the operated record rows, the name escaped.
  ASSERT_EQ(page.GetRecordList()->GetCount(), 1);
  // Items are counted from 1 in these lists.
  BaseRender* row = page.GetRecordList()->GetItemAt(1);
  ASSERT_TRUE(row);
  EXPECT_STREQ(row->Kind(), "JvBaoRecordRender");
  // Finding the braces in the plain text shows that the name was drawn as text and not read as a
  // link.
  EXPECT_NE(
      test_support::RichPlain(dynamic_cast<engine::RichText*>(row->GetChildByName("rich_record"))).find("{openlink;x}"),
      std::string::npos);
}

TEST_F(OperJvBaoTest, TheUseSendsOneDefaultOperationAndEveryRefreshAsksForTheDataWithCommandZero) {
  // With this gold and the 100 recharged below, the first step (100 needed, 50 cost) is met, so
  // the button can be pressed.
  Gold(1000);
  Host(page, 20);
  PushData(Bowl(100, 0));
  ASSERT_TRUE(h.Click(host->GetNode("btn_jvbao_earn")));
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{1, 1, -1}}));
  // Ops() has just emptied the list, so the request found by Asks() comes from the refresh that
  // these two lines let run.
  host->Flush();
  h.Step(2);
  EXPECT_EQ(Asks(), (std::vector<int>{ID::JVBAO_PEN}));
}

TEST_F(OperJvBaoTest, UsesBeyondTheStepsOrBelowZeroShowNoCostAndAnotherKindsRecordIsRefused) {
  Gold(0);
  Host(page, 20);
  // All three uses are spent, so there is no fourth step to price and the cost block hides,
  // however large the recharge is.
  PushData(Bowl(std::numeric_limits<std::int64_t>::max(), 3));
  EXPECT_EQ(page.GetRestBar()->GetNumber(), 0);
  EXPECT_FALSE(Shown("layout_jvbao_cost"));
  PushData(Bowl(-5, -7));
  EXPECT_TRUE(Shown("layout_jvbao_cost"));
  EXPECT_EQ(TextOf("txt_jvbao_need"), "0") << "no step for a use count below zero";

  const int before = page.GetRestBar()->GetNumber();
  engine::logging::Capture log;
  // The act id is the bowl's but the content is the treasure drop's. The page must log this once
  // and keep the count it showed.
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
      // The count encodes the place, so an item tells which setting it came from: row 3, column 4
      // holds 34.
      for (int c = 1; c <= 6; ++c) row.push_back({{"id", 1001}, {"count", r * 10 + c}});
      rows.push_back(row);
    }
    Open(ID::TREASURE_DROP, {{"CostMoney", 20}, {"RefreshCostMoney", 3}, {"itemList", rows}});
  }
  // Fills all 24 places, row by row. The prize id of a cell is its column number, so cell (3, 4)
  // points at the fourth prize of row 3. State 1 marks the places listed in taken as drawn.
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
  // Two cells are gone from the bottom of column 2, so the third falls two tiles of 110 each and
  // lands at the height of row 1. Column 1 is untouched and supplies that height.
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

  // Read before the draw, because the cell above has to end at exactly this height.
  const double row1 = page.CellAt(1, 3)->GetPosition().y;
  PushResult(Drawn(1, 3, 1));
  ASSERT_TRUE(page.GetEffect());
  // Long enough for both the effect and the fall to finish. The checks below read resting
  // positions, which are not reached earlier.
  h.Advance(2.5);
  EXPECT_FALSE(page.GetEffect());
  EXPECT_FALSE(page.CellAt(1, 3)->IsVisible());
  EXPECT_DOUBLE_EQ(page.CellAt(2, 3)->GetPosition().y, row1);
  EXPECT_TRUE(Ops().empty()) << "the effect's end is not reported";
}

TEST_F(OperTreasureDropTest, DrawsAndTheRefreshSendWithCommandZeroAfterTheirOperatedDialogs) {
  Host(page, 39);
  // One free draw and a full grid: the first press is sent at once, while the refresh further down
  // is priced for all 24 cells.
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
  // The paid draw sends the same operation as the free one; the request itself carries no price.
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{1, 1, 0}}));

  ASSERT_TRUE(h.Click("btn_reset_treasure_pool"));
  h.Step(2);
  ASSERT_TRUE(page.GetRefreshAlert() && page.GetRefreshAlert()->IsOpen());
  // The price grows with the cells still on the grid: 24 cells at 3 each make 72.
  EXPECT_EQ(page.GetRefreshAlert()->GetLableString(), FormatText(OpAt("TreasurDropCostYb", 2), 24 * 3));
  EXPECT_TRUE(Ops().empty());
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  // Operation type 2 is the refresh, where the draws used type 1.
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{1, 2, 0}}));
}

TEST_F(OperTreasureDropTest, TheRefillLineAndTheHelpReadTheOperatedTexts) {
  Host(page, 39);
  // With no free draw left the price label must show, and a zero in the second value selects the
  // second refill text.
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
  // A 25th cell, off the grid in both row and column. It has to be logged once and skipped while
  // the 24 real ones are still placed.
  auto* stray = d.mutable_treasure_drop()->add_award_pool_info();
  stray->set_pool_idx(99);
  stray->set_award_pos(-3);
  stray->set_awar_id(std::numeric_limits<int>::max());
  // The first cell, (1, 1), keeps its place but names a prize that does not exist.
  d.mutable_treasure_drop()->mutable_award_pool_info(0)->set_awar_id(-1);
  PushData(d);
  EXPECT_EQ(log.Count("outside the 4 by 6 grid"), 1u);
  EXPECT_FALSE(page.CellAt(1, 1)->GetCell()->GetItem()) << "an unknown prize shows an empty cell";
  // A refused result is dropped whole: no effect starts, and its remaining count of 0 does not
  // replace the number already shown.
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
    // Six goods against four cells, so a record can name more goods than the window can show.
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
  // The cooldown is in seconds. Each pair is a good's position in ItemList, counted from 1, and
  // how many were bought.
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
  // Counts only award index 1 with type 2. It drains the request list, so each call covers the
  // time since the call before.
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
  // Five goods are sent and four fit; the last cell holds the fourth, so the order is kept and the
  // fifth is left out.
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
  // Opening the dialog sends nothing; the request goes out only after OK.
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
  // Due after 3 seconds: nothing is sent at 2.5, and one refresh has gone out by 4.1. Without a
  // new record the next 3 seconds stay quiet, and the second record sets a new due time that
  // allows one more.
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
  // None of the three keys is in the list of six, so three cells show without settings and the
  // fourth hides. The largest cooldown must not wrap into the past when it is added to the current
  // time, which would send a refresh at once.
  PushData(Shop(std::numeric_limits<int>::max(), {{99, 0}, {-1, std::numeric_limits<int>::max()}, {0, -5}}));
  ASSERT_EQ(page.GetCells().size(), 4u);
  EXPECT_TRUE(page.GetCells()[0]->IsVisible());
  EXPECT_FALSE(page.GetCells()[0]->GetDataAs<SecretShopRow>()->cfg_data);
  EXPECT_FALSE(page.GetCells()[3]->IsVisible());
  h.Advance(2.5);
  EXPECT_EQ(Refreshes(), 0);
  // The smallest cooldown is long overdue, so a refresh is due straight away, but still just one
  // over three seconds and a half.
  PushData(Shop(std::numeric_limits<int>::min(), {{1, 0}}));
  h.Advance(3.5);
  EXPECT_EQ(Refreshes(), 1) << "one refresh, not one a second";
}

// ---- Spend-score exchange of payback tickets ----

class OperSpendscoreExchTest : public TwinPagesTest {
 protected:
  void SetUp() override {
    TwinPagesTest::SetUp();
    // The award ids 7 and 9 differ from the positions 1 and 2, so a test can tell which of them a
    // request carries. The rateId values tie each good to a percentage in Awards.
    Open(ID::SPENDSCORE_EXCHANGE_PAYBACK,
         {{"itemList",
           {{{"limitNum", 3}, {"needScore", 100}, {"rateId", 1}, {"awardId", 7}},
            {{"limitNum", 1}, {"needScore", 500}, {"rateId", 2}, {"awardId", 9}}}},
          {"Awards",
           {{{"needRechargeGold", 60}, {"precentBack", {{{"rateId", 1}, {"backRate", 30}}}}},
            {{"needRechargeGold", 300}, {"precentBack", {{{"rateId", 2}, {"backRate", 50}}}}}}}});
  }
  // The entries of left are purchases remaining, matched to the goods by position. Each entry of
  // tickets becomes a payback line of its own holding a single number.
  static OperateActData Exch(std::int64_t score, const std::vector<int>& left, const std::vector<int>& tickets = {}) {
    OperateActData d;
    d.set_act_id(ID::SPENDSCORE_EXCHANGE_PAYBACK);
    auto* m = d.mutable_spendscore_exch();
    m->set_spendscore(score);
    for (int n : left) m->add_item_info(n);
    for (int t : tickets) m->add_payback_info()->add_tickets(t);
    return d;
  }
  OpActSpendscoreExchPaybackPage page;
};

TEST_F(OperSpendscoreExchTest, TheScoreTheOperatedTicketCellsTheDescriptionAndTheTimeShow) {
  Host(page, 33);
  PushData(Exch(250, {2, 0}));
  EXPECT_EQ(RichOf("rich_spendscore_exch_num"), FormatText(OpAt("SpendScoreTexts", 1), 250));
  ASSERT_TRUE(page.GetGrid());
  ASSERT_EQ(page.GetGrid()->GetDataList().size(), 2u);
  BaseRender* first = page.GetGrid()->GetItemAt(1);
  ASSERT_TRUE(first);
  EXPECT_STREQ(first->Kind(), "SpendScoreExchaPaybackItemRender");
  EXPECT_EQ(first->GetDataAs<SpendscoreExchRow>()->awardId, 7);
  EXPECT_FALSE(TextOf("spendscore_exch_rest_time").empty());
  host->Flush();
  h.Step(2);
  EXPECT_EQ(RichOf("rich_spendscore_exch_des"), "desc of " + std::to_string(ID::SPENDSCORE_EXCHANGE_PAYBACK));
}

TEST_F(OperSpendscoreExchTest, AnExchangeSendsTheTicketsAwardIdAndTheCheckOpensTheOperatedWindow) {
  Host(page, 33);
  PushData(Exch(250, {2, 1}, {4, 0}));
  BaseRender* second = page.GetGrid()->GetItemAt(2);
  ASSERT_TRUE(second);
  ASSERT_TRUE(h.Click(second->GetChildByName("btn_buy")));
  h.Step(2);
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  // The request names the second good by its award id 9, not by its position.
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{9, 1, -1}}));

  ASSERT_TRUE(h.Click(host->GetNode("btn_spendsocre_exch_check")));
  h.Step(3);
  SpendscoreExchCheckView* check = ctrl->GetSpendscoreExchCheckView();
  ASSERT_TRUE(check && check->IsOpen());
  ASSERT_TRUE(check->GetList());
  ASSERT_EQ(check->GetList()->GetCount(), 2);
  // The first payback line was pushed with 4 tickets. The second has 0 and is still listed, hence
  // two rows.
  EXPECT_EQ(check->GetList()->GetItemAt(1)->GetDataAs<SpendscoreExchLine>()->restNum, 4);
}

TEST_F(OperSpendscoreExchTest, ExtremeScoresAndMoreCountsThanGoodsShowWithoutACrash) {
  Host(page, 33);
  // Four counts for two goods: the last two have nothing to attach to. The second good gets -3,
  // which must leave its button disabled just as having none left would.
  PushData(Exch(std::numeric_limits<std::int64_t>::min(), {std::numeric_limits<int>::max(), -3, 5, 6}));
  EXPECT_EQ(RichOf("rich_spendscore_exch_num"),
            FormatText(OpAt("SpendScoreTexts", 1), std::numeric_limits<std::int64_t>::min()));
  ASSERT_EQ(page.GetGrid()->GetDataList().size(), 2u) << "counts beyond the goods are dropped";
  EXPECT_FALSE(EnabledButton(page.GetGrid()->GetItemAt(2), "btn_buy"));
  // A record of another kind changes nothing.
  OperateActData other;
  other.set_act_id(ID::SPENDSCORE_EXCHANGE_PAYBACK);
  // Touching the field is enough to make this a treasure drop record; nothing in it needs to be
  // set.
  other.mutable_treasure_drop();
  PushData(other);
  EXPECT_EQ(page.GetGrid()->GetDataList().size(), 2u);
}

// ---- Time-limited goods, both pages ----

struct LimitGoodsCase {
  // One page per case: its activity, the tab entry it is hosted under and the Kind() its cells
  // must report.
  int act_id;
  int entry;
  const char* cell_kind;
};

class OperLimitGoodsTest : public TwinPagesTest, public ::testing::WithParamInterface<LimitGoodsCase> {
 protected:
  // Offer i costs 6 * i in money and gives 60 * i gold, so the third shows 18. Each offer's reward
  // is itself a list, here with one item.
  void OpenGoods(int n) {
    json money = json::array(), gold = json::array(), rewards = json::array();
    for (int i = 1; i <= n; ++i) {
      money.push_back(6 * i);
      gold.push_back(60 * i);
      rewards.push_back({{{"type", 0}, {"id", 1001}, {"count", i}}});
    }
    Open(GetParam().act_id, {{"Money", money}, {"Gold", gold}, {"Rewards", rewards}});
  }
  static OperateActData Left(int act_id, int left) {
    OperateActData d;
    d.set_act_id(act_id);
    d.mutable_rest_time()->set_rest_time(left);
    return d;
  }
  // Both pages share a base class, so the tests below run unchanged on either. The act id decides
  // which is built.
  std::unique_ptr<BsPackPage> MakePage() const {
    if (GetParam().act_id == ID::TIME_LIMIT_GOODS) return std::make_unique<OperateActLimitGoodsPage>();
    return std::make_unique<OperateActLimitGoodsTwo>();
  }
};

TEST_P(OperLimitGoodsTest, TheOperatedCellsShowTheGoodsAndTheHudDigitsThePurchasesLeft) {
  const LimitGoodsCase& c = GetParam();
  OpenGoods(3);
  // The fixture has to hold the page: a local one would be destroyed at the end of the test body,
  // while the window lives on until TearDown().
  BsPackPage* page = &Own(MakePage());
  Host(*page, c.entry);
  ASSERT_TRUE(page->GetList() && page->GetRestBar());
  EXPECT_EQ(page->GetRestBar()->GetNumber(), 10) << "ten before any data";
  PushData(Left(c.act_id, 4));
  EXPECT_EQ(page->GetRestBar()->GetNumber(), 4);
  ASSERT_FALSE(page->GetRestBar()->GetDigits().empty());
  // The number is drawn as one picture per digit, so 4 is the single image num_4.png.
  EXPECT_EQ(page->GetRestBar()->GetDigits()[0]->GetPath(), ResPath::GetMainuiRoot() + "num_4.png");
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  EXPECT_STREQ(page->GetList()->GetItemAt(1)->Kind(), c.cell_kind);
  EXPECT_EQ(page->GetList()->GetItemAt(3)->GetDataAs<LimitGoodsOffer>()->money, 18);
  EXPECT_FALSE(TextOf(page->Traits().time_label).empty());
  // Host() has skipped the opening requests, so this covers everything since the page was shown.
  EXPECT_TRUE(Sent().empty()) << "the page itself sends nothing";
}

TEST_P(OperLimitGoodsTest, AnotherKindsRecordAndExtremeCountsLeaveThePageStanding) {
  const LimitGoodsCase& c = GetParam();
  OpenGoods(1);
  BsPackPage* page = &Own(MakePage());
  Host(*page, c.entry);
  // Both ends of the int range are expected as they came, with no clamping.
  PushData(Left(c.act_id, std::numeric_limits<int>::min()));
  EXPECT_EQ(page->GetRestBar()->GetNumber(), std::numeric_limits<int>::min());
  PushData(Left(c.act_id, std::numeric_limits<int>::max()));
  EXPECT_EQ(page->GetRestBar()->GetNumber(), std::numeric_limits<int>::max());
  OperateActData other;
  other.set_act_id(c.act_id);
  other.mutable_treasure_drop();
  PushData(other);
  EXPECT_EQ(page->GetRestBar()->GetNumber(), std::numeric_limits<int>::max());
  EXPECT_EQ(page->GetList()->GetCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, OperLimitGoodsTest,
                         ::testing::Values(LimitGoodsCase{ID::TIME_LIMIT_GOODS, 3, "OperateActLimitGoodsRender"},
                                           LimitGoodsCase{ID::TIME_LIMIT_GOODS_2, 27,
                                                          "OperateActLimitGoodsRenderTwo"}));

// The second page refills its list on every refresh of the tab (the first on its data only).
TEST_F(TwinPagesTest, TheSecondGoodsPageRefillsItsListOnEveryRefresh) {
  Open(ID::TIME_LIMIT_GOODS_2,
       {{"Money", {6}}, {"Gold", {60}}, {"Rewards", {{{{"type", 0}, {"id", 1001}, {"count", 1}}}}}});
  OperateActLimitGoodsTwo& page = Own(std::make_unique<OperateActLimitGoodsTwo>());
  Host(page, 27);
  ASSERT_EQ(page.GetList()->GetCount(), 1);
  // The settings now hold two offers, but loading them does not rebuild the list, so it still
  // shows one. No record is pushed, which leaves the refresh run by Flush() and Step() as the
  // cause of the second row.
  Open(ID::TIME_LIMIT_GOODS_2,
       {{"Money", {6, 12}},
        {"Gold", {60, 120}},
        {"Rewards", {{{{"type", 0}, {"id", 1001}, {"count", 1}}}, {{{{"type", 0}, {"id", 1002}, {"count", 1}}}}}}});
  EXPECT_EQ(page.GetList()->GetCount(), 1);
  host->Flush();
  h.Step(2);
  EXPECT_EQ(page.GetList()->GetCount(), 2);
}

// ---- Happy-shopping cart ----

class OperHappyShoppingTest : public TwinPagesTest {
 protected:
  void SetUp() override {
    TwinPagesTest::SetUp();
    // Prices are 300, 500 and 200, and two items in the cart bring the factor 0.5.
    Open(ID::HAPPY_SHOPPING_CART, {{"ItemList",
                                    {{{"type", 0}, {"id", 1001}, {"count", 1}, {"costNum", 300}},
                                     {{"type", 0}, {"id", 1002}, {"count", 1}, {"costNum", 500}},
                                     {{"type", 0}, {"id", 1003}, {"count", 1}, {"costNum", 200}}}},
                                   {"discountList", {{{"num", 2}, {"discount", 0.5}}}},
                                   {"limitBuyNum", 5}});
  }
  // Positions refer to ItemList, counted from 1, and are added unchecked so tests can send ones
  // that do not exist.
  static OperateActData Cart(const std::vector<int>& positions) {
    OperateActData d;
    d.set_act_id(ID::HAPPY_SHOPPING_CART);
    auto* cart = d.mutable_happy_shop_cart();
    for (int p : positions) cart->add_shop_cart_list(p);
    return d;
  }
  OperActHappyShoppingPage page;
};

TEST_F(OperHappyShoppingTest, TheCartCountItsFlagAndTheOperatedCostLineFollowTheCart) {
  Host(page, 21);
  ASSERT_TRUE(page.GetGrid());
  ASSERT_EQ(page.GetGrid()->GetCount(), 3);
  EXPECT_STREQ(page.GetGrid()->GetItemAt(1)->Kind(), "HappyShoppingItemRender");
  EXPECT_FALSE(Shown("txt_cart_item_num"));
  EXPECT_FALSE(Shown("img_cart_remind"));
  PushData(Cart({1, 2}));
  EXPECT_EQ(TextOf("txt_cart_item_num"), "2");
  EXPECT_TRUE(Shown("txt_cart_item_num"));
  EXPECT_TRUE(Shown("img_cart_remind"));
  // Items 1 and 2 cost 300 + 500 = 800; two items reach the discount, so 400 is to be paid.
  EXPECT_EQ(RichOf("rich_cart_cost_info"), FormatText(OpAt("HappyShoppingCart", 4), 800, 400));
  EXPECT_EQ(TextOf("txt_happy_shopping_rest_time"),
            Language::Text("Common", "RemainTime") + data->GetActRemainTimeStrByActId(ID::HAPPY_SHOPPING_CART));
  PushData(Cart({}));
  EXPECT_FALSE(Shown("img_cart_remind"));
  EXPECT_EQ(RichOf("rich_cart_cost_info"), "");
}

TEST_F(OperHappyShoppingTest, EveryRefreshDrawsTheDescriptionAndTheCartButtonOpensTheOperatedCart) {
  Host(page, 21);
  ASSERT_TRUE(page.GetDesc());
  host->Flush();
  h.Step(2);
  EXPECT_EQ(test_support::RichPlain(page.GetDesc()), "desc of " + std::to_string(ID::HAPPY_SHOPPING_CART));
  ASSERT_TRUE(h.Click(host->GetNode("btn_my_shop_cart")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::HappyShopCart));
  // The back-stage cart has a view name of its own and must stay closed.
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::HappyShopCart2));
}

TEST_F(OperHappyShoppingTest, AGoodsButtonPutsItsItemIntoTheCartWithCommandZero) {
  Host(page, 21);
  // No dialog stands between the press and the request, so it is read without stepping. The 2 is
  // the item's position in the list.
  ASSERT_TRUE(h.Click(page.GetGrid()->GetItemAt(2)->GetChildByName("btn_buy")));
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{2, 1, -1}}));
}

TEST_F(OperHappyShoppingTest, CartPositionsOffTheListCountButCostNothing) {
  Host(page, 21);
  PushData(Cart({99, -1, std::numeric_limits<int>::max()}));
  EXPECT_EQ(TextOf("txt_cart_item_num"), "3");
  EXPECT_EQ(RichOf("rich_cart_cost_info"), "") << "nothing in the list: no cost";
  // They still count towards the discount.
  PushData(Cart({3, 99}));
  EXPECT_EQ(RichOf("rich_cart_cost_info"), FormatText(OpAt("HappyShoppingCart", 4), 200, 100));
}

}  // namespace
