#pragma once
// The pet-birth overlay: a three-second bar over a darkened screen that ends by bringing the pet
// out (pet state 1). A plain overlay on the UI root, not a window; opening it again while it is
// open only shows it.
#include "engine/widgets.h"
#include "game/common/progress_bar.h"
#include "runtime/timer_quest.h"

class PetBirthView {
 public:
  static constexpr int kSeconds = 3;
  static constexpr const char* kRootName = "pet_birth";
  static constexpr int kPetFirstFight = 10050;

  PetBirthView() = default;
  ~PetBirthView();
  PetBirthView(const PetBirthView&) = delete;
  PetBirthView& operator=(const PetBirthView&) = delete;

  void Open();
  void Close();
  bool IsOpen() const { return root_ != nullptr; }
  // The root only; the black layer keeps swallowing taps.
  void SetVisible(bool flag);

  engine::Node* GetRoot() const { return root_.get(); }
  engine::Layout* GetBlackLayer() const { return black_.get(); }
  int GetSecondsLeft() const { return seconds_left_; }

 private:
  void OnTick();

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Layout> black_;
  ProgressBar progress_;
  int seconds_left_ = kSeconds;
  TimerHandle timer_;
};
