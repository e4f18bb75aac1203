// The pet window and its level page, opened as the player opens them, against pushed pet
// records: the spirit tab's lock, the tab dots, the rebuild after a release, the stars, the price
// with its glow, the level-up feedback, the attributes, the switch, the browsing and the model.
#include "game/pet/pet_view.h"

#include <gtest/gtest.h>

#include "bag.pb.h"
#include "core/render_unit.h"
#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/role/role_data.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/pet/page/pet_pet_page.h"
#include "game/pet/pet_ctrl.h"
#include "pet.pb.h"
#include "support/floated_texts.h"
#include "pet_fixture.h"

namespace {

// Drives the pet window through pushed records and real taps, and reads the result from the nodes
// and from the page's own state.
class PetViewTest : public PetTest {
 protected:
  // InGameTest is called by name, so a SetUp given to PetTest would be passed over here.
  void SetUp() override {
    InGameTest::SetUp();
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  }
  PetView* Open() {
    ViewManager::Instance->Open(ViewName::Pet);
    h.Step(3);
    return h.Window<PetView>(ViewName::Pet);
  }
  PetPetPage* Page(PetView* v) { return v ? dynamic_cast<PetPetPage*>(v->GetPage(TabIndex::pet_pet)) : nullptr; }
  std::string Text(PetView* v, std::string_view name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  bool Visible(PetView* v, std::string_view name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
  // Counts the stars that exist and are not grey. A missing star is not counted, so a page without
  // its stars gives 0.
  int Lit(PetPetPage* page) {
    int n = 0;
    for (int i = 1; i <= PetPetPage::kStarCount; ++i)
      if (page->GetStar(i) && !page->GetStar(i)->IsGrey()) ++n;
    return n;
  }
};

TEST_F(PetViewTest, TheSpiritTabRefusesBelowTheTopLevelAndUnlocksWithoutReopening) {
  // One level short of the top, to test the edge of the lock: 99 refuses and 100 opens.
  Pet(10, 99);
  PetView* v = Open();
  ASSERT_NE(v, nullptr);
  Tabbar* bar = v->GetTabbar().GetBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(h.Click(bar->GetToggleByIndex(2)));
  h.Step(2);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::pet_pet);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "宠物等级满级后开启灵兽");
  // The record changes while the window stays open, so the lock has to be judged at the tap and
  // not once when the tab bar is built.
  SCGetPetData up;
  up.set_pet_level_id(10);
  up.set_pet_level(100);
  h.Push(up);
  h.Step();
  ASSERT_TRUE(h.Click(bar->GetToggleByIndex(2)));
  h.Step(3);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::pet_spirit);
}

TEST_F(PetViewTest, TabDotsFollowTheirFourRemindersOnly) {
  PetView* v = Open();
  ASSERT_NE(v, nullptr);
  Tabbar* bar = v->GetTabbar().GetBar();
  // The event is fired directly, so the dot follows the value carried by the event without any
  // real reminder behind it.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::PetGodWeapon), 1);
  EXPECT_TRUE(bar->GetToggleByIndex(3)->GetRemind());
  // Value 0 is the telling choice: were a gift reminder taken for one of the tabs' own, it could
  // clear the dot raised just before.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::PetGift1), 0);
  EXPECT_TRUE(bar->GetToggleByIndex(3)->GetRemind()) << "a gift dot leaves the tabs";
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::PetGodWeapon), 0);
  EXPECT_FALSE(bar->GetToggleByIndex(3)->GetRemind());
}

TEST_F(PetViewTest, ReopeningAfterTheReleaseRebuildsTheBarAndThePage) {
  Pet(1, 5);
  PetView* v = Open();
  ASSERT_NE(v, nullptr);
  v->Close();
  // One past the window's own release delay; before that the bar and the page's parts would still
  // be there.
  h.Advance(v->release_delay_time + 1);
  h.Step(2);
  EXPECT_FALSE(v->GetTabbar().IsCreated());
  // The page object can still be fetched after the release, but the parts it built are gone. Code
  // that keeps a page pointer must check them again.
  EXPECT_EQ(Page(v)->GetPercentBar(), nullptr) << "released with the window";
  v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->GetTabbar().IsCreated());
  EXPECT_NE(Page(v)->GetPercentBar(), nullptr);
  // No record is pushed after the reopening, so the stars must be filled from the stored pet data.
  EXPECT_EQ(Lit(Page(v)), 5);
}

TEST_F(PetViewTest, StarsAndPriceFollowTheLevelWithinItsTier) {
  Items(2);
  PetView* v = Open();
  PetPetPage* page = Page(v);
  ASSERT_NE(page, nullptr);
  struct Case {
    int tier, level, lit, price;
    bool green;
  };
  // The price is the tier of the next level, so level 10 already costs 2 because 11 lies in tier
  // 2. Stars count within the tier: level 10 lights ten, level 11 one, level 95 five. Two items
  // cover a price of 1 or 2 but not 10.
  const Case cases[] = {{1, 5, 5, 1, true}, {1, 10, 10, 2, true}, {2, 11, 1, 2, true}, {10, 95, 5, 10, false}};
  for (const Case& c : cases) {
    Pet(c.tier, c.level);
    EXPECT_EQ(Lit(page), c.lit) << c.level;
    EXPECT_EQ(page->GetXiaohao(), c.price) << c.level;
    EXPECT_EQ(Text(v, "word_yb_sz"), std::to_string(c.price));
    EXPECT_EQ(page->CanUpGrade(), c.green) << c.level;
    EXPECT_EQ(page->IsGlowOn(), c.green) << c.level;
  }
  EXPECT_FALSE(Visible(v, "pet_right_jiantou")) << "tier 10";
  // At the top level there is nothing left to buy, so the full-level layers take the place of the
  // stars and the upgrade part.
  Pet(10, 100);
  EXPECT_TRUE(Visible(v, "layout_pet_manji"));
  EXPECT_TRUE(Visible(v, "layout_pet_manji_2"));
  EXPECT_FALSE(Visible(v, "layout_up"));
  EXPECT_FALSE(Visible(v, "layout_stars"));
}

TEST_F(PetViewTest, OneItemShortTurnsThePriceRedAndDropsTheGlow) {
  Items(1);
  PetView* v = Open();
  PetPetPage* page = Page(v);
  Pet(1, 10);  // tier 2 costs 2
  auto* price = v->GetNode<engine::Text>("word_yb_sz");
  ASSERT_NE(price, nullptr);
  EXPECT_FALSE(page->CanUpGrade());
  EXPECT_FALSE(page->IsGlowOn());
  EXPECT_EQ(price->GetTextColor(), (engine::Color3B{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b}));
  // Adds a second item to the first, which meets the price of 2. No pet record follows, so the bag
  // change alone has to update colour and glow.
  Items(1);
  EXPECT_TRUE(page->CanUpGrade()) << "the bag change re-counted";
  EXPECT_TRUE(page->IsGlowOn());
  EXPECT_EQ(price->GetTextColor(), (engine::Color3B{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b}));
}

TEST_F(PetViewTest, AnAffordableTapRaisesWithSoundAndTheStarEffect) {
  Items(5);
  PetView* v = Open();
  PetPetPage* page = Page(v);
  Pet(1, 10);
  // Compared with a count taken beforehand, so requests sent earlier in the test do not matter.
  const std::size_t before = h.Sent<CSUpGradePetReq>().size();
  ASSERT_TRUE(h.Click(v->GetNode("pet_btn_shengji")));
  EXPECT_EQ(h.Sent<CSUpGradePetReq>().size(), before + 1);
  bool sound = false;
  // The slash and the dot around the number keep a file such as 131 or 310 from matching.
  for (const auto& call : h.Audio().Calls())
    sound = sound || (call.op == engine::HeadlessAudio::Op::PlayEffect && call.path.find("/31.") != std::string::npos);
  EXPECT_TRUE(sound) << "sound effect 31";
  ASSERT_NE(page->GetEffect(), nullptr);
  // The effect marks the star about to be gained. All ten are lit at level 10, and level 11 starts
  // the next tier, so it is star 1 and not star 11.
  EXPECT_EQ(page->GetEffect()->GetPosition(), page->GetStar(1)->GetPosition()) << "level 10: star 1";
  EXPECT_EQ(page->GetEffect()->GetAnimationName(), HandleRenderUnit::EffectUiAnimPath("106").name);
}

TEST_F(PetViewTest, TheParalysisRowReadsItsPercentAndTheSkillBonus) {
  PetView* v = Open();
  PetPetPage* page = Page(v);
  // The list counts in hundredths of a percent: 1500 / 100 = 15.
  Pet(1, 50);  // the shipped list gives 1500 at level 50
  EXPECT_EQ(Text(v, "word_mbgl_1_sz"), "15%");
  EXPECT_EQ(page->GetPercentBar()->GetNumber(), 15);
  // The label keeps the skill's 5 apart from the level's 15, while the bar shows their sum, 20.
  Pet(1, 50, 2, 1 << PetPetPage::kParalysisBit);
  EXPECT_EQ(Text(v, "word_mbgl_1_sz"), "15%+5%");
  EXPECT_EQ(page->GetPercentBar()->GetNumber(), 20);
  // Half percents must survive the division, 1550 giving 15.5, and without a bonus the plus part
  // is left out.
  EXPECT_EQ(PetPetPage::ParalysisText(1550, std::nullopt), "15.5%");
}

TEST_F(PetViewTest, AttributeRowsShowThisLevelAndTheNextWithTheSpiritAddedOnlyInTheLastTier) {
  PetView* v = Open();
  ASSERT_NE(Page(v), nullptr);
  auto spirit = [this](int level) {
    SCGetSpiritData msg;
    msg.set_spirit_level(level);
    h.Push(msg);
    h.Step();
  };
  // The shipped lists: pet level L gives 100L, 50L, 20L and 1000 + 10L; spirit level S gives
  // 30S, 15S, 6S and 1000 + 5S.
  const struct {
    // For level 95 with spirit 5, attack is 9500 + 150 = 9650, and paralysis is 1950 + 1025 =
    // 2975, shown as 29.75%. The next level shows 9600 and 19.6%, from the pet list alone. In tier
    // 9 the same spirit level adds nothing.
    int tier, level, spirit;
    const char *attack, *defence, *damage, *paralysis, *next_attack, *next_paralysis;
  } cases[] = {{1, 5, 0, "500", "250", "100", "10.5%", "600", "10.6%"},
               {9, 85, 5, "8500", "4250", "1700", "18.5%", "8600", "18.6%"},
               {10, 95, 5, "9650", "4825", "1930", "29.75%", "9600", "19.6%"}};
  for (const auto& c : cases) {
    Pet(c.tier, c.level);
    // Sent after the pet record, so both records belong to the same case before the rows are read.
    spirit(c.spirit);
    EXPECT_EQ(Text(v, "word_gj_1_sz"), c.attack) << c.level;
    EXPECT_EQ(Text(v, "word_fy_1_sz"), c.defence) << c.level;
    EXPECT_EQ(Text(v, "word_zssh_1_sz"), c.damage) << c.level;
    EXPECT_EQ(Text(v, "word_mbgl_1_sz"), c.paralysis) << c.level;
    EXPECT_EQ(Text(v, "word_gj_2_sz"), c.next_attack) << c.level << ": the next level has no spirit part";
    EXPECT_EQ(Text(v, "word_mbgl_2_sz"), c.next_paralysis) << c.level;
  }
}

TEST_F(PetViewTest, TheSwitchFollowsTheSettingAndSendsOnlyWhenFlipped) {
  PetView* v = Open();
  PetPetPage* page = Page(v);
  // Bit 1 of the setting decides and a set bit means off, so 2 and 3 are off whatever bit 0 holds.
  const std::pair<int, bool> cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
  for (const auto& [set, on] : cases) {
    Pet(1, 5, set);
    EXPECT_EQ(page->GetSwitch()->GetIsOn(), on) << set;
  }
  // Moving the switch to match a record must not count as a flip, or each pushed setting would be
  // sent back to the server.
  EXPECT_TRUE(h.Sent<CSSetPetFashionAndAttackReq>().empty());
  // The loop ends with setting 3, so the switch is brought back to on first. The tap then sets bit
  // 1, sent as type 2 with index 1.
  Pet(1, 5, 0);
  ASSERT_TRUE(h.Click(page->GetSwitch()->GetView()));
  const auto sent = h.Sent<CSSetPetFashionAndAttackReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 2);
  EXPECT_EQ(sent[0].index(), 1);
}

TEST_F(PetViewTest, BrowsingShowsTheNextTierAndComesBack) {
  PetView* v = Open();
  PetPetPage* page = Page(v);
  Pet(1, 5);
  EXPECT_FALSE(Visible(v, "pet_left_jiantou"));
  ASSERT_TRUE(h.Click(v->GetNode("pet_right_jiantou")));
  EXPECT_EQ(page->GetCurIdx(), 2);
  // Browsing goes one tier ahead of the pet and no further, so the right arrow disappears at tier
  // 2.
  EXPECT_FALSE(Visible(v, "pet_right_jiantou"));
  EXPECT_FALSE(Visible(v, "pet_btn_zhaohui")) << "a tier ahead of the pet";
  ASSERT_NE(page->GetModel(), nullptr);
  // The tiers' models are numbered from 5000, so the browsed tier 2 gives 5002 although the pet
  // itself is in tier 1.
  EXPECT_EQ(page->GetModel()->GetModelId(), 5002);
  ASSERT_TRUE(h.Click(v->GetNode("pet_left_jiantou")));
  EXPECT_EQ(page->GetCurIdx(), 1);
  EXPECT_TRUE(Visible(v, "pet_right_jiantou"));
  EXPECT_TRUE(Visible(v, "pet_btn_zhaohui"));
}

TEST_F(PetViewTest, TheModelStandsAtItsTiersHeightOrTheSkinsThirty) {
  PetView* v = Open();
  PetPetPage* page = Page(v);
  Pet(3, 25);
  ASSERT_NE(page->GetModel(), nullptr);
  const double base = 40;  // the placeholder's height in the layout
  EXPECT_EQ(page->GetModel()->GetPosition().y, base + 120) << "tier 3";
  EXPECT_EQ(page->GetModel()->GetModelId(), 5003);
  // A worn skin replaces the tier's model: 5102 instead of 5003 for skin 2. Its height is the
  // fixed 30 above the base, not the 120 of tier 3.
  Pet(3, 25, 0, 0, 2);  // skin 2 worn and shown
  EXPECT_EQ(page->GetModel()->GetModelId(), 5102);
  EXPECT_EQ(page->GetModel()->GetPosition().y, base + 30);
  ASSERT_TRUE(h.Click(v->GetNode("pet_btn_zhaohui")));
  EXPECT_EQ(h.Sent<CSSetPetStateReq>().back().pet_state(), 1);
}

TEST_F(PetViewTest, TheFightButtonShowsTheStateItChangesToAndSendsIt) {
  PetView* v = Open();
  auto* btn = v->GetNode<engine::Button>("pet_btn_zhaohui");
  ASSERT_NE(btn, nullptr);
  struct Case {
    int pet_state;
    const char* picture;
    int sends;
  };
  // A pet that fights offers rest, a resting pet offers to fight.
  for (const Case c : {Case{1, "rest.png", 0}, Case{0, "fight.png", 1}}) {
    SCGetPetSpiritInfo msg;
    msg.set_pet_level_id(3);
    msg.set_pet_level(25);
    msg.set_pet_set(2);
    msg.set_pet_state(c.pet_state);
    h.Push(msg);
    h.Step();
    // Only the end of the path is compared, so the folder that holds the pet pictures may move.
    EXPECT_TRUE(btn->GetNormalPath().ends_with(std::string("pet/") + c.picture)) << btn->GetNormalPath();
    const std::size_t before = h.Sent<CSSetPetStateReq>().size();
    ASSERT_TRUE(h.Click(btn));
    const auto sent = h.Sent<CSSetPetStateReq>();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().pet_state(), c.sends) << "from state " << c.pet_state;
  }
}

}  // namespace
