#pragma once
// The pet window's god-weapon page: compose track 3 behind sliding doors until its activation,
// then raised one star a click with boss points. Besides the track page's step, stars, model,
// attribute lists and cost, it shows the power and the taunt level the weapon gives the pet.
#include <optional>

#include "game/compose/artifact/artifact_page.h"

class PetGodWeapon : public ArtifactTrackPage {
 public:
  static constexpr int kTrack = 3;
  static constexpr double kDoorSeconds = 0.3;
  static constexpr double kDoorArrowY = 115;
  static constexpr int kTauntBonusAttr = 71;

  struct Taunt {
    int now = 0;
    std::optional<int> next;  // none past the table's end
    bool active = false;      // the taunt skill itself
  };

  PetGodWeapon();
  ~PetGodWeapon() override;

  void InitPage(XuiBaseView* view) override;
  void DeleteMe() override;

  // The taunt table's position of a track state: (step, 0 read as 1, minus 1) × stars a step
  // + star; 0 before activation.
  static int TauntPosition(const ComposeTrackState& state);
  // The taunt table's entry at a position counted from 1; 0 outside the table.
  static int TauntAt(int position);
  // Now and next taunt levels of a state, the second-level taunt's bonus added to both.
  static Taunt TauntLevels(const ComposeTrackState& state);

  void OnClickActive();
  NumberBar* GetPowerBar() const { return power_bar_.get(); }
  NumberBar* GetTauntBar() const { return taunt_bar_.get(); }

 protected:
  void SetUp() override;
  void BindEvents() override;
  void StarUpFeedback(const std::optional<ComposeTrackState>& state, bool play_effect) override;
  void CheckGuideArrow(const std::optional<ComposeTrackState>& state) override;
  int PopupPageType() const override { return 3; }
  bool MarkerText() const override { return false; }
  void CostLine(Point shown, bool has_next) override;
  void RoleDataChange(int key) override;
  void AfterRefresh(const ComposeTrackState& state) override;

 private:
  void ShowTaunt(const ComposeTrackState& state);
  void PutDoorsBack();

  engine::RefPtr<NumberBar> power_bar_;
  engine::RefPtr<NumberBar> taunt_bar_;
  std::optional<double> door_l_x_, door_r_x_;
  ClientCommonButtonDic::Token active_token_;
};
