/*
 * Animates nodes over time through counted action objects. An action is made by a static Create
 * function, bound to a node by StartWithTarget, advanced by Step or Update and ended by Stop.
 * Tweens write a property of the node, instant steps run once, and containers and wrappers arrange
 * or reshape other actions. Clone builds an unstarted copy from the settings alone, so one action
 * can serve as the template for several nodes. The relative variants reuse the code of the
 * absolute ones through a flag.
 */
#pragma once
// Actions stepped once per frame by the ActionManager. Interval actions map their progress
// t in [0, 1] onto the target; composites (Sequence, Spawn, Repeat) drive children by progress,
// so a child always ends with Update(1) exactly once, and time left over within a step flows
// into the next child. A call step may stop its node's actions or remove the node: every
// composite checks after each child whether it was stopped and returns at once.
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

class Node;

// One object holds the state of one run, so it serves one target at a time; a second node needs a
// Clone.
class Action : public Ref {
 public:
  // The implementations here do not carry over the target, the progress or the tag, which is -1 in
  // the copy.
  virtual RefPtr<Action> Clone() const = 0;
  // Overrides call the base version first, since a set target_ marks the action as running.
  virtual void StartWithTarget(Node* target) { target_ = target; }
  // Composites stop their running children before they call this, so no child keeps a pointer to
  // the node.
  virtual void Stop() { target_ = nullptr; }
  virtual bool IsDone() const = 0;
  // Used for an action that runs on its own. A child of Sequence, Spawn, Repeat or Ease gets
  // Update instead, so its Step and IsDone play no part there.
  virtual void Step(double dt) = 0;
  // Progress 0..1.
  virtual void Update(double t) {}

  Node* GetTarget() const { return target_; }
  bool IsStopped() const { return target_ == nullptr; }
  int GetTag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

 protected:
  // Not counted: an action does not keep its node alive, so it has to be stopped before the node
  // goes.
  Node* target_ = nullptr;
  int tag_ = -1;
};

class FiniteTimeAction : public Action {
 public:
  double GetDuration() const { return duration_; }

 protected:
  // A negative duration becomes 0, so sums of durations never shrink and ends in a Sequence never
  // run backwards.
  explicit FiniteTimeAction(double d) : duration_(d < 0 ? 0 : d) {}
  double duration_;
};

// Keeps the time for its subclasses, which record start values in StartWithTarget and apply
// progress in Update.
class ActionInterval : public FiniteTimeAction {
 public:
  void StartWithTarget(Node* target) override;
  // Already true before the first Step when the duration is 0.
  bool IsDone() const override { return elapsed_ >= duration_; }
  void Step(double dt) override;
  double GetElapsed() const { return elapsed_; }

 protected:
  explicit ActionInterval(double d) : FiniteTimeAction(d) {}
  double elapsed_ = 0;
};

// Zero-duration steps: Update(1) runs once.
class ActionInstant : public FiniteTimeAction {
 public:
  void StartWithTarget(Node* target) override {
    Action::StartWithTarget(target);
    done_ = false;
  }
  bool IsDone() const override { return done_; }
  void Step(double) override {
    // Set before Update, because the call made there may release this action.
    done_ = true;
    Update(1);
  }

 protected:
  ActionInstant() : FiniteTimeAction(0) {}
  bool done_ = false;
};

class CallFunc : public ActionInstant {
 public:
  static RefPtr<CallFunc> Create(std::function<void()> fn);
  // The clone gets its own copy of the function, but anything captured by pointer or reference is
  // shared between the two.
  RefPtr<Action> Clone() const override { return Create(fn_); }
  void Update(double) override;

 private:
  std::function<void()> fn_;
};

// Inherits the empty Update, so it only takes up time, for example between two steps of a
// Sequence.
class DelayTime : public ActionInterval {
 public:
  static RefPtr<DelayTime> Create(double d) { return RefPtr<DelayTime>(new DelayTime(d)); }
  RefPtr<Action> Clone() const override { return Create(duration_); }

 private:
  explicit DelayTime(double d) : ActionInterval(d) {}
};

class MoveTo : public ActionInterval {
 public:
  static RefPtr<MoveTo> Create(double d, Vec2 to) { return RefPtr<MoveTo>(new MoveTo(d, to, false)); }
  RefPtr<Action> Clone() const override { return RefPtr<MoveTo>(new MoveTo(duration_, arg_, relative_)); }
  void StartWithTarget(Node* target) override;
  void Update(double t) override;

 protected:
  MoveTo(double d, Vec2 arg, bool relative) : ActionInterval(d), arg_(arg), relative_(relative) {}
  // arg_ is the end position, or the offset when relative_ is set. start_ and delta_ belong to the
  // current run and are filled by StartWithTarget.
  Vec2 arg_, start_, delta_;
  bool relative_;
};

// Each update is computed from the recorded start, so a position set by other code during the run
// is overwritten.
class MoveBy : public MoveTo {
 public:
  static RefPtr<MoveBy> Create(double d, Vec2 by) { return RefPtr<MoveBy>(new MoveBy(d, by)); }
  RefPtr<Action> Clone() const override { return Create(duration_, arg_); }

 private:
  MoveBy(double d, Vec2 by) : MoveTo(d, by, true) {}
};

// Jumps along delta with arcs of the given height.
class JumpBy : public ActionInterval {
 public:
  static RefPtr<JumpBy> Create(double d, Vec2 delta, double height, int jumps);
  RefPtr<Action> Clone() const override { return Create(duration_, delta_, height_, jumps_); }
  void StartWithTarget(Node* target) override;
  void Update(double t) override;

 private:
  JumpBy(double d, Vec2 delta, double height, int jumps)
      : ActionInterval(d), delta_(delta), height_(height), jumps_(jumps) {}
  Vec2 delta_, start_;
  double height_;
  // At least 1, which Create enforces.
  int jumps_;
};

// Cubic path from the start position through two control points to the end.
class BezierTo : public ActionInterval {
 public:
  static RefPtr<BezierTo> Create(double d, Vec2 c1, Vec2 c2, Vec2 end);
  RefPtr<Action> Clone() const override { return Create(duration_, c1_, c2_, end_); }
  void StartWithTarget(Node* target) override;
  void Update(double t) override;

 private:
  BezierTo(double d, Vec2 c1, Vec2 c2, Vec2 end) : ActionInterval(d), c1_(c1), c2_(c2), end_(end) {}
  // The control points and the end are positions in the same space as the node's own, not offsets
  // from the start.
  Vec2 c1_, c2_, end_, start_;
};

// RotateTo turns by (target − current) as given: no folding to the short way, so a rotation
// of more than a full turn keeps its direction. RotateBy adds the angle.
class RotateTo : public ActionInterval {
 public:
  static RefPtr<RotateTo> Create(double d, double degrees) { return RefPtr<RotateTo>(new RotateTo(d, degrees, false)); }
  RefPtr<Action> Clone() const override { return RefPtr<RotateTo>(new RotateTo(duration_, arg_, relative_)); }
  void StartWithTarget(Node* target) override;
  void Update(double t) override;

 protected:
  RotateTo(double d, double arg, bool relative) : ActionInterval(d), arg_(arg), relative_(relative) {}
  double arg_, start_ = 0, delta_ = 0;
  bool relative_;
};

class RotateBy : public RotateTo {
 public:
  static RefPtr<RotateBy> Create(double d, double degrees) { return RefPtr<RotateBy>(new RotateBy(d, degrees)); }
  RefPtr<Action> Clone() const override { return Create(duration_, arg_); }

 private:
  RotateBy(double d, double by) : RotateTo(d, by, true) {}
};

class ScaleTo : public ActionInterval {
 public:
  static RefPtr<ScaleTo> Create(double d, double s) { return Create(d, s, s); }
  static RefPtr<ScaleTo> Create(double d, double sx, double sy) {
    return RefPtr<ScaleTo>(new ScaleTo(d, sx, sy, false));
  }
  RefPtr<Action> Clone() const override { return RefPtr<ScaleTo>(new ScaleTo(duration_, ax_, ay_, relative_)); }
  void StartWithTarget(Node* target) override;
  void Update(double t) override;

 protected:
  ScaleTo(double d, double sx, double sy, bool relative) : ActionInterval(d), ax_(sx), ay_(sy), relative_(relative) {}
  // ax_ and ay_ are the end scales or the factors as given; sx_, sy_ and ex_, ey_ are the start
  // and end worked out for the current run.
  double ax_, ay_, sx_ = 1, sy_ = 1, ex_ = 1, ey_ = 1;
  bool relative_;
};

// Multiplies the scale at the start by the factors.
class ScaleBy : public ScaleTo {
 public:
  static RefPtr<ScaleBy> Create(double d, double s) { return Create(d, s, s); }
  static RefPtr<ScaleBy> Create(double d, double sx, double sy) { return RefPtr<ScaleBy>(new ScaleBy(d, sx, sy)); }
  RefPtr<Action> Clone() const override { return Create(duration_, ax_, ay_); }

 private:
  ScaleBy(double d, double sx, double sy) : ScaleTo(d, sx, sy, true) {}
};

class FadeTo : public ActionInterval {
 public:
  static RefPtr<FadeTo> Create(double d, int opacity) { return RefPtr<FadeTo>(new FadeTo(d, opacity)); }
  RefPtr<Action> Clone() const override { return Create(duration_, to_); }
  void StartWithTarget(Node* target) override;
  void Update(double t) override;

 protected:
  FadeTo(double d, int to) : ActionInterval(d), to_(to) {}
  int to_;
  int from_ = 255;
};

// Starts from the current opacity, so a node that is already opaque shows no change; set it to 0
// first for a full fade.
struct FadeIn {
  static RefPtr<FadeTo> Create(double d) { return FadeTo::Create(d, 255); }
};
// Only the opacity changes; the node stays where it is until a further step, such as a CallFunc,
// removes it.
struct FadeOut {
  static RefPtr<FadeTo> Create(double d) { return FadeTo::Create(d, 0); }
};

class TintTo : public ActionInterval {
 public:
  static RefPtr<TintTo> Create(double d, Color3B to) { return RefPtr<TintTo>(new TintTo(d, to)); }
  RefPtr<Action> Clone() const override { return Create(duration_, to_); }
  void StartWithTarget(Node* target) override;
  void Update(double t) override;

 private:
  TintTo(double d, Color3B to) : ActionInterval(d), to_(to) {}
  Color3B to_, from_;
};

// Nodes with a percentage (loading bars, progress timers, sliders) for ProgressTo.
class Progressable {
 public:
  virtual ~Progressable() = default;
  virtual double GetPercent() const = 0;
  virtual void SetPercent(double percent) = 0;
};

class ProgressTo : public ActionInterval {
 public:
  static RefPtr<ProgressTo> Create(double d, double percent) { return RefPtr<ProgressTo>(new ProgressTo(d, percent)); }
  RefPtr<Action> Clone() const override { return Create(duration_, to_); }
  void StartWithTarget(Node* target) override;
  void Update(double t) override;

 private:
  ProgressTo(double d, double to) : ActionInterval(d), to_(to) {}
  double to_, from_ = 0;
  // The target seen as a Progressable, looked up again at each start and not owned.
  Progressable* bar_ = nullptr;
};

// An empty list is allowed: the duration is 0 and the sequence is done after its first step.
class Sequence : public ActionInterval {
 public:
  static RefPtr<Sequence> Create(std::initializer_list<RefPtr<FiniteTimeAction>> actions);
  static RefPtr<Sequence> Create(std::vector<RefPtr<FiniteTimeAction>> actions);
  RefPtr<Action> Clone() const override;
  void StartWithTarget(Node* target) override;
  void Stop() override;
  void Update(double t) override;

 private:
  explicit Sequence(std::vector<RefPtr<FiniteTimeAction>> actions);
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  // ends_[i] is the time, counted from the start of the sequence, at which child i ends. It never
  // decreases and runs parallel to actions_.
  std::vector<double> ends_;
  int current_ = -1;  // running child, -1 before the first
};

// Lasts as long as its longest child.
class Spawn : public ActionInterval {
 public:
  static RefPtr<Spawn> Create(std::initializer_list<RefPtr<FiniteTimeAction>> actions);
  static RefPtr<Spawn> Create(std::vector<RefPtr<FiniteTimeAction>> actions);
  RefPtr<Action> Clone() const override;
  void StartWithTarget(Node* target) override;
  void Stop() override;
  void Update(double t) override;

 private:
  explicit Spawn(std::vector<RefPtr<FiniteTimeAction>> actions);
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  // Set to 1 once a child has had its Update(1); without it a CallFunc in a longer Spawn would
  // fire on every step.
  std::vector<char> finished_;
};

class Repeat : public ActionInterval {
 public:
  static RefPtr<Repeat> Create(RefPtr<FiniteTimeAction> inner, int times);
  RefPtr<Action> Clone() const override;
  void StartWithTarget(Node* target) override;
  void Stop() override;
  void Update(double t) override;

 private:
  Repeat(RefPtr<FiniteTimeAction> inner, int times);
  RefPtr<FiniteTimeAction> inner_;
  int times_;
  // Rounds finished in this run; once it reaches times_, inner_ is already stopped and is not
  // started again.
  int completed_ = 0;
};

// Has no duration and so is not a FiniteTimeAction, which means the compiler rejects it as a child
// of a Sequence or Spawn. It runs until it is stopped.
class RepeatForever : public Action {
 public:
  // Needs an ActionInterval, because the time carried into the next round comes from GetElapsed. A
  // null inner action gives null.
  static RefPtr<RepeatForever> Create(RefPtr<ActionInterval> inner);
  RefPtr<Action> Clone() const override;
  void StartWithTarget(Node* target) override;
  void Stop() override;
  bool IsDone() const override { return false; }
  void Step(double dt) override;

 private:
  explicit RepeatForever(RefPtr<ActionInterval> inner) : inner_(std::move(inner)) {}
  RefPtr<ActionInterval> inner_;
};

enum class EaseKind { SineIn, SineOut, SineInOut, ExponentialIn, ExponentialOut, CubicBezier };

// Reshapes the progress of the inner action. CubicBezier maps t through the one-dimensional
// cubic Bézier with the values p0..p3 (0, p1, p2, 1 keeps the end points).
class Ease : public ActionInterval {
 public:
  static RefPtr<Ease> Create(EaseKind kind, RefPtr<ActionInterval> inner);
  static RefPtr<Ease> CubicBezier(RefPtr<ActionInterval> inner, double p0, double p1, double p2, double p3);
  RefPtr<Action> Clone() const override;
  void StartWithTarget(Node* target) override;
  void Stop() override;
  void Update(double t) override;
  // p points to four curve values and is read only for CubicBezier; null there stands for 0, 0, 1,
  // 1.
  static double Apply(EaseKind kind, double t, const double* p = nullptr);

 private:
  // Takes over the inner duration, so easing changes the pace but not the length. inner must not
  // be null, which Create checks.
  Ease(EaseKind kind, RefPtr<ActionInterval> inner);
  EaseKind kind_;
  RefPtr<ActionInterval> inner_;
  double p_[4] = {0, 0, 1, 1};
};

// Starts slowly: half the time covers about 0.29 of the way.
struct EaseSineIn {
  static RefPtr<Ease> Create(RefPtr<ActionInterval> a) { return Ease::Create(EaseKind::SineIn, std::move(a)); }
};
// Starts fast and slows down: half the time covers about 0.71 of the way.
struct EaseSineOut {
  static RefPtr<Ease> Create(RefPtr<ActionInterval> a) { return Ease::Create(EaseKind::SineOut, std::move(a)); }
};
// Slow at both ends: a quarter of the time covers about 0.15 of the way, half the time exactly
// half.
struct EaseSineInOut {
  static RefPtr<Ease> Create(RefPtr<ActionInterval> a) { return Ease::Create(EaseKind::SineInOut, std::move(a)); }
};
// Stays near the start for long: half the time covers only 2^-5, about 0.03 of the way.
struct EaseExponentialIn {
  static RefPtr<Ease> Create(RefPtr<ActionInterval> a) { return Ease::Create(EaseKind::ExponentialIn, std::move(a)); }
};
// The mirror image, with about 0.97 of the way covered at half time.
struct EaseExponentialOut {
  static RefPtr<Ease> Create(RefPtr<ActionInterval> a) { return Ease::Create(EaseKind::ExponentialOut, std::move(a)); }
};

// Steps every node's actions and scheduled updates. Nodes being stepped are held for the whole
// step, so a callback that removes or releases a node never frees it under the stepper.
class ActionManager {
 public:
  ActionManager() = default;
  ~ActionManager();
  // Nodes store a pointer to their manager and a slot in its list, which a copy would not match.
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  static ActionManager* Current();
  // Stores the pointer without owning it; null leaves no current manager.
  static void SetCurrent(ActionManager* m);

  // Must not be called from a callback it runs, since the inner call would refill the snapshot_
  // still being walked.
  void Step(double dt);
  // Nodes with running actions or a scheduled update.
  std::size_t ActiveNodeCount() const;

 private:
  friend class Node;
  // n must not be listed already, as a second entry would step it twice per frame.
  void Register(Node* n);
  void Forget(Node* n);
  void Compact();

  // Plain pointers that do not keep nodes alive, so a node has to be forgotten before it is
  // destroyed. Entries can be null until the next Compact.
  std::vector<Node*> nodes_;
  // Filled only while Step runs; as a member it keeps its buffer from frame to frame.
  std::vector<RefPtr<Node>> snapshot_;
  bool holes_ = false;
};

}  // namespace engine
