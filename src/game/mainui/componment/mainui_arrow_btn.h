#pragma once
// The arrow button that folds an icon area; on while the area is expanded.
class MainUIArrowBtn {
 public:
  bool GetInOn() const { return in_on_; }
  void SetInOn(bool flag) { in_on_ = flag; }

 private:
  bool in_on_ = false;
};
