#pragma once
// The buy-back window's six pages: five lists of one use-count type each (first drops, two item
// lists, suits, boss first kills) and the buy-back log. Each list shows at once from the held
// counts and asks the server again whenever its tab shows.
#include <memory>
#include <vector>

#include "game/common/grid_scroll.h"
#include "game/common/tab_page.h"
#include "game/diamonds_recovery/cell/diamonds_recovery_cells.h"
#include "runtime/event_system.h"

class DiamondsRecoveryPageBase : public TabPage {
 public:
  GridScroll* GetGrid() const { return grid_.get(); }

 protected:
  // A grid over the pane, cells from the placeholder's template.
  void MakeGrid(XuiBaseView* view, const char* pane, const char* cell, int col, double cell_h,
                std::function<engine::RefPtr<BaseRender>(nlohmann::json)> make);
  void ReleaseGrid();
  // The period line: the section's first and last day, from the open date.
  void SetPeriodLine(const char* node, int last_day);
  void BindChange(std::function<void()> fn);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> grid_;
  ScopedBinding change_binding_;
};

class DiamondsRecoveryEqPage : public DiamondsRecoveryPageBase {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  static std::vector<RecoveryEqRow> Rows(const YuanBaoRecycleCfg& cfg);

 private:
  void FlushPageView();
};

// Tab 2 (recycle type 9) and tab 3 (type 10, gated by the rebirth circle).
class DiamondsRecoveryOnePage : public DiamondsRecoveryPageBase {
 public:
  explicit DiamondsRecoveryOnePage(bool circle = false) : circle_(circle) {}
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  // The entries of the list in the three-band order.
  static std::vector<RecoveryItemRow> Rows(bool circle);

 private:
  void FlushPageView();
  void SetItemList();
  bool circle_ = false;
};

class DiamondsRecoveryOnePage2 : public DiamondsRecoveryOnePage {
 public:
  DiamondsRecoveryOnePage2() : DiamondsRecoveryOnePage(true) {}
};

class DiamondsRecoveryTaoZhuangPage : public DiamondsRecoveryPageBase {
 public:
  static constexpr double kRowHeight = 41;
  static constexpr double kPopupWidth = 260;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  static std::vector<RecoverySuitRow> Rows(const YuanBaoRecycleCfg& cfg);
  static double PopupHeight(std::size_t items) { return static_cast<double>(items) * kRowHeight + 10; }
  void OnRecoveryTaoZhuanChange(int suit_index);
  GridScroll* GetPopupGrid() const { return popup_grid_.get(); }

 private:
  void SetItemList();
  void HidePopup();
  std::unique_ptr<GridScroll> popup_grid_;
  engine::RefPtr<engine::Layout> popup_layer_;
  ScopedBinding suit_binding_;
};

class DiamondsRecoveryBossPage : public DiamondsRecoveryPageBase {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  static std::vector<RecoveryBossRow> Rows(const YuanBaoRecycleCfg& cfg);

 private:
  void FlushPageView();
};

class DiamondsRecoveryLogPage : public DiamondsRecoveryPageBase {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

 private:
  void SetItemList();
};
