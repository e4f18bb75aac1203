#pragma once
// A tier badge: a number in digit images, optionally followed by a word image ("jitxt",
// "zuantxt"), laid out left to right and centred in a strip of the given width (0: starts at
// the node's origin).
#include <cstdint>
#include <string>

#include "engine/widgets.h"
#include "game/common/number_bar.h"

class EquipTierBar : public engine::Node {
 public:
  // `root` is the digit image prefix (digit d is root + d + ".png").
  static engine::RefPtr<EquipTierBar> Create(std::string root, double space = 0);
  engine::Node* GetView() { return this; }

  void SetNumber(std::int64_t n);
  std::int64_t GetNumber() const { return bar_->GetNumber(); }
  // The picture after the digits; empty removes it.
  void SetWordImage(const std::string& path);
  const std::string& GetWordImage() const { return word_path_; }
  void SetSpace(double n);
  void SetWidth(double w);
  NumberBar* GetBar() const { return bar_.get(); }
  engine::ImageView* GetWord() const { return word_.get(); }
  const char* Kind() const override { return "EquipTierBar"; }

 private:
  void Place();

  engine::RefPtr<NumberBar> bar_;
  engine::RefPtr<engine::ImageView> word_;
  std::string word_path_;
  double space_ = 0;
  double width_ = 0;
};
