// The sprite tab: the cover at level 0, the stars of a step, the top level, the raise rule at
// the exact cost, the doors opening once, and the sprite's request.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_sprite_page.h"
#include "game/activity/activity_view.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guide/guide_ctrl.h"
#include "game/role/role_data.h"
#include "game/role_cycle/role_cycle_ctrl.h"
#include "game/role_cycle/role_cycle_data.h"
#include "role_cycle.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// The shipped table: level L costs 100 * L soul, ten levels a step, thirty levels.
class ActivitySpritePageTest : public InGameTest {
 protected:
  // An override replaces the base SetUp, so the base version has to be called by hand, and before
  // the windows are opened.
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  // Writes the soul before the level, because an open page reacts to a level change at once; by
  // then both values are in place.
  void Sprite(std::int64_t level, std::int64_t soul) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CYCLE_SOUL, soul);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CYCLE_LEVEL, level);
  }
  // Call Sprite first, so the page is built from the wanted attributes. A test that changes them
  // while the window is open flushes the tab again and steps before it reads nodes.
  ActivityView* Open() {
    ViewManager::Instance->Open(ViewName::Activity, TabIndex::activity_sprite);
    h.Step(3);
    ActivityView* v = ActivityCtrl::Instance->GetView();
    v->Flush(TabIndex::activity_sprite);
    h.Step(2);
    return v;
  }
  // Null when the tab has no page or its page is of another class, because dynamic_cast passes
  // null through and fails to null.
  ActivitySpritePage* Page(ActivityView* v) {
    return dynamic_cast<ActivitySpritePage*>(v->GetPage(TabIndex::activity_sprite));
  }
  // The star nodes are numbered from 1 to 10, and all ten must exist, since each is dereferenced.
  int Stars(ActivityView* v) {
    int n = 0;
    for (int i = 1; i <= 10; ++i) n += v->GetNode("star_" + std::to_string(i))->IsVisible() ? 1 : 0;
    return n;
  }
  std::string Text(ActivityView* v, const char* name) { return v->GetNode<engine::Text>(name)->GetString(); }
  // Needs both signs, so a false result says only that one of them is off; a test that cares about
  // the dot checks it separately.
  bool Raisable(ActivityView* v) {
    return v->GetNode<engine::Button>("btn_upgrade")->IsEnabled() && v->GetNode("upgrade_red_point")->IsVisible();
  }
};

TEST(ActivitySpriteRules, StarsAndBarAtTheEdges) {
  struct Case {
    std::int64_t level;
    int step, stars;
  };
  // With ten levels a step, level 20 has remainder 0 but shows a full 10, while level 0 shows
  // none. INT_MAX ends in 7, hence 7 stars. A step of 0 must still answer without dividing by it.
  for (const Case c : {Case{0, 10, 0}, Case{1, 10, 1}, Case{9, 10, 9}, Case{10, 10, 10}, Case{20, 10, 10},
                       Case{11, 10, 1}, Case{7, 0, 7}, Case{INT_MAX, 10, 7}})
    EXPECT_EQ(ActivitySpritePage::StarCount(c.level, c.step), c.stars) << c.level << "/" << c.step;
  EXPECT_DOUBLE_EQ(ActivitySpritePage::SoulPercent(50, 100), 50);
  EXPECT_DOUBLE_EQ(ActivitySpritePage::SoulPercent(250, 100), 100) << "above the cost the bar stays full";
  EXPECT_DOUBLE_EQ(ActivitySpritePage::SoulPercent(0, 0), 100) << "a cost of 0 counts as reached";
  // The cost is judged before the soul: a negative cost counts as reached even when the soul is
  // negative too.
  EXPECT_DOUBLE_EQ(ActivitySpritePage::SoulPercent(-5, -1), 100);
  // Multiplying this soul by 100 in 64-bit integers would overflow, so the extreme checks that the
  // result still lands on the lower bound.
  EXPECT_DOUBLE_EQ(ActivitySpritePage::SoulPercent(INT64_MIN, 100), 0);
}

TEST_F(ActivitySpritePageTest, TheRaiseRuleOverTheShippedTable) {
  // The price is that of the next level: from level 0 the raise to level 1 costs 100 * 1, so 100
  // is enough and 99 is not.
  EXPECT_TRUE(RoleCycleData::CanUpgrade(0, 100));
  EXPECT_FALSE(RoleCycleData::CanUpgrade(0, 99));
  EXPECT_FALSE(RoleCycleData::CanUpgrade(30, INT64_MAX)) << "no level beyond the top";
  EXPECT_FALSE(RoleCycleData::CanUpgrade(-3, 100));
}

TEST_F(ActivitySpritePageTest, LevelZeroShowsTheCoverButtonAndArrowWithoutStarsOrEffect) {
  Sprite(0, 0);
  ActivityView* v = Open();
  ASSERT_NE(Page(v), nullptr);
  EXPECT_TRUE(v->GetNode("layout_active")->IsVisible());
  EXPECT_TRUE(v->GetNode("btn_active")->IsVisible());
  ASSERT_NE(GuideCtrl::Instance->GetGuideTaskWndView(), nullptr);
  EXPECT_TRUE(GuideCtrl::Instance->GetGuideTaskWndView()->IsOpen()) << "the arrow frames the activate button";
  EXPECT_EQ(Stars(v), 0);
  EXPECT_EQ(Page(v)->GetEffect(), nullptr);
  ASSERT_TRUE(h.Click("btn_active"));
  // Activating at level 0 sends the same message type as a later raise through btn_upgrade.
  EXPECT_EQ(h.Sent<CSCycleReq>().size(), 1u);
}

TEST_F(ActivitySpritePageTest, AFullStepLightsTenStarsAndTheTopLevelIsFullButNotRaisable) {
  Sprite(20, 0);
  ActivityView* v = Open();
  EXPECT_EQ(Stars(v), 10);
  EXPECT_FALSE(v->GetNode("layout_active")->IsVisible());
  ASSERT_NE(Page(v)->GetEffect(), nullptr);
  EXPECT_TRUE(Page(v)->GetEffect()->IsVisible());

  // The dearest level costs 3000, so with this much soul only the lack of a level 31 can keep the
  // button off.
  Sprite(30, 999999);
  v->Flush(TabIndex::activity_sprite);
  h.Step(2);
  EXPECT_EQ(Text(v, "label_exp"), "已达最高级");
  EXPECT_DOUBLE_EQ(v->GetNode<engine::LoadingBar>("active_exp")->GetPercent(), 100);
  EXPECT_FALSE(Raisable(v)) << "a full bar at the top raises nothing";
  EXPECT_FALSE(v->GetNode("upgrade_red_point")->IsVisible());
  EXPECT_FALSE(v->GetTabRemind(TabIndex::activity_sprite));
}

TEST_F(ActivitySpritePageTest, SoulEqualToTheCostEnablesTheRaiseAndBothDots) {
  Sprite(3, 399);
  ActivityView* v = Open();
  EXPECT_FALSE(Raisable(v));
  // The label pairs the soul with the cost of level 4, 100 * 4, not with that of the current level
  // 3.
  EXPECT_EQ(Text(v, "label_exp"), "精灵经验：399/400");
  // Only the soul differs from the first call, and the test flushes the tab itself before reading
  // it.
  Sprite(3, 400);
  v->Flush(TabIndex::activity_sprite);
  h.Step(2);
  EXPECT_TRUE(Raisable(v));
  EXPECT_TRUE(v->GetTabRemind(TabIndex::activity_sprite));
  EXPECT_TRUE(RoleCycleCtrl::Instance->OnRecvMainRoleInfo());
  ASSERT_TRUE(h.Click("btn_upgrade"));
  EXPECT_EQ(h.Sent<CSCycleReq>().size(), 1u);
}

TEST_F(ActivitySpritePageTest, ALevelChangeUnderTheCoverOpensTheDoorsOnce) {
  Sprite(0, 0);
  ActivityView* v = Open();
  ActivitySpritePage* page = Page(v);
  engine::Node* door_l = v->GetNode("door_l");
  // Taken before the level changes, as the closed position the doors must return to.
  const double rest = door_l->GetPosition().x;
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CYCLE_LEVEL, 1);
  // No step runs between the two changes and the count below, so the page must react inside
  // SetAttr. The second change must not start another opening, yet its level shows as two stars
  // once the doors are done.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CYCLE_LEVEL, 2);  // while the doors move
  EXPECT_EQ(page->GetDoorOpenings(), 1);
  EXPECT_FALSE(v->GetNode("btn_active")->IsVisible()) << "hidden while the doors slide";
  h.Advance(0.5);
  EXPECT_FALSE(v->GetNode("layout_active")->IsVisible());
  EXPECT_DOUBLE_EQ(door_l->GetPosition().x, rest) << "the doors wait closed for the next use";
  EXPECT_EQ(Stars(v), 2);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CYCLE_LEVEL, 3);
  EXPECT_EQ(page->GetDoorOpenings(), 1) << "with the cover down a level change only refreshes";
  EXPECT_EQ(Stars(v), 3);
}

}  // namespace
