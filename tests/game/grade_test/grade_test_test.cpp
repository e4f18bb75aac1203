// The level trial: the entry count and score rules, the entry, sweep and result windows, and
// the guard panel that shows while the scene is a level-trial dungeon.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/main_ui_event_type.h"
#include "game/grade_test/grade_test_ctrl.h"
#include "game/grade_test/grade_test_data.h"
#include "game/grade_test/grade_test_fight_view.h"
#include "game/grade_test/grade_test_view.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "grade_test.pb.h"
#include "runtime/script_globals.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// The shipped table: 3 entries a day; stars at 300, 200 and 100 items; guards 61001 (token 2131,
// 20 diamonds) and 61002 (token 2132, 50 diamonds); the multiplied claim costs 100 diamonds;
// sweep rows 1: 20000 bound coins, 2: 50000 bound coins and one 2131, 3: 100 diamonds.
constexpr int kToken1 = 2131;

// Joins the text of the segments in order and leaves colours out, so a search can match words that
// span several segments. A null node gives an empty string.
std::string Plain(engine::RichText* rich) {
  std::string text;
  if (!rich) return text;
  for (const engine::RichSegment& seg : rich->GetElements()) text += seg.text;
  return text;
}

// Gives one colour for each text segment that has something in it, as six lower-case hex digits,
// so a cost line can be compared entry by entry.
std::vector<std::string> Colours(engine::RichText* rich) {
  std::vector<std::string> out;
  if (!rich) return out;
  for (const engine::RichSegment& seg : rich->GetElements()) {
    // Segments that draw no text would add colours that belong to no cost.
    if (seg.kind != engine::RichSegment::Kind::Text || seg.text.empty()) continue;
    // Six digits and the terminator take 7 of the 8 bytes.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02x%02x%02x", seg.color.r, seg.color.g, seg.color.b);
    out.emplace_back(hex);
  }
  return out;
}

class GradeTestTest : public InGameTest {
 protected:
  // The base comes first because the attributes are written to the role it sets up. Gold and bound
  // coins start at 0, so a test that needs something affordable grants it itself; the 40 bag cells
  // make room for the tokens.
  void SetUp() override {
    InGameTest::SetUp();
    Role(OBJ_ATTR::ACTOR_GOLD, 0);
    Role(OBJ_ATTR::ACTOR_BIND_COIN, 0);
    Role(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
    test_support::OpenEveryWindow();
  }
  void TearDown() override {
    // The flag is global and would carry over into the next test, even when an ASSERT ends this
    // one early.
    Globals().IS_AUDIT_VERSION = false;
    InGameTest::TearDown();
  }
  // The instance is looked up at each call, so no pointer from one test's client is kept for
  // another's.
  static GradeTestData& data() { return *GradeTestData::Instance; }
  static GradeTestCtrl& ctrl() { return *GradeTestCtrl::Instance; }
  void Role(int key, std::int64_t v) { RoleData::Instance->SetAttr(key, v); }
  void Push(const google::protobuf::Message& m, int frames = 1) {
    h.Push(m);
    h.Step(frames);
  }
  // `state` decides which count is read: 0 takes `use_count`, while the results sent with 1 and 2
  // take `item_count`. The tests fill in the other field to show that it is ignored.
  void PushData(int state, int use_count, int item_count) {
    SCGradeTestDataResp msg;
    msg.set_state(state);
    msg.set_use_count(use_count);
    msg.set_item_count(item_count);
    Push(msg, 3);
  }
  // The lower count belongs to guard slot 1 and the senior count to slot 2.
  void PushGuards(int normal, int senior) {
    SCGuardDataResp msg;
    msg.set_lower_free_count(normal);
    msg.set_senior_free_count(senior);
    Push(msg, 2);
  }
  // `fuben_type` is what makes a scene a trial: 8 opens the guard panel, while scene 8 with type 0
  // does not. Ten frames let the scene change finish before the panel is looked at.
  void EnterScene(int scene_id, int fuben_type) {
    SCEnterScene enter;
    enter.set_scene_id(scene_id);
    enter.set_pos_x(20);
    enter.set_pos_y(12);
    enter.set_fuben_type(fuben_type);
    Push(enter, 10);
  }
  // A failed open is recorded but does not end the test, and the window may then be null, so
  // callers check the pointer before using it.
  template <class T>
  T* Open(std::string_view name) {
    EXPECT_TRUE(ViewManager::Instance->Open(name));
    h.Step(5);
    return h.Window<T>(name);
  }
  // The series, date 7 plus `code`, identifies one item in the bag, so each token added needs a
  // code of its own. `RemoveToken` finds the item by the same pair.
  void AddToken(int item_id, std::uint32_t code) {
    SCAddOneItemToBag add;
    add.mutable_equip()->mutable_series()->set_date(7);
    add.mutable_equip()->mutable_series()->set_code(code);
    add.mutable_equip()->set_item_id(item_id);
    add.mutable_equip()->set_num(1);
    Push(add, 2);
  }
  void RemoveToken(std::uint32_t code) {
    SCDeleteOneItem del;
    del.mutable_series()->set_date(7);
    del.mutable_series()->set_code(code);
    Push(del, 2);
  }
  // A null view or a missing node counts as not shown.
  static bool Shown(XuiBaseView* v, const char* name) {
    engine::Node* n = v ? v->GetNode(name) : nullptr;
    return n && n->IsVisible();
  }
};

// ---- the model ----

TEST_F(GradeTestTest, TheScoreIsTheFirstStarRowReachedAndOtherwiseStays) {
  EXPECT_EQ(data().GetResultScore(), 1);  // before any trial
  struct Case {
    int count;
    int score;
  };
  // The order matters, since each score may rest on the one before: 300 gives 3, then 99 reaches
  // no row and keeps that 3, and only 100 brings it down to 1. Run alone, 99 would give 1.
  const std::vector<Case> walk = {
      {50, 1},   // below every row: the first trial keeps 1
      {250, 2},  // rows in table order: 300 no, 200 yes
      {300, 3},  // equal counts reach the row
      {99, 3},   // the previous trial's score stays
      {100, 1},
  };
  for (const Case& c : walk) {
    data().SetAwardCount(c.count);
    EXPECT_EQ(data().GetAwardCount(), c.count);
    EXPECT_EQ(data().GetResultScore(), c.score) << c.count;
  }
}

TEST_F(GradeTestTest, TheTableReadsIntoTaggedSweepRowsAndGuards) {
  const std::vector<GradeTestSweepEntry> rows = data().GetSweepCost();
  ASSERT_EQ(rows.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // The index starts at 1, one more than the row's place in the table; it is the number the
    // sweep request sends.
    EXPECT_EQ(rows[static_cast<std::size_t>(i)].index, i + 1);
    // Addresses are compared, not contents: an entry points into the loaded table and is good only
    // as long as that table stays in place.
    EXPECT_EQ(rows[static_cast<std::size_t>(i)].row, &data().GetCfg().sweepCopy[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(rows[1].row->sweepConsume.size(), 2u);
  ASSERT_TRUE(data().GetGuard(2));
  EXPECT_EQ(data().GetGuard(2)->itemId, 2132);
  // Guards are numbered from 1 and there are two, so 0 and 3 are the nearest numbers outside the
  // range and give null.
  EXPECT_EQ(data().GetGuard(0), nullptr);
  EXPECT_EQ(data().GetGuard(3), nullptr);
  EXPECT_EQ(data().GetMultPrice()->count, 100);

  // A malformed table leaves the rows it cannot read out and never throws.
  const nlohmann::json bad = nlohmann::json::parse(
      R"({"dailyEnterTimes": "3", "guardMonster": [{"itemId": 1}, {"monster": {"monsterId": 5}}],
          "starLevel": [{"itemNum": 1}], "sweepCopy": 7, "AwardFactor": [{"consumes": [{"type": 1}]}]})");
  const std::optional<LevelFubenCfg> cfg = GradeTestData::ReadCfg(bad);
  ASSERT_TRUE(cfg);
  // "3" is a string, not a number, so the field falls back to 0 instead of being converted.
  EXPECT_EQ(cfg->dailyEnterTimes, 0);
  // The first guard has no monster and is left out; the second stays, so one row remains of two.
  ASSERT_EQ(cfg->guardMonster.size(), 1u);
  EXPECT_EQ(cfg->guardMonster[0].monsterId, 5);
  EXPECT_TRUE(cfg->starLevel.empty());
  // A number where a list belongs reads as an empty list.
  EXPECT_TRUE(cfg->sweepCopy.empty());
  // The factor row itself is kept, and only its unreadable price is dropped. `AwardFactor[0]`
  // therefore exists but is empty, and code that takes its first price has to check for that.
  ASSERT_EQ(cfg->AwardFactor.size(), 1u);
  EXPECT_TRUE(cfg->AwardFactor[0].empty());
  // A table whose top level is not an object gives no configuration at all, unlike the partly
  // readable one above.
  EXPECT_FALSE(GradeTestData::ReadCfg(nlohmann::json::array()));
}

// ---- the server's messages and the entry window ----

TEST_F(GradeTestTest, TheEntryWindowAsksOnEachOpeningAndShowsEntriesLeftUnclamped) {
  auto* view = Open<GradeTestView>(ViewName::GradeTestView);
  ASSERT_TRUE(view && view->IsOpen());
  EXPECT_EQ(h.Sent<CSGradeTestDataReq>().size(), 1u);
  EXPECT_FALSE(Shown(view, "btn_explain"));

  PushData(0, 5, 0);  // more used than the day allows
  // 3 entries a day less 5 used gives -2, and neither the model nor the window raises it to 0.
  EXPECT_EQ(data().GetChallengeTimes(), -2);
  EXPECT_EQ(GradeTestView::ShownChallengeTimes(), -2);  // no VIP bonus yet
  EXPECT_NE(Plain(view->GetNode<engine::RichText>("content")).find("-2"), std::string::npos);
  PushData(0, 1, 0);
  EXPECT_NE(Plain(view->GetNode<engine::RichText>("content")).find("2"), std::string::npos);
  EXPECT_EQ(data().GetAwardCount(), 0);  // state 0 does not read the award count

  ASSERT_TRUE(h.Click(view->GetNode<engine::Button>("btn_enter")));
  // The click sends the request and leaves the window open, so the player still sees it if no
  // result comes.
  EXPECT_EQ(h.Sent<CSEnterMapReq>().size(), 1u);
  EXPECT_TRUE(view->IsOpen());  // the result closes it

  // Closed and opened again, the window must ask anew instead of showing the counts it had.
  view->Close();
  h.Step(2);
  Open<GradeTestView>(ViewName::GradeTestView);
  EXPECT_EQ(h.Sent<CSGradeTestDataReq>().size(), 2u);
}

TEST_F(GradeTestTest, UseCountsAtTheIntEndsLeaveNoOverflowAndBelowZeroAreRefused) {
  PushData(0, 1, 0);
  // A known value to fall back on: 3 less 1 used. The refused messages below must leave it at 2.
  ASSERT_EQ(data().GetChallengeTimes(), 2);
  engine::logging::Capture log;
  // 3 minus the smallest int does not fit in an int, which is why negative counts are refused
  // before the subtraction.
  PushData(0, std::numeric_limits<int>::min(), 0);
  PushData(0, -1, 0);
  EXPECT_EQ(log.Count("refused"), 2u);
  EXPECT_EQ(data().GetChallengeTimes(), 2);
  PushData(0, std::numeric_limits<int>::max(), 0);
  // The largest count is accepted because 3 - 2147483647 = -2147483644 still fits in an int.
  EXPECT_EQ(data().GetChallengeTimes(), 3 - std::numeric_limits<int>::max());
  EXPECT_EQ(GradeTestView::ShownChallengeTimes(), 3 - std::numeric_limits<int>::max());
}

TEST_F(GradeTestTest, AResultStoresTheCountClosesTheEntryAndOpensTheResult) {
  auto* entry = Open<GradeTestView>(ViewName::GradeTestView);
  ASSERT_TRUE(entry);
  // Had the result's `use_count` of 9 been read, the entries left would be 3 - 9 = -6 instead of
  // 3.
  PushData(2, 9, 250);
  h.Step(5);
  EXPECT_EQ(data().GetChallengeTimes(), 3);  // the result does not read use_count
  EXPECT_EQ(data().GetAwardCount(), 250);
  EXPECT_FALSE(entry->IsOpen());
  auto* result = h.Window<GradeTestResultView>(ViewName::GradeTestResultView);
  ASSERT_TRUE(result && result->IsOpen());
  auto* score = result->GetNode<engine::ImageView>("img_score");
  ASSERT_TRUE(score);
  // 250 items miss the row at 300 and reach the one at 200, which gives score 2 and its picture.
  EXPECT_EQ(score->GetPath(), "res/xui/shilian/img_2.png");
  ASSERT_TRUE(result->GetAwardCell() && result->GetAwardCell()->GetItem());
  EXPECT_EQ(result->GetAwardCell()->GetItem()->item_id, data().GetCfg().AwardItemId);
  // The award cell shows the count from the message, not the 200 of the row it reached.
  EXPECT_EQ(result->GetAwardCell()->GetItem()->num, 250);
  EXPECT_EQ(result->GetAwardCell()->GetItem()->is_bind, 0);
  auto* cost = result->GetNode<engine::Text>("recv_cost");
  ASSERT_TRUE(cost);
  EXPECT_NE(cost->GetString().find("100钻石"), std::string::npos) << cost->GetString();

  // A second result below every star row shows the last score with the new count.
  ASSERT_TRUE(h.Click(result->GetNode<engine::Button>("btn_get")));
  // 40 is under the lowest row of 100, so the score stays 2. The window closed only a moment ago
  // and has not been released, so `result` and `score` still point at live nodes.
  PushData(1, 0, 40);
  h.Step(5);
  ASSERT_TRUE(result->IsOpen());
  EXPECT_EQ(score->GetPath(), "res/xui/shilian/img_2.png");
  EXPECT_EQ(result->GetAwardCell()->GetItem()->num, 40);
}

TEST_F(GradeTestTest, TheResultsClaimsAndWhenTheyClose) {
  struct Case {
    const char* button;
    std::int64_t gold;
    int mult_index;
    bool closes;
  };
  // Index 0 is the plain claim and 1 the multiplied one. Gold of 99, 100 and 500 lies below, on
  // and above the price of 100, which shows that an equal amount is enough.
  const std::vector<Case> cases = {
      {"btn_get", 0, 0, true},           // the plain claim always closes
      {"btn_get_double", 99, 1, false},  // short of the price: stays for the plain claim
      {"btn_get_double", 100, 1, true},  // gold equal to the price
      {"btn_get_double", 500, 1, true},
  };
  // Sent claims pile up over the whole test, so the expected total grows by one in each case.
  std::size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.gold));
    // Set before the click, because the gold held then decides whether the window closes.
    Role(OBJ_ATTR::ACTOR_GOLD, c.gold);
    PushData(1, 0, 120);
    h.Step(5);
    auto* result = h.Window<GradeTestResultView>(ViewName::GradeTestResultView);
    ASSERT_TRUE(result && result->IsOpen());
    ASSERT_TRUE(h.Click(result->GetNode<engine::Button>(c.button)));
    const std::vector<CSMultGetReq> claims = h.Sent<CSMultGetReq>();
    // A claim goes out even with 99 gold against a price of 100; being short changes only whether
    // the window stays.
    ASSERT_EQ(claims.size(), ++sent);
    EXPECT_EQ(claims.back().mult_index(), c.mult_index);
    EXPECT_EQ(result->IsOpen(), !c.closes);
    // The case that was short of gold leaves the window open; closing it lets the next result
    // start from a closed one.
    if (result->IsOpen()) result->Close();
    h.Step(2);
  }
}

// ---- the sweep ----

TEST_F(GradeTestTest, QuickAndReturnSwitchBetweenTheEntryAndTheSweepWindow) {
  auto* entry = Open<GradeTestView>(ViewName::GradeTestView);
  ASSERT_TRUE(entry);
  ASSERT_TRUE(h.Click(entry->GetNode<engine::Button>("btn_quick")));
  h.Step(5);
  EXPECT_FALSE(entry->IsOpen());
  auto* sweep = h.Window<GradeTestSweepView>(ViewName::GradeTestSweepView);
  ASSERT_TRUE(sweep && sweep->IsOpen() && sweep->GetList());
  EXPECT_EQ(sweep->GetList()->GetCount(), 3);
  ASSERT_TRUE(h.Click(sweep->GetNode<engine::Button>("btn_return")));
  h.Step(5);
  EXPECT_FALSE(sweep->IsOpen());
  // The way back reopens the same entry window, so the pointer taken at the start still serves.
  EXPECT_TRUE(entry->IsOpen());
}

TEST_F(GradeTestTest, SweepPricesAreGreenUpToTheAmountHeldAndRedBeyond) {
  Role(OBJ_ATTR::ACTOR_BIND_COIN, 50000);  // row 1 (20000) and row 2 (50000, equal) affordable
  Role(OBJ_ATTR::ACTOR_GOLD, 99);          // row 3 costs 100
  AddToken(kToken1, 31);                   // row 2's token, held once
  auto* sweep = Open<GradeTestSweepView>(ViewName::GradeTestSweepView);
  ASSERT_TRUE(sweep && sweep->GetList());
  // One inner list for each sweep row and one colour for each cost in it. Row 2 has two costs,
  // coins and a token, each judged on its own.
  const std::vector<std::vector<std::string>> expected = {{"00ff00"}, {"00ff00", "00ff00"}, {"ff0000"}};
  for (int i = 1; i <= 3; ++i) {
    auto* row = dynamic_cast<SweepItemRender*>(sweep->GetList()->GetItemAt(i));
    ASSERT_TRUE(row) << i;
    // The cost text sits inside the row's layout node, so the layout is checked first; the cast
    // then gives null for a missing or differently typed node.
    auto* cost = dynamic_cast<engine::RichText*>(row->GetChildByName("layout_sweep_item")
                                                     ? row->GetChildByName("layout_sweep_item")->GetChildByName("cost")
                                                     : nullptr);
    ASSERT_TRUE(cost) << i;
    EXPECT_EQ(Colours(cost), expected[static_cast<std::size_t>(i - 1)]) << i << ": " << Plain(cost);
    ASSERT_TRUE(row->GetAwardCell() && row->GetAwardCell()->GetItem());
    // The awards run 100, 200 and 300, which are the star rows' counts from the lowest up.
    EXPECT_EQ(row->GetAwardCell()->GetItem()->num, 100 * i);
  }
  // One unit short of the bound coins turns row 2's coin line red, its token line stays green.
  Role(OBJ_ATTR::ACTOR_BIND_COIN, 49999);
  // The segments are worked out afresh from what the role holds now, so the check need not wait
  // for the list to redraw.
  const std::vector<std::string> segments = SweepItemRender::CostSegments(data().GetCfg().sweepCopy[1].sweepConsume);
  ASSERT_EQ(segments.size(), 2u);
  // `rfind` with start 0 can match only at the very beginning, so this is a starts-with test on
  // the colour tag.
  EXPECT_EQ(segments[0].rfind("{color;ff0000;", 0), 0u) << segments[0];
  EXPECT_EQ(segments[1].rfind("{color;00ff00;护卫令 X1}", 0), 0u) << segments[1];
}

TEST_F(GradeTestTest, TheSweepAsksFirstAndATickedBoxSendsEveryRowAtOnce) {
  Open<GradeTestView>(ViewName::GradeTestView);
  auto* sweep = Open<GradeTestSweepView>(ViewName::GradeTestSweepView);
  ASSERT_TRUE(sweep && sweep->GetList());
  // Looks the button up by row number, counted from 1, at every use, so no node is held while
  // windows open and close. A missing row or layout gives null, which the click's ASSERT then
  // reports.
  auto row_button = [&](int i) {
    auto* row = sweep->GetList()->GetItemAt(i);
    engine::Node* layout = row ? row->GetChildByName("layout_sweep_item") : nullptr;
    return layout ? layout->GetChildByName("btn") : nullptr;
  };
  // The alert belongs to the data and is shared by the rows, so a box ticked for one row holds for
  // the others.
  Alert* alert = data().GetAlertWnd();
  ASSERT_TRUE(h.Click(row_button(2)));
  h.Step(5);
  ASSERT_TRUE(alert->IsOpen());
  EXPECT_TRUE(h.Sent<CSGradeTestSweepReq>().empty());
  // The mark joins the names of several costs, so finding it shows that both of row 2's costs are
  // in the question.
  EXPECT_NE(Plain(alert->GetNode<engine::RichText>("rich_alert_content")).find("、"), std::string::npos);
  ASSERT_TRUE(h.Click(alert->GetNode<engine::Button>("btn_alert_ok")));
  h.Step(3);
  ASSERT_EQ(h.Sent<CSGradeTestSweepReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSGradeTestSweepReq>().back().index(), 2);
  // The confirmed sweep closes the entry window beneath, while the sweep window stays for another
  // row.
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::GradeTestView));
  EXPECT_TRUE(sweep->IsOpen());  // the sweep window itself stays

  // Ticked once, every row's button sends without asking (red costs included).
  ASSERT_TRUE(h.Click(row_button(1)));
  h.Step(5);
  ASSERT_TRUE(alert->IsOpen());
  ASSERT_TRUE(h.Click(alert->GetNode("layout_nolonger")));
  ASSERT_TRUE(alert->GetIsNolongerTips());
  // The tick counts even though this question is cancelled, and cancelling sends nothing for row
  // 1.
  ASSERT_TRUE(h.Click(alert->GetNode<engine::Button>("btn_alert_cancel")));
  h.Step(3);
  // Rows are pressed out of order so that each request must carry the index of its own row. The
  // role has no gold, so row 3's 100 diamonds cannot be met and its request goes out all the same.
  for (int i : {3, 1, 2}) {
    ASSERT_TRUE(h.Click(row_button(i)));
    h.Step(3);
    EXPECT_FALSE(alert->IsOpen());
  }
  std::vector<int> indexes;
  for (const CSGradeTestSweepReq& r : h.Sent<CSGradeTestSweepReq>()) indexes.push_back(r.index());
  // The leading 2 is the confirmed sweep and the rest are the unasked ones; the cancelled press on
  // row 1 has left no entry between them.
  EXPECT_EQ(indexes, (std::vector<int>{2, 3, 1, 2}));
}

// ---- the guard panel ----

TEST_F(GradeTestTest, ATrialSceneOpensThePanelAndAnyOtherSceneClosesIt) {
  EXPECT_EQ(ctrl().GetFightView(), nullptr);  // made on first use
  EnterScene(8, 8);
  auto* panel = ctrl().GetFightView();
  ASSERT_TRUE(panel && panel->IsOpen());
  EXPECT_TRUE(Shown(panel, "btn_flush_monster"));
  EXPECT_FALSE(Shown(panel, "btn_flush_monster_ios"));
  EXPECT_FALSE(Shown(panel, "btn_key_palce"));
  EXPECT_EQ(panel->GetNode<engine::Text>("txt_name_1")->GetString(), "试炼护卫");
  EXPECT_EQ(panel->GetNode<engine::Text>("txt_name_2")->GetString(), "精英试炼护卫");
  // The panel's auto-fight button stands in for the HUD's, which the trial hides.
  engine::Node* hud_auto_fight = XuiBaseView::GetUiRoot()->FindDescendantByName("img_auto_fight");
  ASSERT_TRUE(hud_auto_fight);
  EXPECT_FALSE(hud_auto_fight->IsVisible());
  // The panel registers its buttons in the shared table by type, so other code can reach them
  // without knowing the panel.
  EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::GRADE_TEST_BTN2), panel->GetNode("btn_buy_2"));
  EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::GRADE_TEST_BEGIN_BTN),
            panel->GetNode("btn_flush_monster"));

  PushGuards(2, 1);
  ASSERT_TRUE(panel->GetFreeBar(1) && panel->GetFreeBar(2));
  EXPECT_EQ(panel->GetFreeBar(1)->GetNumber(), 2);
  EXPECT_EQ(panel->GetFreeBar(2)->GetNumber(), 1);

  ASSERT_TRUE(h.Click(panel->GetNode<engine::Button>("btn_buy_1")));
  // Pressing the guard's picture asks for a summon without gold, while the button beside it asks
  // for one with gold; `use_gold` is 0 and 1 accordingly.
  ASSERT_TRUE(h.Click(panel->GetNode("img_bg_2")));
  const std::vector<CSSummonMonsterReq> summons = h.Sent<CSSummonMonsterReq>();
  ASSERT_EQ(summons.size(), 2u);
  EXPECT_EQ(summons[0].monster_index(), 1);
  EXPECT_EQ(summons[0].use_gold(), 1);
  EXPECT_EQ(summons[1].monster_index(), 2);
  EXPECT_EQ(summons[1].use_gold(), 0);

  EnterScene(8, 0);  // the same map outside the trial
  EXPECT_FALSE(panel->IsOpen());
  EnterScene(8, 8);
  // Coming back before the release reuses the same panel, so the pointer from the first entry is
  // still good.
  EXPECT_TRUE(panel->IsOpen());
  EnterScene(1, 0);
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_TRUE(hud_auto_fight->IsVisible());
  // From here on `panel` is gone and must not be used.
  h.Advance(6);  // released after the close
  h.Step(2);
  // The entries have to go with the panel, or the table would hand out nodes that no longer exist.
  EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::GRADE_TEST_BTN1), nullptr);
  EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::GRADE_TEST_BEGIN_BTN), nullptr);
}

TEST_F(GradeTestTest, OnlyTheStoreReviewSkinShowsAndEitherTakesOnePressPerShowing) {
  for (const bool audit : {false, true}) {
    SCOPED_TRACE(audit);
    // Set before the scene is entered, because the skin is picked when the panel is built.
    Globals().IS_AUDIT_VERSION = audit;
    EnterScene(8, 8);
    // Fetched again in each round, since the panel of the round before has been released.
    auto* panel = ctrl().GetFightView();
    ASSERT_TRUE(panel && panel->IsOpen());
    const char* skin = audit ? "btn_flush_monster_ios" : "btn_flush_monster";
    EXPECT_TRUE(Shown(panel, skin));
    // Two booleans that differ mean exactly one of the two buttons is on show.
    EXPECT_NE(Shown(panel, "btn_flush_monster"), Shown(panel, "btn_flush_monster_ios"));
    EXPECT_EQ(panel->GetFlushButton(), panel->GetNode(skin));
    const std::size_t before = h.Sent<CSRefreshMonsterReq>().size();
    ASSERT_TRUE(h.Click(panel->GetNode(skin)));
    // The result of this click is not checked, as a disabled button may refuse it; the request
    // count below is what matters.
    h.Click(panel->GetNode(skin));  // disabled after one press
    EXPECT_EQ(h.Sent<CSRefreshMonsterReq>().size(), before + 1);
    // The press disables both skins, the hidden one as well.
    for (const char* name : {"btn_flush_monster", "btn_flush_monster_ios"})
      EXPECT_FALSE(panel->GetNode<engine::Widget>(name)->IsEnabled()) << name;
    // Shown again, it takes one press again.
    EnterScene(1, 0);
    EnterScene(8, 8);
    ASSERT_TRUE(h.Click(panel->GetNode(skin)));
    EXPECT_EQ(h.Sent<CSRefreshMonsterReq>().size(), before + 2);
    EnterScene(1, 0);
    h.Advance(6);  // released, so the next build picks its skin again
    h.Step(2);
  }
}

TEST_F(GradeTestTest, SummonTitlesFollowTheTokenItemOnly) {
  EnterScene(8, 8);
  auto* panel = ctrl().GetFightView();
  ASSERT_TRUE(panel);
  // Reads the title at each call, so a check sees the present text and not one from before the bag
  // changed.
  auto title = [&](int slot) {
    return panel->GetNode<engine::Button>("btn_buy_" + std::to_string(slot))->GetTitleText();
  };
  // With no token in the bag the titles give the price in diamonds, 20 for the first guard and 50
  // for the second.
  EXPECT_EQ(title(1), "20钻石");
  EXPECT_EQ(title(2), "50钻石");
  AddToken(kToken1, 41);
  EXPECT_EQ(title(1), "护卫令*1");
  EXPECT_EQ(title(2), "50钻石");
  // The second token is a separate item with a count of 1, so the title adds up counts over the
  // bag: 1 + 1 = 2.
  AddToken(kToken1, 42);
  EXPECT_EQ(title(1), "护卫令*2");
  AddToken(2001, 43);  // another item changes no title
  EXPECT_EQ(title(1), "护卫令*2");
  RemoveToken(41);
  RemoveToken(42);
  EXPECT_EQ(title(1), "20钻石");  // the last token left: the price at once
  PushGuards(0, 0);               // free counts leave the titles
  EXPECT_EQ(title(1), "20钻石");
}

TEST_F(GradeTestTest, TheAutoFightButtonTogglesAndClosingStopsAutoFight) {
  EnterScene(8, 8);
  auto* panel = ctrl().GetFightView();
  MainRole* role = Scene::Instance->GetMainRole();
  ASSERT_TRUE(panel && role);
  auto* icon = panel->GetNode<engine::ImageView>("lab_fight");
  ASSERT_TRUE(icon);
  // Each press turns auto-fight the other way. Role, icon and effect are checked together, as the
  // picture shows what the next press would do.
  ASSERT_TRUE(h.Click(panel->GetNode("img_fight")));
  h.Step();
  EXPECT_TRUE(role->GetIsAutoFight());
  EXPECT_EQ(icon->GetPath(), "res/xui/skill/auto_fight_cancel.png");
  ASSERT_TRUE(panel->GetAutoFightEffect());
  EXPECT_TRUE(panel->GetAutoFightEffect()->IsPlaying());
  ASSERT_TRUE(h.Click(panel->GetNode("img_fight")));
  h.Step();
  EXPECT_FALSE(role->GetIsAutoFight());
  EXPECT_EQ(icon->GetPath(), "res/xui/skill/auto_fight.png");
  EXPECT_FALSE(panel->GetAutoFightEffect()->IsPlaying());

  // The panel must follow the role's own state, not just its own button, or the icon would be
  // wrong after a change made elsewhere.
  role->SetIsAutoFight(true);  // started elsewhere
  h.Step();
  EXPECT_EQ(icon->GetPath(), "res/xui/skill/auto_fight_cancel.png");
  // Auto-fight is still on at this point, so the check that follows shows that closing the panel
  // switched it off.
  ctrl().CloseGradeTestFightView();
  h.Step();
  EXPECT_FALSE(role->GetIsAutoFight());
}

TEST_F(GradeTestTest, TheNavigationAreaHidesThePanelWhileItIsOpen) {
  EnterScene(8, 8);
  auto* panel = ctrl().GetFightView();
  ASSERT_TRUE(panel && panel->GetRootNode());
  // `true` means that the navigation area has opened. The panel's root is hidden, but the panel
  // itself is not closed.
  GlobalEventSystem::Fire(MainUIEventType::BOTTOMAREA_TOGGLE, true);
  EXPECT_FALSE(panel->GetRootNode()->IsVisible());
  GlobalEventSystem::Fire(MainUIEventType::BOTTOMAREA_TOGGLE, false);
  EXPECT_TRUE(panel->GetRootNode()->IsVisible());
  // Closed, it no longer follows the area; opened again, it shows.
  ctrl().CloseGradeTestFightView();
  // The area is reported open while the panel is closed and no `false` follows, so a panel that
  // still listened, or kept its old visibility, would come back hidden.
  GlobalEventSystem::Fire(MainUIEventType::BOTTOMAREA_TOGGLE, true);
  ctrl().OpenGradeTestFightView();
  h.Step();
  EXPECT_TRUE(panel->GetRootNode()->IsVisible());
}

}  // namespace
