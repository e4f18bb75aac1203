#pragma once
// One figure of the arena replay: shadow, body, weapon and wing animations, the name, HP and
// title boards, its HP count and its control tint.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/ref.h"
#include "engine/widgets.h"
#include "game/arena/arena_data.h"
#include "game/scene/board/role_boards.h"
#include "runtime/timer_quest.h"

class ArenaRole {
 public:
  static constexpr int kSpellNum = 2;
  static constexpr double kTextDelay = 0.1;
  static constexpr int kAppearanceDefault = 10;

  ArenaRole();
  ~ArenaRole();
  ArenaRole(const ArenaRole&) = delete;
  ArenaRole& operator=(const ArenaRole&) = delete;

  engine::Layout* GetView() const { return view_.get(); }
  void InItRoleData(int dir, const ArenaRoleRecord& record, bool own);
  void SetRoleAction(int action);
  void SetHp(std::int64_t lost, int atk_type);
  void SetDead();
  void SetState(int kind);

  // The animation prefix of an action kind and its (seconds per frame, loops).
  static const char* GetAniPrefixByActionType(int action);
  static std::pair<double, int> GetPlayTime(int action);

  engine::AnimSprite* GetBody() const { return body_.get(); }
  engine::AnimSprite* GetWeapon() const { return weapon_.get(); }
  engine::AnimSprite* GetWing() const { return wing_.get(); }
  HpMpBoard* GetHpBoard() const { return hp_board_.get(); }
  RoleNameBoard* GetNameBoard() const { return name_board_.get(); }
  RoleTitleBoard* GetTitleBoard() const { return title_board_.get(); }
  std::int64_t GetCurHp() const { return cur_hp_; }
  std::int64_t GetMaxHp() const { return max_hp_; }
  bool IsDead() const { return is_dead_; }
  bool IsTinted() const { return is_tint_; }
  int GetDir() const { return dir_; }
  int GetAction() const { return action_; }

 private:
  void ShowHpPercent(std::int64_t hp);
  // Faces up and plays the fall once; a dead figure no longer changes.
  void Fall();
  void Tint(engine::Color3B colour);
  void Later(std::function<void()> fn);

  engine::RefPtr<engine::Layout> view_;
  engine::RefPtr<engine::Sprite> shadow_;
  engine::RefPtr<engine::AnimSprite> body_, weapon_, wing_;
  std::unique_ptr<RoleNameBoard> name_board_;
  std::unique_ptr<HpMpBoard> hp_board_;
  std::unique_ptr<RoleTitleBoard> title_board_;
  ArenaRoleRecord record_;
  int dir_ = 0;
  bool own_ = false;
  std::int64_t cur_hp_ = 0, max_hp_ = 0;
  bool is_dead_ = false;
  bool is_tint_ = false;
  int action_ = -1;
  std::vector<TimerHandle> texts_;  // the delayed floating texts
  TimerHandle state_timer_;         // the delayed tint of a control mark
};
