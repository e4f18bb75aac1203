// The pick-your-prizes turntable on the in-game client: its requests, model and red dot, the
// wheel with its spin, and the selection panel with its taps, long presses, counters, refresh
// and confirmation pop-up.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "core/login_event_type.h"
#include "engine/game_scene.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "game/events/other_event_type.h"
#include "game/optional_turntable/optional_turntable_cells.h"
#include "game/optional_turntable/optional_turntable_ctrl.h"
#include "game/optional_turntable/optional_turntable_data.h"
#include "game/optional_turntable/optional_turntable_event.h"
#include "game/optional_turntable/optional_turntable_view.h"
#include "game/unlimit_privcard/unlimit_privcard_data.h"
#include "game/unlimit_privcard/unlimit_privcard_view.h"
#include "item.pb.h"
#include "optional_turntable.pb.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"
#include "support/worn_equipment.h"

namespace {

using View = OptionalTurntableView;

// The series code is taken from the id, so entries for two different ids never share a series,
// while two entries of the same id would.
ItemDataWrapper Bag(int id, int num) {
  ItemRecord r;
  r.mutable_series()->set_date(11);
  r.mutable_series()->set_code(static_cast<std::uint32_t>(id));
  r.set_item_id(id);
  r.set_num(num);
  return ItemData::FromRecord(r);
}

// Names an item as changed without touching the bag. A test therefore sets the bag list first and
// fires this afterwards, so that listeners recount against the new contents.
BagItemChange Change(int item_id) {
  BagItemChange c;
  c.change_type = 1;
  c.item_id = item_id;
  return c;
}

// Grade -> (item index, state) pairs, in the order the server lists them.
using Wheel = std::vector<std::pair<int, std::vector<std::pair<int, int>>>>;

// Base fixture on a client that has already logged in. The harness keeps the requests sent since
// login, so the lists read back here grow through a test and expectations are cumulative.
class OptionalTurntableTest : public InGameTest {
 protected:
  // The bag is emptied before the base tear-down so that items set by one test do not stay in the
  // singleton. The null check covers a bag that does not exist.
  void TearDown() override {
    if (ItemData::Instance) ItemData::Instance->SetDataList({});
    InGameTest::TearDown();
  }
  OptionalTurntableCtrl& Ctrl() { return *OptionalTurntableCtrl::Instance; }
  OptionalTurntableData& Data() { return *OptionalTurntableData::Instance; }
  // Returns the whole history in sending order, starting with the two requests of the login
  // itself.
  std::vector<int> Ops() {
    std::vector<int> out;
    for (const CSOptionalTurntableOpReq& r : h.Sent<CSOptionalTurntableOpReq>()) out.push_back(r.op_type());
    return out;
  }
  // Draw requests are a message type of their own, so their op numbers are unrelated to those in
  // Ops: a 2 here and a 2 there are different requests.
  std::vector<int> Draws() {
    std::vector<int> out;
    for (const CSOptionalTurntableGetAwardReq& r : h.Sent<CSOptionalTurntableGetAwardReq>()) out.push_back(r.op_type());
    return out;
  }
  // Sends the grades and prizes exactly in the order given, so any sorting a test sees was done by
  // the client. The step after the push lets the handlers run before the caller looks.
  void PushData(int state, const Wheel& wheel) {
    SCOptionalTurntableDataBack msg;
    msg.set_select_state(state);
    for (const auto& [grade, awards] : wheel) {
      OptionalTurntableGrade* g = msg.add_optional_turntable_data();
      g->set_level_type(grade);
      for (const auto& [idx, st] : awards) {
        OptionalTurntableAward* a = g->add_award_data();
        a->set_award_idx(idx);
        a->set_award_state(st);
      }
    }
    h.Push(msg);
    h.Step();
  }
  // Grades left out of the argument are absent from the message, which is how a test sends a
  // partial update.
  void PushOffers(const std::vector<std::pair<int, std::vector<int>>>& grades) {
    SCOptionalTurntableCanSelectDataBack msg;
    for (const auto& [grade, idx] : grades) {
      OptionalTurntableCanSelect* g = msg.add_can_select_data_list();
      g->set_level_type(grade);
      for (int i : idx) g->add_index(i);
    }
    h.Push(msg);
    h.Step();
  }
  void PushResult(int grade, int idx) {
    SCOptionalTurntableResultBack msg;
    msg.set_level_type(grade);
    msg.set_award_idx(idx);
    h.Push(msg);
    h.Step();
  }
  // Reduces offers to their indexes so that order and content can be compared in one assertion.
  static std::vector<int> Indexes(const std::vector<OptionalTurntableOffer>& offers) {
    std::vector<int> out;
    for (const OptionalTurntableOffer& o : offers) out.push_back(o.index);
    return out;
  }
  // Ten prizes: grade 1's three, grade 2's seven.
  static Wheel TenEntries(int state_of_first = 0) {
    // Grade 2 comes first and the indexes are shuffled on purpose. Sorted by grade and then index
    // this gives 2, 5, 7 of grade 1 and 1, 2, 3, 4, 6, 9, 12 of grade 2, so the prize that takes
    // state_of_first lands in slot 1.
    return {{2, {{9, 0}, {1, 0}, {4, 0}, {2, 0}, {12, 0}, {6, 0}, {3, 0}}}, {1, {{5, 0}, {2, state_of_first}, {7, 0}}}};
  }
};

TEST_F(OptionalTurntableTest, LoginAndEachDayAskForTheDataThenTheOffers) {
  const std::vector<CSOptionalTurntableOpReq> sent = h.Sent<CSOptionalTurntableOpReq>();
  // Nothing has been done yet, so these two requests come from the login in the fixture.
  ASSERT_EQ(Ops(), (std::vector<int>{0, 4}));
  EXPECT_EQ(sent[0].level_type(), 1);
  EXPECT_EQ(sent[0].award_idx(), 1);
  // A repeated role message must not ask again; the history stays at two entries until the day
  // passes.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(Ops(), (std::vector<int>{0, 4}));
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(Ops(), (std::vector<int>{0, 4, 0, 4}));
  // The arguments are op, grade and index, in that order; three different values show that none
  // are swapped.
  Ctrl().OptionalTurntableOpReq(1, 2, 7);
  const CSOptionalTurntableOpReq last = h.Sent<CSOptionalTurntableOpReq>().back();
  EXPECT_EQ(last.op_type(), 1);
  EXPECT_EQ(last.level_type(), 2);
  EXPECT_EQ(last.award_idx(), 7);
}

TEST_F(OptionalTurntableTest, TheDotNeedsTheConfirmedWheelAndTheDrawItemAndHearsOnlyThatItem) {
  const OptionalTableConfig& cfg = GetOptionalTableConfig();
  ASSERT_EQ(cfg.DrawCost().id, 2801);
  ASSERT_EQ(cfg.DrawCost().count, 1);
  // Reads the value the remind manager holds, which can lag behind the bag.
  // CheckOptionalTurntable, by contrast, is called directly.
  auto dot = [] { return RemindManager::Instance->GetRemind(RemindName::OptionalTurnTable); };
  // The item is in the bag before the first push, so the unconfirmed state is the one thing
  // keeping the dot off.
  ItemData::Instance->SetDataList({Bag(2801, 1)});
  PushData(0, TenEntries());
  EXPECT_EQ(Ctrl().CheckOptionalTurntable(), 0);
  EXPECT_EQ(dot(), 0) << "not while the choice is unconfirmed";
  PushData(1, TenEntries());
  EXPECT_EQ(dot(), 1);

  // Emptying the list leaves the stored dot at 1. It drops once a change event names item 2801,
  // the cost of a draw, and the event for 2001 in between shows that the listener filters by id.
  ItemData::Instance->SetDataList({});
  ASSERT_EQ(dot(), 1) << "the bag's refill names no item";
  GlobalEventSystem::Fire(BagItemEventType::DATA_CHANGE, Change(2001));
  EXPECT_EQ(dot(), 1) << "another item's change re-evaluates nothing";
  GlobalEventSystem::Fire(BagItemEventType::DATA_CHANGE, Change(2801));
  EXPECT_EQ(dot(), 0);
}

TEST_F(OptionalTurntableTest, OffersAreSortedPerGradeAndAMessageReplacesOnlyTheGradesItNames) {
  const OptionalTableConfig& cfg = GetOptionalTableConfig();
  ASSERT_EQ(cfg.gradeCfg.size(), 2u);
  ASSERT_EQ(cfg.MaxNum(1), 3);
  ASSERT_EQ(cfg.MaxNum(2), 7);
  ASSERT_EQ(cfg.totalNum, 10);
  int heard = 0;
  // The handler checks the store from inside the event, so it fails if the announcement comes
  // before the data is written. It captures a local by reference and must be unbound before the
  // test ends.
  auto handle = GlobalEventSystem::Bind(WelfareEventType::OPTIONAL_TURNTABLE_CAN_SELECT_DATA_CHANGE, [&] {
    EXPECT_FALSE(Data().GetOptionalTurntableCanSelectData(1).empty()) << "stored before it is announced";
    ++heard;
  });
  PushOffers({{1, {7, 2, 5}}, {2, {1, 3}}});
  GlobalEventSystem::UnBind(handle);
  EXPECT_EQ(heard, 1);
  const std::vector<OptionalTurntableOffer>& g1 = Data().GetOptionalTurntableCanSelectData(1);
  ASSERT_EQ(Indexes(g1), (std::vector<int>{2, 5, 7}));
  EXPECT_EQ(g1[0].level_type, 1);
  ASSERT_TRUE(g1[0].showAward);
  // Server indexes start at 1 and itemList at 0: index 2 is itemList[1], and index 7, third after
  // sorting, is itemList[6].
  EXPECT_EQ(g1[0].showAward->id, cfg.gradeCfg[0].itemList[1].id);
  EXPECT_EQ(g1[2].showAward->id, cfg.gradeCfg[0].itemList[6].id);

  // Names grade 2 alone. Grade 1 must keep 2, 5, 7, while the old 1 and 3 of grade 2 are replaced,
  // not merged.
  PushOffers({{2, {4, 12, 11}}});
  EXPECT_EQ(Indexes(Data().GetOptionalTurntableCanSelectData(1)), (std::vector<int>{2, 5, 7}));
  EXPECT_EQ(Indexes(Data().GetOptionalTurntableCanSelectData(2)), (std::vector<int>{4, 11, 12}));
  EXPECT_TRUE(Data().GetOptionalTurntableCanSelectData(3).empty());
  EXPECT_TRUE(Data().GetOptionalTurntableCanSelectData(4).empty());

  // A grade the table lacks is ignored with one line; an index past the grade's items is kept
  // without a prize.
  engine::logging::Capture cap;
  // The unknown grade comes first in the message, so the grade 2 entry behind it proves that the
  // rest is still processed. The second push repeats the unknown grade to show that it is logged
  // once, not once per message.
  PushOffers({{3, {1}}, {2, {99}}});
  PushOffers({{3, {2}}});
  EXPECT_EQ(cap.Count("offers of grade 3"), 1u);
  EXPECT_TRUE(Data().GetOptionalTurntableCanSelectData(3).empty());
  ASSERT_EQ(Indexes(Data().GetOptionalTurntableCanSelectData(2)), (std::vector<int>{99}));
  EXPECT_FALSE(Data().GetOptionalTurntableCanSelectData(2)[0].showAward);
}

TEST_F(OptionalTurntableTest, AResultOverwritesTheOneRecordAndIsAnnouncedAfterIt) {
  int heard = 0;
  auto handle = GlobalEventSystem::Bind(WelfareEventType::OPTIONAL_TURNTABLE_RESULT_CHANGE, [&] {
    // The count of earlier calls picks the expected index: 4 on the first event and 6 on the
    // second. Reading the record inside the event proves that it was already overwritten.
    EXPECT_EQ(Data().GetOptionalTurntableResult().award_idx, heard == 0 ? 4 : 6);
    ++heard;
  });
  PushResult(2, 4);
  PushResult(1, 6);
  GlobalEventSystem::UnBind(handle);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(Data().GetOptionalTurntableResult().level_type, 1);
  EXPECT_EQ(Data().GetOptionalTurntableResult().award_idx, 6);
}

// The window opened on the logged-in client.
class OptionalTurntableViewTest : public OptionalTurntableTest {
 protected:
  // Closes the windows a test may have left open before the base fixture takes the client down.
  // Each is checked first, since a test may have closed or never opened it.
  void TearDown() override {
    if (View* v = V(); v && v->IsOpen()) v->Close();
    if (v_alert()) v_alert()->Close();
    if (ViewManager::Instance->IsOpen(ViewName::ItemTip)) ViewManager::Instance->Close(ViewName::ItemTip);
    OptionalTurntableTest::TearDown();
  }
  // The alert belongs to the view, so without a view there is none to ask for.
  Alert* v_alert() { return V() ? V()->GetFlushAlert() : nullptr; }
  View* V() { return Ctrl().GetView(); }
  // Runs three steps after opening before the view is handed back, so that callers do not look at
  // it in the middle of opening.
  View* Opened() {
    V()->Open();
    h.Step(3);
    return V();
  }
  // Looks at the node's ancestors too, so a visible child of a hidden panel counts as hidden. A
  // name that finds no node also reads as hidden.
  bool Visible(const char* name) {
    engine::Node* n = V()->GetNode(name);
    return n && n->IsVisibleInTree();
  }
  engine::Text* Txt(const std::string& name) { return V()->GetNode<engine::Text>(name); }
  // The number is the position in the sorted list, counted from 1, and not the award index; the
  // two agree where a grade offers 1, 2, 3 and so on without gaps. Returns null for a missing
  // list, a position out of range or a cell of another type.
  OptionalTurntableItemCell* Offer(int grade, int i) {
    ListView* list = V()->GetSelectList(grade);
    if (!list) return nullptr;
    std::vector<BaseRender*> cells = list->GetAllItems();
    return i >= 1 && static_cast<std::size_t>(i) <= cells.size()
               ? dynamic_cast<OptionalTurntableItemCell*>(cells[static_cast<std::size_t>(i) - 1])
               : nullptr;
  }
  // A touch on the node held for `seconds` of client time before it ends.
  void Hold(engine::Node* node, double seconds) {
    engine::GameScene* scene = engine::GameScene::Current();
    const std::optional<engine::Vec2> at = Autopilot::ScreenCentre(node);
    // A failed assertion here leaves this helper but not the calling test, which goes on without
    // the touch having happened.
    ASSERT_TRUE(scene && at);
    // The same touch id must be used for the beginning and the end, otherwise the two do not form
    // one touch.
    scene->Input().TouchBegan(900, *at);
    // Time passes while the finger is still down, so a long-press timer can fire before the
    // release.
    h.Advance(seconds);
    scene->Input().TouchEnded(900, *at);
    h.Step();
  }
  // Steps the spin at each due time until it ends or `limit` calls; the waits seen before each
  // pointer step and the opacities of the blinks.
  struct Run {
    std::vector<double> waits;
    std::vector<int> blinks;
  };
  // Drives FlushTime by hand on its own clock instead of the client's, so the waits are exact and
  // do not depend on the frame rate. The limit of 400 calls turns a spin that never ends into a
  // failed assertion instead of a hang.
  Run Spin(double start = 1000) {
    Run run;
    double t = start;
    engine::Node* pointer = V()->GetNode("turnPic");
    for (int k = 0; k < 400 && V()->IsPlayEff(); ++k) {
      // Angle and blink count are noted before the call; comparing them afterwards tells whether
      // this call moved the pointer, blinked or did neither.
      const double deg = V()->GetNowDeg();
      const int blinks = V()->GetScaleEffNum();
      V()->FlushTime(t);
      // In hundredths, so the clock's rounding does not count.
      if (V()->GetNowDeg() != deg) run.waits.push_back(std::round((V()->GetNextTimeNum() - t) * 100) / 100);
      if (V()->GetScaleEffNum() != blinks) run.blinks.push_back(pointer->GetOpacity());
      // Jumps straight to the next due time. With a wait of 0 the time stays the same and the next
      // call steps again.
      t = V()->GetNextTimeNum();
    }
    return run;
  }
};

TEST_F(OptionalTurntableViewTest, OpenCloseAndReleaseDiscardTheUnconfirmedChoice) {
  PushData(0, TenEntries());
  Opened();
  // The login sent 0 and 4. Opening asks for the offers with 4 and, as the choice is unconfirmed,
  // discards it with 2. Closing and releasing add another 2 apiece.
  EXPECT_EQ(Ops(), (std::vector<int>{0, 4, 4, 2}));
  EXPECT_FALSE(Visible("frame_window"));
  EXPECT_FALSE(Visible("layout_select_panel"));
  EXPECT_FALSE(Visible("turnPic2"));
  EXPECT_EQ(V()->GetNode("turnPic")->GetAnchorPoint().y, -0.9);
  EXPECT_GE(V()->GetNode("btn_start_select")->GetNumberOfRunningActions(), 1u) << "the pulse";
  ASSERT_TRUE(V()->GetPrivcardEffect());
  EXPECT_EQ(V()->GetPrivcardEffect()->GetLocalZOrder(), -100);
  V()->Close();
  EXPECT_EQ(Ops(), (std::vector<int>{0, 4, 4, 2, 2}));
  V()->Release();
  EXPECT_EQ(Ops(), (std::vector<int>{0, 4, 4, 2, 2, 2}));

  // With the state confirmed, the same open, close and release add a single 4 and no 2.
  PushData(1, TenEntries());
  Opened();
  V()->Close();
  V()->Release();
  EXPECT_EQ(Ops(), (std::vector<int>{0, 4, 4, 2, 2, 2, 4})) << "a confirmed wheel is kept";
}

TEST_F(OptionalTurntableViewTest, WheelCellsFollowGradeThenIndexAndStampTheDrawnPrize) {
  const OptionalTableConfig& cfg = GetOptionalTableConfig();
  PushData(1, TenEntries(OptionalTurntableData::kDrawn));
  Opened();
  const std::vector<std::pair<int, int>> order = {{1, 2}, {1, 5}, {1, 7}, {2, 1}, {2, 2},
                                                  {2, 3}, {2, 4}, {2, 6}, {2, 9}, {2, 12}};
  ASSERT_EQ(V()->GetShowDataList().size(), order.size());
  // Slots count from 1 while the vectors count from 0, hence the subtraction in both lookups.
  for (int i = 1; i <= View::kSlots; ++i) {
    const auto [grade, idx] = order[static_cast<std::size_t>(i) - 1];
    const View::ShowEntry& e = V()->GetShowDataList()[static_cast<std::size_t>(i) - 1];
    EXPECT_EQ(e.level_type, grade) << i;
    EXPECT_EQ(e.award_idx, idx) << i;
    OptionalTurntableCell* cell = V()->GetShowCell(i);
    ASSERT_TRUE(cell && cell->IsVisible()) << i;
    ASSERT_TRUE(cell->GetItemCell() && cell->GetItemCell()->GetItem()) << i;
    EXPECT_EQ(cell->GetItemCell()->GetItem()->item_id, cfg.AwardAt(grade, idx)->id) << i;
    EXPECT_EQ(cell->GetItemCell()->GetItem()->is_bind, 0) << "no bound mark on the wheel";
    // The drawn state was given to grade 1, index 2, which sorts into slot 1.
    const bool drawn = i == 1;
    EXPECT_EQ(cell->GetStamp()->IsVisible(), drawn) << i;
    EXPECT_EQ(cell->GetItemCell()->GetIcon()->IsGrey(), drawn) << i;
  }
  EXPECT_EQ(V()->GetShowCell(1)->GetStamp()->GetPath(), ResPath::GetCommon("stamp_37"));
  EXPECT_TRUE(Visible("show_start_text"));
  EXPECT_FALSE(Visible("btn_start_select"));
  EXPECT_EQ(V()->GetNode<engine::ImageView>("tip_text")->GetPath(), ResPath::GetOptionalTurntablePath("tip_text_2"));

  // The prize no longer drawn loses stamp and grey; an unconfirmed choice hides every cell.
  PushData(1, TenEntries(0));
  EXPECT_FALSE(V()->GetShowCell(1)->GetStamp()->IsVisible());
  EXPECT_FALSE(V()->GetShowCell(1)->GetItemCell()->GetIcon()->IsGrey());
  PushData(0, TenEntries());
  for (int i = 1; i <= View::kSlots; ++i) EXPECT_FALSE(V()->GetShowCell(i)->IsVisible()) << i;
  EXPECT_EQ(V()->GetNode<engine::ImageView>("tip_text")->GetPath(), ResPath::GetOptionalTurntablePath("tip_text_1"));
  EXPECT_TRUE(Visible("btn_start_select"));
  EXPECT_FALSE(V()->GetNode<engine::Button>("btn_start_draw")->IsEnabled());
}

// Grade 1's first prize is the sword 1121; grade 2's first is no equipment.
TEST_F(OptionalTurntableViewTest, EquipmentPrizesCarryTheUpArrowOnlyWhileTheyBeatTheWornPiece) {
  ASSERT_EQ(GetOptionalTableConfig().AwardAt(1, 1)->id, 1121);
  using test_support::UpArrowShown;
  // A worn 1010 is weaker than the sword 1121, so the arrow shows. Wearing 1121 itself gives no
  // arrow, because an equal piece is no improvement.
  struct Case {
    int worn;
    bool sword_up;
  };
  for (const Case& c : {Case{1010, true}, Case{1121, false}}) {
    // The worn piece is set before the pushes so that the cells they fill are compared with it.
    test_support::WearOnly(c.worn);
    // With one prize per grade, grade 1 takes slot 1 and grade 2 takes slot 2, on the wheel and in
    // the pop-up alike.
    PushData(1, {{1, {{1, 0}}}, {2, {{1, 0}}}});
    PushOffers({{1, {1}}, {2, {1}}});
    // In the first round the data is there before the window opens; in the second the window is
    // already open and must redraw from the pushes. Both paths are covered.
    if (!V()->IsOpen()) Opened();
    EXPECT_EQ(UpArrowShown(V()->GetShowCell(1)->GetItemCell()), c.sword_up) << "wheel, worn " << c.worn;
    EXPECT_FALSE(UpArrowShown(V()->GetShowCell(2)->GetItemCell()));
    EXPECT_EQ(UpArrowShown(Offer(1, 1)->GetAwardCell()), c.sword_up) << "offer, worn " << c.worn;
    EXPECT_FALSE(UpArrowShown(Offer(2, 1)->GetAwardCell()));
    // Called directly because the button takes no taps until the full number is marked, and
    // nothing is marked here.
    V()->ClickBtnSure();
    EXPECT_EQ(UpArrowShown(V()->GetAlertCell(1)), c.sword_up) << "pop-up, worn " << c.worn;
    EXPECT_FALSE(UpArrowShown(V()->GetAlertCell(2)));
  }
  test_support::WearOnly(0);
}

TEST_F(OptionalTurntableViewTest, ASpinStepsFastThenSlowBlinksSixTimesAndEndsWithOneOp2) {
  PushData(1, TenEntries());
  Opened();
  ASSERT_EQ(V()->GetNode("turnPic")->GetRotation(), 0);
  V()->PlayEff(4, 3);
  // Three turns plus three slots of 36 degrees: 3 * 360 + (4 - 1) * 36 = 1188.
  EXPECT_EQ(V()->GetTargetDeg(), 1188);
  EXPECT_EQ(V()->GetNowDeg(), 0);
  ASSERT_TRUE(V()->HasSpinTimer());
  // PlayEff alone does not mark the spin; the result handler does. Mark it as the result would.
  V()->ClickBtnStartDraw();
  ASSERT_EQ(Draws(), (std::vector<int>{1}));
  // The result marks the spin as running but picks its own number of turns. The pointer is then
  // put back to 0 and the spin replaced by one of known length, so that the steps can be counted.
  PushResult(1, 7);  // slot 3: a real spin, replaced from a pointer at rest
  V()->GetNode("turnPic")->SetRotation(0);
  V()->PlayEff(4, 3);
  ASSERT_TRUE(V()->IsPlayEff());
  const Run run = Spin();
  // 1188 degrees at 36 a step makes 33 steps, and the six blinks add no entry because the angle no
  // longer changes.
  ASSERT_EQ(run.waits.size(), 33u);
  EXPECT_EQ(run.waits.front(), 0.05);
  int tenths = 0;
  int slow = 0;
  for (std::size_t i = 1; i < run.waits.size(); ++i) {
    if (run.waits[i] == 0.1) ++tenths;
    if (run.waits[i] == 0.3) ++slow;
  }
  // A wait is chosen from the angle before its step. Angles 36 to 828 leave 1152 down to 360
  // degrees, which is 23 steps at 0.1; angles 864 to 1152 leave less than a turn, which is 9 steps
  // at 0.3. The first step, from 0, has its own 0.05.
  EXPECT_EQ(tenths, 23);
  EXPECT_EQ(slow, 9);
  // Dim and opaque alternate, and the sixth blink leaves the pointer fully opaque.
  EXPECT_EQ(run.blinks, (std::vector<int>{130, 255, 130, 255, 130, 255}));
  // The full angle stays on the node and is not reduced to 108.
  EXPECT_EQ(V()->GetNode("turnPic")->GetRotation(), 1188);
  EXPECT_FALSE(V()->IsPlayEff());
  EXPECT_FALSE(V()->HasSpinTimer());
  EXPECT_EQ(Draws(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(Visible("btn_start_draw"));
  EXPECT_FALSE(Visible("btn_jump"));
}

TEST_F(OptionalTurntableViewTest, SixTurnsToSlotTenStepOnConsecutiveTicksWhileFiveTurnsRemain) {
  EXPECT_EQ(View::GetNextCdTime(0, 2484), 0.05);
  // At 684 exactly 1800 degrees, five turns, remain and the wait is 0. One slot later 1764 remain
  // and it becomes 0.1. The same kind of edge lies at one turn: 360 left still gives 0.1, 324 left
  // gives 0.3.
  EXPECT_EQ(View::GetNextCdTime(684, 2484), 0);
  EXPECT_EQ(View::GetNextCdTime(720, 2484), 0.1);
  EXPECT_EQ(View::GetNextCdTime(2124, 2484), 0.1);
  EXPECT_EQ(View::GetNextCdTime(2160, 2484), 0.3);
  EXPECT_EQ(View::GetNextCdTime(2484, 2484), 0.05);
  PushData(1, TenEntries());
  Opened();
  PushResult(2, 12);  // slot 10
  V()->PlayEff(10, 6);
  EXPECT_EQ(V()->GetTargetDeg(), 2484);
  const Run run = Spin();
  int zero = 0;
  for (double w : run.waits) zero += w == 0 ? 1 : 0;
  // The zero waits belong to the angles 36 to 684, which is 684 / 36 = 19 steps. Angle 0 is not
  // among them because the first step waits 0.05.
  EXPECT_EQ(zero, 19);
  EXPECT_EQ(V()->GetNode("turnPic")->GetRotation(), 2484);
}

TEST_F(OptionalTurntableViewTest, AResultSpinsToItsSlotOnTheTimerAndAnUnknownOneToSlotTen) {
  PushData(1, TenEntries());
  Opened();
  PushResult(2, 2);  // slot 5
  ASSERT_TRUE(V()->IsPlayEff());
  EXPECT_FALSE(Visible("btn_start_draw"));
  EXPECT_TRUE(Visible("btn_jump"));
  const double target = V()->GetTargetDeg();
  // Slot 5 lies four slots past the start, at 144 degrees. The number of turns is not known in
  // advance, so the angle is checked modulo 360 and the turns by a range from 1224 to 2304.
  EXPECT_EQ(static_cast<int>(target) % 360, 4 * 36);
  EXPECT_GE(target, 4 * 36 + 3 * 360);
  EXPECT_LE(target, 4 * 36 + 6 * 360);
  // A draw tap while it spins sends nothing.
  V()->ClickBtnStartDraw();
  EXPECT_TRUE(Draws().empty());
  // Outlasts the longest spin: 40 steps at 0.1 and 9 at 0.3 take 6.7 seconds, to which the first
  // step, the blinks and one tick for each zero wait are added.
  h.Advance(12);
  EXPECT_FALSE(V()->IsPlayEff());
  EXPECT_EQ(V()->GetNode("turnPic")->GetRotation(), target);
  EXPECT_EQ(Draws(), (std::vector<int>{2}));

  // Grade 3 is not on the wheel, so the search finds no slot. The pointer goes to slot 10 at 324
  // degrees, and the spin still finishes with its op 2.
  PushResult(3, 1);
  EXPECT_EQ((static_cast<int>(V()->GetTargetDeg()) + 36) % 360, 0) << "slot 10's angle";
  h.Advance(12);
  EXPECT_EQ(Draws(), (std::vector<int>{2, 2}));
}

TEST_F(OptionalTurntableViewTest, ASkipLeavesThePointerAtTheTargetAndTheNextSpinStartsThere) {
  PushData(1, TenEntries());
  Opened();
  PushResult(1, 5);  // slot 2
  // Replaces the spin with a known one that ends at 36 + 1080 = 1116; the two calls below merely
  // get it going.
  V()->PlayEff(2, 3);
  V()->FlushTime(1000);
  V()->FlushTime(1000.05);
  ASSERT_TRUE(h.Click(V()->GetNode("btn_jump")));
  EXPECT_FALSE(V()->IsPlayEff());
  EXPECT_FALSE(V()->HasSpinTimer());
  EXPECT_EQ(V()->GetNode("turnPic")->GetRotation(), 36 + 1080);
  // A skip sends the same closing op 2 as a spin that runs out.
  EXPECT_EQ(Draws(), (std::vector<int>{2}));
  EXPECT_TRUE(Visible("btn_start_draw"));
  V()->ClickBtnStopDraw();
  EXPECT_EQ(Draws(), (std::vector<int>{2})) << "no spin, no skip";
  V()->PlayEff(1, 3);
  // The pointer rests at 1116, which is 36 modulo 360, and the new spin starts from there. Its
  // target is still counted from 0: three turns to slot 1 make 1080.
  EXPECT_EQ(V()->GetNowDeg(), 36);
  EXPECT_EQ(V()->GetTargetDeg(), 1080);
}

TEST_F(OptionalTurntableViewTest, ASpinEndsOnItsTimerAfterACloseOrAtTheReleaseBeforeItsEnd) {
  PushData(1, TenEntries());
  Opened();
  PushResult(1, 2);
  // Closing hides the window but leaves the spin timer running, so the closing request still goes
  // out.
  V()->Close();
  h.Advance(12);
  EXPECT_EQ(Draws(), (std::vector<int>{2})) << "the timer ends it while closed";
  // The spin has already ended, so the release must not send a second op 2.
  V()->Release();
  EXPECT_EQ(Draws(), (std::vector<int>{2}));

  Opened();
  PushResult(1, 2);
  V()->Close();
  h.Step();
  // Here the release comes long before the timer could finish, so it has to send the op 2 itself.
  // The wait afterwards shows that no timer is left to send another.
  V()->Release();
  EXPECT_EQ(Draws(), (std::vector<int>{2, 2})) << "the release ends it";
  EXPECT_FALSE(V()->HasSpinTimer());
  h.Advance(8);
  EXPECT_EQ(Draws(), (std::vector<int>{2, 2}));
}

TEST_F(OptionalTurntableViewTest, CostLinesAreGreenWhenHeldAndOnlyTheCostItemsRedrawThem) {
  PushData(1, TenEntries());
  Opened();
  // The palette constants are copied channel by channel into the engine's colour type, so that
  // they can be compared with the text's colour.
  const engine::Color3B green{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b};
  const engine::Color3B red{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b};
  EXPECT_EQ(Txt("consume")->GetString(), "0/1");
  EXPECT_EQ(Txt("consume")->GetTextColor(), red);
  EXPECT_FALSE(Visible("remind_tip"));
  // Three are held now, but the line still shows the old count until an event names 2801.
  ItemData::Instance->SetDataList({Bag(2801, 3)});
  GlobalEventSystem::Fire(BagItemEventType::DATA_CHANGE, Change(2001));
  EXPECT_EQ(Txt("consume")->GetString(), "0/1") << "another item leaves the line";
  GlobalEventSystem::Fire(BagItemEventType::DATA_CHANGE, Change(2801));
  EXPECT_EQ(Txt("consume")->GetString(), "3/1");
  EXPECT_EQ(Txt("consume")->GetTextColor(), green);
  EXPECT_TRUE(Visible("remind_tip"));
  // The refresh costs 50 diamonds; the road role's count decides the colour.
  const std::int64_t diamonds = RoleData::Instance->GetMoneyNumByAwarType(10);
  // The role's diamonds are not set by this test, so both the text and the expected colour are
  // worked out from the live count.
  EXPECT_EQ(Txt("consume2")->GetString(), std::to_string(diamonds) + "/50");
  EXPECT_EQ(Txt("consume2")->GetTextColor(), diamonds >= 50 ? green : red);
}

TEST_F(OptionalTurntableViewTest, ThePrivilegeJumpsDotFollowsTheFirstJumpCardsCount) {
  const std::optional<UnlimitPrivcardData::JumpCard> card = UnlimitPrivcardData::GetJumpCard(1);
  ASSERT_TRUE(card);
  Opened();
  EXPECT_FALSE(Visible("jump_privcard_remind"));
  // Uses a non-zero count on a neighbouring id, so a listener that ignored the card id would light
  // the dot.
  UnlimitPrivcardData::Instance->SetUnlimitPrivcardRemind(card->card_id + 1, 2);
  EXPECT_FALSE(Visible("jump_privcard_remind")) << "another card's count";
  UnlimitPrivcardData::Instance->SetUnlimitPrivcardRemind(card->card_id, 1);
  EXPECT_TRUE(Visible("jump_privcard_remind"));
  UnlimitPrivcardData::Instance->SetUnlimitPrivcardRemind(card->card_id, 0);
  EXPECT_FALSE(Visible("jump_privcard_remind"));
}

TEST_F(OptionalTurntableViewTest, ThePrivilegeJumpOpensTheFirstJumpCard) {
  Opened();
  ASSERT_TRUE(h.Click(V()->GetNode("btn_jump_privcard")));
  h.Step(3);
  auto* card = h.Window<UnlimitPrivcardView>(ViewName::UnlimitPrivcardView);
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->IsOpen());
  EXPECT_EQ(card->GetSelectIndex(), 1);
  card->Close();
}

// The selection panel over offers for grades 1 (eight prizes) and 2 (twelve).
class OptionalTurntablePickTest : public OptionalTurntableViewTest {
 protected:
  // The wheel is pushed as unconfirmed because the button that opens the panel is visible in that
  // state alone. Data and offers are stored before the window opens, and the tap goes through the
  // real button.
  void SetUp() override {
    OptionalTurntableViewTest::SetUp();
    PushData(0, {{1, {{1, 0}, {2, 0}, {3, 0}}}, {2, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}}});
    PushOffers({{1, {1, 2, 3, 4, 5, 6, 7, 8}}, {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}});
    Opened();
    ASSERT_TRUE(h.Click(V()->GetNode("btn_start_select")));
    ASSERT_TRUE(Visible("layout_select_panel"));
  }
  // Op 1 reports a tapped offer as grade and index; the other ops are filtered out so that opening
  // and login requests do not get in the way.
  std::vector<std::pair<int, int>> Toggles() {
    std::vector<std::pair<int, int>> out;
    for (const CSOptionalTurntableOpReq& r : h.Sent<CSOptionalTurntableOpReq>())
      if (r.op_type() == 1) out.emplace_back(r.level_type(), r.award_idx());
    return out;
  }
};

TEST_F(OptionalTurntablePickTest, ATapMarksUntilTheGradeIsFullAndAlwaysTellsTheServer) {
  // The fourth tap exceeds the grade's limit of three: it is still sent to the server but leaves
  // no mark.
  for (int i = 1; i <= 4; ++i) ASSERT_TRUE(h.Click(Offer(1, i))) << i;
  EXPECT_EQ(Toggles(), (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {1, 4}}));
  EXPECT_TRUE(Offer(1, 3)->GetIsSelect());
  EXPECT_FALSE(Offer(1, 4)->GetIsSelect()) << "the grade holds three";
  EXPECT_EQ(Data().level_select_num_1, 3);
  EXPECT_EQ(Txt("select_num_1")->GetString(), "3/3");
  // Taking a mark off sends the same op 1 as setting it, and the count falls from 3 to 2.
  ASSERT_TRUE(h.Click(Offer(1, 2)));
  EXPECT_FALSE(Offer(1, 2)->GetIsSelect());
  EXPECT_EQ(Data().level_select_num_1, 2);
  EXPECT_EQ(Toggles().back(), (std::pair<int, int>{1, 2}));
  EXPECT_EQ(Txt("select_all_num")->GetString(), "2/10");
  // The prize cell inside the offer must not take touches, or it would catch the tap meant for the
  // offer.
  EXPECT_TRUE(Offer(1, 1)->GetAwardCell() && !Offer(1, 1)->GetAwardCell()->IsTouchEnabled());
  EXPECT_EQ(Offer(2, 5)->GetName(), "optional_turntable_offer_2_5");
  EXPECT_TRUE(Offer(2, 5)->IsVisibleInTree());
  EXPECT_EQ(Autopilot::FindNode("optional_turntable_offer_2_5"), Offer(2, 5));
}

TEST_F(OptionalTurntablePickTest, ASlowReleaseDoesNothingAndALongPressOpensTheTipKeepingTheMark) {
  // A quarter of a second is too long for a tap and too short for a long press, so the release
  // neither marks nor opens anything.
  Hold(Offer(2, 1), 0.25);
  EXPECT_TRUE(Toggles().empty());
  EXPECT_FALSE(Offer(2, 1)->GetIsSelect());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ItemTip));
  Hold(Offer(2, 1), 0.5);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ItemTip)) << "not before 0.8 s";
  ASSERT_TRUE(h.Click(Offer(2, 2)));
  ASSERT_TRUE(Offer(2, 2)->GetIsSelect());
  // Passes the 0.8 seconds of the long press. The release that follows must not count as a tap:
  // the mark stays, and the one toggle on record is from the click above.
  Hold(Offer(2, 2), 0.9);
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ItemTip));
  EXPECT_TRUE(Offer(2, 2)->GetIsSelect());
  EXPECT_EQ(Toggles().size(), 1u);
}

TEST_F(OptionalTurntablePickTest, CountersTurnGreenAndTheSureButtonTakesTapsOnlyAtTheTotal) {
  const engine::Color3B plain = {0xe9, 0xde, 0xd2};
  const engine::Color3B green{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b};
  EXPECT_EQ(Txt("select_all_num")->GetString(), "0/10");
  EXPECT_EQ(Txt("select_all_num")->GetTextColor(), plain);
  EXPECT_EQ(Txt("select_num_2")->GetString(), "0/7");
  EXPECT_EQ(Txt("select_num_3")->GetString(), "") << "no third grade in the table";
  EXPECT_EQ(Txt("select_num_4")->GetString(), "");
  EXPECT_TRUE(V()->GetSelectList(3)->GetAllItems().empty());
  // Marks are set directly on the cells, which moves the counters without touches: 3 + 6 = 9, one
  // short of the total.
  for (int i = 1; i <= 3; ++i) Offer(1, i)->SetIsSelect(true);
  for (int i = 1; i <= 6; ++i) Offer(2, i)->SetIsSelect(true);
  EXPECT_EQ(Txt("select_all_num")->GetString(), "9/10");
  EXPECT_EQ(Txt("select_num_1")->GetTextColor(), green);
  // The click's result is deliberately not asserted, since the button is not expected to accept
  // it.
  h.Click(V()->GetNode("btn_sure"));
  EXPECT_FALSE(Visible("layout_alert")) << "no tap below the total";
  Offer(2, 7)->SetIsSelect(true);
  EXPECT_EQ(Txt("select_all_num")->GetString(), "10/10");
  EXPECT_EQ(Txt("select_all_num")->GetTextColor(), green);
  ASSERT_TRUE(h.Click(V()->GetNode("btn_sure")));
  ASSERT_TRUE(Visible("layout_alert"));
  // The pop-up lists the last data message in the wheel's order.
  const OptionalTableConfig& cfg = GetOptionalTableConfig();
  for (int i = 1; i <= View::kSlots; ++i) {
    BaseCell* cell = V()->GetAlertCell(i);
    ASSERT_TRUE(cell && cell->IsVisible() && cell->GetItem()) << i;
    // Slots 1 to 3 hold grade 1 and the rest grade 2, whose indexes start again at 1: slot 4 is
    // index 1 and slot 10 is index 7. This comes from the data pushed in SetUp, not from the
    // marks.
    const int grade = i <= 3 ? 1 : 2;
    const int idx = i <= 3 ? i : i - 3;
    EXPECT_EQ(cell->GetItem()->item_id, cfg.AwardAt(grade, idx)->id) << i;
  }
  ASSERT_TRUE(h.Click(V()->GetNode("btn_alert_close")));
  EXPECT_FALSE(Visible("layout_alert"));
  EXPECT_EQ(Data().level_select_num_2, 7) << "closing the pop-up keeps the marks";

  // Start confirms, hides the panel and clears every mark.
  ASSERT_TRUE(h.Click(V()->GetNode("btn_sure")));
  ASSERT_TRUE(h.Click(V()->GetNode("btn_alert_start")));
  EXPECT_EQ(Ops().back(), 3);
  EXPECT_FALSE(Visible("layout_select_panel"));
  // The marks are gone at once, without waiting for an answer from the server.
  EXPECT_EQ(Data().level_select_num_1 + Data().level_select_num_2, 0);
  EXPECT_EQ(Txt("select_all_num")->GetString(), "0/10");
}

TEST_F(OptionalTurntablePickTest, ResetAndCloseDiscardTheChoiceAndClearTheCounts) {
  Offer(1, 1)->SetIsSelect(true);
  Offer(2, 1)->SetIsSelect(true);
  // Two marks are below the total, so the pop-up is opened by a direct call instead of a tap.
  V()->ClickBtnSure();
  const std::size_t before = Ops().size();
  ASSERT_TRUE(h.Click(V()->GetNode("btn_alert_reset")));
  // Exactly one request is sent, the discarding op 2. The panel stays open for a new choice,
  // unlike with the close button further down.
  EXPECT_EQ(Ops().size(), before + 1);
  EXPECT_EQ(Ops().back(), 2);
  EXPECT_FALSE(Visible("layout_alert"));
  EXPECT_TRUE(Visible("layout_select_panel"));
  EXPECT_EQ(Data().level_select_num_1 + Data().level_select_num_2, 0);

  Offer(1, 2)->SetIsSelect(true);
  ASSERT_TRUE(h.Click(V()->GetNode("btn_close")));
  EXPECT_EQ(Ops().back(), 2);
  EXPECT_FALSE(Visible("layout_select_panel"));
  EXPECT_FALSE(Offer(1, 2)->GetIsSelect());
  EXPECT_EQ(Data().level_select_num_1, 0);
}

TEST_F(OptionalTurntablePickTest, RefreshAsksThenPlaysTheEffectOnTheNextOfferUpdateOnly) {
  Offer(1, 1)->SetIsSelect(true);
  // The button opens a confirmation first; the request with op 5 leaves when OK is pressed, and
  // that also arms the effect for the next offer update.
  ASSERT_TRUE(h.Click(V()->GetNode("btn_reset")));
  h.Step(3);
  Alert* alert = V()->GetFlushAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  EXPECT_NE(alert->GetLableString().find("钻石×50"), std::string::npos) << alert->GetLableString();
  EXPECT_NE(Ops().back(), 5) << "nothing before OK";
  alert->OnClickOk();
  EXPECT_EQ(Ops().back(), 5);
  EXPECT_TRUE(V()->NeedPlayEff());
  const AnimPath eff = ResPath::GetEffectUiAnimPath(926);
  // The cells are kept by pointer across the update. This relies on the list reusing them when the
  // same number of offers arrives.
  std::vector<OptionalTurntableItemCell*> before;
  for (int i = 1; i <= 8; ++i) before.push_back(Offer(1, i));
  for (OptionalTurntableItemCell* c : before) EXPECT_NE(c->GetEffect()->GetSheetPath(), eff.path);
  PushOffers({{1, {1, 2, 3, 4, 5, 6, 7, 8}}});
  for (OptionalTurntableItemCell* c : before) EXPECT_EQ(c->GetEffect()->GetSheetPath(), eff.path);
  EXPECT_FALSE(V()->NeedPlayEff());
  EXPECT_FALSE(Offer(1, 1)->GetIsSelect()) << "an offer update clears the marks";
  EXPECT_EQ(Txt("select_all_num")->GetString(), "0/10");
  for (OptionalTurntableItemCell* c : before) c->GetEffect()->Stop();
  // A finished effect keeps its sheet path, so the path is cleared by hand. Otherwise the last
  // check could not tell an old effect from a newly played one.
  for (OptionalTurntableItemCell* c : before) c->GetEffect()->SetAnimation("", "", 1, 0.1);
  PushOffers({{1, {1, 2, 3}}});
  // The cells are looked up again here because the list now holds three offers, and the kept
  // pointers to the other cells may no longer belong to it.
  for (int i = 1; i <= 3; ++i)
    EXPECT_NE(Offer(1, i)->GetEffect()->GetSheetPath(), eff.path) << "later updates play nothing";
}

}  // namespace
