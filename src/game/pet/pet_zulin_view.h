#pragma once
// The skin lease window of a new server's first days: the three lease skins with their models,
// diamond values and real-money prices, the offer of all three at once, the activation of a
// paid skin, and the date the offer ends (open-server day 8).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim_sprite.h"
#include "game/common/model_animate.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class NumberBar;

class PetZuLin : public XuiBaseView {
 public:
  static constexpr int kSkins = 3;
  // The offer ends on this open-server day.
  static constexpr int kEndDay = 8;

  PetZuLin();
  ~PetZuLin() override;

  // The end-date line; empty while the server's open time is unknown.
  static std::string EndDateText();
  // What the all-three offer costs in diamonds and gives with its bonus; nothing without a row.
  struct Offer {
    int cost = 0;
    int bonus = 0;
  };
  static std::optional<Offer> AllBuyOffer();

  // Skin i (1 to 3); i = 0 is the all-three offer.
  void Buy(int i);
  void UpdateZuLinBtnState();

  ModelAnimate* GetModel(int i) const;
  // The effect on skin i's activate button; null when the button is missing.
  engine::AnimSprite* GetBtnEffect(int i) const;
  NumberBar* GetAllBuyDigits() const { return all_digits_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void BuildSkin(int i);
  void BuildAllBuy();
  void ShowModels();

  std::array<std::unique_ptr<ModelAnimate>, kSkins> models_;
  std::array<engine::RefPtr<engine::AnimSprite>, kSkins> effects_;
  engine::RefPtr<NumberBar> all_digits_;
  ScopedBinding spirit_binding_, fashion_binding_;
};
