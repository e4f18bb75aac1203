// The primordial-spirit window on the road's role: the level page of track 14 behind its own
// door, its money cost with the bar and the star reward, the frame between the two tabs, and the
// tutorial key both raise buttons write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag.pb.h"
#include "compose.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/artifact/artifact_up_success_view.h"
#include "game/compose/artifact/artifact_view.h"
#include "game/compose/yuanshen/yuanshen_page1.h"
#include "game/compose/yuanshen/yuanshen_view.h"
#include "game/role/role_data.h"
#include "growth_window_fixture.h"

namespace {

// Track entries are written as track, step and star, so {14, 1, 5} is step 1 with five stars and
// {14, 0, 0} a track not yet activated. Page returns null for a null window, which lets a test's
// check of the page cover the window too.
class YuanShenLevelTest : public GrowthWindowTest {
 protected:
  YuanShenView* Open(int tab = TabIndex::yuanshen_idx1) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::YuanShenView, tab));
    h.Step(8);
    return h.Window<YuanShenView>(ViewName::YuanShenView);
  }
  YuanShenPage1* Page(YuanShenView* v) {
    return v ? dynamic_cast<YuanShenPage1*>(v->GetPage(TabIndex::yuanshen_idx1)) : nullptr;
  }
  static bool Shown(engine::Node* n) { return n && n->IsVisible(); }
  static std::string Str(YuanShenView* v, std::string_view name) {
    auto* t = v ? v->GetNode<engine::Text>(name) : nullptr;
    return t ? t->GetString() : "<none>";
  }
};

TEST_F(YuanShenLevelTest, TheDoorCoversTheUnactivatedTrackAndOpensBeforeOneRequest) {
  Tracks({{14, 0, 0}});
  YuanShenView* v = Open();
  YuanShenPage1* page = Page(v);
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(v->GetNode("layout_active")));
  EXPECT_TRUE(Shown(v->GetNode("txt_not_active_1")));
  ASSERT_TRUE(page->GetModel());
  EXPECT_FALSE(page->GetModel()->IsVisible());
  engine::Node* left = v->GetNode("door_l");
  // Kept to check after the slide that the door is back where it began.
  const double left_x = left->GetPosition().x;
  ASSERT_TRUE(h.Click("btn_active"));
  EXPECT_FALSE(Shown(v->GetNode("btn_active")));
  // After 0.2 s nothing is sent and after 0.4 s the request is, so the slide's end falls between
  // the two.
  h.Advance(0.2);
  EXPECT_TRUE(h.Sent<CSComposeUpReq>().empty()) << "the doors are still sliding";
  h.Advance(0.2);
  const auto sent = h.Sent<CSComposeUpReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 14);
  // A plain single raise: neither the one-key nor the diamond flag is set.
  EXPECT_EQ(sent[0].onekey(), 0);
  EXPECT_EQ(sent[0].is_use_diamond(), 0);
  // The cover goes away as the request leaves, before any answer; the button and the door are put
  // back under it, ready for the next time it shows.
  EXPECT_FALSE(Shown(v->GetNode("layout_active")));
  EXPECT_TRUE(Shown(v->GetNode("btn_active")));
  EXPECT_EQ(left->GetPosition().x, left_x);
  // The answer shows the model; the door stays open once the track has a star.
  Tracks({{14, 1, 1}});
  EXPECT_TRUE(page->GetModel()->IsVisible());
  EXPECT_FALSE(Shown(v->GetNode("layout_active")));
}

TEST_F(YuanShenLevelTest, TheTabsStandTwentyApartAndANewStepPopsUpWithoutANameImage) {
  Tracks({{14, 1, 5}});
  YuanShenView* v = Open();
  ASSERT_TRUE(Page(v) && v->GetTabbar());
  const TabbarToggle* first = v->GetTabbar()->GetToggleByIndex(1);
  const TabbarToggle* second = v->GetTabbar()->GetToggleByIndex(2);
  ASSERT_TRUE(first && second);
  EXPECT_DOUBLE_EQ(second->GetPosition().x - first->GetPosition().x, 110 + 20);
  // Opening at step 1 is no step up; the change to step 2 in the next push is what opens the
  // pop-up.
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ArtifaceUpSuccess));
  Tracks({{14, 2, 1}});
  h.Step(8);
  auto* pop = h.Window<ArtifaceUpSuccessView>(ViewName::ArtifaceUpSuccess);
  ASSERT_TRUE(pop && pop->IsOpen());
  EXPECT_EQ(pop->GetNode<engine::ImageView>("img_step")->GetPath(), "res/xui/common/step_2.png");
  EXPECT_FALSE(pop->GetNode<engine::ImageView>("img_name")->IsVisible()) << "the spirit's pop-up shows no name";
  ASSERT_TRUE(h.Click("btn_close"));
}

TEST_F(YuanShenLevelTest, TheCostLineComparesTheSpiritWithTheNeedAndShowsTheStarsReward) {
  struct Case {
    int star;
    std::int64_t spirit;
    bool green;
    // Spirit divided by need, capped at 100: 30 of 40 gives 75, while 90 of 40 gives 100 although
    // the label still reads 90/40.
    double percent;
    std::string up_cost;
    // The reward belongs to the star being raised to: from star 1 the next is 2, which is even, so
    // " +5"; from star 2 the next is 3, so nothing.
    std::string award;  // empty: no reward shown
  };
  // Stars cost 40; every even star rewards 5 talent points.
  const Case cases[] = {{1, 30, false, 75, "元神值: 30/40", " +5"},
                        {2, 40, true, 100, "元神值: 40/40", ""},
                        {3, 90, true, 100, "元神值: 90/40", " +5"},
                        {4, 0, false, 0, "元神值: 0/40", ""}};
  // Opened before the loop, so every case has to update a page that is already on screen.
  YuanShenView* v = Open();
  YuanShenPage1* page = Page(v);
  ASSERT_TRUE(page);
  for (const Case& c : cases) {
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_PERSON_SPIRIT, c.spirit);
    Tracks({{14, 1, c.star}});
    auto* cost = v->GetNode<engine::Text>("txt_cost_1");
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->GetString(), "40") << c.star;
    const COLOR3B& want = c.green ? COLOR3B::GREEN : COLOR3B::RED;
    EXPECT_EQ(cost->GetTextColor().r, want.r) << c.star;
    EXPECT_EQ(cost->GetTextColor().g, want.g) << c.star;
    EXPECT_EQ(page->IsBtnEffectOn(), c.green) << c.star;
    ASSERT_TRUE(page->GetExpBar());
    EXPECT_DOUBLE_EQ(page->GetExpBar()->GetPercent(), c.percent) << c.star;
    EXPECT_EQ(Str(v, "txt_up_cost1"), c.up_cost);
    EXPECT_EQ(Str(v, "costName1"), "消耗元神值：");
    EXPECT_EQ(Str(v, "awardTxt1"), c.award) << c.star;
    // The icon goes with the text: both are there for stars 1 and 3 and gone for 2 and 4.
    EXPECT_EQ(Shown(v->GetNode("img_tianfuPoint1")), !c.award.empty()) << c.star;
    EXPECT_TRUE(Shown(v->GetNode("level_container1")));
    EXPECT_FALSE(Shown(v->GetNode("img_max1")));
  }
}

TEST_F(YuanShenLevelTest, TheTopHidesTheRaiseAndFillsTheBar) {
  // Spirit is plentiful, so the missing glow comes from the track being at its top, step 2 with
  // ten stars, and not from the cost.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_PERSON_SPIRIT, 500);
  Tracks({{14, 2, 10}});
  YuanShenView* v = Open();
  YuanShenPage1* page = Page(v);
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(v->GetNode("img_max1")));
  EXPECT_TRUE(Shown(v->GetNode("txt_top_lv_tip1")));
  EXPECT_FALSE(Shown(v->GetNode("level_container1")));
  EXPECT_FALSE(Shown(v->GetNode("layout_stars1")));
  EXPECT_FALSE(Shown(v->GetNode("layout_arrow_page1")));
  EXPECT_FALSE(page->IsBtnEffectOn());
  EXPECT_EQ(Str(v, "txt_up_cost1"), "已达最高级");
  EXPECT_DOUBLE_EQ(page->GetExpBar()->GetPercent(), 100);
}

TEST_F(YuanShenLevelTest, TheListsLeaveOutTheAddShareAndThePowerCountsTheWholeList) {
  Tracks({{14, 1, 3}});
  YuanShenView* v = Open();
  YuanShenPage1* page = Page(v);
  ASSERT_TRUE(page && page->GetCurAttrList() && page->GetNxtAttrList());
  // Current and next list must leave out type 6 alike, and the comparison also fixes the order of
  // 4 and 5.
  for (ListView* list : {page->GetCurAttrList(), page->GetNxtAttrList()}) {
    std::vector<int> types;
    for (const auto& row : list->GetDataList())
      if (const auto* a = std::any_cast<RoleData::AttrStr>(&row)) types.push_back(a->type);
    EXPECT_EQ(types, (std::vector<int>{4, 5})) << "type 6 is the add share";
  }
  ASSERT_TRUE(page->GetNumBar());
  EXPECT_NE(page->GetNumBar()->GetNumber(), 100) << "the digits left their starting value";
}

TEST_F(YuanShenLevelTest, TheTalentTabHidesTheFrameAndComingBackResetsTheDoor) {
  Tracks({{14, 0, 0}});
  YuanShenView* v = Open();
  ASSERT_TRUE(v && v->GetTabbar());
  ASSERT_TRUE(h.Click("btn_active"));
  // 0.1 s is inside the slide, as the door test shows, so the tab switch catches the doors moving.
  h.Advance(0.1);
  ASSERT_TRUE(h.Click(v->GetTabbar()->GetToggle(TabIndex::yuanshen_idx2)));
  h.Step(8);
  EXPECT_FALSE(Shown(v->GetNode("frame_window")));
  ASSERT_TRUE(h.Click(v->GetTabbar()->GetToggle(TabIndex::yuanshen_idx1)));
  h.Step(4);
  EXPECT_TRUE(Shown(v->GetNode("frame_window")));
  EXPECT_TRUE(Shown(v->GetNode("btn_active"))) << "the door is reset";
  EXPECT_TRUE(Shown(v->GetNode("layout_active")));
  // 0.5 s is longer than the whole slide, so a request still pending from the interrupted one
  // would have gone out by now.
  h.Advance(0.5);
  EXPECT_TRUE(h.Sent<CSComposeUpReq>().empty()) << "the stopped door sends nothing";
}

TEST_F(YuanShenLevelTest, TheRaiseKeyFollowsItsLastWriterAndAReleaseClearsOnlyItsOwn) {
  Tracks({{2, 1, 1}, {14, 1, 1}});
  // Gives null both when there is no entry and when the entry's node is gone, so the final check
  // accepts either.
  auto key = [] {
    const ClientCommonButtonDic::Entry* e = ClientCommonButtonDic::Get(CommonButtonType::CUT_UP_BTN);
    return e ? e->node.Get() : nullptr;
  };
  YuanShenView* ys = Open();
  ASSERT_TRUE(ys);
  engine::Node* spirit_btn = ys->GetNode("btn_up1");
  EXPECT_EQ(key(), spirit_btn);
  // The spirit window stays open, so both buttons exist and the key has two writers in a known
  // order.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Artifact, TabIndex::artifact_idx2));
  h.Step(8);
  auto* artifact = h.Window<ArtifactView>(ViewName::Artifact);
  ASSERT_TRUE(artifact);
  engine::Node* cut_btn = artifact->GetNode("btn_up2");
  ASSERT_TRUE(cut_btn);
  EXPECT_EQ(key(), cut_btn) << "the last store wins";
  ys->Close();
  ys->Release();
  h.Step();
  // A release that cleared the key without comparing nodes would leave null here.
  EXPECT_EQ(key(), cut_btn) << "the spirit page's release leaves the artifact's entry";
  artifact->Close();
  artifact->Release();
  h.Step();
  // The artifact's entry is its own, so this release does clear it.
  EXPECT_EQ(key(), nullptr);
}

}  // namespace
