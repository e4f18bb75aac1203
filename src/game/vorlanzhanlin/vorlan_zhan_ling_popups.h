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
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class VorlanZhanLingBuyGoldView : public XuiBaseView {
 public:
  static constexpr int kColumns = 3;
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
  std::vector<engine::RefPtr<BaseCell>> items_;
  ScopedBinding data_binding_;
};

class VorlanZhanLingBuyLvView : public XuiBaseView {
 public:
  static constexpr double kRowH = 100;
  VorlanZhanLingBuyLvView();
  // "00ff00" when the role holds the price in the option's money, else "ff0000".
  static const char* PriceColour(int award_type, int cost);
  // An option's row as drawn.
  struct Row {
    engine::RefPtr<engine::Layout> row;
    XuiNodeList nodes;
    template <class T>
    T* Find(std::string_view name) const {
      auto it = nodes.find(name);
      return it == nodes.end() ? nullptr : dynamic_cast<T*>(it->second.node.get());
    }
  };
  const std::vector<Row>& GetRows() const { return rows_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::vector<Row> rows_;
  ScopedNotify attr_notify_;
};

class VorlanZhanLingShowAwardView : public XuiBaseView {
 public:
  static constexpr int kPerLine = 5;
  static constexpr double kLineH = 95, kTitleH = 50, kWidth = 470;
  VorlanZhanLingShowAwardView();
  // A row's height for its number of awards.
  static double RowHeight(int awards);
  const std::vector<engine::RefPtr<engine::Layout>>& GetRows() const { return rows_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::vector<engine::RefPtr<engine::Layout>> rows_;
};
