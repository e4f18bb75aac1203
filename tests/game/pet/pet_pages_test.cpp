// The pet window's spirit, god-weapon and skin tabs, opened as the player opens them, against
// pushed pet, spirit, compose and skin records.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "bag.pb.h"
#include "compose.pb.h"
#include "config/named_tables.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_view.h"
#include "game/login/agent_pay.h"
#include "game/common/alert.h"
#include "game/compose/artifact/artifact_up_success_view.h"
#include "game/pet/page/pet_god_weapon.h"
#include "game/pet/page/pet_pet_page.h"
#include "game/pet/page/pet_skin_page.h"
#include "game/pet/page/pet_spirit_page.h"
#include "game/pet/pet_gift_bag.h"
#include "game/pet/pet_view.h"
#include "game/role/role_data.h"
#include "other.pb.h"
#include "pet.pb.h"
#include "time.pb.h"
#include "game/time/time_ctrl.h"
#include "pet_fixture.h"
#include "support/compose_msgs.h"
#include "support/floated_texts.h"
#include "support/message_extremes.h"
#include "support/scoped_named_table.h"

namespace {

using json = nlohmann::json;

// The tests push pet, spirit, compose and skin messages, open the pet window on one tab and read
// back its texts, nodes and page object. The helpers fall into two groups: those that push a
// record and step the frames it needs, and those that look into the window and tolerate missing
// nodes. A record may be pushed before the opening, which tests the first drawing, or while the
// tab is shown, which tests the refresh. Requests collected by h.Sent add up over a test, so later
// checks compare counts or take the last entry.
class PetPagesTest : public PetTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // The level and the bag room are set here so that the tabs can open and Give can place its
    // items without each test preparing them.
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  }
  // A failed opening is reported here but does not end the test. The returned pointer may be null,
  // so callers go on to assert the page they take from it.
  PetView* Open(int tab) {
    ViewManager::Instance->Open(ViewName::Pet, tab);
    h.Step(3);
    PetView* v = h.Window<PetView>(ViewName::Pet);
    EXPECT_TRUE(v && v->GetShowIndex() == tab);
    return v;
  }
  // Null for a null window, for a tab without a page and for a page of another class, so one
  // ASSERT_NE in the caller covers all three.
  template <class Page>
  Page* PageOf(PetView* v, int tab) {
    return v ? dynamic_cast<Page*>(v->GetPage(tab)) : nullptr;
  }
  std::string Text(PetView* v, std::string_view name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  // A missing node counts as hidden, so a false result covers both.
  bool Visible(PetView* v, std::string_view name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
  bool Green(PetView* v, std::string_view name) {
    auto* t = v->GetNode<engine::Text>(name);
    // The game's colour constant and the text's colour are different types, so the three channels
    // are copied over for the comparison.
    return t && t->GetTextColor() == engine::Color3B{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b};
  }
  // Without seconds_left the message has no attribute row at all, which differs from a row with 0
  // seconds left. The row uses id 1, the skill that the panel texts ending in _1 describe.
  void Spirit(int level, int attr = 0, std::optional<int> seconds_left = std::nullopt) {
    SCGetSpiritData msg;
    msg.set_spirit_level(level);
    msg.set_spirit_attr(attr);
    if (seconds_left) {
      PetSpiritAttrRow* row = msg.add_spirit_attr_list();
      row->set_spirit_attr_id(1);
      row->set_seconds_left(*seconds_left);
    }
    h.Push(msg);
    h.Step();
  }
  void Give(int item, int count) {
    SCAddOneItemToBag msg;
    msg.mutable_equip()->mutable_series()->set_date(44);
    // The counter is shared with Items(), so each stack gets its own code. A test can read series_
    // right after the call to know which stack it has just given.
    msg.mutable_equip()->mutable_series()->set_code(++series_);
    msg.mutable_equip()->set_item_id(item);
    msg.mutable_equip()->set_num(count);
    msg.set_reason(1);
    h.Push(msg);
    h.Step(3);
  }
  // The message names the pet track alone. The second frame lets the page react to the new step
  // and star before a test reads it.
  void Track(int step, int star) {
    h.Push(test_support::ComposeTracks({{PetGodWeapon::kTrack, step, star}}));
    h.Step(2);
  }
  void Day(int day) {
    SCOpenServerDays msg;
    msg.set_open_server_day(day);
    h.Push(msg);
    h.Step();
  }
  // Skins: activated and activatable masks (bit n: skin n + 1) and the worn one.
  void Skins(std::uint64_t active, std::uint64_t can_active, int worn = 0) {
    SCGetPetFashionData msg;
    msg.set_pet_skin_active_state(active);
    msg.set_pet_skin_can_active_state(can_active);
    // The worn skin goes into both fields, so the display id and the current fashion id agree. 0
    // means that none is worn.
    msg.set_pet_skin_display_id(worn);
    msg.set_now_fashion_id(worn);
    h.Push(msg);
    h.Step();
  }
};

// ---- spirit ---------------------------------------------------------------------------------

TEST_F(PetPagesTest, SpiritStarsAndCostFollowTheLevelWithinItsStep) {
  // 200 bind gold pays for step 2 exactly and falls short of step 3, which gives the cases below
  // both colours.
  Pet(10, 100);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_GOLD, 200);
  PetView* v = Open(TabIndex::pet_spirit);
  auto* page = PageOf<PetSpiritPage>(v, TabIndex::pet_spirit);
  ASSERT_NE(page, nullptr);
  // Counts the stars that are not grey. A missing star is not counted, so an incomplete row shows
  // up as a number that is too low.
  auto lit = [page] {
    int n = 0;
    for (int i = 1; i <= PetSpiritPage::kStarCount; ++i)
      if (page->GetStar(i) && !page->GetStar(i)->IsGrey()) ++n;
    return n;
  };
  EXPECT_EQ(lit(), 0) << "not activated";
  EXPECT_EQ(Text(v, "spirit_word_yb_sz"), "100") << "step 1's cost";
  EXPECT_TRUE(Visible(v, "layout_spirit_wjh"));
  struct Case {
    int level, lit;
    std::string cost;
    bool green;
  };
  // Ten levels make a step, and the cost is that of the next raise. Level 10 still lights all ten
  // stars but already costs step 2's 200; level 11 lights one star at the same cost; level 25
  // lights five and costs step 3's 300, more than the 200 held.
  const Case cases[] = {{10, 10, "200", true}, {11, 1, "200", true}, {25, 5, "300", false}};
  for (const Case& c : cases) {
    Spirit(c.level);
    EXPECT_EQ(lit(), c.lit) << c.level;
    EXPECT_EQ(Text(v, "spirit_word_yb_sz"), c.cost) << c.level;
    // The affordability check, the button's glow and the green cost must agree, as they tell the
    // player the same thing.
    EXPECT_EQ(page->CanUpGrade(), c.green) << c.level;
    EXPECT_EQ(page->IsGlowOn(), c.green) << c.level;
    EXPECT_EQ(Green(v, "spirit_word_yb_sz"), c.green) << c.level;
    EXPECT_FALSE(Visible(v, "layout_spirit_manji")) << c.level;
  }
  EXPECT_FALSE(Visible(v, "layout_spirit_wjh"));
  // A bind-gold change recolours at once.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_GOLD, 300);
  // The gold now equals level 25's cost of 300, so this also checks that an exact amount is
  // enough.
  h.Step();
  EXPECT_TRUE(page->CanUpGrade());
  EXPECT_TRUE(Green(v, "spirit_word_yb_sz"));
  // The top: the overlay, all stars, the last step's cost still shown; the next column stays.
  const std::string next_before = Text(v, "spirit_word_gj_2_sz");
  // At level 100 no step 11 exists to price, so the cost stays at step 10's 1000.
  Spirit(100);
  EXPECT_TRUE(Visible(v, "layout_spirit_manji"));
  EXPECT_EQ(lit(), 10);
  EXPECT_EQ(Text(v, "spirit_word_yb_sz"), "1000");
  EXPECT_EQ(Text(v, "spirit_word_gj_2_sz"), next_before);
  // The fourth line reads hundredths of a per cent (the table's level 100 gives 1500).
  EXPECT_EQ(Text(v, "spirit_word_mbgl_1_sz"), "15%");
  // 1550 hundredths are 15.5 per cent. The decimal is written only when there is one, as the "15%"
  // from 1500 shows.
  EXPECT_EQ(PetSpiritPage::PercentLine(1550), "15.5%");
}

TEST_F(PetPagesTest, SpiritRaiseSendsAlwaysAndBurstsOnlyWhenAffordable) {
  Pet(10, 100);
  PetView* v = Open(TabIndex::pet_spirit);
  auto* page = PageOf<PetSpiritPage>(v, TabIndex::pet_spirit);
  ASSERT_NE(page, nullptr);
  // The request goes out even without the gold, so the refusal is left to the server. Only the
  // burst depends on the amount held.
  ASSERT_TRUE(h.Click(v->GetNode("spirit_btn_jihuo")));
  EXPECT_EQ(h.Sent<CSUpGradeSpiritReq>().size(), 1u);
  EXPECT_EQ(page->GetEffect(), nullptr) << "no bind gold: no burst";
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_GOLD, 500);
  h.Step();
  // Level 12 lights two stars of step 2 and the next raise costs 200, within the 500 held. The
  // burst therefore belongs on star 3.
  Spirit(12);
  ASSERT_TRUE(h.Click(v->GetNode("spirit_btn_jihuo")));
  EXPECT_EQ(h.Sent<CSUpGradeSpiritReq>().size(), 2u);
  ASSERT_NE(page->GetEffect(), nullptr);
  EXPECT_EQ(page->GetEffect()->GetPosition(), page->GetStar(3)->GetPosition()) << "the star the raise lights";
}

TEST_F(PetPagesTest, TheSkillButtonUsesItem2333FirstAndBuysWithoutAnItem) {
  Pet(10, 100);
  Spirit(5);
  PetView* v = Open(TabIndex::pet_spirit);
  auto* page = PageOf<PetSpiritPage>(v, TabIndex::pet_spirit);
  ASSERT_NE(page, nullptr);
  auto* buy = v->GetNode<engine::Button>("spirit_btn_skill1_buy");
  ASSERT_NE(buy, nullptr);
  EXPECT_FALSE(page->HasSkillItem());
  EXPECT_EQ(buy->GetTitleText(), "购买");
  // The page is already open, so the new label can come only from the bag change.
  Give(PetSpiritPage::kSkillItem, 1);
  EXPECT_TRUE(page->HasSkillItem()) << "a bag change of the item re-labels";
  EXPECT_EQ(buy->GetTitleText(), "使用");
  Give(PetSpiritPage::kSkillItemFirst, 1);
  // Remembers the code of the stack of item 2333 just given. The request names a stack by its
  // series, not by its item, so this code tells the two stacks apart.
  const int first_code = series_;
  ASSERT_TRUE(h.Click(v->GetNode("spirit_skill_1")));
  EXPECT_TRUE(Visible(v, "layout_spirit_skill1"));
  ASSERT_TRUE(h.Click(buy));
  const auto used = h.Sent<CSUseItemReq>();
  ASSERT_FALSE(used.empty());
  EXPECT_EQ(static_cast<int>(used.back().series().code()), first_code) << "2333 before 2096";
  // Using an item leaves the window open, unlike the purchase path, which closes it.
  EXPECT_TRUE(v->IsOpen());
}

TEST_F(PetPagesTest, NoSkillItemClosesThePetWindowAndOpensTheCheapPackThree) {
  Pet(10, 100);
  Spirit(5);
  PetView* v = Open(TabIndex::pet_spirit);
  ASSERT_TRUE(h.Click(v->GetNode("spirit_skill_1")));
  // With neither item in the bag the same button means buy. It leads to pack 3 because that pack
  // sells the skill item.
  ASSERT_TRUE(h.Click(v->GetNode("spirit_btn_skill1_buy")));
  h.Step(3);
  EXPECT_FALSE(v->IsOpen());
  auto* bag = h.Window<PetGiftBag>(ViewName::PetGiftBag);
  ASSERT_NE(bag, nullptr);
  EXPECT_TRUE(bag->IsOpen());
  EXPECT_EQ(bag->GetShownIndex(), 3);
}

TEST_F(PetPagesTest, SkillPanelShowsActivationTimeLeftAndOnlyOnOpenSkill) {
  Pet(10, 100);
  PetView* v = Open(TabIndex::pet_spirit);
  // Two days, three hours, four minutes and 30 seconds. The text drops the seconds, so it reads
  // four minutes; after one timer period the 30 spare seconds are used up and it reads three.
  Spirit(5, 1, 2 * 86400 + 3 * 3600 + 4 * 60 + 30);
  EXPECT_EQ(Text(v, "spirit_skill_time_1"), "剩余2天3时4分");
  EXPECT_EQ(Text(v, "spirit_skill_xuqiu_1"), "已激活");
  EXPECT_FALSE(Visible(v, "spirit_btn_skill1_buy"));
  h.AdvanceConnected(PetSpiritPage::kTimeLeftSeconds + 1);
  h.Step();
  ASSERT_TRUE(v->IsOpen());
  EXPECT_EQ(Text(v, "spirit_skill_time_1"), "剩余2天3时3分") << "the minute timer rewrote it";
  // The "OpenSkill" key opens the skill panel without a click. The plain flush after it must close
  // the panel again, or it would still cover the page at the next visit.
  v->Flush(TabIndex::pet_spirit, "OpenSkill");
  h.Step(2);
  EXPECT_TRUE(Visible(v, "layout_spirit_skill1"));
  v->Flush(TabIndex::pet_spirit);
  h.Step(2);
  EXPECT_FALSE(Visible(v, "layout_spirit_skill1"));
}

// ---- god weapon -------------------------------------------------------------------------------

TEST_F(PetPagesTest, BeforeActivationTheDoorsCoverThePageWithTheArrowAt115) {
  Pet(1, 5);
  // Step 0, star 0 is the state before activation, which is what brings up the doors.
  Track(0, 0);
  PetView* v = Open(TabIndex::pet_god_weapon);
  auto* page = PageOf<PetGodWeapon>(v, TabIndex::pet_god_weapon);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Visible(v, "layout_active"));
  EXPECT_TRUE(Visible(v, "txt_not_active_3"));
  GuideTaskWndView* arrow = GuideCtrl::Instance->GetGuideTaskWndView();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->GetArrowPosY(), PetGodWeapon::kDoorArrowY);
  EXPECT_EQ(Text(v, "txt_cost_3"), "100") << "the activation cost";
  // Position 0 is worth no taunt and position 1 is worth 10, so the next column already shows what
  // the activation gives.
  EXPECT_EQ(Text(v, "txt_taunt_cur3"), "嘲讽值：0");
  EXPECT_EQ(Text(v, "txt_taunt_nxt3"), "嘲讽值：10") << "position 1 next";
  // The doors slide 0.3 s, then the activation goes out and the cover lifts.
  ASSERT_TRUE(h.Click(v->GetNode("btn_active")));
  // Nothing is sent at the click itself. The request waits for the end of the slide.
  EXPECT_TRUE(h.Sent<CSComposeUpReq>().empty());
  // A little more than the slide's length, so its end has surely been reached when the frames
  // below run.
  h.Advance(PetGodWeapon::kDoorSeconds + 0.05);
  h.Step(2);
  const auto sent = h.Sent<CSComposeUpReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 3);
  // No answer has been pushed yet, so the cover is lifted by the page when the slide ends and does
  // not wait for the server.
  EXPECT_FALSE(Visible(v, "layout_active"));
  EXPECT_TRUE(Visible(v, "btn_active"));
  // Behind another tab the page does not redraw, so no arrow frames its hidden doors.
  ViewManager::Instance->Open(ViewName::Pet, TabIndex::pet_pet);
  h.Step(3);
  // The arrow is closed by hand first. If the push below found the page redrawing behind the other
  // tab, the arrow would open again and the check would see it.
  GuideCtrl::Instance->CloseGuideTaskWndView();
  h.Step();
  Track(0, 0);
  EXPECT_FALSE(arrow->IsOpen());
  EXPECT_FALSE(Visible(v, "layout_active")) << "left as it was";
}

TEST_F(PetPagesTest, AStepsLastStarPreviewsTheNextStepAndTheTaunt) {
  Pet(1, 5);
  // Too little boss value for a raise, so the cost starts out not green and the button without its
  // effect.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BOSS_VALUE, 5);
  Track(2, 10);
  PetView* v = Open(TabIndex::pet_god_weapon);
  auto* page = PageOf<PetGodWeapon>(v, TabIndex::pet_god_weapon);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(Visible(v, "layout_active"));
  // Ten stars make a step, so step 2, star 10 is position (2 - 1) * 10 + 10 = 20. At 10 taunt a
  // position that is 200, and the next position, step 3, star 1, gives 210.
  EXPECT_EQ(Text(v, "txt_taunt_cur3"), "嘲讽值：200") << "position 20";
  EXPECT_EQ(Text(v, "txt_taunt_nxt3"), "嘲讽值：210");
  EXPECT_EQ(page->GetTauntBar()->GetNumber(), 200);
  ASSERT_FALSE(page->GetTauntBar()->GetDigits().empty());
  EXPECT_TRUE(page->GetTauntBar()->GetDigits().front()->IsGrey()) << "the taunt skill is not held";
  auto* taunt_icon = v->GetNode<engine::ImageView>("img_spec_attr3");
  ASSERT_NE(taunt_icon, nullptr);
  EXPECT_TRUE(taunt_icon->IsGrey());
  // The rows are held as std::any, and the pointer form of any_cast gives null for another type
  // instead of throwing. -1 then marks an empty list or a foreign row, so the comparison fails
  // with a number to read.
  auto first_value = [](ListView* list) {
    const auto& rows = list->GetDataList();
    const auto* line = rows.empty() ? nullptr : std::any_cast<RoleData::AttrStr>(&rows.front());
    return line ? line->value : -1.0;
  };
  // Star 10 is the last of step 2, so the next position is star 1 of step 3 and not a star 11.
  const ComposeAttrList at_3_1 = ComposeData::GetLvPropertyAttrs(3, 3, 1);
  ASSERT_FALSE(at_3_1.empty());
  EXPECT_EQ(first_value(page->GetNxtAttrList()), static_cast<double>(at_3_1.front().value))
      << "the next list shows (3, 1)";
  EXPECT_EQ(first_value(page->GetCurAttrList()),
            static_cast<double>(ComposeData::GetLvPropertyAttrs(3, 2, 10).front().value));
  // The expected cost is read from the same table, so a change of the price does not break the
  // test.
  EXPECT_EQ(Text(v, "txt_cost_3"), std::to_string(ComposeData::GetComposeUpCfg(3, 2, 10)->consumes.front().count));
  EXPECT_FALSE(Green(v, "txt_cost_3"));
  EXPECT_FALSE(page->IsBtnEffectOn());
  // The boss value redraws the cost; another attribute does not.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BOSS_VALUE, 1000);
  h.Step();
  EXPECT_TRUE(Green(v, "txt_cost_3"));
  EXPECT_TRUE(page->IsBtnEffectOn());
  EXPECT_EQ(Text(v, "txt_own_3"), "1000");
  // Boss value gone without a notice: a coin change must leave the cost line as it was drawn.
  GameVoManager::Instance->GetMainRoleVo().attrs[OBJ_ATTR::ACTOR_BOSS_VALUE] = 0;
  // Adding 7 makes sure the coin value really changes, as the test needs a notice for an attribute
  // other than the boss value.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_COIN, RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_COIN) + 7);
  h.Step();
  // The boss value is 0 by now, so a redraw would have lost the green. A cost that is still green
  // proves that the line was left alone.
  EXPECT_TRUE(Green(v, "txt_cost_3")) << "redrawn on another attribute";
  EXPECT_EQ(Text(v, "txt_own_3"), "1000");
  // Puts the amount back with a notice, so the parts below start from the drawn state again.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BOSS_VALUE, 1000);
  h.Step();
  // The help button shows this track's rule: the pet god weapon's, entry 3.
  ASSERT_TRUE(DescTip::Instance);
  ASSERT_TRUE(h.Click(v->GetNode("btn_help3")));
  h.Step(2);
  EXPECT_TRUE(DescTip::Instance->IsOpen());
  EXPECT_EQ(DescTip::Instance->GetTitle(), "神器说明");
  // rfind with position 0 can match at the start only, so this tests the beginning of the text
  // without tying the test to all of it.
  EXPECT_EQ(DescTip::Instance->GetContent().rfind("消耗首领积分提升宠物神器", 0), 0u)
      << DescTip::Instance->GetContent();
  DescTip::Instance->Close();
  h.Step(2);
  // The raise button asks for one raise of the pet track.
  ASSERT_TRUE(h.Click(v->GetNode("btn_up3")));
  h.Step();
  const auto ups = h.Sent<CSComposeUpReq>();
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0].type(), PetGodWeapon::kTrack);
  // 0 here and in the next field: a single raise, with no diamonds spent.
  EXPECT_EQ(ups[0].onekey(), 0);
  EXPECT_EQ(ups[0].is_use_diamond(), 0);
  // The server's answer plays the star sound and bursts on the newest lit star of this page.
  auto sounds = [this] { return h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, "res/audio/effect/31.mp3"); };
  // The sound is counted before and after, because earlier clicks and openings may have played it
  // already.
  const std::size_t before = sounds();
  EXPECT_FALSE(page->GetStarEffect()) << "no feedback from a flush";
  // From step 2, star 10 to step 3, star 1: one raise forward, which is what the page answers with
  // sound and burst. Star 1 is the newest lit star, so the burst sits there.
  Track(3, 1);
  EXPECT_EQ(sounds(), before + 1);
  engine::Node* row = v->GetNode("level_container3");
  ASSERT_TRUE(row && page->GetStarEffect());
  EXPECT_EQ(page->GetStarEffect()->GetParent(), row);
  ASSERT_NE(row->GetChildByName("star_1"), nullptr);
  EXPECT_EQ(page->GetStarEffect()->GetPosition(), row->GetChildByName("star_1")->GetPosition());
  // Closes the step-up window in case the new step opened it, so it does not lie over the checks
  // that follow.
  ViewManager::Instance->Close(ViewName::ArtifaceUpSuccess);
  h.Step(2);
  // The taunt pair (bits 3 and 4) lights the number and adds the second level's bonus.
  Pet(1, 5, 2, (1 << 3) | (1 << 4));
  Track(2, 10);
  EXPECT_EQ(Text(v, "txt_taunt_cur3"), "嘲讽值：202");
  EXPECT_EQ(Text(v, "txt_taunt_nxt3"), "嘲讽值：212");
  EXPECT_FALSE(page->GetTauntBar()->GetDigits().front()->IsGrey());
  EXPECT_FALSE(taunt_icon->IsGrey());
  // Step 2, star 3 is ten positions for the finished first step plus three. Step 0, star 0 has to
  // be caught apart, as the same sum would give -10.
  EXPECT_EQ(PetGodWeapon::TauntPosition({2, 3}), 13);
  EXPECT_EQ(PetGodWeapon::TauntPosition({0, 0}), 0);
  EXPECT_EQ(PetGodWeapon::TauntAt(0), 0);
}

TEST_F(PetPagesTest, StepTenToElevenPopsUpOnceAndTheTopReadsTopLevel) {
  Pet(1, 5);
  Track(10, 10);
  PetView* v = Open(TabIndex::pet_god_weapon);
  // The position was pushed before the opening. A first drawing at step 10 is not a step up, so no
  // pop-up may appear.
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ArtifaceUpSuccess));
  EXPECT_FALSE(Visible(v, "img_god"));
  auto* page = PageOf<PetGodWeapon>(v, TabIndex::pet_god_weapon);
  ASSERT_TRUE(page && page->GetModel());
  // The place is the placeholder's 300 plus the model's own 20 in height. It is kept in a constant
  // because the next model must end up in the same spot.
  const engine::Vec2 placed{230, 300 + 20};  // the placeholder and model 1030's offset
  EXPECT_EQ(page->GetModel()->GetPosition(), placed);
  // Crossing from step 10 to step 11 is the change under test; it brings both the pop-up and the
  // god mark.
  Track(11, 1);
  h.Step(3);
  EXPECT_EQ(page->GetModel()->GetPosition(), placed) << "model 511 has no offset: it stays";
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ArtifaceUpSuccess));
  EXPECT_TRUE(Visible(v, "img_god"));
  // The pop-up shows step 11 as the pet page's: the god mark, the name lowered by the pet's shift.
  auto* pop = h.Window<ArtifaceUpSuccessView>(ViewName::ArtifaceUpSuccess);
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->GetNode<engine::ImageView>("img_step")->GetPath(), "res/xui/common/step_11.png");
  ASSERT_NE(pop->GetNode("img_up_god"), nullptr);
  EXPECT_TRUE(pop->GetNode("img_up_god")->IsVisible());
  // 3 is the pet track, whose shift lowers the name from its usual height of 451.
  EXPECT_EQ(pop->GetNode("img_name")->GetPosition().y, 451 - ArtifaceUpSuccessView::NameShift(3));
  // Closed here so that an open pop-up after the next push could only be a new one.
  ViewManager::Instance->Close(ViewName::ArtifaceUpSuccess);
  h.Step(2);
  Track(11, 2);
  h.Step(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ArtifaceUpSuccess)) << "within the step: no pop-up";
  // The table's last position.
  Track(12, 10);
  EXPECT_EQ(Text(v, "txt_cost_3"), "已达最高级");
  EXPECT_TRUE(Visible(v, "txt_top_lv_tip3"));
  EXPECT_FALSE(Visible(v, "level_container3"));
}

// ---- skins ------------------------------------------------------------------------------------

TEST_F(PetPagesTest, APermanentSkinOffersItsPriceAndBadgeAndTheActivatableItsButton) {
  // Skin 5 opens on day 3, so the day has to be set before the test can select it.
  Day(3);
  Pet(1, 5);
  Skins(0, 0);
  PetView* v = Open(TabIndex::pet_pet_skin);
  auto* page = PageOf<PetSkinPage>(v, TabIndex::pet_pet_skin);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetSelectSkinId(), 1) << "the refresh selects row 1";
  ASSERT_EQ(page->GetSkinList()->GetCount(), 5);
  // Skin 5: permanent, 600 diamonds with 600 more.
  page->GetSkinList()->SelectIndex(5);
  EXPECT_EQ(page->GetSelectSkinId(), 5);
  EXPECT_TRUE(Visible(v, "pet_btn_buy"));
  EXPECT_TRUE(Visible(v, "layout_gold_pay"));
  EXPECT_FALSE(Visible(v, "pet_btn_lingqu"));
  EXPECT_FALSE(Visible(v, "pet_btn_huanhua"));
  // The price and the bonus together, 600 + 600. The badge compares the same two amounts, and a
  // doubled sum gives rate_2.
  EXPECT_EQ(Text(v, "gold_num"), "1200");
  auto* rate = v->GetNode<engine::ImageView>("rate");
  ASSERT_NE(rate, nullptr);
  EXPECT_TRUE(rate->IsVisible());
  EXPECT_NE(rate->GetPath().find("rate_2"), std::string::npos) << rate->GetPath();
  EXPECT_EQ(v->GetNode<engine::Button>("pet_btn_buy")->GetTitleText(),
            std::to_string(ItemData::DiamondToRmbYuan(600)) + "元购买");
  EXPECT_EQ(Text(v, "skin_time"), "永久");
  EXPECT_EQ(Text(v, "last_time"), "有效期：");
  // The capture has to exist before the first click, so that it also proves that neither refused
  // click reached the payment call.
  engine::logging::Capture cap;
  // Without the real server id, or without the role's name, nothing is paid.
  GameVoManager::Instance->GetUserVo().real_server_id = 0;
  ASSERT_TRUE(h.Click(v->GetNode("pet_btn_buy")));
  ASSERT_FALSE(test_support::FloatedErrorTexts().empty());
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值操作失败！") << "no server id";
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  // The name is kept because it is emptied for one click and needed again for the payment that
  // succeeds.
  const std::string name = GameVoManager::Instance->GetMainRoleVo().name;
  GameVoManager::Instance->GetMainRoleVo().name.clear();
  // Both refusals float the same words, so the last text alone could be the old one. A grown count
  // shows that the second click was refused as well.
  const std::size_t floats = test_support::FloatedErrorTexts().size();
  ASSERT_TRUE(h.Click(v->GetNode("pet_btn_buy")));
  ASSERT_GT(test_support::FloatedErrorTexts().size(), floats);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值操作失败！") << "no role name";
  EXPECT_EQ(cap.Count("充值接口调用"), 0u);
  GameVoManager::Instance->GetMainRoleVo().name = name;
  ASSERT_TRUE(h.Click(v->GetNode("pet_btn_buy")));
  EXPECT_EQ(cap.Count("充值接口调用"), 1u);
  EXPECT_TRUE(cap.Contains(" " + std::to_string(ItemData::DiamondToRmbYuan(600)) + " 7")) << "yuan and server";
  // A successful payment may leave its alert open on the desktop platform. It is closed so that it
  // does not take the clicks below.
  if (Alert* alert = DesktopPayAlert()) alert->Close();
  // Paid: the activate button with its glow and the row's dot; no purchase any more.
  Skins(0, 1u << 4);
  EXPECT_EQ(page->GetSelectSkinId(), 5) << "kept across the rebuild";
  EXPECT_TRUE(Visible(v, "pet_btn_lingqu"));
  EXPECT_TRUE(page->IsGlowOn());
  EXPECT_FALSE(Visible(v, "pet_btn_buy"));
  // Walks from the row's cell through its layout to the dot. A step that finds nothing gives
  // false, so a missing dot counts as not shown.
  auto dot = [page](int row) {
    BaseRender* cell = page->GetSkinList()->GetItemAt(row);
    engine::Node* root = cell ? cell->GetChildByName("layout_skin_cell") : nullptr;
    engine::Node* d = root ? root->GetChildByName("active_remind") : nullptr;
    return d && d->IsVisible();
  };
  EXPECT_TRUE(dot(5)) << "the paid-for row's dot";
  EXPECT_FALSE(dot(4));
  ASSERT_TRUE(h.Click(v->GetNode("pet_btn_lingqu")));
  ASSERT_EQ(h.Sent<CsActivePetSkinReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CsActivePetSkinReq>()[0].active_id(), 5);
  // The activation answer updates the buttons with no reselection.
  const std::size_t selections = h.Sent<CsGetPetSkinTimeReq>().size();
  // Skin 5 moves from the second mask to the first: it is active and no longer waiting, so the
  // wear button takes the place of the activate button.
  Skins(1u << 4, 0);
  EXPECT_EQ(page->GetSelectSkinId(), 5);
  EXPECT_EQ(page->GetSkinList()->GetCurSelectIndex(), 5);
  EXPECT_TRUE(Visible(v, "pet_btn_huanhua"));
  EXPECT_FALSE(Visible(v, "pet_btn_lingqu"));
  EXPECT_EQ(h.Sent<CsGetPetSkinTimeReq>().size(), selections) << "no refresh ran";
}

TEST_F(PetPagesTest, TheTotalSumsEveryActivatedSkinAndTheWayLinkLeadsToTheSkinOffers) {
  Day(3);
  Pet(1, 5);
  PetView* v = Open(TabIndex::pet_pet_skin);
  auto* page = PageOf<PetSkinPage>(v, TabIndex::pet_pet_skin);
  ASSERT_NE(page, nullptr);
  // Reads the grid's rows as pairs of type and value, in the order shown. Rows of another type are
  // skipped.
  auto total = [page] {
    std::vector<std::pair<int, double>> out;
    for (const std::any& row : page->GetTotalAttrList()->GetDataList())
      if (const auto* a = std::any_cast<RoleData::AttrStr>(&row)) out.push_back({a->type, a->value});
    return out;
  };
  EXPECT_TRUE(total().empty()) << "no skin activated";
  // The shipped skin lists: skins 1 to 4 give 300n of type 5, skin 5 gives 1500 and 500 of type 9.
  Skins(1u << 1 | 1u << 4, 0);
  // Bits 1 and 4 are skins 2 and 5. Type 5 sums to 600 + 1500 = 2100, and type 9 comes from skin 5
  // alone.
  EXPECT_EQ(total(), (std::vector<std::pair<int, double>>{{5, 2100}, {9, 500}}));
  Skins(1u << 0, 0);
  // Skin 1 alone gives 300. The line of type 9 has to disappear, so the grid is rebuilt from the
  // new sum and not added to.
  EXPECT_EQ(total(), (std::vector<std::pair<int, double>>{{5, 300}}));
  Skins(0, 0);
  EXPECT_EQ(total(), (std::vector<std::pair<int, double>>{{5, 300}})) << "with none activated the grid keeps its lines";

  SCPetPrettyGiftInfoIss gifts;  // something on offer, so the gift-pack window may open
  auto* pack = gifts.add_gift_info_list();
  pack->set_group(2);
  pack->set_index(1);
  h.Push(gifts);
  h.Step();
  EXPECT_FALSE(Visible(v, "txt_petskin_way")) << "every refresh hides the link";
  // The link is shown by hand because a refresh hides it, and the click under test needs it
  // visible.
  v->GetNode("txt_petskin_way")->SetVisible(true);
  ASSERT_TRUE(h.Click(v->GetNode("txt_petskin_way")));
  h.Step(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Pet));
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::PetPrettyGift));
}

TEST_F(PetPagesTest, AFreeSkinShowsNoBadgeAndPaysNothing) {
  Day(3);
  Pet(1, 5);
  PetView* v = Open(TabIndex::pet_pet_skin);
  auto* page = PageOf<PetSkinPage>(v, TabIndex::pet_pet_skin);
  ASSERT_NE(page, nullptr);
  // A price of 0 has no amount to pay, and a badge made from it would divide by zero, so both give
  // nothing. In the pairs below a bonus equal to the price gives 2, and a bonus of a tenth gives
  // 1.
  EXPECT_EQ(PetSkinPage::YuanPrice(0), std::nullopt);
  EXPECT_EQ(PetSkinPage::RateBadge(0, 600), std::nullopt);
  EXPECT_EQ(PetSkinPage::RateBadge(600, 600), 2);
  EXPECT_EQ(PetSkinPage::RateBadge(9800, 980), 1);
  // A table row priced at 0.
  std::optional<PetSkinCfg> row = PetData::GetPetSkinOneCfg(5);
  ASSERT_TRUE(row);
  TablePtr cfg = NamedTables::Get("NewHeroConfig");
  ASSERT_TRUE(cfg);
  // The shared table is read-only, so the change is made in a copy that then takes its place.
  json c = *cfg;
  // Index 4 is the fifth row, skin 5.
  c["newFashion"][4]["cost"] = 0;
  ScopedNamedTable patched("NewHeroConfig");
  patched.Set(std::make_shared<const json>(std::move(c)));
  // Selected after the table was replaced, so the page draws from the changed row.
  page->GetSkinList()->SelectIndex(5);
  auto* rate = v->GetNode<engine::ImageView>("rate");
  EXPECT_FALSE(rate && rate->IsVisible());
  EXPECT_EQ(Text(v, "gold_num"), "600") << "the bonus alone";
  // With a server id set, a missing id cannot be the reason for the refusal below; the price of 0
  // is.
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  engine::logging::Capture cap;
  ASSERT_TRUE(h.Click(v->GetNode("pet_btn_buy")));
  EXPECT_EQ(cap.Count("充值接口调用"), 0u);
  EXPECT_EQ(cap.Count("has no price"), 1u);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值操作失败！");
}

TEST_F(PetPagesTest, WearingSendsTheSkinAndTheWornOneTakesItOff) {
  Day(3);
  Pet(1, 5);
  // The mask 0b11 activates skins 1 and 2, and skin 2 is the worn one. One click can thus put a
  // skin on and the other take one off.
  Skins(0b11, 0, 2);
  PetView* v = Open(TabIndex::pet_pet_skin);
  auto* page = PageOf<PetSkinPage>(v, TabIndex::pet_pet_skin);
  ASSERT_NE(page, nullptr);
  auto* wear = v->GetNode<engine::Button>("pet_btn_huanhua");
  ASSERT_NE(wear, nullptr);
  EXPECT_EQ(page->GetSelectSkinId(), 1);
  EXPECT_EQ(wear->GetTitleText(), "幻化");
  ASSERT_TRUE(h.Click(wear));
  EXPECT_EQ(h.Sent<CsSetPetSkinReq>().back().set_skin_id(), 1);
  page->GetSkinList()->SelectIndex(2);
  EXPECT_TRUE(page->IsWornSelected());
  EXPECT_EQ(wear->GetTitleText(), "卸下");
  ASSERT_TRUE(h.Click(wear));
  // Taking off has no request of its own: it is the same message with skin id 0.
  EXPECT_EQ(h.Sent<CsSetPetSkinReq>().back().set_skin_id(), 0);
  // A limited skin not held: a disabled wear button, "0" days, the limited label.
  page->GetSkinList()->SelectIndex(1);
  // Bit 0 is cleared, so the selected skin 1 is no longer held while skin 2 stays worn. The button
  // remains in view but disabled, and no purchase is offered for it.
  Skins(0b10, 0, 2);
  EXPECT_FALSE(wear->IsEnabled());
  EXPECT_TRUE(wear->IsVisible());
  EXPECT_FALSE(Visible(v, "pet_btn_buy"));
  EXPECT_EQ(Text(v, "skin_time"), "0天");
  EXPECT_EQ(Text(v, "last_time"), "剩余时间：");
  // The day list arrives through PET_DATA_UPDATE.
  SCPetSkinTimeData days;
  PetSkinTime* d = days.add_pet_skin_time_list();
  // The days are matched by skin id, and skin 1 is the one selected, so the text changes without a
  // new selection.
  d->set_skin_id(1);
  d->set_days(3);
  h.Push(days);
  h.Step();
  EXPECT_EQ(Text(v, "skin_time"), "3天");
}

TEST_F(PetPagesTest, AGapInTheSkinIdsKeepsEveryLaterRowOnItsOwnSkin) {
  // Skin 3 is gone from the table and a second row claims id 4: the rows are skins 1, 2, 4, 5.
  TablePtr cfg = NamedTables::Get("NewHeroConfig");
  ASSERT_TRUE(cfg);
  json c = *cfg;
  json& skins = c["newFashion"];
  // The edits below use fixed positions, so they hold only while the table has five rows.
  ASSERT_EQ(skins.size(), 5u);
  const std::string name4 = skins[3]["name"];
  json twin = skins[3];
  twin["name"] = "twin";
  // Index 2 is skin 3. After this and the push_back the ids read 1, 2, 4, 5, 4, with the copy of
  // skin 4 at the end.
  skins.erase(2);
  skins.push_back(twin);
  ScopedNamedTable patched("NewHeroConfig");
  patched.Set(std::make_shared<const json>(std::move(c)));
  Day(3);
  Pet(1, 5);
  Skins(1u << 3, 1u << 4);  // skin 4 activated, skin 5 activatable
  PetView* v = Open(TabIndex::pet_pet_skin);
  auto* page = PageOf<PetSkinPage>(v, TabIndex::pet_pet_skin);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetSkinList()->GetCount(), 4) << "the repeated id is not listed";
  // Row 3 now holds skin 4. A page that took the row number for the id would select skin 3, which
  // no longer exists.
  page->GetSkinList()->SelectIndex(3);
  EXPECT_EQ(page->GetSelectSkinId(), 4);
  auto* wear = v->GetNode<engine::Button>("pet_btn_huanhua");
  ASSERT_NE(wear, nullptr);
  EXPECT_TRUE(wear->IsEnabled()) << "row 3 is the activated skin 4";
  ASSERT_TRUE(h.Click(wear));
  EXPECT_EQ(h.Sent<CsSetPetSkinReq>().back().set_skin_id(), 4);
  page->GetSkinList()->SelectIndex(4);
  EXPECT_EQ(page->GetSelectSkinId(), 5);
  EXPECT_TRUE(Visible(v, "pet_btn_lingqu")) << "row 4 is the activatable skin 5";
  // The same states again: nothing changes for the player, but the list is rebuilt. The mark must
  // return to row 4, found through skin 5's id, and not to a fifth row.
  Skins(1u << 3, 1u << 4);
  EXPECT_EQ(page->GetSkinList()->GetCurSelectIndex(), 4) << "the rebuild keeps skin 5's row marked";
  ASSERT_TRUE(h.Click(v->GetNode("pet_btn_lingqu")));
  ASSERT_FALSE(h.Sent<CsActivePetSkinReq>().empty());
  EXPECT_EQ(h.Sent<CsActivePetSkinReq>().back().active_id(), 5);
  ASSERT_TRUE(PetData::GetPetSkinOneCfg(4));
  // Two rows have id 4. The name saved before the edit shows that the lookup takes the first and
  // ignores the twin.
  EXPECT_EQ(PetData::GetPetSkinOneCfg(4)->name, name4) << "the first row of an id is the skin";
}

TEST_F(PetPagesTest, ASkinNotOpenYetCannotBeSelected) {
  Day(1);
  Pet(1, 5);
  PetView* v = Open(TabIndex::pet_pet_skin);
  auto* page = PageOf<PetSkinPage>(v, TabIndex::pet_pet_skin);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetSelectSkinId(), 1);
  page->GetSkinList()->SelectIndex(5);  // opens on day 3
  // Refused: the page keeps skin 1, and the list moves its own mark back so that the two agree.
  EXPECT_EQ(page->GetSelectSkinId(), 1);
  EXPECT_EQ(page->GetSkinList()->GetCurSelectIndex(), 1) << "the previous selection comes back";
  EXPECT_GE(h.Sent<CsGetPetSkinTimeReq>().size(), 1u) << "each refresh asks for the days";
}

// ---- extremes ---------------------------------------------------------------------------------

// Every tab, shown while the pet, spirit, skin and compose messages arrive at their extremes,
// redraws without a fault (the sanitizers watch the arithmetic).
TEST_F(PetPagesTest, EveryTabTakesThePetMessagesAtTheirExtremes) {
  using test_support::Extreme;
  for (Extreme e : {Extreme::kMax, Extreme::kMin, Extreme::kMinusOne, Extreme::kManyEntries}) {
    // Names the extreme in a failure's output, as all of them run through the same lines.
    SCOPED_TRACE(std::string(test_support::ExtremeName(e)));
    for (int tab : PetView::Tabs()) {
      // The round before left extreme values behind, so ordinary ones are pushed to let the next
      // tab open.
      Pet(10, 100);
      PetView* v = Open(tab);
      ASSERT_NE(v, nullptr);
      SCGetPetSpiritInfo info;
      SCGetPetData data;
      SCGetSpiritData spirit;
      SCGetPetFashionData fashion;
      SCPetSkinTimeData days;
      SCComposeDataInfoIss compose;
      // The loop goes through the common base class, so one body fills all six messages. A frame
      // runs after each push, so the shown tab redraws with that message in place before the next
      // one arrives.
      for (google::protobuf::Message* m :
           std::initializer_list<google::protobuf::Message*>{&info, &data, &spirit, &fashion, &days, &compose}) {
        test_support::FillAtExtreme(*m, e);
        h.Push(*m);
        h.Step();
      }
      // Drives the explicit flush as well, with the skill key and an index, while the extreme
      // values are still stored.
      v->Flush(tab, "OpenSkill", json{{"index", 5}});
      h.Step(2);
      // Closed after every tab, so the next one goes through a complete opening.
      ViewManager::Instance->Close(ViewName::Pet);
      h.Step();
    }
  }
}

// After the window's release each tab builds its page again, once, on the same layout.
TEST_F(PetPagesTest, EachTabIsBuiltAgainAfterTheRelease) {
  Day(3);
  Pet(10, 100);
  Track(1, 1);
  // The first round builds the pages, and the second builds them again after a release. Anything
  // left over from the first would show as a doubled list or star row.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    PetView* v = Open(TabIndex::pet_pet_skin);
    ASSERT_NE(v, nullptr);
    auto* skin = PageOf<PetSkinPage>(v, TabIndex::pet_pet_skin);
    ASSERT_TRUE(skin && skin->GetSkinList());
    EXPECT_EQ(skin->GetSkinList()->GetCount(), 5);
    EXPECT_EQ(skin->GetSelectSkinId(), 1);
    v = Open(TabIndex::pet_spirit);
    auto* spirit = PageOf<PetSpiritPage>(v, TabIndex::pet_spirit);
    ASSERT_TRUE(spirit && spirit->GetStar(10));
    engine::Node* stars = v->GetNode("layout_spirit_stars");
    ASSERT_NE(stars, nullptr);
    // Counts all children of the row. A page that added new stars beside the old ones would have
    // twice as many.
    EXPECT_EQ(stars->GetChildrenCount(), static_cast<std::size_t>(PetSpiritPage::kStarCount)) << "one row of stars";
    v = Open(TabIndex::pet_god_weapon);
    auto* weapon = PageOf<PetGodWeapon>(v, TabIndex::pet_god_weapon);
    ASSERT_TRUE(weapon && weapon->GetPowerBar() && weapon->GetTauntBar());
    // Step 1, star 1 is position 1, worth 10.
    EXPECT_EQ(Text(v, "txt_taunt_cur3"), "嘲讽值：10");
    v->Close();
    // The release comes after the window's own delay, so the wait is taken from that value plus a
    // margin.
    h.Advance(v->release_delay_time + 1);
    h.Step(2);
    // The page pointers are still used after the release: the page objects stay, while the parts
    // they built are gone and read as null.
    EXPECT_EQ(spirit->GetStar(1), nullptr) << "released with the window";
    EXPECT_EQ(weapon->GetPowerBar(), nullptr);
    EXPECT_EQ(skin->GetSkinList(), nullptr);
  }
}

TEST_F(PetPagesTest, TheGoddessPageKeepsItsWindowAndDrawsNothingIntoIt) {
  PetView* v = Open(TabIndex::pet_pet);
  ASSERT_TRUE(v);
  auto* price = v->GetNode<engine::Text>("word_yb_sz");
  ASSERT_TRUE(price);
  // A marker text that the page would overwrite if one of the calls below drew into the window.
  price->SetString("untouched");
  // A page made by the test itself and given the open window, apart from the pages the window
  // owns.
  PetGoddessPage page;
  page.InitPage(v);
  EXPECT_EQ(page.GetView(), v);
  page.UpdateData({{"all", nlohmann::json::object()}});
  page.FlushPageView();
  page.SelectBossListCallback();
  page.UpdataRightPane();
  EXPECT_EQ(price->GetString(), "untouched");
  // The page lets go of the window pointer here, while the window itself lives on.
  page.DeleteMe();
  EXPECT_EQ(page.GetView(), nullptr);
}

}  // namespace
