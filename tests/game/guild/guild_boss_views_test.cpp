/*
 * Exercises the guild boss windows: the damage ranking with its inspire panel, the boss tip, and
 * the reward ladders for damage and contribution. Most tests push a server message or open a
 * window through the ViewManager, step the harness so that the window can build and refresh, and
 * then read its nodes, lists and cells. Expected wording mostly comes from the language tables,
 * while item ids, counts and tier bounds are fixed numbers that depend on the shipped
 * configuration. The static tier and text functions are also called directly, without a window.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/fuben/fuben_view/fuben_inspire_views.h"
#include "game/guild/cell/guild_boss_cells.h"
#include "game/guild/guild_child_view/guild_activity_page.h"
#include "game/guild/guild_child_view/guild_boss_views.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "guild.pb.h"
#include "runtime/format_text.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"
#include "tumota.pb.h"
#include "support/list_lead.h"

namespace {

// Ladder texts as the language file words them.
std::string NumText(int n) { return Language::Get("Guild", "ContributionRankNumText", n).value_or("?"); }

// Joins the segments of a rich text into one string. A missing node gives an empty string, so a
// check for non-empty text also proves that the node is there.
std::string Plain(const engine::RichText* r) {
  std::string out;
  if (r)
    for (const auto& seg : r->GetElements()) out += seg.text;
  return out;
}

class GuildBossViewsTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  // The extra steps give a window opened by the message time to build before its nodes are read.
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step(3);
  }
  // The result is null when no view of that name exists or when it has another type, so tests
  // assert on it before use.
  template <class V>
  V* View(std::string_view name) {
    return dynamic_cast<V*>(ViewManager::Instance->GetView(name));
  }
  // Accepts a null view and answers with a placeholder, which keeps a window that failed to appear
  // distinct from one showing an empty text.
  std::string Text(XuiBaseView* v, const char* name) {
    auto* t = v ? v->GetNode<engine::Text>(name) : nullptr;
    return t ? t->GetString() : "<none>";
  }
  bool Visible(XuiBaseView* v, const char* name) {
    engine::Node* n = v ? v->GetNode(name) : nullptr;
    return n && n->IsVisible();
  }
  // Activity state 1 opens the ranking window and 0 closes it. An own rank of 0 means not ranked,
  // and the rows carry ranks 1 to the given count with names numbered to match.
  void Ranking(int state, int mine, int rows, int boss = 60101) {
    SCBossInjureRankingList msg;
    msg.set_activity_state(state);
    msg.set_my_ranking(mine);
    msg.set_boss_id(boss);
    for (int i = 1; i <= rows; ++i) {
      auto* r = msg.add_rankinglist();
      r->set_rank(i);
      r->set_role_name("s1.勇士" + std::to_string(i));
    }
    Push(msg);
  }
};

TEST_F(GuildBossViewsTest, LadderRankTextByTierShapeAndLadder) {
  // A tier is its first rank, last rank, awards and type, where type 2 marks the last tier of a
  // damage ladder. One rank alone uses text 1. A last tier uses text 3 with only its lower bound,
  // so 11 to 50 prints 11. Other ranges use text 2 with both ends.
  struct Case {
    GuildRewardTier tier;
    std::string want;
  } cases[] = {
      {{1, 1, {}, 1}, FormatText(NumText(1), 1)},
      {{1, 1, {}, 2}, FormatText(NumText(1), 1)},  // a lone rank wins over being last
      {{11, 50, {}, 2}, FormatText(NumText(3), 11)},
      {{4, 10, {}, 1}, FormatText(NumText(2), 4, 10)},
  };
  for (const Case& c : cases) EXPECT_EQ(GuildRewardTierCell::RankText(c.tier), c.want) << c.want;
}

TEST_F(GuildBossViewsTest, RankWordsFallBackToTheNumber) {
  EXPECT_EQ(GuildRankWord(1), Language::Get("StrenfthFb", "Num", 1).value_or("?"));
  // Rank 99 has no word in the language table, so the plain number is used.
  EXPECT_EQ(GuildRankWord(99), "99");
}

TEST_F(GuildBossViewsTest, DamageRankingOpensFillsTogglesAndClosesWithItsInspire) {
  // An active fight with no rows yet still opens the window: the first-place line stays empty and
  // the own line says not ranked.
  Ranking(1, 0, 0);
  auto* v = View<GuildBossRankingView>(ViewName::GuildBossRanking);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(v->IsOpen());
  ASSERT_NE(GuildCtrl::Instance->GetBossInspireView(), nullptr);
  EXPECT_TRUE(GuildCtrl::Instance->GetBossInspireView()->IsOpen());
  EXPECT_EQ(Text(v, "txt_first_ranking"), "");
  EXPECT_EQ(Text(v, "txt_my_ranking"), Language::Text("Guild", "WeiShangBang"));
  EXPECT_TRUE(v->GetRankList()->GetDataList().empty());
  // The first three tiers' first awards, one a cell.
  ASSERT_EQ(v->GetRewardCells().size(), 3u);
  ASSERT_NE(v->GetRewardCells()[0]->GetItem(), nullptr);
  EXPECT_EQ(v->GetRewardCells()[0]->GetItem()->item_id, 1003);

  Ranking(1, 5, 6);
  EXPECT_EQ(Text(v, "txt_first_ranking"), FormatText(Language::Text("Guild", "BossFirstRanking"), "s1.勇士1"));
  EXPECT_EQ(Text(v, "txt_my_ranking"), FormatText(Language::Text("Guild", "MyRanking"), 5));
  EXPECT_EQ(v->GetRankList()->GetDataList().size(), 6u);

  // The list toggle swaps the list and the own rank; the panel toggle folds the whole panel.
  EXPECT_FALSE(Visible(v, "layout_rankinglist"));
  ASSERT_TRUE(h.Click("btn_toggle_list"));
  h.Step();
  EXPECT_TRUE(Visible(v, "layout_rankinglist"));
  EXPECT_FALSE(Visible(v, "layout_my_rank"));
  // GetItemAt counts from 1, unlike the data list.
  BaseRender* first = v->GetRankList()->GetItemAt(1);
  BaseRender* second = v->GetRankList()->GetItemAt(2);
  ASSERT_TRUE(first && second);
  // The distance between two neighbours is one line height plus the gap. The absolute value makes
  // the check independent of which way the y axis runs.
  EXPECT_DOUBLE_EQ(std::abs(first->GetPosition().y - second->GetPosition().y), GuildBossRankingRender::kH + 10)
      << "the rank lines lie 10 apart";
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(v->GetRankList()), 3) << "the first line sits 3 inside the list";
  ASSERT_TRUE(h.Click("btn_toggle_panel"));
  h.Step();
  EXPECT_FALSE(Visible(v, "layout_data"));
  ASSERT_TRUE(h.Click("btn_toggle_panel"));
  h.Step();
  EXPECT_TRUE(Visible(v, "layout_data"));
  EXPECT_TRUE(Visible(v, "layout_rankinglist")) << "the panel toggle leaves the list toggle's choice";
  ASSERT_TRUE(h.Click("btn_toggle_list"));
  h.Step();
  EXPECT_FALSE(Visible(v, "layout_rankinglist"));
  EXPECT_TRUE(Visible(v, "layout_my_rank"));

  // State 0 ends the activity, and the inspire window has to go together with the ranking it was
  // opened with.
  Ranking(0, 0, 0);
  EXPECT_FALSE(v->IsOpen());
  EXPECT_FALSE(GuildCtrl::Instance->GetBossInspireView()->IsOpen());
}

// Each of the three cells is one tier: a tier without awards leaves its cell empty and the
// next tier's award stays in its own cell.
TEST_F(GuildBossViewsTest, ARankingTierWithoutAwardsLeavesItsCellEmpty) {
  ScopedNamedTable table("CommonBossHurtAwardCfg");
  // A copy, so the edit below does not touch the original table.
  nlohmann::json cfg = *table.Original();
  ASSERT_TRUE(cfg.contains("60101"));
  // Index 1 is the second tier. The changed table is installed before the ranking message, because
  // the window fills its cells when that message arrives.
  cfg["60101"]["rankAwards"][1]["awards"] = nlohmann::json::array();
  table.Set(std::make_shared<const nlohmann::json>(cfg));
  Ranking(1, 0, 0);
  auto* v = View<GuildBossRankingView>(ViewName::GuildBossRanking);
  ASSERT_TRUE(v && v->IsOpen());
  const auto& cells = v->GetRewardCells();
  ASSERT_EQ(cells.size(), 3u);
  ASSERT_NE(cells[0]->GetItem(), nullptr);
  EXPECT_EQ(cells[0]->GetItem()->num, 3) << "tier 1: 1003 x3";
  EXPECT_EQ(cells[1]->GetItem(), nullptr) << "tier 2 has no awards";
  // Tiers 1 and 3 award the same item, so the count is what tells them apart: 3 in the first cell,
  // 1 in the third.
  ASSERT_NE(cells[2]->GetItem(), nullptr);
  EXPECT_EQ(cells[2]->GetItem()->item_id, 1003);
  EXPECT_EQ(cells[2]->GetItem()->num, 1) << "tier 3's award, not tier 4's";
}

TEST_F(GuildBossViewsTest, RankingLinesUseTheRankWordAndTheName) {
  GuildBossRank r{2, "s1.乙"};
  EXPECT_EQ(GuildBossRankingRender::LineText(r),
            FormatText(Language::Text("Guild", "BossRanking"), GuildRankWord(2), "s1.乙"));
}

TEST_F(GuildBossViewsTest, BossTipShowsTheBossAndItsGoLeadsToTheBossTabOnlyWhenAllowed) {
  SCGuildActivityBossState boss;
  // Type 1 with state 2 announces a fight that has begun, and this message is what opens the tip.
  // The boss index is a position in the guild's boss table, not a monster id.
  boss.set_type(1);
  boss.set_state(2);
  boss.set_bossindex(2);
  Push(boss);
  auto* tip = View<GuildBossRefreshTipsView>(ViewName::GuildBossRefreshTipsView);
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(tip->IsOpen());
  EXPECT_EQ(Text(tip, "bossNameText"), "行会魔王") << "the name without its digits";
  ASSERT_EQ(tip->GetItems().size(), 2u);
  ASSERT_NE(tip->GetItems()[0]->GetCell()->GetItem(), nullptr);
  EXPECT_EQ(tip->GetItems()[0]->GetCell()->GetItem()->item_id, 1040);
  EXPECT_EQ(tip->GetItems()[1]->GetCell()->GetItem()->item_id, 1003);

  // A position without a row keeps what the tip shows.
  ViewManager::Instance->FlushView(ViewName::GuildBossRefreshTipsView, 0, "bossIndex", nlohmann::json::array({9}));
  h.Step(2);
  EXPECT_EQ(Text(tip, "bossNameText"), "行会魔王");

  // Refuses only the guild window. The go button then closes the tip but opens nothing.
  ViewManager::Instance->RegisterCheckFunOpen([](std::string_view view, std::optional<int>) {
    return ViewManager::FunOpenAnswer{view != ViewName::Guild, ""};
  });
  ASSERT_TRUE(h.Click("goBtn"));
  h.Step(2);
  EXPECT_FALSE(tip->IsOpen());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Guild));

  // Lifts the refusal set above. The guild name, level, guild id and server day that follow meet
  // the activity tab's own conditions, so the second click can get through.
  test_support::OpenEveryWindow();
  SCGuildDetailedInfo info;  // the activity tab opens from guild level 2
  info.mutable_info()->set_guild_name("龙腾");
  info.mutable_info()->set_cur_guild_level(2);
  Push(info);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 7);
  OtherData::Instance->open_server_day = 10;
  // The first click closed the tip, so the same message is pushed again to reopen it.
  Push(boss);
  ASSERT_TRUE(tip->IsOpen());
  ASSERT_TRUE(h.Click("goBtn"));
  h.Step(4);
  EXPECT_FALSE(tip->IsOpen());
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::Guild));
  auto* page = dynamic_cast<GuildActivityPage*>(GuildCtrl::Instance->GetView()->GetPage(TabIndex::guild_activity));
  ASSERT_NE(page, nullptr);
  // Index 2 is the boss tab, handed to the page as its link target.
  EXPECT_EQ(page->open_index, 2);
}

// Every boss of the guild table has its damage awards: the opened tip's two items and a ladder.
TEST_F(GuildBossViewsTest, EveryGuildBossHasItsTipItemsAndItsDamageLadder) {
  struct Case {
    int index, monster, first_item;
  };
  // The tip is driven by the table index and the ladder by the monster id, so each case names
  // both.
  for (const Case& c : {Case{1, 60101, 1003}, Case{2, 60102, 1040}, Case{3, 60003, 1040}, Case{4, 60004, 1040}}) {
    SCOPED_TRACE(c.monster);
    SCGuildActivityBossState boss;
    boss.set_type(1);
    boss.set_state(2);
    boss.set_bossindex(c.index);
    Push(boss);
    auto* tip = View<GuildBossRefreshTipsView>(ViewName::GuildBossRefreshTipsView);
    ASSERT_TRUE(tip && tip->IsOpen());
    ASSERT_EQ(tip->GetItems().size(), 2u);
    ASSERT_NE(tip->GetItems()[0]->GetCell()->GetItem(), nullptr);
    EXPECT_EQ(tip->GetItems()[0]->GetCell()->GetItem()->item_id, c.first_item);
    EXPECT_NE(tip->GetItems()[1]->GetCell()->GetItem(), nullptr);
    EXPECT_FALSE(GuildBossHitRewardView::BossTiers(c.monster).empty());
    // Closing the tip here means the open check in the next pass can succeed only if the new
    // message opened it.
    tip->Close();
    h.Step(2);
  }
}

TEST_F(GuildBossViewsTest, DamageLadderTiersTheBossesRowAndFollowsTheOwnRank) {
  // Boss 60101 has four tiers. The third covers ranks 4 to 10 as an ordinary range, and only the
  // fourth carries type 2. An unknown monster gives an empty ladder instead of failing.
  std::vector<GuildRewardTier> tiers = GuildBossHitRewardView::BossTiers(60101);
  ASSERT_EQ(tiers.size(), 4u);
  EXPECT_EQ(tiers[2].first, 4);
  EXPECT_EQ(tiers[2].last, 10);
  EXPECT_EQ(tiers[2].type, 1);
  EXPECT_EQ(tiers[3].type, 2);
  EXPECT_TRUE(GuildBossHitRewardView::BossTiers(12345).empty());

  ViewManager::Instance->Open(ViewName::GuildBossHitRewardView);
  // The boss id reaches the window through a refresh after opening, not through the open call
  // itself.
  ViewManager::Instance->FlushView(ViewName::GuildBossHitRewardView, 0, "bossId", nlohmann::json::array({60101}));
  h.Step(4);
  auto* v = View<GuildBossHitRewardView>(ViewName::GuildBossHitRewardView);
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v->GetList(), nullptr);
  ASSERT_EQ(v->GetList()->GetDataList().size(), 4u);
  // Opening the window asks the server for rank list 19, the damage ranking. Until an answer
  // comes, the own line uses the not-ranked wording.
  ASSERT_FALSE(h.Sent<CSTumotaRankReq>().empty());
  EXPECT_EQ(h.Sent<CSTumotaRankReq>().back().rank_type(), 19);
  EXPECT_EQ(Plain(v->GetNode<engine::RichText>("myRankNum_hit")),
            Language::Get("Guild", "ContributionRankText", 2).value_or("?"));
  // Six awards show four; one shows one.
  auto* first = dynamic_cast<GuildRewardTierCell*>(v->GetList()->GetItemAt(1));
  ASSERT_NE(first, nullptr);
  int shown = 0;
  for (const auto& c : first->GetItems()) shown += c->IsVisible() ? 1 : 0;
  EXPECT_EQ(shown, 4);
  auto* third = dynamic_cast<GuildRewardTierCell*>(v->GetList()->GetItemAt(3));
  ASSERT_NE(third, nullptr);
  shown = 0;
  for (const auto& c : third->GetItems()) shown += c->IsVisible() ? 1 : 0;
  EXPECT_EQ(shown, 1);

  // The answer must carry the same rank type, 19, to reach this window; its rank 7 then replaces
  // the not-ranked text.
  SCTumotaRankList answer;
  answer.set_rank_type(19);
  answer.set_my_rank(7);
  Push(answer);
  EXPECT_EQ(Plain(v->GetNode<engine::RichText>("myRankNum_hit")),
            FormatText(Language::Get("Guild", "ContributionRankText", 1).value_or("?"), 7));

  // No boss id: an empty ladder, the own line still there.
  ViewManager::Instance->FlushView(ViewName::GuildBossHitRewardView);
  h.Step(2);
  EXPECT_TRUE(v->GetList()->GetDataList().empty());
  EXPECT_FALSE(Plain(v->GetNode<engine::RichText>("myRankNum_hit")).empty());
}

TEST_F(GuildBossViewsTest, ContributionLadderTakesTheDaysAwardSet) {
  // The open-server day selects the award set: the first tier's first award counts 5 on day 3 and
  // 8 on day 8. Day 0 belongs to no set, so any tiers returned for it have no awards.
  const std::vector<GuildRewardTier> early = GuildContributionRewardView::DayTiers(3);
  ASSERT_EQ(early.size(), 3u);
  ASSERT_EQ(early[0].awards.size(), 2u);
  EXPECT_EQ(early[0].awards[0].count.value_or(0), 5);
  EXPECT_EQ(GuildContributionRewardView::DayTiers(8)[0].awards[0].count.value_or(0), 8);
  for (const GuildRewardTier& t : GuildContributionRewardView::DayTiers(0)) EXPECT_TRUE(t.awards.empty());
  // The last contribution tier keeps the range text.
  EXPECT_EQ(GuildRewardTierCell::RankText(early.back()), FormatText(NumText(2), 4, 10));

  // Rank type 18 is the contribution ranking. The answer arrives before the window opens, so the
  // own line has to come from the stored rank.
  SCTumotaRankList answer;
  answer.set_rank_type(18);
  answer.set_my_rank(3);
  Push(answer);
  ViewManager::Instance->Open(ViewName::GuildContributionRewardView);
  h.Step(4);
  auto* v = View<GuildContributionRewardView>(ViewName::GuildContributionRewardView);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->GetList()->GetDataList().size(), 3u);
  EXPECT_EQ(Plain(v->GetNode<engine::RichText>("myRankNum")),
            FormatText(Language::Get("Guild", "ContributionRankText", 1).value_or("?"), 3));
}

}  // namespace
