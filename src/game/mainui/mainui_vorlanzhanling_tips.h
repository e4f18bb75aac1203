#pragma once
// The season pass's HUD entry icon near the top left: shown off cross servers from the pass's
// opening level, its dot following the challenge reminder first and the reward reminder when
// the challenge has nothing. The HUD root view does not create it.
#include <memory>
#include <string>

#include "game/mainui/mainui_part.h"

class MainUiIcon;

class MainuiVorlanZhanLingTips : public MainuiPart {
 public:
  static constexpr const char* kIconRes = "61";
  static constexpr double kLeft = 50;
  static constexpr double kBelowTop = 160;

  explicit MainuiVorlanZhanLingTips(MainuiView* view);
  ~MainuiVorlanZhanLingTips() override;

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  // The level and server check, run at the main role's data and at each level change.
  void CheckShow();
  void OnRemindChange(const std::string& name);
  void OnClick();

  MainUiIcon* GetIcon() const { return icon_.get(); }

 private:
  std::unique_ptr<MainUiIcon> icon_;
};
