/*
 * Declares the row and the window of the boss battle damage ranking. The window owns the list, and
 * each row owns a small horizontal list of its awards.
 */
#pragma once
// The boss battle's damage ranking beside the fight: each rank's awards and the player's own
// rank and damage, as the dungeon model holds them.
#include <memory>

#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"

class BossBattleInjureRankingRender : public LayoutCell {
 public:
  // Used both to scale the award cells and to work out the strip's width, so the two stay in step.
  static constexpr double kCellScale = 0.7;
  static constexpr double kCellGap = 2;
  explicit BossBattleInjureRankingRender(nlohmann::json row) : LayoutCell(std::move(row), {300, 70}) {}
  const char* Kind() const override { return "BossBattleInjureRankingRender"; }
  ListView* GetAwardList() const { return award_list_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // Left empty so that selecting a row draws no highlight.
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> award_list_;
  // The award placeholder's position and width as read in CreateChild, the fixed base for placing
  // the strip.
  double ph_x_ = 0, ph_y_ = 0, ph_w_ = 0;
};

class BossBattleInjureRankView : public XuiBaseView {
 public:
  BossBattleInjureRankView();
  ~BossBattleInjureRankView() override;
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
  // Null until the first load has built it and again after release, so users of GetList must check
  // it.
  std::unique_ptr<ListView> list_;
};
