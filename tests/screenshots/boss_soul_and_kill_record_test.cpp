// The boss soul's slot tip and the kill record's advertisement, which no walk
// reaches.
#include <gtest/gtest.h>

#include "boss.pb.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_soul_view.h"
#include "game/common/view_name.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Fills six soul slots through a server message and shoots the tip of one slot, then the kill
// record's advert. The fixture runs before both tests, so the advert is shot with the same slots
// loaded. The tip belongs to the boss controller and is therefore shot as an object, while the
// advert goes by its view name.
class BossSoulShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    SCGetShouHunData msg;
    for (int key = 1; key <= 6; ++key) {
      ShouHunSlot* s = msg.add_shouhun_data();
      s->set_key(key);
      s->set_shouhun_pos(key);
      // Levels cycle as 1, 2, 0, 1, 2, 0 over the six keys, so the data mixes slots at level 0
      // with raised ones.
      s->set_shouhun_level(key % 3);
      s->set_shouhun_exp(20 * key);
    }
    h.Push(msg);
    h.Step();
  }
};

TEST_F(BossSoulShotTest, SoulTip) {
  BossData::ShouHunSlotData slot;
  slot.key = 1;
  slot.shouhun_pos = 1;
  // Matches what the fixture pushed for key 1, where 1 % 3 gives level 1.
  slot.shouhun_level = 1;
  BossCtrl::Instance->OpenTip(1, slot);
  h.Step(3);
  ASSERT_NE(BossCtrl::Instance->GetShouHunTip(), nullptr);
  ExpectWindowScreenshot(*BossCtrl::Instance->GetShouHunTip(), std::nullopt, "boss_soul_tip");
}

TEST_F(BossSoulShotTest, KillRecordAdvert) {
  ExpectWindowScreenshot(ViewName::KillBossRecordAdvertsView, std::nullopt, "kill_boss_record_advert");
}

}  // namespace
