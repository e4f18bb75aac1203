#pragma once
// The stone-tomb dungeon's settlement (kills, experience and the six claims at their rates) and
// the sweep confirmation the server opens.
#include <memory>

#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/layout_cell.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

// The experience a claim row pays: rows from `pos` 5 pay back what was lost too.
std::int64_t SmszClaimExp(int pos, std::int64_t gained, std::int64_t lost, int exp_rate);

class RewardItemRender : public LayoutCell {
 public:
  static constexpr int kExpAwardType = 11;
  static constexpr int kPriceEffect = 55;
  explicit RewardItemRender(nlohmann::json row) : LayoutCell(std::move(row), {150, 260}) {}
  const char* Kind() const override { return "RewardItemRender"; }
  engine::Node* Find(std::string_view name) const { return FindNode(name); }
  BaseCell* GetItemCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void Claim() const;
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::Node> effect_;
};

class FubenRewardView : public XuiBaseView, public GuideElement {
 public:
  static constexpr int kRows = 6;
  FubenRewardView();
  ~FubenRewardView() override;
  BaseGrid* GetGrid() const { return grid_.get(); }
  // The tutorial's claim row by its `pos`.
  engine::Node* GetGuideNodeByData(const nlohmann::json& data) override;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void Refresh();
  std::unique_ptr<BaseGrid> grid_;
  ClientCommonButtonDic::Token guide_token_;
  ScopedBinding scene_binding_;
};

class FuBenShiMuSaoZhuSdView : public XuiBaseView {
 public:
  // The open link's tab: the server opens the window with it.
  static constexpr int kTab = 1;
  FuBenShiMuSaoZhuSdView();
  ~FuBenShiMuSaoZhuSdView() override;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;

 private:
  engine::RefPtr<BaseCell> cell_;
};
