#pragma once
// A fixed-size cell that shows its row as one rich-text line filling the cell; the row is the
// cell's data. A subclass gives the size, the text node's name, the font size and the line.
#include <string>

#include "engine/text.h"
#include "game/common/base_render.h"
#include "game/common/rich_text_util.h"

template <class Row>
class RichLineCell : public BaseRender {
 protected:
  RichLineCell(engine::Size size, const char* text_name, double font_size)
      : size_(size), text_name_(text_name), font_size_(font_size) {}

  virtual std::string Line(const Row& row) const = 0;

  void CreateChild() override {
    SetContentSize(size_);
    text_ = engine::RichText::Create();
    text_->SetName(text_name_);
    text_->SetContentSize(size_);
    text_->SetPosition(size_.width / 2, size_.height / 2);
    AddChild(text_, 1);
  }
  void OnFlush() override {
    if (const Row* row = GetDataAs<Row>()) RichTextUtil::ParseRichText(text_.get(), Line(*row), font_size_);
  }
  // Lines show no selection mark.
  void CreateSelectEffect() override {}

 private:
  engine::Size size_;
  const char* text_name_;
  double font_size_;
  engine::RefPtr<engine::RichText> text_;
};
