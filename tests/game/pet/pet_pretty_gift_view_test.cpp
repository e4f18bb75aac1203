// The pet gift-pack window opened as a player opens it, against pushed pack states: the landing
// tab set by job-change level, the flush to a tab, the open days of tab set 2, the moves and the
// self-close as packs are fetched, the recommendation marker, the dots and the release.
#include "game/pet/pretty_gift/pet_pretty_gift_view.h"

#include <gtest/gtest.h>

#include "engine/text.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/events/other_event_type.h"
#include "runtime/event_system.h"
#include "support/floated_texts.h"
#include "pet_gift_fixture.h"

namespace {

using PetPrettyGiftViewTest = PetGiftTest;

// The cast gives null when the list item is not a set button. Callers dereference the result
// unchecked, so call this after the window is known to be open, with 1 or 2 as the set number.
PetPrettyGiftTabBtn* SetButton(PetPrettyGiftView* v, int i) {
  return dynamic_cast<PetPrettyGiftTabBtn*>(v->GetTabBtnList()->GetItemAt(i));
}

TEST_F(PetPrettyGiftViewTest, JobChangeLevelZeroLandsOnTheSecondSetAndAFlushTakesTheAskedTab) {
  // Each row is group, pack index, state. Group 7 is expected on tab 8 below, because tabs of the
  // second set stand one above their group number, while groups 1 and 3 share their number with
  // their tab.
  Gifts({{1, 1, 0}, {3, 1, 0}, {7, 1, 0}});
  JobLevel(0);
  PetPrettyGiftView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  EXPECT_EQ(v->GetPageIndex(), 2);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::pet_pretty_gift_8);
  EXPECT_EQ(ShownTabs(v), (std::vector<int>{8}));
  EXPECT_TRUE(Shown(v->GetNode("layout_pg_tabset"))) << "set 2 has an offer";
  EXPECT_EQ(v->GetTabbar()->GetToggleByIndex(8)->GetTitleText(), "龙爪手");

  ViewManager::Instance->FlushView(ViewName::PetPrettyGift, 0, "show_skill_buy",
                                   nlohmann::json{{"page", 1}, {"index", TabIndex::pet_pretty_gift_3}});
  // The flush is read back after some frames, not at once. Page and index travel together: set 1
  // has to replace set 2 before tab 3 can be the selected one.
  h.Step(6);
  EXPECT_EQ(v->GetPageIndex(), 1);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::pet_pretty_gift_3);
  EXPECT_EQ(v->GetTabbar()->GetCurSelectIndex(), 3);
  EXPECT_EQ(ShownTabs(v), (std::vector<int>{1, 3}));

  // A tab outside the window changes no tab.
  ViewManager::Instance->FlushView(ViewName::PetPrettyGift, 0, "show_skill_buy",
                                   nlohmann::json{{"page", 1}, {"index", 11}});
  h.Step(4);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::pet_pretty_gift_3);
}

TEST_F(PetPrettyGiftViewTest, AJobChangeLevelAboveZeroLandsOnTheFirstSet) {
  // Both sets have an offer here, so it is the job-change level left by the fixture, not a lack of
  // packs, that decides for set 1.
  Gifts({{1, 1, 0}, {7, 1, 0}});
  PetPrettyGiftView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  EXPECT_EQ(v->GetPageIndex(), 1);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::pet_pretty_gift_1);
  EXPECT_EQ(ShownTabs(v), (std::vector<int>{1}));
  EXPECT_TRUE(SetButton(v, 1)->IsSelect());
  EXPECT_EQ(v->GetTabbar()->GetToggleByIndex(1)->GetTitleText(), "狂暴");
}

TEST_F(PetPrettyGiftViewTest, TheTipLineFollowsTheLifetimeRecharge) {
  Gifts({{1, 1, 0}});
  PetPrettyGiftView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  // The line is built of rich segments, so they are joined before comparing. A missing node yields
  // an empty string, which fails the comparison instead of crashing.
  auto tip = [v] {
    std::string all;
    if (auto* t = v->GetNode<engine::RichText>("pg_tip_text"))
      for (const engine::RichSegment& seg : t->GetElements()) all += seg.text;
    return all;
  };
  EXPECT_EQ(tip(), "首次充值任意金额即可激活宠物礼包优惠");
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 60);
  // The attribute is set directly on the role data, and the explicit flush makes the page write
  // the line again. The test therefore makes no promise that the recharge alone refreshes it.
  v->Flush(v->GetShowIndex());
  h.Step(2);
  EXPECT_EQ(tip(), "礼包购买后可在此领取，每个礼包限购一次");
}

TEST_F(PetPrettyGiftViewTest, TheSecondSetWaitsForItsOpenDay) {
  Gifts({{1, 1, 0}, {7, 1, 0}});
  // Level 0 would land on set 2, as in the first test. Page 1 below thus proves that the open day
  // overrules the job-change level.
  JobLevel(0);
  OtherData::Instance->open_server_day = 2;
  PetPrettyGiftView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  EXPECT_FALSE(v->TabSetTwoHasOffer());
  EXPECT_FALSE(Shown(v->GetNode("layout_pg_tabset")));
  EXPECT_EQ(v->GetPageIndex(), 1) << "nothing in set 2 the day before";
  EXPECT_EQ(ShownTabs(v), (std::vector<int>{1}));
  OtherData::Instance->open_server_day = 3;
  // No flush or frame lies between the day change and this call, so the answer has to be worked
  // out from the current day and not from a value stored at opening.
  EXPECT_TRUE(v->TabSetTwoHasOffer());
}

TEST_F(PetPrettyGiftViewTest, AFetchedGroupMovesToTheFirstShownTabAndNothingLeftClosesTheWindow) {
  // State 1 keeps group 2 on offer, with its pack still to be fetched; state 2 below takes it off.
  // With one pack per group, a single change empties the whole tab.
  Gifts({{2, 1, 1}, {3, 1, 0}});
  PetPrettyGiftView* v = Open(TabIndex::pet_pretty_gift_2);
  ASSERT_TRUE(v && v->IsOpen());
  EXPECT_EQ(v->GetShowIndex(), TabIndex::pet_pretty_gift_2);
  Bought(2, 1, 2);
  h.Step(4);
  EXPECT_EQ(ShownTabs(v), (std::vector<int>{3}));
  EXPECT_EQ(v->GetShowIndex(), TabIndex::pet_pretty_gift_3);
  Bought(3, 1, 2);
  h.Step(4);
  EXPECT_FALSE(v->IsOpen());
}

TEST_F(PetPrettyGiftViewTest, TheSecondSetKeepsTheWindowOpenWhileAnyTabIsLeft) {
  Gifts({{2, 1, 0}, {8, 1, 0}});
  OtherData::Instance->open_server_day = 5;  // lieyanchongfengopenday
  PetPrettyGiftView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  // This empties the first set, yet the window must look at both sets before closing itself. It
  // stays on set 1 with no tab shown until group 8 goes too.
  Bought(2, 1, 2);
  h.Step(4);
  EXPECT_TRUE(v->IsOpen()) << "group 8 is still on offer";
  EXPECT_EQ(ShownTabs(v), (std::vector<int>{})) << "the first set has nothing left";
  Bought(8, 1, 2);
  h.Step(4);
  EXPECT_FALSE(v->IsOpen());
}

TEST_F(PetPrettyGiftViewTest, TheMarkerGoesOnTheFirstShownOfTheFirstFiveWithAnUnboughtFirstPack) {
  struct Case {
    std::vector<std::array<int, 3>> packs;
    int marked;  // 0: none
  };
  // Rows are group, index, state. In the first case group 1 is in state 1 and is passed over for
  // group 2. In the third, group 1's first pack is in state 2, and its second pack in state 0 does
  // not count, so tab 5 gets the marker. Group 6 lies beyond the first five, hence 0.
  const Case cases[] = {
      {{{1, 1, 1}, {2, 1, 0}, {3, 1, 0}}, 2},
      {{{1, 1, 0}, {4, 1, 0}}, 1},
      {{{1, 1, 2}, {1, 2, 0}, {5, 1, 0}}, 5},
      {{{1, 1, 1}, {6, 1, 0}}, 0},
  };
  for (const Case& c : cases) {
    SCPetPrettyGiftInfoIss msg;
    for (const auto& [g, i, s] : c.packs) {
      auto* e = msg.add_gift_info_list();
      e->set_group(g);
      e->set_index(i);
      e->set_state(s);
    }
    h.Push(msg);
    h.Step(4);
    // Nothing closes the window between cases, so a marker from the case before must be taken off
    // again. That is why the loop below checks the unmarked tabs as well.
    PetPrettyGiftView* v = Open();
    ASSERT_TRUE(v && v->IsOpen()) << c.marked;
    for (int t = 1; t <= 7; ++t)
      EXPECT_EQ(v->GetTabbar()->GetOtherRemind(t), t == c.marked) << c.marked << " tab " << t;
  }
}

TEST_F(PetPrettyGiftViewTest, AReminderChangeSetsItsOwnTabAndItsSetButton) {
  Gifts({{1, 1, 0}, {8, 1, 0}});
  OtherData::Instance->open_server_day = 5;
  PetPrettyGiftView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  ScrollTabbar* bar = v->GetTabbar();
  EXPECT_FALSE(SetButton(v, 2)->GetRemind());
  Bought(8, 1, 1);  // PetGift8 rises after the pack change has rebuilt the bar
  EXPECT_TRUE(bar->GetToggleByIndex(9)->GetRemind()) << "group 8 is on tab 9";
  EXPECT_FALSE(bar->GetToggleByIndex(8)->GetRemind());
  EXPECT_TRUE(SetButton(v, 2)->GetRemind());
  EXPECT_FALSE(SetButton(v, 1)->GetRemind());
  Bought(1, 1, 1);
  EXPECT_TRUE(bar->GetToggleByIndex(1)->GetRemind());
  EXPECT_TRUE(SetButton(v, 1)->GetRemind());
  // State 1 raised the dots and state 2 clears them. The set button has to fall with its tab,
  // since no other tab of set 2 has a reminder.
  Bought(8, 1, 2);
  EXPECT_FALSE(bar->GetToggleByIndex(9)->GetRemind());
  EXPECT_FALSE(SetButton(v, 2)->GetRemind());
  // Another window's reminder changes nothing here.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::PetLvUp), 1);
  EXPECT_FALSE(bar->GetToggleByIndex(7)->GetRemind());
}

TEST_F(PetPrettyGiftViewTest, TheFirstSetWithNothingShownFallsBackToTheSecond) {
  // Only set 2 has something to show while the job-change level still points to set 1, so the
  // opening itself has to switch sets and float the notice.
  Gifts({{7, 1, 0}});
  PetPrettyGiftView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  EXPECT_EQ(v->GetPageIndex(), 2);
  EXPECT_TRUE(SetButton(v, 2)->IsSelect());
  EXPECT_EQ(v->GetShowIndex(), TabIndex::pet_pretty_gift_8);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "暂无可购买的礼包");
  // Tapping the empty set must leave both the page and the highlighted button on set 2; a button
  // that kept the tap would disagree with the tabs shown.
  ASSERT_TRUE(h.Click(SetButton(v, 1)));
  h.Step(2);
  EXPECT_EQ(v->GetPageIndex(), 2);
  EXPECT_TRUE(SetButton(v, 2)->IsSelect());
}

TEST_F(PetPrettyGiftViewTest, TheReleaseSendsAnOpenWithoutATabBackToTheFirst) {
  Gifts({{1, 1, 0}, {3, 1, 0}});
  PetPrettyGiftView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  ASSERT_TRUE(h.Click(v->GetTabbar()->GetToggleByIndex(3)));
  h.Step(4);
  EXPECT_EQ(v->GetShowIndex(), 3);
  // A tapped tab is remembered in def_index, so a reopening before the release could still use it.
  EXPECT_EQ(v->def_index, 3);
  v->Close();
  // Long enough to pass the release delay. The view object outlives its release, which is why v
  // can still be read here and is the same pointer after the next opening.
  h.Advance(6);
  EXPECT_EQ(v->def_index, 1);
  EXPECT_EQ(v->GetTabbar(), nullptr);
  ASSERT_EQ(Open(), v);
  EXPECT_EQ(v->GetShowIndex(), 1);
  ASSERT_NE(v->GetTabbar(), nullptr) << "rebuilt";
  EXPECT_EQ(ShownTabs(v), (std::vector<int>{1, 3}));
}

}  // namespace
