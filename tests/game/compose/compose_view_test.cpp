// The compose window opened by name on the road's role with the shipped track tables (tracks
// 5-8: ten stars a step, star costs 20 x step in the track's currency, attribute 4 marked as the
// awakening's share beside attribute 43).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "compose.pb.h"
#include "shop.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "engine/log.h"
#include "game/bag/bag_data.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/compose_data.h"
#include "game/compose/compose_event_type.h"
#include "game/compose/compose_tips.h"
#include "game/compose/compose_view.h"
#include "game/equip/equip_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_view.h"
#include "game/login/agent_pay.h"
#include "game/role/role_data.h"
#include "game/skill/skill_data.h"
#include "game/task/task_data.h"
#include "game/tips/tips_ctrl.h"
#include "game/unlimit_privcard/unlimit_privcard_data.h"
#include "game/unlimit_privcard/unlimit_privcard_view.h"
#include "game/bag/small_gift_data.h"
#include "game/other/other_data.h"
#include "game/common/tabbar.h"
#include "support/scoped_named_table.h"
#include "runtime/format_text.h"
#include "support/compose_msgs.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"

namespace {

using test_support::RichPlain;

// Rows are held as std::any, and the pointer form of any_cast gives null for another type. A row
// of a different type is skipped without an exception and shows up as a missing entry; a null list
// gives an empty result.
std::vector<int> Types(ListView* list) {
  std::vector<int> out;
  if (!list) return out;
  for (const auto& row : list->GetDataList())
    if (const auto* a = std::any_cast<RoleData::AttrStr>(&row)) out.push_back(a->type);
  return out;
}

// Tests push the role's tracks first and then open the window, so its first refresh already has
// them. Later pushes or attribute changes need a step before the window is checked again.
class ComposeViewTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  // Each triple is track, step, star: {5, 2, 4} is track 5 at step 2 with 4 stars. With the window
  // open, a push also counts as an update with feedback.
  void Tracks(std::initializer_list<std::array<int, 3>> tracks) {
    h.Push(test_support::ComposeTracks(tracks));
    h.Step();
  }
  // The EXPECTs here report a failure without stopping the test, and the result may be null, so
  // callers assert on it before use.
  ComposeView* Open(int tab = TabIndex::compose_equipment) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Compose, tab));
    h.Step(8);
    ComposeView* v = h.Window<ComposeView>(ViewName::Compose);
    EXPECT_TRUE(v && v->GetRootNode());
    return v;
  }
  // A name that is not found counts as hidden, so a false result alone does not show that the node
  // exists.
  bool Visible(ComposeView* v, std::string_view name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
  std::string CostText(ComposeView* v) {
    auto* t = v->GetNode<engine::Text>("txt_compose_cost");
    return t ? t->GetString() : std::string();
  }
  GuideTaskWndView* Arrow() { return GuideCtrl::Instance ? GuideCtrl::Instance->GetGuideTaskWndView() : nullptr; }
  // The count covers every play so far, so a test takes it before and after an action and compares
  // the difference.
  std::size_t StarSounds() { return h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, "res/audio/effect/31.mp3"); }
  static void Soul(std::int64_t n) { RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_MAGIC_SOUL, n); }
};

// At step 0 the doors cover the track and the step picture falls back to step 1. The first star
// costs 20 x 1 = 20, which the 80 held covers, so the glow is on.
TEST_F(ComposeViewTest, AnUnstartedTrackShowsTheDoorsStepOneTheFirstPriceAndTheArrowOnTheDoor) {
  Soul(80);
  Tracks({{5, 0, 0}});
  ComposeView* v = Open();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->GetShowTrack(), 5);
  EXPECT_TRUE(Visible(v, "layout_active"));
  EXPECT_TRUE(Visible(v, "btn_active"));
  EXPECT_FALSE(Visible(v, "img_step_icon"));
  auto* step = v->GetNode<engine::ImageView>("img_step");
  ASSERT_TRUE(step);
  EXPECT_EQ(step->GetPath(), ResPath::GetCommon("step_1"));
  EXPECT_EQ(CostText(v), Language::Get("Compose", "ConsumeValuePrefix", 5).value() + ": 80/20");
  EXPECT_TRUE(v->IsUpGlowOn());
  ASSERT_TRUE(Arrow());
  EXPECT_TRUE(Arrow()->IsOpen());
  // The arrow has two heights, one for the door and one for the upgrade button; an unstarted track
  // uses the door's.
  EXPECT_EQ(Arrow()->GetArrowPosY(), ComposeView::kDoorArrowY);
}

TEST_F(ComposeViewTest, TheDoorsSlideForAThirdOfASecondBeforeOneRequest) {
  Tracks({{5, 0, 0}});
  ComposeView* v = Open();
  ASSERT_TRUE(v);
  engine::Node* left = v->GetNode("img_door_left");
  engine::Node* right = v->GetNode("img_door_right");
  ASSERT_TRUE(left && right);
  // The resting places are noted before the click, since the doors must return to exactly these
  // after the request.
  const double left_x = left->GetPosition().x, right_x = right->GetPosition().x;
  ASSERT_TRUE(h.Click(v->GetNode("btn_active")));
  EXPECT_FALSE(Visible(v, "btn_active"));
  // 0.25 s is inside the slide of a third of a second; the further 0.1 s brings it to 0.35 s, just
  // past the end.
  h.Advance(0.25);
  EXPECT_TRUE(h.Sent<CSComposeUpReq>().empty()) << "nothing goes before the doors are open";
  EXPECT_LT(left->GetPosition().x, left_x);
  EXPECT_GT(right->GetPosition().x, right_x);
  h.Advance(0.1);
  const auto sent = h.Sent<CSComposeUpReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::vector<int>({sent[0].type(), sent[0].onekey(), sent[0].is_use_diamond()}),
            (std::vector<int>{5, 0, 0}));
  // Once the request is out the door is reset while hidden: the button's own flag is on again and
  // both halves are back in place, ready for another unstarted track.
  EXPECT_FALSE(Visible(v, "layout_active"));
  EXPECT_TRUE(Visible(v, "btn_active"));
  EXPECT_EQ(left->GetPosition().x, left_x);
  EXPECT_EQ(right->GetPosition().x, right_x);
  // Another second shows that the end of the slide fires once and not on each later frame.
  h.Advance(1);
  EXPECT_EQ(h.Sent<CSComposeUpReq>().size(), 1u);
}

TEST_F(ComposeViewTest, TheUpgradeButtonSendsTheShownTrackAndAFullTrackShowsTopLevel) {
  Soul(10);
  Tracks({{5, 1, 3}, {6, 5, 10}});
  ComposeView* v = Open();
  ASSERT_TRUE(v);
  EXPECT_FALSE(Visible(v, "layout_active"));
  EXPECT_FALSE(v->IsUpGlowOn()) << "10 of 20 does not cover the next star";
  // The glow is only a hint. With 10 held against a price of 20 the button still sends its
  // request.
  ASSERT_TRUE(h.Click(v->GetNode("btn_compose_uplv")));
  ASSERT_EQ(h.Sent<CSComposeUpReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSComposeUpReq>()[0].type(), 5);

  // Track 6 stands at star 10 of step 5, the last configured star. With no next price, the cost
  // text gives way to the top-level text, the bar is full, and the button and glow go.
  ASSERT_TRUE(h.Click(v->GetTabbar()->GetToggle(TabIndex::compose_new_hd)));
  h.Step(4);
  EXPECT_EQ(v->GetShowTrack(), 6);
  EXPECT_EQ(CostText(v), Language::Text("Compose", "Top_level"));
  auto* bar = v->GetNode<engine::LoadingBar>("prog_compose_cost");
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->GetPercent(), 100);
  EXPECT_FALSE(Visible(v, "btn_compose_uplv"));
  EXPECT_FALSE(v->IsUpGlowOn());
}

TEST_F(ComposeViewTest, AnUnawakenedTrackListsNoAwakeningShareWhileThePowerCountsIt) {
  Tracks({{5, 1, 1}});
  ComposeView* v = Open();
  ASSERT_TRUE(v);
  EXPECT_EQ(Types(v->GetCurAttrList()), (std::vector<int>{43}));
  EXPECT_EQ(Types(v->GetNextAttrList()), (std::vector<int>{43}));
  const int prof = static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF));
  // The full attributes of step 1, star 1 include type 4, the awakening's share. The expected
  // power is worked out from all of them, for the role's own profession, and cut to a whole
  // number.
  const auto full = ComposeData::GetLvPropertyAttrs(5, 1, 1);
  std::vector<AttrRecord> records;
  for (const ComposeAttr& a : full) records.push_back(AttrRecord{a.type, static_cast<double>(a.value)});
  const auto power = static_cast<std::int64_t>(EquipData::Instance->GetFightNumByAttrs(prof, records));
  ASSERT_TRUE(v->GetPowerBar());
  EXPECT_EQ(v->GetPowerBar()->GetNumber(), power);
  EXPECT_TRUE(Visible(v, "btn_juexing_buy"));

  // Bit track + 5 is the track's awakening.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME, std::int64_t{1} << 10);
  h.Step();
  // Track 5 uses bit 10, so the attribute is 1024. Type 4 now joins the list, but the power stays
  // the same because it counted that share from the start.
  EXPECT_EQ(Types(v->GetCurAttrList()), (std::vector<int>{4, 43}));
  EXPECT_EQ(v->GetPowerBar()->GetNumber(), power);
  EXPECT_FALSE(Visible(v, "btn_juexing_buy"));
  EXPECT_TRUE(Visible(v, "img_juexing_bought"));
}

// The two effects have separate conditions, so they are switched on one at a time: first the star
// moves from 0 to 1, then the awakening bit is set. The same two nodes are watched throughout,
// which shows that a refresh toggles them and does not rebuild them.
TEST_F(ComposeViewTest, TheAwakeningEffectPlaysOnlyOnceAwakenedAndThePageEffectOnlyFromStarOne) {
  Tracks({{5, 1, 0}});
  ComposeView* v = Open();
  ASSERT_TRUE(v);
  engine::Node* awakening = v->GetJueXingEffect();
  engine::Node* page = v->GetPageEffect();
  ASSERT_TRUE(awakening && page);
  EXPECT_FALSE(awakening->IsVisible()) << "not bought yet";
  EXPECT_FALSE(page->IsVisible()) << "a track not started";
  Tracks({{5, 1, 1}});
  EXPECT_TRUE(page->IsVisible());
  EXPECT_FALSE(awakening->IsVisible());
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME, std::int64_t{1} << 10);
  h.Step();
  EXPECT_TRUE(awakening->IsVisible());
}

TEST_F(ComposeViewTest, TheTabsStandTwentyApart) {
  Tracks({{5, 1, 1}});
  ComposeView* v = Open();
  ASSERT_TRUE(v && v->GetTabbar());
  const TabbarToggle* first = v->GetTabbar()->GetToggleByIndex(1);
  const TabbarToggle* second = v->GetTabbar()->GetToggleByIndex(2);
  ASSERT_TRUE(first && second);
  // The distance between neighbours is the toggle's 110 plus a gap of 20, so 130 from left edge to
  // left edge.
  EXPECT_DOUBLE_EQ(second->GetPosition().x - first->GetPosition().x, 110 + 20);
}

TEST_F(ComposeViewTest, TheQuickBuyListShowsItsSoldOutTextOnlyWhileEmpty) {
  Tracks({{5, 1, 1}});
  ComposeView* v = Open();
  ASSERT_TRUE(v && v->GetShopList());
  EXPECT_TRUE(Visible(v, "txt_shop_sold_out"));
  // Quick-buy lists are kept by shop type, not by track number. The pushed list must carry the
  // type mapped from track 5, or the open page would not show it.
  const std::optional<int> type = ComposeData::TypeToFastShopType(5);
  ASSERT_TRUE(type);
  SCQuickBuyList list;
  list.set_type(*type);
  QuickBuyEntry* e = list.add_entries();
  e->set_id(1);
  e->set_item(2001);
  e->set_buyoncecount(1);
  e->set_daylimitcount(5);
  h.Push(list);
  h.Step(2);
  EXPECT_FALSE(Visible(v, "txt_shop_sold_out"));
  EXPECT_EQ(v->GetShopList()->GetCount(), 1);
  // An empty list of the same type replaces the stored one, so the row goes and the text returns.
  list.clear_entries();
  h.Push(list);
  h.Step(2);
  EXPECT_TRUE(Visible(v, "txt_shop_sold_out"));
}

TEST_F(ComposeViewTest, TheSmallGiftShowsByItsDeleteFlagAndSellsFromItsOpeningDay) {
  Tracks({{5, 1, 1}});
  OtherData::Instance->open_server_day = 3;
  // With the server on day 3, opening day 3 already sells and opening day 4 shows only the advert.
  // The delete flag hides the whole pane, even though its opening day 1 has passed.
  struct Case {
    bool deleted;
    int openday;
    bool pane, advert;
    int offers;
  } cases[] = {{true, 1, false, false, 0}, {false, 3, true, false, 1}, {false, 4, true, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openday + (c.deleted ? 100 : 0));
    ScopedNamedTable table{std::string(SmallGiftData::kTable)};
    // The table is copied before it is edited, so the document held by NamedTables is not changed,
    // and it is set before the window opens so that opening reads it.
    auto doc = std::make_shared<nlohmann::json>(*NamedTables::Get(SmallGiftData::kTable));
    (*doc)["isDelete"] = c.deleted;
    (*doc)["openday"] = c.openday;
    table.Set(doc);
    ComposeView* v = Open();
    ASSERT_TRUE(v && v->GetGiftList());
    EXPECT_EQ(Visible(v, "layout_compose_gift"), c.pane);
    if (c.pane) {
      EXPECT_EQ(Visible(v, "img_gift_advert"), c.advert);
      EXPECT_EQ(v->GetGiftList()->GetCount(), c.offers);
    }
    // The window is closed after each pass so that the next one opens it afresh with its own
    // table.
    ViewManager::Instance->Close(ViewName::Compose);
    h.Step(2);
  }
}

TEST_F(ComposeViewTest, ThePrivilegeButtonOpensTheTracksCard) {
  Tracks({{6, 1, 1}});
  ComposeView* v = Open(TabIndex::compose_new_hd);
  ASSERT_TRUE(v);
  // The card is looked up by track number less 2, so track 6 asks for 4 and track 5 for 3.
  const std::optional<UnlimitPrivcardData::JumpCard> card = UnlimitPrivcardData::GetJumpCard(6 - 2);
  ASSERT_TRUE(card);
  ASSERT_TRUE(h.Click(v->GetNode("btn_jump_privcard")));
  h.Step(8);
  auto* cards = h.Window<UnlimitPrivcardView>(ViewName::UnlimitPrivcardView);
  ASSERT_TRUE(cards && cards->IsOpen());
  EXPECT_EQ(cards->GetSelectIndex(), card->index);
}

TEST_F(ComposeViewTest, TheAwakeningPanelShowsTheFullPowerOfItsGiftInSmallerDigits) {
  Tracks({{5, 1, 1}});
  ComposeView* v = Open();
  ASSERT_TRUE(v);
  // The gift's attributes are keyed by track number plus 6, so track 5 reads 11.
  const auto gift = ComposeData::GetComposeJueXingAttrCfg(5 + 6);
  ASSERT_TRUE(gift && !gift->empty());
  std::vector<AttrRecord> records;
  for (const ComposeAttr& a : *gift) records.push_back(AttrRecord{a.type, static_cast<double>(a.value)});
  const int prof = static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF));
  const auto power = static_cast<std::int64_t>(EquipData::Instance->GetFightNumByAttrs(prof, records));
  // A power of 0 would let a bar that was never filled pass the check below.
  ASSERT_GT(power, 0);
  NumberBar* bar = v->GetJueXingPowerBar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->GetNumber(), power) << "the number is the gift's power itself";
  EXPECT_DOUBLE_EQ(bar->GetScaleX(), 0.9);
}

TEST_F(ComposeViewTest, AnUpdateWithFeedbackPlaysTheStarSoundAndEffectAndOneWithoutPlaysNothing) {
  Tracks({{5, 1, 4}});
  ComposeView* v = Open();
  ASSERT_TRUE(v);
  struct Case {
    bool feedback;
    std::size_t sounds, effects;
  } cases[] = {{false, 0, 0}, {true, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feedback);
    const std::size_t sounds = StarSounds();
    const int effects = v->GetStarEffectPlays();
    // The last argument is the feedback flag, the only thing that differs between the two cases.
    GlobalEventSystem::Fire(ComposeEventType::COMPOSE_UPDATE, 0, c.feedback);
    h.Step();
    EXPECT_EQ(StarSounds() - sounds, c.sounds);
    EXPECT_EQ(v->GetStarEffectPlays() - effects, static_cast<int>(c.effects));
  }
  // A track push from the server is an update with feedback, whichever track it carries.
  h.Advance(1);
  const std::size_t sounds = StarSounds();
  // The window shows track 5 while the push carries track 6, and the sound still plays once.
  Tracks({{6, 1, 1}});
  EXPECT_EQ(StarSounds() - sounds, 1u);
}

TEST_F(ComposeViewTest, TheAwakeningBuyPaysOnlyWithAPriceAndTheRoleKnown) {
  // Track 8 is pushed along with 5 because the test ends on its tab, where the price is 0.
  Tracks({{5, 1, 1}, {8, 1, 1}});
  ComposeView* v = Open();
  ASSERT_TRUE(v);
  ASSERT_TRUE(h.Click(v->GetNode("btn_juexing")));
  EXPECT_TRUE(Visible(v, "layout_compose_juexing"));
  ASSERT_TRUE(v->GetPriceBar());
  EXPECT_EQ(v->GetPriceBar()->GetNumber(), 30);

  // The development build's adapter logs every purchase handed to it; the road's account has
  // no real server yet.
  engine::logging::Capture cap;
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  // This is a reference into the main role's data, so clearing it makes the role unknown to the
  // pay code. The name is copied first because the second purchase needs it back.
  std::string& name = GameVoManager::Instance->GetMainRoleVo().name;
  const std::string saved = name;
  name.clear();
  // Texts from earlier steps may already have floated, so the refusal is checked as exactly one
  // more than before.
  const std::size_t floats = test_support::FloatedErrorTexts().size();
  ASSERT_TRUE(h.Click(v->GetNode("btn_juexing_buy")));
  ASSERT_EQ(test_support::FloatedErrorTexts().size(), floats + 1);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值操作失败！");
  EXPECT_FALSE(cap.Contains("充值接口调用")) << "no purchase starts";

  name = saved;
  // The capture spans both clicks, so a count of 1 also shows that the refused click never reached
  // the pay adapter.
  ASSERT_TRUE(h.Click(v->GetNode("btn_juexing_buy")));
  EXPECT_EQ(cap.Count("充值接口调用"), 1u);
  EXPECT_TRUE(cap.Contains(saved + " 30 ")) << "the role's name and the track's price";

  // Track 8's row prices it at 0: nothing to buy.
  if (Alert* alert = DesktopPayAlert()) alert->Close();
  h.Step();
  ASSERT_TRUE(h.Click(v->GetNode("btn_juexing_close")));
  EXPECT_FALSE(Visible(v, "layout_compose_juexing"));
  // The panel is opened again so that the tab change has something to hide.
  ASSERT_TRUE(h.Click(v->GetNode("btn_juexing")));
  // The open panel swallows touches; the tab changes as the unlock links change it.
  v->ChangeToIndex(TabIndex::compose_new_hz);
  h.Step(4);
  EXPECT_EQ(v->GetShowTrack(), 8);
  EXPECT_FALSE(Visible(v, "layout_compose_juexing")) << "a tab refresh hides the panel";
  // With a price of 0 the buy button is hidden altogether, not merely refused on a click.
  EXPECT_FALSE(Visible(v, "btn_juexing_buy"));
}

// The tab's dot has two sources, the track's own reminder and its privilege card. The test starts
// with the first, adds the second, then removes them one by one, so the dot may go out only after
// the last.
TEST_F(ComposeViewTest, APrivilegeCardKeepsItsTabDotUntilBothCountsAreZero) {
  Soul(80);
  Tracks({{5, 1, 1}});
  ComposeView* v = Open();
  ASSERT_TRUE(v);
  TabbarToggle* tab = v->GetTabbar()->GetToggle(TabIndex::compose_equipment);
  ASSERT_TRUE(tab);
  // The 80 held covers the price of 20, so the track's own reminder counts.
  EXPECT_GT(RemindManager::Instance->GetRemind(RemindName::EqXueHu), 0);
  EXPECT_TRUE(tab->GetRemind());
  const int card = UnlimitPrivcardData::GetJumpCard(3)->card_id;
  UnlimitPrivcardData::Instance->SetUnlimitPrivcardRemind(card, 1);
  h.Step(2);
  EXPECT_TRUE(v->GetNode("img_privcard_remind")->IsVisible());
  // Without currency no star can be bought, which takes away the track's own count and leaves the
  // card alone.
  Soul(0);
  h.Step(2);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::EqXueHu), 0);
  EXPECT_TRUE(tab->GetRemind()) << "the card still counts";
  UnlimitPrivcardData::Instance->SetUnlimitPrivcardRemind(card, 0);
  h.Step(2);
  EXPECT_FALSE(tab->GetRemind());
  EXPECT_FALSE(v->GetTabbar()->GetToggle(TabIndex::compose_new_mb)->IsVisible());
  EXPECT_TRUE(v->GetTabbar()->GetToggle(TabIndex::compose_godpot)->IsVisible()) << "the god pot's tab shows";
}

TEST_F(ComposeViewTest, ATaskOnTabThreeMovesTheArrowToTheUpgradeButtonAtTheNextUpdate) {
  TaskInfo task;
  task.task_id = 32;
  task.task_state = TaskState::NotComplete;
  // The task is in place before the window opens, so the check on opening already finds it.
  TaskData::Instance->SetTaskList({task});
  Tracks({{7, 1, 2}});
  ComposeView* v = Open(TabIndex::compose_new_bs);
  ASSERT_TRUE(v && Arrow());
  // Closed, without a root or invisible all count as hidden here. The later update is needed
  // because nothing after the tab refresh would show the arrow again.
  EXPECT_FALSE(Arrow()->IsOpen() && Arrow()->GetRoot() && Arrow()->GetRoot()->IsVisible())
      << "the tab refresh hides the arrow after the check";
  // Feedback is off, so moving the arrow does not depend on the sound and star effect.
  GlobalEventSystem::Fire(ComposeEventType::COMPOSE_UPDATE, 0, false);
  h.Step();
  ASSERT_TRUE(Arrow()->IsOpen());
  EXPECT_TRUE(Arrow()->GetRoot()->IsVisible());
  EXPECT_EQ(Arrow()->GetArrowPosY(), ComposeView::kUpArrowY);
}

TEST_F(ComposeViewTest, TheSkillCellsShowTheStepsOfTheTracksSkillAndOpenItsTip) {
  // The role holds skill 30 at level 2, so the cell of step 2 is granted and the cell of step 3,
  // which gives level 3, is locked.
  SkillData::Instance->UpdateSkill(SkillInfo{30, 2, false});
  Tracks({{7, 1, 1}});
  ComposeView* v = Open(TabIndex::compose_new_bs);
  ASSERT_TRUE(v);
  EXPECT_TRUE(Visible(v, "layout_compose_skill"));
  ComposeSkillCell* granted = v->GetSkillCell(2);
  ComposeSkillCell* locked = v->GetSkillCell(3);
  ASSERT_TRUE(granted && locked);
  EXPECT_FALSE(granted->IsGrey());
  EXPECT_EQ(granted->GetText()->GetString(), SkillData::GetSkillCfg(30)->name);
  EXPECT_TRUE(locked->IsGrey()) << "step 3 grants level 3; the role holds 2";
  // A granted cell is labelled with the skill's name, a locked one with the condition text filled
  // with its step, here 3, in red.
  EXPECT_EQ(locked->GetText()->GetString(), FormatText(Language::Text("Compose", "SkillCond"), 3));
  EXPECT_EQ(locked->GetText()->GetTextColor(), (engine::Color3B{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b}));

  // A locked cell still answers a click, and its tip shows level 3, the one the step would grant,
  // not the level 2 held.
  ASSERT_TRUE(h.Click(locked->GetIcon()));
  h.Step(3);
  auto* tip = h.Window<ComposeSkillTip>(ViewName::ComposeSkillTip);
  ASSERT_TRUE(tip && tip->IsOpen());
  EXPECT_EQ(tip->GetSkillId(), 30);
  EXPECT_EQ(tip->GetLevel(), 3);
  EXPECT_EQ(RichPlain(tip->GetNode<engine::RichText>("rich_skill_desc")), SkillData::GetSkillLvCfg(30, 3)->desc);

  // Tracks without a skill hide the pane.
  ViewManager::Instance->Close(ViewName::ComposeSkillTip);
  ASSERT_TRUE(h.Click(v->GetTabbar()->GetToggle(TabIndex::compose_equipment)));
  h.Step(4);
  EXPECT_FALSE(Visible(v, "layout_compose_skill"));
}

TEST_F(ComposeViewTest, TheWaysListTheTracksWayTypeWithUnderlinedButtons) {
  Tracks({{5, 1, 1}});
  ComposeView* v = Open();
  ASSERT_TRUE(v && v->GetWayList());
  // Track 5 draws its ways from type 23. The list must match these rows in number and order.
  const auto rows = BagData::GetShortageItemFrom(23, 0);
  ASSERT_TRUE(rows);
  ASSERT_EQ(v->GetWayList()->GetCount(), static_cast<int>(rows->size()));
  // List items count from 1 while the rows are a vector, so item 1 is compared with the front row.
  auto* cell = dynamic_cast<ComposeWayItem2*>(v->GetWayList()->GetItemAt(1));
  ASSERT_TRUE(cell && cell->GetGoButton());
  EXPECT_TRUE(cell->GetGoButton()->IsTitleUnderline());
  EXPECT_EQ(cell->GetNameText()->GetString(), rows->front().name);
}

TEST_F(ComposeViewTest, ThePreviewListsTheComingStepsAndItsItemOpensTheStepTip) {
  Tracks({{5, 2, 4}});
  ComposeView* v = Open();
  ASSERT_TRUE(v);
  EXPECT_FALSE(Visible(v, "layout_compose_preview"));
  // The role is at step 2, so the steps still to come are 3, 4 and 5.
  ASSERT_TRUE(h.Click(v->GetNode("txt_preview_link")));
  EXPECT_TRUE(Visible(v, "layout_compose_preview"));
  ASSERT_TRUE(v->GetPreviewList());
  ASSERT_EQ(v->GetPreviewList()->GetCount(), 3) << "steps 3 to 5 are configured";
  auto* cell = dynamic_cast<ComposePreviewItemRender*>(v->GetPreviewList()->GetItemAt(1));
  ASSERT_TRUE(cell);
  cell->OnClickItem();
  h.Step(2);
  ArtifactEqpTipView* tip = TipsCtrl::Instance->GetArtifactEqpTip();
  ASSERT_TRUE(tip && tip->IsOpen() && tip->GetData());
  EXPECT_EQ(tip->GetData()->type, 5);
  EXPECT_EQ(tip->GetData()->step, 3);
  // The tip describes the previewed step with all ten stars, not with the 4 stars the role has
  // now.
  EXPECT_EQ(tip->GetData()->star, 10);
  EXPECT_TRUE(tip->IsNoBtn());
  // The tip is closed and a frame stepped before the preview's own close button is clicked.
  tip->Close();
  h.Step();
  ASSERT_TRUE(h.Click(v->GetNode("btn_preview_close")));
  EXPECT_FALSE(Visible(v, "layout_compose_preview"));
}

TEST_F(ComposeViewTest, AStepAtEitherEndShowsItsPictureAndPreviewsOnlyConfiguredStepsBelowTheTop) {
  Tracks({{5, 2, 4}});
  ComposeView* v = Open();
  ASSERT_TRUE(v);
  // The counts fit a look at the five steps after the current one: 0 finds 1 to 5, -1 looks at 0
  // to 4 and finds four, 2 finds 3 to 5, and INT_MIN finds none. Near INT_MAX the next steps must
  // not wrap round to negative numbers.
  struct Case {
    int step;
    int picture;  // a step of 0 or less shows step 1
    bool link;    // a next step is configured (the table has steps 1 to 5)
    int previewed;
  };
  for (Case c : {Case{INT_MAX, INT_MAX, false, 0}, Case{INT_MAX - 2, INT_MAX - 2, false, 0}, Case{INT_MIN, 1, true, 0},
                 Case{-1, 1, true, 4}, Case{0, 1, true, 5}, Case{2, 2, true, 3}, Case{5, 5, false, 0}}) {
    // The preview is open when the step arrives; the window's next refresh redraws it.
    Tracks({{5, 2, 4}});
    // The earlier case may have hidden the link, so each pass first returns to step 2, where the
    // link shows and can be clicked.
    ASSERT_TRUE(h.Click(v->GetNode("txt_preview_link")));
    ASSERT_TRUE(Visible(v, "layout_compose_preview"));
    Tracks({{5, c.step, 4}});
    auto* step = v->GetNode<engine::ImageView>("img_step");
    ASSERT_TRUE(step);
    // The picture and the link are checked before the flush, because the track push alone must
    // update them.
    EXPECT_EQ(step->GetPath(), ResPath::GetCommon("step_" + std::to_string(c.picture))) << c.step;
    EXPECT_EQ(Visible(v, "txt_preview_link"), c.link) << c.step;
    ViewManager::Instance->FlushView(ViewName::Compose, TabIndex::compose_equipment);
    h.Step(2);
    ASSERT_TRUE(v->GetPreviewList());
    EXPECT_EQ(v->GetPreviewList()->GetCount(), c.previewed) << c.step;
    // A preview with nothing to list closes itself, so no empty panel is left open.
    EXPECT_EQ(Visible(v, "layout_compose_preview"), c.previewed > 0) << c.step;
  }
}

TEST_F(ComposeViewTest, TheGodPotTabKeepsTheTrackAndHandsItsKeysToItsPage) {
  Tracks({{6, 1, 1}});
  ComposeView* v = Open(TabIndex::compose_new_hd);
  ASSERT_TRUE(v);
  v->ChangeToIndex(TabIndex::compose_godpot);
  h.Step(8);
  ComposeGodpotPage* page = v->GetGodPotPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetView(), v);
  ViewManager::Instance->FlushView(ViewName::Compose, TabIndex::compose_godpot, "flush_selected", {{"item_id", 3801}});
  // The flush waits in the window until a frame runs, so the keys can be read only before the
  // step. After it the entry is gone and this pointer must not be used.
  const nlohmann::json* pending = v->GetPendingFlush(TabIndex::compose_godpot);
  ASSERT_TRUE(pending);
  EXPECT_EQ((*pending)["flush_selected"]["item_id"], 3801);
  h.Step(2);
  EXPECT_FALSE(v->GetPendingFlush(TabIndex::compose_godpot)) << "the tab's flush reached its page";
  // The god pot has no track of its own, so the last one shown, 6, is kept while the track page
  // and the arrow are hidden.
  EXPECT_EQ(v->GetShowTrack(), 6);
  EXPECT_FALSE(Visible(v, "layout_compose_page"));
  EXPECT_FALSE(Arrow() && Arrow()->IsOpen() && Arrow()->GetRoot()->IsVisible());
}

}  // namespace
