#pragma once
// The personal-boss tab: the bosses open to the role, the chosen one's model, entry lines,
// rewards and cool-down, and the go button into its private instance.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/boss/boss_data.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BossPersonalPage : public TabPage {
 public:
  static constexpr int kAwardCells = 6;
  static constexpr double kCellStep = 100;
  static constexpr int kGoEffect = 11;

  ~BossPersonalPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // The listed bosses, and the row the page selects among them (from 1).
  static std::vector<PersonalBossRow> ListedRows(const std::vector<PersonalBossRow>& all, int circle, int level,
                                                 int open_day, int combind_day);
  static int PickRow(const std::vector<PersonalBossRow>& rows, const BossData& data, int level);
  // The two lines of the requirement text; the cost line is empty without costs or privilege.
  static std::string LevelLine(const PersonalBossRow& row, int circle, int level);
  static std::string CostLine(const PersonalBossRow& row);

  void SelectRow(const PersonalBossRow& row);
  void FlushCd();
  ListView* GetList() const { return list_.get(); }
  engine::Node* GetFirstRowView() const { return list_ ? list_->GetItemAt(1) : nullptr; }
  const std::optional<PersonalBossRow>& GetSelected() const { return selected_; }
  double GetCdLeft() const { return cd_left_; }
  const std::vector<engine::RefPtr<BaseCell>>& GetAwardCells() const { return cells_; }
  void OnClickGo();

 private:
  void Tick();
  void SetGoVisible(bool on);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<ModelAnimate> model_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  std::optional<PersonalBossRow> selected_;
  double cd_left_ = 0;
  TimerHandle timer_;
  ScopedBinding cd_evt_;
  engine::RefPtr<engine::Node> go_effect_;
};
