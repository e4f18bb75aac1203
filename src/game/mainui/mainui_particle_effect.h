#pragma once
// HUD part: celebration effects on request. A money rain and three strengths of fireworks are
// particle emitters of their own, stepped every frame while any lives; the two guild effects
// play as one group animation in the upper middle of the screen.
#include <map>
#include <memory>
#include <vector>

#include "game/login/group_animate_sprite.h"
#include "game/mainui/mainui_part.h"
#include "game/mainui/mainui_particle_emitter.h"
#include "runtime/runner.h"

class MainuiParticleEffect : public MainuiPart, public RunObj {
 public:
  static constexpr double kGuildAboveMiddle = 170;
  static constexpr double kGuildFrameTime = 0.2;

  explicit MainuiParticleEffect(MainuiView* view) : MainuiPart(view) {}
  ~MainuiParticleEffect() override;

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void OnPlay(int type, int amount);
  void OnStop(int type);
  void GemParticleEffect(int type, double seconds);
  void EndParticleEffect(int type);
  void Update(double now, double elapsed) override;
  void OnCommonComplete();

  MainuiParticleEmitter* GetEmitter(int type) const;
  std::size_t EmitterCount() const { return effect_emitter_list.size(); }
  GroupAnimateSprite* GetGroupAnimation() const { return common_frame_ani.get(); }

 private:
  void RemoveGroupAnimation();

  std::vector<std::unique_ptr<MainuiParticleEmitter>> effect_emitter_list;
  std::map<int, MainuiParticleEmitter*> effect_types;
  engine::RefPtr<GroupAnimateSprite> common_frame_ani;
};
