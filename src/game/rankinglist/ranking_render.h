#pragma once
// One row of a ranking list, named ranking_row_<position>: medal (places 1-3) or place number,
// name and VIP mark in the place's colour, and the value as its ranking type shows it.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "game/common/layout_cell.h"

struct RankingRow;

// The text colour (hex) of a ranking place: gold, pink and blue for the first three, pale after.
const char* RankPlaceColour(int position);

class RankingRender : public LayoutCell {
 public:
  explicit RankingRender(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {440, 60}) {}
  const char* Kind() const override { return "RankingRender"; }

  // The value text of a row (empty for an empty row).
  static std::string ValueText(const RankingRow& row);
  // The VIP mark picture of a grade; empty for none.
  static std::string VipMark(int vip);

  engine::ImageView* GetMedal() const { return medal_.get(); }
  engine::Text* GetRankText() const { return rank_; }
  engine::Text* GetNameText() const { return name_; }
  engine::Text* GetValueText() const { return value_; }
  engine::ImageView* GetVipImage() const { return vip_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // The row's background turns to its selected picture.
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override;

 private:
  engine::RefPtr<engine::ImageView> medal_;
  engine::Text* rank_ = nullptr;
  engine::Text* name_ = nullptr;
  engine::Text* value_ = nullptr;
  engine::ImageView* vip_ = nullptr;
  engine::ImageView* bg_ = nullptr;
};
