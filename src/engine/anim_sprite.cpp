#include "engine/anim_sprite.h"

#include <algorithm>

namespace engine {

RefPtr<AnimSprite> AnimSprite::Create() {
  auto s = MakeRef<AnimSprite>();
  s->SetAnchorPoint({0.5, 0.5});
  return s;
}

RefPtr<AnimSprite> AnimSprite::Create(std::string path, std::string animation, int loops, double seconds_per_frame,
                                      bool flip_x) {
  auto s = Create();
  s->SetAnimation(std::move(path), std::move(animation), loops, seconds_per_frame, flip_x);
  return s;
}

AnimSprite::~AnimSprite() {
  OnCleanup();
  DropSheet();
}

void AnimSprite::DropSheet() {
  if (!held_.empty() && cache_ && cache_ == SheetCache::Current()) cache_->Release(held_);
  held_.clear();
}

void AnimSprite::OnCleanup() {
  if (pending_ && cache_ && cache_ == SheetCache::Current()) cache_->Abort(pending_);
  pending_ = 0;
  playing_ = false;
}

void AnimSprite::SetAnimation(std::string path, std::string animation, int loops, double seconds_per_frame,
                              bool flip_x) {
  OnCleanup();
  UnscheduleUpdate();
  sheet_ = std::move(path);
  animation_ = std::move(animation);
  loops_ = std::max(1, loops);
  spf_ = seconds_per_frame > 0 ? seconds_per_frame : 0.1;
  SetFlippedX(flip_x);
  frame_ = 0;
  loops_done_ = 0;
  elapsed_ = 0;
  if (sheet_.empty()) {  // nothing to show
    DropSheet();
    return;
  }
  cache_ = SheetCache::Current();
  if (!cache_) {
    Fire(AnimEvent::AsyncLoadFail, 0);
    return;
  }
  pending_ = cache_->LoadAsync(sheet_, [this](const std::string&, bool ok) {
    pending_ = 0;
    OnLoaded(ok);
  });
}

void AnimSprite::OnLoaded(bool ok) {
  RefPtr<Node> guard(this);
  DropSheet();
  if (!ok) {
    Fire(AnimEvent::AsyncLoadFail, 0);
    return;
  }
  held_ = sheet_;
  frames_.clear();
  if (const auto* names = cache_->FindAnimation(sheet_, animation_)) frames_ = *names;
  frame_count_ = std::max<int>(1, static_cast<int>(frames_.size()));
  frame_ = 0;
  loops_done_ = 0;
  elapsed_ = 0;
  playing_ = true;
  ShowFrame();
  ScheduleUpdate();
  Fire(AnimEvent::Start, 0);
}

void AnimSprite::ShowFrame() {
  if (frames_.empty()) {
    image_.Set(sheet_);
  } else {
    image_.Set(frames_[static_cast<std::size_t>(frame_)]);
  }
  SetContentSize(image_.look.size);
}

void AnimSprite::Stop() {
  if (!playing_) return;
  playing_ = false;
  UnscheduleUpdate();
  Fire(AnimEvent::Stop, loops_done_);
}

void AnimSprite::Update(double dt) {
  if (!playing_) return;
  RefPtr<Node> guard(this);
  elapsed_ += dt;
  while (playing_ && elapsed_ >= spf_) {
    elapsed_ -= spf_;
    if (frame_ + 1 < frame_count_) {
      ++frame_;
      ShowFrame();
      continue;
    }
    ++loops_done_;
    if (!IsEndless() && loops_done_ >= loops_) {
      playing_ = false;
      UnscheduleUpdate();
      Fire(AnimEvent::Stop, loops_done_);
      return;
    }
    frame_ = 0;
    ShowFrame();
    Fire(AnimEvent::Update, loops_done_);
  }
}

void AnimSprite::Fire(AnimEvent e, int value) {
  if (listeners_.empty()) return;
  RefPtr<Node> guard(this);
  auto copy = listeners_;
  for (auto& fn : copy) fn(this, e, value);
}

}  // namespace engine
