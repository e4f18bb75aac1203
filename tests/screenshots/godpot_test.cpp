// Screenshots of the compose window's god-pot tab: layer 1 open with two positions raised and
// layer 2 closed, and the decompose sub-tab with one chosen and one unchosen god-pot item.
#include <gtest/gtest.h>

#include <vector>

#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/compose_data.h"
#include "game/role/role_data.h"
#include "item.pb.h"
#include "support/compose_msgs.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots the god-pot tab of the compose window in its upgrade form and on its decompose sub-tab.
// SetUp puts the same state behind both: compose tracks arrive as a pushed message, while forge
// slots, role attributes and the bag are written straight into the data singletons. The upgrade
// test leaves opening to the screenshot helper; the decompose test opens the tab itself, then
// picks the sub-tab.
class GodPotShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    h.Push(test_support::ComposeTracks({{5, 1, 10}, {6, 1, 10}, {7, 1, 10}, {8, 1, 10}}));
    ComposeData::Instance->SetGodPotData(SlotForgeReport{17, {{1, 1, 0, 1}, {2, 2, 0, 2}, {3, 3, 0, 0}, {4, 4, 0, 0}}});
    // Relies on the four attribute ids being consecutive: j from 0 to 3 stores 100, 200, 300 and
    // 400.
    for (int j = 0; j < 4; ++j) RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_SUPFURNACE1 + j, 100 * (j + 1));
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 200);
    // The whole bag at once: no items fly in over the window.
    std::vector<ItemDataWrapper> bag;
    for (auto [id, num] : {std::pair{3801, 5}, std::pair{3803, 1}, std::pair{3613, 1}}) {
      ItemRecord r;
      r.mutable_series()->set_date(9);
      // The size is read before the push_back, so the three records get codes 1, 2, 3 and bag
      // indexes 0, 1, 2.
      r.mutable_series()->set_code(static_cast<std::uint32_t>(bag.size() + 1));
      r.set_item_id(id);
      r.set_num(num);
      r.set_index(static_cast<int>(bag.size()));
      bag.push_back(ItemData::FromRecord(r));
    }
    ItemData::Instance->SetDataList(bag);
    h.Step(2);
  }
};

TEST_F(GodPotShotTest, UpgradeTab) { ExpectWindowScreenshot(ViewName::Compose, TabIndex::compose_godpot, "godpot"); }

TEST_F(GodPotShotTest, DecomposeTab) {
  auto* view = ViewManager::Instance->GetView(ViewName::Compose);
  ASSERT_TRUE(view);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Compose, TabIndex::compose_godpot));
  h.Step(8);
  // The sub-tab is chosen by a flush to a window that is already open; the array carries its
  // number, 2.
  ViewManager::Instance->FlushView(ViewName::Compose, TabIndex::compose_godpot, "sub_index",
                                   nlohmann::json::array({2}));
  h.Step(2);
  ExpectWindowScreenshot(*view, TabIndex::compose_godpot, "godpot_decompose");
}

}  // namespace
