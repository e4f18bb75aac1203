// The element-quench window over the shipped representative tables: weapons (type 1) quench to
// levels 1-5 with quench items 2501-2505 (item tier = level); level 3 carries a protection
// count of 3, level 4 a count of 0; needEquipTier 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/equip_forge/gem_messages.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "equip.pb.h"
#include "game/common/alert.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_view.h"
#include "game/common/view_name.h"
#include "game/quench_element/quench_element_ctrl.h"
#include "game/quench_element/quench_element_view.h"
#include "quench_element.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// The kind's tip icon on the HUD while it shows, else null.
MainUiIcon* ShownTip(int kind) {
  // Gives null both when there is no icon and when the icon is hidden, so callers can treat the
  // two alike. The controller itself may be absent too.
  MainUiIcon* icon = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetTipIcon(kind) : nullptr;
  return icon && icon->IsVisible() ? icon : nullptr;
}

// Flattens rich text into one string that can be searched: a picture becomes its path in square
// brackets and a line break becomes "\n". Segments of other kinds are left out, and null gives an
// empty string.
std::string Plain(const engine::RichText* r) {
  std::string out;
  if (!r) return out;
  for (const engine::RichSegment& s : r->GetElements()) {
    if (s.kind == engine::RichSegment::Kind::Text) out += s.text;
    if (s.kind == engine::RichSegment::Kind::Image) out += "[" + s.image + "]";
    if (s.kind == engine::RichSegment::Kind::NewLine) out += "\n";
  }
  return out;
}
}  // namespace

// The tests set up the worn gear and the bag by pushing the server's messages, then read the
// window's choice from its lists or from the request it sends. In GemItem's arguments the second
// is the series code that identifies the record and the last is its quench level.
class QuenchElementViewTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 100);
  }
  // Also used to change a worn piece: pushing a record again with another level stands for the
  // server's update.
  void Wear(const ItemRecord& r) {
    h.Push(WearMsg(r));
    h.Step(2);
  }
  void Bag(const ItemRecord& r) {
    h.Push(BagAdd(r));
    h.Step(2);
  }
  // Returns a reference without a check, so the window has to be offered, which SetUp arranges.
  QuenchElementView& Open() {
    ViewManager::Instance->Open(ViewName::QuenchElementView);
    h.Step(3);
    return *h.Window<QuenchElementView>(ViewName::QuenchElementView);
  }
  // The pointer form of any_cast gives null for a row of another type, so such rows are skipped
  // instead of throwing.
  std::vector<int> RowLevels(QuenchElementView& v) {
    std::vector<int> out;
    for (const std::any& a : v.GetItemList()->GetDataList())
      if (const auto* row = std::any_cast<QuenchItemRow>(&a)) out.push_back(row->sortIndex);
    return out;
  }
  bool Shown(QuenchElementView& v, std::string_view name) {
    engine::Node* n = v.GetNode(name);
    return n && n->IsVisible();
  }
};

// The worn piece is at level 2, so item 2502 of tier 2 is left out and 2505 and 2503 remain. They
// arrive in the order 2, 5, 3, so the expected 5, 3 can only come from sorting.
TEST_F(QuenchElementViewTest, ItemsAboveTheLevelListHighestFirstAndTheHighestIsChosen) {
  Wear(GemItem(1001, 1, 1, 0, 2));
  Bag(GemItem(2502, 11));
  Bag(GemItem(2505, 12));
  Bag(GemItem(2503, 13));
  QuenchElementView& v = Open();
  ASSERT_NE(v.GetSelectEq(), nullptr);
  EXPECT_EQ(RowLevels(v), (std::vector<int>{5, 3}));
  ASSERT_NE(v.GetSelectItem(), nullptr);
  EXPECT_EQ(v.GetSelectItem()->item->item_id, 2505);
  EXPECT_FALSE(Shown(v, "itemTipsPane"));
  ASSERT_TRUE(h.Click(v.GetNode("btn")));
  const auto sent = h.Sent<CSReqUpQuenchElementLv>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].lv(), 5);
  // The series is that of the worn piece, code 1, not that of the quench item with code 12.
  EXPECT_EQ(sent[0].series().code(), 1u);
}

TEST_F(QuenchElementViewTest, TheForgeWindowsStrengthenTabOpensTheWindowAndItQuenches) {
  Wear(GemItem(1001, 1, 1, 0, 2));
  Bag(GemItem(2503, 13));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equip_strengthen));
  // Gives the forge window and its tab time to load before the button is looked up.
  h.Step(8);
  XuiBaseView* forge = ViewManager::Instance->GetView(ViewName::Equipment);
  ASSERT_TRUE(forge);
  ASSERT_TRUE(h.Click(forge->GetNode("btn_quench_element")));
  h.Step(3);
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::QuenchElementView));
  auto* v = h.Window<QuenchElementView>(ViewName::QuenchElementView);
  ASSERT_TRUE(v);
  ASSERT_TRUE(h.Click(v->GetNode("btn")));
  const auto sent = h.Sent<CSReqUpQuenchElementLv>();
  ASSERT_EQ(sent.size(), 1u);
  // 2503 is the only item in the bag and lies above the worn level 2, so it is chosen without a
  // tap and level 3 is asked for.
  EXPECT_EQ(sent[0].lv(), 3);
  EXPECT_EQ(sent[0].series().code(), 1u);
}

TEST_F(QuenchElementViewTest, APreviewShowsTheShieldOnlyForAPositiveProtectionCount) {
  Wear(GemItem(1001, 1, 1, 0, 0));
  Bag(GemItem(2503, 13));
  QuenchElementView& v = Open();
  const std::string with = Plain(v.GetNode<engine::RichText>("addAttText"));
  // The shield is a picture between the attribute line and the protection text, not markup.
  EXPECT_NE(with.find("\n[res/xui/common/quenchelementdun.png]保护次数：3"), std::string::npos) << with;
  // The picture must arrive as a segment of its own; leftover markup would show up as text.
  EXPECT_EQ(with.find("{image"), std::string::npos) << with;
  // Level 4 carries a count of 0: the plain attribute text.
  Bag(GemItem(2504, 14));
  // The window is still open, and the new item of tier 4 takes over the choice from tier 3, so the
  // preview has to lose the shield and its text again.
  const std::string plain = Plain(v.GetNode<engine::RichText>("addAttText"));
  EXPECT_EQ(plain.find("quenchelementdun"), std::string::npos) << plain;
  EXPECT_TRUE(Shown(v, "btn"));
}

// Level 5 is the top. With an empty bag the item hint shows as well, but the equipment hint waits
// until no piece is worn.
TEST_F(QuenchElementViewTest, TheTopLevelHidesTheButtonAndNoEligibleItemShowsBothHints) {
  Wear(GemItem(1001, 1, 1, 0, 5));
  QuenchElementView& v = Open();
  EXPECT_TRUE(Shown(v, "maxtLvText"));
  EXPECT_FALSE(Shown(v, "btn"));
  EXPECT_TRUE(Shown(v, "itemTipsPane"));
  EXPECT_FALSE(Shown(v, "eqTipsPane"));
  // The item taken off: nothing is eligible any more.
  SCTakeOffOneEquip off;
  // The record to take off is named by its series, and code 1 is the one given to the worn piece
  // above.
  off.mutable_series()->set_date(7);
  off.mutable_series()->set_code(1);
  h.Push(off);
  h.Step();
  EXPECT_EQ(v.GetSelectEq(), nullptr);
  EXPECT_TRUE(Shown(v, "eqTipsPane"));
  EXPECT_TRUE(Shown(v, "itemTipsPane"));
}

// Follows one quench from 1 to 2: no dot with an empty bag, a dot once 2502 arrives, and none
// after the item is used up.
TEST_F(QuenchElementViewTest, AQuenchThatLandsPlaysTheEffectOnceAndTheRedDotFollowsTheBag) {
  Wear(GemItem(1001, 1, 1, 0, 1));
  QuenchElementView& v = Open();
  auto* cell = dynamic_cast<QuenchElementEqCell*>(v.GetEqList()->GetCell(0));
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->IsRemindShown());
  Bag(GemItem(2502, 12));
  // The cell is fetched from the list again after each change, since a refresh may have put
  // another one in its place.
  cell = dynamic_cast<QuenchElementEqCell*>(v.GetEqList()->GetCell(0));
  EXPECT_TRUE(cell->IsRemindShown());
  // The server's answer: the worn record at level 2 and the quench item used up.
  Wear(GemItem(1001, 1, 1, 0, 2));
  SCDeleteOneItem del;
  del.mutable_series()->set_date(7);
  del.mutable_series()->set_code(12);
  h.Push(del);
  h.Step();
  // The answer comes as two messages, the new level and the used item. Only the rise in level may
  // play the effect, so the count is 1 and not 2.
  EXPECT_EQ(v.success_plays, 1);
  EXPECT_FALSE(dynamic_cast<QuenchElementEqCell*>(v.GetEqList()->GetCell(0))->IsRemindShown());
}

// Pieces 1001 at level 2 and 1002 at level 3 are each replaced by the same item at level 0, which
// makes two losses. The second takes over the tip of the first instead of adding another.
TEST_F(QuenchElementViewTest, TwoLossesLeaveOneTipNamingTheSecondItem) {
  Wear(GemItem(1001, 1, 1, 0, 2));
  Wear(GemItem(1002, 2, 1, 1, 3));
  Wear(GemItem(1001, 3, 1, 0, 0));
  Wear(GemItem(1002, 4, 1, 1, 0));
  ASSERT_NE(ShownTip(MAINUI_TIP_TYPE::QUENCHELEMENT), nullptr);
  // The strip's tap on the tip (a window may cover the HUD).
  MainuiCtrl::Instance->GetView()->GetChat()->ClickTipIconHandler(ShownTip(MAINUI_TIP_TYPE::QUENCHELEMENT));
  // The tap opens the alert, which needs a few steps before its text can be read.
  h.Step(3);
  EXPECT_EQ(ShownTip(MAINUI_TIP_TYPE::QUENCHELEMENT), nullptr) << "one tip, withdrawn by the tap";
  Alert* alert = QuenchElementCtrl::Instance->GetAlert();
  ASSERT_NE(alert, nullptr);
  const std::string text = Plain(alert->GetNode<engine::RichText>("rich_alert_content"));
  EXPECT_NE(text.find("布衣"), std::string::npos) << text;
  // One confirm button: the cancel button is hidden.
  engine::Node* cancel = alert->GetNode("btn_alert_cancel");
  ASSERT_NE(cancel, nullptr);
  EXPECT_FALSE(cancel->IsVisible());
  EXPECT_TRUE(alert->GetNode("btn_alert_ok")->IsVisible());
}
