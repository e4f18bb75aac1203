/*
 * Runs a stack of sprites as one animation. SetGroup builds the layers and must come before Play,
 * which gives each layer its sheet; the layers' stop and load-failure events then meet in
 * OnLayerDone, where the last one schedules the completion callback. The ids, layers and done
 * flags are parallel arrays sharing one index.
 */
#include "game/login/group_animate_sprite.h"

#include "engine/sheet_cache.h"

engine::RefPtr<GroupAnimateSprite> GroupAnimateSprite::Create(PathBuilder builder) {
  auto node = engine::MakeRef<GroupAnimateSprite>();
  node->builder_ = std::move(builder);
  return node;
}

void GroupAnimateSprite::SetGroup(std::vector<int> ids) {
  if (ids == group_ && layers_.size() == ids.size()) return;
  Stop();
  for (auto& layer : layers_) layer->RemoveFromParent();
  layers_.clear();
  group_ = std::move(ids);
  // All flags start as done, so an event arriving before the first Play is ignored.
  done_.assign(group_.size(), true);
  for (std::size_t i = 0; i < group_.size(); ++i) {
    auto layer = engine::AnimSprite::Create();
    layer->SetAnchorPoint({0.5, 0.5});
    layer->AddListener([this, i](engine::AnimSprite*, engine::AnimEvent e, int) {
      if (e == engine::AnimEvent::Stop || e == engine::AnimEvent::AsyncLoadFail) OnLayerDone(i);
    });
    AddChild(layer, static_cast<int>(i));
    layers_.push_back(std::move(layer));
  }
}

void GroupAnimateSprite::Play(int loops, double seconds_per_frame) {
  // A completion still pending from the previous Play must not fire during this one.
  complete_timer_.Cancel();
  // Every flag is cleared before the first layer starts, so an early load failure can't complete
  // the group while later layers are waiting.
  done_.assign(layers_.size(), false);
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    AnimPath p = builder_ ? builder_(group_[i]) : AnimPath{};
    layers_[i]->SetAnimation(std::move(p.path), std::move(p.name), loops, seconds_per_frame);
  }
}

void GroupAnimateSprite::Stop() {
  for (auto& layer : layers_) layer->Stop();
}

std::vector<engine::AnimSprite*> GroupAnimateSprite::GetLayers() const {
  std::vector<engine::AnimSprite*> out;
  for (const auto& layer : layers_) out.push_back(layer.get());
  return out;
}

void GroupAnimateSprite::OnLayerDone(std::size_t i) {
  // A repeated event for a layer is ignored, so one Play schedules at most one completion.
  if (i >= done_.size() || done_[i]) return;
  done_[i] = true;
  for (bool d : done_)
    if (!d) return;
  if (!on_complete_) return;
  complete_timer_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        // A copy: the callback may drop itself and the node.
        std::function<void()> fn = on_complete_;
        if (fn) fn();
      },
      0);
}

void PreloadEffectSheets(const std::vector<int>& ids, const GroupAnimateSprite::PathBuilder& builder) {
  engine::SheetCache* sheets = engine::SheetCache::Current();
  if (!sheets || !builder) return;
  for (int id : ids)
    if (AnimPath p = builder(id); !p.empty()) sheets->LoadAsync(p.path, {});
}
