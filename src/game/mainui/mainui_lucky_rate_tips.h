#pragma once
// The lucky-drop tip at the top of the screen: shows while the role has lucky or super-lucky
// drops left, or for good once the soul-return track has started, and opens the explanation.
#include <cstdint>

#include "engine/widgets.h"
#include "game/mainui/mainui_part.h"

class MainuiLuckyRateTips : public MainuiPart {
 public:
  static constexpr int kLuckyPrivilege = 21;
  static constexpr int kSuperLuckyPrivilege = 23;
  static constexpr int kSoulReturnTrack = 13;

  explicit MainuiLuckyRateTips(MainuiView* view) : MainuiPart(view) {}

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void CheckShow();
  void UpdateHuanHunInfo();
  void OnClickBtn();
  void OnChangeModel();

  // Drops left of one packed attribute: the VIP bonus (when above 0) plus the low 16 bits less
  // the next 16 bits. Wide, so no server value overflows it.
  static std::int64_t DropsLeft(std::int64_t packed, int vip_bonus);

  bool IsShown() const { return layout_ && layout_->IsVisible(); }
  const std::string& GetPicture() const { return picture_; }
  engine::Layout* GetLayout() const { return layout_.get(); }

 private:
  engine::RefPtr<engine::Layout> layout_;
  engine::RefPtr<engine::ImageView> pic_;
  std::string picture_;
  bool showHuanHun = false;
};
