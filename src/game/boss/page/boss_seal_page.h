#pragma once
// The seal-boss tab: the seal bosses, the chosen one's model, level, entry conditions, how its
// seal progress grows, rewards, the progress bar (or, once broken, the hit points) and the go
// button; beside them the row's variation bosses and the maps they stand on.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/boss/boss_data.h"
#include "game/boss/cell/boss_cells.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"

class BossSealPage : public TabPage {
 public:
  static constexpr int kAwardCells = 6;
  static constexpr double kCellStep = 100;
  static constexpr double kExplainLineSpace = 5;
  static constexpr int kGoEffect = 11;
  static constexpr int kPageIndex = 6;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // The bar percent of a progress (0 to 100); a target of 0 or less counts as reached.
  static double ProgPercent(int prog, int progress);
  static bool SealBroken(int prog, int progress) { return progress <= 0 || prog >= progress; }
  // The last MAX_HP_ADD of the monster's attributes; 0 without one.
  static std::int64_t MaxHp(const MonsterRecord& m);

  void FlushList();
  void SelectRow(int row_number);
  void FlushProg();
  void FlushVariation();
  void OnClickGo();
  void OnClickMap(int i);
  ListView* GetList() const { return list_.get(); }
  int GetSelectIndex() const { return select_index_; }
  bool IsBroken() const { return broken_; }

 private:
  const SealBossCfg* Selected() const;

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<ModelAnimate> model_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<NumberBar> level_;
  engine::RefPtr<engine::Node> go_effect_;
  std::vector<SealBossCfg> rows_;
  int select_index_ = 0;
  bool broken_ = false;
  bool first_fill_ = true;
  ScopedBinding prog_evt_;
  ScopedBinding var_evt_;
};
