#pragma once
// A fill shown through a stencil shape up to a fraction of its height, from the bottom (the
// orb halves of the HUD). The shape's bounds do the clipping: the content shows inside a
// clipping layout whose height is the fraction of the full size.
#include <string>

#include "engine/widgets.h"

class MaskProgressBar {
 public:
  // The bar's node goes on `parent` (may be null: the caller adds getView()); `content` is what
  // fills, `stencil_path` the shape, `size` the full area.
  MaskProgressBar(engine::Node* parent, engine::RefPtr<engine::Node> content, const std::string& stencil_path,
                  engine::Size size);
  MaskProgressBar(const MaskProgressBar&) = delete;
  MaskProgressBar& operator=(const MaskProgressBar&) = delete;

  // 0 to 1 from the bottom; the value is kept as given, the drawing stops at full.
  void setProgressPercent(double fraction);
  double GetProgressPercent() const { return fraction_; }
  engine::Node* getView() const { return view_.get(); }
  engine::Layout* GetClip() const { return clip_.get(); }
  engine::ImageView* GetStencil() const { return stencil_.get(); }
  engine::Node* GetContent() const { return content_.get(); }

 private:
  engine::RefPtr<engine::Node> view_;
  engine::RefPtr<engine::Layout> clip_;
  engine::RefPtr<engine::ImageView> stencil_;
  engine::RefPtr<engine::Node> content_;
  engine::Size size_;
  double fraction_ = 0;
};
