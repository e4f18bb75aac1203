#pragma once
// HUD part: what the main role does by itself, low in the centre (walking a path, on-hook
// fighting, mining, escorting, a treasure path), the fly shoe of a task path with its
// countdown, the flash around the screen when a player strikes the role, the potion warning
// and the scene's guide line.
#include <map>
#include <optional>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/mainui/mainui_part.h"
#include "runtime/timer_quest.h"

// The automatic states shown.
namespace AutoType {
inline constexpr int None = 0;
inline constexpr int FindPath = 1;
inline constexpr int Guaji = 2;
inline constexpr int Mine = 3;
inline constexpr int Escort = 4;
inline constexpr int XunBaoPath = 5;
}  // namespace AutoType

class MainuiFightStateEffect : public MainuiPart {
 public:
  static constexpr double kBaseY = 205;
  static constexpr int kXunBaoPathEffect = 1088;
  static constexpr double kFlashHalf = 0.5;
  static constexpr int kFlashTimes = 10;
  static constexpr double kPotionQuiet = 3;
  static constexpr double kPotionBlinkHalf = 0.49;
  static constexpr int kPotionBlinks = 3;

  explicit MainuiFightStateEffect(MainuiView* view) : MainuiPart(view) {}
  ~MainuiFightStateEffect() override;

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void OnAutoFightChange();
  void GoToFly();
  void FlushShoeCdTime();
  void ClearShoeCdTime();
  void OnBeAttack(std::int64_t attacker_id);
  void DoBeAttackTipEffect(bool flag);
  void OnSysSettingChange(int key, std::int64_t value);
  void OnHuiFuYaoEffectChange(bool has_potions);
  void OnChangMap();

  engine::AnimSprite* GetAutoEffect() const { return auto_fight_effect.get(); }
  engine::Node* GetFlyShoe() const { return fly_shoe.get(); }
  engine::Node* GetPromptFrame() const { return prompt_frame.get(); }
  engine::Text* GetFlyShoeTimeText() const { return fly_shoe_time_text.get(); }
  engine::ImageView* GetBeAtkEffect() const { return be_atk_effect.get(); }
  engine::ImageView* GetPotionTip() const { return check_huifuyao_image.get(); }
  engine::Text* GetMapDesc() const { return map_desc_txt.get(); }

  int auto_type = AutoType::None;
  bool is_close_eff_attack = false;
  bool is_main_role_be_atk = false;
  double check_huifuyao_time = 0;
  TimerHandle flyShoeTimer;
  int flyShoeCdTime = 0;

 private:
  void Play(int type);
  void Stop(int type);
  void CheckFlyShoe();

  engine::RefPtr<engine::ImageView> be_atk_effect;
  engine::RefPtr<engine::Text> map_desc_txt;
  engine::RefPtr<engine::AnimSprite> auto_fight_effect;
  engine::RefPtr<engine::Button> fly_shoe;
  engine::RefPtr<engine::Node> prompt_frame;
  engine::RefPtr<engine::Text> fly_shoe_time_text;
  engine::RefPtr<engine::ImageView> check_huifuyao_image;
};
