// The limited-task stages over the shipped LimitTaskConfig (three stages of eight main tasks
// with two sub-tasks each, open on days 1, 4 and 7; stage s, task i is 900 + 24 (s - 1) +
// 3 (i - 1); final special task 980): the stage walk, the start-time report, the time window,
// the pass-day flags and the red dot.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "achieve.pb.h"
#include "engine/platform/store.h"
#include "engine/services.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "game/achieve/time_limit_task_view.h"
#include "engine/text.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/events/achievement_event_type.h"
#include "runtime/fun_open_rules.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/common/view_name.h"
#include "engine/widgets.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"

namespace {

// Checks the limited-task stages by setting the server's open day, pushing an award state and a
// start time, and reading the outcome from the achievement data, the task window and the HUD icon.
// The day goes in before the state, because the stage is worked out when a state arrives; the
// start time follows, since the end is counted from it for the current stage. Answers to claims
// are pushed by hand, apart from the clicks. Pass-day flags are stored by role, so several tests
// set a role id first.
int Main(int stage, int i) { return 900 + 24 * (stage - 1) + 3 * (i - 1); }

class LimitTaskTest : public InGameTest {
 protected:
  AchieveData& d() { return AchieveCtrl::Instance->Data(); }
  // Sets the day and nothing more; the State call that follows makes the data work out the stage
  // for it.
  void Day(int day) { OtherData::Instance->open_server_day = day; }
  // A full state with the first `claimed` main tasks of each listed stage claimed.
  void State(const std::map<int, int>& claimed, std::map<int, AchieveAwardState> extra = {}) {
    // A claimed main task overwrites an `extra` entry of the same id, so one meant to stay
    // unclaimed must lie beyond the count, as Main(1, 8) does with {1, 7}.
    for (const auto& [stage, n] : claimed)
      for (int i = 1; i <= n; ++i) extra[Main(stage, i)] = {1, 1};
    SCAchieveInfo info;
    // Unlisted ids go out as zero, so a call describes the whole state and drops earlier claims.
    // The words reach id 1003; the final task 980 is the lowest pair of word 245.
    for (int w = 0; w < 251; ++w) {
      std::uint32_t word = 0;
      // Main(1, 3) is 906 = 4 * 226 + 2, so finished but unclaimed sets bit 4 of word 226.
      for (int j = 0; j < 4; ++j)
        if (auto it = extra.find(4 * w + j); it != extra.end())
          word |= static_cast<std::uint32_t>(it->second.finish) << (2 * j) |
                  static_cast<std::uint32_t>(it->second.reward) << (2 * j + 1);
      info.add_reward_flag_t(word);
    }
    h.Push(info);
    h.Step();
  }
  void Start(std::int64_t time) {
    SCLimitTaskStartTimeIss m;
    m.set_time(time);
    h.Push(m);
    h.Step();
  }
  // Searches the top1 area alone and passes over icons without data. Null means that the view has
  // no icon there.
  static MainUiIcon* HudIcon(std::string_view view) {
    for (MainUiIcon* icon : MainuiCtrl::Instance->GetView()->GetIconbar()->GetAreaList("top1"))
      if (icon->GetData() && icon->GetData()->view_name == view) return icon;
    return nullptr;
  }
  void ClaimAnswer(int id) {
    SCAchieveRewardResult m;
    m.set_achieve_id(id);
    m.set_result(1);
    h.Push(m);
    h.Step();
  }
};

TEST_F(LimitTaskTest, TheStageWalksOnOverFullyClaimedStagesOnlyOnceTheyAreOpen) {
  Day(3);
  State({{1, 5}});
  EXPECT_EQ(d().GetCurLimitTaskStage(), 1);
  // With five of eight claimed the stage is not done, so there is no next stage to wait for.
  EXPECT_EQ(d().GetLimitTaskNxtShowTime(), std::nullopt);
  Day(3);
  State({{1, 8}});
  EXPECT_EQ(d().GetCurLimitTaskStage(), 1) << "stage 2 opens on day 4";
  // The pair is the next stage and the days until it opens: 4 - 3 = 1 here, 4 - 2 = 2 on day 2
  // below.
  EXPECT_EQ(d().GetLimitTaskNxtShowTime(), (std::pair{2, 1}));
  Day(2);
  State({{1, 8}});
  EXPECT_EQ(d().GetLimitTaskNxtShowTime(), (std::pair{2, 2}));
  EXPECT_TRUE(h.Sent<CSSetLimitTaskStartTimeReq>().empty()) << "none on the first computation";
}

TEST_F(LimitTaskTest, ClaimingTheEighthMainTaskOnAnOpenDayAdvancesAndReportsTheServerTime) {
  // Day 6 lies between the openings of stage 2 on day 4 and stage 3 on day 7, so the walk can go
  // one stage on and no further.
  Day(6);
  State({{1, 7}}, {{Main(1, 8), {1, 0}}});
  EXPECT_EQ(d().GetCurLimitTaskStage(), 1);
  EXPECT_EQ(d().GetLimitTaskShowData().front().achieveId, Main(1, 1));
  ClaimAnswer(Main(1, 8));
  EXPECT_EQ(d().GetCurLimitTaskStage(), 2);
  EXPECT_EQ(d().GetLimitTaskShowData().front().achieveId, Main(2, 1));
  // This advance comes from a claim and not from the first state, so the start time is reported,
  // once.
  const auto sent = h.Sent<CSSetLimitTaskStartTimeReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NEAR(static_cast<double>(sent[0].time()), TimeCtrl::ServerNow(), 2);
  ClaimAnswer(Main(2, 1));
  EXPECT_EQ(h.Sent<CSSetLimitTaskStartTimeReq>().size(), 1u) << "the stage did not change";
}

TEST_F(LimitTaskTest, TheTimeWindowEndsAtTheFirstBoundaryNotYetPassed) {
  Day(1);
  State({{1, 2}});
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  // Stage 1's createTime is {1, 3}: 30 hours in, the one boundary has passed.
  Start(now - 30 * 3600);
  // The boundary lay 24 hours after the start, 6 hours ago, and none is left to give an end time.
  EXPECT_EQ(d().GetLimitTaskEndTime(), std::nullopt);
  // Two of eight are claimed, so the passed window makes this true and not the count. The flags of
  // the unclaimed tasks 3 to 8 hold for the same reason.
  EXPECT_TRUE(d().IsFinishAllMainTask());
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(d().GetLimitTaskPassDayFlag(i)) << i;
  // Stage 3's createTime is {3, 7}: the window runs to the start plus 3 days.
  Day(9);
  State({{1, 8}, {2, 8}});
  ASSERT_EQ(d().GetCurLimitTaskStage(), 3);
  Start(now - 30 * 3600);
  ASSERT_TRUE(d().GetLimitTaskEndTime().has_value());
  // At 30 hours the 3-day boundary is 42 hours off and comes before the 7-day one, so it is the
  // end.
  EXPECT_NEAR(static_cast<double>(*d().GetLimitTaskEndTime()), static_cast<double>(now - 30 * 3600 + 3 * 86400), 2);
  EXPECT_FALSE(d().IsFinishAllMainTask());
}

TEST_F(LimitTaskTest, PassDayFlagsAreKeptPerRoleStageAndIndex) {
  EXPECT_EQ(AchieveData::LimitTaskPassDayKey(12345, 2, 3), "limit_task_pass_day_12345_23");
  engine::UserDefaults* ud = engine::Services::Get().user_defaults;
  ASSERT_NE(ud, nullptr);
  GameVoManager::Instance->GetUserVo().cur_role_id = 0;
  d().SetLimitTaskPassDayFlag(4);
  // Looked up by prefix, so a key for whichever stage or index would show.
  EXPECT_TRUE(ud->KeysWithPrefix("limit_task_pass_day_0_").empty()) << "nothing written for role 0";
  GameVoManager::Instance->GetUserVo().cur_role_id = 777;
  Day(1);
  State({{1, 2}});
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  Start(now - 86400 + 2);  // stage 1 ends in 2 seconds
  ASSERT_TRUE(d().GetLimitTaskEndTime().has_value());
  EXPECT_FALSE(d().GetLimitTaskPassDayFlag(1));
  int ticks = 0;
  // The notice fired each second is told apart by id -1. `ticks` is declared first so that it
  // outlives the binding that refers to it.
  ScopedBinding b(GlobalEventSystem::Bind(AchievementEventType::LIMIT_TASK_REWAED_CHANGE, [&](int id, int) {
    if (id == -1) ++ticks;
  }));
  // The end comes after 2 seconds, which leaves about 2.5 for two notices past it.
  h.Advance(4.5);
  EXPECT_TRUE(d().GetLimitTaskPassDayFlag(1));
  EXPECT_TRUE(d().GetLimitTaskPassDayFlag(2));
  EXPECT_FALSE(d().GetLimitTaskPassDayFlag(3)) << "only claimed main tasks";
  EXPECT_TRUE(ud->GetBoolForKey(AchieveData::LimitTaskPassDayKey(777, 1, 2)));
  EXPECT_GE(ticks, 2) << "fired every second past the end";
}

TEST_F(LimitTaskTest, TheLastStageEndsTheLimitedTaskOnceItsEightMainTasksAreClaimed) {
  Day(9);
  GameVoManager::Instance->GetUserVo().cur_role_id = 779;
  State({{1, 8}, {2, 8}, {3, 7}});
  ASSERT_TRUE(d().IsLimitTaskNowMaxStage());
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  Start(now - 3600);  // stage 3's window runs three days
  ASSERT_TRUE(d().GetLimitTaskEndTime().has_value());
  EXPECT_FALSE(d().IsFinishAllMainTask()) << "seven of eight";
  EXPECT_FALSE(d().GetLimitTaskPassDayFlag(1));
  ClaimAnswer(Main(3, 8));
  // The window has 71 hours left, so the end can come from the count alone; 1.5 seconds leave room
  // for one check.
  h.Advance(1.5);
  EXPECT_TRUE(d().IsFinishAllMainTask()) << "the one-second check sees the eighth claim";
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(d().GetLimitTaskPassDayFlag(i)) << i;
}

TEST_F(LimitTaskTest, TheRedDotAndTheFinalStage) {
  Day(9);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 149);
  // Main(3, 1) = 948 is finished and unclaimed, so there is something to show and the level alone
  // decides the dot.
  State({{1, 8}, {2, 8}}, {{Main(3, 1), {1, 0}}});
  EXPECT_EQ(d().GetLimitTaskRemind(), 0) << "below level 150";
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 150);
  EXPECT_EQ(d().GetLimitTaskRemind(), 1);
  EXPECT_TRUE(d().IsNotFinalStageAllFetched());
  std::map<int, AchieveAwardState> all{{980, {1, 1}}};
  // The two ids after a main task are its sub-tasks, so this adds 16 claims to the eight main
  // ones: 24. Main(3, 8) = 969 gives 970 and 971.
  for (int i = 1; i <= 8; ++i) all[Main(3, i) + 1] = all[Main(3, i) + 2] = {1, 1};
  State({{1, 8}, {2, 8}, {3, 8}}, all);
  EXPECT_FALSE(d().IsNotFinalStageAllFetched()) << "24 of 24 with the final task claimed";
  // Without a second argument the sixteen sub-tasks go back to unclaimed along with 980.
  State({{1, 8}, {2, 8}, {3, 8}});
  EXPECT_TRUE(d().IsNotFinalStageAllFetched()) << "the final special task unclaimed";
}

TEST_F(LimitTaskTest, TheWindowShowsTheStageItsSubTasksAndTheEnd) {
  Day(1);
  GameVoManager::Instance->GetUserVo().cur_role_id = 778;
  State({{1, 2}}, {{Main(1, 3), {1, 0}}});
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  Start(now - 3600);  // stage 1 ends a day after its start: 23 hours left
  TimeLimitTaskView* v = AchieveCtrl::Instance->GetTimeLimitTaskView();
  ASSERT_NE(v, nullptr);
  v->Open();
  h.Step(3);
  ASSERT_TRUE(v->IsOpen());
  ASSERT_NE(v->GetMainCell(8), nullptr);
  EXPECT_EQ(v->GetMainCell(1)->GetDataAs<CollectTaskCellData>()->achieveId, Main(1, 1));
  // A sub-task needs its main task claimed and the pass-day flag set. Task 1 lacks the flag; task
  // 3 is finished but lacks the claim.
  EXPECT_EQ(TimeLimitTaskView::SubTaskText(1), "未解锁") << "claimed, but its window has not passed";
  EXPECT_EQ(TimeLimitTaskView::SubTaskText(3), "未解锁") << "not claimed";
  ASSERT_NE(v->GetFinalCell(), nullptr);
  EXPECT_EQ(v->GetFinalCell()->GetDataAs<CollectTaskCellData>()->achieveId, 980);
  auto* end = v->GetNode<engine::Text>("txt_limit_end");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->GetString(), TimeLimitTaskView::EndText(23 * 3600));
  h.Advance(2);
  EXPECT_EQ(end->GetString(), TimeLimitTaskView::EndText(23 * 3600 - 2)) << "counted down on the server clock";
  ASSERT_TRUE(h.Click(v->GetMainCell(3)->GetGuideView()));
  ASSERT_FALSE(h.Sent<CSAchieveRewardReq>().empty());
  EXPECT_EQ(h.Sent<CSAchieveRewardReq>().back().achieve_id(), Main(1, 3));
  // Sets by hand what the passing window would set, so the text unlocks with almost 23 hours left.
  // The two counters are the two sub-tasks.
  d().SetLimitTaskPassDayFlag(1);
  EXPECT_EQ(TimeLimitTaskView::SubTaskText(1), "(0/1)  (0/1)") << "unlocked by its pass-day flag";
  EXPECT_EQ(TimeLimitTaskView::EndText(std::nullopt), "活动已结束");
  v->Close();
}

TEST_F(LimitTaskTest, AnOpenSubTaskIsClaimedFromItsButton) {
  Day(1);
  // The last-stage test uses role 779 too, but keys end in stage and index, so its flags 31 to 38
  // do not meet 11 to 18 here.
  GameVoManager::Instance->GetUserVo().cur_role_id = 779;
  const int sub1 = Main(1, 1) + 1, sub2 = Main(1, 1) + 2;
  State({{1, 2}}, {{sub1, {1, 0}}, {Main(1, 3), {1, 0}}});
  TimeLimitTaskView* v = AchieveCtrl::Instance->GetTimeLimitTaskView();
  ASSERT_NE(v, nullptr);
  v->Open();
  h.Step(3);
  ASSERT_TRUE(v->IsOpen());
  ASSERT_NE(v->GetSubButton(1, 1), nullptr);
  EXPECT_FALSE(v->GetSubButton(1, 1)->IsVisible()) << "claimed, but its window has not passed";
  EXPECT_FALSE(v->GetSubButton(3, 1)->IsVisible()) << "its main task is not claimed";
  d().SetLimitTaskPassDayFlag(1);
  d().SetLimitTaskPassDayFlag(3);
  // The flags went straight into the data, so the window is told to refresh before its buttons are
  // read.
  v->Flush(0, "all");
  h.Step();
  auto title = [&](int i, int k) { return dynamic_cast<engine::Button*>(v->GetSubButton(i, k))->GetTitleText(); };
  ASSERT_TRUE(v->GetSubButton(1, 1)->IsVisible());
  ASSERT_TRUE(v->GetSubButton(1, 2)->IsVisible());
  EXPECT_FALSE(v->GetSubButton(3, 1)->IsVisible()) << "a flag alone opens nothing before the claim";
  EXPECT_EQ(title(1, 1), "领取");
  const std::size_t before = h.Sent<CSAchieveRewardReq>().size();
  EXPECT_FALSE(dynamic_cast<engine::Button*>(v->GetSubButton(1, 2))->IsEnabled()) << "not finished";
  h.Click(v->GetSubButton(1, 2));
  EXPECT_EQ(h.Sent<CSAchieveRewardReq>().size(), before);
  ASSERT_TRUE(h.Click(v->GetSubButton(1, 1)));
  ASSERT_EQ(h.Sent<CSAchieveRewardReq>().size(), before + 1);
  EXPECT_EQ(h.Sent<CSAchieveRewardReq>().back().achieve_id(), sub1);
  // The answer is enough to change the title and disable the button; no Flush is needed here.
  ClaimAnswer(sub1);
  EXPECT_EQ(title(1, 1), "已领取");
  EXPECT_FALSE(dynamic_cast<engine::Button*>(v->GetSubButton(1, 1))->IsEnabled()) << "claimed";
  h.Click(v->GetSubButton(1, 1));
  EXPECT_EQ(h.Sent<CSAchieveRewardReq>().size(), before + 1);
  EXPECT_EQ(d().GetAwardState(sub2).reward, 0);
  v->Close();
}

TEST_F(LimitTaskTest, ClaimingTheLastSubTaskEndsTheLimitedTask) {
  Day(9);
  GameVoManager::Instance->GetUserVo().cur_role_id = 780;
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 150);
  const int last = Main(3, 8) + 2;
  std::map<int, AchieveAwardState> all{{980, {1, 1}}};
  for (int i = 1; i <= 8; ++i) all[Main(3, i) + 1] = all[Main(3, i) + 2] = {1, 1};
  // Has to follow the loop, which has just marked 971 as claimed.
  all[last] = {1, 0};
  State({{1, 8}, {2, 8}, {3, 8}}, all);
  Start(TimeCtrl::ServerNowSeconds() - 10 * 86400);  // past every boundary: the task is over
  ASSERT_TRUE(d().IsFinishAllMainTask());
  // The task is over, yet the unclaimed 971 keeps the red dot lit and the entry open.
  EXPECT_EQ(d().GetLimitTaskRemind(), 1) << "the last sub-task waits";
  EXPECT_TRUE(FunOpenRules::Check(ViewName::TimeLimitTaskView));
  h.Step(3);
  ASSERT_TRUE(HudIcon(ViewName::TimeLimitTaskView));
  EXPECT_TRUE(HudIcon(ViewName::TimeLimitTaskView)->IsVisible());
  TimeLimitTaskView* v = AchieveCtrl::Instance->GetTimeLimitTaskView();
  ASSERT_NE(v, nullptr);
  v->Open();
  h.Step(3);
  ASSERT_TRUE(h.Click(v->GetSubButton(8, 2)));
  ASSERT_FALSE(h.Sent<CSAchieveRewardReq>().empty());
  EXPECT_EQ(h.Sent<CSAchieveRewardReq>().back().achieve_id(), last);
  ClaimAnswer(last);
  // With 971 claimed nothing waits any more, so the dot goes out and the open rule turns false,
  // which takes the icon away.
  EXPECT_EQ(d().GetLimitTaskRemind(), 0);
  EXPECT_FALSE(d().IsNotFinalStageAllFetched()) << "24 of 24";
  EXPECT_FALSE(FunOpenRules::Check(ViewName::TimeLimitTaskView));
  v->Close();
  h.Step(3);
  MainUiIcon* icon = HudIcon(ViewName::TimeLimitTaskView);
  // The icon may be gone from the area or merely hidden; either counts.
  EXPECT_TRUE(!icon || !icon->IsVisible()) << "the entry leaves the HUD";
}

}  // namespace
