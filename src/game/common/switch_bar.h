#pragma once
// An on/off switch: a tap flips it and tells the callback once; setting it from code tells nobody.
#include <functional>
#include <string>

#include "engine/widgets.h"

class SwitchBar {
 public:
  using FlipFn = std::function<void(bool on)>;
  static constexpr const char* kOnImage = "res/xui/common/switch_on.png";
  static constexpr const char* kOffImage = "res/xui/common/switch_off.png";

  // On the parent at its origin, named `name`; off at first.
  SwitchBar(engine::Node* parent, FlipFn on_flip, std::string name = "switch_bar");
  ~SwitchBar();
  SwitchBar(const SwitchBar&) = delete;
  SwitchBar& operator=(const SwitchBar&) = delete;

  void SetIsOn(bool on);
  bool GetIsOn() const { return on_; }
  engine::Button* GetView() const { return button_.get(); }
  void DeleteMe();

 private:
  void Draw();

  engine::RefPtr<engine::Button> button_;
  FlipFn on_flip_;
  bool on_ = false;
};
