/*
 * Shows short-lived texts in three independent lists and one marquee, all under a shared layer
 * created on demand. A floating text enters through Float, which animates it and starts the timer
 * that later calls Drop. The marquee keeps one text running and a queue sorted by priority; a
 * timer set for the length of each crossing calls NextRolling to move on. Nodes leave through
 * Discard, which puts off their removal when a cleaner exists.
 */
#include "game/sysmsg/system_hint.h"

#include <algorithm>
#include <utility>

#include "engine/action.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/node_cleaner.h"
#include "game/common/colours.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"

SystemHint::~SystemHint() {
  layout_texts_.clear();
  labels_.clear();
  top_right_.clear();
  // The timer's callback captures this object, so it must not fire after destruction.
  roll_end_.Cancel();
  if (layer_) layer_->RemoveFromParent();
}

engine::Node* SystemHint::GetFloatLayer() {
  if (!layer_) {
    layer_ = engine::Node::Create();
    layer_->SetName("sys_msg_float_layer");
    // Without a current scene the layer is still created, only without a parent, so callers can
    // add children to it.
    if (engine::GameScene* scene = engine::GameScene::Current()) scene->GetGroup(kFloatGroup)->AddChild(layer_);
  }
  return layer_.get();
}

engine::Size SystemHint::Screen() const {
  return engine::GameScene::Current() ? engine::GameScene::Current()->GetScreenSize() : engine::Size{1136, 640};
}

void SystemHint::FloatingLayoutText(std::string_view text) {
  const engine::Size screen = Screen();
  Float(layout_texts_, text, {screen.width / 2, screen.height / 2}, {0.5, 0.5});
}

void SystemHint::FloatingLabel(std::string_view text) {
  const engine::Size screen = Screen();
  // Three tenths of the height puts labels below the centred hints: on a 640 high screen, y is 192
  // against 320.
  Float(labels_, text, {screen.width / 2, screen.height * 0.3}, {0.5, 0.5});
}

void SystemHint::FloatingTopRightText(std::string_view text) {
  const engine::Size screen = Screen();
  // The anchor is the right edge, so longer texts grow to the left: on a 1136 by 640 screen they
  // end at x 1116, y 520.
  Float(top_right_, text, {screen.width - 20, screen.height - 120}, {1, 0.5});
}

// Makes room before adding: the oldest texts go until fewer than kMaxShown remain, then the rest
// move up one step. Three texts sent in a row to a base of y 320 stand at 384, 352 and 320, the
// newest lowest.
void SystemHint::Float(std::vector<Floating>& list, std::string_view text, engine::Vec2 base, engine::Vec2 anchor) {
  if (text.empty()) return;
  while (static_cast<int>(list.size()) >= kMaxShown) Drop(list, list.front().node.get());
  // Older texts make room upwards.
  for (Floating& f : list) f.node->SetPositionY(f.node->GetPosition().y + kLineStep);

  auto node = engine::RichText::Create();
  RichTextUtil::ParseRichText(node.get(), text, kFontSize, COLOR3B::WHITE);
  node->SetAnchorPoint(anchor);
  node->SetPosition(base);
  GetFloatLayer()->AddChild(node);
  // With 2 seconds in all, the text rests for 1.2 seconds, then rises 40 and fades out over the
  // last 0.8, ending as the timer below removes it.
  node->RunAction(engine::Sequence::Create({engine::DelayTime::Create(kFloatSeconds * 0.6),
                                            engine::Spawn::Create({engine::MoveBy::Create(kFloatSeconds * 0.4, {0, 40}),
                                                                   engine::FadeTo::Create(kFloatSeconds * 0.4, 0)})}));
  engine::RichText* raw = node.get();
  // The list is one of this object's own members, so its address stays valid for the callback as
  // long as the object lives.
  std::vector<Floating>* owner = &list;
  Floating f{node, TimerHandle()};
  f.remove = GlobalTimerQuest::AddDelayTimer([this, owner, raw] { Drop(*owner, raw); }, kFloatSeconds);
  list.push_back(std::move(f));
}

void SystemHint::Drop(std::vector<Floating>& list, engine::RichText* node) {
  auto it = std::find_if(list.begin(), list.end(), [node](const Floating& f) { return f.node.get() == node; });
  // A text that has already left the list needs no more work.
  if (it == list.end()) return;
  // Erasing the entry gives up the list's reference; this one keeps the node alive until Discard
  // takes it.
  engine::RefPtr<engine::RichText> keep = it->node;
  // A timer callback may be what is running: the handle is released, not cancelled mid-call.
  it->remove = TimerHandle();
  list.erase(it);
  Discard(std::move(keep));
}

void SystemHint::Discard(engine::RefPtr<engine::Node> node) {
  if (!node) return;
  // Its actions may be stepping this frame: the cleaner removes it at the frame's end.
  if (engine::NodeCleaner* cleaner = engine::NodeCleaner::Current()) {
    cleaner->Add(std::move(node));
  } else {
    node->RemoveFromParent();
  }
}

// The pointers do not own the nodes, so they should not be kept beyond the moment a text may be
// dropped.
std::vector<engine::RichText*> SystemHint::Nodes(const std::vector<Floating>& list) {
  std::vector<engine::RichText*> out;
  out.reserve(list.size());
  for (const Floating& f : list) out.push_back(f.node.get());
  return out;
}

void SystemHint::RollingEffect(std::string_view text, int priority, int effect) {
  if (text.empty()) return;
  Rolling r{std::string(text), priority, effect};
  // An equal priority does not interrupt; it waits. A text that is interrupted is not put back in
  // the queue.
  if (!rolling_ || priority > rolling_->priority) {
    ShowRolling(std::move(r));
    return;
  }
  // Finding the first strictly lower priority keeps the queue descending and first come, first
  // served among equals: a new 2 put into 2, 1, 1 gives 2, 2, 1, 1.
  auto at = std::find_if(roll_waiting_.begin(), roll_waiting_.end(),
                         [priority](const Rolling& w) { return w.priority < priority; });
  roll_waiting_.insert(at, std::move(r));
  if (roll_waiting_.size() > kMaxRollWaiting) {
    if (engine::logging::FirstTime("SystemHint:rolling full"))
      Log("SystemHint: ", kMaxRollWaiting, " rolling texts wait already; the newest of the lowest priority is dropped");
    // The order makes the last entry the one to lose, which may be the text just added: with ten
    // of priority 1 waiting, another 1 is dropped at once, while a 2 pushes out the last 1.
    roll_waiting_.pop_back();
  }
}

void SystemHint::ShowRolling(Rolling r) {
  const engine::Size screen = Screen();
  if (!roll_band_) {
    roll_band_ = engine::Layout::Create();
    roll_band_->SetName(kRollBandName);
    roll_band_->SetContentSize({kRollWidth, kRollHeight});
    roll_band_->SetAnchorPoint({0.5, 0.5});
    roll_band_->SetBackGroundColor({0, 0, 0});
    roll_band_->SetBackGroundColorOpacity(128);
    roll_band_->SetClippingEnabled(true);
    GetFloatLayer()->AddChild(roll_band_);
  }
  roll_band_->SetPosition({screen.width / 2, screen.height * 0.75});
  roll_band_->SetVisible(true);

  // The previous effect goes even when the new text brings none, so it never plays behind the
  // wrong text.
  Discard(std::move(roll_effect_));
  if (r.effect > 0) {
    const AnimPath anim = ResPath::GetEffectUiAnimPath(r.effect);
    if (!anim.empty()) {
      roll_effect_ = engine::AnimSprite::Create(anim.path, anim.name, engine::kMaxLoops, 0.1);
      roll_effect_->SetPosition({kRollWidth / 2, kRollHeight / 2});
      // The negative order draws the effect behind the text.
      roll_band_->AddChild(roll_effect_, -1);
    }
  }

  Discard(std::move(roll_text_));
  roll_text_ = engine::RichText::Create();
  RichTextUtil::ParseRichText(roll_text_.get(), r.text, kFontSize, COLOR3B::WHITE);
  roll_text_->SetAnchorPoint({0, 0.5});
  roll_text_->SetPosition({kRollWidth, kRollHeight / 2});
  roll_band_->AddChild(roll_text_);
  // The width is known only after parsing. The text starts just outside the right edge and ends
  // just outside the left one, so it travels the band plus its own width: 140 wide means 840
  // pixels, or 7 seconds.
  const double width = roll_text_->GetLaidOutSize().width;
  const double seconds = (kRollWidth + width) / kRollSpeed;
  roll_text_->RunAction(engine::MoveTo::Create(seconds, {-width, kRollHeight / 2}));

  rolling_ = std::move(r);
  roll_end_ = GlobalTimerQuest::AddDelayTimer([this] { NextRolling(); }, seconds);
}

void SystemHint::NextRolling() {
  if (!roll_waiting_.empty()) {
    Rolling next = std::move(roll_waiting_.front());
    roll_waiting_.pop_front();
    ShowRolling(std::move(next));
    return;
  }
  // With nothing shown, the next text starts at once whatever its priority. The band is only
  // hidden, ready for reuse.
  rolling_.reset();
  Discard(std::move(roll_effect_));
  Discard(std::move(roll_text_));
  if (roll_band_) roll_band_->SetVisible(false);
}
