#pragma once
// The secret land's window: the floors with their negative state, equipment requirement and
// rewards, and the enter button (the server decides where the player enters).
#include <array>
#include <memory>

#include "engine/text.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"

class BossMiJingCell : public LayoutCell {
 public:
  static constexpr int kAwardCells = 6;
  static constexpr double kAwardStep = 85;
  explicit BossMiJingCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {640, 115}) {}
  const char* Kind() const override { return "BossMiJingCell"; }
  // "神秘之境一层" for floor 1 .. "四层" for 4; a floor past the numerals shows its number.
  static std::string FloorName(int n);
  BaseCell* GetAwardCell(int k) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::array<engine::RefPtr<BaseCell>, kAwardCells> cells_{};
  engine::RefPtr<engine::RichText> need_;
};

class CrossBossMiJingView : public XuiBaseView {
 public:
  static constexpr double kRowHeight = 115;
  CrossBossMiJingView();
  ~CrossBossMiJingView() override;
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnBtnGo();
  std::unique_ptr<ListView> list_;
};
