#pragma once
// HUD part: the health of the own camp floor's gate and general during the siege, and on the
// treasure maps the chest icon counting down to the chest and walking the role to it.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_part.h"
#include "runtime/timer_quest.h"

class MainUiCrossServiceZongHengDaLuHpPane : public MainuiPart {
 public:
  static constexpr const char* kName = "MainUiCrossServiceZongHengDaLuHpPane";
  static constexpr int kChangeEffect = 369;
  static constexpr int kChestTip = 124;
  static constexpr double kBlockGap = 170;

  explicit MainUiCrossServiceZongHengDaLuHpPane(MainuiView* view);
  ~MainUiCrossServiceZongHengDaLuHpPane() override;
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void SetShow(bool visible);
  void UpdataPane();
  void OnRecvMainRoleInfo();
  void FlushTime();
  // The same at a server time of epoch seconds.
  void FlushTimeAt(std::int64_t server_seconds);
  void SetBaoXiangShow(bool visible);
  void ClickTipIconHandler();
  void OnClickBtn(int block);

  // The chest at the clock (h, m, s) with the chest's (H, M): nothing when not due, else the
  // seconds left (0 once the hour and minute are reached).
  static std::optional<int> ChestCountdown(int h, int m, int s, int open_h, int open_m);

  bool IsContainerShown() const { return container_ && container_->IsVisible(); }
  bool IsBlockShown(int block) const;
  std::string GetPercentText(int block) const;
  int GetEffectPlays(int block) const { return block >= 1 && block <= 2 ? effect_plays_[block - 1] : 0; }
  MainUiIcon* GetChestIcon() const { return chest_.get(); }
  bool HasTimer() const { return timer_.Active(); }
  engine::Layout* GetContainer() const { return container_.get(); }

 private:
  struct Block {
    engine::RefPtr<engine::Layout> node;
    engine::RefPtr<engine::LoadingBar> bar;
    engine::RefPtr<engine::Text> text;
    engine::RefPtr<engine::AnimSprite> effect;
  };
  void SetBlock(int index, int percent);

  std::unique_ptr<MainuiMultiLayout> chest_layout_;
  std::unique_ptr<MainUiIcon> chest_;
  engine::RefPtr<engine::Layout> container_;
  std::array<Block, 2> blocks_;
  std::array<int, 2> hp_{};
  std::array<int, 2> effect_plays_{};
  std::string chest_text_;
  TimerHandle timer_;
};
