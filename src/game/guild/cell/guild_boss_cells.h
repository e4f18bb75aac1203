/*
 * Declares the cells of the guild boss windows and the data of a tip item. The ranking line and
 * the tip item are complete cells, while GuildRewardTierCell holds the shared layout and flush of
 * a reward tier. Its two subclasses supply just a height and a kind name, so a change to the tier
 * code shows in both ladders.
 */
#pragma once
// Rows of the guild boss windows: a damage ranking line, a reward item of the boss tip, and a
// tier of the two rank reward ladders.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/common_struct.h"
#include "game/guild/guild_data.h"

// "第一" for rank 1 and so on; the plain number past the words.
std::string GuildRankWord(int rank);

class GuildBossRankingRender : public BaseRender {
 public:
  static constexpr double kW = 228, kH = 30;
  const char* Kind() const override { return "GuildBossRankingRender"; }
  static std::string LineText(const GuildBossRank& r);
  engine::Text* GetLine() const { return line_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Text> line_;
};

struct GuildBossTipItem {
  ItemDataWrapper item;
  // Passed on to the item cell's up flag at each flush.
  bool isShowUp = false;
};

class GuildBossRefreshTipsItemCell : public BaseRender {
 public:
  static constexpr double kSize = 100;
  const char* Kind() const override { return "GuildBossRefreshTipsItemCell"; }
  // Null until CreateChild has run; the cell keeps its own reference.
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
};

class GuildRewardTierCell : public BaseRender {
 public:
  static constexpr int kMaxItems = 4;
  static constexpr double kW = 560, kItemGap = 80;
  static std::string RankText(const GuildRewardTier& tier);
  engine::Text* GetRankText() const { return rank_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetItems() const { return items_; }

 protected:
  // Protected because a tier is built through a subclass that fixes the height. CreateChild uses
  // the height for the content size, the background and the vertical centre.
  explicit GuildRewardTierCell(double h) : h_(h) {}
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  double h_;
  engine::RefPtr<engine::Text> rank_;
  // Holds kMaxItems cells after CreateChild, however many awards the tier has; the unused ones are
  // hidden.
  std::vector<engine::RefPtr<BaseCell>> items_;
};

class GuildBossHitRewardCell : public GuildRewardTierCell {
 public:
  static constexpr double kH = 82;
  GuildBossHitRewardCell() : GuildRewardTierCell(kH) {}
  const char* Kind() const override { return "GuildBossHitRewardCell"; }
};

class GuildContributionRewardCell : public GuildRewardTierCell {
 public:
  static constexpr double kH = 80;
  GuildContributionRewardCell() : GuildRewardTierCell(kH) {}
  const char* Kind() const override { return "GuildContributionRewardCell"; }
};
