/*
 * Fills the rows of the guild boss windows. Each cell creates its nodes once in CreateChild and
 * rewrites them from its current data in OnFlush, so CreateChild has to run first. The text
 * builders are static and work on a data row alone. Each flush also handles missing data by
 * blanking what an earlier row left behind.
 */
#include "game/guild/cell/guild_boss_cells.h"

#include <algorithm>

#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "runtime/format_text.h"

// A rank without an entry in the language table falls back to its digits, so a rank 57 with no
// word gives "57".
std::string GuildRankWord(int rank) { return Language::Get("StrenfthFb", "Num", rank).value_or(std::to_string(rank)); }

// ---- ranking line ----

std::string GuildBossRankingRender::LineText(const GuildBossRank& r) {
  // The template receives the rank word first and the role name second; a changed text must keep
  // that order.
  return FormatText(Language::Text("Guild", "BossRanking"), GuildRankWord(r.rank), r.role_name);
}

void GuildBossRankingRender::CreateChild() {
  SetContentSize({kW, kH});
  line_ = engine::Text::Create("", 20);
  line_->SetName("txt_boss_rank_line");
  line_->SetAnchorPoint({0, 0.5});
  line_->SetPosition(10, kH / 2);
  AddChild(line_, 1);
}

void GuildBossRankingRender::OnFlush() {
  const GuildBossRank* r = GetDataAs<GuildBossRank>();
  line_->SetString(r ? LineText(*r) : "");
}

// ---- boss tip item ----

void GuildBossRefreshTipsItemCell::CreateChild() {
  SetContentSize({kSize, kSize});
  auto bg = engine::ImageView::Create("res/xui/common/cell_bg.png");
  bg->SetName("itemBg");
  bg->SetContentSize({kSize, kSize});
  bg->SetPosition(kSize / 2, kSize / 2);
  AddChild(bg, 0);
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetAnchorPoint({0.5, 0.5});
  cell_->SetPosition(kSize / 2, kSize / 2);
  // The item cell hangs on the background, so its position is in the background's space. Both
  // squares have side 100, which puts the centre at 50, 50 in either.
  bg->AddChild(cell_, 1);
}

void GuildBossRefreshTipsItemCell::OnFlush() {
  const GuildBossTipItem* d = GetDataAs<GuildBossTipItem>();
  if (!d) {
    // The flag is reset along with the item, or a row that loses its data would keep the mark of
    // the item before it.
    cell_->ClearData();
    cell_->SetUpFlagIconVisible(false);
    return;
  }
  cell_->SetData(d->item);
  cell_->SetUpFlagIconVisible(d->isShowUp);
}

// ---- ladder tier ----

std::string GuildRewardTierCell::RankText(const GuildRewardTier& t) {
  // The single rank test comes first, so it also wins for a tier of type 2. A tier 3 to 3 prints
  // form 1 with 3, type 2 starting at 11 prints form 3 with 11 alone, and 4 to 10 prints form 2
  // with both ends.
  if (t.first == t.last) return FormatText(Language::Get("Guild", "ContributionRankNumText", 1).value_or(""), t.first);
  if (t.type == 2) return FormatText(Language::Get("Guild", "ContributionRankNumText", 3).value_or(""), t.first);
  return FormatText(Language::Get("Guild", "ContributionRankNumText", 2).value_or(""), t.first, t.last);
}

void GuildRewardTierCell::CreateChild() {
  SetContentSize({kW, h_});
  auto bg = engine::ImageView::Create("res/xui/common/bg_12.png");
  bg->SetName("img_tier_bg");
  bg->SetScale9Enabled(true);
  bg->SetContentSize({kW - 4, h_ - 4});
  bg->SetPosition(kW / 2, h_ / 2);
  AddChild(bg, 0);
  rank_ = engine::Text::Create("", 22);
  rank_->SetName("rankNumText");
  rank_->SetPosition(90, h_ / 2);
  AddChild(rank_, 1);
  auto pane = engine::Node::Create();
  pane->SetName("itemPane");
  pane->SetPosition(200, h_ / 2);
  AddChild(pane, 1);
  // The cells are made once, hidden, and reused by each flush. With a gap of 80 their centres lie
  // at 40, 120, 200 and 280 inside the pane, which is 240 to 480 in the row.
  for (int i = 0; i < kMaxItems; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetAnchorPoint({0.5, 0.5});
    cell->SetScale(0.85);
    cell->SetPosition(i * kItemGap + kItemGap / 2, 0);
    cell->SetVisible(false);
    pane->AddChild(cell, 1);
    items_.push_back(cell);
  }
}

void GuildRewardTierCell::OnFlush() {
  const GuildRewardTier* t = GetDataAs<GuildRewardTier>();
  rank_->SetString(t ? RankText(*t) : "");
  const std::vector<ItemDataWrapper> items = t ? ItemData::AwardsToItems(t->awards) : std::vector<ItemDataWrapper>{};
  // Runs over the cells, not the awards: two awards fill the first two cells and clear the other
  // two, and a fifth award is not drawn.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const bool shown = i < items.size();
    items_[i]->SetVisible(shown);
    if (shown) {
      items_[i]->SetData(items[i]);
    } else {
      items_[i]->ClearData();
    }
  }
}
