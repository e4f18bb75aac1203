// The double-knife page (track 12) of the artifact window and its advert window: the cost in
// item 2427 or the step's own item, the diamonds box, the top of the track, step previews, the
// special line, the show switch, the bar request per tab show, and the advert's days and doors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compose.pb.h"
#include "engine/text.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/artifact/artifact_page5.h"
#include "game/compose/compose_data.h"
#include "game/compose/artifact/double_knife_adverts_view.h"
#include "game/compose/artifact_fixture.h"
#include "other.pb.h"
#include "support/rich_plain.h"

namespace {

using artifact_test::ArtifactTest;
using test_support::RichPlain;

// COLOR3B is a type of its own, so its green is rebuilt channel by channel as an engine::Color3B
// to compare with what GetTextColor answers.
const engine::Color3B kGreen{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b};

// A test pushes track state with Tracks, whose triples hold the track's type, step and star, opens
// the page, then reads the drawn widgets and the requests sent. The push may come before or after
// OpenPage: the page draws the state it finds and redraws on later pushes.
class DoubleKnifeTest : public ArtifactTest {
 protected:
  // Stores the window in v, which the helpers below read, so it has to run before them. Until then
  // they answer null, an empty string or false.
  ArtifactPage5* OpenPage() {
    v = Open(TabIndex::artifact_idx4);
    return Page<ArtifactPage5>(v, TabIndex::artifact_idx4);
  }
  engine::Node* N(std::string_view name) { return v ? v->GetNode(name) : nullptr; }
  std::string CostText() {
    auto* t = v ? v->GetNode<engine::Text>("txt_cost_5") : nullptr;
    return t ? t->GetString() : "";
  }
  // A missing label also answers false, so a test that expects "not green" checks CostText as well
  // to show that the label is there.
  bool CostGreen() {
    auto* t = v ? v->GetNode<engine::Text>("txt_cost_5") : nullptr;
    return t && t->GetTextColor() == kGreen;
  }
  std::string Rich(std::string_view name) { return RichPlain(v ? v->GetNode<engine::RichText>(name) : nullptr); }
  // Holds every raise sent so far in the test, oldest first, so a test with several clicks reads
  // back() for the latest.
  std::vector<CSComposeUpReq> Raises() { return h.Sent<CSComposeUpReq>(); }

  ArtifactView* v = nullptr;
};

TEST_F(DoubleKnifeTest, AnUnactivatedTrackCostsStepOnesItemAndHidesStarsAndDiamonds) {
  Tracks({{12, 0, 0}});
  ArtifactPage5* page = OpenPage();
  ASSERT_TRUE(page);
  // The text is units held over units asked: none of item 2335 in the bag, one asked.
  EXPECT_EQ(CostText(), "0/1");
  EXPECT_FALSE(CostGreen());
  EXPECT_EQ(Path(v, "cost_icon_5"), "res/xui/item/2335.png");
  EXPECT_TRUE(Shown(N("txt_not_active_5")));
  for (const char* hidden : {"layout_star_list", "layout_is_zuanshi", "cost_replace"})
    EXPECT_FALSE(Shown(N(hidden))) << hidden;
  EXPECT_FALSE(Shown(N("layout_active"))) << "this tab never shows the window's door";
  // The raise goes out with 0 of 1 units in the bag, so the page does not test the cost before it
  // sends.
  ASSERT_TRUE(h.Click("btn_up5"));
  ASSERT_EQ(Raises().size(), 1u);
  EXPECT_EQ(Raises()[0].type(), 12);
  EXPECT_EQ(Raises()[0].is_use_diamond(), 0);
}

TEST_F(DoubleKnifeTest, DiamondsMakeUpMissingStarItemsAndRideOnTheRaise) {
  // Three units against the five asked leave two missing. The 400 diamonds quoted below for the
  // shortfall come to 200 for each missing unit.
  AddToBag(2427, 3, 1);
  Tracks({{12, 1, 5}});  // star 5 of step 1 asks five units
  ArtifactPage5* page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(CostText(), "3/5");
  EXPECT_FALSE(CostGreen());
  EXPECT_EQ(Path(v, "cost_icon_5"), "res/xui/item/2427.png");
  EXPECT_FALSE(Shown(N("cost_replace"))) << "the line waits for the box";
  // Ticking the box only changes the page's state and the cost line. Nothing is sent, as the
  // single raise counted after the btn_up5 click shows.
  ASSERT_TRUE(h.Click("img_check5_1"));
  h.Step();
  EXPECT_EQ(page->GetIsUseZuanShi(), 1);
  EXPECT_TRUE(Shown(N("cost_replace")));
  EXPECT_EQ(Rich("cost"), "不足部分消耗400钻石");
  ASSERT_TRUE(h.Click("btn_up5"));
  ASSERT_EQ(Raises().size(), 1u);
  EXPECT_EQ(Raises()[0].is_use_diamond(), 1);
  // A second click clears the box. The line goes away and the next raise carries 0, so the flag is
  // read at each click on the button and not kept from the first raise.
  ASSERT_TRUE(h.Click("img_check5_1"));
  h.Step();
  EXPECT_FALSE(Shown(N("cost_replace")));
  ASSERT_TRUE(h.Click("btn_up5"));
  EXPECT_EQ(Raises().back().is_use_diamond(), 0);
}

TEST_F(DoubleKnifeTest, AFullStepBelowTheLastIsRaisedWithItsOwnItemAndClearsTheDiamonds) {
  AddToBag(2336, 1, 1);
  // Star 9 comes first because the diamonds box is hidden at star 10. The box has to be ticked
  // while it can still be reached, so that the push below has something to clear.
  Tracks({{12, 1, 9}});
  ArtifactPage5* page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_TRUE(h.Click("img_check5_1"));
  h.Step();
  ASSERT_EQ(page->GetIsUseZuanShi(), 1);
  // This push fills step 1 while the box is ticked. If the flag outlived the redraw, the step
  // raise at the end would carry a diamond payment for a box that is no longer on screen.
  Tracks({{12, 1, 10}});
  EXPECT_EQ(page->GetIsUseZuanShi(), 0);
  EXPECT_FALSE(Shown(N("img_setting_hook5_1")));
  EXPECT_FALSE(Shown(N("layout_is_zuanshi")));
  EXPECT_FALSE(Shown(N("cost_replace")));
  EXPECT_FALSE(Shown(N("btn_up5")));
  EXPECT_FALSE(Shown(N("layout_star_list")));
  // A full step swaps btn_up5 for btn_up5_1. Both send the same request with type 12; what differs
  // is the cost, here one unit of item 2336 in place of the star item 2427.
  EXPECT_TRUE(Shown(N("btn_up5_1")));
  EXPECT_EQ(Path(v, "cost_icon_5"), "res/xui/item/2336.png");
  EXPECT_EQ(CostText(), "1/1") << "the star-10 row's count of the step's own item";
  EXPECT_TRUE(CostGreen());
  ASSERT_TRUE(h.Click("btn_up5_1"));
  ASSERT_EQ(Raises().size(), 1u);
  EXPECT_EQ(Raises()[0].type(), 12);
  EXPECT_EQ(Raises()[0].is_use_diamond(), 0);
}

TEST_F(DoubleKnifeTest, TheLastStepAtFullStarsIsTheTopForEveryPreview) {
  // Step 3 is the last of the track's three steps and star 10 its last star, so no raise is left.
  Tracks({{12, 3, 10}});
  ArtifactPage5* page = OpenPage();
  ASSERT_TRUE(page);
  auto* btn = v->GetNode<engine::Button>("btn_up5");
  ASSERT_TRUE(btn);
  EXPECT_EQ(btn->GetTitleText(), "已满级");
  EXPECT_FALSE(btn->IsTouchEnabled());
  EXPECT_FALSE(Shown(N("btn_up5_1")));
  EXPECT_FALSE(Shown(N("level_container5")));
  EXPECT_TRUE(Shown(N("txt_top_lv")));
  EXPECT_FALSE(Shown(N("txt_nxt_spec_attr5")));
  EXPECT_FALSE(page->GetNoMaxLevelSign());
  // GetItemAt counts from one here: item 2 is the button of step 2, and GetSelectIndex answers the
  // same number.
  ASSERT_TRUE(h.Click(page->GetBtnList()->GetItemAt(2)));
  h.Step();
  EXPECT_EQ(page->GetSelectIndex(), 2);
  EXPECT_FALSE(Shown(N("level_container5"))) << "a lower step's preview keeps the top";
  EXPECT_TRUE(Shown(N("txt_top_lv")));
  // Neither opening the page nor choosing a preview may send a raise.
  EXPECT_TRUE(Raises().empty());
}

TEST_F(DoubleKnifeTest, PreviewsLastUntilAnItemOfTheTrackChanges) {
  Tracks({{12, 2, 3}});
  ArtifactPage5* page = OpenPage();
  ASSERT_TRUE(page && page->GetBtnList());
  ASSERT_EQ(page->GetBtnList()->GetCount(), 3);
  EXPECT_EQ(page->GetNowTier(), 2);
  EXPECT_TRUE(Shown(N("layout_show_btn")));
  // What a click on one step button should leave visible: the inactive mark, the show switch's
  // layout and the raise panel.
  struct Case {
    int index;
    bool no_active, show_btn, upgrade;
  };
  // The role is at step 2. Step 3 is still ahead and shows only the inactive mark, step 1 is
  // behind and keeps the raise panel without the switch, and step 2 shows both. Starting at 3
  // makes each click change the selection, since the page opens on step 2.
  for (const Case& c : {Case{3, true, false, false}, Case{1, false, false, true}, Case{2, false, true, true}}) {
    ASSERT_TRUE(h.Click(page->GetBtnList()->GetItemAt(c.index))) << c.index;
    h.Step();
    EXPECT_EQ(Shown(N("no_active")), c.no_active) << c.index;
    EXPECT_EQ(Shown(N("layout_show_btn")), c.show_btn) << c.index;
    EXPECT_EQ(Shown(N("level_container5")), c.upgrade) << c.index;
    EXPECT_EQ(Path(v, "img_name_5"), "res/xui/double_knife/big_sd_name_" + std::to_string(c.index) + ".png");
  }
  // The loop ended on step 2, the current step. Step 3 is chosen again because otherwise a redraw,
  // which selects the current step, would look the same as no redraw.
  ASSERT_TRUE(h.Click(page->GetBtnList()->GetItemAt(3)));
  h.Step();
  AddToBag(1001, 1, 5);
  EXPECT_EQ(page->GetSelectIndex(), 3) << "another item leaves the preview alone";
  AddToBag(2444, 1, 6);
  EXPECT_EQ(page->GetSelectIndex(), 2) << "the track's item redraws and selects the current step";
  EXPECT_FALSE(Shown(N("no_active")));
}

TEST_F(DoubleKnifeTest, StepButtonsNameTheStepToFillFirst) {
  Tracks({{12, 1, 3}});
  ArtifactPage5* page = OpenPage();
  ASSERT_TRUE(page && page->GetBtnList());
  // Finds the label inside the button of step i. It answers null when the item is missing or is
  // another kind of cell, so the assertion below covers all three before they are used.
  auto need = [&](int i) {
    auto* cell = dynamic_cast<DoubleKnifeBtnCell*>(page->GetBtnList()->GetItemAt(i));
    return cell ? cell->GetNeedText() : nullptr;
  };
  ASSERT_TRUE(need(1) && need(2) && need(3));
  // Step 1 is under way and needs no hint. Each later button names the step just before it: button
  // 2 waits for the first step to be full and button 3 for the second.
  EXPECT_FALSE(need(1)->IsVisible());
  EXPECT_TRUE(need(2)->IsVisible());
  EXPECT_EQ(need(2)->GetString(), "一阶双刀满阶后开启");
  EXPECT_EQ(need(3)->GetString(), "二阶双刀满阶后开启");
  // Reaching step 2 takes the hint off button 2 in the cells already built, while button 3 keeps
  // its own.
  Tracks({{12, 2, 1}});
  EXPECT_FALSE(need(2)->IsVisible());
  EXPECT_TRUE(need(3)->IsVisible());
}

TEST_F(DoubleKnifeTest, TheSpecialLineQuotesFixedRecordsByStepAndKeepsItsTextWithoutThem) {
  ArtifactPage5* page = nullptr;
  struct Case {
    int step, star;
    std::size_t lines;
    std::string special;
  };
  // Shipped rows: record 5 or 6 shows 50 x level + 50, record 6 or 7 holds 20 x level.
  const Case cases[] = {{1, 1, 3, "暴击伤害1%  伤害减免100.2%"},
                        {2, 10, 3, "暴击伤害10.5%  伤害减免104%"},
                        {3, 1, 4, "暴击伤害11%  伤害减免104.2%"}};
  // The level is (step - 1) x 10 + star, and a value of 100 reads as 1%. Step 2 star 10 is level
  // 20: 50 x 20 + 50 = 1050 gives 10.5%, and 20 x 20 = 400 gives 4% on top of 100%. Step 3 star 1
  // is level 21: 1100 gives 11% and 420 gives 104.2%.
  for (const Case& c : cases) {
    Tracks({{12, c.step, c.star}});
    // Only the first case opens the page. The later ones reach it by push, so they also test the
    // redraw.
    if (!page) page = OpenPage();
    ASSERT_TRUE(page && page->GetCurAttrList());
    EXPECT_EQ(page->GetCurAttrList()->GetCount(), static_cast<int>(c.lines)) << c.step;
    EXPECT_EQ(Rich("txt_cur_spec_attr5"), c.special) << c.step;
  }
  Tracks({{12, 3, 0}});  // no attribute row at star 0
  // By the same formula level 20 would read 10.5% and 104%. The 11% text shows that the line was
  // left as drawn for star 1 and not worked out again.
  EXPECT_EQ(Rich("txt_cur_spec_attr5"), cases[2].special);
}

TEST_F(DoubleKnifeTest, TheShowSwitchSendsTheNewBitAtOnce) {
  // The mask is set before the page opens so that the first draw reads it. The one is widened to
  // 64 bits first because the attribute is a 64-bit value.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, std::int64_t{1} << ArtifactPage5::kShowBit);
  Tracks({{12, 1, 1}});
  ASSERT_TRUE(OpenPage());
  EXPECT_FALSE(Shown(N("img_setting_hook5"))) << "bit 28 set: the second weapon is hidden";
  // No answer is pushed between the two clicks, so the second request can differ from the first
  // only if the page flips its own state at once.
  ASSERT_TRUE(h.Click("img_check5"));
  ASSERT_TRUE(h.Click("img_check5"));
  const auto sent = h.Sent<CSSetRoleDoubleKnifeShowReq>();
  ASSERT_EQ(sent.size(), 2u);
  // The field carries the mask bit and not the hook: hook on means the bit is clear, so 0 is sent.
  EXPECT_EQ(sent[0].is_show(), 0) << "turning the hook on";
  EXPECT_EQ(sent[1].is_show(), 1);
  EXPECT_FALSE(Shown(N("img_setting_hook5")));
}

TEST_F(DoubleKnifeTest, EachShowOfTheTabAsksForTheBarAndPushesRedrawItOnAnyTab) {
  Tracks({{12, 1, 1}});
  ArtifactPage5* page = OpenPage();
  ASSERT_TRUE(page);
  auto bars = [this] { return h.Sent<CSComposeBarUpReq>(); };
  // Opening the window on this tab counts as its first show.
  ASSERT_EQ(bars().size(), 1u);
  EXPECT_EQ(bars()[0].type(), 12);
  Tracks({{12, 1, 2}});
  EXPECT_EQ(bars().size(), 1u) << "a track push reaches only the window's power";
  // Leaving the tab must not ask for the bar; only the return further down adds the second
  // request.
  ASSERT_TRUE(h.Click(v->GetTabbar()->GetToggle(TabIndex::artifact_idx1)));
  h.Step(4);
  EXPECT_EQ(bars().size(), 1u);
  Tracks({{12, 1, 4}});
  // Star 4 asks four units and the bag has none.
  EXPECT_EQ(CostText(), "0/4") << "the page redraws behind another tab";
  ASSERT_TRUE(page->GetStarEffect()) << "and plays its star feedback there";
  ASSERT_TRUE(h.Click(v->GetTabbar()->GetToggle(TabIndex::artifact_idx4)));
  h.Step(4);
  EXPECT_EQ(bars().size(), 2u);
}

TEST_F(DoubleKnifeTest, TheFirstStateSeenIsThePopupsBaselineAndANewStepOpensIt) {
  ArtifactPage5* page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->GetOldStep());
  // The page had no old step, so this push only records step 1. Opening the popup here would
  // announce a step the role already had.
  Tracks({{12, 1, 10}});
  EXPECT_FALSE(PopupOpen());
  // Step 2 now differs from the recorded step 1, which opens the popup with the picture of the new
  // step.
  Tracks({{12, 2, 1}});
  h.Step(8);
  ASSERT_TRUE(PopupOpen());
  EXPECT_EQ(Popup()->GetNode<engine::ImageView>("img_name")->GetPath(), "res/xui/double_knife/big_sd_name_2.png");
  ASSERT_TRUE(Popup()->GetModel());
  EXPECT_EQ(Popup()->GetModel()->GetShownId(), "521");
}

// ---- the advert window ------------------------------------------------------------------------

class DoubleKnifeAdvertsTest : public ArtifactTest {
 protected:
  void Day(int day) {
    SCOpenServerDays msg;
    msg.set_open_server_day(day);
    h.Push(msg);
    h.Step(2);
  }
  void Role(int level, int circle) {
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, circle);
    h.Step(2);
  }
  // EXPECT_TRUE is used because a fatal assertion cannot stand in a function that returns a value.
  // Callers assert the returned pointer themselves.
  DoubleKnifeAdvertsView* OpenAdverts() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::DoubleKnifeAdvertsView));
    h.Step(8);
    return h.Window<DoubleKnifeAdvertsView>(ViewName::DoubleKnifeAdvertsView);
  }
  bool IsOpen(std::string_view name) { return ViewManager::Instance->IsOpen(name); }
};

TEST_F(DoubleKnifeAdvertsTest, BeforeDayEightOnlyTheNoticeShows) {
  // Day 0 stands for a session that was never told the day: nothing is pushed for it. Day 7 is the
  // last day before the doors appear.
  for (int day : {0, 7}) {
    if (day > 0) Day(day);
    DoubleKnifeAdvertsView* adverts = OpenAdverts();
    ASSERT_TRUE(adverts) << day;
    EXPECT_TRUE(adverts->GetNode("layout_eight_day")->IsVisible()) << day;
    for (const char* hidden : {"btn_go", "tips_1", "btn_go_0", "btn_go_2"})
      EXPECT_FALSE(adverts->GetNode(hidden)->IsVisible()) << day << " " << hidden;
    // The window is closed so that the next day is tested on a fresh opening.
    ViewManager::Instance->Close(ViewName::DoubleKnifeAdvertsView);
    h.Step(2);
  }
}

TEST_F(DoubleKnifeAdvertsTest, TheFirstTwoDoorsWaitForLevelAndCircleAndEveryDoorCloses) {
  Day(8);
  // Level 399 is one short of the 400 that opens the doors, while circle 15 already suffices, so
  // the level alone keeps them grey.
  Role(399, 15);
  Tracks({{12, 1, 1}});
  DoubleKnifeAdvertsView* adverts = OpenAdverts();
  ASSERT_TRUE(adverts);
  EXPECT_FALSE(adverts->GetNode("layout_eight_day")->IsVisible());
  for (const char* name : {"btn_go", "btn_go_0"}) {
    auto* face = adverts->GetNode<engine::ImageView>(std::string(name) + "_img");
    ASSERT_TRUE(face) << name;
    EXPECT_TRUE(face->IsGrey()) << name;
    EXPECT_FALSE(adverts->GetNode(name)->IsTouchEnabled()) << name;
    // The click's result is ignored because a grey door takes no touches. What counts is that the
    // advert stays open and the artifact window stays closed.
    h.Click(name);
    h.Step(2);
  }
  EXPECT_TRUE(adverts->IsOpen()) << "a grey door does nothing";
  EXPECT_FALSE(IsOpen(ViewName::Artifact));
  Role(400, 15);  // a level change redraws the open window
  EXPECT_FALSE(adverts->GetNode<engine::ImageView>("btn_go_img")->IsGrey());
  ASSERT_TRUE(h.Click("btn_go"));
  h.Step(8);
  EXPECT_FALSE(IsOpen(ViewName::DoubleKnifeAdvertsView));
  auto* artifact = h.Window<ArtifactView>(ViewName::Artifact);
  ASSERT_TRUE(artifact && artifact->IsOpen());
  EXPECT_EQ(artifact->GetShowIndex(), TabIndex::artifact_idx4);
  ViewManager::Instance->Close(ViewName::Artifact);
  h.Step(2);
  // The lowest level and circle 0 would turn the first two doors grey again, so a working third
  // door shows that it has no such condition.
  Role(1, 0);
  ASSERT_TRUE(OpenAdverts());
  ASSERT_TRUE(h.Click("btn_go_2")) << "the race door takes touches at any level";
  h.Step(2);
  EXPECT_FALSE(IsOpen(ViewName::DoubleKnifeAdvertsView));
}

TEST_F(DoubleKnifeAdvertsTest, OpeningClearsTheAdvertDot) {
  Day(8);
  RemindManager::Instance->DoRemind(RemindName::DoubleKnifeAdverts);
  h.Step();
  // The dot has to be lit first, or the zero at the end would prove nothing about opening the
  // window.
  ASSERT_EQ(RemindManager::Instance->GetRemind(RemindName::DoubleKnifeAdverts), 1);
  ASSERT_TRUE(OpenAdverts());
  h.Step();
  EXPECT_EQ(ComposeData::Instance->GetDoubleKnifeAdvertsTips(), 0);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::DoubleKnifeAdverts), 0);
}

}  // namespace
