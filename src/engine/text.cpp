/*
 * Lays out and draws plain text, rich text and an edit box. For the two text nodes, the setters
 * here that change the layout's input call Relayout at once, which also sets the content size, so
 * Draw only reads stored results and submits DrawItems. EditBox stores no layout and measures its
 * label on each Draw. Its editing calls report to the listener through Fire, whereas SetText
 * changes the text silently.
 */
#include "engine/text.h"

#include <algorithm>

#include "engine/render.h"
#include "engine/text_metrics.h"

namespace engine {

// --- Text ----------------------------------------------------------------------------------

RefPtr<Text> Text::Create(std::string text, double font_size) {
  // The size is stored before SetString, so the single layout made there already uses it.
  auto t = MakeRef<Text>();
  t->font_size_ = font_size;
  t->SetString(std::move(text));
  return t;
}

void Text::SetString(std::string s) {
  text_ = std::move(s);
  Relayout();
}

std::size_t Text::GetStringLength() const { return CodePointCount(text_); }

void Text::SetFontSize(double s) {
  font_size_ = s;
  Relayout();
}

// Does not lay out again: an outline or shadow leaves the content size as it was.
void Text::EnableOutline(Color3B color, double size, uint8_t opacity) {
  outline_ = true;
  outline_color_ = color;
  outline_size_ = size;
  outline_opacity_ = opacity;
}

void Text::EnableShadow(Color3B color, Vec2 offset) {
  shadow_ = true;
  shadow_color_ = color;
  shadow_offset_ = offset;
}

// Clears only the flags; the colours, sizes and offset keep their last values.
void Text::DisableEffect() {
  outline_ = false;
  shadow_ = false;
}

void Text::SetTextAreaSize(Size s) {
  area_ = s;
  Relayout();
}

void Text::Relayout() {
  laid_out_ = MeasureText(text_, font_size_, area_.width);
  // One positive side is enough for the area to become the content size as it stands: 200 by 0
  // gives a content height of 0. With neither side set, the node fits its text.
  bool fixed = area_.width > 0 || area_.height > 0;
  SetContentSize(fixed ? area_ : laid_out_);
}

void Text::Draw(Renderer& r, const DrawState& s) const {
  if (text_.empty()) return;
  Size cs = GetContentSize();
  // Text wider than the node sticks out on both sides when centred: width 100 with 120 of text
  // gives x = -10. As y grows upwards, top alignment is the case that subtracts from the height.
  double x = h_align_ == HAlign::Left     ? 0
             : h_align_ == HAlign::Center ? (cs.width - laid_out_.width) / 2
                                          : cs.width - laid_out_.width;
  double y = v_align_ == VAlign::Top      ? cs.height - laid_out_.height
             : v_align_ == VAlign::Center ? (cs.height - laid_out_.height) / 2
                                          : 0;
  DrawItem item = kBlankDrawItem;
  item.kind = DrawKind::Text;
  // The label is a view of text_, not a copy.
  item.label = text_;
  item.font_size = font_size_;
  item.color = ToColor4F(text_color_);
  item.local = Rect(x, y, laid_out_.width, laid_out_.height);
  item.outline = outline_;
  item.shadow = shadow_;
  // For a text item this field carries the wrapping width, not the thickness of a stroke.
  item.line_width = area_.width;
  r.Submit(*this, item, s);
  if (underline_) SubmitTextRule(r, *this, s, item.local, 0, item.color);
  if (strike_) SubmitTextRule(r, *this, s, item.local, 0.5, *strike_);
}

// --- RichText ------------------------------------------------------------------------------

void RichText::PushBackElement(RichSegment s) {
  segments_.push_back(std::move(s));
  Relayout();
}

void RichText::SetElements(std::vector<RichSegment> segs) {
  segments_ = std::move(segs);
  Relayout();
}

void RichText::ClearElements() {
  segments_.clear();
  Relayout();
}

void RichText::SetWrapWidth(double w) {
  wrap_width_ = w;
  Relayout();
}

void RichText::SetVerticalSpace(double v) {
  vertical_space_ = v;
  Relayout();
}

// Works in two passes. The first cuts the segments into pieces and lines and knows only x; the
// second sets y, which has to wait for the total height.
void RichText::Relayout() {
  // Relaid on every text change (count-downs do it each second): the placed pieces keep their
  // strings' storage and the line list its capacity from one layout to the next.
  std::size_t used = 0;
  // Overwrites entries left from the previous layout and adds one only when they run out; `used`
  // counts those valid so far, and the resize below drops the rest.
  auto place = [&](std::size_t segment, std::string_view text, Rect rect) {
    if (used == placed_.size()) placed_.emplace_back();
    Placed& p = placed_[used++];
    p.segment = segment;
    p.text.assign(text);
    p.rect = rect;
  };
  bool any_image = false;
  for (const RichSegment& seg : segments_) any_image = any_image || seg.kind == RichSegment::Kind::Image;
  // Kept parallel to segments_, so that a piece's segment index also finds its image source.
  if (any_image) images_.assign(segments_.size(), ImageSource{});
  else images_.clear();
  lines_.clear();
  double x = 0, widest = 0;
  Line cur{0, 0};
  auto end_line = [&](double min_height) {
    // cur.first is the index of the line's first piece, so equality means the line is empty. Only
    // then does min_height count, which gives a blank line the height of its font.
    if (used == cur.first) cur.height = std::max(cur.height, min_height);
    lines_.push_back(cur);
    widest = std::max(widest, x);
    cur = Line{used, 0};
    x = 0;
  };
  const double wrap = wrap_width_;
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    const RichSegment& seg = segments_[i];
    if (seg.kind == RichSegment::Kind::NewLine) {
      end_line(seg.font_size);
      continue;
    }
    if (seg.kind == RichSegment::Kind::Image) {
      images_[i].Set(seg.image);
      // A given size wins if either side is positive; otherwise the size found by Set just above
      // is used.
      Size sz = (seg.image_size.width > 0 || seg.image_size.height > 0) ? seg.image_size : images_[i].look.size;
      // At x = 80 with a wrap of 100, an image 30 wide moves to a new line. The x > 0 test lets an
      // image wider than the wrap stay on an empty line instead of leaving a blank one before it.
      if (wrap > 0 && x > 0 && x + sz.width > wrap) end_line(0);
      place(i, {}, Rect(x, 0, sz.width, sz.height));
      cur.height = std::max(cur.height, sz.height);
      x += sz.width;
      continue;
    }
    // Text: split at '\n' and, when wrapping, at the code point that would pass the width. A
    // piece is a run of the segment's bytes, [piece_begin, piece_end).
    const std::string& t = seg.text;
    std::size_t piece_begin = 0, piece_end = 0;
    double piece_x = x;
    auto flush_piece = [&]() {
      // Empty runs place nothing, so a lone line break makes no piece.
      if (piece_end > piece_begin) {
        place(i, std::string_view(t).substr(piece_begin, piece_end - piece_begin),
              Rect(piece_x, 0, x - piece_x, seg.font_size));
        cur.height = std::max(cur.height, seg.font_size);
      }
    };
    for (std::size_t k = 0; k < t.size();) {
      const std::size_t at = k;
      const char32_t cp = NextCodePoint(t, k);
      if (cp == U'\n') {
        flush_piece();
        end_line(seg.font_size);
        piece_x = 0;
        // k is already past the '\n', so the break itself belongs to no piece.
        piece_begin = piece_end = k;
        continue;
      }
      const double w = CodePointWidth(cp, seg.font_size);
      // Breaks between code points, not words. With a wrap of 100 and widths of 40, two fit (80)
      // and the third, reaching 120, starts the next line.
      if (wrap > 0 && x > 0 && x + w > wrap) {
        flush_piece();
        end_line(seg.font_size);
        piece_x = 0;
        // The code point that did not fit opens the new piece, hence its start `at` rather than k.
        piece_begin = at;
      }
      piece_end = k;
      x += w;
    }
    flush_piece();
  }
  // Closes the last line only if it holds something: "a\n" gives one line, "a\n\nb" gives three.
  if (used > cur.first || x > 0) end_line(0);
  placed_.resize(used);
  // Lines stack from the top: place each piece on its line's baseline (bottom of the line).
  double total = 0;
  // Two lines of 20 with a space of 4 make a total of 44: the first line's bottom is at 24, the
  // second's at 0.
  for (std::size_t l = 0; l < lines_.size(); ++l) total += lines_[l].height + (l ? vertical_space_ : 0);
  double top = total;
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    if (l) top -= vertical_space_;
    double bottom = top - lines_[l].height;
    std::size_t last = l + 1 < lines_.size() ? lines_[l + 1].first : placed_.size();
    for (std::size_t p = lines_[l].first; p < last; ++p) placed_[p].rect.origin.y = bottom;
    top = bottom;
  }
  line_count_ = lines_.size();
  // When wrapping, the node takes the full wrap width even if its lines are shorter.
  double width = wrap > 0 ? wrap : widest;
  laid_out_ = Size(width, total);
  SetContentSize(laid_out_);
}

void RichText::Draw(Renderer& r, const DrawState& s) const {
  for (const Placed& p : placed_) {
    const RichSegment& seg = segments_[p.segment];
    if (seg.kind == RichSegment::Kind::Image) {
      images_[p.segment].Draw(*this, r, s, p.rect, false, false, false);
      continue;
    }
    DrawItem item = kBlankDrawItem;
    item.kind = DrawKind::Text;
    item.label = p.text;
    item.font_size = seg.font_size;
    item.color = ToColor4F(seg.color, seg.opacity / 255.0);
    item.local = p.rect;
    item.outline = outline_.has_value();
    r.Submit(*this, item, s);
    if (seg.underline) SubmitTextRule(r, *this, s, p.rect, 0, item.color);
  }
}

// --- EditBox -------------------------------------------------------------------------------

RefPtr<EditBox> EditBox::Create(Size size, std::string background) {
  auto e = MakeRef<EditBox>();
  e->SetContentSize(size);
  if (!background.empty()) e->background_.Set(std::move(background));
  return e;
}

EditBox::EditBox() {
  SetTouchEnabled(true);
  SetAnchorPoint({0.5, 0.5});
}

void EditBox::SetText(std::string t) {
  // A limit of 0 means none.
  text_ = max_length_ > 0 ? TruncateCodePoints(t, static_cast<std::size_t>(max_length_)) : std::move(t);
}

void EditBox::SetMaxLength(int n) {
  max_length_ = std::max(0, n);
  // Cuts the present text to the new limit without telling the listener.
  SetText(text_);
}

void EditBox::Fire(Event e) {
  if (!listener_) return;
  // The listener may drop the last other reference to this box, so it is held until the call
  // returns. The function is copied as well, so that the listener can be replaced from within its
  // own call.
  RefPtr<Node> guard(this);
  auto fn = listener_;
  fn(this, e);
}

void EditBox::BeginEditing() {
  if (editing_) return;
  // Set before firing, so a listener that calls BeginEditing again gets no second Began.
  editing_ = true;
  Fire(Event::Began);
}

void EditBox::TypeText(std::string_view utf8) {
  std::string before = text_;
  SetText(text_ + std::string(utf8));
  // Typing into a full box changes nothing and fires nothing.
  if (text_ != before) Fire(Event::Changed);
}

void EditBox::Backspace() {
  std::size_t n = CodePointCount(text_);
  if (n == 0) return;
  text_ = TruncateCodePoints(text_, n - 1);
  Fire(Event::Changed);
}

// Returned is reported even when no editing is under way; Ended follows only if it was.
void EditBox::Return() {
  Fire(Event::Returned);
  EndEditing();
}

void EditBox::EndEditing() {
  if (!editing_) return;
  editing_ = false;
  Fire(Event::Ended);
}

void EditBox::OnTouchEnded(const Touch& t) {
  Widget::OnTouchEnded(t);
  // The touch has to end inside the box to start editing.
  if (HitTest(t.location) && IsEnabled()) BeginEditing();
}

void EditBox::Draw(Renderer& r, const DrawState& s) const {
  Size cs = GetContentSize();
  background_.Draw(*this, r, s, Rect(0, 0, cs.width, cs.height), false, false, true);
  const bool empty = text_.empty();
  // One asterisk for each code point. The string is a local that `label` views, so it must live
  // until Submit has returned. An empty password box shows its placeholder unmasked.
  std::string shown = password_ && !empty ? std::string(CodePointCount(text_), '*') : std::string();
  std::string_view label = empty ? std::string_view(placeholder_) : password_ ? std::string_view(shown) : text_;
  if (label.empty()) return;
  Size ts = MeasureText(label, font_size_);
  DrawItem item = kBlankDrawItem;
  item.kind = DrawKind::Text;
  item.label = label;
  item.font_size = font_size_;
  item.color = ToColor4F(empty ? placeholder_color_ : font_color_);
  // Starts at the left edge and is centred in height: a box 40 high with text 20 high gives y =
  // 10.
  item.local = Rect(0, (cs.height - ts.height) / 2, ts.width, ts.height);
  r.Submit(*this, item, s);
}

std::optional<TextOutline> OutlineOf(const Node& node) {
  // The flag is asked first, because the stored outline values remain after DisableEffect.
  if (const auto* text = dynamic_cast<const Text*>(&node))
    return text->HasOutline() ? std::optional<TextOutline>(TextOutline{text->GetOutlineColor(), text->GetOutlineSize(),
                                                                       text->GetOutlineOpacity()})
                              : std::nullopt;
  if (const auto* rich = dynamic_cast<const RichText*>(&node)) return rich->GetOutline();
  if (const auto* button = dynamic_cast<const Button*>(&node)) return button->GetTitleOutline();
  return std::nullopt;
}

}  // namespace engine
