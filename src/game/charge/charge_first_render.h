#pragma once
// The cells of the first-charge windows: a tier button of the first-charge window, and a reward
// cell (an item cell with a corner label) that the free first-charge window shares.
#include "game/charge/charge_first_data.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"

class ChargeFirstRender : public BaseRender {
 public:
  static constexpr double kW = 150;
  static constexpr double kH = 64;
  const char* Kind() const override { return "ChargeFirstRender"; }

 protected:
  void CreateChild() override;
  // Greys the picture once every day of its tier is fetched.
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  void ShowState();
  engine::RefPtr<engine::ImageView> tab_bg_;
  engine::RefPtr<engine::ImageView> award_bg_;
};

class ChargeFirstCell : public BaseRender {
 public:
  static constexpr double kSize = 80;
  const char* Kind() const override { return "ChargeFirstCell"; }
  BaseCell* GetItemCell() const { return cell_.get(); }
  engine::ImageView* GetLabel() const { return label_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::ImageView> label_;
};
