#include <gtest/gtest.h>

#include <vector>

#include "engine/node_cleaner.h"
#include "engine/widgets.h"
#include "engine_fixture.h"

using namespace engine;

class ActionTest : public EngineTest {
 protected:
  RefPtr<Node> node_ = Node::Create();
};

TEST_F(ActionTest, SequenceCarriesLeftoverTimeAndCallsAtExactTimes) {
  std::vector<double> calls;
  double now = 0;
  node_->RunAction(Sequence::Create({MoveBy::Create(0.5, {10, 0}), CallFunc::Create([&] { calls.push_back(now); }),
                                     MoveBy::Create(1, {0, 8}), CallFunc::Create([&] { calls.push_back(now); })}));
  const double steps[] = {0.25, 0.5, 0.5, 0.25};
  std::vector<Vec2> seen;
  for (double dt : steps) {
    now += dt;
    Frame(dt);
    seen.push_back(node_->GetPosition());
  }
  EXPECT_EQ(seen[0], Vec2(5, 0));
  EXPECT_EQ(seen[1], Vec2(10, 2));  // 0.25 s left over went into the second move
  EXPECT_EQ(seen[2], Vec2(10, 6));
  EXPECT_EQ(seen[3], Vec2(10, 8));
  EXPECT_EQ(calls, (std::vector<double>{0.75, 1.5}));
  EXPECT_EQ(node_->GetNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnRepeatAndRepeatForeverTiming) {
  // Spawn lasts as long as its longest child; the short one ends exactly.
  node_->RunAction(Spawn::Create({MoveTo::Create(0.5, {10, 0}), ScaleTo::Create(1, 3)}));
  Frame(0.75);
  EXPECT_EQ(node_->GetPosition(), Vec2(10, 0));
  EXPECT_DOUBLE_EQ(node_->GetScaleX(), 2.5);
  Frame(0.25);
  EXPECT_DOUBLE_EQ(node_->GetScaleX(), 3);
  EXPECT_EQ(node_->GetNumberOfRunningActions(), 0u);

  // Repeat(n): the call inside runs once per round, even when one step spans several rounds.
  int calls = 0;
  auto round = Sequence::Create({DelayTime::Create(0.25), CallFunc::Create([&] { ++calls; })});
  node_->RunAction(Repeat::Create(round, 3));
  Frame(0.5);
  EXPECT_EQ(calls, 2);
  Frame(10);
  EXPECT_EQ(calls, 3);

  // RepeatForever keeps the phase across rounds.
  auto n = Node::Create();
  n->RunAction(RepeatForever::Create(MoveBy::Create(1, {4, 0})));
  Frame(2.5);
  EXPECT_DOUBLE_EQ(n->GetPosition().x, 10);
  // Zero-length rounds run once a step, no endless loop.
  int forever = 0;
  n->RunAction(RepeatForever::Create(Sequence::Create({CallFunc::Create([&] { ++forever; })})));
  Frame(0.1);
  Frame(0.1);
  EXPECT_EQ(forever, 2);
}

TEST_F(ActionTest, RotationsKeepTheirDirectionPastAFullTurn) {
  struct Case {
    const char* what;
    double start;
    bool by;
    double arg;
    double half, end;
  };
  const Case cases[] = {
      {"by 720", 0, true, 720, 360, 720},
      {"by -450", 30, true, -450, -195, -420},
      {"to 540 from 0 goes the long way", 0, false, 540, 270, 540},
      {"to -90 from 350 turns back 440", 350, false, -90, 130, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto n = Node::Create();
    n->SetRotation(c.start);
    n->RunAction(c.by ? RefPtr<Action>(RotateBy::Create(2, c.arg)) : RefPtr<Action>(RotateTo::Create(2, c.arg)));
    Frame(1);
    EXPECT_DOUBLE_EQ(n->GetRotation(), c.half);
    Frame(1);
    EXPECT_DOUBLE_EQ(n->GetRotation(), c.end);
  }
}

TEST_F(ActionTest, TweensAndEasingsReachTheirEnds) {
  auto bar = LoadingBar::Create();
  bar->SetPercent(20);
  bar->RunAction(ProgressTo::Create(1, 70));
  bar->RunAction(FadeOut::Create(1));
  bar->RunAction(TintTo::Create(1, {0, 100, 255}));
  bar->RunAction(JumpBy::Create(1, {100, 0}, 40, 2));
  Frame(0.25);  // a quarter: top of the first arc
  EXPECT_DOUBLE_EQ(bar->GetPercent(), 32.5);
  EXPECT_DOUBLE_EQ(bar->GetPosition().y, 40);
  Frame(0.75);
  EXPECT_DOUBLE_EQ(bar->GetPercent(), 70);
  EXPECT_EQ(bar->GetOpacity(), 0);
  EXPECT_EQ(bar->GetColor(), (Color3B{0, 100, 255}));
  EXPECT_EQ(bar->GetPosition(), Vec2(100, 0));

  const EaseKind kinds[] = {EaseKind::SineIn, EaseKind::SineOut, EaseKind::SineInOut, EaseKind::ExponentialIn,
                            EaseKind::ExponentialOut};
  for (EaseKind k : kinds) {
    EXPECT_EQ(Ease::Apply(k, 0), 0);
    EXPECT_EQ(Ease::Apply(k, 1), 1);
  }
  EXPECT_LT(Ease::Apply(EaseKind::SineIn, 0.5), 0.5);
  EXPECT_GT(Ease::Apply(EaseKind::ExponentialOut, 0.5), 0.9);

  auto eased = Node::Create();
  eased->RunAction(Ease::CubicBezier(MoveBy::Create(1, {100, 0}), 0, 0, 1, 1));
  Frame(0.5);
  EXPECT_DOUBLE_EQ(eased->GetPosition().x, 50);  // symmetric curve through the middle
  Frame(0.25);
  EXPECT_DOUBLE_EQ(eased->GetPosition().x, 84.375);

  auto path = Node::Create();
  path->RunAction(BezierTo::Create(1, {0, 100}, {100, 100}, {100, 0}));
  Frame(0.5);
  EXPECT_DOUBLE_EQ(path->GetPosition().x, 50);
  EXPECT_DOUBLE_EQ(path->GetPosition().y, 75);
}

TEST_F(ActionTest, CloneRunsIndependently) {
  auto seq = Sequence::Create({MoveBy::Create(1, {10, 0}), ScaleBy::Create(1, 2)});
  auto copy = seq->Clone();
  auto other = Node::Create();
  node_->RunAction(seq);
  Frame(1.5);
  other->RunAction(copy);
  Frame(0.5);
  EXPECT_EQ(node_->GetPosition(), Vec2(10, 0));
  EXPECT_DOUBLE_EQ(node_->GetScaleX(), 2);
  EXPECT_EQ(other->GetPosition(), Vec2(5, 0));
  EXPECT_DOUBLE_EQ(other->GetScaleX(), 1);
}

TEST_F(ActionTest, StopByTagAndStopAll) {
  auto a = node_->RunAction(MoveBy::Create(1, {10, 0}));
  a->SetTag(7);
  node_->RunAction(ScaleTo::Create(1, 2));
  node_->StopActionByTag(7);
  Frame(0.5);
  EXPECT_DOUBLE_EQ(node_->GetPosition().x, 0);
  EXPECT_DOUBLE_EQ(node_->GetScaleX(), 1.5);
  node_->StopAllActions();
  Frame(0.5);
  EXPECT_DOUBLE_EQ(node_->GetScaleX(), 1.5);
}

// A call step that stops its own node's actions, removes the node, or drops the last
// reference to it: the tick finishes without touching freed memory (ASan) and nothing after
// the call runs.
TEST_F(ActionTest, CallStepMayStopRemoveOrDestroyItsNode) {
  auto parent = Node::Create();
  NodeCleaner cleaner;
  for (int mode = 0; mode < 4; ++mode) {
    SCOPED_TRACE(mode);
    RefPtr<Node> n = Node::Create();
    Node* raw = n.get();
    parent->AddChild(n);
    WeakRef<Node> weak(n);
    bool after = false;
    auto fn = [&, raw, mode] {
      switch (mode) {
        case 0:
          raw->StopAllActions();
          break;
        case 1:
          raw->RemoveFromParent();
          break;
        case 2:
          cleaner.Add(RefPtr<Node>(raw));
          break;
        case 3:
          raw->RemoveFromParent();
          n.reset();  // the last outside reference goes away inside the call
          break;
      }
    };
    auto call = CallFunc::Create(fn);
    raw->RunAction(
        Repeat::Create(Sequence::Create({DelayTime::Create(0.1), call, CallFunc::Create([&] { after = true; }),
                                         MoveBy::Create(1, {1, 0})}),
                       2));
    raw->RunAction(RepeatForever::Create(Sequence::Create({DelayTime::Create(0.05), CallFunc::Create(fn)})));
    Frame(5);
    cleaner.Flush();
    if (mode == 0) {
      EXPECT_FALSE(after);
      EXPECT_EQ(raw->GetNumberOfRunningActions(), 0u);
    }
    n.reset();
    if (mode >= 1) {
      EXPECT_TRUE(weak.Expired());
    }
    parent->RemoveAllChildren();
  }
}

TEST_F(ActionTest, ScheduledUpdateAndManagerBookkeeping) {
  struct Counter : Node {
    double total = 0;
    void Update(double dt) override { total += dt; }
  };
  auto c = MakeRef<Counter>();
  c->ScheduleUpdate();
  Frame(0.25);
  Frame(0.25);
  EXPECT_DOUBLE_EQ(c->total, 0.5);
  c->UnscheduleUpdate();
  Frame(1);
  EXPECT_DOUBLE_EQ(c->total, 0.5);
  EXPECT_EQ(actions_.ActiveNodeCount(), 0u);
  c.reset();  // a destroyed node leaves the manager
  node_->RunAction(DelayTime::Create(1));
  Frame(0.1);
  EXPECT_EQ(actions_.ActiveNodeCount(), 1u);
}
