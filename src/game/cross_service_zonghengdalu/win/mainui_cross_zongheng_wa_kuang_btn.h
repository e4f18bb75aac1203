#pragma once
// The mining button: while mining runs, a pulsing button that walks the role to the mine, or,
// carrying ore, to its camp's delivery NPC.
#include <optional>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class MainuiCrossZonghengWaKuangBtn : public XuiBaseView {
 public:
  static constexpr double kRightOfCentre = 213;
  static constexpr double kUp = 165;

  MainuiCrossZonghengWaKuangBtn();
  ~MainuiCrossZonghengWaKuangBtn() override;

  void UpdateActivityState();
  void UpdateFindNpcBtnState();
  void OnClick();
  bool IsButtonShown() const;
  bool HasGet() const { return has_get_.value_or(false); }
  engine::AnimSprite* GetEffect() const { return effect_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;

 private:
  void Hide();
  std::optional<bool> has_get_;
  engine::RefPtr<engine::AnimSprite> effect_;
  std::vector<ScopedBinding> bindings_;
};
