/*
 * Turns a number into text, then into a row of images, one per character, named by the path prefix
 * and the glyph. Setters that change the text go through Rebuild, which makes the images again;
 * spacing and gravity only need Place. The setters can come in any order, since nothing is drawn
 * until both a prefix and a number are there.
 */
#include "game/common/number_bar.h"

#include <optional>
#include <utility>

#include "game/common/xui_base_view.h"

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
  // Clears the hundredths, which would otherwise take precedence over the new number in Rebuild.
  hundredths_.reset();
  has_number_ = true;
  Rebuild();
}

void NumberBar::SetHundredths(std::int64_t hundredths) {
  number_ = hundredths / 100;
  hundredths_ = hundredths;
  has_number_ = true;
  Rebuild();
}

void NumberBar::SetHasPercent(bool flag) {
  if (flag == has_percent_) return;
  has_percent_ = flag;
  Rebuild();
}

std::string FormatHundredthsPercent(std::int64_t hundredths) {
  const bool negative = hundredths < 0;
  // Negating as unsigned also works for the smallest 64-bit value, whose positive counterpart does
  // not fit a signed one.
  const std::uint64_t v =
      negative ? 0 - static_cast<std::uint64_t>(hundredths) : static_cast<std::uint64_t>(hundredths);
  std::string text = (negative ? "-" : "") + std::to_string(v / 100);
  const std::uint64_t frac = v % 100;
  // Trailing zeros are left out: 1250 gives 12.5, 1205 gives 12.05 and 1200 gives 12.
  if (frac != 0) {
    text += '.';
    text += static_cast<char>('0' + frac / 10);
    if (frac % 10 != 0) text += static_cast<char>('0' + frac % 10);
  }
  return text;
}

void NumberBar::SetHasWan(bool flag) {
  if (flag == has_wan_) return;
  has_wan_ = flag;
  Rebuild();
}

std::string FormatTenThousands(std::int64_t n) {
  const bool negative = n < 0;
  const std::uint64_t v = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  // An empty result tells the caller to keep the plain number.
  if (v < 10000) return {};
  // Cuts to one decimal without rounding: 19999 gives 19 tenths, so 1.9, and 20500 gives 2.
  const std::uint64_t tenths = v / 1000;
  std::string text = (negative ? "-" : "") + std::to_string(tenths / 10);
  if (tenths % 10 != 0) {
    text += '.';
    text += static_cast<char>('0' + tenths % 10);
  }
  return text;
}

void NumberBar::SetHasPlus(bool flag) {
  if (flag == has_plus_) return;
  has_plus_ = flag;
  Rebuild();
}

void NumberBar::SetHasMinus(bool flag) {
  if (flag == has_minus_) return;
  has_minus_ = flag;
  Rebuild();
}

void NumberBar::Rebuild() {
  for (auto& d : digits_) d->RemoveFromParent();
  digits_.clear();
  if (!has_number_ || root_path_.empty()) return;
  std::string text = hundredths_ ? FormatHundredthsPercent(*hundredths_) : std::to_string(number_);
  bool wan = false;
  if (has_wan_ && !hundredths_)
    if (std::string w = FormatTenThousands(number_); !w.empty()) {
      text = std::move(w);
      wan = true;
    }
  // The sign is dropped unless minus is enabled, so -5 shows as 5.
  if (text[0] == '-' && !has_minus_) text.erase(0, 1);
  if (number_ > 0 && has_plus_) text.insert(0, 1, '+');
  if (wan) text += 'w';
  if (has_percent_) text += '%';
  for (char c : text) {
    // Characters unsuited to a file name, and the ten-thousands mark, have named images; digits
    // and signs use the character itself.
    const std::string glyph = c == '.' ? "point" : c == '%' ? "percent" : c == 'w' ? "wan" : std::string(1, c);
    auto img = engine::ImageView::Create(root_path_ + glyph + ".png");
    // A missing image gets a fixed size so that the spacing still works.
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
  // Children start at x, with y 0 as their middle line. Three 20 wide digits with a space of -4
  // total 52; centred, they start at -26, -10 and 6.
  double x = gravity_ == NumberBarGravity::Center ? -total / 2 : gravity_ == NumberBarGravity::Right ? -total : 0;
  for (auto& d : digits_) {
    d->SetPosition(x, 0);
    x += d->GetContentSize().width + space_;
  }
  SetContentSize({total, height});
}

engine::RefPtr<NumberBar> MakeDigitsAt(XuiBaseView& view, std::string_view ph_name, std::string_view host,
                                       std::string prefix, std::string name, NumberBarGravity gravity) {
  std::optional<XuiPlaceholder> ph = view.GetPlaceholder(ph_name);
  engine::Node* parent = view.GetNode(host);
  // A layout without the placeholder or the host node yields null, so callers must check the
  // result.
  if (!ph || !parent) return nullptr;
  auto bar = NumberBar::Create();
  bar->SetName(std::move(name));
  bar->SetRootPath(std::move(prefix));
  bar->SetGravity(gravity);
  // The negative space overlaps neighbouring images by 4, closing up the digits.
  bar->SetSpace(-4);
  bar->SetPosition(ph->x, ph->y);
  parent->AddChild(bar, 20);
  return bar;
}
