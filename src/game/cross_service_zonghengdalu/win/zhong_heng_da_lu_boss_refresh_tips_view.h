#pragma once
// The boss-refresh tip the land war's clock check opens: the refresh rewards and a go button,
// to the boss window on a cross server or to the land war's entry teleport at home.
#include <array>
#include <vector>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"

class ZhongHengDaLuBossRefreshTipsView : public XuiBaseView {
 public:
  static constexpr int kCells = 5;
  static constexpr double kCellGap = 76;
  static constexpr double kCellScale = 0.8;
  static constexpr int kEntryTeleport = 332;
  ZhongHengDaLuBossRefreshTipsView();
  ~ZhongHengDaLuBossRefreshTipsView() override;
  BaseCell* GetCell(int n) const;
  void OnGo();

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
