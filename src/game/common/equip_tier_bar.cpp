/*
 * Lays out a digit bar and an optional word picture as one strip. Changes to the number, word,
 * spacing or width go through Place, which works out both positions and the node's own content
 * size again.
 */
#include "game/common/equip_tier_bar.h"

#include <utility>

engine::RefPtr<EquipTierBar> EquipTierBar::Create(std::string root, double space) {
  auto bar = engine::MakeRef<EquipTierBar>();
  bar->bar_ = NumberBar::Create();
  bar->bar_->SetRootPath(std::move(root));
  bar->bar_->SetSpace(space);
  bar->space_ = space;
  bar->AddChild(bar->bar_);
  return bar;
}

void EquipTierBar::SetNumber(std::int64_t n) {
  bar_->SetNumber(n);
  Place();
}

void EquipTierBar::SetWordImage(const std::string& path) {
  if (path == word_path_) return;
  word_path_ = path;
  if (word_) word_->RemoveFromParent();
  word_ = nullptr;
  if (!path.empty()) {
    word_ = engine::ImageView::Create(path);
    // A placeholder picture takes the size of a missing digit, so Place reckons with that size.
    if (word_->GetImage().IsPlaceholder())
      word_->SetContentSize({NumberBar::kMissingDigitWidth, NumberBar::kMissingDigitHeight});
    word_->SetAnchorPoint({0, 0.5});
    AddChild(word_);
  }
  Place();
}

void EquipTierBar::SetSpace(double n) {
  space_ = n;
  bar_->SetSpace(n);
  Place();
}

void EquipTierBar::SetWidth(double w) {
  width_ = w;
  Place();
}

void EquipTierBar::Place() {
  const double digits = bar_->GetContentSize().width;
  double total = digits;
  double height = bar_->GetContentSize().height;
  if (word_) {
    total += (digits > 0 ? space_ : 0) + word_->GetContentSize().width;
    height = std::max(height, word_->GetContentSize().height);
  }
  // With width 100, digits 40, space 5 and a word of 25, the total is 70, so x0 is 15 and the word
  // goes to 60. Content wider than the strip makes x0 negative.
  const double x0 = width_ > 0 ? (width_ - total) / 2 : 0;
  bar_->SetPosition(x0, 0);
  if (word_) word_->SetPosition(x0 + digits + (digits > 0 ? space_ : 0), 0);
  SetContentSize({width_ > 0 ? width_ : total, height});
}
