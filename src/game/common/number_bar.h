#pragma once
// A number drawn with digit images: the image of digit d is the root path followed by d and
// ".png" (a minus sign: the root path followed by "-.png", a plus sign "+.png").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/widgets.h"

enum class NumberBarGravity { Left, Center, Right };

class XuiBaseView;

class NumberBar : public engine::Node {
 public:
  // The width a digit takes while its image is missing, so the bar still lays out.
  static constexpr double kMissingDigitWidth = 20;
  static constexpr double kMissingDigitHeight = 28;

  static engine::RefPtr<NumberBar> Create() { return engine::MakeRef<NumberBar>(); }
  engine::Node* GetView() { return this; }

  void SetRootPath(std::string prefix);
  // The same for a digit set with its own sign images (the combat numbers' sets).
  void SetRootPathEx(std::string prefix) { SetRootPath(std::move(prefix)); }
  // Whether a positive number carries "+" (off at first) and a negative one "-" (on at first).
  void SetHasPlus(bool flag);
  void SetHasMinus(bool flag);
  // Pixels between digits (may be negative).
  void SetSpace(double n);
  // Left: the digits start at the node's origin; Center: centred on it; Right: end at it.
  void SetGravity(NumberBarGravity g);
  void SetNumber(std::int64_t n);
  // A number given in hundredths, drawn with its fraction (FormatHundredthsPercent); the point
  // is the set's "point" image.
  void SetHundredths(std::int64_t hundredths);
  // Whether the digits end in the set's "percent" image (off at first).
  void SetHasPercent(bool flag);
  // Whether a whole number of ten thousand or more is drawn in ten-thousands (off at first): one
  // decimal, cut rather than rounded so it never claims more, then the set's "wan" image
  // (123456 -> "12.3" wan, 20000 -> "2" wan).
  void SetHasWan(bool flag);
  std::int64_t GetNumber() const { return number_; }
  const std::string& GetRootPath() const { return root_path_; }
  double GetSpace() const { return space_; }
  // The digit images, left to right.
  const std::vector<engine::RefPtr<engine::ImageView>>& GetDigits() const { return digits_; }
  const char* Kind() const override { return "NumberBar"; }

 private:
  void Rebuild();
  void Place();

  std::string root_path_;
  double space_ = 0;
  NumberBarGravity gravity_ = NumberBarGravity::Left;
  std::int64_t number_ = 0;
  bool has_number_ = false;
  bool has_plus_ = false;
  bool has_minus_ = true;
  bool has_percent_ = false;
  bool has_wan_ = false;
  std::optional<std::int64_t> hundredths_;
  std::vector<engine::RefPtr<engine::ImageView>> digits_;
};

// A whole number in ten-thousands with one decimal, cut toward zero ("12.3", "-2"); empty below
// ten thousand in size.
std::string FormatTenThousands(std::int64_t n);

// Hundredths as a plain decimal: 1500 -> "15", 1550 -> "15.5", 1525 -> "15.25".
std::string FormatHundredthsPercent(std::int64_t hundredths);

// A bar at the window's layout placeholder, on the node `host` above its pictures, its digits 4
// pixels tighter; nothing when the placeholder or the node is missing.
engine::RefPtr<NumberBar> MakeDigitsAt(XuiBaseView& view, std::string_view ph_name, std::string_view host,
                                       std::string prefix, std::string name, NumberBarGravity gravity);
