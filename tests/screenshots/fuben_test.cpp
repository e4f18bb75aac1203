// The night fight's result, which no walk reaches: opened by the server's result push; and the
// second sweep-award list, which nothing in the game opens.
#include <gtest/gtest.h>

#include <vector>

#include "fuben.pb.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/common/view_name.h"
#include "game/fuben/fuben_view/fuben_award_result_views.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots two award windows that are filled by different paths. The night fight's result goes in as
// a pushed server message and is shot through the view that FubenCtrl holds; the sweep list is
// handed straight to its view with SetData and then shot by view name. Both wait three steps
// between filling and shooting.
class FubenShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
  }
};

TEST_F(FubenShotTest, NightFightResult) {
  SCNightFightRankInfoIss msg;
  msg.set_my_rank(2);
  msg.set_my_score(860);
  const char* names[] = {"s1.夜行者", "s1.守夜人"};
  for (int i = 0; i < 2; ++i) {
    auto* row = msg.add_rank_data();
    row->set_name(names[i]);
    // Scores run 1000 then 860 and levels 60 then 59, so the second row's score agrees with the
    // my_score of 860 sent with my_rank 2.
    row->set_score(1000 - 140 * i);
    row->set_lv(60 - i);
  }
  for (int id : {2505, 2427, 1003}) {
    auto* a = msg.add_awards_t();
    a->set_id(id);
    a->set_count(2);
  }
  h.Push(msg);
  h.Step(3);
  ExpectWindowScreenshot(*FubenCtrl::Instance->GetNightFightResultView(), std::nullopt, "fuben_night_fight_result");
}

TEST_F(FubenShotTest, SweepSuccShow) {
  std::vector<ItemDataWrapper> items(2);
  items[0].item_id = 2505;
  items[0].num = 3;
  items[1].item_id = 2427;
  items[1].num = 1;
  FubenCtrl::Instance->GetSweepSuccShowView()->SetData(items);
  h.Step(3);
  ExpectWindowScreenshot(ViewName::SweepSuccShow, std::nullopt, "fuben_sweep_succ_show");
}

}  // namespace
