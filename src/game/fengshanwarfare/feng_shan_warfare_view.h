#pragma once
// The nation war's main window (the union's score and tanks, every union's tanks, the rules, the
// way to the battlefield and to the score window) and the tank master window (take a tank).
#include <cstdint>
#include <memory>
#include <string>

#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

// The union name of an id; "--" (one log line) for an id the names lack.
std::string FengShanWarfareUnionName(int country_id);

class FengShanWarfareOtherCell : public LayoutCell {
 public:
  explicit FengShanWarfareOtherCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {580, 40}) {}
  const char* Kind() const override { return "FengShanWarfareOtherCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class FengShanWarfareView : public XuiBaseView {
 public:
  static constexpr double kRuleWidth = 580;
  static constexpr double kRuleFont = 20;

  FengShanWarfareView();
  ~FengShanWarfareView() override;

  // What `needNumText` shows for a score: the distance to the first `TankAdd` threshold above it,
  // or `MaxTankText` when none is.
  static std::string NeedText(std::int64_t hao_yi_num);
  ListView* GetOtherList() const { return other_list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void UpdataPane();
  std::unique_ptr<ListView> other_list_;
  ScopedBinding data_binding_;
};

class TankMasterView : public XuiBaseView {
 public:
  TankMasterView();
  ~TankMasterView() override;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void UpdataPane();
  ScopedBinding tank_binding_;
};
