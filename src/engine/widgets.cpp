/*
 * Turns widget state into DrawItems for the Renderer and touches into pressed states and percents.
 * Pictures are resolved through the current SheetCache when a path is set, and the result is kept
 * in ImageSource, so drawing does no lookup. Loading a picture usually also sets the node's
 * content size, and Draw then fills that size. Each item starts from kBlankDrawItem, so a field
 * that is not assigned keeps its blank value. Touch overrides pass through Widget, whose enabled
 * flag decides whether a touch is claimed at all.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/text_metrics.h"

namespace engine {
namespace {
// The node's whole area in its own space, with the origin at a corner whatever the anchor point
// is.
Rect LocalRect(const Node& n) { return Rect(0, 0, n.GetContentSize().width, n.GetContentSize().height); }
}  // namespace

// The lookup happens once, here. If another cache becomes current later, look stays as it was
// until Set is called again.
void ImageSource::Set(std::string p) {
  path = std::move(p);
  SheetCache* cache = SheetCache::Current();
  look = cache ? cache->LookupImage(path) : ImageLookup{};
  // Drawn as a labelled box; said once per picture so a missing one is found in the log.
  if (cache && !path.empty() && IsPlaceholder() && logging::FirstTime("image-missing:" + path))
    Log("image \"", path, "\" is neither a frame nor a file; drawn as a labelled box");
}

void ImageSource::Draw(const Node& node, Renderer& r, const DrawState& s, Rect local, bool flip_x, bool grey, bool nine,
                       const Rect* source) const {
  // An empty path means no picture was asked for, so nothing is submitted, not even a placeholder
  // box.
  if (path.empty()) return;
  DrawItem item = kBlankDrawItem;
  item.kind = IsPlaceholder() ? DrawKind::Placeholder : DrawKind::Image;
  item.label = path;
  item.local = local;
  // A caller's source rectangle replaces the frame's own rectangle in the sheet; it is not added
  // to it.
  item.source = source ? *source : look.rect;
  item.file = look.sheet;
  item.color = ToColor4F(node.GetColor());
  item.flip_x = flip_x;
  item.grey = grey;
  item.nine_slice = nine;
  r.Submit(node, item, s);
}

bool Widget::OnTouchBegan(const Touch& t) {
  // Overrides in Button and Slider call this first and stop on false, so a disabled widget neither
  // looks pressed nor moves its value.
  if (!enabled_) return false;
  return Node::OnTouchBegan(t);
}

// --- Layout --------------------------------------------------------------------------------

void Layout::Draw(Renderer& r, const DrawState& s) const {
  if (bg_type_ != BackGroundColorType::Solid) return;
  DrawItem item = kBlankDrawItem;
  item.kind = DrawKind::FillRect;
  item.local = LocalRect(*this);
  // The stored opacity of 0 to 255 becomes a fraction: 128 gives about 0.502.
  item.color = ToColor4F(bg_color_, bg_opacity_ / 255.0);
  r.Submit(*this, item, s);
}

// --- ImageView -----------------------------------------------------------------------------

RefPtr<ImageView> ImageView::Create(std::string path) {
  auto v = MakeRef<ImageView>();
  if (!path.empty()) v->LoadTexture(std::move(path));
  return v;
}

// The pending callback holds a raw this, so the request has to be dropped before the object goes.
// In a destructor the call resolves to this class's OnCleanup.
ImageView::~ImageView() { OnCleanup(); }

void ImageView::OnCleanup() {
  // The saved pointer is compared with the current cache before it is used, so a cache that has
  // been replaced is not dereferenced. Its handle is simply forgotten.
  if (pending_ && pending_cache_ == SheetCache::Current() && pending_cache_) pending_cache_->Abort(pending_);
  pending_ = 0;
  pending_cache_ = nullptr;
}

void ImageView::Apply(std::string path) {
  image_.Set(std::move(path));
  if (has_rect_ || image_.IsPlaceholder()) return;  // a missing image keeps the size it was given
  // A nine-sliced view is stretched to a size chosen by the caller, so the picture must not change
  // it.
  if (!scale9_) SetContentSize(image_.look.size);
}

void ImageView::LoadTexture(std::string path) {
  // Cancels an earlier asynchronous load first; otherwise its late result would replace the
  // picture set here.
  OnCleanup();
  // Must come before Apply, which would otherwise keep the size of the old rectangle.
  has_rect_ = false;
  Apply(std::move(path));
}

void ImageView::LoadTextureAsync(std::string path, LoadDone done) {
  OnCleanup();
  SheetCache* cache = SheetCache::Current();
  if (!cache) {
    LoadTexture(std::move(path));
    return;
  }
  pending_cache_ = cache;
  pending_ = cache->LookupImageAsync(path, [this, path, done = std::move(done)](bool ok, Size size) {
    // Cleared before done runs, so a callback that starts another load on this view does not have
    // its new handle wiped afterwards.
    pending_ = 0;
    pending_cache_ = nullptr;
    // done may release the last outside reference to this node; the guard keeps it alive until the
    // callback has finished.
    RefPtr<Node> guard(this);
    has_rect_ = false;
    // Looks the path up again whatever ok says, so a failed load goes through the same placeholder
    // handling as a synchronous one.
    Apply(path);
    if (done) done(ok, size);
  });
}

void ImageView::SetTextureRect(Rect r) {
  rect_ = r;
  has_rect_ = true;
  if (!scale9_) SetContentSize(r.size);
}

void ImageView::Draw(Renderer& r, const DrawState& s) const {
  if (image_.path.empty()) return;
  // With no rectangle set, the null pointer makes ImageSource fall back to the frame found by the
  // lookup.
  image_.Draw(*this, r, s, LocalRect(*this), flip_x_, grey_, scale9_, has_rect_ ? &rect_ : nullptr);
}

// --- Sprite --------------------------------------------------------------------------------

RefPtr<Sprite> Sprite::Create(std::string path) {
  auto s = MakeRef<Sprite>();
  s->SetAnchorPoint({0.5, 0.5});
  if (!path.empty()) s->SetTexture(std::move(path));
  return s;
}

void Sprite::SetTexture(std::string path) {
  image_.Set(std::move(path));
  // A new picture drops the old rectangle, since that one was chosen for the previous image. If
  // the new image is missing, the content size still stays as it was.
  has_rect_ = false;
  if (!image_.IsPlaceholder()) SetContentSize(image_.look.size);
}

void Sprite::SetTextureRect(Rect r) {
  rect_ = r;
  has_rect_ = true;
  SetContentSize(r.size);
}

void Sprite::Draw(Renderer& r, const DrawState& s) const {
  image_.Draw(*this, r, s, LocalRect(*this), flip_x_, false, false, has_rect_ ? &rect_ : nullptr);
}

// --- Button --------------------------------------------------------------------------------

RefPtr<Button> Button::Create(std::string normal, std::string pressed, std::string disabled) {
  auto b = MakeRef<Button>();
  // Without a normal picture the other two paths are ignored as well.
  if (!normal.empty()) b->LoadTextures(std::move(normal), std::move(pressed), std::move(disabled));
  return b;
}

Button::Button() {
  SetTouchEnabled(true);
  SetAnchorPoint({0.5, 0.5});
}

void Button::LoadTextures(std::string normal, std::string pressed, std::string disabled) {
  normal_.Set(std::move(normal));
  // An empty path leaves the earlier pressed picture in place rather than removing it; the
  // disabled one below works the same way.
  if (!pressed.empty()) pressed_.Set(std::move(pressed));
  if (!disabled.empty()) disabled_.Set(std::move(disabled));
  // The size follows the normal picture alone. A nine-sliced button keeps its size, so scale9_ has
  // to be on before this call.
  if (!scale9_ && !normal_.IsPlaceholder()) SetContentSize(normal_.look.size);
}

bool Button::OnTouchBegan(const Touch& t) {
  if (!Widget::OnTouchBegan(t)) return false;
  pressed_state_ = true;
  return true;
}

void Button::OnTouchMoved(const Touch& t) {
  // The look follows the finger: sliding off the button releases it and sliding back presses it
  // again, within the same touch.
  pressed_state_ = HitTest(t.location);
  Widget::OnTouchMoved(t);
}

void Button::OnTouchEnded(const Touch& t) {
  // Cleared before any handler is reached, so IsPressed is already false there.
  pressed_state_ = false;
  // The button may have been disabled after the touch began. The end of the touch is still
  // notified, but the base class's normal ending is skipped.
  if (!IsEnabled()) {
    NotifyTouch(TouchPhase::Ended, t);
    return;
  }
  Widget::OnTouchEnded(t);
}

void Button::OnTouchCancelled(const Touch& t) {
  pressed_state_ = false;
  Widget::OnTouchCancelled(t);
}

void Button::Draw(Renderer& r, const DrawState& s) const {
  const ImageSource* img = &normal_;
  bool grey = false;
  // Disabled or not bright takes precedence over pressed. Greying the normal picture is the
  // fallback when no disabled picture was loaded.
  if (!IsEnabled() || !IsBright()) {
    if (!disabled_.path.empty()) img = &disabled_;
    else grey = true;
  } else if (pressed_state_ && !pressed_.path.empty()) {
    img = &pressed_;
  }
  img->Draw(*this, r, s, LocalRect(*this), false, grey, scale9_);
  if (!title_.empty()) {
    Size ts = MeasureText(title_, title_size_);
    Size cs = GetContentSize();
    DrawItem item = kBlankDrawItem;
    item.kind = DrawKind::Text;
    item.label = title_;
    item.font_size = title_size_;
    item.color = ToColor4F(title_color_);
    // Centres the measured title. "OK" at size 20 measures 20 × 20, so in a 100 × 40 button it
    // starts at (40, 10).
    item.local = Rect((cs.width - ts.width) / 2, (cs.height - ts.height) / 2, ts.width, ts.height);
    // The item carries a flag; the ring's colour and size stay in title_outline_.
    item.outline = title_outline_.has_value();
    r.Submit(*this, item, s);
    // Uses the title's own rectangle and colour, so the underline follows both.
    if (title_underline_) SubmitTextRule(r, *this, s, item.local, 0, item.color);
  }
}

// --- LoadingBar ----------------------------------------------------------------------------

RefPtr<LoadingBar> LoadingBar::Create(std::string path, double percent) {
  auto b = MakeRef<LoadingBar>();
  if (!path.empty()) b->LoadTexture(std::move(path));
  b->SetPercent(percent);
  return b;
}

void LoadingBar::LoadTexture(std::string path) {
  image_.Set(std::move(path));
  if (!scale9_ && !image_.IsPlaceholder()) SetContentSize(image_.look.size);
}

// The asked value stays readable (a bar may be asked past full); only the drawing is capped.
void LoadingBar::SetPercent(double p) { percent_ = std::isnan(p) ? 0.0 : p; }

void LoadingBar::Draw(Renderer& r, const DrawState& s) const {
  if (image_.path.empty()) return;
  DrawItem item = kBlankDrawItem;
  item.kind = DrawKind::BarFill;
  item.label = image_.path;
  Size cs = GetContentSize();
  const double drawn = std::clamp(percent_, 0.0, 100.0);
  double w = cs.width * drawn / 100.0;
  // A bar 200 wide at 25 percent fills 50: from x = 0 for Left, from x = 150 for Right.
  item.local = direction_ == Direction::Left ? Rect(0, 0, w, cs.height) : Rect(cs.width - w, 0, w, cs.height);
  if (scale9_) {
    // At zero width there is nothing to slice, so nothing is submitted.
    if (w > 0) image_.Draw(*this, r, s, item.local, false, false, true);
    return;
  }
  item.source = image_.look.rect;
  item.file = image_.look.sheet;
  item.percent = drawn;
  item.reverse = direction_ == Direction::Right;
  item.color = ToColor4F(GetColor());
  r.Submit(*this, item, s);
}

// --- Slider --------------------------------------------------------------------------------

RefPtr<Slider> Slider::Create() { return MakeRef<Slider>(); }

Slider::Slider() { SetTouchEnabled(true); }

// Whole percents only, so a value set and the value a touch reports round the same way.
void Slider::SetPercent(double p) { percent_ = std::isnan(p) ? 0.0 : std::round(std::clamp(p, 0.0, 100.0)); }

void Slider::TrackTo(const Touch& t) {
  double w = GetContentSize().width;
  // Without a width there is no scale to map the touch to, and the division below would fail.
  if (w <= 0) return;
  double before = percent_;
  // SetPercent clamps and rounds, so a drag past either end stops at 0 or 100. On a slider 300
  // wide, x = 100 gives 33 and x = 101 gives 34.
  SetPercent(ConvertToNodeSpace(t.location).x / w * 100.0);
  // Compared after rounding, so small movements within the same whole percent do not call the
  // listener.
  if (listener_ && percent_ != before) {
    RefPtr<Node> guard(this);
    // Called through a copy because the listener may replace or clear listener_ while it runs; the
    // guard does the same for the slider itself.
    auto fn = listener_;
    fn(this, percent_);
  }
}

bool Slider::OnTouchBegan(const Touch& t) {
  if (!Widget::OnTouchBegan(t)) return false;
  // Pressing the slider moves the value to the touched point at once, without waiting for a drag.
  TrackTo(t);
  return true;
}

void Slider::OnTouchMoved(const Touch& t) {
  // Tracks before passing the touch on, so code reached through the base class sees the new
  // percent.
  TrackTo(t);
  Widget::OnTouchMoved(t);
}

void Slider::Draw(Renderer& r, const DrawState& s) const {
  Rect all = LocalRect(*this);
  bar_.Draw(*this, r, s, all, false, false, false);
  Rect filled(0, 0, all.size.width * percent_ / 100.0, all.size.height);
  progress_.Draw(*this, r, s, filled, false, false, false);
  Size bs = ball_.look.size;
  // Submitted last, after the bar and the fill. The ball's centre sits at the end of the fill: at
  // 50 percent of 200 a ball 30 wide starts at x = 85, and at 0 half of it lies left of the bar.
  ball_.Draw(*this, r, s,
             Rect(filled.size.width - bs.width / 2, (all.size.height - bs.height) / 2, bs.width, bs.height), false,
             false, false);
}

// --- ProgressTimer -------------------------------------------------------------------------

RefPtr<ProgressTimer> ProgressTimer::Create(std::string path) {
  auto p = MakeRef<ProgressTimer>();
  p->SetAnchorPoint({0.5, 0.5});
  if (!path.empty()) p->SetTexture(std::move(path));
  return p;
}

void ProgressTimer::SetTexture(std::string path) {
  image_.Set(std::move(path));
  if (!image_.IsPlaceholder()) SetContentSize(image_.look.size);
}

// Capped when stored, unlike LoadingBar: asking for 130 reads back as 100.
void ProgressTimer::SetPercent(double p) { percent_ = std::clamp(p, 0.0, 100.0); }

void ProgressTimer::Draw(Renderer& r, const DrawState& s) const {
  if (image_.path.empty()) return;
  DrawItem item = kBlankDrawItem;
  item.kind = type_ == Type::Radial ? DrawKind::RadialSweep : DrawKind::BarFill;
  item.label = image_.path;
  item.local = LocalRect(*this);
  item.source = image_.look.rect;
  item.file = image_.look.sheet;
  item.percent = percent_;
  item.reverse = reverse_;
  item.color = ToColor4F(GetColor());
  r.Submit(*this, item, s);
}

// --- DrawNode ------------------------------------------------------------------------------

void DrawNode::DrawSegment(Vec2 from, Vec2 to, double radius, Color4F color) {
  primitives_.push_back({Primitive::Kind::Segment, {from, to}, color, color, radius});
}

void DrawNode::DrawPolygon(std::vector<Vec2> points, Color4F fill, double border_width, Color4F border) {
  primitives_.push_back({Primitive::Kind::Polygon, std::move(points), fill, border, border_width});
}

void DrawNode::DrawRect(Vec2 origin, Vec2 dest, Color4F color) {
  // The corners run around the perimeter, so consecutive points form the sides. The fill is
  // transparent and the colour goes into border.
  primitives_.push_back(
      {Primitive::Kind::Rect, {origin, {dest.x, origin.y}, dest, {origin.x, dest.y}}, Color4F{0, 0, 0, 0}, color, 1});
}

void DrawNode::DrawSolidRect(Vec2 origin, Vec2 dest, Color4F color) {
  primitives_.push_back(
      {Primitive::Kind::SolidRect, {origin, {dest.x, origin.y}, dest, {origin.x, dest.y}}, color, color, 0});
}

void DrawNode::Draw(Renderer& r, const DrawState& s) const {
  for (const auto& p : primitives_) {
    DrawItem item = kBlankDrawItem;
    item.kind = p.kind == Primitive::Kind::Segment ? DrawKind::Segment : DrawKind::Polygon;
    // The item borrows the primitive's points instead of copying them; the pointer holds until
    // primitives_ changes.
    item.points = p.points.data();
    item.point_count = p.points.size();
    // A Rect has its visible colour in border. It reaches the renderer as a four-point Polygon
    // just like a SolidRect, and line_width 1 against 0 tells the two apart.
    item.color = p.kind == Primitive::Kind::Rect ? p.border : p.fill;
    item.line_width = p.width;
    r.Submit(*this, item, s);
  }
}

}  // namespace engine
