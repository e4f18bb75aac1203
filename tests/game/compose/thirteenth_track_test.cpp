// The thirteenth-track page (track 13) of the artifact window: its item cost and glow, what a
// bag change does not do, the soul-return rate line with its link and tips panel, the top, and
// the god mark past step 20.
#include <gtest/gtest.h>

#include <string>

#include "boss.pb.h"
#include "compose.pb.h"
#include "engine/text.h"
#include "game/common/colours.h"
#include "game/common/tab_index.h"
#include "game/compose/artifact/artifact_page6.h"
#include "game/compose/artifact_fixture.h"
#include "support/rich_plain.h"

namespace {

using artifact_test::ArtifactTest;
using artifact_test::json;
using test_support::RichPlain;

// The page is driven by Tracks pushes of type 13, step and star, and read through its widgets.
// OpenPage sets v, and the lookups below answer null until it has run.
class ThirteenthTrackTest : public ArtifactTest {
 protected:
  ArtifactPage6* OpenPage() {
    v = Open(TabIndex::artifact_idx6);
    return Page<ArtifactPage6>(v, TabIndex::artifact_idx6);
  }
  engine::Node* N(std::string_view name) { return v ? v->GetNode(name) : nullptr; }
  engine::Text* Cost() { return v ? v->GetNode<engine::Text>("txt_cost_6") : nullptr; }
  engine::RichText* RichNode(std::string_view name) { return v ? v->GetNode<engine::RichText>(name) : nullptr; }
  // Turns a palette colour into the engine's type so that the two can be compared.
  static engine::Color3B C(const COLOR3B& c) { return {c.r, c.g, c.b}; }

  ArtifactView* v = nullptr;
};

TEST_F(ThirteenthTrackTest, AnUnactivatedTrackShowsTheActivationCostGreyIconsAndRowOnesRate) {
  Tracks({{13, 0, 0}});
  ArtifactPage6* page = OpenPage();
  ASSERT_TRUE(page && Cost());
  // This page prints only the units asked, without the units held. Red is what tells that the bag
  // falls short.
  EXPECT_EQ(Cost()->GetString(), "1");
  EXPECT_EQ(Cost()->GetTextColor(), C(COLOR3B::RED));
  EXPECT_EQ(Path(v, "cost_icon_6"), "res/xui/item/2574.png");
  EXPECT_TRUE(Shown(N("txt_not_active_6")));
  for (const char* name : {"icon_skill_6", "skillbg6", "iconbg6"})
    EXPECT_TRUE(v->GetNode<engine::ImageView>(name)->IsGrey()) << name;
  // The line quotes 60% with the note that the track is not active yet, in grey, and the link to
  // the tips panel stays hidden until activation.
  engine::RichText* rate = RichNode("levelDesc");
  EXPECT_EQ(RichPlain(rate), "唤魂召唤稀有首领几率：60%（未激活）");
  ASSERT_FALSE(rate->GetElements().empty());
  EXPECT_EQ(rate->GetElements().front().color, C(COLOR3B::GRAY));
  EXPECT_FALSE(Shown(N("showHuanHunTips")));
  EXPECT_FALSE(Shown(N("layout_active"))) << "track 13 activates from its own page";
  ASSERT_TRUE(h.Click("btn_up6"));
  const auto sent = h.Sent<CSComposeUpReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 13);
}

TEST_F(ThirteenthTrackTest, RatesWithoutRowOneLeaveTheRateLineEmpty) {
  // Swaps in a boss config whose rate list is empty, before the page opens and reads it. With no
  // first row to quote, the line must be empty and offer no link, even on an active track.
  ConfigManager::Instance->cfg_list["scripts/config/server/config/boss/SummonBossConfig"] = ConfigManager::CfgRecord{
      std::make_shared<const json>(json::array({{{"showSummonBoss", json::array()}}})), Status::NowTime};
  Tracks({{13, 1, 1}});
  ASSERT_TRUE(OpenPage());
  EXPECT_EQ(RichPlain(RichNode("levelDesc")), "");
  EXPECT_FALSE(Shown(N("showHuanHunTips")));
}

TEST_F(ThirteenthTrackTest, OneUnitGlowsInRedAndABagChangeAloneDoesNotRedraw) {
  Tracks({{13, 1, 1}});  // the raise out of star 1 asks eleven units
  ArtifactPage6* page = OpenPage();
  ASSERT_TRUE(page && Cost());
  EXPECT_FALSE(page->IsBtnEffectOn());
  AddToBag(2574, 1, 1);
  EXPECT_FALSE(page->IsBtnEffectOn()) << "the page does not follow the bag";
  // The same step and star are pushed again just to force a redraw, which then finds the unit
  // added above. One of eleven keeps the cost red, so colour and glow follow different rules.
  Tracks({{13, 1, 1}});
  EXPECT_EQ(Cost()->GetString(), "11");
  EXPECT_EQ(Cost()->GetTextColor(), C(COLOR3B::RED));
  EXPECT_TRUE(page->IsBtnEffectOn()) << "one unit in the bag is enough for the glow";
  EXPECT_FALSE(Shown(N("txt_not_active_6")));
  EXPECT_FALSE(v->GetNode<engine::ImageView>("icon_skill_6")->IsGrey());
}

TEST_F(ThirteenthTrackTest, TheRateLinkOpensTodaysSummonsWithoutRedrawingWhileOpen) {
  Tracks({{13, 2, 4}});
  ASSERT_TRUE(OpenPage());
  engine::RichText* rate = RichNode("levelDesc");
  EXPECT_EQ(RichPlain(rate), "唤魂召唤稀有首领几率：65%");
  ASSERT_FALSE(rate->GetElements().empty());
  EXPECT_EQ(rate->GetElements().front().color, (engine::Color3B{0xd2, 0xbe, 0x85}));
  EXPECT_FALSE(Shown(N("layout_huan_hun_tips")));
  ASSERT_TRUE(h.Click("showHuanHunTips"));
  h.Step();
  ASSERT_TRUE(Shown(N("layout_huan_hun_tips")));
  EXPECT_EQ(RichPlain(RichNode("tips_hh_title")), "今日剩余唤魂次数：0/0") << "no count pushed yet";
  EXPECT_EQ(RichPlain(RichNode("tips_hh_curNormalRate")), "当前普通唤魂几率：65%");
  EXPECT_EQ(RichPlain(RichNode("tips_hh_curSpecialRate")), "当前稀有唤魂几率：6%");
  // Kind 26 is the count the panel's title reads, with 3 left of 5. It arrives while the panel is
  // open, so the title still says 0/0 until the panel is closed and opened again.
  SCDailyTimeIss count;
  count.set_type(26);
  count.set_maxnum(5);
  count.set_sy_num(3);
  h.Push(count);
  h.Step(2);
  EXPECT_EQ(RichPlain(RichNode("tips_hh_title")), "今日剩余唤魂次数：0/0");
  ASSERT_TRUE(h.Click("btn_hh_close_window"));
  h.Step();
  EXPECT_FALSE(Shown(N("layout_huan_hun_tips")));
  ASSERT_TRUE(h.Click("showHuanHunTips"));
  h.Step();
  EXPECT_EQ(RichPlain(RichNode("tips_hh_title")), "今日剩余唤魂次数：3/5");
  ASSERT_TRUE(h.Click("layout_touch_1")) << "the dark overlay closes the panel too";
  h.Step();
  EXPECT_FALSE(Shown(N("layout_huan_hun_tips")));
}

TEST_F(ThirteenthTrackTest, TheLastStarOfTheLastStepHidesTheStarRowAndTheRaise) {
  // Five units are in the bag, so the missing glow below is due to the top of the track and not to
  // an empty bag.
  AddToBag(2574, 5, 1);
  Tracks({{13, 5, 10}});
  ArtifactPage6* page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(N("txt_top_lv_tip6")));
  EXPECT_FALSE(Shown(N("level_container6")));
  EXPECT_FALSE(Shown(N("layout_stars6")));
  EXPECT_FALSE(Shown(N("layout_arrow_page6")));
  EXPECT_FALSE(page->IsBtnEffectOn());
  // Going back one star must bring the hidden parts back, so the redraw has to set their
  // visibility both ways.
  Tracks({{13, 5, 9}});
  EXPECT_TRUE(Shown(N("level_container6")));
  EXPECT_TRUE(Shown(N("layout_stars6")));
}

TEST_F(ThirteenthTrackTest, StepsPastTwentyKeepTheMarkOfStepsPastTen) {
  // Plants a track of 22 steps with ten stars each, since the top test above shows step 5 as the
  // last one. Each star costs one unit of item 2574, and the track must be in place before the
  // first push refers to step 10.
  json steps = json::array();
  for (int s = 1; s <= 22; ++s) {
    json row = {{"stars", json::array()}, {"icon", "530"}, {"name2", "huanhun"}};
    for (int t = 1; t <= 10; ++t) row["stars"].push_back({{"consumes", {{{"type", 0}, {"id", 2574}, {"count", 1}}}}});
    steps.push_back(row);
  }
  PlantTrack(13, json::array({steps}));
  Tracks({{13, 10, 1}});
  ASSERT_TRUE(OpenPage());
  engine::Node* god = N("img_god");
  ASSERT_TRUE(god);
  // The picture the layout gave the mark is kept to show that no later step replaces it.
  const std::string layout_picture = Path(v, "img_god");
  // Step 10 is the last without the mark, 11 the first with it, and 21 lies past twenty. The name
  // sits at 439 when the mark is visible and at 477 when it is not.
  for (int step : {10, 11, 21}) {
    Tracks({{13, step, 1}});
    EXPECT_EQ(god->IsVisible(), step > 10) << step;
    EXPECT_EQ(Path(v, "img_god"), layout_picture) << step;
    EXPECT_EQ(N("img_name_6")->GetPosition().y, step > 10 ? 439 : 477) << step;
  }
}

}  // namespace
