/*
 * Declares the image, button, bar, slider and drawing nodes on top of Node. Setters mostly store a
 * value that the next Draw reads, while the texture loaders also resolve the path and may change
 * the content size. Because of that, the order of calls matters where nine-slicing is involved:
 * switch it on before loading to keep a size already given. Draw is const and sends DrawItems to a
 * Renderer, and Kind names the concrete class. The bars, the slider and the timer share the
 * Progressable interface, so code can drive their percent without knowing the class.
 */
#pragma once
// Widgets: thin Node subclasses that hold their state so tests can read it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/sheet_cache.h"

namespace engine {

// An image by path, resolved through the current SheetCache (frame, file, placeholder).
struct ImageSource {
  // Kept even when nothing was found, since it is also the label of the placeholder box.
  std::string path;
  // The result of the last Set. It is not refreshed by itself, and a change to path alone would
  // leave it out of step.
  ImageLookup look;
  // Resolves at once; with no current cache, look is reset to a default ImageLookup.
  void Set(std::string p);
  bool IsPlaceholder() const { return look.kind == ImageLookup::Kind::Placeholder; }
  // Submits the image (or a placeholder box) over local.
  void Draw(const Node& node, Renderer& r, const DrawState& s, Rect local, bool flip_x, bool grey, bool nine,
            const Rect* source = nullptr) const;
};

// A ring of colour drawn around each glyph of a text.
struct TextOutline {
  Color3B color{0, 0, 0};
  double size = 1;
  uint8_t opacity = 255;  // the ring's own alpha, on top of the node's
};

// Enabled and bright flags; a disabled widget claims no touch.
class Widget : public Node {
 public:
  // Checked when a touch begins. Disabling does not by itself cancel a touch already under way,
  // which is why Button checks again at the end.
  void SetEnabled(bool v) { enabled_ = v; }
  bool IsEnabled() const { return enabled_; }
  // Affects the look, not touches: a Button that is not bright draws as disabled but can still be
  // pressed.
  void SetBright(bool v) { bright_ = v; }
  bool IsBright() const { return bright_; }
  bool OnTouchBegan(const Touch& t) override;
  const char* Kind() const override { return "Widget"; }

 private:
  bool enabled_ = true;
  bool bright_ = true;
};

// A container with an optional solid background; it submits nothing of its own until a colour or
// the Solid type is set.
class Layout : public Widget {
 public:
  enum class BackGroundColorType { None, Solid };
  static RefPtr<Layout> Create() { return MakeRef<Layout>(); }
  // Switching to None keeps the colour and opacity, so Solid brings the same fill back.
  void SetBackGroundColorType(BackGroundColorType t) { bg_type_ = t; }
  BackGroundColorType GetBackGroundColorType() const { return bg_type_; }
  // Setting a colour turns the solid fill on.
  void SetBackGroundColor(Color3B c) {
    bg_color_ = c;
    bg_type_ = BackGroundColorType::Solid;
  }
  Color3B GetBackGroundColor() const { return bg_color_; }
  // Clamped before the cast, because a plain conversion to uint8_t would wrap: 300 would become 44
  // instead of 255.
  void SetBackGroundColorOpacity(int o) { bg_opacity_ = static_cast<uint8_t>(o < 0 ? 0 : o > 255 ? 255 : o); }
  uint8_t GetBackGroundColorOpacity() const { return bg_opacity_; }
  // Forwards to the node's own clipping flag, so there is no second copy that could disagree with
  // it.
  void SetClippingEnabled(bool v) { SetClipping(v); }
  bool IsClippingEnabled() const { return ClipsChildren(); }
  void Draw(Renderer& r, const DrawState& s) const override;
  const char* Kind() const override { return "Layout"; }

 private:
  BackGroundColorType bg_type_ = BackGroundColorType::None;
  Color3B bg_color_{0, 0, 0};
  uint8_t bg_opacity_ = 255;
};

// A picture that can be loaded at once or through the cache's asynchronous lookup. At most one
// request is tracked; starting any load cancels the one before it.
class ImageView : public Widget {
 public:
  using LoadDone = std::function<void(bool ok, Size size)>;
  static RefPtr<ImageView> Create(std::string path = {});
  ~ImageView() override;
  void LoadTexture(std::string path);
  // Resolves in a later SheetCache::Update; cancelled when the node is cleaned up or dies.
  void LoadTextureAsync(std::string path, LoadDone done = nullptr);
  bool IsLoading() const { return pending_ != 0; }
  const std::string& GetPath() const { return image_.path; }
  const ImageSource& GetImage() const { return image_; }
  // The size found by the lookup, which can differ from the content size when the view is
  // nine-sliced or shows a part of the image.
  Size GetImageSize() const { return image_.look.size; }
  // Does not resize anything itself; it decides whether later loads and rectangles set the content
  // size.
  void SetScale9Enabled(bool v) { scale9_ = v; }
  bool IsScale9Enabled() const { return scale9_; }
  void SetCapInsets(Rect r) { cap_insets_ = r; }
  Rect GetCapInsets() const { return cap_insets_; }
  void SetGrey(bool v) { grey_ = v; }
  bool IsGrey() const { return grey_; }
  void SetFlippedX(bool v) { flip_x_ = v; }
  bool IsFlippedX() const { return flip_x_; }
  // Part of the image to show (in its pixels); the content size follows unless nine-sliced.
  void SetTextureRect(Rect r);
  // Points into this node, so it must not outlive it, and later calls change what it shows. Null
  // means the whole image.
  const Rect* GetTextureRect() const { return has_rect_ ? &rect_ : nullptr; }
  void Draw(Renderer& r, const DrawState& s) const override;
  const char* Kind() const override { return "ImageView"; }

 protected:
  // Drops the pending request without calling its callback. Also run by the destructor and before
  // a new load, so it must be harmless when nothing is pending.
  void OnCleanup() override;

 private:
  // The shared end of both load paths: resolves the picture, then takes its size if that is
  // allowed.
  void Apply(std::string path);
  ImageSource image_;
  // 0 means that no request is pending; IsLoading relies on this.
  SheetCache::Handle pending_ = 0;
  // The cache that issued pending_, not owned. A handle means something to that cache alone, so
  // the two are set and cleared together.
  SheetCache* pending_cache_ = nullptr;
  // has_rect_ tells whether rect_ counts; a load clears it and leaves the old rect_ value behind.
  bool scale9_ = false, grey_ = false, flip_x_ = false, has_rect_ = false;
  Rect cap_insets_, rect_;
};

// A plain picture node with a centred anchor. It derives from Node, not Widget, so it has no
// enabled or bright flag.
class Sprite : public Node {
 public:
  static RefPtr<Sprite> Create(std::string path = {});
  void SetTexture(std::string path);
  const std::string& GetPath() const { return image_.path; }
  const ImageSource& GetImage() const { return image_; }
  void SetFlippedX(bool v) { flip_x_ = v; }
  bool IsFlippedX() const { return flip_x_; }
  // The content size follows the rectangle, and the next SetTexture drops it again.
  void SetTextureRect(Rect r);
  void Draw(Renderer& r, const DrawState& s) const override;
  const char* Kind() const override { return "Sprite"; }

 protected:
  ImageSource image_;
  bool flip_x_ = false, has_rect_ = false;
  Rect rect_;
};

// A touchable picture with an optional title measured and centred at draw time, so changing the
// text or its size needs no layout call. The title does not affect the content size.
class Button : public Widget {
 public:
  static RefPtr<Button> Create(std::string normal = {}, std::string pressed = {}, std::string disabled = {});
  Button();
  // Empty pressed or disabled paths keep what was loaded before.
  void LoadTextures(std::string normal, std::string pressed = {}, std::string disabled = {});
  const std::string& GetNormalPath() const { return normal_.path; }
  const std::string& GetPressedPath() const { return pressed_.path; }
  const std::string& GetDisabledPath() const { return disabled_.path; }
  void SetTitleText(std::string t) { title_ = std::move(t); }
  const std::string& GetTitleText() const { return title_; }
  void SetTitleFontSize(double s) { title_size_ = s; }
  double GetTitleFontSize() const { return title_size_; }
  void SetTitleColor(Color3B c) { title_color_ = c; }
  Color3B GetTitleColor() const { return title_color_; }
  // A line under the title, in its colour.
  void SetTitleUnderline(bool on) { title_underline_ = on; }
  bool IsTitleUnderline() const { return title_underline_; }
  // The ring's opacity stays at its default of 255. There is no call here to take the outline off
  // again.
  void EnableTitleOutline(Color3B color, double size = 1) { title_outline_ = TextOutline{color, size}; }
  const std::optional<TextOutline>& GetTitleOutline() const { return title_outline_; }
  void SetScale9Enabled(bool v) { scale9_ = v; }
  // True while a claimed touch is over the button, not for the whole touch.
  bool IsPressed() const { return pressed_state_; }
  bool OnTouchBegan(const Touch& t) override;
  void OnTouchMoved(const Touch& t) override;
  void OnTouchEnded(const Touch& t) override;
  void OnTouchCancelled(const Touch& t) override;
  void Draw(Renderer& r, const DrawState& s) const override;
  const char* Kind() const override { return "Button"; }

 private:
  // An empty pressed or disabled path means that there is no such picture, and Draw falls back to
  // normal_.
  ImageSource normal_, pressed_, disabled_;
  std::string title_;
  bool title_underline_ = false;
  std::optional<TextOutline> title_outline_;
  double title_size_ = 20;
  Color3B title_color_;
  bool scale9_ = false;
  bool pressed_state_ = false;
};

// A picture filled from one side according to a percent. With no picture loaded it draws nothing.
class LoadingBar : public Widget, public Progressable {
 public:
  enum class Direction { Left, Right };  // Left fills from the left edge
  static RefPtr<LoadingBar> Create(std::string path = {}, double percent = 0);
  void LoadTexture(std::string path);
  const std::string& GetPath() const { return image_.path; }
  void SetDirection(Direction d) { direction_ = d; }
  Direction GetDirection() const { return direction_; }
  // Nine-sliced: the filled part is the whole picture sliced to its width (not a cut of the
  // picture), and a loaded picture keeps the content size that was set.
  void SetScale9Enabled(bool v) { scale9_ = v; }
  bool IsScale9Enabled() const { return scale9_; }
  void SetCapInsets(Rect r) { cap_insets_ = r; }
  Rect GetCapInsets() const { return cap_insets_; }
  // Returns the value as it was asked for, which may lie outside 0 to 100; Draw does the capping.
  double GetPercent() const override { return percent_; }
  void SetPercent(double p) override;
  void Draw(Renderer& r, const DrawState& s) const override;
  const char* Kind() const override { return "LoadingBar"; }

 private:
  ImageSource image_;
  Direction direction_ = Direction::Left;
  double percent_ = 0;
  bool scale9_ = false;
  Rect cap_insets_;
};

// A bar, a fill and a ball that follow the touch. The percent is a whole number from 0 to 100
// whether code or a touch sets it.
class Slider : public Widget, public Progressable {
 public:
  using Listener = std::function<void(Slider*, double percent)>;
  static RefPtr<Slider> Create();
  Slider();
  // None of the three loaders sets the content size. Give the slider one, because touches are
  // ignored while its width is 0.
  void LoadBarTexture(std::string p) { bar_.Set(std::move(p)); }
  void LoadProgressBarTexture(std::string p) { progress_.Set(std::move(p)); }
  void LoadSlidBallTexture(std::string p) { ball_.Set(std::move(p)); }
  double GetPercent() const override { return percent_; }
  void SetPercent(double p) override;
  // Called when a touch changes the percent. SetPercent from code does not call it, so a listener
  // may set the value without calling itself again.
  void SetPercentListener(Listener fn) { listener_ = std::move(fn); }
  bool OnTouchBegan(const Touch& t) override;
  void OnTouchMoved(const Touch& t) override;
  void Draw(Renderer& r, const DrawState& s) const override;
  const char* Kind() const override { return "Slider"; }

 private:
  // Maps the touch's x in node space to a percent and tells the listener if it changed.
  void TrackTo(const Touch& t);
  ImageSource bar_, progress_, ball_;
  double percent_ = 0;
  Listener listener_;
};

// A sweep over an image: radial (clockwise from 12 o'clock, or counter-clockwise when
// reversed) for cooldowns, or a horizontal bar.
class ProgressTimer : public Node, public Progressable {
 public:
  enum class Type { Radial, Bar };
  static RefPtr<ProgressTimer> Create(std::string path = {});
  // Takes the image's size, except for a missing image, which leaves the size alone.
  void SetTexture(std::string path);
  const std::string& GetPath() const { return image_.path; }
  void SetType(Type t) { type_ = t; }
  Type GetType() const { return type_; }
  // For the Bar type too, this goes to the renderer as the item's reverse flag.
  void SetReverseDirection(bool v) { reverse_ = v; }
  bool IsReverseDirection() const { return reverse_; }
  double GetPercent() const override { return percent_; }
  void SetPercent(double p) override;
  void Draw(Renderer& r, const DrawState& s) const override;
  const char* Kind() const override { return "ProgressTimer"; }

 private:
  ImageSource image_;
  Type type_ = Type::Radial;
  bool reverse_ = false;
  double percent_ = 0;
};

// Keeps a list of shapes that is submitted again on each Draw, in the order added. Shapes pile up
// until Clear, so redrawing something that changes means clearing first.
class DrawNode : public Node {
 public:
  struct Primitive {
    enum class Kind { Segment, Polygon, Rect, SolidRect };
    Kind kind;
    // Two ends for a Segment, the caller's points for a Polygon, four corners in perimeter order
    // for the rectangles.
    std::vector<Vec2> points;
    Color4F fill;
    Color4F border;
    // The meaning depends on kind: the radius of a Segment, the border width of a Polygon, 1 for a
    // Rect and 0 for a SolidRect.
    double width = 0;
  };
  static RefPtr<DrawNode> Create() { return MakeRef<DrawNode>(); }
  void DrawSegment(Vec2 from, Vec2 to, double radius, Color4F color);
  void DrawPolygon(std::vector<Vec2> points, Color4F fill, double border_width, Color4F border);
  // Outline alone; origin and dest are opposite corners, not a corner and a size.
  void DrawRect(Vec2 origin, Vec2 dest, Color4F color);
  void DrawSolidRect(Vec2 origin, Vec2 dest, Color4F color);
  void Clear() { primitives_.clear(); }
  // A reference to the live list, so Clear or another Draw call on this node changes what it
  // shows.
  const std::vector<Primitive>& GetPrimitives() const { return primitives_; }
  void Draw(Renderer& r, const DrawState& s) const override;
  const char* Kind() const override { return "DrawNode"; }

 private:
  std::vector<Primitive> primitives_;
};

}  // namespace engine
