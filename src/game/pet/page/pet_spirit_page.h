#pragma once
// The pet window's spirit page: the spirit's level in steps of ten with its stars, its
// attributes now and at the next level, the bind-gold cost with the raise button's glow, and
// the timed pick-up skill, used from one of two items or bought in the cheap-pack window.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim_sprite.h"
#include "game/common/model_animate.h"
#include "game/pet/page/pet_window_page.h"
#include "game/pet/pet_data.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class PetSpiritPage : public PetWindowPage {
 public:
  static constexpr int kStarCount = 10;
  static constexpr double kStarSpace = 40;
  static constexpr int kUpSound = 31;
  static constexpr int kStarEffect = 106;
  static constexpr double kTimeLeftSeconds = 60;
  static constexpr int kModelMonster = 221;
  // Both items grant the skill; the second is used first.
  static constexpr int kSkillItem = 2096;
  static constexpr int kSkillItemFirst = 2333;
  // The cheap pack that sells the skill item.
  static constexpr int kSkillPack = 3;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // Re-reads the spirit and redraws it.
  void GetSpiritData();
  void UpdateSpiritData(const PetSpiritRecord& spirit);
  void UpGradeSpiritlevel();
  void BuyUseSkill1();
  void FlushSkillCd();

  // The cost of the next raise from level L: the next step's on a step's last level (below the
  // last step), else the step's own; nothing without a row.
  static std::optional<std::int64_t> CostAt(int level);
  // A fourth-line value in hundredths of a per cent: 1550 -> "15.5%".
  static std::string PercentLine(double hundredths);

  bool CanUpGrade() const { return canUpGrade; }
  bool HasSkillItem() const { return hasSkill_1; }
  bool IsGlowOn() const { return glow_ && glow_->IsVisible(); }
  engine::ImageView* GetStar(int n) const;
  engine::AnimSprite* GetEffect() const { return effect_.get(); }
  ModelAnimate* GetModel() const { return model_.get(); }

 private:
  void ReadBindGold();
  void ShowCost(std::optional<std::int64_t> cost);
  void SetBtnEffec();
  void ShowLines(int level, int column);
  void SetSkillLabel();
  void SetEffect(int id, std::optional<engine::Vec2> position);

  std::int64_t bind_gold = 0;
  bool canUpGrade = false;
  bool hasSkill_1 = false;
  std::array<engine::RefPtr<engine::ImageView>, kStarCount> stars_{};
  std::unique_ptr<ModelAnimate> model_;
  engine::RefPtr<engine::Node> glow_;
  engine::RefPtr<engine::AnimSprite> effect_;
  TimerHandle time_left_timer_;
  ScopedBinding pet_spirit_binding_, spirit_binding_, attr_binding_, bag_binding_;
};
