/*
 * Turns elapsed time into changes on nodes. ActionManager::Step has the registered nodes step
 * their actions; an interval action adds the time, converts it to progress and calls its own
 * Update, which writes to the target or passes progress on to children. StartWithTarget must come
 * before the first Update, because tweens record there the values they interpolate from. Stop
 * clears target_, and code that runs after a child's callback tests that pointer to learn whether
 * the action was ended.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/node.h"

namespace engine {

// --- interval ------------------------------------------------------------------------------

void ActionInterval::StartWithTarget(Node* target) {
  Action::StartWithTarget(target);
  elapsed_ = 0;
}

void ActionInterval::Step(double dt) {
  // elapsed_ is not clamped, only the progress is, so RepeatForever can read the surplus. With
  // duration 2, steps of 1.5 and 1 give progress 0.75 and then 1. A duration of 0 gives 1 on the
  // first step.
  elapsed_ += dt;
  Update(duration_ > 0 ? std::min(1.0, elapsed_ / duration_) : 1.0);
}

RefPtr<CallFunc> CallFunc::Create(std::function<void()> fn) {
  auto a = RefPtr<CallFunc>(new CallFunc());
  a->fn_ = std::move(fn);
  return a;
}

void CallFunc::Update(double) {
  if (!fn_) return;
  RefPtr<Action> guard(this);
  auto fn = fn_;  // the call may drop the last reference to the functor's owner
  fn();
}

// --- simple tweens -------------------------------------------------------------------------

void MoveTo::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  start_ = target->GetPosition();
  // Measured from the position at the start of the run, not at creation, so a MoveTo late in a
  // Sequence begins where the earlier steps left the node.
  delta_ = relative_ ? arg_ : arg_ - start_;
}

void MoveTo::Update(double t) {
  if (!target_) return;
  // Lands exactly on arg_, which start_ + delta_ could miss by rounding.
  if (t >= 1 && !relative_) {
    target_->SetPosition(arg_);
    return;
  }
  target_->SetPosition(start_ + delta_ * t);
}

RefPtr<JumpBy> JumpBy::Create(double d, Vec2 delta, double height, int jumps) {
  return RefPtr<JumpBy>(new JumpBy(d, delta, height, std::max(1, jumps)));
}

void JumpBy::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  start_ = target->GetPosition();
}

void JumpBy::Update(double t) {
  if (!target_) return;
  // frac is the progress within the current jump, and 4 * frac * (1 - frac) is a parabola that is
  // 0 at both ends and 1 in the middle. With 2 jumps, t = 0.25 gives frac 0.5, so height_ is added
  // in full.
  double frac = std::fmod(t * jumps_, 1.0);
  double y = t >= 1 ? 0 : height_ * 4 * frac * (1 - frac);
  target_->SetPosition(start_.x + delta_.x * t, start_.y + delta_.y * t + y);
}

RefPtr<BezierTo> BezierTo::Create(double d, Vec2 c1, Vec2 c2, Vec2 end) {
  return RefPtr<BezierTo>(new BezierTo(d, c1, c2, end));
}

void BezierTo::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  start_ = target->GetPosition();
}

void BezierTo::Update(double t) {
  if (!target_) return;
  if (t >= 1) {
    target_->SetPosition(end_);
    return;
  }
  double u = 1 - t;
  // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
  double k0 = u * u * u, k1 = 3 * t * u * u, k2 = 3 * t * t * u, k3 = t * t * t;
  target_->SetPosition(start_ * k0 + c1_ * k1 + c2_ * k2 + end_ * k3);
}

void RotateTo::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  start_ = target->GetRotation();
  // From 350 degrees to 10 the delta is -340, not 20.
  delta_ = relative_ ? arg_ : arg_ - start_;
}

void RotateTo::Update(double t) {
  if (target_) target_->SetRotation(start_ + delta_ * t);
}

void ScaleTo::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  sx_ = target->GetScaleX();
  sy_ = target->GetScaleY();
  // A relative factor of 2 on a scale of 1.5 ends at 3, an absolute 2 ends at 2; Update then
  // treats both alike.
  ex_ = relative_ ? sx_ * ax_ : ax_;
  ey_ = relative_ ? sy_ * ay_ : ay_;
}

void ScaleTo::Update(double t) {
  if (!target_) return;
  target_->SetScaleX(sx_ + (ex_ - sx_) * t);
  target_->SetScaleY(sy_ + (ey_ - sy_) * t);
}

void FadeTo::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  from_ = target->GetOpacity();
}

void FadeTo::Update(double t) {
  // Rounds instead of truncating: from 255 to 0, t = 0.5 gives 127.5 and so 128.
  if (target_) target_->SetOpacity(static_cast<int>(std::lround(from_ + (to_ - from_) * t)));
}

void TintTo::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  from_ = target->GetColor();
}

void TintTo::Update(double t) {
  if (!target_) return;
  auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
  target_->SetColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
}

void ProgressTo::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  // Null for a target without a percentage; the action then changes nothing but still takes its
  // full time, so later steps of a Sequence keep their timing.
  bar_ = dynamic_cast<Progressable*>(target);
  from_ = bar_ ? bar_->GetPercent() : 0;
}

void ProgressTo::Update(double t) {
  if (target_ && bar_) bar_->SetPercent(t >= 1 ? to_ : from_ + (to_ - from_) * t);
}

// --- composites ----------------------------------------------------------------------------

namespace {
double SumDurations(const std::vector<RefPtr<FiniteTimeAction>>& v) {
  double d = 0;
  for (const auto& a : v) d += a->GetDuration();
  return d;
}
double MaxDuration(const std::vector<RefPtr<FiniteTimeAction>>& v) {
  double d = 0;
  for (const auto& a : v) d = std::max(d, a->GetDuration());
  return d;
}
std::vector<RefPtr<FiniteTimeAction>> CloneAll(const std::vector<RefPtr<FiniteTimeAction>>& v) {
  std::vector<RefPtr<FiniteTimeAction>> out;
  out.reserve(v.size());
  for (const auto& a : v) {
    // c keeps the clone counted until out holds its own reference. The cast relies on a finite
    // action's Clone returning a finite action, which new subclasses must keep to.
    RefPtr<Action> c = a->Clone();
    out.emplace_back(static_cast<FiniteTimeAction*>(c.get()));
  }
  return out;
}
// Lets a caller leave out an optional step by passing null; the constructors dereference every
// entry.
std::vector<RefPtr<FiniteTimeAction>> NonNull(std::vector<RefPtr<FiniteTimeAction>> v) {
  std::erase_if(v, [](const RefPtr<FiniteTimeAction>& a) { return !a; });
  return v;
}
}  // namespace

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions)
    : ActionInterval(SumDurations(actions)), actions_(std::move(actions)) {
  // Adds in the same order as SumDurations, so the last end equals duration_ and Update(1) reaches
  // every child's end. Durations 1, 0 and 2 give ends 1, 1 and 3.
  double end = 0;
  for (const auto& a : actions_) ends_.push_back(end += a->GetDuration());
}

RefPtr<Sequence> Sequence::Create(std::initializer_list<RefPtr<FiniteTimeAction>> actions) {
  return Create(std::vector<RefPtr<FiniteTimeAction>>(actions));
}

RefPtr<Sequence> Sequence::Create(std::vector<RefPtr<FiniteTimeAction>> actions) {
  return RefPtr<Sequence>(new Sequence(NonNull(std::move(actions))));
}

RefPtr<Action> Sequence::Clone() const { return RefPtr<Sequence>(new Sequence(CloneAll(actions_))); }

void Sequence::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  current_ = -1;
}

void Sequence::Stop() {
  // current_ is -1 before the first update and equals the size once all children have finished, so
  // both ends are checked.
  if (current_ >= 0 && current_ < static_cast<int>(actions_.size())) {
    auto& a = actions_[static_cast<std::size_t>(current_)];
    if (!a->IsStopped()) a->Stop();
  }
  ActionInterval::Stop();
}

void Sequence::Update(double t) {
  // A child's callback may release this sequence, while its members are still read after the call.
  RefPtr<Action> guard(this);
  const int n = static_cast<int>(actions_.size());
  const double now = t >= 1 ? duration_ : t * duration_;
  while (target_ && current_ < n) {
    if (current_ < 0) {
      current_ = 0;
      if (n == 0) return;
      actions_[0]->StartWithTarget(target_);
    }
    auto& a = actions_[static_cast<std::size_t>(current_)];
    double end = ends_[static_cast<std::size_t>(current_)];
    // Finishes every child whose end is reached before the running one gets its share. With ends
    // 1, 1 and 3 and t = 0.5, now is 1.5: child 0 gets Update(1), the zero-length child 1 starts
    // and ends, and child 2 starts and gets (1.5 - 1) / 2 = 0.25.
    if (now >= end) {
      a->Update(1);
      // The callback stopped the sequence, and Stop has already stopped this child; no further
      // child may start.
      if (!target_) return;
      a->Stop();
      ++current_;
      if (current_ < n) actions_[static_cast<std::size_t>(current_)]->StartWithTarget(target_);
      continue;
    }
    double d = a->GetDuration();
    double start = end - d;
    a->Update(d > 0 ? (now - start) / d : 1);
    return;
  }
}

// finished_ is sized from the member because the parameter has been moved from by then, so
// actions_ must stay declared before it.
Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> actions)
    : ActionInterval(MaxDuration(actions)), actions_(std::move(actions)), finished_(actions_.size(), 0) {}

RefPtr<Spawn> Spawn::Create(std::initializer_list<RefPtr<FiniteTimeAction>> actions) {
  return Create(std::vector<RefPtr<FiniteTimeAction>>(actions));
}

RefPtr<Spawn> Spawn::Create(std::vector<RefPtr<FiniteTimeAction>> actions) {
  return RefPtr<Spawn>(new Spawn(NonNull(std::move(actions))));
}

RefPtr<Action> Spawn::Clone() const { return RefPtr<Spawn>(new Spawn(CloneAll(actions_))); }

void Spawn::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  std::fill(finished_.begin(), finished_.end(), 0);
  // All children record their start values now. Two that set the same property do not add up:
  // while both run, the later one in the list wins.
  for (auto& a : actions_) a->StartWithTarget(target);
}

void Spawn::Stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i)
    if (!finished_[i] && !actions_[i]->IsStopped()) actions_[i]->Stop();
  ActionInterval::Stop();
}

void Spawn::Update(double t) {
  RefPtr<Action> guard(this);
  const double now = t >= 1 ? duration_ : t * duration_;
  for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
    if (finished_[i]) continue;
    double d = actions_[i]->GetDuration();
    // A shorter child reaches 1 early and is then left alone. With durations 1 and 3, t = 0.5
    // gives now = 1.5: the first child ends and the second gets 0.5.
    double local = (d > 0 && now < d) ? now / d : 1.0;
    actions_[i]->Update(local);
    if (!target_) return;
    if (local >= 1) {
      finished_[i] = 1;
      actions_[i]->Stop();
    }
  }
}

Repeat::Repeat(RefPtr<FiniteTimeAction> inner, int times)
    : ActionInterval(inner->GetDuration() * times), inner_(std::move(inner)), times_(times) {}

RefPtr<Repeat> Repeat::Create(RefPtr<FiniteTimeAction> inner, int times) {
  if (!inner) return nullptr;
  return RefPtr<Repeat>(new Repeat(std::move(inner), std::max(1, times)));
}

RefPtr<Action> Repeat::Clone() const {
  RefPtr<Action> c = inner_->Clone();
  return RefPtr<Repeat>(new Repeat(RefPtr<FiniteTimeAction>(static_cast<FiniteTimeAction*>(c.get())), times_));
}

void Repeat::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  completed_ = 0;
  inner_->StartWithTarget(target);
}

void Repeat::Stop() {
  if (!inner_->IsStopped()) inner_->Stop();
  ActionInterval::Stop();
}

void Repeat::Update(double t) {
  RefPtr<Action> guard(this);
  const double d = inner_->GetDuration();
  // Progress in rounds of the inner action.
  const double rounds = (t >= 1 || d <= 0) ? times_ : t * duration_ / d;
  // Ends as many rounds as the progress covers. With 3 rounds of length 2, t = 0.75 gives 4.5 / 2
  // = 2.25: two rounds are complete and the third is updated to 0.25. A zero-length inner action
  // runs all its rounds in one update.
  while (target_ && completed_ < times_ && rounds >= completed_ + 1) {
    inner_->Update(1);
    if (!target_) return;
    inner_->Stop();
    ++completed_;
    // The fresh start makes relative actions build on the last round, as MoveBy reads the position
    // reached so far.
    if (completed_ < times_) inner_->StartWithTarget(target_);
  }
  if (target_ && completed_ < times_) inner_->Update(rounds - completed_);
}

RefPtr<RepeatForever> RepeatForever::Create(RefPtr<ActionInterval> inner) {
  if (!inner) return nullptr;
  return RefPtr<RepeatForever>(new RepeatForever(std::move(inner)));
}

RefPtr<Action> RepeatForever::Clone() const {
  RefPtr<Action> c = inner_->Clone();
  return Create(RefPtr<ActionInterval>(static_cast<ActionInterval*>(c.get())));
}

void RepeatForever::StartWithTarget(Node* target) {
  Action::StartWithTarget(target);
  inner_->StartWithTarget(target);
}

void RepeatForever::Stop() {
  if (!inner_->IsStopped()) inner_->Stop();
  Action::Stop();
}

void RepeatForever::Step(double dt) {
  RefPtr<Action> guard(this);
  inner_->Step(dt);
  const double d = inner_->GetDuration();
  // Carry the time past the end of a round into the next; a zero-length round runs once a step.
  while (target_ && inner_->IsDone()) {
    // Read before the restart, which sets the elapsed time back to 0. With d = 0.5 and a step of
    // 1.2, over is 0.7 and then 0.2, so two rounds finish and the third is 0.2 in.
    double over = d > 0 ? inner_->GetElapsed() - d : 0;
    inner_->StartWithTarget(target_);
    // A zero-length interval counts as done as soon as it starts, so the loop would not end
    // without this.
    if (d <= 0) break;
    inner_->Step(over);
  }
}

// --- easing --------------------------------------------------------------------------------

Ease::Ease(EaseKind kind, RefPtr<ActionInterval> inner)
    : ActionInterval(inner->GetDuration()), kind_(kind), inner_(std::move(inner)) {}

RefPtr<Ease> Ease::Create(EaseKind kind, RefPtr<ActionInterval> inner) {
  if (!inner) return nullptr;
  return RefPtr<Ease>(new Ease(kind, std::move(inner)));
}

RefPtr<Ease> Ease::CubicBezier(RefPtr<ActionInterval> inner, double p0, double p1, double p2, double p3) {
  auto e = Create(EaseKind::CubicBezier, std::move(inner));
  if (e) {
    e->p_[0] = p0;
    e->p_[1] = p1;
    e->p_[2] = p2;
    e->p_[3] = p3;
  }
  return e;
}

RefPtr<Action> Ease::Clone() const {
  RefPtr<Action> c = inner_->Clone();
  auto e = RefPtr<Ease>(new Ease(kind_, RefPtr<ActionInterval>(static_cast<ActionInterval*>(c.get()))));
  // The constructor leaves p_ at its defaults, so the curve values are copied separately.
  std::copy(std::begin(p_), std::end(p_), e->p_);
  return e;
}

void Ease::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  inner_->StartWithTarget(target);
}

void Ease::Stop() {
  if (!inner_->IsStopped()) inner_->Stop();
  ActionInterval::Stop();
}

double Ease::Apply(EaseKind kind, double t, const double* p) {
  constexpr double kPi = std::numbers::pi;
  // Handled before the clamps, because this curve ends at p[0] and p[3], which need not be 0 and
  // 1. With 0, 0, 1, 1, t = 0.25 gives 0.15625.
  if (kind == EaseKind::CubicBezier) {
    const double q0 = p ? p[0] : 0, q1 = p ? p[1] : 0, q2 = p ? p[2] : 1, q3 = p ? p[3] : 1;
    double u = 1 - t;
    return u * u * u * q0 + 3 * t * u * u * q1 + 3 * t * t * u * q2 + t * t * t * q3;
  }
  // The exponential curves each miss one end by 2^-10, about 0.001; without the clamps an eased
  // composite would not complete its last child.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (kind) {
    case EaseKind::SineIn:
      return 1 - std::cos(t * kPi / 2);
    case EaseKind::SineOut:
      return std::sin(t * kPi / 2);
    case EaseKind::SineInOut:
      return -0.5 * (std::cos(kPi * t) - 1);
    case EaseKind::ExponentialIn:
      return std::pow(2.0, 10 * (t - 1));
    case EaseKind::ExponentialOut:
      return 1 - std::pow(2.0, -10 * t);
    case EaseKind::CubicBezier:
      break;
  }
  return t;
}

void Ease::Update(double t) {
  // Drives the inner action by Update, not Step, so its own elapsed time stays at 0 and only this
  // action's clock counts.
  if (target_) inner_->Update(Apply(kind_, t, p_));
}

// --- manager -------------------------------------------------------------------------------

namespace {
ActionManager* g_manager = nullptr;
}

ActionManager* ActionManager::Current() { return g_manager; }
void ActionManager::SetCurrent(ActionManager* m) { g_manager = m; }

ActionManager::~ActionManager() {
  for (Node* n : nodes_)
    if (n) n->manager_ = nullptr;
  // A different manager that has become current in the meantime stays so.
  if (g_manager == this) g_manager = nullptr;
}

void ActionManager::Register(Node* n) {
  n->manager_ = this;
  n->manager_slot_ = nodes_.size();
  nodes_.push_back(n);
}

void ActionManager::Forget(Node* n) {
  // Leaves a null instead of erasing, so the slots stored in the other nodes stay valid.
  if (n->manager_slot_ < nodes_.size() && nodes_[n->manager_slot_] == n) nodes_[n->manager_slot_] = nullptr;
  n->manager_ = nullptr;
  holes_ = true;
}

void ActionManager::Compact() {
  std::size_t w = 0;
  // Closes gaps in place and keeps the order; w never passes r, so no unread entry is overwritten.
  // Idle nodes are dropped too: A, null, idle B, C becomes A, C with slots 0 and 1.
  for (std::size_t r = 0; r < nodes_.size(); ++r) {
    Node* n = nodes_[r];
    if (!n) continue;
    if (n->actions_.empty() && !n->update_scheduled_) {
      n->manager_ = nullptr;
      continue;
    }
    n->manager_slot_ = w;
    nodes_[w++] = n;
  }
  nodes_.resize(w);
  holes_ = false;
}

std::size_t ActionManager::ActiveNodeCount() const {
  std::size_t c = 0;
  for (Node* n : nodes_)
    if (n && (!n->actions_.empty() || n->update_scheduled_)) ++c;
  return c;
}

void ActionManager::Step(double dt) {
  Compact();
  // Compact has just removed the nulls, so each entry can be dereferenced. Nodes registered by a
  // callback go into nodes_ only and wait for the next step.
  snapshot_.assign(nodes_.begin(), nodes_.end());
  for (auto& n : snapshot_) {
    // The callback of a node stepped earlier may have detached this one.
    if (n->manager_ != this) continue;
    n->StepActions(dt);
    // Tested after the actions, which may have cancelled the update or detached the node.
    if (n->update_scheduled_ && n->manager_ == this) n->Update(dt);
  }
  snapshot_.clear();
}

}  // namespace engine
