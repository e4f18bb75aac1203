/*
 * Loads a sheet through the cache and steps its frames in time, reporting progress to listeners.
 * SetAnimation resets the counters and requests the sheet; the load callback runs OnLoaded, which
 * shows frame 0 and schedules Update. Update and Advance both feed Step, which moves frame_ and
 * loops_done_ and ends the run. pending_ is the request in flight and held_ the sheet whose count
 * is owned; both are given back before the sprite dies.
 */
#include "engine/anim_sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
  // cache_ is a plain pointer, so it is used only while it is still the current cache.
  if (!held_.empty() && cache_ && cache_ == SheetCache::Current()) cache_->Release(held_);
  held_.clear();
}

void AnimSprite::OnCleanup() {
  // The load callback captures this, so a request in flight must be aborted before the sprite goes
  // or asks for another sheet.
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
  // Zero, negative and NaN fall back to 0.1: Step subtracts spf_ until too little time is left,
  // which needs a positive value.
  spf_ = seconds_per_frame > 0 ? seconds_per_frame : 0.1;
  SetFlippedX(flip_x);
  frame_ = 0;
  loops_done_ = 0;
  elapsed_ = 0;
  pending_advance_ = 0;
  finished_ = false;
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
  // A listener may drop the last reference during Fire; the guard keeps the members valid until
  // the method returns.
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
  shown_ = true;
  blank_ = false;
  ShowFrame();
  ScheduleUpdate();
  Fire(AnimEvent::Start, 0);
  // Taken after Start has fired: if a listener calls SetAnimation there, the stored time is
  // already 0 and does not leak into the new animation.
  const double ahead = std::exchange(pending_advance_, 0);
  if (ahead > 0) Advance(ahead);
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

void AnimSprite::Update(double dt) { Step(dt, true); }

void AnimSprite::Step(double dt, bool report_loops) {
  if (!playing_) return;
  RefPtr<Node> guard(this);
  elapsed_ += dt;
  // One long dt can pass several frames: with spf_ 0.5, a dt of 1.25 moves two frames and leaves
  // 0.25 in elapsed_. playing_ is tested again each round because an Update listener may stop the
  // sprite.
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
      finished_ = true;
      blank_ = !pause_on_last_frame_;
      UnscheduleUpdate();
      Fire(AnimEvent::Stop, loops_done_);
      return;
    }
    frame_ = 0;
    ShowFrame();
    if (report_loops) Fire(AnimEvent::Update, loops_done_);
  }
}

void AnimSprite::Advance(double seconds) {
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  if (pending_) {
    pending_advance_ += seconds;
    return;
  }
  if (!playing_) return;
  // Whole loops at once, so a replay long after its start costs no more than one loop; the
  // last loop of a finite animation is stepped, so it ends (and reports) as it would have.
  const double loop_seconds = spf_ * frame_count_;
  double whole = std::floor(seconds / loop_seconds);
  // With 4 frames of 0.5 s and 3 loops, Advance(7) computes 3 whole loops but is held to 2; the
  // remaining 3 s go through Step, which ends the last loop and fires Stop with 3.
  if (!IsEndless()) whole = std::min(whole, static_cast<double>(loops_ - loops_done_ - 1));
  if (whole > 0) {
    seconds -= whole * loop_seconds;
    loops_done_ = static_cast<int>(std::min(static_cast<double>(loops_done_) + whole, 1e9));
  }
  Step(seconds, false);
}

void AnimSprite::SetFrameInterval(double seconds) {
  if (seconds > 0 && std::isfinite(seconds)) spf_ = seconds;
}

bool AnimSprite::IsClick(Vec2 point) const {
  if (!IsShowingFrame()) return false;
  const Size size = GetContentSize();
  if (size.width <= 0 || size.height <= 0) return false;
  const Transform& t = NodeToParentTransform();
  if (t.a * t.d - t.b * t.c == 0) return false;  // scaled to nothing
  const Vec2 p = t.Inverse().Apply(point);
  return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

void AnimSprite::Draw(Renderer& r, const DrawState& s) const {
  if (blank_) return;
  const Size size = GetContentSize();
  image_.Draw(*this, r, s, Rect(0, 0, size.width, size.height), flip_x_, grey_, false, has_rect_ ? &rect_ : nullptr);
}

void AnimSprite::Fire(AnimEvent e, int value) {
  if (listeners_.empty()) return;
  RefPtr<Node> guard(this);
  // Iterates over a copy, since a listener that adds another could reallocate listeners_ in
  // mid-loop; the new one hears the next event.
  auto copy = listeners_;
  for (auto& fn : copy) fn(this, e, value);
}

}  // namespace engine
