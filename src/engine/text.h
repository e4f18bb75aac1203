#pragma once
// Text widgets. Sizes come from text_metrics, so layout numbers are the same on every backend.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets.h"

namespace engine {

class Text : public Widget {
 public:
  enum class HAlign { Left, Center, Right };
  enum class VAlign { Top, Center, Bottom };
  static RefPtr<Text> Create(std::string text = {}, double font_size = 20);
  Text() { SetAnchorPoint({0.5, 0.5}); }
  void SetString(std::string s);
  const std::string& GetString() const { return text_; }
  std::size_t GetStringLength() const;
  void SetFontSize(double s);
  double GetFontSize() const { return font_size_; }
  void SetTextColor(Color3B c) { text_color_ = c; }
  Color3B GetTextColor() const { return text_color_; }
  void EnableOutline(Color3B color, double size = 1, uint8_t opacity = 255);
  void EnableShadow(Color3B color = {0, 0, 0}, Vec2 offset = {2, -2});
  void DisableEffect();
  bool HasOutline() const { return outline_; }
  bool HasShadow() const { return shadow_; }
  Color3B GetOutlineColor() const { return outline_color_; }
  double GetOutlineSize() const { return outline_size_; }
  uint8_t GetOutlineOpacity() const { return outline_opacity_; }
  // A fixed area wraps at its width; (0, 0) sizes the node to its text.
  void SetTextAreaSize(Size s);
  Size GetTextAreaSize() const { return area_; }
  void SetTextHorizontalAlignment(HAlign a) { h_align_ = a; }
  void SetTextVerticalAlignment(VAlign a) { v_align_ = a; }
  HAlign GetTextHorizontalAlignment() const { return h_align_; }
  // The size the text takes (widest line × lines × font size).
  Size GetLaidOutSize() const { return laid_out_; }
  // A line under the laid-out text, in the text's colour.
  void SetUnderline(bool on) { underline_ = on; }
  bool IsUnderline() const { return underline_; }
  // A line across the middle of the laid-out text (a former price); nothing to remove it.
  void SetStrikeThrough(std::optional<Color4F> color) { strike_ = color; }
  const std::optional<Color4F>& GetStrikeThrough() const { return strike_; }
  void Draw(Renderer& r, const DrawState& s) const override;
  const char* Kind() const override { return "Text"; }

 private:
  void Relayout();
  std::string text_;
  double font_size_ = 20;
  Color3B text_color_;
  bool outline_ = false, shadow_ = false;
  Color3B outline_color_{0, 0, 0}, shadow_color_{0, 0, 0};
  double outline_size_ = 0;
  uint8_t outline_opacity_ = 255;
  Vec2 shadow_offset_;
  Size area_;
  HAlign h_align_ = HAlign::Left;
  VAlign v_align_ = VAlign::Top;
  Size laid_out_;
  bool underline_ = false;
  std::optional<Color4F> strike_;
};

// One already-parsed piece of a rich text.
struct RichSegment {
  enum class Kind { Text, Image, NewLine };
  Kind kind = Kind::Text;
  std::string text;
  Color3B color;
  double font_size = 20;
  uint8_t opacity = 255;
  std::string image;
  Size image_size;  // (0, 0): the image's own size
  int tag = 0;
  bool underline = false;

  static RichSegment MakeText(std::string t, Color3B c, double size) {
    RichSegment s;
    s.text = std::move(t);
    s.color = c;
    s.font_size = size;
    return s;
  }
  static RichSegment MakeImage(std::string path, Size size = {}) {
    RichSegment s;
    s.kind = Kind::Image;
    s.image = std::move(path);
    s.image_size = size;
    return s;
  }
  static RichSegment MakeNewLine(double size = 20) {
    RichSegment s;
    s.kind = Kind::NewLine;
    s.font_size = size;
    return s;
  }
};

// Lays segments out in lines, left to right; lines stack downwards, each as high as its
// tallest piece (an empty line takes the size of its newline).
class RichText : public Widget {
 public:
  struct Placed {
    std::size_t segment;
    std::string text;  // the part of a text segment on this line
    Rect rect;         // in the node's space
  };
  static RefPtr<RichText> Create() { return MakeRef<RichText>(); }
  RichText() { SetAnchorPoint({0.5, 0.5}); }
  void PushBackElement(RichSegment s);
  void SetElements(std::vector<RichSegment> segs);
  void ClearElements();
  const std::vector<RichSegment>& GetElements() const { return segments_; }
  // 0: one line per newline, no wrapping.
  void SetWrapWidth(double w);
  double GetWrapWidth() const { return wrap_width_; }
  void SetVerticalSpace(double v);
  double GetVerticalSpace() const { return vertical_space_; }
  // Every text segment drawn with the ring; pictures take none.
  void EnableOutline(Color3B color, double size = 1, uint8_t opacity = 255) {
    outline_ = TextOutline{color, size, opacity};
  }
  const std::optional<TextOutline>& GetOutline() const { return outline_; }
  Size GetLaidOutSize() const { return laid_out_; }
  const std::vector<Placed>& GetPlaced() const { return placed_; }
  std::size_t GetLineCount() const { return line_count_; }
  void Draw(Renderer& r, const DrawState& s) const override;
  const char* Kind() const override { return "RichText"; }

 private:
  struct Line {
    std::size_t first;  // index into placed_
    double height;
  };
  void Relayout();
  std::vector<RichSegment> segments_;
  std::vector<Placed> placed_;
  std::vector<Line> lines_;  // Relayout's scratch
  std::vector<ImageSource> images_;
  double wrap_width_ = 0;
  double vertical_space_ = 0;
  std::optional<TextOutline> outline_;
  std::size_t line_count_ = 0;
  Size laid_out_;
};

class EditBox : public Widget {
 public:
  enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
  enum class Event { Began, Changed, Returned, Ended };
  using Listener = std::function<void(EditBox*, Event)>;
  static RefPtr<EditBox> Create(Size size = {}, std::string background = {});
  EditBox();
  // Cuts the text to the maximum length in code points (when one is set).
  void SetText(std::string t);
  const std::string& GetText() const { return text_; }
  void SetPlaceHolder(std::string p) { placeholder_ = std::move(p); }
  const std::string& GetPlaceHolder() const { return placeholder_; }
  void SetMaxLength(int n);
  int GetMaxLength() const { return max_length_; }
  void SetInputMode(InputMode m) { mode_ = m; }
  InputMode GetInputMode() const { return mode_; }
  void SetPasswordMode(bool v) { password_ = v; }
  bool IsPasswordMode() const { return password_; }
  void SetFontSize(double s) { font_size_ = s; }
  double GetFontSize() const { return font_size_; }
  void SetFontColor(Color3B c) { font_color_ = c; }
  void SetPlaceholderFontColor(Color3B c) { placeholder_color_ = c; }
  void SetListener(Listener fn) { listener_ = std::move(fn); }
  bool IsEditing() const { return editing_; }
  // Input as the backend's keyboard delivers it.
  void BeginEditing();
  void TypeText(std::string_view utf8);
  void Backspace();
  void Return();
  void EndEditing();
  void OnTouchEnded(const Touch& t) override;
  void Draw(Renderer& r, const DrawState& s) const override;
  const char* Kind() const override { return "EditBox"; }

 private:
  void Fire(Event e);
  ImageSource background_;
  std::string text_, placeholder_;
  int max_length_ = 0;
  InputMode mode_ = InputMode::Any;
  bool password_ = false;
  bool editing_ = false;
  double font_size_ = 20;
  Color3B font_color_, placeholder_color_{128, 128, 128};
  Listener listener_;
};

// The ring a text node, a button's title or a rich text asks for; nothing for other nodes.
std::optional<TextOutline> OutlineOf(const Node& node);

}  // namespace engine
