// The time-space land: the carousel arranged around the open land, the open stamps and the
// enter button, the free-time countdown and the cost line, swipes and the enter request.
#include <gtest/gtest.h>

#include "engine/game_scene.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/space_land/space_land_ctrl.h"
#include "game/cross_service_activity/space_land/space_land_view.h"
#include "bag.pb.h"
#include "item.pb.h"
#include "space_land.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"

namespace {

// The tests open the window through Open, push land data as the server would, and read the
// carousel, button and cost line back from the view's own nodes.
class SpaceLandTest : public InGameTest {
 protected:
  // The windows are unlocked before the view is asked for, and two steps run before it is looked
  // up. Callers assert that the result is not null before using it.
  SpaceLandView* Open() {
    test_support::OpenEveryWindow();
    ViewManager::Instance->Open(ViewName::SpaceLandView);
    h.Step(2);
    return h.Window<SpaceLandView>(ViewName::SpaceLandView);
  }
  // Pushes the open land's index and the free seconds left, then runs a step so the view can be
  // read on return.
  void Data(int index, int left) {
    SCSpaceDataBack msg;
    msg.set_index(index);
    msg.set_lefttime(left);
    h.Push(msg);
    h.Step();
  }
  std::string Title(SpaceLandView* v) { return v->GetNode<engine::Button>("enterBtn")->GetTitleText(); }
};

TEST_F(SpaceLandTest, TheOpenLandStandsInFrontAndAloneOpensTheButton) {
  // The array reads the slots from left to right and the given land takes the middle one. The
  // others follow in a ring, so land 3 has 2 on its left and 1 on its right.
  EXPECT_EQ(SpaceLandView::Arrangement(1), (std::array<int, 3>{3, 1, 2}));
  EXPECT_EQ(SpaceLandView::Arrangement(2), (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(SpaceLandView::Arrangement(3), (std::array<int, 3>{2, 3, 1}));
  SpaceLandView* v = Open();
  ASSERT_NE(v, nullptr);
  const auto asked = h.Sent<CSSpaceLandOpr>();
  // Opening alone sends this one request, with type 0; the enter button's request carries type 2.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].index(), 1);
  EXPECT_EQ(asked[0].type(), 0);
  // The open flags go by slot, not by land. With land 3 open the slots hold {2, 3, 1}, so only the
  // middle flag is true. Index 0 opens no land and index 4 opens all three, and both leave land 1
  // in the centre.
  struct Case {
    int index;
    int centre;
    bool open[3];
    bool enabled;
  } cases[] = {
      {0, 1, {false, false, false}, false}, {4, 1, {true, true, true}, true}, {3, 3, {false, true, false}, true}};
  for (const Case& c : cases) {
    Data(c.index, 0);
    EXPECT_EQ(v->CentreLand(), c.centre) << c.index;
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(v->CardInSlot(s)->is_open, c.open[s - 1]) << c.index << " slot " << s;
    EXPECT_EQ(v->GetNode<engine::Button>("enterBtn")->IsEnabled(), c.enabled) << c.index;
    // The middle card keeps its larger scale after every rearrangement, whichever land it shows.
    EXPECT_DOUBLE_EQ(v->CardInSlot(2)->GetScaleX(), 1.1);
  }
  // A land index the table lacks changes nothing.
  Data(5, 0);
  // The last case left land 3 open and centred, so both values must still read 3.
  EXPECT_EQ(SpaceLandCtrl::Instance->curLandIndex, 3);
  EXPECT_EQ(v->CentreLand(), 3);
}

TEST_F(SpaceLandTest, TheCarouselStandsOnTheSmallBackUnderTheSmallFrame) {
  SpaceLandView* v = Open();
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->config_tab.size(), 3u);
  const struct {
    std::size_t layer;
    const char* name;
    const char* child;
  } layers[] = {{0, "layout_common_back_s", "winBg_s"}, {2, "layout_common_frame_s", "btn_close_window_s"}};
  for (const auto& l : layers) {
    engine::Node* node = v->config_tab[l.layer].node.get();
    ASSERT_NE(node, nullptr) << l.layer;
    EXPECT_EQ(node->GetName(), l.name) << l.layer;
    EXPECT_NE(node->GetChildByName(l.child), nullptr) << l.layer;
  }
  // The window's own layout lies between the shared back at 0 and the shared frame at 2.
  EXPECT_EQ(v->config_tab[1].table, "spaceland_ui_cfg");
}

TEST_F(SpaceLandTest, FreeTimeCountsDownThenTheCostShows) {
  SpaceLandView* v = Open();
  ASSERT_NE(v, nullptr);
  Data(1, 0);
  EXPECT_EQ(Title(v), "进入地图");
  EXPECT_TRUE(v->GetNode("text_consumes")->IsVisible());
  Data(1, 2);
  EXPECT_EQ(Title(v), "免费进入");
  EXPECT_FALSE(v->GetNode("text_consumes")->IsVisible());
  // Just past the two free seconds, and with no further message: the view's own countdown has to
  // bring the title and the cost back.
  h.Advance(2.05);
  EXPECT_EQ(Title(v), "进入地图");
  EXPECT_TRUE(v->GetNode("text_consumes")->IsVisible());
}

TEST_F(SpaceLandTest, TheFrontLandsRewardsFillTheCellsAndItsCostIsGreenOnlyWhileHeld) {
  SpaceLandView* v = Open();
  ASSERT_NE(v, nullptr);
  Data(3, 0);
  ASSERT_EQ(v->CentreLand(), 3);
  std::vector<std::pair<int, int>> shown;
  // Children that are not cells, hidden cells and cells without an item are passed over, so only
  // the rewards a player sees are compared, in their order.
  for (const auto& c : v->GetNode("itemPane")->GetChildren())
    if (auto* cell = dynamic_cast<BaseCell*>(c.get()); cell && cell->IsVisible() && cell->GetItem())
      shown.push_back({cell->GetItem()->item_id, cell->GetItem()->num});
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{2075, 3}, {2073, 3}})) << "land 3's rewards";
  // Both helpers fetch the text node again at each call and so read the line as last drawn.
  auto cost = [&] { return test_support::RichPlain(v->GetNode<engine::RichText>("text_consumes")); };
  auto colour = [&] { return v->GetNode<engine::RichText>("text_consumes")->GetElements().at(0).color; };
  // An item without a config record is expected to show its id in place of a name.
  const std::string name = ItemData::Config(2075) ? ItemData::Config(2075)->name : "2075";
  EXPECT_EQ(cost(), "进入消耗:" + name + "*3");
  EXPECT_EQ(colour(), (engine::Color3B{0xff, 0x00, 0x00})) << "none held";
  // Green from exactly the count the land asks for.
  struct Case {
    int held;
    engine::Color3B colour;
  } cases[] = {{2, {0xff, 0x00, 0x00}}, {3, {0x00, 0xff, 0x00}}, {5, {0x00, 0xff, 0x00}}};
  for (const Case& c : cases) {
    SCRoleBagItemList bag;
    ItemRecord* r = bag.add_item_list();
    // The same series is used on each pass, so the record is replaced and not added to: the bag
    // holds 2, then 3, then 5.
    r->mutable_series()->set_date(41);
    r->mutable_series()->set_code(1);
    r->set_item_id(2075);
    r->set_num(c.held);
    h.Push(bag);
    h.Step(2);
    ASSERT_EQ(ItemData::Instance->GetItemNumInBagById(2075), c.held);
    // The land data comes again after the bag has changed, so the cost is read from a line drawn
    // with the new count.
    Data(3, 0);
    EXPECT_EQ(cost(), "进入消耗:" + name + "*3") << c.held;
    EXPECT_EQ(colour(), c.colour) << c.held << " held";
  }
}

TEST_F(SpaceLandTest, ASwipeTurnsOnceAndTheFrontLandIsEntered) {
  SpaceLandView* v = Open();
  ASSERT_NE(v, nullptr);
  // Land 2 in the centre gives the slots {1, 2, 3}, so a turn to the right must bring land 1
  // forward.
  Data(2, 0);
  engine::Node* pane = v->GetNode("clickPane");
  ASSERT_NE(pane, nullptr);
  const engine::Rect r = pane->GetBoundingBoxInWorld();
  const engine::Vec2 at{r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
  auto& input = engine::GameScene::Current()->Input();
  // 50 is no swipe; 51 turns right once, however far the finger goes on.
  input.TouchBegan(1, at);
  // The distance counts from where the finger went down, not from the last move: the next move
  // adds only one unit and yet completes the swipe.
  input.TouchMoved(1, {at.x + 50, at.y});
  EXPECT_EQ(v->CentreLand(), 2);
  input.TouchMoved(1, {at.x + 51, at.y});
  input.TouchMoved(1, {at.x + 200, at.y});
  input.TouchEnded(1, {at.x + 200, at.y});
  EXPECT_EQ(v->CentreLand(), 1) << "the left card moved to the centre";
  h.Advance(0.35);
  // Three turns bring the first arrangement back.
  v->Rotate(-1);
  // A turn of -1 brings the right card to the centre, the opposite of the swipe above: from land 1
  // the centre goes to 2, 3 and back to 1.
  v->Rotate(-1);
  v->Rotate(-1);
  EXPECT_EQ(v->CentreLand(), 1);
  v->Rotate(-1);
  EXPECT_EQ(v->CentreLand(), 2);
  h.Advance(0.35);
  // Only land 2 was opened by the data, so the carousel had to be turned back to it before this
  // click.
  ASSERT_TRUE(h.Click(v->GetNode("enterBtn")));
  const auto sent = h.Sent<CSSpaceLandOpr>();
  // The first of the two is the request sent on opening.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.back().index(), 2);
  EXPECT_EQ(sent.back().type(), 2);
  EXPECT_FALSE(v->IsOpen());
}

}  // namespace
