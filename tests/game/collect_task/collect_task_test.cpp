// The collect-task rounds over the shipped CollectTaskConfig (three rounds of eight: the group 13
// blocks 360-367, 368-375 and 376-383; round 1 goes by teleport 1 at position 1 and opens a
// window by link 96 at position 3; round 2 shows a mount): round states, the icon, the red dot,
// the window's cells and buttons, the go links and the requests.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "achieve.pb.h"
#include "collect_task.pb.h"
#include "core/login_event_type.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/collect_task/collect_task_ctrl.h"
#include "game/collect_task/collect_task_view.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/other_event_type.h"
#include "game/other/other_data.h"
#include "game/role/entity_state.h"
#include "game/role/role_display.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "runtime/fun_open_rules.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace {

// Feeds the controller with server messages and reads the result from its data, its window and the
// requests sent back. Each helper pushes its message and steps, so the state has settled when it
// returns.
class CollectTaskTest : public InGameTest {
 protected:
  CollectTaskData& d() { return CollectTaskCtrl::Instance->Data(); }
  // One state per round, round 1 first. In these tests 2 is a round whose prize was taken, 1 one
  // whose prize can be claimed, and 0 one still running.
  void Rounds(const std::vector<int>& states) {
    SCCollectTaskDataBack m;
    for (int s : states) m.add_collect_data_list(s);
    h.Push(m);
    h.Step();
  }
  // Finishes the limited task (final special task 980 and all of stage 3 claimed) unless told not.
  void Achievements(std::map<int, AchieveAwardState> states, bool limited_over = true) {
    // Marks 980 and the ids 948 to 971 (eight groups of three) as finished and claimed. This is
    // written over the caller's map, so entries given for those ids are lost.
    if (limited_over) {
      states[980] = {1, 1};
      for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 3; ++k) states[948 + 3 * i + k] = {1, 1};
    }
    SCAchieveInfo info;
    // The flags travel as 251 words of four achievements, two bits each: finished in the lower
    // bit, claimed in the upper. Id 361 is word 90, slot 1, so {1, 0} sets bit 2 and the word is
    // 4; id 980 is word 245, slot 0, and {1, 1} gives 3. Ids not in the map go out as zero, so
    // each call states all achievements anew and does not add to the previous call.
    for (int w = 0; w < 251; ++w) {
      std::uint32_t word = 0;
      for (int j = 0; j < 4; ++j)
        if (auto it = states.find(4 * w + j); it != states.end())
          word |= static_cast<std::uint32_t>(it->second.finish) << (2 * j) |
                  static_cast<std::uint32_t>(it->second.reward) << (2 * j + 1);
      info.add_reward_flag_t(word);
    }
    h.Push(info);
    h.Step();
  }
  CollectTaskView* Open() {
    // The server day is set before the view opens. The view belongs to the controller and is the
    // same object at each opening, but its cells should be fetched again after one.
    OtherData::Instance->open_server_day = 3;
    CollectTaskView* v = CollectTaskCtrl::Instance->View();
    v->Open();
    h.Step(3);
    return v;
  }
};

TEST_F(CollectTaskTest, RoundStatesPickTheRoundTheIconAndTheRedDot) {
  std::vector<std::string> icons;
  // Keeps only the icon events of this button, as the event serves other buttons too.
  ScopedBinding b(
      GlobalEventSystem::Bind(MainUIEventType::ICON_SHOW_CHANGE, [&](const std::string& node, const std::string& res) {
        if (node == CommonButtonType::NAV_COLLECT_TASK_BTN) icons.push_back(res);
      }));
  OtherData::Instance->open_server_day = 3;
  Achievements({});
  EXPECT_FALSE(d().IsShowCollectTaskIcon()) << "no round states yet";
  Rounds({2, 1, 0});
  // The current round is the first one not yet taken: {2, 1, 0} gives 2. When all are taken the
  // number stays at the last round, 3, and only the icon goes.
  EXPECT_EQ(d().GetCollectTaskRoundNum(), 2);
  EXPECT_EQ(icons, (std::vector<std::string>{"175"}));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::CollectTask), 1);
  EXPECT_TRUE(d().IsShowCollectTaskIcon());
  EXPECT_TRUE(FunOpenRules::Check(ViewName::CollectTaskView));
  Rounds({2, 2, 2});
  EXPECT_EQ(d().GetCollectTaskRoundNum(), 3);
  EXPECT_FALSE(d().IsShowCollectTaskIcon());
  // Five states for three rounds: the claimable fifth must neither enlarge the data nor bring the
  // icon back.
  Rounds({2, 2, 2, 0, 1});
  EXPECT_EQ(d().GetCollectTaskData().size(), 3u) << "rounds past the table are ignored";
  EXPECT_FALSE(d().IsShowCollectTaskIcon());
  Rounds({});
  EXPECT_FALSE(d().IsShowCollectTaskIcon());
  // Without the limited task's entries every flag goes out as zero, which undoes the state sent at
  // the start of the test.
  Achievements({}, false);
  Rounds({0, 0, 0});
  EXPECT_FALSE(d().IsShowCollectTaskIcon()) << "the limited task is not over";
}

TEST_F(CollectTaskTest, NoRoundsFireNoIconAndShowNothing) {
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(MainUIEventType::ICON_SHOW_CHANGE,
                                          [&](const std::string&, const std::string&) { ++fired; }));
  // With an empty table the states have no round to belong to, yet the round number must still be
  // a usable 1.
  d().SetConfig({});
  d().SetCollectTaskData({1, 0});
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(d().GetCollectTaskRoundNum(), 1);
  EXPECT_FALSE(d().IsShowCollectTaskIcon());
  CollectTaskConfig four = CollectTaskData::ReadConfig();
  // A copy of the last round makes a fourth, one more than there are icons of their own.
  four.taskCfg.push_back(four.taskCfg.back());
  d().SetConfig(four);
  EXPECT_EQ(d().GetIconResId(4), "176") << "a later round keeps the last icon";
}

TEST_F(CollectTaskTest, OneQueryAtLoginAndOneEachDay) {
  // The fixture's login has already asked once, so the later checks count from here.
  const std::size_t before = h.Sent<CSCollectTaskOpReq>().size();
  EXPECT_GE(before, 1u);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(h.Sent<CSCollectTaskOpReq>().size(), before) << "only the first login asks";
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  const auto sent = h.Sent<CSCollectTaskOpReq>();
  ASSERT_EQ(sent.size(), before + 1);
  // Operation 0 with round 0 is the plain query; a claim uses operation 1 and the round's number.
  EXPECT_EQ(sent.back().op_type(), 0);
  EXPECT_EQ(sent.back().round_num(), 0);
}

TEST_F(CollectTaskTest, TheCellButtonFollowsTheStateAndTheLink) {
  using B = CollectTaskItem::OpButton;
  // The states are weighed before the link: a finished task gets its claim button without a link,
  // and a claimed one stays disabled even with one. Only for an unfinished task does the link
  // decide whether the button can be pressed.
  const struct {
    int finish, reward;
    bool link;
    B want;
  } cases[] = {
      {1, 0, false, {2, "btn_16", true, true}},
      {1, 1, true, {3, "btn_16", false, false}},
      {0, 0, true, {1, "btn_4", false, true}},
      {0, 0, false, {2, "btn_4", false, false}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CollectTaskItem::ButtonFor(c.finish, c.reward, c.link), c.want) << c.finish << c.reward << c.link;
}

// Position 2 of round 1 is 361: 20 of event 782, item 2002.
TEST_F(CollectTaskTest, ACellShowsTheCounterInRedUntilFinishedThenTheNeedInGreen) {
  Achievements({});
  // Only the counter moves, to 3 of the 20 needed, so the cell has to show 3 in red.
  SCAchieveFinishEventTrigger t;
  t.set_eventid(782);
  t.set_achieve_count(3);
  h.Push(t);
  h.Step();
  Rounds({0, 0, 0});
  CollectTaskView* v = Open();
  CollectTaskItem* cell = v->GetTaskCell(2);
  ASSERT_NE(cell, nullptr);
  auto* prog = dynamic_cast<engine::Text*>(cell->FindDescendantByName("txt_collect_prog"));
  ASSERT_NE(prog, nullptr);
  // The game's colour constants and the label's colour are different types, so the expected value
  // is rebuilt from the components.
  const auto red = COLOR3B::RED, green = COLOR3B::GREEN;
  EXPECT_EQ(prog->GetString(), FormatText(Language::Text("Achieve", "ProgFmt"), 3, 20));
  EXPECT_EQ(prog->GetTextColor(), (engine::Color3B{red.r, red.g, red.b}));
  ASSERT_TRUE(cell->GetItemCell() && cell->GetItemCell()->GetItem());
  EXPECT_EQ(cell->GetItemCell()->GetItem()->item_id, 2002);
  engine::Node* done = cell->FindDescendantByName("img_collect_done");
  ASSERT_NE(done, nullptr);
  EXPECT_FALSE(done->IsVisible());
  // The finish arrives without a new counter, which stays at 3; the text must therefore come from
  // the need, 20 of 20.
  SCFinishOneAchieve f;
  f.set_achieve_id(361);
  h.Push(f);
  h.Step();
  EXPECT_EQ(prog->GetString(), FormatText(Language::Text("Achieve", "ProgFmt"), 20, 20))
      << "the need, whatever the counter";
  EXPECT_EQ(prog->GetTextColor(), (engine::Color3B{green.r, green.g, green.b}));
  // Finishing alone does not show the done mark; it takes the successful reward result.
  SCAchieveRewardResult r;
  r.set_achieve_id(361);
  r.set_result(1);
  h.Push(r);
  h.Step();
  EXPECT_TRUE(done->IsVisible()) << "claimed";
}

TEST_F(CollectTaskTest, TheWindowShowsTheRoundAndItsButton) {
  Achievements({{361, {1, 0}}});
  // Round 1 is claimable by its own state, although only one of its tasks is finished here: the
  // round button follows the server's round state.
  Rounds({1, 0, 0});
  CollectTaskView* v = Open();
  ASSERT_TRUE(v->IsOpen());
  auto* btn = v->GetNode<engine::Button>("btn_collect_round");
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(btn->GetTitleText(), "领取大奖");
  EXPECT_TRUE(btn->IsBright());
  EXPECT_TRUE(btn->IsTouchEnabled());
  ASSERT_NE(v->GetRoundGlow(), nullptr);
  EXPECT_TRUE(v->GetRoundGlow()->IsVisible());
  ASSERT_TRUE(h.Click(btn));
  const auto sent = h.Sent<CSCollectTaskOpReq>();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().op_type(), 1);
  EXPECT_EQ(sent.back().round_num(), 1);
  ASSERT_NE(v->GetModel(), nullptr);
  EXPECT_EQ(v->GetModel()->GetParts().mount, 7) << "round 1 has no model: fashion kind 3, id 7";
  // The window stays open across the next two changes, so the button, the glow and the model must
  // be refreshed in place.
  Rounds({2, 2, 2});
  EXPECT_EQ(btn->GetTitleText(), "已领取");
  EXPECT_FALSE(btn->IsBright());
  EXPECT_FALSE(btn->IsTouchEnabled()) << "greyed and touch-blocked";
  EXPECT_FALSE(v->GetRoundGlow()->IsVisible());
  // With round 1 taken the window moves on to round 2 and swaps the substitute mount 7 for mount
  // 2.
  Rounds({2, 0, 0});
  EXPECT_EQ(v->GetModel()->GetParts().mount, 2) << "round 2's own model";
}

TEST_F(CollectTaskTest, AClaimedTaskJoinsTheCollectedRowAtTheNextChange) {
  // 360 is the first id of round 1 and so cell 1; finished and unclaimed, its button claims.
  Achievements({{360, {1, 0}}});
  Rounds({0, 0, 0});
  CollectTaskView* v = Open();
  ASSERT_NE(v->GetCollectedCell(1), nullptr);
  EXPECT_FALSE(v->GetCollectedCell(1)->IsVisible());
  ASSERT_NE(v->GetTaskCell(1), nullptr);
  ASSERT_TRUE(h.Click(v->GetTaskCell(1)->GetGuideView()));
  ASSERT_FALSE(h.Sent<CSAchieveRewardReq>().empty());
  EXPECT_EQ(h.Sent<CSAchieveRewardReq>().back().achieve_id(), 360);
  // The click only sends the request. The cell joins the collected row once the server's result
  // has arrived.
  SCAchieveRewardResult r;
  r.set_achieve_id(360);
  r.set_result(1);
  h.Push(r);
  h.Step();
  EXPECT_TRUE(v->GetCollectedCell(1)->IsVisible());
}

TEST_F(CollectTaskTest, GoLinksTeleportOrOpenAWindowAndCloseTheWindow) {
  Achievements({});
  Rounds({0, 0, 0});
  CollectTaskView* v = Open();
  ASSERT_TRUE(h.Click(v->GetTaskCell(1)->GetGuideView()));
  EXPECT_FALSE(h.Sent<CSCommonSwitchTransmitScene>().empty()) << "link 1 teleports";
  // The window closes a little after the click, so frames are stepped before it is checked.
  h.Step(2);
  EXPECT_FALSE(v->IsOpen());
  v = Open();
  // Counted again after the first link, so that only a teleport caused by link 96 would show.
  const std::size_t teleports = h.Sent<CSCommonSwitchTransmitScene>().size();
  ASSERT_TRUE(h.Click(v->GetTaskCell(3)->GetGuideView()));
  h.Step(2);
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), teleports) << "link 96 opens a window";
  EXPECT_FALSE(v->IsOpen());
  v = Open();
  // Compares all messages, not just teleports: cell 2 is unfinished and has no link, so a press
  // must send nothing.
  const std::size_t all = h.SentIds().size();
  h.Click(v->GetTaskCell(2)->GetGuideView());
  EXPECT_EQ(h.SentIds().size(), all) << "no link, nothing to do";
}

}  // namespace
