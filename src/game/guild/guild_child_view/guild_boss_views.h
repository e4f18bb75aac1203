#pragma once
// The guild boss pop-ups: the damage ranking beside the fight, the tip that a fight has opened,
// and the two rank reward ladders (boss damage, task contribution).
#include <memory>
#include <vector>

#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "game/guild/cell/guild_boss_cells.h"
#include "runtime/event_system.h"

class GuildBossRankingView : public XuiBaseView {
 public:
  static constexpr int kRewardCells = 3;
  GuildBossRankingView();
  ~GuildBossRankingView() override;
  ListView* GetRankList() const { return rank_list_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetRewardCells() const { return reward_cells_; }
  bool IsListPressed() const { return list_pressed_; }
  bool IsPanelPressed() const { return panel_pressed_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void OnToggleList();
  void OnTogglePanel();

  std::unique_ptr<ListView> rank_list_;
  std::vector<engine::RefPtr<BaseCell>> reward_cells_;
  engine::RefPtr<engine::Button> toggle_list_, toggle_panel_;
  bool list_pressed_ = false, panel_pressed_ = false;
};

class GuildBossRefreshTipsView : public XuiBaseView {
 public:
  static constexpr double kItemGap = 125;
  GuildBossRefreshTipsView();
  ~GuildBossRefreshTipsView() override;
  const std::vector<engine::RefPtr<GuildBossRefreshTipsItemCell>>& GetItems() const { return items_; }
  int boss_index = 0;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void OnGo();
  std::vector<engine::RefPtr<GuildBossRefreshTipsItemCell>> items_;
};

// A rank reward ladder: tiers in a one-column list and the own place below it.
class GuildRankRewardView : public XuiBaseView {
 public:
  ListView* GetList() const { return list_.get(); }

 protected:
  // Node names differ per ladder: one layout file holds both.
  struct Names {
    const char* pane;
    const char* my_rank;
    const char* close;
  };
  GuildRankRewardView(std::string_view view_name, int layout, int rank_type, Names names);
  ~GuildRankRewardView() override;
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

  virtual RenderFactory Cells() const = 0;
  virtual double RowHeight() const = 0;
  virtual std::vector<GuildRewardTier> Tiers(const nlohmann::json& param_t) const = 0;
  // Whether a flush returns the list to its top.
  virtual bool JumpOnFlush() const = 0;
  // Whether the own line follows each ranking answer (else it is drawn on flushes only).
  virtual bool RedrawsOnRankChange() const { return false; }
  void DrawMyRank();

  int rank_type_;
  Names names_;
  std::unique_ptr<ListView> list_;
  ScopedBinding rank_change_;
};

class GuildBossHitRewardView : public GuildRankRewardView {
 public:
  static constexpr int kRankType = 19;
  GuildBossHitRewardView();
  // The damage ladder of that boss; empty for a boss without a row.
  static std::vector<GuildRewardTier> BossTiers(int boss_id);

 protected:
  void OpenCallBack() override;
  RenderFactory Cells() const override { return MakeRenderFactory<GuildBossHitRewardCell>(); }
  double RowHeight() const override { return GuildBossHitRewardCell::kH; }
  std::vector<GuildRewardTier> Tiers(const nlohmann::json& param_t) const override;
  bool JumpOnFlush() const override { return false; }
  bool RedrawsOnRankChange() const override { return true; }
};

class GuildContributionRewardView : public GuildRankRewardView {
 public:
  static constexpr int kRankType = 18;
  GuildContributionRewardView();
  // The contribution ladder with the awards of the first set covering the open-server day.
  static std::vector<GuildRewardTier> DayTiers(int open_day);

 protected:
  RenderFactory Cells() const override { return MakeRenderFactory<GuildContributionRewardCell>(); }
  double RowHeight() const override { return GuildContributionRewardCell::kH; }
  std::vector<GuildRewardTier> Tiers(const nlohmann::json& param_t) const override;
  bool JumpOnFlush() const override { return true; }
};
