#pragma once
// The world-boss tab: the tiers the server age allows, the selected tier's scenes with their
// living bosses, entry conditions, best marks and go buttons, and the tier's awards.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/boss/cell/boss_cells.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BossData;

class BossWorldPage : public TabPage {
 public:
  static constexpr double kSelectDelay = 0.1;
  static constexpr double kRebuildDelay = 0.5;
  static constexpr double kGuideDelay = 0.2;
  static constexpr int kAwardCells = 6;

  ~BossWorldPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // The tier rows of indexes 1..100 open on that day and merge-day count.
  static std::vector<BossBtnRow> BuildTierRows(BossData& data, int open_day, int combind_day);
  // The order key of a listed scene: met teleports first, living bosses first, then by circle,
  // level and position.
  static std::int64_t OrderKey(const WorldBossScene& s, bool met, std::optional<std::pair<int, int>> circle_level);
  struct RoleNow {
    int open_day = 0;
    int combind_day = 0;
    int circle = 0;
    int level = 0;
    int vip = 0;
  };
  // The listed scenes of a tier in order, with their keys and best marks.
  static std::vector<WorldBossScene> BuildSceneRows(const BossData& data, int tier, const RoleNow& role);

  void ShowRight(int tier);
  void RebuildTiers();
  void OnSelectTier(BossBtnCell* cell);
  int GetSelectIndex() const { return select_index; }
  ListView* GetTierList() const { return tier_list_.get(); }
  ListView* GetSceneList() const { return scene_list_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetAwardCells() const { return cells_; }
  int RebuildCount() const { return rebuilds_; }

 private:
  void OnWorldBossDataChange(int boss_type);
  void ScheduleGuide(int tier);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> tier_list_;
  std::unique_ptr<ListView> scene_list_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  int select_index = 1;
  std::optional<BossBtnRow> select_data;
  TimerHandle select_timer_, rebuild_timer_, guide_timer_;
  ScopedBinding data_evt_;
  int rebuilds_ = 0;
};
