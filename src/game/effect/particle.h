#pragma once
// One sprite particle: an animated sprite emitted at a point that may run a named action,
// moves a fixed step every frame (straight up or down, or down with a sideways sine sway) and
// ends its life when it leaves its band or its 10-second life timer runs out. Particles are
// made and owned by the ParticleSystem; a free (auto-destroying) one is destroyed by it after
// its life ends, a kept one stays for its owner to emit again or Destory().
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim_sprite.h"
#include "runtime/runner.h"
#include "runtime/timer_quest.h"

// param1: sway amplitude (pixels a frame); param2: period divisor (phase = y / param2).
struct ParticleMoveParam {
  double param1 = 5;
  double param2 = 3;
};

class ParticleSystem;

class Particle : public RunObj {
 public:
  using LiefEndCallback = std::function<void(Particle*)>;
  enum class MoveType { None, LineY, SinXLine };

  static constexpr int kRunnerPriority = 1;
  static constexpr double kLifeSeconds = 10;
  static constexpr double kSecondsPerFrame = 0.1;

  ~Particle() override;
  Particle(const Particle&) = delete;
  Particle& operator=(const Particle&) = delete;

  void SetParticleId(int id) { particle_id_ = id; }
  int GetParticleId() const { return particle_id_; }
  void SetParticleName(std::string name) { particle_name_ = std::move(name); }
  const std::string& GetParticleName() const { return particle_name_; }

  // Loops default to 1; 10 or more play without end. Restarts the life timer.
  void SetAnimation(std::string path, std::string name, std::optional<int> loops = {});
  // One frame by name (a sheet frame, else a file).
  void SetTexture(std::string frame_name);
  // y is the lower limit, height the upper limit of y (an absolute y, not an extent).
  void SetMoveRect(engine::Rect rect) { move_rect_ = rect; }
  void SetIsAutoDestory(bool flag);
  bool IsAutoDestory() const { return is_auto_destory_; }
  void SetRotation(double degrees);
  void SetScale(double scale) { sprite_->SetScale(scale); }
  void SetOpacity(int value) { sprite_->SetOpacity(value); }
  // "liney" or "sinx_line"; any other type does not move. A record sets the sway too.
  void SetMoveType(std::string_view type, std::optional<ParticleMoveParam> params = {});
  MoveType GetMoveType() const { return move_type_; }
  void SetMoveSpeed(double pixels_per_frame) { move_speed_ = pixels_per_frame; }
  void SetRotationSpeed(double value) { rotation_speed_ = value; }
  double GetRotationSpeed() const { return rotation_speed_; }
  void SetParticleActName(std::string name) { act_name_ = std::move(name); }
  void SetLiefEndCallback(LiefEndCallback fn) { lief_end_callback_ = std::move(fn); }
  // The owner adds it to a parent before emitting.
  engine::AnimSprite* GetSprite() const { return sprite_.get(); }

  void Emited(double x, double y);
  void StartMove();
  void StopMove();
  bool IsMoveing() const { return is_moveing_; }
  void LiefEnd();
  // Ends the life without callback and without destruction; the particle stays usable.
  void KillForever();
  // Hands the particle back to the system, which destroys it after this frame.
  void Destory();
  bool HasLifeTimer() const { return delay_line_end_.Active(); }

  double GetPosX() const { return pos_x_; }
  double GetPosY() const { return pos_y_; }
  // One movement step; speeds are per frame, so the elapsed time is not used.
  void Update(double now, double elapsed) override;

 private:
  friend class ParticleSystem;
  explicit Particle(ParticleSystem& system);

  ParticleSystem& system_;
  engine::RefPtr<engine::AnimSprite> sprite_;
  int particle_id_ = 0;
  std::string particle_name_;
  MoveType move_type_ = MoveType::None;
  double move_speed_ = 0;
  double move_param_1_ = 5;
  double move_param_2_ = 3;
  std::optional<ParticleMoveParam> move_param_;
  std::optional<engine::Rect> move_rect_;
  double rotation_ = 0;
  double rotation_speed_ = 0;
  std::string act_name_;
  bool is_auto_destory_ = true;
  LiefEndCallback lief_end_callback_;
  double pos_x_ = 0;
  double pos_y_ = 0;
  bool is_moveing_ = false;
  TimerHandle delay_line_end_;
};
