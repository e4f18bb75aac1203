// The beast battle: its standing and red dot, the login query, the main window's state block and
// the rank window's two lists.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_ctrl.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_view.h"
#include "kunshouzhidou.pb.h"
#include "support/in_game_test.h"

namespace {

// Covers the beast battle from its messages to its windows: the role's standing and red dot, the
// boss state, the main window's buttons and the rank window's two lists. The helpers push one
// answer and step the host, after which the checks read the data, the reminder or the rows a list
// holds. The main window is opened anew for each activity state, while the rank window stays open
// so that answers can arrive for the shown tab and for the hidden one.
class KunShouZhiDouTest : public InGameTest {
 protected:
  KunShouZhiDouData& data() { return *KunShouZhiDouData::Instance; }
  // A gift state of 1 is one that can be claimed and lights the dot; 0 and 2 do not.
  void Standing(int gift, int team_gift, int rank = 0) {
    SCKunShouZhiDouMyInfo msg;
    msg.mutable_myinfo()->set_myrank(rank);
    msg.mutable_myinfo()->set_giftstate(gift);
    msg.mutable_myinfo()->set_myteamgiftstate(team_gift);
    h.Push(msg);
    h.Step();
  }
  // Type 2 is the camp list and type 1 the personal one. The rows are sent without a rank, so the
  // numbers shown come from their order.
  void Ranks(int type, std::vector<std::pair<std::string, int>> rows) {
    SCKunShouZhiDouRankInfo msg;
    msg.set_type(type);
    for (auto& [name, score] : rows) {
      auto* r = msg.add_rankarr();
      r->set_name(name);
      r->set_score(score);
    }
    h.Push(msg);
    h.Step();
  }
  // Writes each row as "rank name score". A missing list and an empty one both give an empty
  // result, and a row of another type makes the cast throw.
  static std::vector<std::string> Shown(ListView* list) {
    std::vector<std::string> out;
    if (!list) return out;
    for (const std::any& row : list->GetDataList()) {
      const auto& r = std::any_cast<const KunShouZhiDouRankRow&>(row);
      out.push_back(std::to_string(r.rank) + " " + r.name + " " + std::to_string(r.score));
    }
    return out;
  }
};

TEST_F(KunShouZhiDouTest, TheStandingIsZerosUntilItsAnswerAndItsDotFollowsEitherGift) {
  // Sent during the fixture's login, before the body runs.
  const std::vector<CSReqGetKunShouZhiDouReward> sent = h.Sent<CSReqGetKunShouZhiDouReward>();
  ASSERT_EQ(sent.size(), 1u) << "the login's query";
  EXPECT_EQ(sent[0].type(), 0);
  EXPECT_EQ(sent[0].rewardtype(), 1);
  EXPECT_EQ(data().GetKunShouZhiDouMyInfo(), RankMyInfo{});
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::KunShouZhiDou), 0);
  const struct { int gift, team, dot; } cases[] = {{1, 2, 1}, {2, 2, 0}, {0, 1, 1}, {0, 0, 0}};
  for (const auto& c : cases) {
    Standing(c.gift, c.team);
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::KunShouZhiDou), c.dot) << c.gift << "/" << c.team;
  }
}

TEST_F(KunShouZhiDouTest, ABossStateWithoutIndexKeepsNoIndex) {
  SCKunShouZhiDouBossState msg;
  msg.mutable_bossstate()->set_state(1);
  h.Push(msg);
  h.Step();
  ASSERT_TRUE(data().GetKunShouZhiDouBossStat());
  EXPECT_FALSE(data().GetKunShouZhiDouBossStat()->index);
  // The same message is sent again, now with the index set. The comparison below fails for an
  // empty index as well as for a wrong one, so it tells an index of 0 from none.
  msg.mutable_bossstate()->set_index(0);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(data().GetKunShouZhiDouBossStat()->index, 0) << "0 is an index";
}

TEST_F(KunShouZhiDouTest, TheMainWindowShowsGoOrGiftByTheActivityState) {
  auto* view = h.Window<KunShouZhiDouView>(ViewName::KunShouZhiDouView);
  ASSERT_NE(view, nullptr);
  const struct {
    int state;
    bool go;
    const char* title;
    bool gift, dot;
  } cases[] = {{0, true, "提前入场", false, false},
               {1, true, "进入兽斗", false, false},
               {2, false, "", true, true},
               {3, false, "", false, false}};
  // The role's gift can be claimed in all four cases, so a hidden gift dot is due to the activity
  // state and not to a lack of gifts.
  Standing(1, 0);
  for (const auto& c : cases) {
    // The state is set while the window is closed, so each opening has to read it afresh.
    CrossActivityData::Instance->SetActivityState({{1, c.state}});
    view->Open();
    h.Step();
    auto* go = view->GetNode<engine::Button>("kszdGoBtn");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->IsVisible(), c.go) << c.state;
    // The title matters only while the button shows; the cases that hide it leave the title empty.
    if (go->IsVisible()) {
      EXPECT_EQ(go->GetTitleText(), c.title) << c.state;
    }
    EXPECT_EQ(view->GetNode("kszdGiftBtn")->IsVisible(), c.gift) << c.state;
    EXPECT_EQ(view->GetNode("kszdGiftDot")->IsVisible(), c.dot) << c.state;
    view->Close();
    h.Step();
  }
  // The activity has no entry at all now, and the window must treat that like state 0.
  CrossActivityData::Instance->SetActivityState({});
  view->Open();
  h.Step();
  EXPECT_EQ(view->GetNode<engine::Button>("kszdGoBtn")->GetTitleText(), "提前入场") << "absent reads as state 0";
  ASSERT_TRUE(h.Click(view->GetNode("kszdGoBtn")));
  h.Step();
  EXPECT_EQ(h.Sent<CSReqGoToKunShouZhiDou>().size(), 1u);
  EXPECT_FALSE(view->IsOpen()) << "go closes the window";
  // After the battle the gift button opens the rank window on the beast battle's rewards.
  CrossActivityData::Instance->SetActivityState({{1, 2}});
  view->Open();
  h.Step();
  ASSERT_TRUE(h.Click(view->GetNode("kszdGiftBtn")));
  h.Step(2);
  auto* rank = h.Window<XuiBaseView>(ViewName::CrossServiceZongHengDaLuRankView);
  ASSERT_TRUE(rank && rank->IsOpen());
  EXPECT_EQ(rank->GetShowIndex(), TabIndex::zonghengdalu_rank_page5);
}

TEST_F(KunShouZhiDouTest, TheRankWindowAsksPerTabAndShowsOnlyTheShownTabsType) {
  auto* view = h.Window<KunShouZhiDouRankView>(ViewName::KunShouZhiDouRankView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  std::vector<CSReqGetKunShouZhiDouRank> sent = h.Sent<CSReqGetKunShouZhiDouRank>();
  ASSERT_EQ(sent.size(), 1u) << "building selects tab 1";
  // Tab numbers and types run the opposite way: tab 1 asks for type 2, the camps, and tab 2 for
  // type 1, the persons.
  EXPECT_EQ(sent[0].type(), 2);
  // The scores are deliberately out of order, so sorting by score would put the second camp first
  // and fail the check.
  Ranks(2, {{"青龙阵营", 30}, {"白虎阵营", 50}, {"朱雀阵营", 10}});
  EXPECT_EQ(Shown(view->GetRankList(1)), (std::vector<std::string>{"1 青龙阵营 30", "2 白虎阵营 50", "3 朱雀阵营 10"}))
      << "numbered in list order, whatever the scores";
  Ranks(1, {{"early", 1}});
  EXPECT_TRUE(Shown(view->GetRankList(2)).empty()) << "the hidden tab's answer draws nothing";
  EXPECT_EQ(Shown(view->GetRankList(1)).size(), 3u);

  ASSERT_NE(view->GetTabList(), nullptr);
  // The first click on tab 2 sends its own query, which makes two requests in all.
  ASSERT_TRUE(h.Click(view->GetTabList()->GetItemAt(2)));
  h.Step();
  sent = h.Sent<CSReqGetKunShouZhiDouRank>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].type(), 1);
  EXPECT_FALSE(view->GetNode("kszdCampPane")->IsVisible());
  EXPECT_TRUE(view->GetNode("kszdPersonalPane")->IsVisible());
  // The personal answer that came while the tab was hidden is not brought back by the switch; the
  // list waits for a new one.
  EXPECT_TRUE(Shown(view->GetRankList(2)).empty()) << "drawn when its answer comes";
  // A single row, so if this answer were drawn the camp list would shrink from 3 rows to 1.
  Ranks(2, {{"x", 1}});
  EXPECT_EQ(Shown(view->GetRankList(1)).size(), 3u) << "a late camp answer leaves the camp list as it was";
  Ranks(1, {{"勇者", 9}});
  EXPECT_EQ(Shown(view->GetRankList(2)), std::vector<std::string>{"1 勇者 9"});
}

}  // namespace
