// Screenshots of the job-change side windows: the gift offer, the skill preview, the tip effect
// and the awards.
#include <gtest/gtest.h>

#include "changejob.pb.h"
#include "game/achieve/achieve_data.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots four job-change windows by view name after opening the windows in the fixture. The gift
// offer gets its rows from a pushed server message, and the awards window gets its state from
// direct writes to the achievement data. The skill preview and the tip effect are shot without
// further data.
class ChangeJobScreenshotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
  }
};

TEST_F(ChangeJobScreenshotTest, GiftOffer) {
  SCJobChangeGiftData msg;
  for (int p = 1; p <= 3; ++p) {
    auto* row = msg.add_rows();
    row->set_pos(p);
    // The rows differ on purpose-built values: discounts run 8, 7, 6 and prices 100, 200, 300.
    row->set_discount(9 - p);
    row->set_time(2);
    row->set_yuanbao(100 * p);
    // Row p carries p + 1 awards, so the rows show two, three and four; in row 3 the counts are
    // 10, 20, 30 and 40.
    for (int i = 0; i < p + 1; ++i) {
      auto* a = row->add_awards();
      a->set_id(10003);
      a->set_count(10 * (i + 1));
    }
  }
  // Only position 1 has a purchase state, and its bought number of 2 equals the row's time value.
  // Positions 2 and 3 are sent without one.
  auto* bought = msg.add_states();
  bought->set_pos(1);
  bought->set_bought_num(2);
  msg.set_seconds_left(3600);
  h.Push(msg);
  h.Step(2);
  ExpectWindowScreenshot(ViewName::ChangeJobGiftView, TabIndex::first_changejob_1, "jobchange_gift");
}

TEST_F(ChangeJobScreenshotTest, SkillPreview) {
  ExpectWindowScreenshot(ViewName::JobChangeSkillPreView, std::nullopt, "jobchange_skill_preview");
}

TEST_F(ChangeJobScreenshotTest, TipEffect) {
  ExpectWindowScreenshot(ViewName::FirstJobChangeTipEffectView, std::nullopt, "jobchange_tip_effect");
}

TEST_F(ChangeJobScreenshotTest, Awards) {
  AchieveData::Instance->SetFinish(895);
  // 895 is finished with no reward set, while 896 is finished and has its reward set to 1, so the
  // two entries differ.
  AchieveData::Instance->SetFinish(896);
  AchieveData::Instance->SetReward(896, 1);
  ExpectWindowScreenshot(ViewName::JobChangeAchieveView, std::nullopt, "jobchange_awards");
}

}  // namespace
