// Screenshots of the artifact window (track 1 behind its door, track 2 raised), the step-up
// pop-up and the pet gift pack it opens.
#include <gtest/gtest.h>

#include "bag.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/artifact/artifact_up_success_view.h"
#include "game/role/role_data.h"
#include "support/compose_msgs.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

class ArtifactShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    // Grid count and both coin amounts are in place before the messages below are handled.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 50);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_COIN, 100);
    // An empty list, so the client has received a bag, but one without items.
    h.Push(SCRoleBagItemList{});
    h.Push(test_support::ComposeTracks({{1, 0, 0}, {2, 2, 4}, {4, 1, 1}}));
    h.Step(3);
  }
};

TEST_F(ArtifactShotTest, TheDoorOverTrackOne) {
  ExpectWindowScreenshot(ViewName::Artifact, TabIndex::artifact_idx1, "artifact_door");
}

TEST_F(ArtifactShotTest, TrackTwo) {
  ExpectWindowScreenshot(ViewName::Artifact, TabIndex::artifact_idx2, "artifact_2");
}

TEST_F(ArtifactShotTest, TrackFour) {
  // The third tab stands for track 4: the set-up pushes tracks 1, 2 and 4, with no track 3.
  ExpectWindowScreenshot(ViewName::Artifact, TabIndex::artifact_idx3, "artifact_4");
}

TEST_F(ArtifactShotTest, TheStepUpPopup) {
  XuiBaseView* pop = ViewManager::Instance->GetView(ViewName::ArtifaceUpSuccess);
  // Stops here if the view is not registered, before the pointer is used.
  ASSERT_TRUE(pop);
  // The pop-up takes its whole content from this JSON; model_id is a string while page_type and
  // step_id are numbers.
  pop->Flush(0, "success",
             nlohmann::json{{"page_type", 2}, {"step_id", 12}, {"model_id", "502"}, {"name_id", "qiege"}});
  ExpectWindowScreenshot(*pop, std::nullopt, "artifact_up_success");
}

TEST_F(ArtifactShotTest, ThePetGiftPack) {
  // The pack's index is flushed in first, so the window has its content when it is drawn.
  ViewManager::Instance->FlushView(ViewName::PetGiftBag, 0, "show_skill_buy", nlohmann::json{{"index", 5}});
  ExpectWindowScreenshot(ViewName::PetGiftBag, std::nullopt, "pet_gift_bag");
}

}  // namespace
