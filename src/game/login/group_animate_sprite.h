#pragma once
// Several frame animations played together as one layered picture: a role's preview model, the
// login door. One sprite per effect id, stacked in the order given, each centred on the node.
#include <functional>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/res_path.h"
#include "runtime/timer_quest.h"

class GroupAnimateSprite : public engine::Node {
 public:
  // The sheet and animation of one effect id (GetEffectAnimPath, GetEffectUiAnimPath, ...).
  using PathBuilder = std::function<AnimPath(int id)>;

  static engine::RefPtr<GroupAnimateSprite> Create(PathBuilder builder);

  // Replaces the layers; nothing plays until Play. The same group again keeps the layers.
  void SetGroup(std::vector<int> ids);
  const std::vector<int>& GetGroup() const { return group_; }
  // Every layer from its first frame; loops >= MAX_LOOPS play without end.
  void Play(int loops, double seconds_per_frame);
  void Stop();
  // Runs once on the timer tick after every layer of a Play has stopped (finished, stopped or
  // failed to load); a new Play arms it again.
  void SetCompleteCallBack(std::function<void()> fn) { on_complete_ = std::move(fn); }
  std::vector<engine::AnimSprite*> GetLayers() const;
  const char* Kind() const override { return "GroupAnimateSprite"; }

 private:
  PathBuilder builder_;
  std::vector<int> group_;
  std::vector<engine::RefPtr<engine::AnimSprite>> layers_;
  std::vector<bool> done_;
  std::function<void()> on_complete_;
  TimerHandle complete_timer_;
  void OnLayerDone(std::size_t i);
};

// Starts the asynchronous loads of the effects' sheets, with nothing waiting on them, so the
// frames are there when a window first plays them.
void PreloadEffectSheets(const std::vector<int>& ids, const GroupAnimateSprite::PathBuilder& builder);
