/*
 * Checks how an inspected player's record is turned into text and shown in the full and the simple
 * window. Row texts are tested without a window: a record is set in the model and
 * BrowseRoleAttrItem describes a row from it. The window tests send a server answer first and then
 * open the view, so that it is filled from the record already in BrowseData. The full window is
 * also given a second answer while it is open, to see that it refreshes.
 */
#include <gtest/gtest.h>

#include <string>

#include "browse.pb.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_data.h"
#include "game/browse/browse_role_attr_item.h"
#include "game/browse/browse_view.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "runtime/time_util.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

using namespace OBJ_ATTR;

// Reads the name from the text list the rows are expected to use. A missing entry gives a question
// mark, which cannot match the empty name a row shows in that case, so a gap in the list fails the
// test.
std::string AttrName(int id) { return Language::GetByKey("Role", "AttrNameList", std::to_string(id)).value_or("?"); }

class BrowseViewTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  // Replaces the whole record in the model, so nothing from the previous case is left over.
  // Attributes not listed are missing, not zero.
  static void Attrs(std::initializer_list<std::pair<int, std::int64_t>> attrs) {
    BrowseRoleRecord r;
    r.name = "ann";
    for (auto [k, v] : attrs) r.attrs[k] = v;
    BrowseData::Instance->SetRoleInfo(r);
  }
  // Sends the record as the server does. The optional item 1001 is a weapon and lands in equipment
  // slot 0.
  void Answer(std::initializer_list<std::pair<int, std::int64_t>> attrs, bool with_weapon = false) {
    SCOtherRoleEquipList msg;
    msg.mutable_vo()->set_name("ann");
    for (auto [k, v] : attrs) {
      auto* a = msg.mutable_vo()->add_attrs();
      a->set_key(k);
      a->set_value(v);
    }
    if (with_weapon) {
      auto* item = msg.mutable_vo()->add_equip_list();
      item->set_item_id(1001);
    }
    h.Push(msg);
    h.Step();
  }
  template <class V>
  V* OpenView(std::string_view name) {
    // Checks that the manager agreed to open the window, then steps five times so that it is built
    // before its nodes are read. The result can still be null.
    EXPECT_TRUE(ViewManager::Instance->Open(name));
    h.Step(5);
    return h.Window<V>(name);
  }
};

TEST_F(BrowseViewTest, AttributeRowsFormatByTheirKind) {
  struct Case {
    BrowseAttrRow row;
    std::initializer_list<std::pair<int, std::int64_t>> attrs;
    BrowseAttrText shown;
  };
  // The expected text is name, value, bar image and bar percentage. Luck and curse cancel out: 5
  // against 8 shows curse 3, and a tie shows luck 0. Hit value is in hundredths of a percent, so
  // 950 is 9.50%, while the drop bonus is in whole percent. HP 50 of 200 fills 25; MP with no
  // maximum fills 0 instead of dividing by zero.
  const Case cases[] = {
      {{CREATURE_LUCK, CREATURE_CURSE},
       {{CREATURE_LUCK, 5}, {CREATURE_CURSE, 8}},
       {AttrName(CREATURE_CURSE), "3", "", 0}},
      {{CREATURE_LUCK, CREATURE_CURSE},
       {{CREATURE_LUCK, 8}, {CREATURE_CURSE, 8}},
       {AttrName(CREATURE_LUCK), "0", "", 0}},
      {{CREATURE_HITVALUE}, {{CREATURE_HITVALUE, 950}}, {AttrName(CREATURE_HITVALUE), "9.50%", "", 0}},
      {{PROP_ACTOR_PK_DAMAGE_POWER},
       {{PROP_ACTOR_PK_DAMAGE_POWER, 1234}},
       {AttrName(PROP_ACTOR_PK_DAMAGE_POWER), "12.34%", "", 0}},
      {{CREATURE_DROP_ADD}, {{CREATURE_DROP_ADD, 15}}, {AttrName(CREATURE_DROP_ADD), "15%", "", 0}},
      {{ACTOR_RESISTANCECRIT}, {{ACTOR_RESISTANCECRIT, 40}}, {AttrName(ACTOR_RESISTANCECRIT), "40", "", 0}},
      {{CREATURE_HP_RENEW}, {}, {AttrName(CREATURE_HP_RENEW), "0", "", 0}},
      {{CREATURE_HP, CREATURE_MAX_HP},
       {{CREATURE_HP, 50}, {CREATURE_MAX_HP, 200}},
       {AttrName(CREATURE_HP), "50/200", "prog_4_progress", 25}},
      {{CREATURE_MP, CREATURE_MAX_MP}, {{CREATURE_MP, 7}}, {AttrName(CREATURE_MP), "7/0", "prog_5_progress", 0}},
      {{CREATURE_ATTACK_MIN, CREATURE_ATTACK_MAX},
       {{CREATURE_ATTACK_MIN, 10}, {CREATURE_ATTACK_MAX, 20}},
       {AttrName(CREATURE_ATTACK_MIN), "10-20", "", 0}},
      {{ACTOR_DIERRFRESHCD}, {}, {AttrName(ACTOR_DIERRFRESHCD), TimeUtil::FormatSecond(0, 3), "", 0}},
  };
  for (const Case& c : cases) {
    Attrs(c.attrs);
    EXPECT_EQ(BrowseRoleAttrItem::Describe(c.row), c.shown) << c.row.first;
  }
  // The profession's own attack pair: its name and its minimum and maximum.
  struct JobCase {
    // The name is looked up under a different attribute id than the values, so the two are listed
    // separately.
    int prof, vocation;
    int name_id, min_id, max_id;
  };
  // Profession 1 is listed with vocation 0 and 1 to show that the vocation does not change its
  // attack pair.
  const JobCase jobs[] = {
      {GameEnum::ROLE_PROF_1, 0, PROP_CREATURE_PHYSICAL_ATTACK_MIN, CREATURE_PHYSICAL_ATTACK_MIN,
       CREATURE_PHYSICAL_ATTACK_MAX},
      {GameEnum::ROLE_PROF_1, 1, PROP_CREATURE_PHYSICAL_ATTACK_MIN, CREATURE_PHYSICAL_ATTACK_MIN,
       CREATURE_PHYSICAL_ATTACK_MAX},
      {GameEnum::ROLE_PROF_2, 0, PROP_CREATURE_MAGIC_ATTACK_MIN, CREATURE_MAGIC_ATTACK_MIN, CREATURE_MAGIC_ATTACK_MAX},
      {GameEnum::ROLE_PROF_3, 0, PROP_CREATURE_WIZARD_ATTACK_MIN, CREATURE_WIZARD_ATTACK_MIN,
       CREATURE_WIZARD_ATTACK_MAX},
  };
  for (const JobCase& j : jobs) {
    Attrs({{ACTOR_PROF, j.prof}, {PROP_ACTOR_VOCATION_LEVEL, j.vocation}, {j.min_id, 11}, {j.max_id, 22}});
    // The row names a placeholder pair, and Describe picks the real one by the profession in the
    // record. The values 11 and 22 are stored under that pair alone, so a wrong choice cannot show
    // 11-22.
    const BrowseAttrText shown = BrowseRoleAttrItem::Describe({JOBATTACK_MIN, JOBATTACK_MIN});
    EXPECT_EQ(shown.name, AttrName(j.name_id)) << j.prof;
    EXPECT_EQ(shown.value, "11-22") << j.prof;
  }
  // A name outside the text list shows nothing rather than failing.
  EXPECT_EQ(BrowseRoleAttrItem::Describe({9999}).name, "");
}

// One long pass over the full window, from the first answer through the background button to a
// second answer.
TEST_F(BrowseViewTest, TheFullWindowShowsLevelPowerListsAndSwapsItsBackground) {
  Answer({{ACTOR_CIRCLE, 3}, {CREATURE_LEVEL, 80}, {CREATURE_HITVALUE, 950}, {CREATURE_HP, 50}, {CREATURE_MAX_HP, 200}},
         true);
  auto* view = OpenView<BrowseView>(ViewName::Browse);
  ASSERT_NE(view, nullptr);
  // The HP row's fill: nine-sliced with its caps, a quarter of the track inside its background.
  auto* hp = dynamic_cast<BrowseRoleAttrItem*>(view->GetMainList()->GetItemAt(1));
  ASSERT_NE(hp, nullptr);
  engine::ImageView* fill = hp->GetBar();
  ASSERT_NE(fill, nullptr);
  EXPECT_TRUE(fill->IsScale9Enabled());
  EXPECT_EQ(fill->GetCapInsets(), (engine::Rect{5, 6, 5, 4}));
  EXPECT_NE(fill->GetPath().find("prog_4_progress"), std::string::npos);
  // The track is the background's width less 6. HP 50 of 200 is a quarter, so the fill is a
  // quarter of the track wide, while its height stays at 24.
  const double track = fill->GetParent()->GetContentSize().width - 6;
  EXPECT_DOUBLE_EQ(fill->GetContentSize().width, track / 4);
  EXPECT_DOUBLE_EQ(fill->GetContentSize().height, 24);
  auto* level = view->GetNode<engine::Text>("levelText");
  ASSERT_NE(level, nullptr);
  // Circle and level are joined, each followed by its unit: 3 circles and level 80.
  EXPECT_EQ(level->GetString(), "3" + Language::Text("Common", "Zhuan") + "80" + Language::Text("Common", "Ji"));
  ASSERT_NE(view->GetPowerBar(), nullptr);
  EXPECT_EQ(view->GetPowerBar()->GetNumber(), 0) << "no fighting power in the record";
  ASSERT_NE(view->GetSecondaryList(), nullptr);
  EXPECT_EQ(view->GetMainList()->GetCount(), 2);
  EXPECT_EQ(view->GetSecondaryList()->GetCount(), 10);
  // Item 6 of the second list is checked for its type alone.
  auto* hit = dynamic_cast<BrowseRoleAttrItem*>(view->GetSecondaryList()->GetItemAt(6));
  ASSERT_NE(hit, nullptr);
  // GetNode returns hidden nodes too, so the button and the pane exist and are merely not visible.
  EXPECT_FALSE(view->GetNode("otherAttrBtn")->IsVisible());
  EXPECT_FALSE(view->GetNode("otherAttrPane")->IsVisible());

  RoleInfoView* widget = view->GetRoleInfoView();
  ASSERT_NE(widget, nullptr);
  for (engine::Text* t : widget->GetTextNodes()) EXPECT_FALSE(t->IsVisible());
  ASSERT_NE(widget->GetEquipCell(0), nullptr);
  ASSERT_NE(widget->GetEquipCell(0)->GetItem(), nullptr);
  EXPECT_EQ(widget->GetEquipCell(0)->GetItem()->item_id, 1001);
  // The record has one item, so the neighbouring cell exists but is empty.
  EXPECT_EQ(widget->GetEquipCell(1)->GetItem(), nullptr);

  auto* bg = view->GetNode<engine::ImageView>("roleBg");
  ASSERT_NE(bg, nullptr);
  EXPECT_NE(bg->GetPath().find("role_bg_1.jpg"), std::string::npos);
  // The widget's button changes a picture that belongs to the window around it: one click selects
  // the second background, the next brings the first one back.
  ASSERT_TRUE(h.Click(widget->GetGoldBtn()));
  EXPECT_NE(bg->GetPath().find("role_bg_1_2.jpg"), std::string::npos);
  ASSERT_TRUE(h.Click(widget->GetGoldBtn()));
  EXPECT_NE(bg->GetPath().find("role_bg_1.jpg"), std::string::npos);

  // A new answer while open refreshes: circle 0 shows the level alone.
  Answer({{CREATURE_LEVEL, 12}, {ACTOR_BATTLE_POWER, 4321}});
  // Flush applies the pending refresh, and the steps let it reach the nodes. The level label is
  // the same node as before, so it is its text that changed and not the window that was rebuilt.
  view->Flush();
  h.Step(2);
  EXPECT_EQ(level->GetString(), "12" + Language::Text("Common", "Ji"));
  EXPECT_EQ(view->GetPowerBar()->GetNumber(), 4321);
}

// Shares the role widget with the full window. The gold button is still created but hidden, so
// code that asks for it gets a node and not null.
TEST_F(BrowseViewTest, TheSimpleWindowShowsTheWidgetAloneWithoutTheGoldButton) {
  Answer({{CREATURE_LEVEL, 5}}, true);
  auto* view = OpenView<BrowseViewSimple>(ViewName::SimpleBrowse);
  ASSERT_NE(view, nullptr);
  RoleInfoView* widget = view->GetRoleInfoView();
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(widget->GetGoldBtn(), nullptr);
  EXPECT_FALSE(widget->GetGoldBtn()->IsVisible());
  ASSERT_NE(widget->GetEquipCell(0), nullptr);
  ASSERT_NE(widget->GetEquipCell(0)->GetItem(), nullptr);
  EXPECT_EQ(widget->GetEquipCell(0)->GetItem()->item_id, 1001);
}

}  // namespace
