/*
 * Declares the overrides through which the base fight panel is adapted to this dungeon, and the
 * handles that must be given back on release.
 */
#pragma once
// The stone-tomb dungeon's panel over the scene: the two helpers bought with money, the wave
// start, the one-press placement and the auto-fight toggle.
#include <array>

#include "game/common/client_common_button_dic.h"
#include "game/grade_test/fuben_fight_panel_base.h"
#include "runtime/scoped_notify.h"

class FuBenShiMuSaoZhuView : public FubenFightPanelBase {
 public:
  static constexpr double kButtonEffectScale = 0.9;
  static constexpr int kPlacementEffect = 924;
  FuBenShiMuSaoZhuView();
  ~FuBenShiMuSaoZhuView() override;
  engine::ImageView* GetAutoFightImage() const { return auto_image_.get(); }
  // Needs no open panel, as it reads only the helper table.
  static std::string SlotTitle(int slot);

 protected:
  void OpenCallBack() override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  double ButtonEffectScale() const override { return kButtonEffectScale; }
  std::pair<int, int> SlotCounts() const override;
  void OnBuyButton(int slot) override;
  void OnPicture(int slot) override;
  void OnRefresh() override;
  void LoadExtra() override;
  engine::Node* AutoFightNode() override;
  void ShowAutoFight(bool on) override;

 private:
  // Null until AutoFightNode first makes it, and again after release.
  engine::RefPtr<engine::ImageView> auto_image_;
  // The first holds the wave start button, the second the placement button.
  std::array<ClientCommonButtonDic::Token, 2> guide_tokens_;
  // Held from opening to closing.
  ScopedNotify item_notify_;
};
