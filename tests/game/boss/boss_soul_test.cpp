// The boss soul: slot merging, costs and red dot, attribute sums, the window's texts, the draw
// animation and the tips.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "boss.pb.h"
#include "engine/text.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_soul_view.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "support/boss_page_host.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// Feeds soul slots, daily draw counts and role attributes into the boss data, and checks what the
// data computes and what the window, the older page and the two tips show. The first slot push
// fills the store; a later one updates it and, with the screen open, starts the draw animation, so
// tests push all six slots before opening. The draw count and the boss value together decide the
// cost text, the red dot and the glow. Timed steps are reached by advancing the clock, and the
// skip flag removes them.
template <class T>
T* Find(const std::string& path) {
  return dynamic_cast<T*>(Autopilot::FindNode(path));
}

// One pushed slot in short form; the key also serves as its position.
struct Slot {
  int key, level, exp;
};

// The helpers push and step in one call, so the data is up to date when they return.
class BossSoulTest : public InGameTest {
 protected:
  void PushSlots(std::initializer_list<Slot> slots) {
    SCGetShouHunData msg;
    for (const Slot& s : slots) {
      ShouHunSlot* e = msg.add_shouhun_data();
      e->set_key(s.key);
      e->set_shouhun_pos(s.key);
      e->set_shouhun_level(s.level);
      e->set_shouhun_exp(s.exp);
    }
    h.Push(msg);
    h.Step();
  }
  // Takes the draws left, not the draws made: the screen shows max - left, and the next draw is
  // one more than that.
  void PushDraws(int max, int left) {
    SCDailyTimeIss msg;
    msg.set_type(5);
    msg.set_maxnum(max);
    msg.set_sy_num(left);
    h.Push(msg);
    h.Step();
  }
  // Windows are unlocked first. Slots and draws should be pushed before this call unless the test
  // wants to see the open window react.
  ShouHunView* OpenView() {
    test_support::OpenEveryWindow();
    ViewManager::Instance->Open(ViewName::BossShouHunView);
    h.Step(2);
    return h.Window<ShouHunView>(ViewName::BossShouHunView);
  }
  BossData& data() { return *BossData::Instance; }
  std::string Text(const std::string& name) {
    auto* t = Find<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
};

TEST_F(BossSoulTest, LaterPushesChangeOnlyTheStoredSlotsTheyName) {
  PushSlots({{1, 1, 10}, {2, 2, 20}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
  ASSERT_EQ(data().GetNewShouHunData().size(), 6u);
  // Slot 1 is stored and takes the new values; slot 7 was never stored, so its record is dropped
  // and not added.
  PushSlots({{1, 3, 5}, {7, 9, 9}});
  EXPECT_EQ(data().GetShouHunSlot(1)->shouhun_level, 3);
  EXPECT_EQ(data().GetShouHunSlot(2)->shouhun_level, 2);  // not pushed: kept
  EXPECT_EQ(data().GetShouHunSlot(7), nullptr);
  // 3 + 2 + 0 + 0 + 0 + 0: the dropped slot's 9 levels do not count.
  EXPECT_EQ(data().GetShouHunTotalLevel(), 5);
}

TEST_F(BossSoulTest, TheRedDotNeedsADrawLeftAndTheCostAtMostTheBossValue) {
  struct Case {
    int max, left;
    std::int64_t value;
    int dot;
  } cases[] = {{3, 3, 100, 1}, {3, 3, 99, 0}, {3, 2, 200, 1}, {3, 0, 100000, 0}, {0, 0, 0, 0}, {3, 1, 400, 1}};
  for (const Case& c : cases) {
    PushDraws(c.max, c.left);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BOSS_VALUE, c.value);
    h.Step();
    EXPECT_EQ(data().CheckShouHunCanAct(), c.dot) << c.max << "/" << c.left << " " << c.value;
    // The reminder has to agree with the data for every case, since it is a separate way to ask
    // the same question.
    EXPECT_EQ(BossCtrl::Instance->GetRemindNum(RemindName::BossShouhun), c.dot);
  }
  // A draw past the last costs 0, which any value would cover. The dot therefore has to test the
  // draws left as well as the cost.
  EXPECT_EQ(BossData::GetConsumeCount(4), 0);
  // max - left does not fit an int here, and the negative count left must still give no dot. The
  // minimum is written as a subtraction because its digits alone exceed an int.
  PushDraws(2147483647, -2147483647 - 1);
  EXPECT_EQ(data().CheckShouHunCanAct(), 0);
}

TEST_F(BossSoulTest, AttributesSumTheRolesRecordsAndEveryThirtyTotalLevels) {
  // Returns the first entry of the type, or 0 when the sum has none, so an attribute left out
  // reads as 0.
  auto value_of = [](const std::vector<CfgAttr>& list, int type) {
    for (const CfgAttr& a : list)
      if (a.type == type) return a.value;
    return 0.0;
  };
  PushSlots({{1, 2, 0}, {2, 1, 0}});
  std::vector<CfgAttr> sum = data().GetTotalAttr();
  // Both slots give 200 of this attribute, and the sum merges them into one entry of 400.
  EXPECT_EQ(value_of(sum, 5), 200 + 200);
  EXPECT_EQ(value_of(sum, 9), 20);  // profession 1's record
  EXPECT_EQ(value_of(sum, 11), 0);  // profession 2's record is left out
  struct Case {
    int level;
    // The bonus depends on the total level and changes only at full thirties: 59 still gives what
    // 30 gives, and 60 gives 12000 in all.
    double bonus;
  } cases[] = {{29, 0}, {30, 5000}, {59, 5000}, {60, 12000}};
  for (const Case& c : cases) {
    // Writes the store directly with one slot. At these levels the slot adds nothing itself, as
    // the 0 at level 29 shows, so the sum is the bonus alone.
    data().shouhun_data = {{1, 1, c.level, 0}};
    EXPECT_EQ(value_of(data().GetTotalAttr(), 5), c.bonus) << c.level;
  }
}

TEST_F(BossSoulTest, TheWindowShowsDrawsCostsAndTheRingPercentage) {
  PushSlots({{1, 0, 37}, {2, 3, 10}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
  PushDraws(3, 3);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BOSS_VALUE, 100);
  ShouHunView* view = OpenView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->IsOpen());
  EXPECT_EQ(Text("txt_jifen"), "100");
  // Draws made over the maximum: 3 - 3 = 0.
  EXPECT_EQ(Text("txt_times"), "0/3");
  EXPECT_EQ(Text("txt_consume_jifen"), "100");
  ASSERT_NE(view->GetCell(1), nullptr);
  EXPECT_EQ(view->GetCell(1)->PercentText(), "46%");
  // The ring takes the same whole percentage as the text, so the two cannot differ by a fraction.
  EXPECT_DOUBLE_EQ(view->GetCell(1)->GetRing()->GetPercent(), 46);
  EXPECT_EQ(view->GetCell(2)->PercentText(), "100%");  // no next level: a full ring
  ASSERT_NE(view->GetGlow(), nullptr);
  EXPECT_TRUE(view->GetGlow()->IsVisible());  // a cost equal to the value is affordable

  PushDraws(3, 0);
  h.Step();
  // With no draw left a text replaces the price, so the 0 that a fourth draw would cost is never
  // shown.
  EXPECT_EQ(Text("txt_consume_jifen"), Language::Text("Boss", "Max_Value"));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BOSS_VALUE, 99);
  h.Step();
  EXPECT_FALSE(view->GetGlow()->IsVisible());
  ASSERT_TRUE(h.Click("btn_chouqu"));  // the server decides
  // The request goes out although no draw is left and the value is short.
  EXPECT_EQ(h.Sent<CSExtractShouHun>().size(), 1u);
}

// The skip box flips the animation flag with its tick; the tip under the total level names the
// rebirth circle the next level's tier needs, green once the role has it.
TEST_F(BossSoulTest, TheSkipBoxFlipsTheFlagAndTheTipNamesTheNextTiersCircle) {
  // Total level 9: the next level, 10, is in the second tier of the table.
  PushSlots({{1, 4, 0}, {2, 5, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  ShouHunView* view = OpenView();
  ASSERT_NE(view, nullptr);
  // The tick counts as set when its node can be found.
  auto ticked = [] { return Find<engine::Node>("img_hook") != nullptr; };
  // Compares tick and flag without assuming which state the flag starts in.
  EXPECT_EQ(ticked(), data().GetKeyData() == 1);
  // Two presses cover both directions and bring the flag back to where it started.
  for (int press = 1; press <= 2; ++press) {
    // Read before the click, because the press changes it.
    const bool was = ticked();
    ASSERT_TRUE(h.Click("btn_nohint_checkbox"));
    EXPECT_EQ(ticked(), !was) << press;
    EXPECT_EQ(data().GetKeyData(), was ? 0 : 1) << press;
  }

  auto is = [](engine::Color3B c, const COLOR3B& want) { return c.r == want.r && c.g == want.g && c.b == want.b; };
  auto* tip = Find<engine::Text>("text_tip");
  ASSERT_NE(tip, nullptr);
  // The role is on circle 1 and the next tier asks for 2, so the tip names the circle in red.
  EXPECT_EQ(tip->GetString(), FormatText(Language::Text("Boss", "NextShouHunTip"), 2));
  EXPECT_TRUE(is(tip->GetColor(), COLOR3B::RED));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
  // The new boss value makes the window refresh its texts, and the tip then reads the circle set
  // just before.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BOSS_VALUE, 5);  // the texts redraw
  h.Step();
  EXPECT_EQ(tip->GetString(), Language::Text("Boss", "ManZuTianJian"));
  EXPECT_TRUE(is(tip->GetColor(), COLOR3B::GREEN));
}

// The older page form on a tab host: the same texts, cells (under their own class), draw and
// animation as the window; its release lets the cells and the boss-value callback go.
TEST_F(BossSoulTest, ThePageFormShowsTheSameScreenOnItsHostAndLetsItGoOnRelease) {
  PushSlots({{1, 0, 37}, {2, 3, 10}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
  // One draw left of three means two made, so the next is the third.
  PushDraws(3, 1);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BOSS_VALUE, 150);
  // The page needs a host view around it; the pointer keeps that host alive for the whole test.
  ViewPtr<PageHostView> host = HostBossPage<BossShouhunPage>(15);
  h.Step(2);
  auto* page = host->PageAs<BossShouhunPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Text("txt_times"), "2/3");
  EXPECT_EQ(Text("txt_consume_jifen"), "400") << "the third draw";
  BossShouHunViewRender* cell = page->Screen().GetCell(1);
  ASSERT_NE(cell, nullptr);
  // The page's cells report a class name of their own, though they share the window's cell type.
  EXPECT_STREQ(cell->Kind(), "BossShouHunRender");
  EXPECT_EQ(cell->PercentText(), "46%");
  EXPECT_FALSE(page->Screen().GetGlow()->IsVisible()) << "400 is more than the boss value";
  // Raises the value to exactly the cost, which is enough to light the glow.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BOSS_VALUE, 400);
  h.Step();
  EXPECT_EQ(Text("txt_jifen"), "400");
  EXPECT_TRUE(page->Screen().GetGlow()->IsVisible());
  ASSERT_TRUE(h.Click("btn_chouqu"));
  EXPECT_EQ(h.Sent<CSExtractShouHun>().size(), 1u);
  PushSlots({{2, 4, 0}});
  EXPECT_EQ(page->Screen().LastTarget(), 2);
  // Just past the 2.5 s at which the draw settles and the level bar takes the new number.
  h.Advance(2.6);
  EXPECT_EQ(page->Screen().GetCell(2)->GetLevelBar()->GetNumber(), 4);

  page->DeleteMe();
  // The page object can still be asked after its release, but its cells are gone and no timer is
  // left to act on them.
  EXPECT_EQ(page->Screen().GetCell(1), nullptr);
  EXPECT_EQ(page->Screen().PendingTimers(), 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BOSS_VALUE, 7);
  h.Step();
  // The host still shows the text node, so a callback left registered would have changed it to 7.
  EXPECT_EQ(Text("txt_jifen"), "400") << "the callback went with the page";
}

TEST_F(BossSoulTest, ADrawSettlesAfterTwoAndAHalfSecondsAndEveryFlightStartsAtFullSize) {
  PushSlots({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
  ShouHunView* view = OpenView();
  ASSERT_NE(view, nullptr);
  // The window is open now, so this push counts as a draw and aims the flights at the slot it
  // names.
  PushSlots({{3, 1, 10}});
  EXPECT_EQ(view->LastTarget(), 3);
  EXPECT_EQ(view->PendingTimers(), 5);
  h.Advance(2.1);
  for (int i = 1; i <= 6; ++i) {
    ASSERT_NE(view->GetFlyEffect(i), nullptr);
    EXPECT_TRUE(view->GetFlyEffect(i)->IsVisible()) << i;
  }
  // The data already holds level 1, but the bar keeps the old number until the flights have
  // arrived.
  EXPECT_EQ(view->GetCell(3)->GetLevelBar()->GetNumber(), 0);  // not settled yet
  // 2.1 + 0.6 = 2.7 s, past the settling time.
  h.Advance(0.6);
  EXPECT_EQ(view->GetCell(3)->GetLevelBar()->GetNumber(), 1);
  // Lets the first draw finish completely, so the next one starts with nothing pending.
  h.Advance(3);
  // A second draw: the flights shrank to 0.5 last time and start again at 1.
  PushSlots({{4, 1, 0}});
  h.Advance(2.05);
  // The flight has only just begun. Without a reset it would read about 0.5, the size the last one
  // ended at.
  EXPECT_NEAR(view->GetFlyEffect(1)->GetScaleX(), 1.0, 0.05);

  // A result within 3 s cancels the earlier pending steps; a slot outside 1-6 flies nothing.
  PushSlots({{1, 1, 0}, {7, 2, 0}});
  // 0 means no flight target, since slot 7 has no cell.
  EXPECT_EQ(view->LastTarget(), 0);
  // Five, as for a single draw: the earlier steps were replaced, not added to.
  EXPECT_EQ(view->PendingTimers(), 5);
  h.Advance(2.6);
  // Slot 1 came in the same push and still settles, although nothing flew.
  EXPECT_EQ(view->GetCell(1)->GetLevelBar()->GetNumber(), 1);

  data().SetKeyCompose(1);
  PushSlots({{2, 4, 0}});
  EXPECT_EQ(view->GetCell(2)->GetLevelBar()->GetNumber(), 4);  // at once with the skip flag
  EXPECT_EQ(view->PendingTimers(), 0);
}

TEST_F(BossSoulTest, TheSoulTipShowsTheCurrentAndNextLevelOrTier) {
  // Slot 1 is at level 0, so its tip has no current attributes but does have a next level.
  PushSlots({{1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
  OpenView();
  ASSERT_TRUE(h.Click("shouhun_cell_1"));
  h.Step(3);
  BossShouHunTip* tip = BossCtrl::Instance->GetShouHunTip();
  ASSERT_NE(tip, nullptr);
  // Level 0 shows the word for none and an empty attribute text, while the next level's part is
  // filled.
  EXPECT_EQ(Text("lbl_attr_name"), "无");
  EXPECT_EQ(Text("txt_attr"), "");
  EXPECT_NE(Text("txt_next_show").find('1'), std::string::npos);
  EXPECT_FALSE(Text("lbl_nex_attr_name").empty());

  // Passed straight to the tip, so the stored slots stay as they were pushed.
  BossData::ShouHunSlotData top;
  top.key = 1;
  top.shouhun_level = 3;  // no level 4 row
  BossCtrl::Instance->OpenTip(1, top);
  h.Step(3);
  // Without a next row the heading is emptied, so nothing is left from the previous opening of the
  // same tip.
  EXPECT_EQ(Text("lbl_nex_attr_name"), "");

  BossData::ShouHunSlotData total;
  total.shouhun_level = 31;
  // The bonus row switches the tip from one slot to the total level. Level 31 is inside the tier
  // that began at 30, so the next is 60.
  BossCtrl::Instance->OpenTip(BossData::kShouHunBonusRow, total);
  h.Step(3);
  EXPECT_NE(Text("txt_namelevel").find("31"), std::string::npos);
  EXPECT_NE(Text("txt_next_show").find("60"), std::string::npos);
}

// The grade tip stacks its rows upwards: the cost lowest, the name and state highest. A grade is
// active up to the highest levelled slot's level; a grade without a table row leaves only the frame.
TEST_F(BossSoulTest, TheGradeTipStacksCostAttributesAndNameAndMarksActiveGrades) {
  EXPECT_EQ(BossData::Instance->GetSoulLevel(), (std::pair{1, 0})) << "no grade yet reads as grade 1";
  PushSlots({{1, 2, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
  // The grade is the slot's key and the level is that slot's, here slot 1 at level 2.
  EXPECT_EQ(BossData::Instance->GetSoulLevel(), (std::pair{1, 2}));
  test_support::OpenEveryWindow();
  BossCtrl::Instance->OpenSoulTips(1, 2);
  h.Step(3);
  BossSoulTips* tip = BossCtrl::Instance->GetSoulTips();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(Text("soul_tips_cost"), "160");
  EXPECT_EQ(Text("soul_tips_name"), "青龙 2级");
  EXPECT_EQ(Text("soul_tips_state"), "[已激活]");
  auto* cost = Find<engine::Text>("soul_tips_cost");
  auto* name = Find<engine::Text>("soul_tips_name");
  auto* state = Find<engine::Text>("soul_tips_state");
  ASSERT_TRUE(cost && name && state);
  EXPECT_EQ(cost->GetPosition().y, 30);
  EXPECT_GT(name->GetPosition().y, cost->GetPosition().y + 30);  // the attribute rows between
  EXPECT_EQ(state->GetPosition().y, name->GetPosition().y);
  // The height is that of the top row plus 20, so it follows the number of attribute rows.
  EXPECT_EQ(tip->ContentHeight(), name->GetPosition().y + 20);

  // Slot 1 is at level 2: level 3 is above it, grade 2 has a slot at level 0, and level 1 has
  // already been passed.
  const struct {
    int grade, level;
    const char* state;
  } cases[] = {{1, 3, "[未激活]"}, {2, 1, "[未激活]"}, {1, 1, "[已激活]"}};
  for (const auto& c : cases) {
    BossCtrl::Instance->OpenSoulTips(c.grade, c.level);
    h.Step(3);
    EXPECT_EQ(Text("soul_tips_state"), c.state) << c.grade << "/" << c.level;
  }

  BossCtrl::Instance->OpenSoulTips(9, 1);
  h.Step(3);
  EXPECT_EQ(tip->ContentHeight(), 0);
  // The rows of the grade shown before must go too, or the old state would stay in an empty frame.
  EXPECT_EQ(Find<engine::Text>("soul_tips_state"), nullptr);
}

TEST_F(BossSoulTest, ActivationIsAskedOncePerEnergyUntilAFailedResult) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_ENERGY_VAL, 40);
  // The list belongs to the class and not to one test, so an energy recorded earlier could
  // suppress the first request below.
  BossCtrl::ActSoulReqList.clear();
  BossCtrl::ActSoulReq();
  BossCtrl::ActSoulReq();
  // The second call finds the same energy already asked for and sends nothing.
  EXPECT_EQ(h.Sent<CSActSoulReq>().size(), 1u);
  SCActSoulResult ok;
  ok.set_result(0);
  h.Push(ok);
  h.Step();
  BossCtrl::ActSoulReq();
  // A successful result leaves the record in place, so energy 40 is still not asked again.
  EXPECT_EQ(h.Sent<CSActSoulReq>().size(), 1u);
  SCActSoulResult failed;
  failed.set_result(3);
  h.Push(failed);
  h.Step();
  BossCtrl::ActSoulReq();
  // A result other than 0 lets the same energy be asked for again, so a refused activation can be
  // retried.
  EXPECT_EQ(h.Sent<CSActSoulReq>().size(), 2u);
}

}  // namespace
