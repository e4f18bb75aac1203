// The bag window's tabs and panels and the warehouse dialogs.
#include <gtest/gtest.h>

#include <memory>

#include "game/bag/bag_page.h"
#include "game/bag/bag_view.h"
#include "bag.pb.h"
#include "game/bag/storage/storage_views.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "support/sdl/window_screenshot.h"

// Shoots the bag window in three states and two warehouse dialogs. Each test first brings its
// window into the wanted state, by a flush with parameters, by a call on the live page or by a
// pushed server message, and then names the window and tab to shoot. The warehouse tab needs no
// such preparation.
class BagShotTest : public WindowScreenshotTest {
 protected:
};

TEST_F(BagShotTest, BagTabWithTheShop) {
  ViewManager::Instance->FlushView(ViewName::Bag, TabIndex::bag_bag, "change_shop");
  ExpectWindowScreenshot(ViewName::Bag, TabIndex::bag_bag, "bag_shop");
}

TEST_F(BagShotTest, BagTabWithTheExperienceBall) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Bag, TabIndex::bag_bag));
  h.Step(4);
  auto* view = h.Window<BagView>(ViewName::Bag);
  // The page is reached through the live window, so the window is opened and stepped first; a null
  // view or page ends the test here, before the dereference.
  ASSERT_TRUE(view && view->GetBagPage());
  view->GetBagPage()->ShowLeftLayout("exp_ball");
  ExpectWindowScreenshot(ViewName::Bag, TabIndex::bag_bag, "bag_exp_ball");
}

TEST_F(BagShotTest, WarehouseTab) { ExpectWindowScreenshot(ViewName::Bag, TabIndex::bag_storage, "bag_storage"); }

TEST_F(BagShotTest, CellBuyingDialog) {
  ViewManager::Instance->FlushView(StorageViews::OpenCell, 0, "cell_id", {{"type", 1}, {"cell_id", 30}});
  ExpectWindowScreenshot(StorageViews::OpenCell, 0, "storage_open_cell");
}

TEST_F(BagShotTest, LockStatusDialog) {
  // The lock state arrives as a server message, and the steps after the push let it be handled
  // before the shot.
  SCStoragLockType locked;
  locked.set_lock_type(2);
  h.Push(locked);
  h.Step(2);
  ExpectWindowScreenshot(StorageViews::Protect, 0, "storage_lock_status");
}
