#pragma once
// The seven-day login gift notice at the top right: the next gift to open, or the last one while
// it waits, glowing while a claimable day's level is met; a click opens the welfare window.
#include <optional>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/mainui/mainui_part.h"

class MainuiLandGiftTips : public MainuiPart {
 public:
  static constexpr engine::Size kSize{110, 110};
  static constexpr int kGlowEffect = 37;

  explicit MainuiLandGiftTips(MainuiView* view) : MainuiPart(view) {}

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void OnSevenDaysInfoChange();
  void SetPos();
  void OnClickBtn();
  void OnChangeModel();

  // Index (from 0) of the target day: the first not yet open, else the last while it is not
  // fetched; nothing when every day is fetched or there are none.
  struct Target {
    std::size_t day = 0;
    std::optional<std::size_t> claimable;
  };
  static std::optional<Target> FindTarget(const std::vector<int>& states);

  bool IsShown() const { return layout_ && layout_->IsVisible(); }
  bool IsGlowing() const { return glowing_; }
  std::string GetDesc() const { return desc_ ? desc_->GetString() : std::string(); }
  engine::Layout* GetLayout() const { return layout_.get(); }

 private:
  void Hide();

  engine::RefPtr<engine::Layout> layout_;
  engine::RefPtr<engine::ImageView> gift_;
  engine::RefPtr<engine::Text> desc_;
  engine::RefPtr<engine::AnimSprite> effect_;
  bool glowing_ = false;
};
