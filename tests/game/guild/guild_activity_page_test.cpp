/*
 * Exercises the guild activity page on two levels. The first tests call its static rule functions
 * with hand-made rows, so every input is visible in the test. The fixture tests then open the real
 * page in the game harness, push server messages into it, and check the node texts, list data,
 * selected tab and boss, and the requests sent back. Messages and player attributes land in shared
 * singletons that the page reads when it draws, so whatever decides the first drawing has to be
 * set before the page is opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/named_tables.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guild/guild_child_view/guild_activity_page.h"
#include "game/guild/guild_child_view/guild_boss_views.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "guild.pb.h"
#include "scene.pb.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "tumota.pb.h"
#include "game/events/guild_event_type.h"
#include "runtime/event_system.h"
#include "runtime/time_util.h"

namespace {

using test_support::FloatedErrorTexts;

// Each pair is the last rank of a band and the contribution that band needs: rank 1 needs 5000,
// ranks 2 to 3 need 3000, ranks 4 to 10 need 1000.
const nlohmann::json kLadder = nlohmann::json::parse("[[1, 5000], [3, 3000], [10, 1000]]");

// The band is the first one whose last rank is not below the asked rank. Rank 2 passes over [1,
// 5000] and stops at [3, 3000]. Rank 11 lies past every band and takes the last need, 1000, while
// an empty ladder gives 0.
TEST(GuildActivityRules, TheLadderGivesEachRankTheNeedOfItsBand) {
  const std::pair<int, std::int64_t> cases[] = {{1, 5000}, {2, 3000}, {3, 3000}, {4, 1000}, {10, 1000}, {11, 1000}};
  for (auto [rank, need] : cases) EXPECT_EQ(GuildActivityPage::NeedContribution(rank, kLadder), need) << rank;
  EXPECT_EQ(GuildActivityPage::NeedContribution(1, nlohmann::json::array()), 0);
}

// After the rows, the arguments are the open-server day, the guild level, the highest boss
// cleared, the activity state and the running boss. A card opens when its day and level conditions
// hold and its index is at most the clearance plus one.
TEST(GuildActivityRules, CardsOpenUpToOnePastTheClearanceAndARunningFightLocksTheOthers) {
  const nlohmann::json rows = nlohmann::json::parse(R"([
    {"bossIdx": 1, "openCond": {"guildLevel": 2, "afterOpenServerDay": 1}},
    {"bossIdx": 2, "openCond": {"guildLevel": 2, "afterOpenServerDay": 1}},
    {"bossIdx": 3, "openCond": {"guildLevel": 3, "afterOpenServerDay": 3}},
    {"bossIdx": 4, "openCond": {"guildLevel": 4, "afterOpenServerDay": 5}}])");
  // Day 5 and level 4 satisfy even row 4, so clearance alone decides: 2 cleared opens cards 1 to 3
  // and leaves 4 shut. The default position is the last open card, 3.
  GuildActivityPage::Cards c = GuildActivityPage::BossCards(rows, 5, 4, 2, 1, 0);
  ASSERT_EQ(c.entries.size(), 4u);
  EXPECT_TRUE(c.entries[0].isOpen && c.entries[1].isOpen && c.entries[2].isOpen);
  EXPECT_FALSE(c.entries[3].isOpen);
  EXPECT_FALSE(c.entries[3].isShowOpenMessage) << "its conditions hold; only the clearance is short";
  EXPECT_EQ(c.default_pos, 3);

  // State 2 is a running fight, here with boss 2. Open cards other than the running one lock, so 1
  // and 3 do.
  c = GuildActivityPage::BossCards(rows, 5, 4, 2, 2, 2);
  EXPECT_TRUE(c.entries[0].isLock);
  EXPECT_FALSE(c.entries[1].isLock);
  EXPECT_TRUE(c.entries[2].isLock);
  EXPECT_FALSE(c.entries[3].isLock) << "a card not open is never locked";

  // Level 1 is below the lowest required level, 2, so all four cards stay shut and show their
  // condition message. With nothing open the default position falls back to 1.
  c = GuildActivityPage::BossCards(rows, 5, 1, 0, 1, 0);
  for (const GuildBossCardEntry& e : c.entries) EXPECT_TRUE(e.isShowOpenMessage && !e.isOpen);
  EXPECT_EQ(c.default_pos, 1);

  // One past INT32_MAX does not fit in an int, so the clearance test has to hold without a signed
  // overflow; wrapping to a negative number would shut every card.
  c = GuildActivityPage::BossCards(rows, 5, 4, INT32_MAX, 2, INT32_MIN);
  EXPECT_TRUE(c.entries[3].isOpen) << "a hostile clearance does not overflow";
}

// The arguments after the card are the activity state (1 waiting, 2 fighting, 3 used up), the
// openings left today, and whether the player's post may open a boss.
TEST(GuildActivityRules, ThePanelByCardStateOpeningsAndPost) {
  GuildBossCardEntry open;
  open.isOpen = true;
  GuildBossCardEntry closed;
  using P = GuildActivityPage::Panel;
  P p = GuildActivityPage::BossPanel(open, 2, 0, false);
  EXPECT_TRUE(p.enter_btn && p.countdown && !p.open_btn);
  p = GuildActivityPage::BossPanel(open, 1, 2, true);
  EXPECT_TRUE(p.open_btn && p.open_enabled && p.need_text);
  p = GuildActivityPage::BossPanel(open, 1, 2, false);
  EXPECT_TRUE(!p.open_btn && p.open_hint && p.message_text) << "a member never sees the open button";
  // With no openings left, a player who may open bosses still sees the button, but greyed out. A
  // shut card gives the same result below even with two openings left, and drops the count line as
  // well.
  p = GuildActivityPage::BossPanel(open, 3, 0, true);
  EXPECT_TRUE(p.open_btn && !p.open_enabled);
  p = GuildActivityPage::BossPanel(closed, 1, 2, true);
  EXPECT_TRUE(p.open_btn && !p.open_enabled && !p.count_line);
}

class GuildActivityPageTest : public InGameTest {
 protected:
  // Day 5, the leader post and guild level 4 are the permissive starting point. Tests that need a
  // refusal lower one of these before opening the page or before pushing the next state.
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    OtherData::Instance->open_server_day = 5;
    Post(SOCIAL_MASK_DEF::GUILD_LEADER);
    SCGuildDetailedInfo info;
    info.mutable_info()->set_guild_name("龙腾");
    info.mutable_info()->set_cur_guild_level(4);
    h.Push(info);
    h.Step(2);
  }
  // The mask is written whole with a single bit, so a second call replaces the earlier post
  // instead of adding to it. The 64-bit one keeps the shift in the attribute's own width.
  void Post(int post) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 7);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, std::int64_t{1} << post);
  }
  GuildView* View() { return GuildCtrl::Instance->GetView(); }
  GuildActivityPage* Page() { return dynamic_cast<GuildActivityPage*>(View()->GetPage(TabIndex::guild_activity)); }
  void Open() {
    ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_activity);
    h.Step(4);
  }
  // The optional arguments leave their protobuf fields unset when empty, which lets a test send a
  // state with no running boss or countdown instead of one with zeros.
  void BossState(int state, int enter_time, std::optional<int> clearance, std::optional<int> running,
                 std::optional<std::int64_t> cd) {
    SCGuildActivityBossState msg;
    msg.set_type(0);
    msg.set_state(state);
    msg.set_enter_time(enter_time);
    if (clearance) msg.set_clearanceindex(*clearance);
    if (running) msg.set_bossindex(*running);
    if (cd) msg.set_bosscdtime(*cd);
    h.Push(msg);
    h.Step(2);
  }
  // The placeholder keeps a missing node from crashing the test and from passing as an empty text.
  std::string Text(const char* name) {
    auto* t = View()->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  // False means either hidden or absent, so a negative check does not prove that the node exists.
  bool Visible(const char* name) {
    engine::Node* n = View()->GetNode(name);
    return n && n->IsVisible();
  }
  // Rich text is stored as segments, so they are joined before comparing with a whole sentence.
  std::string Rich(const char* name) {
    auto* r = View()->GetNode<engine::RichText>(name);
    std::string out;
    if (r)
      for (const auto& seg : r->GetElements()) out += seg.text;
    return out;
  }
};

// With the texts loaded: the unheld name and the two contribution formats.
TEST_F(GuildActivityPageTest, ElevenRowsFromTheRanksPresentTheRestUnheld) {
  // The entries arrive out of order and include rank 12. Rows are placed by rank, so the
  // out-of-range entry is dropped and ranks 4 to 11 remain unheld. Rank 11 still needs 1000, taken
  // from the ladder's last band.
  const std::vector<TumotaRankRow> entries = {{2, "乙", 3500}, {1, "甲", 9000}, {3, "丙", 0}, {12, "远", 10}};
  const std::vector<GuildContributionRow> rows = GuildActivityPage::ContributionRows(entries, kLadder);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0].name, "甲");
  EXPECT_EQ(rows[1].name, "乙");
  EXPECT_EQ(rows[2].name, "丙");
  for (std::size_t i = 3; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, "虚位以待") << i;
    EXPECT_EQ(rows[i].contributionNum, 0) << i;
    EXPECT_EQ(rows[i].needNum, 1000) << i;
    EXPECT_EQ(rows[i].rankNum, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(rows[1].needNum, 3000);
  EXPECT_EQ(GuildContributionCell::ContributionText(rows[0]), "贡献9000");
  EXPECT_EQ(GuildContributionCell::ContributionText(rows[2]), "需3000贡献") << "a score of 0 shows the need";
}

TEST_F(GuildActivityPageTest, RankingAnswerFillsElevenRowsAndTheOwnLines) {
  Open();
  ASSERT_TRUE(Page() && Page()->GetContributionList());
  EXPECT_EQ(Page()->GetSelectTab(), GuildActivityPage::kTaskTab);
  EXPECT_EQ(Page()->GetContributionList()->GetCount(), 11) << "before any answer every row is unheld";
  EXPECT_EQ(Rich("myContributionRankText"), "我的排名：未上榜");
  SCTumotaRankList list;
  list.set_rank_type(GuildActivityPage::kContributionRank);
  for (int r = 1; r <= 3; ++r) {
    auto* row = list.add_rank_list();
    row->set_rank(r);
    // The braces resemble rich-text markup; the row has to carry the server's name unchanged.
    row->set_player_name("s1.{flyact;1;2}" + std::to_string(r));
    // Scores fall with rank: 300, 200, 100. The player's own rank 2 and score 200 travel in
    // separate fields of the answer.
    row->set_score(100 * (4 - r));
  }
  list.set_my_rank(2);
  list.set_my_score(200);
  h.Push(list);
  h.Step(2);
  const auto& data = Page()->GetContributionList()->GetDataList();
  ASSERT_EQ(data.size(), 11u);
  EXPECT_EQ(std::any_cast<GuildContributionRow>(data[0]).name, "s1.{flyact;1;2}1");
  EXPECT_EQ(std::any_cast<GuildContributionRow>(data[3]).name, "虚位以待");
  EXPECT_EQ(Rich("myContributionRankText"), "我的排名：2");
  EXPECT_EQ(Rich("myContributionNumText"), "我的贡献：200");
}

TEST_F(GuildActivityPageTest, TheTaskTabsRewardButtonOpensTheContributionLadder) {
  Open();
  ASSERT_TRUE(Page());
  ASSERT_FALSE(ViewManager::Instance->IsOpen(ViewName::GuildContributionRewardView));
  ASSERT_TRUE(h.Click("gotoContributionReward"));
  h.Step(4);
  auto* ladder =
      dynamic_cast<GuildContributionRewardView*>(ViewManager::Instance->GetView(ViewName::GuildContributionRewardView));
  ASSERT_TRUE(ladder && ladder->IsOpen());
  ASSERT_NE(ladder->GetList(), nullptr);
  const auto& tiers = ladder->GetList()->GetDataList();
  ASSERT_EQ(tiers.size(), 3u) << "the award set of open-server day 5";
  const GuildRewardTier first = std::any_cast<GuildRewardTier>(tiers[0]);
  EXPECT_EQ(first.first, 1);
  // Fatal, because the next line indexes the first award.
  ASSERT_FALSE(first.awards.empty()) << "a day outside every set would show empty tiers";
  EXPECT_EQ(first.awards[0].count.value_or(0), 5);
}

TEST_F(GuildActivityPageTest, TheLastTaskOfATeamShowsOneRowAndTheGoButtonTeleports) {
  Open();
  ASSERT_TRUE(Page() && Page()->GetTaskList());
  EXPECT_TRUE(Visible("completeAllTaskText")) << "no task record yet";
  SCGuildTaskInfo task;
  task.mutable_taksdata()->set_taskteamid(1);
  // Task index 1 still has a successor in team 1, so the list holds the current task and the next
  // one. Index 3 is the last of the team and leaves a single row.
  task.mutable_taksdata()->set_taskidindex(1);
  task.mutable_taksdata()->set_progressnum(12);
  h.Push(task);
  h.Step(2);
  EXPECT_FALSE(Visible("completeAllTaskText"));
  ASSERT_EQ(Page()->GetTaskList()->GetCount(), 2);
  const auto first = std::any_cast<GuildTaskRow>(Page()->GetTaskList()->GetDataList()[0]);
  EXPECT_EQ(first.allProgressNum, 30);
  EXPECT_EQ(first.progressNum, 12);
  // The argument of GetTaskCells picks the row, 1 for the current task and 2 for the next; the
  // subscript picks the award cell within it.
  EXPECT_TRUE(Page()->GetTaskCells(2)[0]->IsVisible());

  task.mutable_taksdata()->set_taskidindex(3);
  h.Push(task);
  h.Step(2);
  EXPECT_EQ(Page()->GetTaskList()->GetCount(), 1);
  EXPECT_TRUE(Page()->GetTaskCells(1)[0]->IsVisible());
  EXPECT_FALSE(Page()->GetTaskCells(1)[1]->IsVisible()) << "the last task has one award";
  EXPECT_FALSE(Page()->GetTaskCells(2)[0]->IsVisible()) << "no next task, no next awards";
  ASSERT_TRUE(h.Click("gotoKillBossBtn"));
  const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].tele_id(), 9103);
}

TEST_F(GuildActivityPageTest, TheBossTabDefaultsToTheLastOpenCardAndARunningFightPinsTheSelection) {
  // Sent before the page exists, so the page has to build its first view from the stored state.
  // Clearance 2 makes card 3 the last open one, which is the boss selected below.
  BossState(1, 0, 2, std::nullopt, std::nullopt);
  Open();
  ASSERT_TRUE(Page());
  Page()->UpdateData(nlohmann::json{{"all", true}, {"link_open", {{"open_index", 2}}}});
  EXPECT_EQ(Page()->GetSelectTab(), GuildActivityPage::kBossTab) << "the link selects the boss tab";
  EXPECT_TRUE(Visible("guildBossPane"));
  EXPECT_FALSE(Visible("guildTaskPane"));
  ASSERT_TRUE(Page()->GetSelectBoss());
  EXPECT_EQ(Page()->GetSelectBoss()->index, 3);
  EXPECT_TRUE(Visible("openActivityBossBtn"));
  EXPECT_TRUE(View()->GetNode<engine::Button>("openActivityBossBtn")->IsEnabled());
  EXPECT_EQ(Text("bossNumText"), "今日可开启：2/2");
  ASSERT_TRUE(h.Click("openActivityBossBtn"));
  ASSERT_EQ(h.Sent<CSOpenGuildBoss>().size(), 1u);
  EXPECT_EQ(h.Sent<CSOpenGuildBoss>()[0].index(), 3);

  // Boss 2's fight runs: the others lock and choosing one chooses boss 2 again.
  BossState(2, 1, 2, 2, 120);
  Page()->GetBossList()->SelectIndex(1);
  EXPECT_EQ(Page()->GetSelectBoss()->index, 2);
  EXPECT_TRUE(Visible("gotoActivityBossBtn"));
  EXPECT_FALSE(Visible("openActivityBossBtn"));
  EXPECT_TRUE(Page()->GetTabbar()->GetToggle(2)->GetRemind());
  EXPECT_EQ(Text("bossNumText"), "剩余时间：" + TimeUtil::FormatSecond(120));
  ASSERT_TRUE(h.Click("gotoActivityBossBtn"));
  EXPECT_EQ(h.Sent<CSEnterGuildBossMap>().size(), 1u);

  // A redraw 30 s on counts to the same end.
  h.Advance(30);
  // The event redraws the page without a new server message. The countdown is tied to a fixed end,
  // so it shows 120 - 30 = 90 seconds and does not restart at 120.
  GlobalEventSystem::Fire(GuildEventType::Guild_Boss_Goto_Num_BACK);
  EXPECT_EQ(Text("bossNumText"), "剩余时间：" + TimeUtil::FormatSecond(90));

  // Every opening used: the open button shows disabled.
  BossState(3, 2, 2, std::nullopt, std::nullopt);
  Page()->GetBossList()->SelectIndex(1);
  EXPECT_TRUE(Visible("openActivityBossBtn"));
  EXPECT_FALSE(View()->GetNode<engine::Button>("openActivityBossBtn")->IsEnabled());
  EXPECT_EQ(Text("bossNumText"), "今日可开启：0/2");
  EXPECT_FALSE(Page()->GetTabbar()->GetToggle(2)->GetRemind());

  // A member sees the hint, not the button.
  Post(SOCIAL_MASK_DEF::GUILD_COMMON);
  BossState(1, 0, 2, std::nullopt, std::nullopt);
  EXPECT_FALSE(Visible("openActivityBossBtn"));
  EXPECT_TRUE(Visible("openMessageText"));
  EXPECT_EQ(Text("bossMessageText"), "会长或副会长可开启首领");
}

TEST_F(GuildActivityPageTest, TheTaskTabBeforeItsDayTurnsToTheBossTabWithAFloat) {
  // Set before opening, because the page chooses its first tab from the day.
  OtherData::Instance->open_server_day = 1;
  Open();
  ASSERT_TRUE(Page());
  EXPECT_EQ(Page()->GetSelectTab(), GuildActivityPage::kBossTab);
  // Counted after opening, so only the float caused by the tab choice is measured.
  const std::size_t floats = FloatedErrorTexts().size();
  Page()->GetTabbar()->SelectIndex(GuildActivityPage::kTaskTab);
  EXPECT_EQ(Page()->GetSelectTab(), GuildActivityPage::kBossTab);
  ASSERT_EQ(FloatedErrorTexts().size(), floats + 1);
  EXPECT_EQ(FloatedErrorTexts().back(), "行会任务尚未开启");
}

}  // namespace
