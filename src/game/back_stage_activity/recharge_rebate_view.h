#pragma once
// The recharge rebate window: the day's real recharge in yuan and the rebate rows, from the open
// act's configuration or else from the client's table.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/xui_base_view.h"

// One rebate row as the window shows it, with the day's recharge it is compared with.
struct BsRebateRow {
  nlohmann::json cfg;  // {rmbRange, cond, rebateRate}
  std::int64_t today = 0;
};

class RechargeRebateCell : public BaseRender {
 public:
  static constexpr double kW = 700;
  static constexpr double kH = 70;
  static constexpr double kPercentGap = 15;
  static constexpr double kNumX = 230;
  // "500元以上" from an upper bound of 99999 on, else "100-499元".
  static std::string RangeLabel(const nlohmann::json& cfg);
  // The row's rate, 1 when missing.
  static double Rate(const nlohmann::json& cfg);
  const char* Kind() const override { return "RechargeRebateCell"; }
  NumberBar* GetRateBar() const { return bar_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<NumberBar> bar_;
};

class RechargeRebateView : public XuiBaseView {
 public:
  static constexpr int kBackEntry = 9;
  static constexpr int kFrameEntry = 10;
  static constexpr std::string_view kTable = "recharge_rebate_cfg";
  RechargeRebateView();
  ~RechargeRebateView() override;
  // The rows: the open act's configuration when it has arrived, else the client table's.
  static nlohmann::json ChosenRows();
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void InitPage();
  std::unique_ptr<ListView> list_;
};
