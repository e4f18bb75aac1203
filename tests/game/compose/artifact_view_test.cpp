// The artifact window, its track pages and the step-up pop-up on the road's role: tab choice,
// the sliding door, the skill packs, the pop-up's marks, costs against coins, the god marks,
// track 2's awakening share and track 4's item cells.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "compose.pb.h"
#include "config/config_manager.h"
#include "engine/text.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/other_event_type.h"
#include "runtime/event_system.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/artifact/artifact_magic_book_cell.h"
#include "game/compose/artifact/artifact_page.h"
#include "game/compose/artifact/artifact_up_success_view.h"
#include "game/compose/artifact/artifact_view.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_view.h"
#include "game/pet/pet_gift_bag.h"
#include "game/role/role_data.h"
#include "runtime/status.h"
#include "support/compose_msgs.h"
#include "game/compose/artifact_fixture.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

using json = nlohmann::json;
using artifact_test::ArtifactTest;
using artifact_test::Money;
using artifact_test::TrackTable;
using artifact_test::Types;

// Each round refuses one more tab and opens the window without naming one: nothing refused shows
// tab 1's track, the first refused moves on to the second, and both refused lands on the bagua.
TEST_F(ArtifactTest, WithoutATabTheWindowFallsBackFromLockedTracksToTheBagua) {
  struct Case {
    std::set<int> refused;
    int shown;
  };
  const Case cases[] = {{{}, TabIndex::artifact_idx1},
                        {{TabIndex::artifact_idx1}, TabIndex::artifact_idx2},
                        {{TabIndex::artifact_idx1, TabIndex::artifact_idx2}, ArtifactView::kBaguaTab}};
  Tracks({{1, 1, 1}, {2, 1, 1}});
  for (const Case& c : cases) {
    // Only questions that name a tab are refused, so the window itself may still open. The set is
    // captured by copy because the callback stays registered after the loop's round is over.
    ViewManager::Instance->RegisterCheckFunOpen([refused = c.refused](std::string_view view, std::optional<int> tab) {
      ViewManager::FunOpenAnswer a;
      a.ok = !(view == ViewName::Artifact && tab && refused.contains(*tab));
      return a;
    });
    ArtifactView* v = Open();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->GetShowIndex(), c.shown) << c.refused.size() << " tabs refused";
    ASSERT_TRUE(v->GetTabbar());
    EXPECT_EQ(v->GetTabbar()->GetCurSelectIndex(), c.shown);
    // The window must be closed between rounds, so that the next Open chooses its tab afresh under
    // the new refusals.
    ViewManager::Instance->Close(ViewName::Artifact);
    h.Step(2);
  }
  // The bagua tab shows no power, no skill panel and no door, and keeps the track last shown.
  test_support::OpenEveryWindow();
  ArtifactView* v = Open(TabIndex::artifact_idx2);
  ASSERT_TRUE(v);
  h.Step(8);
  ASSERT_TRUE(h.Click(v->GetTabbar()->GetToggle(ArtifactView::kBaguaTab)));
  h.Step(8);
  EXPECT_EQ(v->GetShowIndex(), ArtifactView::kBaguaTab);
  EXPECT_EQ(v->GetCurType(), 2);
  EXPECT_FALSE(Shown(v->GetNode("layout_common")));
  EXPECT_FALSE(Shown(v->GetNode("skillTips")));
  EXPECT_FALSE(Shown(v->GetNode("layout_active")));
  EXPECT_TRUE(v->GetTabbar()->GetToggle(TabIndex::artifact_idx4)->IsVisible());
  EXPECT_TRUE(v->GetTabbar()->GetToggle(TabIndex::artifact_idx6)->IsVisible());
}

// Reminder events are fired by hand, so each tab's dot can be switched on and off alone, without
// building the game state that would raise it.
TEST_F(ArtifactTest, TheTabsStandTwentyApartAndEachTrackReminderLightsItsOwnTab) {
  Tracks({{1, 1, 1}, {2, 1, 1}});
  ArtifactView* v = Open(TabIndex::artifact_idx1);
  ASSERT_TRUE(v && v->GetTabbar());
  const TabbarToggle* first = v->GetTabbar()->GetToggleByIndex(1);
  const TabbarToggle* second = v->GetTabbar()->GetToggleByIndex(2);
  ASSERT_TRUE(first && second);
  // Neighbouring toggles sit 130 apart: 110 for the toggle and 20 for the gap.
  EXPECT_DOUBLE_EQ(second->GetPosition().x - first->GetPosition().x, 110 + 20);
  const std::pair<std::string_view, int> rows[] = {{RemindName::EqKuangJi, TabIndex::artifact_idx1},
                                                   {RemindName::EqQieGe, TabIndex::artifact_idx2},
                                                   {RemindName::EqMoDian, TabIndex::artifact_idx3},
                                                   {RemindName::EqDoubleKnife, TabIndex::artifact_idx4},
                                                   {RemindName::EqHuanHun, TabIndex::artifact_idx6}};
  // Collects every lit tab, counting from 1, so the comparisons below also fail when a second dot
  // lights by mistake.
  auto dots = [&] {
    std::set<int> lit;
    for (int tab = 1; tab <= v->GetTabbar()->GetCount(); ++tab)
      if (v->GetTabbar()->GetToggle(tab)->GetRemind()) lit.insert(tab);
    return lit;
  };
  for (const auto& [name, tab] : rows) {
    GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(name), 1);
    EXPECT_EQ(dots(), std::set<int>{tab}) << name;
    // The dot lit just before must survive an event for a reminder that belongs to no tab here;
    // neither lighting another nor clearing this one is right.
    GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::AchieveMedal), 1);
    EXPECT_EQ(dots(), std::set<int>{tab}) << "another window's reminder";
    GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(name), 0);
    EXPECT_TRUE(dots().empty()) << name;
  }
  // A tab change redraws every dot from the reminders' own counts.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::EqMoDian), 1);
  ASSERT_TRUE(h.Click(v->GetTabbar()->GetToggle(TabIndex::artifact_idx2)));
  h.Step(2);
  // The expected set is read from RemindManager after the click instead of being written out, so
  // the test doesn't assume that the dot lit by the fired event survives the redraw.
  std::set<int> want;
  for (const auto& [name, tab] : rows)
    if (RemindManager::Instance->GetRemind(name) > 0) want.insert(tab);
  EXPECT_EQ(dots(), want);
}

// The page compares each push with the step it saw last. Here that goes from nothing to 3
// (baseline, no pop-up), 3 to 3 with one more star (no pop-up), then 3 to 4, which opens it.
TEST_F(ArtifactTest, APageSetUpBeforeAnyTrackDataTakesTheFirstPushAsItsBaseline) {
  ArtifactView* v = Open(TabIndex::artifact_idx1);
  auto* page = Page<ArtifactPage1>(v, TabIndex::artifact_idx1);
  ASSERT_TRUE(page);
  // An empty optional stands for "no data seen yet". Treating it as step 0 would make the first
  // push look like a raise to step 3.
  EXPECT_FALSE(page->GetOldStep().has_value());
  Tracks({{1, 3, 5}});
  EXPECT_FALSE(PopupOpen()) << "the first state seen is no step change";
  EXPECT_EQ(page->GetOldStep(), 3);
  Tracks({{1, 3, 6}});
  EXPECT_FALSE(PopupOpen());
  Tracks({{1, 4, 1}});
  h.Step(8);
  ASSERT_TRUE(PopupOpen());
  // The picture follows the step just reached, 4, while the model is the one shown as "503" by the
  // table in use, as this test plants none of its own.
  EXPECT_EQ(Popup()->GetNode<engine::ImageView>("img_step")->GetPath(), "res/xui/common/step_4.png");
  ASSERT_TRUE(Popup()->GetModel());
  EXPECT_EQ(Popup()->GetModel()->GetShownId(), "503");
}

// A track at step 0 is not yet active, and tracks 1 and 2 hide their page behind a door until it
// is. Clicking the button slides the doors first and sends the activation only when the slide
// ends.
TEST_F(ArtifactTest, TheDoorCoversOnlyTracksOneAndTwoAndSlidesBeforeOneRequest) {
  Tracks({{1, 0, 0}, {2, 0, 0}, {4, 0, 0}});
  ArtifactView* v = Open(TabIndex::artifact_idx3);
  ASSERT_TRUE(v);
  EXPECT_FALSE(Shown(v->GetNode("layout_active"))) << "track 4 activates from its own page";
  // The order matters: ending on tab 1 leaves track 1 shown, which is why the request further down
  // must carry type 1.
  for (int tab : {TabIndex::artifact_idx2, TabIndex::artifact_idx1}) {
    ASSERT_TRUE(h.Click(v->GetTabbar()->GetToggle(tab)));
    h.Step(4);
    EXPECT_TRUE(Shown(v->GetNode("layout_active"))) << "tab " << tab;
  }
  GuideTaskWndView* arrow = GuideCtrl::Instance->GetGuideTaskWndView();
  ASSERT_TRUE(arrow && arrow->IsOpen());
  EXPECT_EQ(arrow->GetArrowPosY(), ArtifactView::kDoorArrowY);
  engine::Node* left = v->GetNode("door_l");
  // The resting position is kept for two checks: the door must be left of it during the slide and
  // exactly back on it afterwards.
  const double left_x = left->GetPosition().x;
  ASSERT_TRUE(h.Click("btn_active"));
  // At 0.2 seconds the slide is under way and nothing has been sent. The second advance, to 0.4 in
  // all, takes it past its end.
  h.Advance(0.2);
  EXPECT_TRUE(h.Sent<CSComposeUpReq>().empty()) << "the doors are still sliding";
  EXPECT_LT(left->GetPosition().x, left_x);
  h.Advance(0.2);
  const auto sent = h.Sent<CSComposeUpReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 1);
  EXPECT_EQ(sent[0].onekey(), 0);
  EXPECT_EQ(sent[0].is_use_diamond(), 0);
  EXPECT_FALSE(Shown(v->GetNode("layout_active")));
  // The door is hidden and also put back, so that the next inactive track finds it closed rather
  // than already slid open.
  EXPECT_EQ(left->GetPosition().x, left_x);
}

// Without the book, the skill button closes the artifact window and opens the gift pack that sells
// it; with the book in the bag, the same button turns into an activate button.
TEST_F(ArtifactTest, TheSkillButtonWithoutItsBookOpensTheTracksGiftPack) {
  struct Case {
    int tab;
    int pack;
  };
  // Both tracks start at step 1, because at step 0 the door would cover the page.
  Tracks({{1, 1, 1}, {2, 1, 1}});
  // The second round runs with the first track's book already in the bag, so it also shows that
  // track 2 looks for its own book and not for just any.
  for (const Case c : {Case{TabIndex::artifact_idx1, 4}, Case{TabIndex::artifact_idx2, 5}}) {
    ArtifactView* v = Open(c.tab);
    ASSERT_TRUE(v);
    ASSERT_TRUE(h.Click("activateBtn")) << "the skill is inactive on tab " << c.tab;
    h.Step(8);
    EXPECT_FALSE(v->IsOpen());
    auto* gift = h.Window<PetGiftBag>(ViewName::PetGiftBag);
    ASSERT_TRUE(gift && gift->IsOpen());
    EXPECT_EQ(gift->GetShownIndex(), c.pack);
    // The pack sells the track's own book: once it is in the bag the button activates.
    ASSERT_TRUE(gift->GetAwardCell(1) && gift->GetAwardCell(1)->GetItem());
    // The id is taken from the pack's first award cell, so the test follows the shipped table. It
    // is copied out before the pack closes, as the cell is not used after that.
    const int book = gift->GetAwardCell(1)->GetItem()->item_id;
    ViewManager::Instance->Close(ViewName::PetGiftBag);
    h.Step(2);
    // The codes come to 34 and 35, one for each round's bag record.
    AddToBag(book, 1, 30 + c.pack);
    // The window was closed by the click above, so it is opened again and the old pointer
    // replaced.
    v = Open(c.tab);
    ASSERT_TRUE(v);
    auto* btn = v->GetNode<engine::Button>("activateBtn");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->GetTitleText(), "激活") << "pack " << c.pack << " holds item " << book;
    ViewManager::Instance->Close(ViewName::Artifact);
    h.Step(2);
  }
}

// With a fitting book in the bag the click sends a use request at once, and neither the artifact
// window closes nor the gift pack opens.
TEST_F(ArtifactTest, TheSkillButtonUsesTheBookWhenTheBagHoldsOne) {
  Tracks({{1, 1, 1}});
  // Code 21 marks this one bag record; the request below must name the same code, which shows that
  // the held book is the one used.
  AddToBag(2441, 1, 21);
  ArtifactView* v = Open(TabIndex::artifact_idx1);
  ASSERT_TRUE(v);
  auto* btn = v->GetNode<engine::Button>("activateBtn");
  ASSERT_TRUE(btn);
  EXPECT_EQ(btn->GetTitleText(), "激活");
  ASSERT_TRUE(h.Click(btn));
  h.Step(2);
  const auto used = h.Sent<CSUseItemReq>();
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0].series().code(), 21u);
  EXPECT_TRUE(v->IsOpen());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::PetGiftBag));
}

// Star feedback answers any track push, not only one for the shown track, but it is drawn from the
// shown page's own data: track 5 reports star 4, yet the effect sits on track 1's star 3.
TEST_F(ArtifactTest, AnotherTracksPushStillPlaysTheShownPagesStarFeedback) {
  Tracks({{1, 2, 3}});
  ArtifactView* v = Open(TabIndex::artifact_idx1);
  auto* page = Page<ArtifactPage1>(v, TabIndex::artifact_idx1);
  ASSERT_TRUE(page);
  // Plays are counted and compared with the count taken after opening, so sounds made while the
  // window opened don't matter.
  auto sounds = [this] { return h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, "res/audio/effect/31.mp3"); };
  const std::size_t before = sounds();
  EXPECT_FALSE(page->GetStarEffect()) << "no feedback from a flush";
  Tracks({{5, 1, 4}});
  EXPECT_EQ(sounds(), before + 1);
  ASSERT_TRUE(page->GetStarEffect());
  engine::Node* star3 = v->GetNode("layout_stars1")->GetChildByName("star1_3");
  ASSERT_TRUE(star3);
  EXPECT_EQ(page->GetStarEffect()->GetPosition().x, star3->GetPosition().x) << "on the page's own third star";
  // A bar push redraws without feedback.
  SCComposeBarDataInfoIss bar;
  bar.set_type(12);
  bar.set_progress(3);
  h.Push(bar);
  h.Step(2);
  // The count is still measured from `before`, so one play in total means the bar push added none.
  EXPECT_EQ(sounds(), before + 1);
}

// The pop-up is opened by itself and fed by hand, which reaches page types and steps without
// playing through a track.
TEST_F(ArtifactTest, ThePopupHidesTheNameForTheSpiritAndMarksGodSteps) {
  ViewManager::Instance->Open(ViewName::ArtifaceUpSuccess);
  h.Step(8);
  ArtifaceUpSuccessView* pop = Popup();
  ASSERT_TRUE(pop && pop->IsOpen());
  auto flush = [&](int type, int step) {
    // These keys are what the pop-up reads from a "success" flush; the model and name stay fixed
    // so that only type and step vary between the checks.
    pop->Flush(0, "success", json{{"page_type", type}, {"step_id", step}, {"model_id", "501"}, {"name_id", "qiege"}});
    h.Step(2);
  };
  auto* name = pop->GetNode<engine::ImageView>("img_name");
  auto* god = pop->GetNode<engine::ImageView>("img_up_god");
  ASSERT_TRUE(name && god);
  // Type 14 hides the name picture, and the next flush with type 1 must bring it back, since the
  // same pop-up is reused.
  flush(14, 3);
  EXPECT_FALSE(name->IsVisible());
  flush(1, 3);
  EXPECT_TRUE(name->IsVisible());
  EXPECT_EQ(name->GetPath(), "res/xui/artifact_name/qiege.png");
  EXPECT_FALSE(god->IsVisible());
  // Step 21 shows the mark and moves the name down by 47, from 451 to 404, to make room for it.
  flush(4, 21);
  EXPECT_TRUE(god->IsVisible());
  EXPECT_EQ(god->GetPath(), "res/xui/artifact_name/sheng.png");
  EXPECT_EQ(name->GetPosition().y, 451 - 47);
  // Step 10 is still unmarked. Coming straight after step 21, it also checks that the name returns
  // to 451 and the offset does not stay or add up.
  flush(4, 10);
  EXPECT_FALSE(god->IsVisible());
  EXPECT_EQ(name->GetPosition().y, 451);
  ASSERT_TRUE(h.Click("btn_close"));
  h.Step(2);
  EXPECT_FALSE(pop->IsOpen());
}

// Bound coins are counted first and ordinary coins fill the gap. With 50 bound and 100 ordinary,
// 150 covers the 120, so the cost is green with a note that coins stand in; with 60 ordinary, 110
// does not, and the note goes too.
TEST_F(ArtifactTest, ABoundCoinCostIsCoveredByCoinsOnlyWhenBothTogetherReachIt) {
  // The table is planted before the window opens, so the page takes its cost of 120 from here and
  // the sums below don't hang on shipped prices.
  PlantTrack(1, TrackTable(2, 10, Money(120), Money(120)));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 50);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_COIN, 100);
  Tracks({{1, 1, 1}});
  ArtifactView* v = Open(TabIndex::artifact_idx1);
  auto* page = Page<ArtifactPage1>(v, TabIndex::artifact_idx1);
  auto* cost = v ? v->GetNode<engine::Text>("txt_cost_1") : nullptr;
  ASSERT_TRUE(page && cost);
  const engine::Color3B green{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b};
  const engine::Color3B red{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b};
  EXPECT_EQ(cost->GetString(), "120(金币代替)");
  EXPECT_EQ(cost->GetTextColor(), green);
  EXPECT_TRUE(page->IsBtnEffectOn());
  // Only the attribute changes, with no new track push, so the page has to redraw its cost from
  // the coin change itself.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_COIN, 60);
  h.Step();
  EXPECT_EQ(cost->GetString(), "120");
  EXPECT_EQ(cost->GetTextColor(), red);
  EXPECT_FALSE(page->IsBtnEffectOn());
  // The shortfall affects colour and glow only; the request still goes out.
  ASSERT_TRUE(h.Click("btn_up1")) << "an unaffordable raise is still asked for";
  EXPECT_EQ(h.Sent<CSComposeUpReq>().size(), 1u);
}

// Steps up to 10 carry no mark, step 11 the god picture and step 21 the holy one. A marked step
// also has its name 38 lower, at 439 instead of 477.
TEST_F(ArtifactTest, StepsPastTenAndTwentyCarryTheGodAndHolyMarks) {
  // The table needs 21 steps, or the last marked case would have no row to show.
  PlantTrack(1, TrackTable(21, 10, Money(10), Money(10)));
  Tracks({{1, 10, 1}});
  ArtifactView* v = Open(TabIndex::artifact_idx1);
  ASSERT_TRUE(v);
  struct Case {
    int step;
    bool mark;
    std::string picture;
    double name_y;
  };
  // The list sits on both sides of the first bound and ends by going back to 10, so a mark or a
  // lowered name left over from step 21 would be caught.
  for (const Case& c : {Case{10, false, "", 477}, Case{11, true, "res/xui/artifact_name/god.png", 439},
                        Case{21, true, "res/xui/artifact_name/sheng.png", 439}, Case{10, false, "", 477}}) {
    Tracks({{1, c.step, 1}});
    engine::Node* god = v->GetNode("img_god");
    ASSERT_TRUE(god);
    EXPECT_EQ(god->IsVisible(), c.mark) << "step " << c.step;
    // The picture is compared only while the mark is visible; what path a hidden mark keeps is
    // left open.
    if (c.mark) {
      EXPECT_EQ(Path(v, "img_god"), c.picture) << "step " << c.step;
    }
    EXPECT_EQ(v->GetNode("img_name_1")->GetPosition().y, c.name_y) << "step " << c.step;
  }
}

// Bit 0 of the flag attribute switches the awakening on. It adds the share's row to both lists,
// drops the need for a skill item and hides the activate button.
TEST_F(ArtifactTest, TrackTwosAwakeningShareFollowsFlagZero) {
  Tracks({{2, 1, 1}});
  ArtifactView* v = Open(TabIndex::artifact_idx2);
  auto* page = Page<ArtifactPage2>(v, TabIndex::artifact_idx2);
  ASSERT_TRUE(page);
  // Track 2's rows: attribute 4 is the awakening share, 43 the rest.
  EXPECT_EQ(Types(page->GetCurAttrList()), std::vector<int>{43});
  EXPECT_EQ(Types(page->GetNxtAttrList()), std::vector<int>{43});
  EXPECT_TRUE(page->GetSkillNeedItemId().has_value());
  // Bits 0 and 2 are set here, and the later value 0b100 clears bit 0 alone. The share must then
  // vanish although the attribute is not zero, so testing the whole value instead of the bit would
  // fail.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME, 0b101);
  h.Step();
  // The share comes after the ordinary row. The extra parentheses keep the macro from splitting
  // its arguments at the comma inside the braces.
  EXPECT_EQ(Types(page->GetCurAttrList()), (std::vector<int>{43, 4}));
  EXPECT_EQ(Types(page->GetNxtAttrList()), (std::vector<int>{43, 4}));
  EXPECT_FALSE(page->GetSkillNeedItemId().has_value());
  EXPECT_FALSE(Shown(v->GetNode("activateBtn")));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME, 0b100);
  h.Step();
  EXPECT_EQ(Types(page->GetCurAttrList()), std::vector<int>{43}) << "clearing the flag drops the share at once";
}

// The glow needs every condition at once, so each is set apart: coins are plentiful from the
// start, and only the level moves.
TEST_F(ArtifactTest, TrackTwosLevelRequirementHoldsTheGlowBackEvenWithCoins) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 1000);
  // One level short of the 80 asked for, so that the single step to 80 below tests the exact
  // bound.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 79);
  Tracks({{2, 3, 1}});  // step 3 asks circle 3, level 80
  ArtifactView* v = Open(TabIndex::artifact_idx2);
  auto* page = Page<ArtifactPage2>(v, TabIndex::artifact_idx2);
  auto* level = v ? v->GetNode<engine::Text>("txt_page2_lev_cond") : nullptr;
  ASSERT_TRUE(page && level);
  EXPECT_EQ(level->GetString(), "需要等级：80");
  EXPECT_FALSE(page->IsBtnEffectOn());
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  h.Step();
  EXPECT_TRUE(page->IsBtnEffectOn());
}

// For item costs the page shows one cell per item, grey while the bag has none of it. The glow
// wants at least one of each and does not compare counts.
TEST_F(ArtifactTest, TrackFourShowsItsItemCostAsCellsAndGlowsWhenEachItemIsThere) {
  // Item 2073 is asked for twice but only one is ever added, which is what lets the test tell
  // "present" from "enough".
  const json items =
      json::array({{{"type", 0}, {"id", 2073}, {"count", 2}}, {{"type", 0}, {"id", 2074}, {"count", 1}}});
  // The same items serve as activation and star cost, so the cells hold the same ids before and
  // after activation.
  PlantTrack(4, TrackTable(3, 1, items, items));
  Tracks({{4, 0, 0}});
  ArtifactView* v = Open(TabIndex::artifact_idx3);
  auto* page = Page<ArtifactPage4>(v, TabIndex::artifact_idx3);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetCells().size(), 2u);
  std::vector<int> ids;
  for (const auto& cell : page->GetCells()) {
    ASSERT_TRUE(cell->GetItem());
    ids.push_back(cell->GetItem()->item_id);
    EXPECT_TRUE(cell->IsGreyed());
  }
  EXPECT_EQ(ids, (std::vector<int>{2073, 2074}));
  EXPECT_FALSE(page->IsBtnEffectOn());
  AddToBag(2073, 1, 11);
  EXPECT_FALSE(page->GetCells()[0]->IsGreyed()) << "the cell follows its own item's arrival";
  EXPECT_TRUE(page->GetCells()[1]->IsGreyed());
  AddToBag(2074, 1, 12);
  // Pushing the unchanged state gives the page a refresh with both items in the bag. As the step
  // stays 0, no pop-up may come of it.
  Tracks({{4, 0, 0}});
  EXPECT_TRUE(page->IsBtnEffectOn()) << "one of each is enough, whatever count the cost asks";
  EXPECT_FALSE(PopupOpen());
  // Here the baseline is step 0, already seen when the window opened, so 0 to 1 counts as a
  // change.
  Tracks({{4, 1, 1}});
  h.Step(8);
  ASSERT_TRUE(PopupOpen()) << "activation is a step change on this page";
  EXPECT_EQ(Popup()->GetNode<engine::ImageView>("img_step")->GetPath(), "res/xui/common/step_1.png");
  // The pop-up must be closed first, or the check after the next push would pass on the one still
  // open.
  ViewManager::Instance->Close(ViewName::ArtifaceUpSuccess);
  h.Step(2);
  Tracks({{4, 2, 1}});
  h.Step(8);
  EXPECT_TRUE(PopupOpen()) << "every later raise is one too";
}

// Reads the number bar back as text from its glyph pictures, so the value and its formatting are
// checked together.
TEST_F(ArtifactTest, TheSpecialNumberOfTracksOneAndFourIsAPercentWithItsFraction) {
  struct Case {
    int track, tab;
    json attrs;         // the attribute list at (1, 1)
    std::string shown;  // the glyphs of the number bar
  } cases[] = {
      // Track 1: the last of its special lines, times 100.
      {1, TabIndex::artifact_idx1, json::array({{{"type", 43}, {"value", 5}}, {{"type", 44}, {"value", 7}}}), "700%"},
      // Track 4: its last line, times 0.01.
      {4, TabIndex::artifact_idx3, json::array({{{"type", 4}, {"value", 550}}}), "5.5%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.track);
    const std::string path = "scripts/config/server/config/attr/PropUpgrade" + std::to_string(c.track) + "AttrsConfig";
    // The two nested "1" keys match the step 1, star 1 pushed next. The table is replaced before
    // the window opens, so the page works from these values.
    ConfigManager::Instance->cfg_list[path] = ConfigManager::CfgRecord{
        std::make_shared<const json>(json::array({{{"1", {{"1", c.attrs}}}}})), Status::NowTime};
    Tracks({{c.track, 1, 1}});
    ArtifactView* v = Open(c.tab);
    // The cast goes to the track pages' common base, so one loop serves both. Note that track 4
    // sits on artifact_idx3: track and tab numbers are not the same.
    auto* page = v ? dynamic_cast<ArtifactTrackPage*>(v->GetPage(c.tab)) : nullptr;
    ASSERT_TRUE(page && page->GetNumBar());
    const std::string root = "res/xui/common/num_102_";
    std::string glyphs;
    for (const auto& d : page->GetNumBar()->GetDigits()) {
      const std::string& p = d->GetPath();
      ASSERT_TRUE(p.starts_with(root) && p.ends_with(".png")) << p;
      // Strips the root and the four characters of ".png": "num_102_5.png" leaves "5" and
      // "num_102_point.png" leaves "point", which becomes a dot on the next line. Track 4's four
      // glyphs thus join to "5.5%".
      const std::string g = p.substr(root.size(), p.size() - root.size() - 4);
      glyphs += g == "point" ? "." : g == "percent" ? "%" : g;
    }
    EXPECT_EQ(glyphs, c.shown);
    ViewManager::Instance->Close(ViewName::Artifact);
    h.Step(2);
  }
}

}  // namespace
