/*
 * Sorts play and stop requests by type. The two guild types share one group animation, while each
 * other type gets an emitter of its own, owned by a list and found through a map of raw pointers.
 * Runner steps the emitters through Update, which drops the finished ones and takes this object
 * off Runner once the list is empty.
 */
#include "game/mainui/mainui_particle_effect.h"

#include "engine/game_scene.h"
#include "game/events/main_ui_event_type.h"
#include "runtime/status.h"

MainuiParticleEffect::~MainuiParticleEffect() { MainuiParticleEffect::DeleteMe(); }

void MainuiParticleEffect::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  Bind(MainUIEventType::MAIN_PARTICLE_PLAY, [this](int type, int amount) { OnPlay(type, amount); });
  Bind(MainUIEventType::MAIN_PARTICLE_STOP, [this](int type) { OnStop(type); });
}

// Called by the owner and again by the destructor, so each step must bear repeating. The map goes
// before the list because it points at emitters the list owns.
void MainuiParticleEffect::DeleteMe() {
  RemoveGroupAnimation();
  MainuiPart::DeleteMe();
  Runner::RemoveRunObj(this);
  effect_types.clear();
  effect_emitter_list.clear();
}

MainuiParticleEmitter* MainuiParticleEffect::GetEmitter(int type) const {
  auto it = effect_types.find(type);
  return it == effect_types.end() ? nullptr : it->second;
}

// The amount goes to the animation's Play for guild types and is a duration in seconds for the
// emitters.
void MainuiParticleEffect::OnPlay(int type, int amount) {
  if (type == MainuiParticleEffectType::GuildEff || type == MainuiParticleEffectType::GuildEff1) {
    if (!root_ || !root_->EffectLayout()) return;
    // A guild request during another one reuses this sprite and swaps its group, so only one guild
    // effect shows at a time.
    if (!common_frame_ani) {
      common_frame_ani = GroupAnimateSprite::Create([](int id) { return ResPath::GetEffectUiAnimPath(id); });
      common_frame_ani->SetName("guild_group_animation");
      common_frame_ani->SetCompleteCallBack([this] { OnCommonComplete(); });
      root_->EffectLayout()->AddChild(common_frame_ani, 10);
    }
    engine::GameScene* scene = engine::GameScene::Current();
    const engine::Size screen = scene ? scene->GetScreenSize() : engine::Size{1136, 640};
    common_frame_ani->SetGroup(type == MainuiParticleEffectType::GuildEff ? std::vector<int>{95, 96}
                                                                          : std::vector<int>{97, 98});
    common_frame_ani->SetPosition(screen.width / 2, screen.height / 2 + kGuildAboveMiddle);
    common_frame_ani->Play(amount, kGuildFrameTime);
    return;
  }
  GemParticleEffect(type, amount);
}

void MainuiParticleEffect::OnStop(int type) {
  if (type == MainuiParticleEffectType::GuildEff || type == MainuiParticleEffectType::GuildEff1) {
    RemoveGroupAnimation();
    return;
  }
  EndParticleEffect(type);
}

// A repeated request re-arms the live emitter instead of adding time: 10 seconds asked at 100 and
// again at 105 end at 115, not 120. A type without a parameter row keeps end time 0, so its
// emitter sends nothing and is soon dropped.
void MainuiParticleEffect::GemParticleEffect(int type, double seconds) {
  MainuiParticleEmitter* emitter = GetEmitter(type);
  if (!emitter) {
    effect_emitter_list.push_back(std::make_unique<MainuiParticleEmitter>(root_));
    emitter = effect_emitter_list.back().get();
    emitter->type = type;
    effect_types[type] = emitter;
  }
  engine::GameScene* scene = engine::GameScene::Current();
  const engine::Size screen = scene ? scene->GetScreenSize() : engine::Size{1136, 640};
  emitter->SetParams(type, screen.width, screen.height, Status::NowTime, seconds);
  // Registered exactly once however many requests come.
  Runner::RemoveRunObj(this);
  Runner::AddRunObj(this);
}

// Stops new births only; particles in flight finish, and Update drops the emitter afterwards.
void MainuiParticleEffect::EndParticleEffect(int type) {
  if (MainuiParticleEmitter* emitter = GetEmitter(type)) emitter->end_time = 0;
}

void MainuiParticleEffect::Update(double now, double elapsed) {
  // Walks backwards so that erasing an entry does not shift those still to be visited. The map
  // entry goes first, since its key is read from the emitter about to be destroyed.
  for (std::size_t i = effect_emitter_list.size(); i-- > 0;) {
    MainuiParticleEmitter* emitter = effect_emitter_list[i].get();
    if (!emitter->is_active) {
      effect_types.erase(emitter->type);
      effect_emitter_list.erase(effect_emitter_list.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    emitter->Update(now, elapsed);
  }
  if (effect_emitter_list.empty()) Runner::RemoveRunObj(this);
}

void MainuiParticleEffect::OnCommonComplete() { RemoveGroupAnimation(); }

void MainuiParticleEffect::RemoveGroupAnimation() {
  if (!common_frame_ani) return;
  // The callback captures this, so it is cleared before the sprite is let go.
  common_frame_ani->SetCompleteCallBack(nullptr);
  common_frame_ani->Stop();
  common_frame_ani->RemoveFromParent();
  common_frame_ani = nullptr;
}
