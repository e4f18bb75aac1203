#pragma once
// HUD part: on a cross server, the back button: to the hub scenes' return NPC, to the camp's
// return NPC on land-war scenes, else the teleport home. Hidden on the home server, in simple
// mode and on the instanced cross battles.
#include <memory>

#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_part.h"

class MainuiCrossBackBtn : public MainuiPart {
 public:
  static constexpr int kHomeTeleport = 137;
  static constexpr int kReturnNpc = 151;

  explicit MainuiCrossBackBtn(MainuiView* view) : MainuiPart(view) {}
  ~MainuiCrossBackBtn() override;
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  // What a press does in a scene: walk to the return NPC at (x, y), the camp's way back, or
  // the teleport home.
  struct ReturnTarget {
    enum Kind { Walk, CampReturn, Teleport } kind = Teleport;
    int x = 0;
    int y = 0;
    friend bool operator==(const ReturnTarget&, const ReturnTarget&) = default;
  };
  static ReturnTarget ReturnFor(int scene_id);
  // Instanced cross battles, where the button never shows.
  static bool IsHiddenScene(int scene_id);
  void OnCheck();
  void OnChangMap();
  void CheckMapId();
  void OnChangeModel();
  void OnClickBtn();

  bool IsShown() const { return btn_ && btn_->IsVisible(); }
  MainUiIcon* GetButton() const { return btn_.get(); }

 private:
  std::unique_ptr<MainUiIcon> btn_;
};
