#pragma once
// The secret-key treasure: a pool of 49 numbers in 7 columns drawn with keys (bought at a rising
// price once none is left) or by a chosen number, its 16 line awards, the secret awards of line
// counts and the events that earn keys.
#include <memory>
#include <vector>

#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_set_window.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/common/num_keypad.h"
#include "game/common/number_bar.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BackStageActSecretKeyNumRender : public BaseRender {
 public:
  static constexpr double kW = 60;
  static constexpr double kH = 56;
  const char* Kind() const override { return "BackStageActSecretKeyNumRender"; }
  NumberBar* GetBar() const { return bar_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<NumberBar> bar_;
};

class BackStageActSecretKeyLineAwardRender : public BaseRender {
 public:
  static constexpr double kW = 60;
  static constexpr double kH = 60;
  const char* Kind() const override { return "BackStageActSecretKeyLineAwardRender"; }
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
};

class BackStageSecretKeyEvtRender : public BaseRender {
 public:
  static constexpr double kW = 400;
  static constexpr double kH = 40;
  const char* Kind() const override { return "BackStageSecretKeyEvtRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class BackStageSecretKeySecretAwardRender : public BaseRender {
 public:
  static constexpr double kW = 440;
  static constexpr double kH = 100;
  static constexpr double kCellW = 80;
  static constexpr double kGap = 2;
  ~BackStageSecretKeySecretAwardRender() override;
  const char* Kind() const override { return "BackStageSecretKeySecretAwardRender"; }
  void SetAwardCells(const std::vector<ItemDataWrapper>& awards);
  engine::Node* GetContainer() const { return container_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetCells() const { return cells_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void CreateCellsContainer();
  engine::RefPtr<engine::Layout> container_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class BackStageActSecretKeyTreasure : public ActivityPage {
 public:
  static constexpr int kColumns = 7;
  static constexpr double kRowH = 58;
  static constexpr int kLines = 16;
  ~BackStageActSecretKeyTreasure() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnChouQuNum();
  void ReqChouQu();
  void OnDinChouNum();
  void OnInputNumDinChou();
  void OnKeyPadOkCallback(int number);
  void SetSmallWndsVisible(bool show, int type = 0);
  void OnHelp();
  int GetChosenNum() const { return chosen_; }
  GridScroll* GetGrid() const { return grid_.get(); }
  NumKeypad* GetKeypad() const { return keypad_.get(); }
  Alert* GetBuyAlert() const { return buy_alert_.get(); }
  ListView* GetEventList() const { return events_.get(); }
  ListView* GetSecretList() const { return secrets_.get(); }
  const std::vector<engine::RefPtr<BackStageActSecretKeyLineAwardRender>>& GetLineCells() const { return lines_; }

 private:
  void CreateChildControls();
  void InitEvent();
  void RemoveEvent();
  void SetShowInfo();
  void FlushTime();
  XuiBaseView* view_ = nullptr;
  int chosen_ = 0;
  std::unique_ptr<GridScroll> grid_;
  std::vector<engine::RefPtr<BackStageActSecretKeyLineAwardRender>> lines_;
  engine::RefPtr<NumKeypad> keypad_;
  std::unique_ptr<ListView> events_, secrets_;
  ViewPtr<Alert> buy_alert_;
  ScopedBinding binding_;
  TimerHandle timer_;
};
