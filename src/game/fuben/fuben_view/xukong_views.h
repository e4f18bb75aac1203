/*
 * Declares two windows built on XuiBaseView and one list row built on LayoutCell. The first window
 * owns an alert and the ranking window owns its list, while the row holds three item cells and a
 * crown node. The getters hand out borrowed pointers, so ownership stays with the window or row.
 */
#pragma once
// The void trial: the item offered for gold inside the trial, and the floor ranking.
#include <array>
#include <memory>

#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"

class FuBenXuKongShiLianView : public XuiBaseView {
 public:
  FuBenXuKongShiLianView();
  ~FuBenXuKongShiLianView() override;
  // The view keeps the alert alive, so the pointer must not be held past the view's own life.
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;

 private:
  void Refresh();
  void OnBuy();
  ViewPtr<Alert> alert_;
};

class RankingFloorRender : public LayoutCell {
 public:
  static constexpr int kCells = 3;
  static constexpr double kCellStep = 80;
  // The row data is moved into the base, which also gets the fixed row size, 520 wide by 90 high.
  explicit RankingFloorRender(nlohmann::json row) : LayoutCell(std::move(row), {520, 90}) {}
  const char* Kind() const override { return "RankingFloorRender"; }
  const std::array<engine::RefPtr<BaseCell>, kCells>& GetCells() const { return cells_; }
  engine::Node* GetCrown() const { return crown_.get(); }
  engine::Node* Find(std::string_view name) const { return FindNode(name); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // Deliberately empty, so selecting a row adds no select effect through this hook.
  void CreateSelectEffect() override {}

 private:
  // Value-initialised, so the entries hold no cell until one is assigned.
  std::array<engine::RefPtr<BaseCell>, kCells> cells_{};
  engine::RefPtr<engine::Node> crown_;
  int crown_for_ = 0;
};

class XuKongRankingView : public XuiBaseView {
 public:
  XuKongRankingView();
  ~XuKongRankingView() override;
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void Refresh();
  std::unique_ptr<ListView> list_;
};
