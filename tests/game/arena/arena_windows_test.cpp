// The match window, the result window and the step-award tip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arena.pb.h"
#include "config/named_tables.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/arena/arena_ctrl.h"
#include "game/arena/arena_data.h"
#include "game/arena/arena_find_match_view.h"
#include "game/arena/arena_step_reward_tips.h"
#include "game/arena/arena_win_result.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/honor/honor_view.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

// Drives the arena windows inside a running client: server messages or test data go in, frames are
// advanced through the harness h, and the assertions read widgets and recorded requests back out.
// A pushed match opens the match window, which rolls, reveals the opponent and gives way to the
// replay; the result window claims its award, counts down and leads to the honor view. The
// step-award tip is reached by tapping a box in that view. Timing matters throughout, so helpers
// settle a window for some frames before a test measures it.
class ArenaWindowsTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  bool IsOpen(std::string_view v) { return ViewManager::Instance->IsOpen(v); }
  // Pushes a match answer and runs frames until the roll has started. The wait is capped at 30
  // frames and tolerates a missing window, so a match that never starts fails in the caller's
  // assertions instead of hanging here.
  void PushMatch(int win = 1) {
    SCArenaMatchInfoIss m;
    m.mutable_enemy_vo()->set_name("s1.乙");
    for (auto [key, value] : {std::pair{OBJ_ATTR::CREATURE_LEVEL, 50},
                              {OBJ_ATTR::ENTITY_AVATAR_ID, 2},
                              {OBJ_ATTR::ACTOR_SEX, 1},
                              {OBJ_ATTR::CREATURE_MAX_HP, 9000}}) {
      auto* a = m.mutable_enemy_vo()->add_attrs();
      a->set_key(key);
      a->set_value(value);
    }
    m.add_action_list()->set_atk_side(1);
    m.set_win_state(win);
    h.Push(m);
    h.Step();
    auto* v = h.Window<ArenaFindMatchView>(ViewName::ArenaFindMatch);
    for (int i = 0; i < 30 && v && !v->IsPlaying(); ++i) h.Step();
  }
  template <class V>
  std::string Text(V* v, std::string_view name) {
    auto* t = v->template GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  // Stores the outcome before opening, because the window takes its look and awards from that
  // data; win is 1 for a victory and 0 for a defeat. Returns after three frames, so a little of
  // the countdown has already passed.
  ArenaWinResult* OpenResult(int win) {
    ArenaData::Instance->SetMatchForTest({}, {}, win);
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::ArenaWinResult));
    h.Step(3);
    return h.Window<ArenaWinResult>(ViewName::ArenaWinResult);
  }
};

TEST_F(ArenaWindowsTest, TheMatchRollsRevealsTheOpponentAndHandsOverToTheReplay) {
  PushMatch();
  auto* v = h.Window<ArenaFindMatchView>(ViewName::ArenaFindMatch);
  ASSERT_TRUE(v && v->IsOpen() && v->IsPlaying());
  EXPECT_EQ(Text(v, "txt_name_2"), "");
  EXPECT_EQ(Text(v, "txt_lv_2"), "");
  auto* head = v->GetNode<engine::ImageView>("img_oppos_head");
  ASSERT_TRUE(head);
  EXPECT_FALSE(head->IsVisible());
  // Until the reveal the head keeps the path for avatar 0; afterwards it is HeadPath(2, 1), from
  // the avatar and sex attributes in the pushed message.
  EXPECT_EQ(head->GetPath(), ArenaFindMatchView::HeadPath(0, 1));
  EXPECT_EQ(Text(v, "txt_lv_1"), "Lv.1");
  // The roll images move down and wrap at the bottom.
  h.Step(10);
  for (int i : {1, 2}) {
    // The range is half open: an image that reaches kBottom must already have wrapped, while
    // standing exactly at kTop is allowed.
    const double y = v->GetRollImage(i)->GetPosition().y;
    EXPECT_GT(y, ArenaFindMatchView::kBottom);
    EXPECT_LE(y, ArenaFindMatchView::kTop);
  }
  // Two stages are timed apart: after about three seconds the roll ends and the opponent shows,
  // and about one and a half seconds later the replay replaces this window.
  h.Advance(3.05);
  EXPECT_FALSE(v->IsPlaying());
  EXPECT_EQ(Text(v, "txt_name_2"), "s1.乙");
  EXPECT_EQ(Text(v, "txt_lv_2"), "Lv.50");
  EXPECT_TRUE(head->IsVisible());
  EXPECT_EQ(head->GetPath(), ArenaFindMatchView::HeadPath(2, 1));
  EXPECT_FALSE(IsOpen(ViewName::ArenaFightSceneView));
  h.Advance(1.55);
  EXPECT_TRUE(IsOpen(ViewName::ArenaFightSceneView));
  EXPECT_FALSE(IsOpen(ViewName::ArenaFindMatch));
}

TEST_F(ArenaWindowsTest, AMatchClosedBeforeTheHandOverOpensNoReplay) {
  // One second falls inside the roll, 3.5 seconds between the reveal and the hand-over, so both
  // pending stages are interrupted.
  for (double at : {1.0, 3.5}) {
    SCOPED_TRACE(at);
    PushMatch();
    h.Advance(at);
    auto* v = h.Window<ArenaFindMatchView>(ViewName::ArenaFindMatch);
    ASSERT_TRUE(v);
    ASSERT_TRUE(h.Click("btn_match_close"));
    h.Step();
    EXPECT_FALSE(v->IsOpen());
    // Five seconds reach past the hand-over time from either starting point, so a timer that
    // survived the close would open the replay here.
    h.Advance(5);
    EXPECT_FALSE(IsOpen(ViewName::ArenaFightSceneView));
  }
}

TEST_F(ArenaWindowsTest, TheResultClaimsAndConfirmsItselfOnceTheTenSecondsAreOver) {
  struct Case {
    const char* what;
    double step;
  };
  for (const Case& c : {Case{"one-second frames", 1.0}, Case{"frame steps", 1.0 / 60}}) {
    SCOPED_TRACE(c.what);
    // Sent requests accumulate over both passes, so the claim is measured against a count taken
    // before the window opens.
    const std::size_t claims = h.Sent<CSArenaFetchFightAwardsReq>().size();
    ArenaWinResult* v = OpenResult(1);
    ASSERT_TRUE(v && v->IsOpen());
    EXPECT_EQ(h.Sent<CSArenaFetchFightAwardsReq>().size(), claims + 1);
    const std::string label = Text(v, "txt_btn_title");
    // The frames spent in OpenResult may or may not have tipped the first second over, so both
    // labels are accepted.
    EXPECT_TRUE(label == "确定(10)" || label == "确定(9)") << label;
    // The loop gives up after 12 seconds. With one-second frames the close can overshoot the ten
    // seconds by up to a frame, hence the upper bound of 11; the 1e-6 absorbs rounding in the
    // summed times.
    const double start = h.app().Now();
    while (v->IsOpen() && h.app().Now() - start < 12) h.app().Frame(h.app().Now() + c.step);
    EXPECT_FALSE(v->IsOpen());
    EXPECT_LT(h.app().Now() - start, 11.0 + 1e-6);
    EXPECT_GE(h.app().Now() - start, 10.0);
    EXPECT_TRUE(IsOpen(ViewName::Honor));
    auto* honor = h.Window<HonorView>(ViewName::Honor);
    ASSERT_TRUE(honor);
    EXPECT_EQ(honor->GetShowIndex(), TabIndex::honor_arena);
    // Honor must be closed again, or the next pass would find it open without the countdown having
    // opened it.
    ViewManager::Instance->Close(ViewName::Honor);
    h.Step(2);
  }
}

TEST_F(ArenaWindowsTest, ConfirmingEarlyClosesTheReplayAndStopsTheCountdown) {
  ArenaData::Instance->SetMatchForTest({}, {}, 1);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ArenaFightSceneView));
  ArenaWinResult* v = OpenResult(1);
  ASSERT_TRUE(v);
  // Six of the ten seconds are used up, which leaves the 4 in the label.
  h.Advance(6);
  EXPECT_EQ(Text(v, "txt_btn_title"), "确定(4)");
  ASSERT_TRUE(h.Click("btn_confirm"));
  h.Step();
  EXPECT_FALSE(v->IsOpen());
  EXPECT_FALSE(v->IsCounting());
  EXPECT_FALSE(IsOpen(ViewName::ArenaFightSceneView));
  EXPECT_TRUE(IsOpen(ViewName::Honor));
  ViewManager::Instance->Close(ViewName::Honor);
  // Six more seconds make twelve since the window opened, past the moment when the countdown would
  // have confirmed.
  h.Advance(6);
  EXPECT_FALSE(IsOpen(ViewName::Honor));  // nothing confirms again
}

TEST_F(ArenaWindowsTest, ADefeatShowsGreyTheImageAndTipOfStateZero) {
  ArenaWinResult* v = OpenResult(0);
  ASSERT_TRUE(v);
  auto* bg = v->GetNode<engine::ImageView>("img_big_bg");
  auto* title = v->GetNode<engine::ImageView>("img_title");
  ASSERT_TRUE(bg && title);
  EXPECT_TRUE(bg->IsGrey());
  EXPECT_EQ(title->GetPath(), "res/xui/arena/win_state_0.png");
  EXPECT_EQ(Text(v, "txt_result_tip"), "很遗憾，挑战失败了");
  ViewManager::Instance->Close(ViewName::ArenaWinResult);
  h.Step(2);
  // A win opened after a defeat must come up in colour, so the grey state cannot carry over
  // between openings.
  v = OpenResult(1);
  EXPECT_FALSE(v->GetNode<engine::ImageView>("img_big_bg")->IsGrey());
  EXPECT_EQ(Text(v, "txt_result_tip"), "恭喜你，挑战胜利");
}

TEST_F(ArenaWindowsTest, FewerThanThreeAwardsAreCentredMoreStartAtTheLeft) {
  // Two 80-wide cells with a 38 gap take 198 of 400, and half of the remaining 202 is 101. Three
  // cells take 316 and would still fit, yet the offset is 0 because centring stops at three.
  EXPECT_DOUBLE_EQ(StripOffset(400, 80, 38, 2), 101);
  EXPECT_DOUBLE_EQ(StripOffset(400, 80, 38, 3), 0);
  ArenaWinResult* v = OpenResult(1);  // the win gives two items
  ASSERT_TRUE(v && v->GetCellList());
  const auto ph = v->GetPlaceholder("ph_cells_list");
  ASSERT_TRUE(ph);
  EXPECT_EQ(v->GetCellList()->GetCount(), 2);
  EXPECT_DOUBLE_EQ(v->GetCellList()->GetView()->GetPosition().x, ph->x + (ph->w - (80 * 2 + 25)) / 2);
  ViewManager::Instance->Close(ViewName::ArenaWinResult);
  h.Step(2);

  ScopedNamedTable cfg("ArenaConfig");
  // Dereferencing into a json value makes a copy, so the edits below leave the loaded table alone
  // until Set swaps the new document in.
  nlohmann::json doc = *NamedTables::Get("ArenaConfig");
  doc["FightAwards"][0] = nlohmann::json::array();
  for (int i = 0; i < 5; ++i) doc["FightAwards"][0].push_back({{"type", 0}, {"id", 1001}, {"count", 1}, {"bind", 1}});
  cfg.Set(std::make_shared<const nlohmann::json>(doc));
  v = OpenResult(1);
  EXPECT_EQ(v->GetCellList()->GetCount(), 5);
  EXPECT_DOUBLE_EQ(v->GetCellList()->GetView()->GetPosition().x, ph->x);
}

TEST_F(ArenaWindowsTest, ABoxTapShowsItsStepAwardsBesideTheBox) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Honor, TabIndex::honor_arena));
  h.Step(5);
  auto* honor = h.Window<HonorView>(ViewName::Honor);
  ASSERT_TRUE(honor);
  engine::Node* box = honor->GetNode("layout_box_3");
  ASSERT_TRUE(box);
  ASSERT_TRUE(h.Click(box));
  h.Step(3);
  ArenaStepRewardTips* tip = ArenaCtrl::Instance->GetStepRewardTips();
  ASSERT_TRUE(tip && tip->IsOpen());
  ASSERT_TRUE(tip->GetList());
  EXPECT_EQ(tip->GetList()->GetCount(), 3);
  engine::Node* layout = tip->GetNode("layout_reward_tips");
  ASSERT_TRUE(layout);
  // The tip is placed relative to the tapped box, so both positions are compared rather than fixed
  // coordinates.
  EXPECT_DOUBLE_EQ(layout->GetPosition().x, box->GetPosition().x - 140);
  EXPECT_DOUBLE_EQ(layout->GetPosition().y, box->GetPosition().y - 50);
  engine::Node* bg = tip->GetNode("reward_bg");
  // Three cells of 76, two gaps of 8 and a fixed 36 give a width of 280.
  EXPECT_DOUBLE_EQ(bg->GetContentSize().width, 76 * 3 + 8 * 2 + 36);
  EXPECT_DOUBLE_EQ(bg->GetContentSize().height, 140);
  ASSERT_TRUE(h.Click("reward_bg"));
  h.Step();
  EXPECT_FALSE(tip->IsOpen());
  // A step without a row leaves the tip as it was.
  tip->SetData(9, 0, 0);
  tip->Open();
  h.Step(2);
  // Still the three awards of step 3: an unknown step neither empties the list nor breaks the
  // reopened tip.
  EXPECT_EQ(tip->GetList()->GetCount(), 3);
}

}  // namespace
