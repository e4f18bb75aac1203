// The world boss window's time label over a fixture daily activity table (the shipped table has
// no daily activity 39, which the label reads): its text, and the red that turns green at the
// latest 60 s after the activity opens and back to red once it has ended, each with a faint
// one-pixel ring of its own hue.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "game/activity/activity_data.h"
#include "game/boss/boss_world_view.h"
#include "game/common/colours.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/time/time_ctrl.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"
#include "time.pb.h"

namespace {

constexpr std::int64_t kSomeDay = 1800000000;
bool Is(const engine::Color3B& c, const COLOR3B& want) { return c.r == want.r && c.g == want.g && c.b == want.b; }
// A one-pixel ring of the label's own hue at alpha 150.
bool Ringed(const engine::Text& t, engine::Color3B want) {
  const engine::Color3B c = t.GetOutlineColor();
  return t.HasOutline() && c.r == want.r && c.g == want.g && c.b == want.b && t.GetOutlineSize() == 1 &&
         t.GetOutlineOpacity() == 150;
}
std::int64_t At(int h, int m, int s = 0) { return TimeCtrl::ZeroTimeOf(kSomeDay) + h * 3600 + m * 60 + s; }

class BossWorldLabelTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    const nlohmann::json boss = {{"id", WorldBossView::kActivityId},
                                 {"name", "世界BOSS"},
                                 {"timeDesc", "每天19:00-20:00"},
                                 {"openTimes", {{{"validTime", {{19, 0}, {20, 0}}}}}},
                                 {"ActivityType", WorldBossView::kActivityList}};
    const nlohmann::json other = {{"id", 105},
                                  {"name", "别的"},
                                  {"timeDesc", "每天12:00-13:00"},
                                  {"openTimes", {{{"validTime", {{12, 0}, {13, 0}}}}}},
                                  {"ActivityType", WorldBossView::kActivityList}};
    table_.Set(std::make_shared<const nlohmann::json>(
        nlohmann::json::array({{{"groupName", "日常"}, {"activities", {other, boss}}}})));
    // The model reads its table when it is made: one made now stands in for the game's.
    data_ = std::make_unique<ActivityData>();
    data_->SetActsTodayOpenState();
    data_->StartFlagRefresh();
  }
  void TearDown() override {
    if (ViewManager::Instance) ViewManager::Instance->CloseAllView();
    h.Step(2);
    data_.reset();
    InGameTest::TearDown();
  }
  void ServerTime(std::int64_t t) {
    SCServerTime msg;
    msg.set_server_time(t);
    h.Push(msg);
    h.Step();
  }
  engine::Text* Label() {
    auto* view = h.Window<WorldBossView>(ViewName::WorldBoss);
    return view ? view->GetNode<engine::Text>("lbl_addCntCD") : nullptr;
  }
  bool Green() {
    engine::Text* l = Label();
    return l && Is(l->GetTextColor(), COLOR3B::GREEN) && Ringed(*l, {0, 255, 0});
  }
  bool Red() {
    engine::Text* l = Label();
    return l && Is(l->GetTextColor(), COLOR3B::RED) && Ringed(*l, {255, 0, 0});
  }

  ScopedNamedTable table_{"ActivityGuideCfg"};
  std::unique_ptr<ActivityData> data_;
};

TEST_F(BossWorldLabelTest, TheLabelShowsTheBossTimeAndTurnsGreenWithinAMinuteOfTheOpening) {
  ServerTime(At(18, 59, 30));
  ViewManager::Instance->Open(ViewName::WorldBoss);
  h.Step(2);
  ASSERT_TRUE(Label());
  EXPECT_EQ(Label()->GetString(), "每天19:00-20:00") << "the world boss's row, not another of the list";
  EXPECT_TRUE(Red()) << "before the opening";
  h.AdvanceConnected(29);
  EXPECT_TRUE(Red()) << "the label waits for its minute";
  h.AdvanceConnected(31.5);
  EXPECT_TRUE(Green()) << "at the latest 60 s after the opening at 19:00";
  ServerTime(At(20, 0, 30));
  h.AdvanceConnected(60.5);
  EXPECT_TRUE(Red()) << "after the end";
}

}  // namespace
