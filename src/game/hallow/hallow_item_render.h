#pragma once
// One hallow in the row: its icon and name (greyed until activated), its description coloured
// by its conditions, the activated mark and the red dot of a hallow that can be activated.
#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/layout_cell.h"
#include "game/hallow/hallow_data.h"

class HallowItemRender : public LayoutCell {
 public:
  explicit HallowItemRender(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {150, 200}) {}
  const char* Kind() const override { return "HallowItemRender"; }
  engine::RichText* GetDesc() const { return desc_; }
  engine::Node* GetRemind() const { return remind_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override;

 private:
  engine::ImageView* bg_ = nullptr;
  engine::ImageView* icon_ = nullptr;
  engine::ImageView* name_ = nullptr;
  engine::ImageView* active_ = nullptr;
  engine::ImageView* remind_ = nullptr;
  engine::ImageView* select_ = nullptr;
  engine::RichText* desc_ = nullptr;
  double desc_width_ = 0;
};
