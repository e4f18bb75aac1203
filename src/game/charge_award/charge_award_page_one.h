#pragma once
// Tab 1 of the charge-welfare window: the daily limited charge. The targets of the current
// group as buttons, the selected target's notice and awards, how much is still to recharge for
// it, and a button that leads to the recharge shop or claims the current target.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/node.h"
#include "game/charge/charge_every_day_data.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"

class EveryDayChargeBtnRender : public BaseRender {
 public:
  static constexpr double kW = 150;
  static constexpr double kH = 56;
  const char* Kind() const override { return "EveryDayChargeBtnRender"; }
  void SetSelectedTarget(bool on);
  bool IsRemindShown() const { return remind_ && remind_->IsVisible(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::Text> name_;
  engine::RefPtr<engine::ImageView> remind_;
  bool selected_ = false;
};

class ChargeAwardPageOne : public TabPage {
 public:
  static constexpr int kCells = 5;
  static constexpr double kBtnSpace = 20;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // Rebuilds the buttons from the record and selects the current target (else the first).
  void FillButtons();
  void Select(int target);
  void OnClickBtn();
  int GetSelected() const { return selected_; }
  EveryDayChargeBtnRender* GetButton(int target) const;
  const std::vector<engine::RefPtr<EveryDayChargeBtnRender>>& Buttons() const { return buttons_; }
  std::int64_t GetNeedNum() const { return needNum; }
  BaseCell* GetCell(int i) const {
    return i >= 1 && i <= static_cast<int>(cells_.size()) ? cells_[i - 1].get() : nullptr;
  }

  // Diamonds still to recharge for a target, at least 0.
  static std::int64_t NeedNum(std::int64_t gold, std::int64_t gold_num);

 private:
  void Refresh();
  int CurrentTarget() const;

  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<EveryDayChargeBtnRender>> buttons_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<NumberBar> need_bar_;
  EventHandle evt_ = 0;
  int selected_ = 0;
  std::int64_t needNum = 0;
};
