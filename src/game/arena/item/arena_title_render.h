#pragma once
// A step title of the info page: the sub-rank numeral image and the level row's name.
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/arena/arena_data.h"
#include "game/common/base_render.h"

struct ArenaTitleData {
  int step = 1;
  int star = 0;
  ArenaLevelRow cfg;
  int cfg_idx = 1;
};

class ArenaTitleRender : public BaseRender {
 public:
  explicit ArenaTitleRender(int cell_index, engine::Size size = {200, 120}) : cell_index_(cell_index), size_(size) {}
  const char* Kind() const override { return "ArenaTitleRender"; }
  // The numeral image of a level row index in the cell's style.
  static std::string NumeralImage(int cell_index, int cfg_idx);
  engine::ImageView* GetStepImage() const { return img_step_.get(); }
  engine::Text* GetNameText() const { return txt_name_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  int cell_index_;
  engine::Size size_;
  engine::RefPtr<engine::ImageView> img_step_;
  engine::RefPtr<engine::Text> txt_name_;
};
