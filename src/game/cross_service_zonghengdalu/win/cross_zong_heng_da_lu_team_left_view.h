#pragma once
// The camp standing window: eight lines about the player's camp and the player, the camp's and
// the player's rank rewards with a claim each, a walk to the camp's NPC and the awards tab.
#include <array>
#include <optional>
#include <vector>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class CrossZongHengDaLuTeamLeftView : public XuiBaseView {
 public:
  static constexpr int kCells = 6;
  static constexpr double kCellGap = 80;

  // What one reward part shows: the threshold text or the panel with its rewards (nothing found
  // leaves the cells as they are), and the claim by state.
  struct Part {
    bool text = false;
    std::optional<std::vector<AwardRecord>> awards;
  };
  // The camp part: the score against CampRankAwardNeed, the tier by the camp's rank.
  static Part CampPart(std::int64_t team_score, int team_rank);
  // The player part: rank 0 is off the list.
  static Part PlayerPart(int rank);

  CrossZongHengDaLuTeamLeftView();
  ~CrossZongHengDaLuTeamLeftView() override;
  BaseCell* GetCell(bool team, int n) const;
  void OnGo();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  void FlushRoleLines();
  void FlushRewards();
  void FlushPart(bool team, const Part& part, int need, int state);
  std::array<engine::RefPtr<BaseCell>, kCells> team_cells_{};
  std::array<engine::RefPtr<BaseCell>, kCells> my_cells_{};
  std::vector<ScopedBinding> bindings_;
};
