#pragma once
// One stream of HUD particles: born in a box at a steady rhythm until the end time, each flies
// in a drawn direction, turns, fades and goes back to the emitter's cache, so a running effect
// makes new nodes only while more particles fly at once than ever before.
#include <vector>

#include "engine/node.h"
#include "game/mainui/mainui_multi_layout.h"

namespace MainuiParticleEffectType {
inline constexpr int MoneyRain = 1;
inline constexpr int GuildEff = 2;
inline constexpr int GuildEff1 = 3;
inline constexpr int FireWork1 = 4;
inline constexpr int FireWork2 = 5;
inline constexpr int FireWork3 = 6;
}  // namespace MainuiParticleEffectType

namespace MainuiParticleAnimateType {
inline constexpr int Image = 1;
inline constexpr int AnimateEffect = 2;
}  // namespace MainuiParticleAnimateType

class MainuiParticleEmitter {
 public:
  explicit MainuiParticleEmitter(MainuiMultiLayout* root) : root_(root) {}
  ~MainuiParticleEmitter();
  MainuiParticleEmitter(const MainuiParticleEmitter&) = delete;
  MainuiParticleEmitter& operator=(const MainuiParticleEmitter&) = delete;

  // Writes the type's parameters (screen w × h); false for a type without a row.
  bool SetParams(int effect_type, double w, double h, double now, double seconds);
  void Update(double now, double elapsed);
  engine::Node* GetCacheParticle();

  int type = 1;
  int ani_type = MainuiParticleAnimateType::Image;
  std::vector<engine::RefPtr<engine::Node>> cache_paticles;
  int life = 3;
  double gem_time = 0.1;
  double fix_time = 0;
  double end_time = 0;
  engine::Vec2 start_pos{0, 0}, end_pos{0, 0};
  int vec[2] = {-90, 0};
  int scales[2] = {10000, 10000};
  int speed[2] = {10, 50};
  int rotate_speed = 3;
  std::vector<int> particle_res_indexs{1};
  bool is_active = true;
  int count = 0;

  // Every particle made, cached or in flight.
  std::size_t ParticleCount() const { return all_.size(); }
  const std::vector<engine::RefPtr<engine::Node>>& Particles() const { return all_; }
  // How many particles this emitter has sent out.
  int emitted = 0;

 private:
  void Emit();
  int DrawRes() const;

  MainuiMultiLayout* root_;
  std::vector<engine::RefPtr<engine::Node>> all_;
};
