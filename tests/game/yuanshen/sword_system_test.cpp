// The sword-system window: track 15 paid in the sword value, track 16 in its cost item, and the
// tab dots of the two track reminders.
#include <gtest/gtest.h>

#include <string>

#include "bag.pb.h"
#include "compose.pb.h"
#include "engine/text.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/sword_system/sword_system_view.h"
#include "game/events/other_event_type.h"
#include "game/role/role_data.h"
#include "growth_window_fixture.h"

namespace {

// Checks the two pages of the sword-system window, one for each track. Tracks pushes the track
// levels, Open shows the window on a chosen tab, and the tests read cost texts, button glow and
// tab dots or look at the upgrade requests sent. The pages refresh on different triggers: page 1
// follows the sword value attribute, while page 2 waits for a track message. The order of pushes
// therefore matters.
class SwordSystemTest : public GrowthWindowTest {
 protected:
  // Uses EXPECT because ASSERT cannot stand in a function that returns a value. Callers check the
  // pointer instead.
  SwordSystemView* Open(int tab) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::SwordSystemView, tab));
    h.Step(8);
    return h.Window<SwordSystemView>(ViewName::SwordSystemView);
  }
  // Fires the reminder event directly, so the dots are tested without the game state that would
  // normally raise them. A count of 0 clears the dot.
  void Remind(std::string_view name, int count) {
    GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(name), count);
    h.Step();
  }
  // The series is fixed, so a second call would add an item with the same one.
  void AddToBag(int item_id, int num) {
    SCAddOneItemToBag msg;
    ItemRecord* r = msg.mutable_equip();
    r->mutable_series()->set_date(7);
    r->mutable_series()->set_code(1);
    r->set_item_id(item_id);
    r->set_num(num);
    h.Push(msg);
    h.Step(2);
  }
};

TEST_F(SwordSystemTest, EachTabRaisesItsOwnTrack) {
  Tracks({{15, 1, 1}, {16, 1, 1}});
  SwordSystemView* v = Open(TabIndex::sword_sys_pg1);
  ASSERT_TRUE(v && v->GetTabbar());
  ASSERT_TRUE(h.Click("btn_up15"));
  h.Step(2);
  ASSERT_TRUE(h.Click(v->GetTabbar()->GetToggle(TabIndex::sword_sys_pg2)));
  h.Step(8);
  ASSERT_TRUE(h.Click("btn_up16"));
  h.Step(2);
  // Both requests are read together at the end, in sending order, so a page raising the other's
  // track would show as a wrong type.
  const auto sent = h.Sent<CSComposeUpReq>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].type(), 15);
  EXPECT_EQ(sent[1].type(), 16);
}

TEST_F(SwordSystemTest, TheSwordValuePaysTrackFifteenAndABagChangeAloneLeavesTrackSixteen) {
  Tracks({{15, 1, 2}, {16, 1, 1}});
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_SWORD_VALUE, 10);
  SwordSystemView* v = Open(TabIndex::sword_sys_pg1);
  ASSERT_TRUE(v);
  auto* page1 = dynamic_cast<SwordSystemPage1*>(v->GetPage(TabIndex::sword_sys_pg1));
  ASSERT_TRUE(page1);
  EXPECT_EQ(v->GetNode<engine::Text>("txt_up_cost15")->GetString(), "剑气值: 10/20");
  EXPECT_FALSE(page1->IsBtnEffectOn());
  // Reaches the cost of 20 exactly, which must be enough. The attribute change redraws page 1 with
  // no track message.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_SWORD_VALUE, 20);
  h.Step();
  EXPECT_EQ(v->GetNode<engine::Text>("txt_up_cost15")->GetString(), "剑气值: 20/20");
  EXPECT_TRUE(page1->IsBtnEffectOn());
  // Track 16 costs one unit of item 3782: red with none, the glow once one is held.
  v = Open(TabIndex::sword_sys_pg2);
  auto* page2 = dynamic_cast<SwordSystemPage2*>(v->GetPage(TabIndex::sword_sys_pg2));
  ASSERT_TRUE(page2);
  auto* cost = v->GetNode<engine::Text>("txt_cost_16");
  ASSERT_TRUE(cost);
  EXPECT_EQ(cost->GetString(), "1");
  EXPECT_EQ(cost->GetTextColor().r, COLOR3B::RED.r);
  EXPECT_FALSE(page2->IsBtnEffectOn());
  AddToBag(3782, 1);
  EXPECT_FALSE(page2->IsBtnEffectOn()) << "a bag change alone does not redraw";
  // Repeats the values track 16 already had. The message itself makes the page redraw and notice
  // the item.
  Tracks({{16, 1, 1}});
  EXPECT_TRUE(page2->IsBtnEffectOn());
  EXPECT_EQ(cost->GetTextColor().g, COLOR3B::GREEN.g);
}

TEST_F(SwordSystemTest, TheTabDotsFollowTheirReminders) {
  SwordSystemView* v = Open(TabIndex::sword_sys_pg1);
  ASSERT_TRUE(v && v->GetTabbar());
  struct Case {
    std::string_view name;
    int tab;
  };
  for (const Case c : {Case{RemindName::SwordSystem1, TabIndex::sword_sys_pg1},
                       Case{RemindName::SwordSystem2, TabIndex::sword_sys_pg2}}) {
    const int other = c.tab == TabIndex::sword_sys_pg1 ? TabIndex::sword_sys_pg2 : TabIndex::sword_sys_pg1;
    Remind(c.name, 1);
    EXPECT_TRUE(v->GetTabbar()->GetToggle(c.tab)->GetRemind()) << c.name;
    // Read between raising and clearing, so the comparison below shows that clearing one dot
    // leaves the other as it was.
    const bool other_before = v->GetTabbar()->GetToggle(other)->GetRemind();
    Remind(c.name, 0);
    EXPECT_FALSE(v->GetTabbar()->GetToggle(c.tab)->GetRemind()) << c.name;
    EXPECT_EQ(v->GetTabbar()->GetToggle(other)->GetRemind(), other_before) << c.name;
  }
  // A reminder of another window must light neither dot. Both are out by now, as the loop cleared
  // each in turn.
  Remind(RemindName::YuanShenTianFu, 1);
  EXPECT_FALSE(v->GetTabbar()->GetToggle(TabIndex::sword_sys_pg1)->GetRemind());
  EXPECT_FALSE(v->GetTabbar()->GetToggle(TabIndex::sword_sys_pg2)->GetRemind());
}

}  // namespace
