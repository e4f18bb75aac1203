#pragma once
// The land war's strategy window (three strategy texts side by side) and help window (the long
// strategy text behind a rules button and the first-ranked camp's reward).
#include <array>
#include <vector>

#include "engine/ref.h"
#include "engine/text.h"
#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"

class CrossServiceZongHengDaLuView : public XuiBaseView {
 public:
  static constexpr double kTextWidth = 295;
  static constexpr double kTextHeight = 111;
  CrossServiceZongHengDaLuView();
  ~CrossServiceZongHengDaLuView() override;
  engine::RichText* GetText(int n) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::array<engine::RefPtr<engine::RichText>, 3> texts_{};
};

class CrossServiceZongHengDaLuHelpView : public XuiBaseView {
 public:
  static constexpr int kCells = 6;
  static constexpr double kStrip = 400;
  static constexpr double kTextWidth = 965;
  static constexpr double kTextHeight = 314;
  // The x of each shown cell for n rewards (400 / n apart, rounded down); none for n = 0.
  static std::vector<double> CellXs(std::size_t n);
  CrossServiceZongHengDaLuHelpView();
  ~CrossServiceZongHengDaLuHelpView() override;
  BaseCell* GetCell(int n) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::array<engine::RefPtr<BaseCell>, kCells> cells_{};
};
