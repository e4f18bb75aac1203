// Screenshots of the forge window's re-roll tab on both inner tabs: a worn weapon with three rare
// attributes (one locked), stones in the bag, and on the transfer tab that weapon as the source
// and its blank twin from the bag as the target.
#include <gtest/gtest.h>

#include "bag.pb.h"
#include "equip.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/equip_forge/equip_forge_view.h"
#include "game/equip_forge/pages/equip_clear_page.h"
#include "game/role/role_data.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

ItemRecord Item(int item_id, std::uint32_t code, std::vector<std::uint32_t> words, int smith_count = 0) {
  ItemRecord r;
  r.mutable_series()->set_date(4);
  r.mutable_series()->set_code(code);
  r.set_item_id(item_id);
  r.set_num(1);
  r.set_smith_count(smith_count);
  if (words.size() > 0) r.set_jipin_attribute1(words[0]);
  if (words.size() > 1) r.set_jipin_attribute2(words[1]);
  if (words.size() > 2) r.set_jipin_attribute3(words[2]);
  return r;
}

class ClearShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    h.Push(SCRoleBagItemList{});
    SCOneEquip worn;
    // A tier-22 weapon: attack 20 and 40, accuracy 10, 80 re-rolls (one mark of three).
    *worn.mutable_equip() = Item(1122, 1, {(20u << 16) | 3u, (40u << 16) | 4u, (10u << 16) | 13u}, 80);
    h.Push(worn);
    SCAddOneItemToBag stones;
    *stones.mutable_equip() = Item(2281, 2, {});
    stones.mutable_equip()->set_num(2);
    h.Push(stones);
    SCAddOneItemToBag blank;
    *blank.mutable_equip() = Item(1122, 3, {});
    h.Push(blank);
    h.Step(3);
  }
  // A better piece in the bag would bring the quick-equip card over the window; the blank twin of
  // the worn weapon is none, and the card stays out of these shots.
  void CloseCard() {
    if (XuiBaseView* card = ViewManager::Instance->GetView(ViewName::KeyEquip); card && card->IsOpen()) {
      card->Close();
      h.Step(2);
    }
  }
  EquipClearPage* Page() {
    auto* view = h.Window<EquipForgeView>(ViewName::Equipment);
    return view ? dynamic_cast<EquipClearPage*>(view->GetPage(TabIndex::equip_clear)) : nullptr;
  }
};

TEST_F(ClearShotTest, ReRollTab) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equip_clear));
  h.Step(8);
  CloseCard();
  EquipClearPage* page = Page();
  ASSERT_TRUE(page && page->GetLineCell(2));
  ASSERT_TRUE(h.Click(page->GetLineCell(2)));
  // Shot as it stands: opening the tab again would start it afresh, without the lock.
  auto* view = h.Window<EquipForgeView>(ViewName::Equipment);
  ASSERT_TRUE(view && view->GetRootNode());
  ExpectNodeScreenshot(*view->GetRootNode(), "equip_clear_reroll");
}

TEST_F(ClearShotTest, TransferTab) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equip_clear));
  h.Step(8);
  CloseCard();
  EquipClearPage* page = Page();
  ASSERT_TRUE(page && page->GetTabbar());
  ASSERT_TRUE(h.Click(page->GetTabbar()->GetToggle(2)));
  h.Step(2);
  ASSERT_TRUE(h.Click(page->GetMoveGrid()->GetCell(0)));
  ASSERT_TRUE(h.Click(page->GetMoveGrid()->GetCell(0)));
  ASSERT_TRUE(page->GetTargetEq());
  // Shot as it stands: a refresh of the tab would clear the picks.
  auto* view = h.Window<EquipForgeView>(ViewName::Equipment);
  ASSERT_TRUE(view && view->GetRootNode());
  ExpectNodeScreenshot(*view->GetRootNode(), "equip_clear_transfer");
}

}  // namespace
