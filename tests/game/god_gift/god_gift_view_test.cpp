// The divine gift's draw window and browse window on the in-game client: the carousel's slots and
// steps, the idle turn, the draw's phases and result, closing mid-spin, the double day, the held
// marks during a draw, and the browse window's groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/config_manager.h"
#include "config/server_tables.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/god_gift/god_gift_browse_view.h"
#include "game/god_gift/god_gift_ctrl.h"
#include "game/god_gift/god_gift_data.h"
#include "game/god_gift/god_gift_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "god_gift.pb.h"
#include "role.pb.h"
#include "support/in_game_test.h"

namespace {

// Drives the draw window through simulated time: a test pushes the draws left and the result,
// opens the window, clicks or calls its handlers, and advances the clock to moments between the
// expected steps. What it reads back is the middle buff, the pace, the nodes and the draw requests
// sent. The window objects belong to the controller and outlive a close, so the tear-down closes
// whatever is still open before the base fixture ends the client. The update flag in the model is
// shared with the window and stays false while a draw is under way.
class GodGiftViewTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    OtherData::Instance->open_server_day = 5;  // not a double day
  }
  void TearDown() override {
    for (XuiBaseView* v : {static_cast<XuiBaseView*>(View()), static_cast<XuiBaseView*>(Browse())})
      if (v && v->IsOpen()) v->Close();
    InGameTest::TearDown();
  }
  GodGiftView* View() { return GodGiftCtrl::Instance->GetView(); }
  GodGiftBrowseView* Browse() { return GodGiftCtrl::Instance->GetBrowseView(); }
  GodGiftData& Data() { return *GodGiftData::Instance; }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  void Attr(int key, std::int64_t value) {
    SCMainRoleAttrChange msg;
    auto* a = msg.add_attrs();
    a->set_key(key);
    a->set_value(value);
    Push(msg);
  }
  void DrawsLeft(int n) {
    SCGodGiftInfoBack msg;
    msg.set_rest_time(n);
    Push(msg);
  }
  void Result(int id) {
    SCGodGiftResultBack msg;
    msg.set_result_id(id);
    Push(msg);
  }
  GodGiftView* Opened() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::GodGiftView));
    h.Step(3);
    EXPECT_TRUE(View()->IsLoaded());
    return View();
  }
  // Requests of type 0 ask for information and are sent without any click, so type 1 alone is
  // counted.
  std::size_t Draws() {
    std::size_t n = 0;
    for (const CSGodGiftOpReq& r : h.Sent<CSGodGiftOpReq>()) n += r.type() == 1 ? 1 : 0;
    return n;
  }
  bool Shown(const char* name) {
    engine::Node* n = View()->GetNode(name);
    return n && n->IsVisible();
  }
  static bool MarkShown(GodGiftCell* cell) {
    engine::Node* n = cell ? cell->FindDescendantByName("state") : nullptr;
    return n && n->IsVisible();
  }
  std::vector<int> SlotBuffs() {
    std::vector<int> out;
    for (int s = 1; s <= GodGiftView::kSlots; ++s) out.push_back(View()->GetCellAtSlot(s)->Buff());
    return out;
  }
  // Five slots show nine buffs, so a buff may be off the carousel; the result is then null, which
  // MarkShown reads as not marked.
  GodGiftCell* CellOfBuff(int buff) {
    for (int s = 1; s <= GodGiftView::kSlots; ++s)
      if (View()->GetCellAtSlot(s)->Buff() == buff) return View()->GetCellAtSlot(s);
    return nullptr;
  }
  bool DrawButtonTakesTouches() {
    engine::Node* btn = View()->GetNode("btn_luck_draw");
    return btn && btn->IsTouchEnabled();
  }
  // Steps the draw until the result mark shows; false after `limit` seconds.
  bool AdvanceUntilMark(double limit) {
    // The mark is looked for before each 0.05 s step, so the clock stands at most about one step
    // past its appearance on return. The checks on how long the mark lasts depend on that.
    for (double t = 0; t < limit; t += 0.05) {
      if (Shown("img_get")) return true;
      h.Advance(0.05);
    }
    return Shown("img_get");
  }
};

TEST_F(GodGiftViewTest, SlotsShowTheRingAroundTheMiddleBuff) {
  struct Case {
    int now_page;
    std::vector<int> buffs;
  };
  // The middle slot 3 shows now_page and the others are offset from it, wrapped into 1 to 9. With
  // page 1, slot 1 is 1 - 2 = -1, which wraps to 8; with page 9, slot 5 is 9 + 2 = 11, which wraps
  // to 2.
  for (const Case& c :
       {Case{1, {8, 9, 1, 2, 3}}, Case{9, {7, 8, 9, 1, 2}}, Case{5, {3, 4, 5, 6, 7}}, Case{2, {9, 1, 2, 3, 4}}}) {
    std::vector<int> got;
    for (int s = 1; s <= GodGiftView::kSlots; ++s) got.push_back(GodGiftView::BuffAtSlot(c.now_page, s));
    EXPECT_EQ(got, c.buffs) << c.now_page;
  }
}

TEST_F(GodGiftViewTest, TheCarouselStandsOnItsSlotTableAndTurnsForwardWhileIdle) {
  GodGiftView* v = Opened();
  EXPECT_EQ(v->GetNowPage(), 1);
  EXPECT_EQ(SlotBuffs(), (std::vector<int>{8, 9, 1, 2, 3}));
  EXPECT_FALSE(Shown("img_get"));
  EXPECT_FALSE(Shown("frame_window"));
  for (int s = 1; s <= GodGiftView::kSlots; ++s) {
    // Slots count from 1 and the table from 0.
    const GodGiftView::Slot& slot = GodGiftView::kSlotTable[static_cast<std::size_t>(s - 1)];
    GodGiftCell* cell = v->GetCellAtSlot(s);
    ASSERT_NE(cell, nullptr) << s;
    EXPECT_EQ(cell->GetPosition().x, slot.pos.x) << s;
    EXPECT_EQ(cell->GetPosition().y, slot.pos.y) << s;
    EXPECT_DOUBLE_EQ(cell->GetScaleX(), slot.scale) << s;
    EXPECT_EQ(cell->GetOpacity(), slot.opacity) << s;
    EXPECT_EQ(cell->GetLocalZOrder(), slot.z) << s;
  }
  EXPECT_EQ(v->GetCellAtSlot(3)->GetLocalZOrder(), 10) << "the middle lies on top";

  // One forward step every 1.5 s; after its move every cell stands on its new slot.
  h.Advance(1.4);
  EXPECT_EQ(v->GetNowPage(), 1);
  // 1.4 + 0.2 = 1.6 s, just past the step at 1.5 s. The page changes when the step begins, while
  // the cells are still moving.
  h.Advance(0.2);
  EXPECT_EQ(v->GetNowPage(), 2);
  // Gives the move time to end before the slots are compared.
  h.Advance(0.4);
  EXPECT_EQ(SlotBuffs(), (std::vector<int>{9, 1, 2, 3, 4}));
  for (int s = 1; s <= GodGiftView::kSlots; ++s) {
    const GodGiftView::Slot& slot = GodGiftView::kSlotTable[static_cast<std::size_t>(s - 1)];
    // The position is reached by movement, so a tiny rounding difference is allowed.
    EXPECT_NEAR(v->GetCellAtSlot(s)->GetPosition().y, slot.pos.y, 1e-6) << s;
    EXPECT_EQ(v->GetCellAtSlot(s)->GetLocalZOrder(), slot.z) << s;
  }
  // The clock is now at 3.5 s, past the second step at 3 s and before the third at 4.5 s.
  h.Advance(1.5);
  EXPECT_EQ(v->GetNowPage(), 3);

  // From the ninth buff a forward step wraps to the first.
  for (int i = 0; i < 6; ++i) v->OnClickLeftBtn();
  ASSERT_EQ(v->GetNowPage(), 9);
  v->OnClickLeftBtn();
  EXPECT_EQ(v->GetNowPage(), 1);
  h.Advance(0.5);
  EXPECT_EQ(SlotBuffs(), (std::vector<int>{8, 9, 1, 2, 3}));
  v->OnClickRightBtn();
  EXPECT_EQ(v->GetNowPage(), 9) << "a back step wraps the other way";
}

TEST_F(GodGiftViewTest, ADrawSpinsFastThenSlowsAndStopsOnTheResult) {
  DrawsLeft(2);
  GodGiftView* v = Opened();
  ASSERT_TRUE(DrawButtonTakesTouches());
  ASSERT_TRUE(h.Click(v->GetNode("btn_luck_draw")));
  h.Step();
  EXPECT_EQ(Draws(), 1u);
  EXPECT_FALSE(Data().can_update_state);
  EXPECT_FALSE(DrawButtonTakesTouches()) << "greyed, touches stopped during the spin";
  // The outcome of this click is not asserted; the request count below is what proves that nothing
  // was sent.
  h.Click(v->GetNode("btn_luck_draw"));
  h.Step();
  EXPECT_EQ(Draws(), 1u) << "the greyed button takes no touch";

  // The pace by the time since the click: 0.05 s steps to 2 s, 0.1 s to 3 s, 0.2 s to 4 s.
  struct Phase {
    double at, step;
    int fewest, most;  // steps in 0.3 s
  };
  double t = 0;
  // Each sample of 0.3 s lies inside one pace. At 0.05 s a step it holds about 6 steps, at 0.1 s
  // about 3 and at 0.2 s one or two, and the limits leave room for frame timing.
  for (const Phase& p : {Phase{1.0, 0.05, 5, 7}, Phase{2.4, 0.1, 2, 4}, Phase{3.4, 0.2, 1, 2}}) {
    // t is the time since the click at which the last sample ended, so the waits are 1.0, 2.4 -
    // 1.3 = 1.1 and 3.4 - 2.7 = 0.7 s.
    h.Advance(p.at - t);
    EXPECT_DOUBLE_EQ(v->GetAnimationTime(), p.step) << p.at;
    const int before = v->GetNowPage();
    h.Advance(0.3);
    t = p.at + 0.3;
    // Counts the steps across the wrap: from page 8 to page 5 is (5 - 8 + 9) % 9 = 6. This holds
    // because fewer than nine steps fit into a sample.
    const int steps = (v->GetNowPage() - before + 9) % 9;
    EXPECT_GE(steps, p.fewest) << p.at;
    EXPECT_LE(steps, p.most) << p.at;
  }
  // The answer arrives at 3.7 s, still in the timed part of the spin; from 4 s on the pace is 0.3
  // s and the middle buff is compared with the result.
  Result(5);
  h.Advance(4.2 - t);
  EXPECT_DOUBLE_EQ(v->GetAnimationTime(), 0.3);
  // Eight steps of 0.3 s take 2.4 s, and the limit of 3.2 s leaves some slack.
  ASSERT_TRUE(AdvanceUntilMark(9 * 0.3 + 0.5)) << "the check steps at most eight more times";
  EXPECT_EQ(v->GetNowPage(), 5);
  EXPECT_EQ(v->GetCellAtSlot(GodGiftView::kMiddleSlot)->Buff(), 5);
  EXPECT_FALSE(v->QuestRuns()) << "stopped on the result";
  EXPECT_FALSE(DrawButtonTakesTouches());

  // The mark shows for 2 s, then the draw ends and the idle turn starts again.
  h.Advance(1.9);
  EXPECT_TRUE(Shown("img_get"));
  EXPECT_EQ(v->GetNowPage(), 5);
  EXPECT_FALSE(Data().can_update_state);
  h.Advance(0.2);
  EXPECT_FALSE(Shown("img_get"));
  EXPECT_TRUE(DrawButtonTakesTouches());
  EXPECT_TRUE(Data().can_update_state);
  EXPECT_TRUE(v->QuestRuns());
  EXPECT_DOUBLE_EQ(v->GetAnimationTime(), 0.3);
  // Longer than one idle interval of 1.5 s and shorter than two, so exactly one step is expected
  // from page 5.
  h.Advance(1.6);
  EXPECT_EQ(v->GetNowPage(), 6) << "idle again";
  EXPECT_EQ(Draws(), 1u);
}

TEST_F(GodGiftViewTest, AResultAlreadyInTheMiddleStopsAtOnceAndAnOutOfRangeOneNever) {
  DrawsLeft(1);
  GodGiftView* v = Opened();
  Result(0);  // matches no buff
  v->ClickLuckDraw();
  // Past 4 s, so the window is already comparing the middle buff with the result.
  h.Advance(4.1);
  const int page = v->GetNowPage();
  // 0.35 s holds at least one check at the 0.3 s pace. Result 0 matches no page, so the check
  // steps on and shows no mark.
  h.Advance(0.35);
  EXPECT_NE(v->GetNowPage(), page) << "it keeps stepping";
  EXPECT_FALSE(Shown("img_get"));
  // The buff now in the middle becomes the result, so the next check matches and must show the
  // mark without stepping first.
  Result(v->GetNowPage());
  h.Advance(0.35);
  EXPECT_TRUE(Shown("img_get"));
  EXPECT_EQ(v->GetNowPage(), GodGiftData::Instance->GetGodGiftResult()) << "no further step";
}

TEST_F(GodGiftViewTest, NoDrawsLeftSendsTheDrawButDoesNotSpin) {
  DrawsLeft(0);
  GodGiftView* v = Opened();
  // With no draws left the click still sends its request and clears the update flag. The button
  // stays usable and the pace stays idle, because no spin begins.
  ASSERT_TRUE(h.Click(v->GetNode("btn_luck_draw")));
  h.Step();
  EXPECT_EQ(Draws(), 1u);
  EXPECT_FALSE(Data().can_update_state);
  EXPECT_TRUE(DrawButtonTakesTouches());
  EXPECT_DOUBLE_EQ(v->GetAnimationTime(), 0.3);
  // The idle step is still due at 1.5 s, so the click must not have restarted or hurried the
  // timer.
  h.Advance(1.4);
  EXPECT_EQ(v->GetNowPage(), 1) << "the idle turn goes on at its pace";
  h.Advance(0.2);
  EXPECT_EQ(v->GetNowPage(), 2);
}

TEST_F(GodGiftViewTest, ClosingMidSpinStopsEverythingAndReopeningRestarts) {
  DrawsLeft(3);
  // One round closes in the fast part of the spin, the other at 4 s after a result has arrived.
  for (double close_at : {1.0, 4.0}) {
    GodGiftView* v = Opened();
    v->ClickLuckDraw();
    if (close_at > 2) Result(v->GetNowPage());  // the result display is under way at once
    h.Advance(close_at);
    v->Close();
    h.Step();
    const int page = v->GetNowPage();
    // Within the release delay, so the reopening finds the carousel where it stood.
    h.Advance(3);
    // Three seconds would hold two idle steps or ten slow ones, so an unchanged page shows that no
    // timer survived the close.
    EXPECT_EQ(v->GetNowPage(), page) << close_at;
    EXPECT_FALSE(v->QuestRuns()) << close_at;
    // Closing leaves the flag as the draw set it; the reopening below is what sets it back to
    // true.
    EXPECT_FALSE(Data().can_update_state) << close_at;

    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GodGiftView));
    h.Step(3);
    EXPECT_TRUE(Data().can_update_state) << close_at;
    EXPECT_TRUE(DrawButtonTakesTouches()) << close_at;
    EXPECT_TRUE(v->QuestRuns()) << close_at;
    EXPECT_DOUBLE_EQ(v->GetAnimationTime(), 0.3);
    EXPECT_EQ(v->GetNowPage(), page) << "from where it stood";
    h.Advance(1.6);
    // One step forward with the wrap: page 4 gives 5 and page 9 gives 1.
    EXPECT_EQ(v->GetNowPage(), page % 9 + 1) << close_at;
    v->Close();
    h.Step();
  }
}

TEST_F(GodGiftViewTest, OnTheFirstDoubleDayEveryCellShowsItsFirstAttributeDoubled) {
  ASSERT_EQ(GetGodGiftConfig().doubleDay.front(), 1);
  GodGiftView* v = Opened();
  GodGiftCell* cell = v->GetCellAtSlot(GodGiftView::kMiddleSlot);
  // The window opens on page 1, so the middle cell holds buff 1, the one whose values are checked
  // below.
  ASSERT_EQ(cell->Buff(), 1);
  auto* text = dynamic_cast<engine::Text*>(cell->FindDescendantByName("attr_text"));
  ASSERT_NE(text, nullptr);
  const std::string plain = text->GetString();
  EXPECT_EQ(plain, GodGiftCell::AttrText(1, false));
  EXPECT_FALSE(plain.empty());
  EXPECT_TRUE(text->HasOutline());
  EXPECT_FALSE(cell->FindDescendantByName("img_up")->IsVisible());

  // A day change to the double day updates the open window's cells.
  OtherData::Instance->open_server_day = 1;
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  // The text node fetched earlier is read again without a frame step, so the event must rewrite
  // the existing cell at once.
  EXPECT_EQ(text->GetString(), GodGiftCell::AttrText(1, true));
  EXPECT_NE(text->GetString(), plain);
  EXPECT_TRUE(cell->FindDescendantByName("img_up")->IsVisible());
  // Buff 1's first attribute is 100: doubled it reads 200; the "add" entry never shows.
  EXPECT_NE(GodGiftCell::AttrText(1, true).find("200"), std::string::npos) << GodGiftCell::AttrText(1, true);
  EXPECT_NE(GodGiftCell::AttrText(1, false).find("100"), std::string::npos);
  EXPECT_EQ(GodGiftCell::AttrText(0, false), "") << "no row, no text";
  EXPECT_EQ(GodGiftCell::AttrText(10, true), "");
}

// The cells keep each buff's formatted text; a profession change or a new table document must
// still show in the next text.
TEST_F(GodGiftViewTest, AKeptAttributeTextFollowsTheProfessionAndANewTable) {
  const std::string path = std::string(kServerTableRoot) + std::string(kGiftAttrsTable);
  // Puts in a table with buff 1 alone: a given value for profession 1 and a fixed 77 for
  // profession 2. The number in the text therefore tells which row and which table it came from.
  auto put = [&](int warrior_value) {
    ConfigManager::Instance->Put(path, std::make_shared<const nlohmann::json>(nlohmann::json::parse(
                                           R"([{"1": {"1": [{"type": 4, "value": )" + std::to_string(warrior_value) +
                                           R"(, "job": 1}, {"type": 5, "value": 77, "job": 2}]}}])")));
  };
  put(100);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  const std::string warrior = GodGiftCell::AttrText(1, false);
  EXPECT_NE(warrior.find("100"), std::string::npos) << warrior;
  // The second call for the same buff and profession must give the same text, kept or not.
  EXPECT_EQ(GodGiftCell::AttrText(1, false), warrior);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  const std::string mage = GodGiftCell::AttrText(1, false);
  EXPECT_NE(mage.find("77"), std::string::npos) << mage;
  // Back to profession 1 before the table changes, so the text kept with 100 is the very one that
  // would be out of date.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  put(300);
  EXPECT_NE(GodGiftCell::AttrText(1, false).find("300"), std::string::npos) << GodGiftCell::AttrText(1, false);
  // Takes the test's table away again, which later readers need and which must also renew the kept
  // text.
  ConfigManager::Instance->Drop(path);
  EXPECT_EQ(GodGiftCell::AttrText(1, false).find("300"), std::string::npos) << "the file's own row again";
}

TEST_F(GodGiftViewTest, ABuffWonByTheDrawIsMarkedOnlyAfterTheDisplay) {
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GIFT_FLAG, 0b1);  // buff 1 held before
  DrawsLeft(1);
  GodGiftView* v = Opened();
  // Page 1 shows buffs 8, 9, 1, 2 and 3, so buffs 1 and 2 are both on the carousel. A false for
  // buff 2 therefore means unmarked and not absent.
  ASSERT_TRUE(MarkShown(CellOfBuff(1)));
  EXPECT_FALSE(MarkShown(CellOfBuff(2)));
  v->ClickLuckDraw();
  Result(2);
  Attr(OBJ_ATTR::PROP_ACTOR_GIFT_FLAG, 0b11);  // the server pushes the won buff during the spin
  h.Advance(0.5);
  // The spin lasts 4 s and the search at most eight steps of 0.3 s, about 6.4 s in all, so 8 s is
  // enough even after the half second already spent.
  ASSERT_TRUE(AdvanceUntilMark(8));
  ASSERT_EQ(v->GetNowPage(), 2);
  EXPECT_TRUE(MarkShown(CellOfBuff(1))) << "held before: marked through the spin";
  EXPECT_FALSE(MarkShown(CellOfBuff(2))) << "won: not yet";
  // Just past the 2 s display and short of the next idle step, so the carousel still stands on
  // page 2 with buffs 1 and 2 in view.
  h.Advance(2.1);
  EXPECT_TRUE(MarkShown(CellOfBuff(2)));
  EXPECT_TRUE(MarkShown(CellOfBuff(1)));
  EXPECT_EQ(GodGiftCell::States().stateList[1], 1);
}

TEST_F(GodGiftViewTest, TheTextsNameTheRechargeTheLifetimeAmountAndTheDrawsLeft) {
  // 100 diamonds a yuan, rounded down: the table's 6480 reads 64 yuan, a lifetime 2990 reads 29.
  Attr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 2990);
  DrawsLeft(4);
  GodGiftView* v = Opened();
  auto text = [&](const char* name) { return v->GetNode<engine::Text>(name)->GetString(); };
  EXPECT_EQ(text("text1"), "每充值64元可获得一次抽取机会");
  EXPECT_EQ(text("text2"), "累计充值：29元");
  EXPECT_EQ(text("text3"), "剩余抽取次数：4");
  DrawsLeft(7);
  EXPECT_EQ(text("text3"), "剩余抽取次数：7");
  Attr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 6480);
  EXPECT_EQ(text("text2"), "累计充值：64元");
  Attr(OBJ_ATTR::ACTOR_CARD_DRAW_GOLD_COUNT, 1);
  EXPECT_EQ(text("text2"), "累计充值：64元");
}

TEST_F(GodGiftViewTest, TheDrawWindowOpensOnlyWhileABuffIsLeftToWin) {
  // Eight of the nine buffs are held, so one is left to win.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GIFT_FLAG, 0x0ff);
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::GodGiftView));
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GIFT_FLAG, 0x1ff);
  EXPECT_FALSE(ViewManager::Instance->CanShowUi(ViewName::GodGiftView));
  // Nine bits are set here too, but bit 8, which belongs to buff 9, is clear.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GIFT_FLAG, 0x0ff | 0x200);
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::GodGiftView)) << "bit 9 is no buff";
}

TEST_F(GodGiftViewTest, TheRechargeButtonOpensTheRechargeShop) {
  GodGiftView* v = Opened();
  // Makes sure the shop is closed beforehand, so that finding it open afterwards is the work of
  // the click.
  ASSERT_FALSE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
  const std::size_t draws = Draws();
  ASSERT_TRUE(h.Click(v->GetNode("btn_go_charge")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
  EXPECT_EQ(Draws(), draws) << "going to recharge draws nothing";
  // The tear-down closes the draw and browse windows alone, so the shop is closed here.
  ViewManager::Instance->Close(ViewName::ChargePlatForm);
  h.Step();
}

TEST_F(GodGiftViewTest, TheBrowseWindowShowsHeldAndDoubledBuffsOfItsRecord) {
  // Buff 1 held and doubled (bit 1), buff 2 held, buff 3 not held though its doubled bit is set;
  // bit 0 of the doubled word belongs to no buff.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GIFT_FLAG, 0b011);
  // Bits 0, 1 and 3 are set. Bit 2 is clear, so buff 2 is held without being doubled.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME, 0b1011);
  GodGiftView* v = Opened();
  ASSERT_TRUE(h.Click(v->GetNode("btn_show_gift")));
  h.Step(3);
  GodGiftBrowseView* b = Browse();
  ASSERT_TRUE(b->IsOpen());
  ASSERT_TRUE(b->IsLoaded());
  // Compares addresses, not contents: the window must refer to the main role's own record for
  // later changes to show.
  EXPECT_EQ(b->GetRoleVoData(), &GameVoManager::Instance->GetMainRoleVo());
  auto part = [&](int buff, const char* name) {
    return b->GetNode("god_gift_" + std::to_string(buff))->GetChildByName(name);
  };
  auto text = [&](int buff) { return dynamic_cast<engine::Text*>(part(buff, "attr_text"))->GetString(); };
  // The doubled column is what the window should show and not the raw bit: buff 3 has its bit set
  // but is not held, so false is expected.
  struct Case {
    int buff;
    bool held, doubled;
  };
  for (const Case& c : {Case{1, true, true}, Case{2, true, false}, Case{3, false, false}, Case{9, false, false}}) {
    EXPECT_EQ(part(c.buff, "zhuzi")->IsVisible(), c.held) << c.buff;
    EXPECT_EQ(part(c.buff, "lock")->IsVisible(), !c.held) << c.buff;
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(part(c.buff, "gift_attr"))->IsGrey(), !c.held) << c.buff;
    EXPECT_EQ(part(c.buff, "img_up")->IsVisible(), c.doubled) << c.buff;
    EXPECT_EQ(part(c.buff, "attr_text")->IsVisible(), c.held) << c.buff;
    // The text of a buff that is not held is hidden, so its content is not compared.
    if (c.held) {
      EXPECT_EQ(text(c.buff), GodGiftBrowseView::AttrText(c.buff, c.doubled)) << c.buff;
    }
  }
  // The record is the live one: a change of the buff attributes shows at once.
  Attr(OBJ_ATTR::PROP_ACTOR_GIFT_FLAG, 0b111);
  EXPECT_TRUE(part(3, "zhuzi")->IsVisible());
  EXPECT_TRUE(part(3, "img_up")->IsVisible());
  EXPECT_EQ(text(3), GodGiftBrowseView::AttrText(3, true));
}

}  // namespace
