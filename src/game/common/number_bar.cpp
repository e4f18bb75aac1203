#include "game/common/number_bar.h"

#include <utility>

void NumberBar::SetRootPath(std::string prefix) {
  root_path_ = std::move(prefix);
  Rebuild();
}

void NumberBar::SetSpace(double n) {
  space_ = n;
  Place();
}

void NumberBar::SetGravity(NumberBarGravity g) {
  gravity_ = g;
  Place();
}

void NumberBar::SetNumber(std::int64_t n) {
  number_ = n;
  has_number_ = true;
  Rebuild();
}

void NumberBar::Rebuild() {
  for (auto& d : digits_) d->RemoveFromParent();
  digits_.clear();
  if (!has_number_ || root_path_.empty()) return;
  for (char c : std::to_string(number_)) {
    auto img = engine::ImageView::Create(root_path_ + c + ".png");
    if (img->GetImage().IsPlaceholder()) img->SetContentSize({kMissingDigitWidth, kMissingDigitHeight});
    img->SetAnchorPoint({0, 0.5});
    AddChild(img);
    digits_.push_back(img);
  }
  Place();
}

void NumberBar::Place() {
  double total = 0, height = 0;
  for (std::size_t i = 0; i < digits_.size(); ++i) {
    total += digits_[i]->GetContentSize().width + (i ? space_ : 0);
    height = std::max(height, digits_[i]->GetContentSize().height);
  }
  double x = gravity_ == NumberBarGravity::Center ? -total / 2 : gravity_ == NumberBarGravity::Right ? -total : 0;
  for (auto& d : digits_) {
    d->SetPosition(x, 0);
    x += d->GetContentSize().width + space_;
  }
  SetContentSize({total, height});
}
