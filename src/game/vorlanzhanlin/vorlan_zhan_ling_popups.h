/*
 * The three windows share one pattern on top of XuiBaseView: loading fills a vector of cells,
 * showing an index triggers a flush, and releasing empties the vector again. Where a window
 * follows live data, it holds the subscription as a member next to its cells, so both are given up
 * together.
 */
#pragma once
// The season pass's three pop-ups: the gold track's purchase (its rewards, price and the bought
// stamp), the level purchase options priced in their money, and the showcase rows.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/vorlanzhanlin/cell/vorlan_zhan_ling_cells.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class VorlanZhanLingBuyGoldView : public XuiBaseView {
 public:
  static constexpr int kColumns = 3;
  // Height of one row of item cells, used for the scroll content as well as for each cell's
  // position.
  static constexpr double kRowH = 85;
  VorlanZhanLingBuyGoldView();
  int GetItemCount() const { return static_cast<int>(items_.size()); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // Shared references to cells that also sit in the scroll pane; releasing has to detach them
  // there before clearing this.
  std::vector<engine::RefPtr<BaseCell>> items_;
  // Follows the pass record, so the button gives way to the stamp once the purchase is answered.
  ScopedBinding data_binding_;
};

class VorlanZhanLingBuyLvView : public XuiBaseView {
 public:
  static constexpr double kRowH = 100;
  VorlanZhanLingBuyLvView();
  // The options' cells in table order.
  const std::vector<engine::RefPtr<VorlanZhanLingBuyLvCell>>& GetRows() const { return rows_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // Parallel to the table's BuyLevel list; empty if the pane or the cell template was not found.
  std::vector<engine::RefPtr<VorlanZhanLingBuyLvCell>> rows_;
  // Follows the role's attributes, to keep the money shown up to date while the window is loaded.
  ScopedNotify attr_notify_;
};

class VorlanZhanLingShowAwardView : public XuiBaseView {
 public:
  VorlanZhanLingShowAwardView();
  // A row's height for its number of awards.
  static double RowHeight(int awards) { return VorlanZhanLingLvAwardCell::RowHeight(awards); }
  const std::vector<engine::RefPtr<VorlanZhanLingLvAwardCell>>& GetRows() const { return rows_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::vector<engine::RefPtr<VorlanZhanLingLvAwardCell>> rows_;
};
