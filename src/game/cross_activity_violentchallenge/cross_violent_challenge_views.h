/*
 * Declares a main window that keeps no state of its own and a ranking window that keeps its lists,
 * tabbar and event bindings, plus the structs their rows are made from. The award entry and the
 * rank line both embed a ViolentChallengeRewardRow by value and add the player's flags, so one
 * band of rewards can feed either list. Two row classes at fixed sizes draw them.
 */
#pragma once
// The violent challenge's windows: the main window (enter, ranking, rules) and the rank window
// (rewards by band with the claim on the player's band, and the score ranking).
#include <memory>
#include <string>
#include <vector>

#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "game/common/common_struct.h"
#include "runtime/event_system.h"

struct ViolentChallengeRewardRow {
  int low = 0;
  int high = 0;
  std::vector<AwardRecord> awards;
};
struct ViolentChallengeAwardEntry {
  ViolentChallengeRewardRow config;
  bool isSelf = false;
  int state = 0;
};
struct ViolentChallengeRankLine {
  ViolentChallengeRewardRow config;
  int rankNum = 0;
  std::string roleName;
  std::int64_t score = 0;
  bool isSelf = false;
  int state = 0;
};

class CrossViolentChallengeView : public XuiBaseView {
 public:
  CrossViolentChallengeView();
  ~CrossViolentChallengeView() override;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void CloseCallBack() override;
};

class CrossViolentChallengeAwardItem : public LayoutCell {
 public:
  // The layout is taken by value and moved on, so the caller's own json stays as it was.
  explicit CrossViolentChallengeAwardItem(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {600, 100}) {}
  const char* Kind() const override { return "CrossViolentChallengeAwardItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // Left empty on purpose: a selected row gets no highlight.
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> items_;
};

class CrossViolentChallengeRankItem : public LayoutCell {
 public:
  explicit CrossViolentChallengeRankItem(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {600, 44}) {}
  const char* Kind() const override { return "CrossViolentChallengeRankItem"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class CrossViolentChallengeRankView : public XuiBaseView {
 public:
  // This is a minimum, not a cap: by the rule given for Positions, a row covering 18 to 25 runs on
  // past 20.
  static constexpr int kLeastPositions = 20;
  static std::vector<ViolentChallengeRewardRow> RewardRows();
  // Position p tied to the row covering it; a row starting within the first 20 expands whole.
  static std::vector<ViolentChallengeRewardRow> Positions(const std::vector<ViolentChallengeRewardRow>& rows);

  CrossViolentChallengeRankView();
  ~CrossViolentChallengeRankView() override;
  int GetTab() const { return tab_index; }
  // The pointer is borrowed; the window keeps ownership, and it is null while no list is held.
  ListView* GetRankList() const { return rank_list_.get(); }
  ListView* GetAwardList() const { return award_list_.get(); }
  ViewTabbar& GetTabbar() { return tabbar_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Refresh();
  // An empty count means none was given, which differs from a count of 0.
  void UpdateDot(std::optional<int> count = std::nullopt);
  int tab_index = 1;
  // Empty until positions are stored, so a stored but empty list can be told apart.
  std::optional<std::vector<ViolentChallengeRewardRow>> positions_;
  std::unique_ptr<ListView> rank_list_, award_list_;
  ViewTabbar tabbar_;
  ScopedBinding data_binding_, remind_binding_;
};
