#pragma once
// The activity window's sprite tab: the sprite's current and next level with their bonuses,
// the soul towards the next level, the stars of the current step and the raise button; before
// the first level a pair of closed doors with the activate button covers it.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/anim_sprite.h"
#include "game/common/progress_bar.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"

namespace engine {
class Node;
}

class ActivitySpritePage : public TabPage {
 public:
  static constexpr int kStars = 10;
  static constexpr int kLevelEffect = 213;
  static constexpr double kDoorSeconds = 0.3;
  static constexpr double kArrowOffsetY = 115;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // The bar's percent: a cost of 0 or less counts as reached.
  static double SoulPercent(std::int64_t soul, std::int64_t cost) { return FillPercent(soul, cost); }
  // Stars lit at a level: 0 at level 0, else its place in the step (a full step lights all).
  static int StarCount(std::int64_t level, int step_num);

  engine::AnimSprite* GetEffect() const { return play_eff.get(); }
  int GetDoorOpenings() const { return door_openings_; }

 private:
  void UpdateSoulInfo();
  void OnAttrChange(int key);
  void PlayDoorAnim();
  void ResetDoors();

  XuiBaseView* view = nullptr;
  engine::Node* door_l = nullptr;
  engine::Node* door_r = nullptr;
  double origl_pos_x = 0;
  double origr_pos_x = 0;
  ScopedBinding cycle_evt_handler;
  engine::RefPtr<engine::AnimSprite> play_eff;
  bool doors_moving_ = false;
  int door_openings_ = 0;
};
