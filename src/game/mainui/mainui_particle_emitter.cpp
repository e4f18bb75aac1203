/*
 * Turns a table of effect types into streams of flying nodes. SetParams copies a row into the
 * emitter, Update decides when a particle is born, and Emit draws its place, size, direction and
 * flight time. When a flight ends, its last action hides the node, puts it in the cache and lowers
 * count. Once a step finds count at zero, is_active goes false, which tells the owner to drop the
 * emitter.
 */
#include "game/mainui/mainui_particle_emitter.h"

#include <cmath>
#include <numbers>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/anim_sprite.h"
#include "engine/platform/random.h"
#include "engine/widgets.h"
#include "game/common/res_path.h"

namespace {

// Parameters of one effect type. vec bounds the direction in degrees, speed is in units per
// second, scales are ten-thousandths, gem_time is the pause between births in seconds, and life is
// the longest flight in seconds, the shortest being 3. rotate_speed bounds the turn over the whole
// flight, not per second.
struct EmitterRow {
  int type;
  int ani_type;
  bool rain;  // the birth box is a line just above the top edge; else the screen less 20
  int vec[2];
  int life;
  double gem_time;
  std::vector<int> res;
  int speed[2];
  int scales[2];
  int rotate_speed;
};

const std::vector<EmitterRow>& Rows() {
  using namespace MainuiParticleEffectType;
  constexpr int kAnim = MainuiParticleAnimateType::AnimateEffect;
  static const std::vector<EmitterRow> rows = {
      {MoneyRain,
       MainuiParticleAnimateType::Image,
       true,
       {-45, -135},
       10,
       0.1,
       {1, 2, 3},
       {100, 200},
       {5000, 15000},
       500},
      {FireWork1, kAnim, false, {0, 0}, 10, 0.1, {42, 43, 44}, {0, 0}, {5000, 15000}, 0},
      {FireWork2, kAnim, false, {0, 0}, 10, 0.08, {42, 43, 44, 214, 215, 216}, {0, 0}, {5000, 15000}, 0},
      {FireWork3, kAnim, false, {0, 0}, 10, 0.06, {42, 43, 44, 214, 215, 216, 217, 218, 219}, {0, 0}, {5000, 15000}, 0},
  };
  return rows;
}

void ArmEffect(engine::AnimSprite* sprite, int res) {
  const AnimPath p = ResPath::GetEffectUiAnimPath(res);
  sprite->SetAnimation(p.path, p.name, 1, FrameTime::Effect);
}

}  // namespace

// The nodes also hang on the texture layout, and their flights capture this emitter. Without
// stopping the actions, a flight could end later and write to a destroyed object; stopping also
// frees the reference each flight holds on its own node.
MainuiParticleEmitter::~MainuiParticleEmitter() {
  for (auto& p : all_) {
    p->StopAllActions();
    p->RemoveFromParent();
  }
}

// An unknown type leaves the fields untouched. fix_time is not reset, so re-arming a running
// emitter keeps its rhythm, and cached nodes stay usable.
bool MainuiParticleEmitter::SetParams(int effect_type, double w, double h, double now, double seconds) {
  for (const EmitterRow& row : Rows()) {
    if (row.type != effect_type) continue;
    type = effect_type;
    ani_type = row.ani_type;
    // On a 1136 by 640 screen rain is born at y 650 with x from -20 to 1156, fireworks within 20
    // to 1116 by 20 to 620.
    if (row.rain) {
      start_pos = {-20, h + 10};
      end_pos = {w + 20, h + 10};
    } else {
      start_pos = {20, 20};
      end_pos = {w - 20, h - 20};
    }
    vec[0] = row.vec[0];
    vec[1] = row.vec[1];
    life = row.life;
    gem_time = row.gem_time;
    particle_res_indexs = row.res;
    speed[0] = row.speed[0];
    speed[1] = row.speed[1];
    scales[0] = row.scales[0];
    scales[1] = row.scales[1];
    rotate_speed = row.rotate_speed;
    end_time = now + seconds;
    is_active = true;
    return true;
  }
  return false;
}

int MainuiParticleEmitter::DrawRes() const {
  if (particle_res_indexs.empty()) return 1;
  const int i = engine::Random::Int(0, static_cast<int>(particle_res_indexs.size()) - 1);
  return particle_res_indexs[static_cast<std::size_t>(i)];
}

engine::Node* MainuiParticleEmitter::GetCacheParticle() {
  if (!cache_paticles.empty()) {
    engine::RefPtr<engine::Node> p = std::move(cache_paticles.back());
    cache_paticles.pop_back();
    // A reused animation draws a new effect, while a reused image keeps the picture it was made
    // with.
    if (ani_type == MainuiParticleAnimateType::AnimateEffect) {
      if (auto* sprite = dynamic_cast<engine::AnimSprite*>(p.get())) ArmEffect(sprite, DrawRes());
    }
    // The raw pointer outlives the local reference because all_ holds every node made.
    return p.get();
  }
  engine::RefPtr<engine::Node> p;
  if (ani_type == MainuiParticleAnimateType::AnimateEffect) {
    auto sprite = engine::AnimSprite::Create();
    ArmEffect(sprite.get(), DrawRes());
    p = sprite;
  } else {
    p = engine::ImageView::Create(ResPath::GetMainui("particle_" + std::to_string(DrawRes())));
  }
  p->SetName("hud_particle");
  // Hidden until Emit has placed and scaled it.
  p->SetVisible(false);
  if (root_ && root_->TextureLayout()) root_->TextureLayout()->AddChild(p, 0);
  all_.push_back(p);
  return p.get();
}

void MainuiParticleEmitter::Emit() {
  engine::Node* p = GetCacheParticle();
  const engine::Vec2 at{
      static_cast<double>(engine::Random::Int(static_cast<int>(start_pos.x), static_cast<int>(end_pos.x))),
      static_cast<double>(engine::Random::Int(static_cast<int>(start_pos.y), static_cast<int>(end_pos.y)))};
  p->SetPosition(at.x, at.y);
  // A draw of 5000 gives half size, 15000 one and a half.
  p->SetScale(engine::Random::Int(scales[0], scales[1]) * 0.0001);
  p->SetOpacity(255);
  p->SetRotation(0);
  const int seconds = engine::Random::Int(3, life);
  const double degrees = engine::Random::Int(vec[0], vec[1]);
  const double rad = degrees * std::numbers::pi / 180;
  const double v = engine::Random::Int(speed[0], speed[1]);
  // The distance grows with the flight time, so the speed stays as drawn: 5 seconds at -90 degrees
  // and speed 100 lead from (300, 650) to (300, 150). Fireworks have speed 0 and fade where they
  // were born.
  const engine::Vec2 to{at.x + std::cos(rad) * v * seconds, at.y + std::sin(rad) * v * seconds};
  const int turn = engine::Random::Int(-rotate_speed, rotate_speed);
  engine::RefPtr<engine::Node> keep(p);
  auto flight = engine::Spawn::Create({engine::MoveTo::Create(seconds, to), engine::FadeTo::Create(seconds, 1),
                                       engine::RotateBy::Create(seconds, turn)});
  p->RunAction(engine::Sequence::Create({flight, engine::CallFunc::Create([this, keep] {
                                           keep->SetVisible(false);
                                           cache_paticles.push_back(keep);
                                           --count;
                                         })}));
  ++count;
  ++emitted;
  p->SetVisible(true);
}

void MainuiParticleEmitter::Update(double now, double /*elapsed*/) {
  // The emission rhythm is a multiple of the frame time: an epsilon keeps rounding from
  // skipping a frame.
  if (is_active && now < end_time && now + 1e-9 >= fix_time) {
    fix_time = now + gem_time;
    Emit();
  }
  // Past the end time this waits for the last particle to land, which can take up to life seconds.
  if (count <= 0) is_active = false;
}
