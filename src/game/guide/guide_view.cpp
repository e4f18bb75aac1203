/*
 * Draws the overlays that point the player at a target on screen. A mask is used in two steps:
 * Open builds the node tree or reuses it, then SetCenterRect lays the dark panes, the circle and
 * the finger around the target. Taps on a pane lead to Flash, whose countdown drives DrawFlash,
 * while taps in the clear rectangle go to OnClickCenterLayout. The root reference owns the tree
 * and the other node members are borrowed from it, so each Close drops them together. The arrow
 * overlay follows the same pattern but measures its target itself in Open.
 */
#include "game/guide/guide_view.h"

#include <algorithm>
#include <cmath>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/node_cleaner.h"
#include "game/common/common_action.h"
#include "game/common/res_path.h"
#include "runtime/script_globals.h"

namespace {
constexpr engine::Color4F kRectColor{1, 1, 0, 1};

engine::Size ScreenSize() {
  return HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetSize() : engine::Size{};
}

// Nulls the caller's reference, so IsOpen turns false at once, whenever the cleaner lets the nodes
// go.
void Release(engine::RefPtr<engine::Node>& root) {
  if (!root) return;
  if (engine::NodeCleaner* c = engine::NodeCleaner::Current()) c->Add(root);
  else root->RemoveFromParent();
  root = nullptr;
}

// The shared bobbing: 15 down and back, 0.4 s each way, without end.
void Bob(engine::Node* node) {
  // MoveBy works from the current position, so an arrow stopped in mid-swing must be put back
  // before bobbing again, as SetArrowPosY does.
  node->RunAction(engine::RepeatForever::Create(engine::Sequence::Create({
      engine::MoveBy::Create(0.4, {0, -15}),
      engine::MoveBy::Create(0.4, {0, 15}),
  })));
}

void AddToUiRoot(const engine::RefPtr<engine::Node>& root, int z) {
  if (HandleRenderUnit::Instance) HandleRenderUnit::Instance->AddUi(root, z, z);
}
}  // namespace

// --- GuideView -------------------------------------------------------------------------------

GuideView::~GuideView() {
  // The flash callbacks capture this, so the countdown handle is let go before anything else.
  flash_.Reset();
  if (root_) root_->RemoveFromParent();
}

// Leaves the panes without size or place; SetCenterRect gives them both. The finger is added later
// by UpdateFinger, above these children.
void GuideView::Build() {
  root_ = engine::Node::Create();
  root_->SetName(root_name_);
  for (auto*& pane : panes_) {
    auto layout = engine::MakeRef<engine::Layout>();
    layout->SetBackGroundColor(engine::Color3B{0, 0, 0});
    layout->SetBackGroundColorOpacity(kDarkOpacity);
    layout->SetTouchEnabled(true);
    layout->SetSwallowTouches(true);
    layout->AddClickEventListener([this](engine::Node*) { OnClickBlackLayout(); });
    pane = layout.get();
    root_->AddChild(layout);
  }
  auto center = engine::MakeRef<engine::Layout>();
  center->SetName(kCenterName);
  center->SetTouchEnabled(true);
  // Claims the tap without swallowing it, so the framed button below is pressed too.
  center->SetSwallowTouches(false);
  center->AddClickEventListener([this](engine::Node*) { OnClickCenterLayout(); });
  center_ = center.get();
  auto circle = engine::ImageView::Create(ResPath::GetGuide("light_circle"));
  circle->SetAnchorPoint({0.5, 0.5});
  light_circle_ = circle.get();
  // As a child of the centre, the circle is placed in the rectangle's own coordinates, hence w / 2
  // and h / 2 in SetCenterRect.
  center->AddChild(circle);
  root_->AddChild(center);
  auto draw = engine::DrawNode::Create();
  draw_ = draw.get();
  root_->AddChild(draw);
  AddToUiRoot(root_, COMMON_CONSTS::ZORDER_GUIDE);
}

// Opening an open mask keeps its nodes and only applies the new record, showing the finger and
// circle again if they were hidden.
void GuideView::Open(const GuideMaskRecord& record) {
  is_modal_ = record.is_modal;
  if (!root_) Build();
  SetArrowPointVisible(true);
  for (auto* pane : panes_) pane->SetVisible(is_modal_);
  // Close clears both values, so the first Open after it makes a finger. The same arrow word on an
  // open mask leaves the running animation alone.
  if (record.arrow != arrow_ || !finger_root_) {
    arrow_ = record.arrow;
    UpdateFinger();
  }
}

void GuideView::UpdateFinger() {
  if (!finger_root_) {
    auto froot = engine::Node::Create();
    auto finger = engine::ImageView::Create();
    // The picture's upper-left corner sits on the finger root, which SetCenterRect moves to the
    // middle of the rectangle.
    finger->SetAnchorPoint({0, 1});
    finger_ = finger.get();
    froot->AddChild(finger);
    finger_root_ = froot.get();
    root_->AddChild(froot, 1);
  }
  // Every arrow word puts the finger at the root's origin.
  finger_->SetPosition(0, 0);
  // Without this stop, a second call would leave two picture swaps running against each other.
  finger_->StopAllActions();
  finger_->LoadTexture(ResPath::GetGuide("figer_point"));
  engine::ImageView* f = finger_;
  finger_->RunAction(engine::RepeatForever::Create(engine::Sequence::Create({
      engine::DelayTime::Create(0.5),
      engine::CallFunc::Create([f] { f->LoadTexture(ResPath::GetGuide("figer_point1")); }),
      engine::DelayTime::Create(0.5),
      engine::CallFunc::Create([f] { f->LoadTexture(ResPath::GetGuide("figer_point")); }),
  })));
}

// The side panes take the full height, and the other two fill only the column between them, so no
// panes overlap. On an 800 x 600 screen, x 100, y 200, w 300, h 100 gives left 100 x 600, right
// 400 x 600 from x 400, top 300 x 300 from y 300 and bottom 300 x 200.
void GuideView::SetCenterRect(double x, double y, double w, double h) {
  if (!root_) return;
  const engine::Size screen = ScreenSize();
  const double sw = screen.width, sh = screen.height;
  const engine::Rect rects[4] = {
      {0, 0, x, sh},
      {x + w, 0, sw - x - w, sh},
      {x, y + h, w, sh - y - h},
      {x, 0, w, y},
  };
  for (int i = 0; i < 4; ++i) {
    panes_[i]->SetPosition(rects[i].origin);
    // A target reaching past the screen edge would give a negative size: x 700 with w 200 on a
    // width of 800 leaves -100, which becomes 0.
    panes_[i]->SetContentSize({std::max(0.0, rects[i].size.width), std::max(0.0, rects[i].size.height)});
  }
  center_->SetPosition(x, y);
  center_->SetContentSize({w, h});
  root_->SetVisible(true);
  if (light_circle_) {
    // The larger scale makes both sides of the picture at least as long as the rectangle's
    // diagonal. For 30 x 40 the diagonal is 50, and a 100 x 80 picture gets max(0.5, 0.625) =
    // 0.625. A picture without size gets scale 0 instead of a division by zero.
    const double d = std::sqrt(w * w + h * h);
    const engine::Size img = light_circle_->GetImageSize();
    const double sx = img.width > 0 ? d / img.width : 0;
    const double sy = img.height > 0 ? d / img.height : 0;
    light_circle_->SetScale(std::max(sx, sy));
    light_circle_->SetPosition(w / 2, h / 2);
  }
  if (finger_root_) finger_root_->SetPosition(x + w / 2, y + h / 2);
}

void GuideView::SetArrowPointVisible(bool flag) {
  if (finger_root_) finger_root_->SetVisible(flag);
  if (light_circle_) light_circle_->SetVisible(flag);
}

// The flag lasts until the next Open, which takes it from its record.
void GuideView::SetIsModal(bool flag) {
  is_modal_ = flag;
  if (root_)
    for (auto* pane : panes_) pane->SetVisible(flag);
}

void GuideView::SetVisible(bool flag) {
  if (root_) root_->SetVisible(flag);
}

void GuideView::OnClickBlackLayout() { Flash(); }

void GuideView::OnClickCenterLayout() {
  if (on_center_) on_center_();
}

void GuideView::Flash() {
  CountDowns* cd = CountDowns::Current();
  // GuideView2 uses the same key, so while one mask flashes, no other starts a flash.
  if (!root_ || !cd || cd->HasCountDown(kDrawRectKey)) return;
  // The rectangle is copied for the whole flash; a SetCenterRect during it does not move the
  // outline's goal.
  const engine::Rect rect{center_->GetPosition().x, center_->GetPosition().y, center_->GetContentSize().width,
                          center_->GetContentSize().height};
  flash_ = cd->AddCountDown(
      kDrawRectKey, [this, rect](double elapsed, double total) { DrawFlash(elapsed, total, rect); },
      [this] {
        if (draw_) draw_->Clear();
      },
      CountDownEnd::After(kFlashTime), kFlashTick);
}

// f falls from 1 to 0, so the outline shrinks from the screen edges onto the rectangle. With
// screen width 800, x 100 and w 300, halfway gives left 50 and right 400 + 400 * 0.5 = 600. A
// total of 0 is divided as 1.
void GuideView::DrawFlash(double elapsed, double total, engine::Rect rect) {
  if (!draw_) return;
  const engine::Size screen = ScreenSize();
  const double f = 1 - elapsed / (total == 0 ? 1 : total);
  const double cx = rect.origin.x, cy = rect.origin.y, cw = rect.size.width, ch = rect.size.height;
  const double left = cx - cx * f, bottom = cy - cy * f;
  const double right = cx + cw + (screen.width - cx - cw) * f;
  const double top = cy + ch + (screen.height - cy - ch) * f;
  draw_->Clear();
  const engine::Vec2 corners[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
  for (int i = 0; i < 4; ++i) draw_->DrawSegment(corners[i], corners[(i + 1) % 4], 0.5, kRectColor);
}

// May be called while closed. The countdown goes before the nodes because its ticks draw into one
// of them.
void GuideView::Close() {
  if (root_) {
    if (CountDowns* cd = CountDowns::Current()) cd->RemoveCountDown(kDrawRectKey);
    flash_.Reset();
    Release(root_);
    for (auto*& pane : panes_) pane = nullptr;
    center_ = nullptr;
    draw_ = nullptr;
  }
  arrow_.clear();
  finger_root_ = nullptr;
  finger_ = nullptr;
  light_circle_ = nullptr;
}

// --- GuideView2 ------------------------------------------------------------------------------

void GuideView2::Open(const GuideMaskRecord& record) {
  GuideView::Open(record);
  // Reopening starts the count afresh; without the cancel, the earlier timer would be left to its
  // handle's assignment.
  timer_.Cancel();
  countdown_ = 5;
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1.0);
}

// Starting at 5, six calls flash and take the count to -1; the seventh closes the mask.
void GuideView2::FlushTime() {
  if (countdown_ < 0) {
    OnClickCenterLayout();
    return;
  }
  Flash();
  --countdown_;
}

// Tap and timeout both end here, and the callback from SetOnCenter is not run.
void GuideView2::OnClickCenterLayout() { Close(); }

void GuideView2::Close() {
  // The timer goes with the mask, so no later flash reads released nodes.
  timer_.Cancel();
  GuideView::Close();
}

// --- GuideTaskWndView ------------------------------------------------------------------------

GuideTaskWndView::GuideTaskWndView() : z_order_(COMMON_CONSTS::ZORDER_GUIDE) {}

GuideTaskWndView::~GuideTaskWndView() {
  if (root_) root_->RemoveFromParent();
}

// The first call builds the overlay with the stored arrow offset and z order; later calls only
// move and resize it until Close.
void GuideTaskWndView::Open(engine::Node* node) {
  if (!node) {
    if (Globals().IS_DEBUG) Log("节点不存在---");
    return;
  }
  if (!root_) {
    root_ = engine::Node::Create();
    root_->SetName(kRootName);
    auto frame = engine::ImageView::Create(ResPath::GetGuide("arrow_frame"));
    // Nine-slice scaling stretches the middle of the picture and keeps its borders, whatever the
    // button's size.
    frame->SetScale9Enabled(true);
    frame->SetCapInsets({29, 26, 3, 4});
    frame->SetContentSize({146, 50});
    frame->SetAnchorPoint({0.5, 0.5});
    frame_ = frame.get();
    root_->AddChild(frame);
    CommonAction::ShowScaleAction(frame_, 1.2, 0.4);
    auto arrow = engine::ImageView::Create(ResPath::GetGuide("arrow_point"));
    arrow->SetAnchorPoint({0.5, 0});
    arrow->SetPosition(0, arrow_y_);
    arrow_ = arrow.get();
    root_->AddChild(arrow);
    Bob(arrow_);
    AddToUiRoot(root_, z_order_);
  }
  root_->SetVisible(true);
  // The same node again keeps the size and place already measured. The weak reference does not
  // keep the button alive.
  if (framed_.Get() == node) return;
  framed_ = engine::WeakRef<engine::Node>(node);
  const engine::Size size = node->GetContentSize();
  // Adds 2 on each side: a 100 x 40 button gets a 104 x 44 frame, centred on its point (50, 20) in
  // world coordinates.
  frame_->SetContentSize({size.width + 4, size.height + 4});
  root_->SetPosition(node->ConvertToWorldSpace({size.width / 2, size.height / 2}));
}

void GuideTaskWndView::Close() {
  // Resets the offset even when nothing is open, so a SetArrowPosY meant for the next Open must
  // come after Close.
  arrow_y_ = kDefaultArrowY;
  if (!root_) return;
  Release(root_);
  framed_ = engine::WeakRef<engine::Node>();
  frame_ = nullptr;
  arrow_ = nullptr;
}

void GuideTaskWndView::SetVisible(bool flag) {
  if (root_) root_->SetVisible(flag);
}

void GuideTaskWndView::SetArrowPosY(double offset) {
  arrow_y_ = offset;
  if (arrow_) {
    arrow_->StopAllActions();
    arrow_->SetPosition(0, offset);
    Bob(arrow_);
  }
}
