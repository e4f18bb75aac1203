// The demon-slaying window: the page follows the map's progress, paging, the put-in buttons and a
// map without bosses.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/autopilot.h"
#include "boss.pb.h"
#include "engine/text.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_zhumo_view.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/scene/scene.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// Null when the node is not shown or is of another type, which lets the tests use a null result to
// say that a button or pane is hidden.
template <class T>
T* Find(const std::string& path) {
  return dynamic_cast<T*>(Autopilot::FindNode(path));
}

// Feeds the window by messages: the scene decides which pages exist, the progress decides which of
// them is selected.
class BossZhuMoTest : public InGameTest {
 protected:
  // Each pair is map id and progress number. The ids are keys of a map field, so a repeated id
  // keeps its last number.
  void PushProgress(std::initializer_list<std::pair<int, int>> maps) {
    SCGetZhuMoBossInfo msg;
    for (const auto& [map, num] : maps) (*msg.mutable_zhumobossdata())[map].set_num(num);
    h.Push(msg);
    h.Step();
  }
  void Enter(int scene_id) {
    SCEnterScene enter;
    enter.set_scene_id(scene_id);
    enter.set_pos_x(5);
    enter.set_pos_y(5);
    h.Push(enter);
    h.Step(3);
  }
  // Call it after Enter, since the pages are those of the map the role is on. The result may be
  // null.
  ZhuMoBossView* Open() {
    test_support::OpenEveryWindow();
    ViewManager::Instance->Open(ViewName::ZhuMoBoss);
    h.Step(2);
    return h.Window<ZhuMoBossView>(ViewName::ZhuMoBoss);
  }
};

// Opens on map 30 without progress, pages to the end by hand, then pushes progress and checks that
// it overrides the page the player had turned to.
TEST_F(BossZhuMoTest, ThePageIsTheFirstBossAboveTheProgressWhateverWasShown) {
  Enter(30);
  ASSERT_EQ(Scene::Instance->GetSceneId(), 30);
  ZhuMoBossView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetMaxPage(), 3);
  EXPECT_EQ(view->GetSelectIndex(), 1);  // no progress record: 0
  EXPECT_EQ(Find<engine::Node>("turnLeftBtn"), nullptr);
  EXPECT_EQ(Find<engine::Text>("bossName")->GetString(), "诛魔先锋");  // digits removed
  // The message line is centred in its pane at y 20, whatever its width.
  auto* message = Find<engine::RichText>("messageText");
  auto* pane = Find<engine::Node>("messagePane");
  ASSERT_TRUE(message && pane);
  const engine::Rect box = message->GetBoundingBox();
  // A box of no width would make the centring checks below say little about the laid out text.
  ASSERT_GT(box.size.width, 0);
  EXPECT_NEAR(box.MinX(), (pane->GetContentSize().width - box.size.width) / 2, 1e-6);
  EXPECT_NEAR(box.MinX() + box.size.width / 2, pane->GetContentSize().width / 2, 1e-6);
  EXPECT_NEAR(message->GetPosition().y, 20, 1e-6);
  EXPECT_NE(Find<engine::Node>("zhumo_drop_4"), nullptr);
  EXPECT_EQ(Find<engine::Node>("zhumo_drop_5"), nullptr);
  // Two clicks lead from page 1 to page 3, the last, where the right arrow goes away as the left
  // one did on page 1.
  ASSERT_TRUE(h.Click("turnRightBtn"));
  ASSERT_TRUE(h.Click("turnRightBtn"));
  EXPECT_EQ(view->GetSelectIndex(), 3);
  EXPECT_EQ(Find<engine::Node>("turnRightBtn"), nullptr);
  // At 15 the first boss's threshold is reached and the second's is not, so the view jumps back
  // from page 3 to page 2.
  PushProgress({{30, 15}});
  EXPECT_EQ(view->GetSelectIndex(), 2);
  PushProgress({{30, 99}});  // every threshold reached: the page stays
  EXPECT_EQ(view->GetSelectIndex(), 2);
  EXPECT_EQ(Find<engine::Node>("btn3"), nullptr);  // two options on this map
  ASSERT_TRUE(h.Click("btn2"));
  // The request carries the number of the pressed button, counted from 1.
  const auto sent = h.Sent<CSReqPutZhuMoBossItem>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].bosstype(), 2);
}

// BuildPages is first checked by itself for a map with no boss and one with a single boss, then
// the window is opened on map 1, where the role starts.
TEST_F(BossZhuMoTest, AMapWithoutBossesShowsNoBossNoPagingAndIgnoresProgress) {
  EXPECT_TRUE(ZhuMoBossView::BuildPages(1).empty());
  EXPECT_EQ(ZhuMoBossView::BuildPages(2).size(), 1u);
  ASSERT_EQ(Scene::Instance->GetSceneId(), 1);
  ZhuMoBossView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetMaxPage(), 0);
  EXPECT_EQ(Find<engine::Node>("turnLeftBtn"), nullptr);
  EXPECT_EQ(Find<engine::Node>("turnRightBtn"), nullptr);
  EXPECT_EQ(Find<engine::Node>("layout_bossInfo"), nullptr);
  PushProgress({{1, 5}});
  // The index keeps its value of 1 although there are no pages, so it must not be used to look up
  // a page without checking the page count.
  EXPECT_EQ(view->GetSelectIndex(), 1);
  EXPECT_EQ(Find<engine::Node>("btn1"), nullptr);
}

}  // namespace
