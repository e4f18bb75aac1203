/*
 * Lets four parallel layouts act as one widget: a background effect, texture, text and effect
 * layer. Nested widgets put each layer under the parent's layer of the same kind, so layers of one
 * kind stay together through the whole tree. Setters and actions go to the layers through Each,
 * while getters read the first layer present and return an empty value, null or false if there is
 * none. Touch is handled by the texture layer alone, though the press effect scales the widget as
 * a whole.
 */
#include "game/mainui/mainui_multi_layout.h"

#include <algorithm>

engine::RefPtr<engine::Layout> MainuiMultiLayout::MakeLayer(engine::Node* parent, int z) {
  auto layer = engine::Layout::Create();
  layer->SetAnchorPoint({0.5, 0.5});
  // With no parent the layer is still made but stays detached, held only by the returned
  // reference.
  if (parent) parent->AddChild(layer, z, z);
  return layer;
}

void MainuiMultiLayout::CreateByParent(engine::Node* parent, int z) {
  // One shared parent needs distinct orders to keep the layers stacked: z 10 gives 11, 12, 13 and
  // 14.
  for (int i = 0; i < 4; ++i) layout_list_[i] = MakeLayer(parent, z + i + 1);
}

void MainuiMultiLayout::CreateByMultiLayout(MainuiMultiLayout* parent, int z) {
  // The same z serves all four, because each layer goes under a different parent layer.
  for (int i = 0; i < 4; ++i) layout_list_[i] = MakeLayer(parent ? parent->layout_list_[i].get() : nullptr, z);
}

std::unique_ptr<MainuiMultiLayout> MainuiMultiLayout::CreateMultiLayout(double x, double y, engine::Vec2 anchor,
                                                                        engine::Size size, MainuiMultiLayout* parent,
                                                                        int z) {
  auto ml = std::make_unique<MainuiMultiLayout>();
  // The layers must exist before the setters below, which write to the layers and would have
  // nothing to act on.
  ml->CreateByMultiLayout(parent, z);
  ml->setPosition(x, y);
  ml->setAnchorPoint(anchor);
  ml->setContentSize(size);
  return ml;
}

void MainuiMultiLayout::CreateHalf(MainuiMultiLayout* parent, bool with_text, bool with_effect, bool with_bg_effect) {
  // Gives null for a missing parent and also for a parent whose slot is empty; the new layer is
  // then detached.
  auto under = [parent](Layer l) { return parent ? parent->layout_list_[l].get() : nullptr; };
  layout_list_[kTexture] = MakeLayer(under(kTexture), 0);
  if (with_text) layout_list_[kText] = MakeLayer(under(kText), 0);
  if (with_effect) layout_list_[kEffect] = MakeLayer(under(kEffect), 0);
  if (with_bg_effect) layout_list_[kBgEffect] = MakeLayer(under(kBgEffect), 0);
}

void MainuiMultiLayout::SetName(const std::string& name) {
  // The texture layer carries the plain name: "bag" yields "bag_bg_effect", "bag", "bag_text" and
  // "bag_effect".
  static constexpr std::array<const char*, 4> kSuffix = {"_bg_effect", "", "_text", "_effect"};
  for (int i = 0; i < 4; ++i)
    if (layout_list_[i]) layout_list_[i]->SetName(name + kSuffix[i]);
}

void MainuiMultiLayout::setPosition(double x, double y) {
  Each([&](engine::Layout* l) { l->SetPosition(x, y); });
}
void MainuiMultiLayout::setPositionX(double x) {
  Each([&](engine::Layout* l) { l->SetPositionX(x); });
}
void MainuiMultiLayout::setPositionY(double y) {
  Each([&](engine::Layout* l) { l->SetPositionY(y); });
}
void MainuiMultiLayout::setAnchorPoint(engine::Vec2 p) {
  Each([&](engine::Layout* l) { l->SetAnchorPoint(p); });
}
void MainuiMultiLayout::setContentSize(engine::Size s) {
  Each([&](engine::Layout* l) { l->SetContentSize(s); });
}
void MainuiMultiLayout::setScale(double s) {
  Each([&](engine::Layout* l) { l->SetScale(s); });
}
void MainuiMultiLayout::setScaleX(double s) {
  Each([&](engine::Layout* l) { l->SetScaleX(s); });
}
void MainuiMultiLayout::setScaleY(double s) {
  Each([&](engine::Layout* l) { l->SetScaleY(s); });
}

void MainuiMultiLayout::setVisible(bool flag) {
  // Remembers the caller's wish apart from the layers' own visibility, which setOpacity also
  // changes.
  is_visible_ = flag;
  Each([&](engine::Layout* l) { l->SetVisible(flag); });
}

void MainuiMultiLayout::setOpacity(int value) {
  // Opacity 0 also hides the layers, and a later 200 shows them again. After setVisible(false)
  // only the opacity is written, so a fade value can't bring a hidden widget back.
  if (is_visible_) Each([&](engine::Layout* l) { l->SetVisible(value > 0); });
  Each([&](engine::Layout* l) { l->SetOpacity(value); });
}

void MainuiMultiLayout::MoveTo(double seconds, double x, double y) {
  Each([&](engine::Layout* l) {
    // Old actions are stopped so that two moves don't pull at one layer. This ends a running fade
    // too: MoveTo followed by FadeIn leaves only the fade. Each layer gets its own action object.
    l->StopAllActions();
    l->RunAction(engine::MoveTo::Create(seconds, {x, y}));
  });
}
void MainuiMultiLayout::MoveBy(double seconds, double dx, double dy) {
  Each([&](engine::Layout* l) {
    l->StopAllActions();
    l->RunAction(engine::MoveBy::Create(seconds, {dx, dy}));
  });
}
void MainuiMultiLayout::FadeIn(double seconds) {
  Each([&](engine::Layout* l) {
    l->StopAllActions();
    // Changes opacity only; layers hidden through setVisible or setOpacity(0) aren't made visible
    // here.
    l->RunAction(engine::FadeTo::Create(seconds, 255));
  });
}
void MainuiMultiLayout::FadeOut(double seconds) {
  Each([&](engine::Layout* l) {
    l->StopAllActions();
    l->RunAction(engine::FadeTo::Create(seconds, 0));
  });
}
void MainuiMultiLayout::runAction(const engine::RefPtr<engine::Action>& action) {
  if (!action) return;
  // A running action keeps its target and progress, so each layer needs its own clone. Actions
  // already running go on, unlike in MoveTo and the fades.
  Each([&](engine::Layout* l) { l->RunAction(action->Clone()); });
}
void MainuiMultiLayout::stopAllActions() {
  Each([](engine::Layout* l) { l->StopAllActions(); });
}
void MainuiMultiLayout::removeFromParent() {
  Each([](engine::Layout* l) {
    // Children are detached first, then the layer. The slots keep their references, so getters
    // still answer from the detached layers afterwards.
    l->RemoveAllChildren();
    l->RemoveFromParent();
  });
}

// One layer can speak for the rest because the setters write the same value to all of them.
engine::Layout* MainuiMultiLayout::First() const {
  for (const auto& l : layout_list_)
    if (l) return l.get();
  return nullptr;
}

std::optional<double> MainuiMultiLayout::getPositionX() const {
  if (auto* l = First()) return l->GetPosition().x;
  return std::nullopt;
}
std::optional<double> MainuiMultiLayout::getPositionY() const {
  if (auto* l = First()) return l->GetPosition().y;
  return std::nullopt;
}
std::optional<engine::Vec2> MainuiMultiLayout::getPosition() const {
  if (auto* l = First()) return l->GetPosition();
  return std::nullopt;
}
std::optional<engine::Vec2> MainuiMultiLayout::getAnchorPoint() const {
  if (auto* l = First()) return l->GetAnchorPoint();
  return std::nullopt;
}
std::optional<engine::Size> MainuiMultiLayout::getContentSize() const {
  if (auto* l = First()) return l->GetContentSize();
  return std::nullopt;
}
bool MainuiMultiLayout::isVisible() const {
  auto* l = First();
  return l && l->IsVisible();
}
// Reports the X scale alone, so it says nothing of Y after separate setScaleX and setScaleY calls.
std::optional<double> MainuiMultiLayout::getScale() const { return getScaleX(); }
std::optional<double> MainuiMultiLayout::getScaleX() const {
  if (auto* l = First()) return l->GetScaleX();
  return std::nullopt;
}
std::optional<double> MainuiMultiLayout::getScaleY() const {
  if (auto* l = First()) return l->GetScaleY();
  return std::nullopt;
}
std::optional<int> MainuiMultiLayout::getOpacity() const {
  if (auto* l = First()) return l->GetOpacity();
  return std::nullopt;
}
std::optional<engine::Vec2> MainuiMultiLayout::convertToWorldSpace(engine::Vec2 p) const {
  if (auto* l = First()) return l->ConvertToWorldSpace(p);
  return std::nullopt;
}
engine::Node* MainuiMultiLayout::getParent() const {
  auto* l = First();
  return l ? l->GetParent() : nullptr;
}
std::vector<engine::Node*> MainuiMultiLayout::getChildren() const {
  // Children of the different layers end up in one flat list of plain pointers, which don't keep
  // the nodes alive.
  std::vector<engine::Node*> out;
  Each([&](engine::Layout* l) {
    for (const auto& c : l->GetChildren()) out.push_back(c.get());
  });
  return out;
}

void MainuiMultiLayout::SetEnabled(bool flag) {
  if (auto* t = TextureLayout()) t->SetTouchEnabled(flag);
}

void MainuiMultiLayout::AddClickEventListener(ClickCallback callback) {
  engine::Layout* tex = TextureLayout();
  if (!tex) return;
  tex->SetTouchEnabled(true);
  // The listener captures this object, so it must live as long as the texture layer can deliver
  // touches.
  tex->AddTouchEventListener([this, callback](engine::Node* node, engine::TouchPhase phase, const engine::Touch& t) {
    switch (phase) {
      case engine::TouchPhase::Began:
        // Only the first of overlapping presses records the resting scale. A second finger would
        // otherwise take the enlarged 1.1 as the base and grow the widget to 1.2.
        if (presses_ == 0) base_scale_ = getScale().value_or(1);
        ++presses_;
        touch_inside_ = true;
        // The growth is a fixed step, not a factor: 1.0 becomes 1.1 and 0.5 becomes 0.6.
        setScale(base_scale_ + 0.1);
        break;
      case engine::TouchPhase::Moved: {
        bool inside = node->HitTest(t.location);
        // The scale is written only when the finger crosses the edge, not on each move.
        if (touch_inside_ && !inside) {
          touch_inside_ = false;
          setScale(base_scale_);
        } else if (!touch_inside_ && inside) {
          touch_inside_ = true;
          setScale(base_scale_ + 0.1);
        }
        break;
      }
      case engine::TouchPhase::Ended:
        setScale(base_scale_);
        // Stops at 0, so an unmatched release can't make the count negative and keep the next
        // press from recording its base.
        presses_ = std::max(0, presses_ - 1);
        // Runs last, when scale and count are already restored, so the callback sees the widget at
        // rest and may start a new scale of its own.
        if (callback) callback(this);
        break;
      // A cancelled touch restores the same state but doesn't count as a click.
      case engine::TouchPhase::Cancelled:
        setScale(base_scale_);
        presses_ = std::max(0, presses_ - 1);
        break;
    }
  });
}

void MainuiMultiLayout::SetBgColor(engine::Color3B colour) {
  engine::Layout* tex = TextureLayout();
  if (!tex) return;
  tex->SetBackGroundColor(colour);
  // 128 of 255 makes the colour about half transparent.
  tex->SetBackGroundColorOpacity(128);
}
