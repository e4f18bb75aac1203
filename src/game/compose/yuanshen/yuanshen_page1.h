#pragma once
// The track pages paid in a money kind held as a role attribute (the primordial spirit, track
// 14, and the sword value, track 15): the cost named after the money's virtual item with a
// have/need bar, the reward of the target star beside a talent-point image, the attribute lists
// without their `add` share, and the page's own fight-power digits. The primordial-spirit page
// adds its own activation door and hides the model until the track is activated.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/compose/artifact/artifact_page.h"

class SpiritTrackPage : public ArtifactTrackPage {
 public:
  static constexpr double kDoorSeconds = 0.3;

  // `attrs` are the role attributes whose change redraws the page.
  SpiritTrackPage(int type, std::string suffix, std::initializer_list<int> attrs);

  void UpdataActivateAttrs() override;
  engine::LoadingBar* GetExpBar() const;

 protected:
  void SetUp() override;
  void GodMark(int, const std::string&) override {}
  void AttrLists() override { UpdataActivateAttrs(); }
  void CostLine(Point shown, bool has_next) override;
  void RoleDataChange(int key) override;
  // The page's fight-power digits.
  void AfterRefresh(const ComposeTrackState& state) override;

 private:
  std::vector<int> attrs_;
};

class YuanShenPage1 : public SpiritTrackPage {
 public:
  YuanShenPage1();
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnClickActive();
  void ResetDoor();
  void OnClickHelp() override;

 protected:
  void SetUp() override;
  void BindEvents() override;
  std::string_view TutorialKey() const override;
  int PopupPageType() const override { return 14; }
  void AfterRefresh(const ComposeTrackState& state) override;

 private:
  void CreateDoorElement();
  void PlayEffect();
  void PutDoorsBack();
  std::optional<double> origl_pos_x, origr_pos_x;
};
