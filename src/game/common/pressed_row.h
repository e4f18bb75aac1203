#pragma once
// A list row drawn larger while a finger holds it. The list takes the touches (it tells a tap
// from a drag), so the list scales the row it holds and gives it back its size on a drag, a
// lift or a cancel.
class PressedRow {
 public:
  virtual ~PressedRow() = default;
  virtual double PressedScale() const = 0;
};
