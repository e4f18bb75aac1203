// The dice board page: the roll's walk round the ring (forwards across a lap, backwards, onto
// its own cell, to a lap far off), the arrival, the facings, the cells a short board leaves empty, the lap chests
// and their tip, the second roll's panel, a flush and a release during a walk, and the dice
// purchase window; and the figure's moves on its stage.
#include <gtest/gtest.h>

#include "engine/game_scene.h"

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "core/action_type.h"
#include "core/game_math.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_richman_page.h"
#include "game/back_stage_activity/quick_buy_rich_man.h"
#include "game/back_stage_activity/rich_man_scene.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "runtime/runner.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
using Page = BackStageRichmanPage;
using Step = RichManFigure::Step;

// Laps 0 and 1 show item 1001 on every cell, lap 2 item 1002 on cells 1 and 2; 20 cells show.
// Chest 1 holds one award, chest 2 two; chests 3-5 have no entry.
const char* kCfg =
    "{act_name = 'r', act_desc = 'rules', end_time = 4102444800, config = {everyRechargeNum = 100, buyOneCost = 20,"
    " circleGridNum = 20, maxCircleNum = 2, AwardsList = {"
    "{circleList = {0, 1}, awards = {{award = {type = 0, id = 1001, count = 1}, idxList = {1, 2, 3, 4, 5, 6, 7, 8, 9,"
    " 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}}}},"
    "{circleList = {2}, awards = {{award = {type = 0, id = 1002, count = 1}, idxList = {1, 2}}}}},"
    " CircleAward = {{needCircle = 1, awards = {{type = 0, id = 1001, count = 1}}},"
    " {needCircle = 3, awards = {{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 2}}}}}}";

// Drives the page from both ends: Data and Result play the server's records and answers, clicks
// play the player, and h.Advance lets the walk run. What the page does is read back from its
// nodes, from the figure's step record and from the requests it sent.
class BackStageRichManPageTest : public BackStageTest {
 protected:
  // The act is opened and configured before a test sends its record, because the board has nowhere
  // to keep a record that comes ahead of its configuration.
  void SetUp() override {
    BackStageTest::SetUp();
    OpenActs({{ID::RICH_MAN, 4}});
    Config(ID::RICH_MAN, 4, kCfg);
  }
  // With everyRechargeNum at 100, the 250 charged gives two dice; one bought and none used makes
  // three to roll. Chest states go in by chest order: 1 is claimable, 2 already fetched, 0
  // neither.
  static BsActData Board(int circle, int pos, const std::vector<int>& chests = {0, 0, 0, 0, 0}) {
    BsActData d;
    d.set_act_id(ID::RICH_MAN);
    BsRichManData* r = d.mutable_rich_man();
    r->set_charge_money(250);
    r->set_buy_cnt(1);
    r->set_used_cnt(0);
    r->set_circle(circle);
    r->set_pos(pos);
    for (int s : chests) r->add_circle_awards_state(s);
    return d;
  }
  // `oper` 1 is the plain roll and 5 the second roll. The target comes from `circle` and `pos`,
  // not from `num`: the walk cases keep num at 4 while covering four, three or no cells.
  static BsActResult Roll(int oper, int circle, int pos, int num = 4) {
    BsActResult r;
    r.set_act_id(ID::RICH_MAN);
    BsRichManResult* m = r.mutable_rich_man();
    m->set_oper_type(oper);
    m->set_num(num);
    m->set_used_cnt(1);
    m->set_circle(circle);
    m->set_pos(pos);
    return r;
  }
  // Returns null when the page is not the expected type, so callers assert on the result. The
  // checks in here are EXPECTs because a gtest ASSERT cannot be used in a function that returns a
  // value.
  Page* OpenPage() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::RICH_MAN));
    h.Step(5);
    Page* p = dynamic_cast<Page*>(ctrl->GetView()->GetPage(ID::RICH_MAN));
    EXPECT_TRUE(p && p->GetFigure());
    // Drops what opening the window sent, so the first Sent() of a test holds only what the test
    // itself caused.
    Requests();
    return p;
  }
  // The (award_index, oper_type) of the dice board's requests since the last call.
  std::vector<std::pair<int, int>> Sent() {
    // Reading takes the requests away, including those of other kinds or acts that the filter
    // leaves out. A test therefore calls this after each action whose requests it wants to tell
    // apart.
    std::vector<std::pair<int, int>> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE && r.act_id() == ID::RICH_MAN)
        out.push_back({r.award_index(), r.oper_type()});
    return out;
  }
  // The cells the figure arrived on since the record's step `from`.
  static std::vector<int> Walked(const Page& p, std::size_t from) {
    // Only finished moves count, each matched to a cell by exact position. Being put on a cell
    // directly adds nothing here, which is how the tests tell a walk from a jump.
    std::vector<int> cells;
    const auto& rec = p.GetFigure()->GetRecord();
    for (std::size_t i = from; i < rec.size(); ++i) {
      if (rec[i].kind != Step::Kind::MoveEnd) continue;
      // Stays 0 when a move ended on no cell, so a stray stop fails the comparison instead of
      // vanishing from the list.
      int cell = 0;
      for (int c = 1; c <= Page::kCells; ++c)
        if (p.CellAt(c) && p.CellAt(c)->GetPosition() == rec[i].pos) cell = c;
      cells.push_back(cell);
    }
    return cells;
  }
  engine::Node* Node(std::string_view n) { return ctrl->GetView()->GetNode(n); }
  std::string TextOf(std::string_view n) {
    auto* t = ctrl->GetView()->GetNode<engine::Text>(n);
    return t ? t->GetString() : "<none>";
  }
  // The two roll buttons must switch together, so each call also checks that they agree and then
  // answers for both.
  bool RollEnabled() {
    auto* b = ctrl->GetView()->GetNode<engine::Button>("btn_use_dices");
    auto* b2 = ctrl->GetView()->GetNode<engine::Button>("btn_use_dices2");
    EXPECT_TRUE(b && b2);
    EXPECT_EQ(b && b->IsEnabled(), b2 && b2->IsEnabled());
    return b && b->IsEnabled();
  }
};

TEST_F(BackStageRichManPageTest, ARollWalksEveryCellToItsTargetThenFacesAttacksAndReportsTheArrival) {
  Data(Board(0, 22));
  Page* p = OpenPage();
  ASSERT_TRUE(p);
  // The index counts from zero across laps, circle * 24 + pos - 1: lap 0 cell 22 is 0 + 22 - 1 =
  // 21.
  EXPECT_EQ(p->GetFigureIndex(), 21);
  EXPECT_EQ(p->GetFigure()->GetPos(), p->CellAt(22)->GetPosition()) << "the flush puts the figure on its cell";
  EXPECT_EQ(p->GetFigure()->GetModelId(), Page::kFigureModel);
  EXPECT_EQ(TextOf("txt_guzi_num"), "X3") << "2 own + 1 bought - 0 used";
  // A press only sends a request; the walk waits for the answer. Nothing has been answered yet, so
  // the second button still takes its press right after the first.
  ASSERT_TRUE(h.Click(Node("btn_use_dices")));
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{1, 1}}));
  ASSERT_TRUE(h.Click(Node("btn_use_dices2")));
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{1, 5}}));

  struct Case {
    const char* what;
    int circle, pos;
    std::vector<int> cells;
  };
  // The order matters, since each case starts where the one before left the figure. It goes from
  // index 21 to 24 + 2 - 1 = 25 through 22, 23, 24 and 25, which are cells 23, 24, 1 and 2. Then
  // it goes back from 25 to 22 through cells 1, 24 and 23, stays on 22, and last jumps to 24000 +
  // 5 - 1 = 24004.
  const Case cases[] = {
      {"lap 0 cell 22 to lap 1 cell 2 crosses the lap", 1, 2, {23, 24, 1, 2}},
      {"a lower index walks backwards", 0, 23, {1, 24, 23}},
      {"a roll onto the figure's own cell arrives at once", 0, 23, {}},
      {"a lap far off is reached at once, not walked", 1000, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The step record grows over the whole test, so its length now marks where this case begins.
    const std::size_t from = p->GetFigure()->GetRecord().size();
    Result(Roll(1, c.circle, c.pos));
    EXPECT_FALSE(RollEnabled()) << "both roll buttons wait for the walk";
    EXPECT_TRUE(p->GetDice()->IsVisible());
    // Stops 0.05 s short of the end of the dice's two jumps and the delay after them, the last
    // moment at which the figure must still be standing.
    h.Advance(2 * Page::kJumpSeconds + Page::kWalkDelay - 0.05);
    EXPECT_TRUE(Sent().empty()) << "nothing before the dice land";
    EXPECT_TRUE(Walked(*p, from).empty());
    // Makes up the 0.05 s held back, then allows one step per cell, one more step and a small
    // margin. An empty list still gets that extra step, enough for an arrival without a walk.
    h.Advance(0.05 + (c.cells.size() + 1) * Page::kStepSeconds + 0.1);
    EXPECT_EQ(Walked(*p, from), c.cells);
    EXPECT_EQ(p->GetFigureIndex(), c.circle * 24 + c.pos - 1);
    EXPECT_EQ(p->GetFigure()->GetPos(), p->CellAt(c.pos)->GetPosition());
    EXPECT_TRUE(RollEnabled());
    EXPECT_FALSE(p->GetDice()->IsVisible());
    // The arrival request is operation 2 with index 0. It is due in the cases without a walk too,
    // and Sent() would show a second one.
    EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{0, 2}})) << "the arrival, once";
    // The arrival: the cell's facing, then the attack in it.
    const auto& rec = p->GetFigure()->GetRecord();
    // Guards the size() - 2 below, which is unsigned and would wrap round on a shorter record.
    ASSERT_GE(rec.size(), 2u);
    const int dir = Page::DirOfCell(c.pos);
    EXPECT_EQ(rec[rec.size() - 2].kind, Step::Kind::Face);
    EXPECT_EQ(rec[rec.size() - 2].dir, dir);
    EXPECT_EQ(rec.back().kind, Step::Kind::Action);
    EXPECT_EQ(rec.back().action, ActionType::Atk);
    EXPECT_EQ(rec.back().dir, dir);
  }
  // The lap text shows the true lap, though the configuration's maxCircleNum is 2.
  EXPECT_EQ(TextOf("txt_my_circle"), "1000");
}

TEST_F(BackStageRichManPageTest, TheFigureFacesByItsCellAndAShortBoardLeavesItsLastCellsEmpty) {
  Data(Board(0, 1));
  Page* p = OpenPage();
  ASSERT_TRUE(p);
  struct Case {
    int pos, dir;
  };
  // Both end cells of each side are tried, as a wrong boundary would show there first: 1 to 4 face
  // up, 5 to 12 right, 13 to 16 down and 17 to 24 left.
  for (const Case& c : {Case{1, GameMath::DirUp}, Case{4, GameMath::DirUp}, Case{5, GameMath::DirRight},
                        Case{12, GameMath::DirRight}, Case{13, GameMath::DirDown}, Case{16, GameMath::DirDown},
                        Case{17, GameMath::DirLeft}, Case{24, GameMath::DirLeft}}) {
    Data(Board(0, c.pos));
    // A flush puts the figure straight on the record's cell, so position and facing can be read
    // without advancing time.
    p->UpdateData({});
    EXPECT_EQ(p->GetFigure()->GetDir(), c.dir) << "cell " << c.pos;
    EXPECT_EQ(p->GetFigure()->GetPos(), p->CellAt(c.pos)->GetPosition()) << "cell " << c.pos;
  }
  // circleGridNum 20: cells 21-24 stay empty.
  for (int i = 1; i <= Page::kCells; ++i) {
    // An empty cell holds no item data, so the pointer is null and counts as id 0. The
    // configuration names awards for all 24 cells; circleGridNum alone cuts the last four.
    const ItemDataWrapper* item = p->CellAt(i)->GetDataAs<ItemDataWrapper>();
    EXPECT_EQ(item ? item->item_id : 0, i <= 20 ? 1001 : 0) << "cell " << i;
  }
  // A lap past the last shows the last lap's awards.
  Data(Board(5, 3));
  // No UpdateData this time: the record by itself refreshes the cells, the lap text and the bar.
  // Lap 2's group covers cells 1 and 2 only, so cell 3 loses the item it showed before.
  EXPECT_EQ(p->CellAt(1)->GetDataAs<ItemDataWrapper>()->item_id, 1002);
  EXPECT_FALSE(p->CellAt(3)->GetDataAs<ItemDataWrapper>());
  EXPECT_EQ(TextOf("txt_my_circle"), "5");
  auto* bar = ctrl->GetView()->GetNode<engine::LoadingBar>("prog9_richman_reward");
  ASSERT_TRUE(bar);
  // Five laps out of two would be 250 percent; the bar stops at its full value.
  EXPECT_DOUBLE_EQ(bar->GetPercent(), 100) << "five laps of two";
}

TEST_F(BackStageRichManPageTest, AClaimableChestIsFetchedAndAnyOtherOpensItsAwardTip) {
  // Lap 1 with chest 1 claimable and chest 2 already fetched, so the effect and the fetched mark
  // each have one chest where they show and one where they don't.
  Data(Board(1, 3, {1, 2, 0, 0, 0}));
  Page* p = OpenPage();
  ASSERT_TRUE(p);
  EXPECT_EQ(TextOf("txt_richman_finish1"), "完成1圈");
  EXPECT_EQ(TextOf("txt_richman_finish2"), "完成3圈");
  EXPECT_EQ(TextOf("txt_richman_finish3"), "完成3圈") << "no entry: the layout's text stays";
  EXPECT_TRUE(p->GetChestEffect(1)->IsVisible());
  EXPECT_FALSE(p->GetChestEffect(2)->IsVisible());
  EXPECT_FALSE(Node("img_richman_fetch1")->IsVisible());
  EXPECT_TRUE(Node("img_richman_fetch2")->IsVisible());
  EXPECT_FALSE(Node("layout_touch_richman")->IsVisible());

  ASSERT_TRUE(h.Click(Node("btn_lap_chest_1")));
  // The request carries the chest number as index and 4 as operation. The click must not open the
  // tip as well.
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{1, 4}}));
  EXPECT_FALSE(Node("layout_touch_richman")->IsVisible());

  struct Case {
    int chest;
    int awards;  // in the tip: chest 2's own two, chest 4 (no entry) chest 1's one
  };
  for (const Case& c : {Case{2, 2}, Case{4, 1}}) {
    ASSERT_TRUE(h.Click(Node("btn_lap_chest_" + std::to_string(c.chest)))) << c.chest;
    EXPECT_TRUE(Sent().empty()) << "chest " << c.chest << " is not claimable";
    EXPECT_TRUE(Node("layout_touch_richman")->IsVisible());
    ASSERT_TRUE(p->GetTipList());
    EXPECT_EQ(p->GetTipList()->GetCount(), c.awards);
    // Each award takes 76 and each gap 8, so two awards give 160 and one gives 76. The background
    // adds 36, making 196 and 112.
    const double w = 76.0 * c.awards + 8.0 * (c.awards - 1);
    EXPECT_DOUBLE_EQ(p->GetTipList()->GetView()->GetContentSize().width, w);
    EXPECT_DOUBLE_EQ(Node("reward_richman_bg")->GetContentSize().width, w + 36);
    // The tip's place is worked out from the clicked chest's own position, so the offsets hold for
    // either chest.
    const engine::Vec2 chest = Node("btn_lap_chest_" + std::to_string(c.chest))->GetPosition();
    EXPECT_EQ(Node("layout_richman_reward_tips")->GetPosition(), (engine::Vec2{chest.x + 460, chest.y + 100}));
    // A tap on the full layer closes the tip, and the next round starts from a hidden layer, so
    // its visibility check proves that its own click opened it.
    ASSERT_TRUE(h.Click(Node("layout_touch_richman")));
    EXPECT_FALSE(Node("layout_touch_richman")->IsVisible());
  }
  // A fetch answer turns the chest's effect off and its mark on.
  BsActResult fetched;
  fetched.set_act_id(ID::RICH_MAN);
  fetched.mutable_rich_man()->set_oper_type(4);
  // The index counts chests from 1, and state 2 is the fetched one. The page changes on the
  // answer, with no new record sent.
  fetched.mutable_rich_man()->set_idx(1);
  fetched.mutable_rich_man()->set_state(2);
  Result(fetched);
  EXPECT_FALSE(p->GetChestEffect(1)->IsVisible());
  EXPECT_TRUE(Node("img_richman_fetch1")->IsVisible());
}

TEST_F(BackStageRichManPageTest, ASecondRollListsItsAwardsAndPutsTheFigureAtOnce) {
  Data(Board(0, 22));
  Page* p = OpenPage();
  ASSERT_TRUE(p);
  const std::size_t from = p->GetFigure()->GetRecord().size();
  // Lap 2 cell 1 is index 2 * 24 + 1 - 1 = 48, far enough from the starting 21 that a walk would
  // leave many steps in the record.
  BsActResult r = Roll(5, 2, 1);
  for (auto [circle, pos] : {std::pair{0, 5}, std::pair{2, 3}, std::pair{7, 2}, std::pair{1, 30}}) {
    BsRichManCell* c = r.mutable_rich_man()->add_get_award_list();
    c->set_circle(circle);
    c->set_pos(pos);
  }
  Result(r);
  EXPECT_TRUE(Node("layout_touch_richman2")->IsVisible());
  ASSERT_TRUE(p->GetGotGrid());
  // Lap 2 cell 3 has no award and cell 30 is no cell: both skipped; lap 7 shows lap 2's.
  ASSERT_EQ(p->GetGotGrid()->GetCount(), 2);
  // The grid keeps the answer's order: lap 0 cell 5 comes first with 1001, then lap 7 cell 2 with
  // 1002. The entries must be ItemDataWrapper values, as any_cast throws on another type.
  EXPECT_EQ(std::any_cast<ItemDataWrapper>(p->GetGotGrid()->GetDataList()[0]).item_id, 1001);
  EXPECT_EQ(std::any_cast<ItemDataWrapper>(p->GetGotGrid()->GetDataList()[1]).item_id, 1002);
  EXPECT_EQ(p->GetFigureIndex(), 48);
  EXPECT_EQ(p->GetFigure()->GetPos(), p->CellAt(1)->GetPosition());
  EXPECT_EQ(p->GetFigure()->GetDir(), GameMath::DirUp);
  // Lets time pass before looking, so that a walk or an arrival wrongly queued by the answer has a
  // chance to show.
  h.Advance(1.5);
  EXPECT_TRUE(Walked(*p, from).empty()) << "no walk";
  EXPECT_TRUE(Sent().empty()) << "no arrival";
  // A tap on the layer outside the awards hides them, as the close button does.
  const engine::Rect layer = Node("layout_touch_richman2")->GetBoundingBoxInWorld();
  // Three units in from the layer's corner lies on the layer but clear of the award panel.
  h.TapAt({layer.origin.x + 3, layer.origin.y + 3});
  h.Step();
  EXPECT_FALSE(Node("layout_touch_richman2")->IsVisible());
  Node("layout_touch_richman2")->SetVisible(true);  // shown again: now the close button
  ASSERT_TRUE(h.Click(Node("btn_richman_closeget")));
  EXPECT_FALSE(Node("layout_touch_richman2")->IsVisible());
}

TEST_F(BackStageRichManPageTest, AFlushDuringAWalkPutsTheFigureAtOnceAndAReleaseStopsTheWalk) {
  Data(Board(0, 22));
  Page* p = OpenPage();
  ASSERT_TRUE(p);
  Result(Roll(1, 1, 2));
  // Runs past the dice and 0.15 s into the four-cell walk from cell 22 to lap 1 cell 2.
  h.Advance(2 * Page::kJumpSeconds + Page::kWalkDelay + 0.15);
  // Makes sure the walk really is under way; otherwise the flush below would interrupt nothing and
  // the test would prove little.
  ASSERT_TRUE(p->GetFigure()->IsMoving() || !p->GetWalkQueue().empty());
  // The answer has already moved the record to cell 2, so the flush puts the figure there while
  // the walk's remaining moves are still queued.
  p->UpdateData({});
  EXPECT_EQ(p->GetFigure()->GetPos(), p->CellAt(2)->GetPosition()) << "put on the record's cell";
  h.Advance(1.0);
  EXPECT_EQ(p->GetFigure()->GetPos(), p->CellAt(2)->GetPosition()) << "the queued moves ran to the same cell";
  // The flush neither swallows the arrival nor doubles it.
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{0, 2}}));

  // Closed mid-walk: the walk still ends and reports its arrival; once the window lets go of its
  // widgets, the page leaves the frame loop and sends nothing more.
  Result(Roll(1, 1, 8));
  h.Advance(2 * Page::kJumpSeconds + Page::kWalkDelay + 0.15);
  // Closing leaves the page and its figure working, which is why the walk can finish in the next
  // second.
  ViewManager::Instance->Close(ViewName::BackStageActivity);
  h.Advance(1.0);
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{0, 2}}));
  // The closed page still takes answers, so this one starts another walk for the release to cut
  // short.
  Result(Roll(1, 1, 14));
  h.Advance(2 * Page::kJumpSeconds + Page::kWalkDelay + 0.15);
  // Release, unlike Close, takes the widgets away. The page object itself is still there to be
  // asked: it has let its figure go and must have left the runner list, or its next update would
  // work on a figure that no longer exists.
  ctrl->GetView()->Release();
  h.Step(3);
  ASSERT_TRUE(RunnerList::Current());
  EXPECT_FALSE(RunnerList::Current()->Has(p));
  EXPECT_FALSE(p->GetFigure());
  // Long enough for a leftover walk to end, had one survived, and report its arrival.
  h.Advance(2.0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BackStageRichManPageTest, TheDicePurchaseShowsOneDiesPriceAndBuysTheCountChosen) {
  Data(Board(0, 22));
  Page* p = OpenPage();
  ASSERT_TRUE(p);
  p->BuyDiceNum();
  h.Step(3);
  auto* w = h.Window<QuickBuyRichMan>(ViewName::QuickBuyRichMan);
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->IsOpen());
  // The price of one die comes from buyOneCost in the configuration, not from the record.
  EXPECT_EQ(w->GetCost(), 20);
  auto text = [&](std::string_view n) {
    auto* t = w->GetNode<engine::Text>(n);
    return t ? t->GetString() : "<none>";
  };
  EXPECT_EQ(text("txt_quick_price"), "20");
  // The count starts at 1, so adding 2 makes three dice, and 3 * 20 gives the total of 60.
  w->AddCount(2);
  EXPECT_EQ(text("txt_quick_total"), "60");
  ASSERT_TRUE(h.Click(w->GetNode("btn_quick_buy")));
  h.Step(3);
  // The first 3 is the number of dice, the second the purchase operation.
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{3, 3}}));
  EXPECT_FALSE(w->IsOpen());
  // The answer: the dice bought move the count.
  BsActResult bought;
  bought.set_act_id(ID::RICH_MAN);
  bought.mutable_rich_man()->set_oper_type(3);
  // buy_cnt is the total bought so far, not the amount of this purchase: the old 1 plus 3 makes 4,
  // and 2 own + 4 bought - 0 used shows as X6.
  bought.mutable_rich_man()->set_buy_cnt(4);
  Result(bought);
  EXPECT_EQ(TextOf("txt_guzi_num"), "X6");
  // A flush that names no price offers nothing: the buy stays off and sends nothing.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::QuickBuyRichMan));
  // The bare number 5 stands where the window looks for a named price, so it must count as no
  // price at all and not as 5.
  ViewManager::Instance->FlushView(ViewName::QuickBuyRichMan, 0, "param", nlohmann::json(5));
  h.Step(3);
  auto* buy = w->GetNode<engine::Button>("btn_quick_buy");
  ASSERT_TRUE(buy);
  EXPECT_FALSE(buy->IsEnabled());
  EXPECT_EQ(text("txt_quick_price"), "");
  // Calls the handler directly, past the disabled button, so the handler itself must refuse to buy
  // without a price.
  w->OnClickBuy();
  h.Step(2);
  EXPECT_TRUE(Sent().empty());
}

// Steps the figure by hand with chosen frame times and no page around it, so that each position
// can be worked out exactly.
TEST(RichManFigureTest, QueuedMovesRunOneAfterAnotherAndALongFrameEndsOnlyTheMoveUnderWay) {
  engine::RefPtr<RichManScene> scene = RichManScene::create();
  scene->SetViewRect(0, 0, 300, 200);
  RoleVo vo;
  vo.SetAttr(OBJ_ATTR::ENTITY_MODEL_ID, Page::kFigureModel);
  std::unique_ptr<RichManFigure> f = RichManFigure::New(vo, scene.get());
  f->Init();
  ASSERT_TRUE(f->GetView());
  EXPECT_EQ(f->GetView()->GetParent(), scene.get());
  EXPECT_TRUE(scene->IsClippingEnabled());
  int ends = 0;
  // The counter is captured by reference and counts finished moves, one call for each.
  f->SetEndMoveCallBack([&] { ++ends; });
  f->SetRealPos(0, 0);
  f->AppendConcatAction(ActionType::Move, {10, 0}, 0.1);
  f->AppendConcatAction(ActionType::Move, {10, 20}, 0.1);
  EXPECT_EQ(f->QueuedMoves(), 2u);
  // The first move turns the figure as soon as it is queued, before any update has run.
  EXPECT_EQ(f->GetDir(), GameMath::DirRight);
  f->Update(0, 0.05);
  // Half of the 0.1 s move has passed, so the figure is halfway from x 0 to x 10.
  EXPECT_EQ(f->GetPos(), (engine::Vec2{5, 0}));
  // A hitch of a whole second: the move under way ends, the next starts from its end, no catch-up.
  f->Update(0, 1.0);
  EXPECT_EQ(ends, 1);
  // The move needed only 0.05 s more; the other 0.95 s is thrown away, so the second move has not
  // advanced at all.
  EXPECT_EQ(f->GetPos(), (engine::Vec2{10, 0}));
  EXPECT_EQ(f->GetDir(), GameMath::DirUp) << "turned to the next move";
  // Put elsewhere during a move: the move goes on from there.
  f->SetRealPos(10, 40);
  f->Update(0, 0.05);
  // The move keeps its target and its time. Halfway through, a figure put at y 40 and bound for y
  // 20 stands at 30.
  EXPECT_EQ(f->GetPos(), (engine::Vec2{10, 30}));
  f->Update(0, 0.05);
  // The second half of the time ends the move at its target, and with the queue empty the figure
  // falls back to standing.
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(f->IsMoving());
  EXPECT_EQ(f->GetAction(), ActionType::Stand);
  f->DoAction(ActionType::Atk, 0.1, GameMath::DirLeft);
  EXPECT_EQ(f->GetAction(), ActionType::Atk);
  // Twice the attack's length, so it is certainly over. The stand that follows keeps the attack's
  // facing.
  f->Update(0, 0.2);
  EXPECT_EQ(f->GetAction(), ActionType::Stand) << "the attack ends in a stand";
  EXPECT_EQ(f->GetDir(), GameMath::DirLeft);
  // Deleting the figure must also take its view out of the scene, or the scene would keep drawing
  // a figure nobody moves.
  f->DeleteMe();
  EXPECT_FALSE(f->GetView());
  EXPECT_EQ(scene->GetChildren().size(), 0u);
}

}  // namespace
