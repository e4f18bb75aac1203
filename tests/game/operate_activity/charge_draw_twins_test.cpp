// The operated charge and draw pages that no window creates, each on a window of the test's own
// (its back-stage twin's layout): what a record shows, what the buttons send (command id 0), what
// differs from the twin, and records with numbers out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/alert.h"
#include "game/common/award_result_wnd.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/operate_activity/boss_items.h"
#include "game/operate_activity/draw_grid_items.h"
#include "game/operate_activity/kinds/pray_tree_kind.h"
#include "game/operate_activity/kinds/secret_key_kind.h"
#include "game/operate_activity/kinds/sports_rank_kind.h"
#include "game/operate_activity/kinds/world_cup_boss_kind.h"
#include "game/operate_activity/operate_activity_views.h"
#include "game/operate_activity/operate_charge_draw_twins.h"
#include "game/shop/shop_data.h"
#include "operate_activity_fixture.h"
#include "runtime/format_text.h"
#include "support/page_host.h"
#include "support/rich_plain.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace OT = OPERATE_ACT_OPERATE_TYPE;
using json = nlohmann::json;

// The layout file that the page hosts and RankHost open. The entry number passed to Host or Build
// picks one window's layout inside it.
constexpr const char* kLayouts = "backstage_activity_ui_cfg";

// A missing text becomes "?", so a comparison shows a readable mismatch where reading an empty
// optional would be undefined.
std::string OpAt(std::string_view key, int n) { return Language::Get("OperateActivity", key, n).value_or("?"); }

// Ids count up from 1001 and each count is 1, so Items(3) gives 1001, 1002 and 1003.
json Items(int n) {
  json r = json::array();
  for (int i = 0; i < n; ++i) r.push_back({{"type", 0}, {"id", 1001 + i}, {"count", 1}});
  return r;
}

std::string TextIn(const engine::Node& row, std::string_view name) {
  if (auto* t = dynamic_cast<const engine::Text*>(row.GetChildByName(name))) return t->GetString();
  return "<none>";
}

// The pixels between a bar's first two digits.
double DigitGap(const NumberBar& bar) {
  // The gap is the second digit's x minus the first digit's right edge (its x plus its width). A
  // first digit at 0 that is 30 wide, with the second at 20, gives -10: a negative gap means the
  // digits overlap.
  const auto& d = bar.GetDigits();
  // With fewer than two digits there is no gap to measure. NaN equals nothing, so an
  // EXPECT_DOUBLE_EQ on the result fails whatever number it expects.
  if (d.size() < 2) return std::numeric_limits<double>::quiet_NaN();
  return d[1]->GetPosition().x - d[0]->GetPosition().x - d[0]->GetContentSize().width;
}

// The common base of the page tests below. A derived fixture schedules its act with Open in SetUp,
// a test attaches the page with Host, pushes records, and then reads the nodes or the requests
// sent. Sent and Ops share one read position, so a request is returned by whichever of them is
// called first and not again.
class TwinPagesTest : public OperateActTest {
 protected:
  void TearDown() override {
    // The pages are members of the derived fixtures, and C++ destroys those before this base's
    // members. Resetting here ends the window while the page it was opened on still exists, and
    // before the base fixture is torn down.
    host.reset();
    OperateActTest::TearDown();
  }
  // The row is taken by value because two fields are added to it here. The act_desc text holds the
  // act id, so the description checks can tell which act's text a page shows.
  void Open(int act_id, json row) {
    row["openday"] = {1, 30};
    row["act_desc"] = "desc of " + std::to_string(act_id);
    Schedule(act_id, std::move(row));
    Load(act_id);
  }
  void Host(TabPage& page, int entry) {
    host = OpenPageHost(h, page, entry, kLayouts);
    // Drops the requests sent while the window opened, so that a test's first Sent or Ops holds
    // only what its own steps caused.
    Sent();
  }
  std::vector<CSOperateActivityReq> Sent() {
    const std::vector<CSOperateActivityReq> all = h.Sent<CSOperateActivityReq>();
    // Skips what earlier calls returned: with 3 seen and 5 recorded, the last two come back. The
    // min keeps the start inside the list should it ever be shorter than seen_; the result is then
    // empty.
    std::vector<CSOperateActivityReq> out(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, all.size())),
                                          all.end());
    seen_ = all.size();
    return out;
  }
  // (act id, award index, oper type, oper time or -1) of the operations sent since the last
  // call; each carries command id 0.
  std::vector<std::array<int, 4>> Ops() {
    std::vector<std::array<int, 4>> out;
    // Requests of other kinds, such as a plain ask for data, are left out of the result but are
    // still consumed by the Sent call. A test that wants those must call Sent instead of Ops.
    for (const CSOperateActivityReq& r : Sent())
      if (r.handle_type() == OT::ACT_HANDLE) {
        EXPECT_EQ(r.cmd_id(), 0);
        // The -1 separates a request without an oper time from one that carries 0. The world-cup
        // purchase expects -1, while the secret-key draws expect 0.
        out.push_back({r.act_id(), r.award_index(), r.oper_type(), r.has_oper_time() ? r.oper_time() : -1});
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

  // Still readable after the window closes: tests click a button that closes it and then ask
  // host->IsOpen(). TearDown is what releases it.
  ViewPtr<PageHost> host;

 private:
  // How many of the harness's recorded requests have been handed out. GoogleTest builds a new
  // fixture for each test, so it starts at 0 every time.
  std::size_t seen_ = 0;
};

// ---- Repeat charge ----

class OperRepeatChargeTest : public TwinPagesTest {
 protected:
  void SetUp() override {
    TwinPagesTest::SetUp();
    Open(ID::REPEAT_CHARGE, {{"Gold", 600}, {"LimitCount", 5}, {"Rewards", Items(3)}});
  }
  static OperateActData Rest(int rest) {
    OperateActData d;
    d.set_act_id(ID::REPEAT_CHARGE);
    d.mutable_rest_time()->set_rest_time(rest);
    return d;
  }
  // Built together with the fixture, so before SetUp has scheduled the act. It gets its nodes only
  // when a test calls Host.
  OperateRepeatChargePage page;
};

TEST_F(OperRepeatChargeTest, TheRecordShowsTheSumChargesLeftAndAwardsAndGreysTheButtonWhenNoneIsLeft) {
  Host(page, 12);
  ASSERT_TRUE(page.GetSumBar() && page.GetRestBar());
  EXPECT_EQ(page.GetSumBar()->GetNumber(), 600);
  // The schedule's LimitCount is 5, so the 10 shown here is not that number. The first pushed
  // record replaces it.
  EXPECT_EQ(page.GetRestBar()->GetNumber(), 10) << "ten before the data";
  EXPECT_EQ(page.GetAwardRow().ShownCount(), 3);
  EXPECT_TRUE(page.IsTimerRunning());
  EXPECT_NE(TextOf("text_time_4"), "");
  // The same pointer is checked again after each push, so a refresh has to restyle this button and
  // not put a new one in its place.
  auto* btn = host->GetNode<engine::Button>("btn_charge_repeat");
  ASSERT_TRUE(btn);
  EXPECT_TRUE(btn->IsBright());

  PushData(Rest(2));
  EXPECT_EQ(page.GetRestBar()->GetNumber(), 2);
  EXPECT_TRUE(btn->IsBright());
  // Zero is the boundary: 2 charges left keep the button bright, 0 greys it.
  PushData(Rest(0));
  EXPECT_EQ(page.GetRestBar()->GetNumber(), 0);
  EXPECT_FALSE(btn->IsBright());
}

TEST_F(OperRepeatChargeTest, TheButtonSendsNothingClosesTheWindowAndOpensTheRechargeShopEvenWhenUsedUp) {
  Host(page, 12);
  PushData(Rest(0));
  // Grey is only a look here. With no charges left the button still takes the click, which must
  // lead to the shop and send no operation.
  ASSERT_TRUE(h.Click(host->GetNode("btn_charge_repeat")));
  h.Step(3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(host->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

TEST_F(OperRepeatChargeTest, ItsDigitsAreTheOperatedLookNotTheTwins) {
  // Pushed before the page is hosted, so the page has to take the number from the stored data when
  // it opens. Two digits are needed for DigitGap, and the leading 1 is what the num_1.png check
  // below relies on.
  PushData(Rest(12));
  Host(page, 12);
  const NumberBar* sum = page.GetSumBar();
  const NumberBar* rest = page.GetRestBar();
  ASSERT_TRUE(sum && rest);
  EXPECT_DOUBLE_EQ(sum->GetScaleX(), 1.2);
  EXPECT_DOUBLE_EQ(DigitGap(*sum), -10);
  EXPECT_DOUBLE_EQ(DigitGap(*rest), -6);
  ASSERT_FALSE(rest->GetDigits().empty());
  EXPECT_EQ(rest->GetDigits()[0]->GetPath(), ResPath::GetMainuiRoot() + "num_1.png");
}

TEST_F(OperRepeatChargeTest, ChargesLeftBelowZeroShowNoneWithOneLogLine) {
  Host(page, 12);
  // Capturing starts after the page is open, so the count covers only lines caused by the push.
  // Exactly one line also means that the refresh does not report the same bad number again.
  engine::logging::Capture log;
  PushData(Rest(std::numeric_limits<int>::min()));
  EXPECT_EQ(log.Count("charges left, shown as 0"), 1u);
  EXPECT_EQ(page.GetRestBar()->GetNumber(), 0);
  EXPECT_FALSE(host->GetNode<engine::Button>("btn_charge_repeat")->IsBright());
}

// ---- Multi-stage payback ----

class OperMultiPaybackTest : public TwinPagesTest {
 protected:
  void SetUp() override {
    TwinPagesTest::SetUp();
    // In nlohmann::json a braced list made up only of pairs that start with a string becomes an
    // object, and other lists become arrays. Awards is therefore an array of three objects, one
    // per stage.
    Open(ID::MULTI_STAGE_PAYBACK, {{"Awards",
                                    {{{"desc", "stage one"}, {"awardFactor", 0.1}},
                                     {{"desc", "stage two"}, {"awardFactor", 0.2}},
                                     {{"desc", "stage three"}, {"awardFactor", 0.3}}}}});
  }
  // Each entry is index, state and money. The array is 64-bit for the money's sake; index and
  // state are cast down to the int fields. In these tests state 1 makes a stage claimable and
  // state 2 shows it as claimed.
  static OperateActData Stages(int count, const std::vector<std::array<std::int64_t, 3>>& stages) {
    OperateActData d;
    d.set_act_id(ID::MULTI_STAGE_PAYBACK);
    d.mutable_multi_payback()->set_count(count);
    for (const auto& [idx, state, money] : stages) {
      auto* e = d.mutable_multi_payback()->add_info_list();
      e->set_idx(static_cast<int>(idx));
      e->set_state(static_cast<int>(state));
      e->set_money(money);
    }
    return d;
  }
  OperateActMultiStagePayback page;
};

TEST_F(OperMultiPaybackTest, TheRecordFillsOperatedStageRowsTheTipAndTheScheduleDescription) {
  Host(page, 19);
  ASSERT_TRUE(page.GetList());
  ASSERT_EQ(page.GetList()->GetCount(), 3);
  EXPECT_STREQ(page.GetList()->GetItemAt(1)->Kind(), "OperateActMultiStagePaybackRender");
  // The tip's number is 3 before any record and 2 once a record with count 1 has arrived.
  EXPECT_EQ(RichOf("rich_multi_payback_tip"), FormatText(OpAt("MultiPayback", 3), 3));
  EXPECT_EQ(RichOf("rich_multi_payback_desc"), "desc of " + std::to_string(ID::MULTI_STAGE_PAYBACK));

  PushData(Stages(1, {{1, 1, 500}}));
  EXPECT_EQ(RichOf("rich_multi_payback_tip"), FormatText(OpAt("MultiPayback", 3), 2));
  auto* claim = dynamic_cast<engine::Button*>(page.GetList()->GetItemAt(1)->GetChildByName("btn_claim"));
  ASSERT_TRUE(claim);
  EXPECT_TRUE(claim->IsEnabled());
}

TEST_F(OperMultiPaybackTest, AClaimSendsTheStageWithCommandZeroAndTheRechargeOpensTheShop) {
  Host(page, 19);
  // Only stage 2 is claimable, and its button is in list row 2. The award index sent is that same
  // 1-based number, so an index counted from 0 would fail the check below.
  PushData(Stages(1, {{2, 1, 500}}));
  auto* claim = page.GetList()->GetItemAt(2)->GetChildByName("btn_claim");
  ASSERT_TRUE(h.Click(claim));
  const std::vector<std::array<int, 4>> ops = Ops();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0][0], ID::MULTI_STAGE_PAYBACK);
  EXPECT_EQ(ops[0][1], 2);

  ASSERT_TRUE(h.Click(host->GetNode("btn_multi_payback_recharge")));
  h.Step(3);
  EXPECT_FALSE(host->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

TEST_F(OperMultiPaybackTest, TheRemainingTimeFollowsTheCommonWordsAndAHalfColon) {
  Host(page, 19);
  std::string words = Language::Text("Common", "RemainTime");
  // The language text may end in a full-width or a plain colon, while the page writes a plain one
  // and a space. The full-width colon takes several bytes in UTF-8, so the cut uses the colon's
  // own size and not 1.
  for (std::string_view colon : {"：", ":"})
    if (words.ends_with(colon)) words.resize(words.size() - colon.size());
  const std::string shown = TextOf("text_time_multi_payback");
  EXPECT_TRUE(shown.starts_with(words + ": ")) << shown;
  // The 2 stands for the colon and the space, so anything longer has some time text behind them.
  EXPECT_GT(shown.size(), words.size() + 2) << "the time follows";
}

TEST_F(OperMultiPaybackTest, StagesOutsideTheScheduleAreRefusedWithALogLineEach) {
  Host(page, 19);
  engine::logging::Capture log;
  // Indexes 0 and INT_MAX lie outside the three stages and give the two log lines. Index 3 is
  // valid and is kept although its money is negative, and the huge count adds no line of this
  // kind.
  PushData(Stages(std::numeric_limits<int>::max(), {{0, 1, 5}, {std::numeric_limits<int>::max(), 1, 5}, {3, 2, -9}}));
  EXPECT_EQ(log.Count("outside 1..3"), 2u);
  ASSERT_EQ(page.GetList()->GetCount(), 3);
  // Row 1 is the one that index 0 would reach if it were clamped or used as an array offset. It
  // must stay disabled, while row 3 shows that the valid entry in the same record was still
  // applied.
  auto* first = dynamic_cast<engine::Button*>(page.GetList()->GetItemAt(1)->GetChildByName("btn_claim"));
  const engine::Node* third = page.GetList()->GetItemAt(3)->GetChildByName("img_claimed");
  ASSERT_TRUE(first && third);
  EXPECT_FALSE(first->IsEnabled()) << "the refused stage stays unclaimable";
  EXPECT_TRUE(third->IsVisible());
}

// ---- World-cup boss ----

class OperWorldCupTest : public TwinPagesTest {
 protected:
  void SetUp() override {
    TwinPagesTest::SetUp();
    // The extra pair of braces around each consume and award makes an array holding one object.
    // Goods 1 costs 50 and goods 2 costs 80 of money type 3.
    Open(ID::WORLD_CUP_BOSS,
         {{"itemList",
           {{{"consumes", {{{"type", 3}, {"count", 50}}}}, {"awards", {{{"type", 0}, {"id", 1001}, {"count", 2}}}}},
            {{"consumes", {{{"type", 3}, {"count", 80}}}}, {"awards", {{{"type", 0}, {"id", 1002}, {"count", 1}}}}}}}});
  }
  // The keys of rests are goods numbers counted from 1: {{1, 2}} leaves two purchases of the first
  // goods, which the model holds at index 0.
  static OperateActData Seen(int scene, int x, int y, std::map<int, int> rests) {
    OperateActData d;
    d.set_act_id(ID::WORLD_CUP_BOSS);
    d.mutable_world_cup_boss()->set_scene_id(scene);
    d.mutable_world_cup_boss()->set_pos_x(x);
    d.mutable_world_cup_boss()->set_pos_y(y);
    for (const auto& [idx, rest] : rests) (*d.mutable_world_cup_boss()->mutable_items_info())[idx] = rest;
    return d;
  }
  OperActWorldCupBossPage page;
};

TEST_F(OperWorldCupTest, TheRecordShowsWhereTheBossIsTheOperatedGoodsRowsAndTheDescription) {
  Host(page, 43);
  ASSERT_TRUE(page.GetList());
  EXPECT_EQ(RichOf("rich_world_cup_refr"), Language::Text("OperateActivity", "WorldCupBossNoRefr"));
  EXPECT_EQ(RichOf("rich_world_cup_desc"), "desc of " + std::to_string(ID::WORLD_CUP_BOSS));
  // The goods are in the schedule already, but the list stays empty until the first record
  // arrives.
  EXPECT_EQ(page.GetList()->GetCount(), 0);
  EXPECT_NE(TextOf("lbl_world_cup_remain_time"), "");

  PushData(Seen(1, 3, 7, {{1, 2}}));
  h.Step(2);
  ASSERT_EQ(page.GetList()->GetCount(), 2);
  EXPECT_STREQ(page.GetList()->GetItemAt(1)->Kind(), "OperateActWorldCupBossRender");
  const auto& place = data->Kind<OpWorldCupBossKind>().GetWorldCupBossRefrSceneInfo();
  ASSERT_TRUE(place);
  // The scene may have no name, and then the page must fall back to the same text it shows before
  // any data. With a name, the text also carries the pushed position 3, 7.
  EXPECT_EQ(RichOf("rich_world_cup_refr"),
            place->name ? FormatText(Language::Text("OperateActivity", "WorldCupBossRefr"), *place->name, 3, 7)
                        : Language::Text("OperateActivity", "WorldCupBossNoRefr"));
}

TEST_F(OperWorldCupTest, EveryRefreshAsksForTheDataAndABuySendsTheGoodsWithCommandZero) {
  Host(page, 43);
  // Host has already dropped the requests made on opening, so the one request found below comes
  // from this refresh alone.
  host->Flush();
  h.Step(2);
  const std::vector<CSOperateActivityReq> asked = Sent();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].handle_type(), OT::ACT_DATA);
  EXPECT_EQ(asked[0].act_id(), ID::WORLD_CUP_BOSS);
  EXPECT_EQ(asked[0].cmd_id(), 0);

  // A quality colour written in seven digits: the name and the confirmation keep its first six.
  auto long_colour = std::make_shared<ItemConfig>(*ItemData::Config(1002));
  // The digits are 1ff8533. Keeping the first six gives 1ff853, which is 1f, f8, 53; masking off
  // the low 24 bits would give ff8533 instead, so the two ways cannot be confused.
  long_colour->color = 0x1ff8533u;
  // A changed copy takes the entry's place, so the config object that was copied stays as it was.
  // It goes in before the push that fills the goods rows, because the name's colour is read from a
  // row.
  ItemData::Instance->item_config_list[1002] = long_colour;
  // The record names no purchases left, yet row 2 exists below: the rows come from the schedule's
  // itemList and not from this map.
  PushData(Seen(1, 3, 7, {}));
  h.Step(2);
  auto* goods = dynamic_cast<OperateActWorldCupBossRender*>(page.GetList()->GetItemAt(2));
  ASSERT_TRUE(goods);
  auto* name = dynamic_cast<engine::Text*>(goods->GetChildByName("txt_name"));
  ASSERT_TRUE(name);
  EXPECT_EQ(name->GetTextColor(), (engine::Color3B{0x1f, 0xf8, 0x53}));
  // Called directly in place of a click on the row. It only opens the confirmation; the purchase
  // is checked after the OK button has been pressed.
  goods->BuyShopItem();
  ASSERT_TRUE(goods->GetAlert() && goods->GetAlert()->IsOpen());
  EXPECT_NE(goods->GetAlert()->GetLableString().find("{wordcolor;1ff853;"), std::string::npos)
      << goods->GetAlert()->GetLableString();
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 4>>{{ID::WORLD_CUP_BOSS, 2, 1, -1}}));
}

TEST_F(OperWorldCupTest, PurchasesLeftBelowZeroShowNoneAndABossBeyondTheIdsShowsTheFirstHead) {
  // Schedules the act again over the SetUp row. The monster id 5,000,000,000 does not fit a 32-bit
  // int (at most 2,147,483,647), so the page finds no name and uses the first head. One goods
  // entry replaces the two, hence the count of 1 below.
  Open(ID::WORLD_CUP_BOSS,
       {{"BossList", {{{"boss", {{{"monsterId", 5'000'000'000LL}}}}}}},
        {"itemList",
         {{{"consumes", {{{"type", 3}, {"count", 50}}}}, {"awards", {{{"type", 0}, {"id", 1001}, {"count", 2}}}}}}}});
  Host(page, 43);
  EXPECT_EQ(TextOf("lbl_world_cup_boss_name"), "");
  auto* head = host->GetNode<engine::ImageView>("img_world_cup_boss_head");
  ASSERT_TRUE(head);
  EXPECT_NE(head->GetPath().find("boss_icon_1"), std::string::npos) << head->GetPath();

  engine::logging::Capture log;
  // The position takes the lowest and highest int to show that they do no harm to the page. Only
  // the -4 is reported, and it is stored as 0.
  PushData(Seen(1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), {{1, -4}}));
  h.Step(2);
  EXPECT_EQ(log.Count("purchases left, shown as 0"), 1u);
  ASSERT_EQ(page.GetList()->GetCount(), 1);
  EXPECT_EQ((*data->Kind<OpWorldCupBossKind>().GetWorldCupBossData())[0].rest_cnt, 0);
}

// ---- The open-day window's ranking panel ----

// A plain window of one layout entry: the panel is built on it by hand, as nothing else does.
class RankHost : public XuiBaseView {
 public:
  explicit RankHost(int entry) {
    // The window is loaded in step with Open and not in the background, so Build can look for its
    // nodes after a few steps.
    is_async_load = false;
    config_tab = {XuiConfigEntry{kLayouts, entry, {0}}};
  }
};

// These tests build the panel on a RankHost and never call Host, so the inherited host stays empty
// and TextOf and RichOf would find nothing. Line and window->GetNode read the panel's own window
// instead.
class OperRankPanelTest : public TwinPagesTest {
 protected:
  void SetUp() override {
    TwinPagesTest::SetUp();
    // The tiers cover ranks 1 to 1 and 2 to 5, and the second has no awards. The needMinValue of
    // 100 is the number that the rank line quotes.
    Open(ID::GREATE_SPEND_RANK,
         {{"needMinValue", 100},
          {"Awards",
           {{{"desc", "a"}, {"cond", {1, 1}}, {"awards", {{{"type", 0}, {"id", 1001}, {"count", 1}}}}},
            {{"desc", "b"}, {"cond", {2, 5}}}}}});
    data->Kind<OpSportsRankKind>().InitSportsRankCfgData(ID::GREATE_SPEND_RANK);
  }
  // A failed ASSERT in a helper returns from the helper only, and the test goes on. If the window
  // does not open, Init is skipped and the caller's own IsBuilt or node checks have to catch it.
  void Build(int entry) {
    window = MakeView<RankHost>(entry);
    window->Open();
    // Init looks up its nodes in the window, so the window gets its steps to open first.
    h.Step(4);
    ASSERT_TRUE(window->IsOpen());
    panel.Init(*window);
  }
  static OperateActData Rank(int act, int rank, std::int64_t money) {
    OperateActData d;
    d.set_act_id(act);
    d.mutable_sports_rank()->set_my_rank(rank);
    d.mutable_sports_rank()->set_cur_money(money);
    return d;
  }
  std::string Line(std::string_view name) {
    return test_support::RichPlain(window ? window->GetNode<engine::RichText>(name) : nullptr);
  }
  void TearDown() override {
    // The panel lets go of its nodes before the window that owns them is released. One test has
    // already called Delete itself by this point, so a second call must be harmless.
    panel.Delete();
    window.reset();
    TwinPagesTest::TearDown();
  }

  // The panel asks for this through its callback, so changing the value is how a test switches to
  // another ranking. No click is needed.
  int selected = ID::GREATE_SPEND_RANK;
  ViewPtr<RankHost> window;
  // Declared last and so destroyed first, while the window and the selected value its callback
  // reads still exist.
  SportsRankPanel panel{kOperateRankPanel, [this] { return selected; }};
};

TEST_F(OperRankPanelTest, TheRankLineTiersAndAmountComeFromTheOperatedModelInOperatedTexts) {
  Build(7);
  ASSERT_TRUE(panel.IsBuilt() && panel.GetList());
  // Rank 0 means not ranked: the line uses text 2, which has no rank number, wrapped around text 4
  // with the spending word and the minimum of 100.
  data->Kind<OpSportsRankKind>().SetSportsRankMyRankByActID(Rank(ID::GREATE_SPEND_RANK, 0, 300));
  panel.Flush(ID::GREATE_SPEND_RANK);
  const std::string word = OperateActivityData::GetChargeOrSpendStr(ID::GREATE_SPEND_RANK);
  ASSERT_FALSE(word.empty());
  EXPECT_EQ(Line("rich_my_rank"),
            FormatText(OpAt("SportsRankTexts", 2), FormatText(OpAt("SportsRankTexts", 4), word, 100)));
  EXPECT_EQ(window->GetNode<engine::Text>("lbl_cur_money_title")->GetString(),
            FormatText(Language::Text("OperateActivity", "CurRechargeSpendNum"), word));
  EXPECT_EQ(window->GetNode<engine::Text>("lbl_cur_my_money")->GetString(), "300");
  EXPECT_EQ(window->GetNode<engine::Text>("lbl_rank_remain_time")->GetString(),
            data->GetActRemainTimeStrByActId(ID::GREATE_SPEND_RANK));
  ASSERT_EQ(panel.GetList()->GetCount(), 2);
  EXPECT_STREQ(panel.GetList()->GetItemAt(1)->Kind(), "OperateSportsRankItem");

  // Another ranking's flush leaves the selected one's lines.
  const std::string before = Line("rich_my_rank");
  // The selected act is still GREATE_SPEND_RANK, so a flush for another act must not touch the
  // lines on show.
  panel.Flush(ID::EXP_SPORTS_RANK);
  EXPECT_EQ(Line("rich_my_rank"), before);
}

TEST_F(OperRankPanelTest, AGreatRankingShowsTheScheduleDescriptionAndNoImageUnlikeTheHub) {
  Build(7);
  data->Kind<OpSportsRankKind>().SetSportsRankMyRankByActID(Rank(ID::GREATE_SPEND_RANK, 4, 0));
  panel.Flush(ID::GREATE_SPEND_RANK);
  EXPECT_EQ(Line("rich_rank_des"), "desc of " + std::to_string(ID::GREATE_SPEND_RANK));
  ASSERT_TRUE(panel.GetDescImage());
  EXPECT_FALSE(panel.GetDescImage()->IsVisible());
}

TEST_F(OperRankPanelTest, HelpIsTheOperatedContentOfTheSelectedRankingAndHiddenWithoutOne) {
  Build(7);
  ASSERT_TRUE(DescTip::Instance);
  // The two acts cover both branches: the shipped texts have help for RECHARGE_RANK and none for
  // GREATE_SPEND_RANK. The ASSERT below stops the test if that ever changes, since the rest would
  // then check only one branch.
  for (const int act : {ID::RECHARGE_RANK, ID::GREATE_SPEND_RANK}) {
    SCOPED_TRACE(act);
    selected = act;
    const std::optional<std::string> help = Language::GetByKey("OperateActivity", "Content", std::to_string(act));
    ASSERT_EQ(help.has_value(), act == ID::RECHARGE_RANK) << "the shipped operated help texts";
    // A known text is put in first. When the ranking has no help, OnHelp must leave "before" in
    // place, which is different from clearing the tip or showing another ranking's text.
    DescTip::Instance->SetContent("before", "");
    panel.Flush(act);
    EXPECT_EQ(window->GetNode("btn_rank_tip")->IsVisible(), help.has_value());
    panel.OnHelp();
    EXPECT_EQ(DescTip::Instance->GetContent(), help.value_or("before"));
    if (help) {
      EXPECT_EQ(DescTip::Instance->GetTitle(), OpAt("Title", 1));
    }
  }
}

TEST_F(OperRankPanelTest, AWindowWithoutThePanelsLayoutBuildsNothingAndItsReleaseFindsNothing) {
  // Entry 12 is the repeat-charge layout, which has none of this panel's nodes. Init then builds
  // nothing, and Flush and Delete must both cope with that.
  Build(12);
  EXPECT_FALSE(panel.IsBuilt());
  EXPECT_FALSE(panel.GetList());
  panel.Flush(ID::GREATE_SPEND_RANK);
  panel.Delete();
  EXPECT_FALSE(panel.GetDescImage());
}

TEST_F(OperRankPanelTest, ARankBeyondTheTiersAndAHugeAmountAreShownAsTheyCome) {
  Build(7);
  data->Kind<OpSportsRankKind>().SetSportsRankMyRankByActID(
      Rank(ID::GREATE_SPEND_RANK, std::numeric_limits<int>::max(), std::numeric_limits<std::int64_t>::max()));
  panel.Flush(ID::GREATE_SPEND_RANK);
  const std::string word = OperateActivityData::GetChargeOrSpendStr(ID::GREATE_SPEND_RANK);
  EXPECT_EQ(Line("rich_my_rank"), FormatText(OpAt("SportsRankTexts", 1), std::numeric_limits<int>::max(),
                                             FormatText(OpAt("SportsRankTexts", 4), word, 100)));
  EXPECT_EQ(window->GetNode<engine::Text>("lbl_cur_my_money")->GetString(),
            std::to_string(std::numeric_limits<std::int64_t>::max()));
}

// ---- Second pray tree ----

class OperPrayTreeTwoTest : public TwinPagesTest {
 protected:
  void SetUp() override {
    TwinPagesTest::SetUp();
    json rewards = json::array();
    // The four tiers need 10, 20, 30 and 40 points and give 1 to 4 pieces of item 1001.
    for (int i = 1; i <= 4; ++i)
      rewards.push_back({{"needScore", 10 * i}, {"icon", 1001}, {"Awards", {{{"id", 1001}, {"count", i}}}}});
    Open(ID::PRAY_MONEY_TREE_2, {{"ExchangeMoneyType", 3},
                                 {"Exchange", {{{"ExchangeCost", 10}}, {{"ExchangeCost", 90}}}},
                                 {"Show", {{{"id", 1001}, {"count", 1}}, {{"id", 1002}, {"count", 2}}}},
                                 {"Rewards", rewards}});
  }
  // The states pair a tier number counted from 1 with its state, so {2, 1} ends up at
  // yb_pool_info[1]. Tiers that are not named keep state 0.
  static OperateActData Score(std::int64_t score, std::vector<std::pair<int, int>> states = {}) {
    OperateActData d;
    d.set_act_id(ID::PRAY_MONEY_TREE_2);
    d.mutable_pray_tree()->set_my_score(score);
    for (const auto& [idx, state] : states) {
      auto* e = d.mutable_pray_tree()->add_awar_pool_state_t();
      e->set_idx(idx);
      e->set_state(state);
    }
    return d;
  }
  // The answer to a pray: one piece of each item id passed in, with a new score of 20.
  static OperateActResult Prayed(std::vector<int> items) {
    OperateActResult r;
    r.set_act_id(ID::PRAY_MONEY_TREE_2);
    r.set_oper_type(1);
    r.mutable_pray_tree()->set_my_score(20);
    for (int id : items) {
      auto* i = r.mutable_pray_tree()->add_buy_result_info();
      i->set_item_id(id);
      i->set_num(1);
    }
    return r;
  }
  OperateActPrayTreePageTwo page;
};

TEST_F(OperPrayTreeTwoTest, TheRecordShowsItemsCostsTheOperatedPoolGridAndTheOwnScore) {
  Host(page, 59);
  // The schedule shows only two items, but the page keeps all seven of its cells.
  ASSERT_EQ(page.ShowCells().size(), 7u);
  EXPECT_EQ(TextOf("txt_pray2_cost_1"), "10" + ShopData::GetMoneyTypeName(3));
  EXPECT_EQ(TextOf("txt_pray2_cost_2"), "90" + ShopData::GetMoneyTypeName(3));
  EXPECT_EQ(RichOf("rich_pray2_des"), "desc of " + std::to_string(ID::PRAY_MONEY_TREE_2));
  EXPECT_FALSE(host->GetNode("btn_praytree2_help")->IsVisible());
  const std::vector<BaseRender*> tiers = page.TierCells();
  ASSERT_EQ(tiers.size(), 4u);
  EXPECT_STREQ(tiers[0]->Kind(), "OperateActPrayYBPoolRenderTwo");

  PushData(Score(35, {{2, 1}}));
  EXPECT_EQ(TextOf("txt_pray2_my_score"), "35");
  EXPECT_EQ(data->Kind<OpPrayTreeKind>().GetPrayMoneyTreeCfgInfoTwo().yb_pool_info[1].state, 1);
}

TEST_F(OperPrayTreeTwoTest, PraysAndTheResultsTenTimesSendWithCommandZeroAndTheResultOpensOnce) {
  Host(page, 59);
  ASSERT_TRUE(h.Click(host->GetNode("btn_pray2_one")));
  ASSERT_TRUE(h.Click(host->GetNode("btn_pray2_ten")));
  // The last number is the oper time: 1 for a single pray and 2 for ten. Reading the list here
  // also empties it, so the check at the end sees only what the result window sends.
  EXPECT_EQ(Ops(),
            (std::vector<std::array<int, 4>>{{ID::PRAY_MONEY_TREE_2, 1, 1, 1}, {ID::PRAY_MONEY_TREE_2, 1, 1, 2}}));

  PushResult(Prayed({1001, 1002}));
  h.Step(2);
  AwardResultWnd* result = page.GetResultWnd();
  ASSERT_TRUE(result && result->IsOpen());
  ASSERT_EQ(result->GetData().size(), 2u);
  EXPECT_EQ(result->GetData()[1].item_id, 1002);
  // The page takes the awards out of the model when it opens the result, so a later refresh has
  // none left to open it with again.
  EXPECT_TRUE(data->Kind<OpPrayTreeKind>().GetPrayMoneyGetAwardsInfoTwo().empty()) << "taken once";
  result->OnClickTenTimes();
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 4>>{{ID::PRAY_MONEY_TREE_2, 1, 1, 2}}));
}

TEST_F(OperPrayTreeTwoTest, PoolTiersOutsideTheScheduleAreRefusedWithALogLineEach) {
  Host(page, 59);
  engine::logging::Capture log;
  // Tiers 0 and INT_MAX are refused with a line each, and tier 4 is still applied, which leaves
  // the states 0, 0, 0, 2. The score uses the full 64-bit range and is shown uncut.
  PushData(Score(std::numeric_limits<std::int64_t>::max(), {{0, 1}, {std::numeric_limits<int>::max(), 1}, {4, 2}}));
  EXPECT_EQ(log.Count("outside 1..4"), 2u);
  EXPECT_EQ(TextOf("txt_pray2_my_score"), std::to_string(std::numeric_limits<std::int64_t>::max()));
  std::vector<int> states;
  for (const PrayPoolRow& r : data->Kind<OpPrayTreeKind>().GetPrayMoneyTreeCfgInfoTwo().yb_pool_info)
    states.push_back(r.state);
  EXPECT_EQ(states, (std::vector<int>{0, 0, 0, 2}));
}

// ---- Secret-key treasure ----

class OperSecretKeyTest : public TwinPagesTest {
 protected:
  void SetUp() override {
    TwinPagesTest::SetUp();
    const json award = {{{"type", 0}, {"id", 1001}, {"count", 1}}, {{"type", 0}, {"id", 1002}, {"count", 2}}};
    json lines = json::array();
    for (int i = 0; i < 16; ++i) lines.push_back({{"awards", award}});
    // The first key bought costs 100 and each one already bought adds 50. The two events want 1000
    // of type 2 and 50 of type 1.
    Open(ID::SECRET_KEY_TREASURE,
         {{"firstBuyCountCost", 100},
          {"preCountAddCost", 50},
          {"ChoiceNumCostScore", 30},
          {"eventList", {{{"eventType", 2}, {"eventNum", 1000}}, {{"eventType", 1}, {"eventNum", 50}}}},
          {"lineList", lines},
          {"exLineAwards", {{{"lineNum", 2}, {"awards", award}}}}});
  }
  static OperateActData Keys(int got, int used, int bought, int can_buy, std::vector<int> numbers = {}) {
    OperateActData d;
    d.set_act_id(ID::SECRET_KEY_TREASURE);
    OperateSecretKeyData* k = d.mutable_secret_key();
    k->set_get_cnt(got);
    k->set_used_cnt(used);
    k->set_buy_cnt(bought);
    k->set_can_buy(can_buy);
    k->set_rest_score(90);
    for (int n : numbers) (*k->mutable_got_number_info())[n] = 1;
    auto* line = k->add_line_award_info();
    line->set_awar_pos(1);
    line->set_state(1);
    return d;
  }
  OperateActSecretKeyTreasure page;
};

TEST_F(OperSecretKeyTest, TheRecordFillsThePoolLinesEventsAndSecretAwardsInOperatedCells) {
  Host(page, 66);
  PushData(Keys(5, 2, 0, 0, {3, 9}));
  // Used keys come first and earned keys second: 2 of 5.
  EXPECT_EQ(TextOf("txt_secret_key_use_time"), "2/5");
  EXPECT_EQ(TextOf("txt_secret_key_score"), "90");
  EXPECT_EQ(TextOf("txt_secret_key_chose_num"), Language::Text("OperateActivity", "SecretKeyTreasureInput"));
  ASSERT_TRUE(page.GetGrid());
  ASSERT_EQ(page.GetGrid()->GetCount(), 49);
  EXPECT_STREQ(page.GetGrid()->GetItemAt(3)->Kind(), "OperateActSecretKeyNumRender");
  // Number 3 was in the record and 4 was not, so an offset of one in either direction shows up in
  // this pair of checks.
  EXPECT_TRUE(page.GetGrid()->GetItemAt(3)->GetChildByName("img_stamp")->IsVisible());
  EXPECT_FALSE(page.GetGrid()->GetItemAt(4)->GetChildByName("img_stamp")->IsVisible());
  ASSERT_EQ(page.GetLineCells().size(), 16u);
  EXPECT_STREQ(page.GetLineCells()[0]->Kind(), "OperateActSecretKeyLineAwardRender");
  auto* line = dynamic_cast<OperateActSecretKeyLineAwardRender*>(page.GetLineCells()[0].get());
  ASSERT_TRUE(line && line->GetCell() && line->GetCell()->GetItem());
  EXPECT_EQ(line->GetCell()->GetItem()->item_id, 1001) << "a line shows its first award";
  EXPECT_TRUE(line->GetChildByName("img_stamp")->IsVisible());
  ASSERT_TRUE(page.GetEventList() && page.GetSecretList());
  EXPECT_EQ(page.GetEventList()->GetCount(), 2);
  ASSERT_EQ(page.GetSecretList()->GetCount(), 1);
  auto* secret = dynamic_cast<SecretKeySecretAwardRender*>(page.GetSecretList()->GetItemAt(1));
  ASSERT_TRUE(secret);
  EXPECT_EQ(secret->GetAwardCells().size(), 2u);
  EXPECT_EQ(TextIn(*secret, "txt_str"),
            FormatText(Language::Text("OperateActivity", "SecretKeyTreasureLineAchieve"), 2));
}

TEST_F(OperSecretKeyTest, ADrawWithoutKeysAsksTheGrowingPriceAndDrawsSendWithCommandZero) {
  Host(page, 66);
  // All three keys are used, two were bought and buying is allowed, so a draw has to offer a
  // purchase at 100 + 2 * 50 = 200. Nothing may be sent until that is confirmed.
  PushData(Keys(3, 3, 2, 1));
  page.OnChouQuNum();
  h.Step(2);
  EXPECT_TRUE(Ops().empty());
  ASSERT_TRUE(page.GetBuyAlert());
  EXPECT_EQ(page.GetBuyAlert()->GetLableString(),
            FormatText(Language::Text("OperateActivity", "SecretKeyTreasureCostMoney"), 100 + 2 * 50));
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  // A random draw is oper type 1. A chosen number, below, is type 2 and travels in the award
  // index: the digits 1 and 7 give 17.
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 4>>{{ID::SECRET_KEY_TREASURE, 1, 1, 0}}));

  page.OnInputNumDinChou();
  ASSERT_TRUE(page.GetKeypad() && page.GetKeypad()->IsVisible());
  page.GetKeypad()->PressDigit(1);
  page.GetKeypad()->PressDigit(7);
  page.GetKeypad()->PressOk();
  EXPECT_EQ(TextOf("txt_secret_key_chose_num"), "17");
  page.OnDinChouNum();
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 4>>{{ID::SECRET_KEY_TREASURE, 17, 2, 0}}));
}

// The key dot wants a key earned and not used while a number is left; events once met stay met;
// closing the act keeps only the events and data for it changes nothing until the next schedule.
TEST_F(OperSecretKeyTest, TheKeyDotWantsAKeyLeftAndANumberLeftAndMetEventsStayMet) {
  auto dot = [this] { return data->GetRemindNumByRemindName(RemindName::OpActSecretKey); };
  std::vector<int> all_but_last, all;
  for (int n = 1; n <= 49; ++n) {
    // Leaves only number 49 undrawn, which makes the smallest pool that still allows a draw.
    if (n < 49) all_but_last.push_back(n);
    all.push_back(n);
  }
  struct Case {
    int got, used;
    std::vector<int> drawn;
    int dot;
  };
  // In order: no key at all; three earned and three used; one key left with 48 numbers drawn, the
  // only case with a dot; three keys left but all 49 numbers drawn.
  const Case cases[] = {{0, 0, {}, 0}, {3, 3, {}, 0}, {3, 2, all_but_last, 1}, {5, 2, all, 0}};
  for (const Case& c : cases) {
    Load(ID::SECRET_KEY_TREASURE);  // a fresh pool each time
    data->SetOperateActData(Keys(c.got, c.used, 0, 0, c.drawn));
    EXPECT_EQ(dot(), c.dot) << c.got << " got, " << c.used << " used, " << c.drawn.size() << " drawn";
  }

  const OpSecretKeyKind& kind = data->Kind<OpSecretKeyKind>();
  auto met = [&] {
    std::vector<int> out;
    for (const SecretKeyState::Event& e : kind.GetSecretKeyState()->events) out.push_back(e.state);
    return out;
  };
  // Event 1 wants 1000 spent, event 2 a liveness of 50.
  OperateActData d = Keys(1, 0, 0, 0);
  // Exactly 1000 is enough to meet event 1, while a liveness of 10 leaves event 2 open.
  d.mutable_secret_key()->set_cost_money(1000);
  d.mutable_secret_key()->set_today_active_degree(10);
  data->SetOperateActData(d);
  EXPECT_EQ(met(), (std::vector<int>{1, 0}));
  d.mutable_secret_key()->set_cost_money(0);
  d.mutable_secret_key()->set_today_active_degree(50);
  data->SetOperateActData(d);
  EXPECT_EQ(met(), (std::vector<int>{1, 1})) << "a met event never returns to 0";

  // A draw's answer marks its number and keeps it as the last drawn.
  OperateActResult r;
  r.set_act_id(ID::SECRET_KEY_TREASURE);
  *r.mutable_secret_key() = Keys(1, 1, 0, 0).secret_key();
  // Number 7 is kept at num_pool[6], because the pool is indexed from 0.
  r.mutable_secret_key()->set_get_num(7);
  data->UpdateOperateActData(r);
  EXPECT_EQ(kind.GetSecretKeyState()->cur_num, 7);
  EXPECT_EQ(kind.GetSecretKeyState()->num_pool[6], 1);
  EXPECT_EQ(kind.GetSecretKeyState()->used_cnt, 1);

  data->ClearActDataByActID(ID::SECRET_KEY_TREASURE);
  ASSERT_TRUE(kind.GetSecretKeyState());
  EXPECT_EQ(met(), (std::vector<int>{1, 1})) << "the event list stays";
  EXPECT_EQ(kind.GetSecretKeyState()->num_pool[6], 0);
  EXPECT_EQ(kind.GetSecretKeyState()->first_buy_cost, 0);
  // Both ways in are tried after the close, a full record and a draw's answer. Either would leave
  // a trace if accepted: 5 keys earned and number 1 marked, or 7 as the last number drawn.
  data->SetOperateActData(Keys(5, 0, 0, 0, {1}));
  data->UpdateOperateActData(r);
  EXPECT_EQ(kind.GetSecretKeyState()->get_cnt, 0) << "no config, no data";
  EXPECT_EQ(kind.GetSecretKeyState()->num_pool[0], 0);
  EXPECT_EQ(kind.GetSecretKeyState()->cur_num, 0);
}

TEST_F(OperSecretKeyTest, NumbersOutsideThePoolAndKeysOverFortyNineAreRefused) {
  Host(page, 66);
  engine::logging::Capture log;
  OperateActResult r;
  r.set_act_id(ID::SECRET_KEY_TREASURE);
  *r.mutable_secret_key() = Keys(5, 3, 0, 0).secret_key();
  // INT_MAX would be far outside the pool if used as an index. The answer's number is refused with
  // one line, and no cell may get a stamp.
  r.mutable_secret_key()->set_get_num(std::numeric_limits<int>::max());
  PushResult(r);
  EXPECT_EQ(log.Count("outside 1..49"), 1u);
  for (int n = 1; n <= 49; ++n)
    EXPECT_FALSE(page.GetGrid()->GetItemAt(n)->GetChildByName("img_stamp")->IsVisible()) << n;
  // 50 is one past the last number and -3 is below the first. Neither may be taken, so the chosen
  // number stays 0, which means none.
  page.OnKeyPadOkCallback(50);
  page.OnKeyPadOkCallback(-3);
  EXPECT_EQ(page.GetChosenNum(), 0);
}

}  // namespace
