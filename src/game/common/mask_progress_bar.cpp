/*
 * Shows the content through a clipping layout anchored at the bottom left, whose height follows
 * the progress. The constructor builds the nodes and sets progress to 0, so the bar starts empty.
 */
#include "game/common/mask_progress_bar.h"

#include <algorithm>
#include <cmath>

MaskProgressBar::MaskProgressBar(engine::Node* parent, engine::RefPtr<engine::Node> content,
                                 const std::string& stencil_path, engine::Size size)
    : content_(std::move(content)), size_(size) {
  view_ = engine::Node::Create();
  view_->SetContentSize(size_);
  view_->SetAnchorPoint({0.5, 0.5});
  // The shape itself is not drawn; it names the area the fill may cover.
  stencil_ = engine::ImageView::Create(stencil_path);
  stencil_->SetName("mask_stencil");
  stencil_->SetScale9Enabled(true);
  stencil_->SetContentSize(size_);
  stencil_->SetAnchorPoint({0, 0});
  stencil_->SetVisible(false);
  view_->AddChild(stencil_, 0);
  clip_ = engine::Layout::Create();
  clip_->SetName("mask_clip");
  clip_->SetAnchorPoint({0, 0});
  clip_->SetPosition(0, 0);
  clip_->SetClippingEnabled(true);
  view_->AddChild(clip_, 1);
  if (content_) {
    content_->SetAnchorPoint({0.5, 0.5});
    // Centred on the full size rather than on the clip, so the picture stays still while the clip
    // grows.
    content_->SetPosition(size_.width / 2, size_.height / 2);
    clip_->AddChild(content_, 0);
  }
  setProgressPercent(0);
  if (parent) parent->AddChild(view_);
}

void MaskProgressBar::setProgressPercent(double fraction) {
  // NaN and infinity are stored as 0; other values are stored unclamped.
  fraction_ = std::isfinite(fraction) ? fraction : 0;
  double shown = std::clamp(fraction_, 0.0, 1.0);
  // With a height of 80, 0.25 shows the lowest 20 and 1.5 shows all 80.
  clip_->SetContentSize({size_.width, size_.height * shown});
}
