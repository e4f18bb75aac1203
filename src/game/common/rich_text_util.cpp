/*
 * Turns brace markup into styled segments and links, shows them on a rich text node, and carries
 * out a link when tapped or relayed. Parse splits the text and hands each closed tag to EmitTag;
 * SetParsed then puts the segments on the node and the links into a LinkStore held as the node's
 * user object. A tap goes through LinkAt, which maps a segment's number to its stored link, and on
 * to DoLink. DoLink tries the link's own callback, then the handler registered for its tag, then
 * the open-link table. Item records are also converted to and from text.
 */
#include "game/common/rich_text_util.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "config/config_manager.h"
#include "engine/log.h"
#include "engine/node.h"
#include "game/common/view_manager.h"
#include "runtime/script_globals.h"

namespace {
using engine::RichSegment;

engine::Color3B ToEngine(COLOR3B c) { return {c.r, c.g, c.b}; }

bool IsHex(std::string_view s) {
  for (char c : s) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  return true;
}

// Expects digits that IsHex has already passed, since the result of from_chars is not looked at:
// "FF" gives 255, "80" gives 128.
std::uint8_t HexByte(std::string_view two) {
  unsigned v = 0;
  std::from_chars(two.data(), two.data() + two.size(), v, 16);
  return static_cast<std::uint8_t>(v);
}

// The whole string must be one number that fits an int: "12a", " 5", "+5" and the empty string all
// give nothing.
std::optional<int> ParseInt(std::string_view s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// Lives as long as the node holds it as its user object. Segment tag n stands for links[n - 1], so
// the order of the links must not change while segments refer to them.
struct LinkStore : engine::Ref {
  std::vector<RichTextLink> links;
};

// Kept in a Globals() slot: SetLinkHandler writes it and DoLink reads it.
struct Handlers {
  std::map<std::string, RichTextUtil::LinkHandler, std::less<>> by_tag;
};

// Escape and Parse must agree on this set, or escaped text would not read back as it was. The
// backslash belongs to it because a text ending in one would otherwise turn a following "}" into a
// plain character.
bool IsEscapable(char c) { return c == '{' || c == '}' || c == ';' || c == '\\'; }

// Adds plain text, breaking it at newlines.
void PushPlain(ParsedRichText& out, std::string_view text, COLOR3B colour, double size, std::uint8_t alpha = 255,
               int tag = 0) {
  // Empty pieces make no segment but each newline does: "a\n\nb" becomes a, break, break, b. All
  // the pieces carry the same tag, so a link spread over several lines stays one link.
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t nl = text.find('\n', start);
    const std::string_view chunk =
        text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!chunk.empty()) {
      RichSegment s = RichSegment::MakeText(std::string(chunk), ToEngine(colour), size);
      s.opacity = alpha;
      s.tag = tag;
      out.segments.push_back(std::move(s));
    }
    if (nl == std::string_view::npos) break;
    out.segments.push_back(RichSegment::MakeNewLine(size));
    start = nl + 1;
  }
}

// The next brace or backslash from `from` (also ';' and '}' inside a tag), or the text's end. A
// plain loop: find_first_of calls memchr once per character.
std::size_t FindMark(std::string_view text, std::size_t from, bool in_tag) {
  for (std::size_t k = from; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '{' || c == '\\' || (in_tag && (c == ';' || c == '}'))) return k;
  }
  return text.size();
}

// Merges plain runs typed in parts (escapes split them) into one segment per run.
class Builder {
 public:
  Builder(ParsedRichText& out, COLOR3B colour, double size) : out_(out), colour_(colour), size_(size) {}
  void Plain(std::string_view s) { pending_ += s; }
  // Collected text reaches the output only here. Parse has to call this before it adds a tag's
  // segments and once more at the end, or text would land behind the tag or be lost.
  void Flush() {
    if (pending_.empty()) return;
    PushPlain(out_, pending_, colour_, size_);
    pending_.clear();
  }

 private:
  ParsedRichText& out_;
  COLOR3B colour_;
  double size_;
  std::string pending_;
};

// The number returned is the list's size after the push, so it counts from 1 and leaves 0 to mean
// "no link".
int AddLink(ParsedRichText& out, std::string tag, std::vector<std::string> args) {
  RichTextLink link;
  link.tag = std::move(tag);
  link.args = std::move(args);
  out.links.push_back(std::move(link));
  return static_cast<int>(out.links.size());
}

// One tag with its arguments (escapes already resolved). False: not markup we read.
bool EmitTag(ParsedRichText& out, std::span<const std::string> parts, COLOR3B colour, double size) {
  // There is always a first part, as Parse starts its count at 1; "{}" arrives as one empty name
  // and falls through to the final false. Each branch checks its arguments before it adds
  // anything, so a refused tag leaves `out` untouched.
  const std::string& tag = parts[0];
  const std::size_t argc = parts.size() - 1;
  auto arg = [&](std::size_t i) -> const std::string& { return parts[i + 1]; };
  auto linkArgs = [&] { return std::vector<std::string>(parts.begin() + 1, parts.end()); };

  if (tag == "color" || tag == "wordcolor") {
    if (argc != 2) return false;
    auto c = RichTextUtil::ParseColour(arg(0));
    if (!c) return false;
    PushPlain(out, arg(1), c->rgb, size, c->alpha);
    return true;
  }
  // The tag's own size replaces the surrounding one, for the text and for any line breaks inside
  // it; zero and negative sizes are refused.
  if (tag == "colorandsize") {
    if (argc != 3) return false;
    auto c = RichTextUtil::ParseColour(arg(0));
    auto s = ParseInt(arg(1));
    if (!c || !s || *s <= 0) return false;
    PushPlain(out, arg(2), c->rgb, *s, c->alpha);
    return true;
  }
  if (tag == "rolename") {  // {rolename;RRGGBB;name}
    if (argc != 2) return false;
    auto c = RichTextUtil::ParseColour(arg(0));
    if (!c) return false;
    // AddLink runs while the arguments are evaluated, so the link is stored and numbered before
    // PushPlain marks the text with it.
    PushPlain(out, arg(1), c->rgb, size, c->alpha, AddLink(out, tag, linkArgs()));
    return true;
  }
  if (tag == "i") {  // {i;RRGGBB;NAME;FIELDS}: the item's colour may run longer than six digits
    if (argc != 3 || arg(0).empty() || !IsHex(arg(0))) return false;
    const std::string& hex = arg(0);
    // Only the last six digits count, so "FFFF8000FF" is read as "8000FF" and the text is drawn
    // fully opaque. An "0x" prefix does not get this far, because IsHex refuses the "x".
    auto c = RichTextUtil::ParseColour(hex.size() > 6 ? std::string_view(hex).substr(hex.size() - 6) : hex);
    if (!c) return false;
    PushPlain(out, "[" + arg(1) + "]", c->rgb, size, 255, AddLink(out, tag, linkArgs()));
    return true;
  }
  if (tag == "point") {  // {point;SCENE;X;Y;ID}
    if (argc != 4 || !ParseInt(arg(1)) || !ParseInt(arg(2)) || !ParseInt(arg(3))) return false;
    // The label is built from the first three arguments, as in "Town(12,34)"; the fourth is not
    // shown and travels only in the link's arguments.
    PushPlain(out, arg(0) + "(" + arg(1) + "," + arg(2) + ")", COLOR3B::GREEN, size, 255,
              AddLink(out, tag, linkArgs()));
    return true;
  }
  if (tag == "link") {  // {link;RRGGBB;TEXT;NAME}: a callback registered under NAME
    // DoLink looks handlers up by the tag "link" alone, so NAME reaches that handler as args[2]
    // and must not be empty.
    if (argc != 3 || arg(2).empty()) return false;
    auto c = RichTextUtil::ParseColour(arg(0));
    if (!c) return false;
    PushPlain(out, arg(1), c->rgb, size, c->alpha, AddLink(out, tag, linkArgs()));
    return true;
  }
  if (tag == "talknpc") {  // {talknpc;scene id;x;y;NPC id;label;RRGGBB}
    if (argc != 6 || !ParseInt(arg(0)) || !ParseInt(arg(1)) || !ParseInt(arg(2)) || !ParseInt(arg(3))) return false;
    auto c = RichTextUtil::ParseColour(arg(5));
    if (!c) return false;
    PushPlain(out, arg(4), c->rgb, size, c->alpha, AddLink(out, tag, linkArgs()));
    return true;
  }
  if (tag == "flyact") {  // {flyact;RRGGBB;label;link id}
    if (argc != 3 || !ParseInt(arg(2))) return false;
    auto c = RichTextUtil::ParseColour(arg(0));
    if (!c) return false;
    PushPlain(out, arg(1), c->rgb, size, c->alpha, AddLink(out, tag, linkArgs()));
    return true;
  }
  if (tag == "openLink" || tag == "openLinkclient") {  // {openLink;link id;label}
    // The id stays args[0] of the link, which is where OpenLinkId looks for it.
    if (argc != 2 || !ParseInt(arg(0))) return false;
    PushPlain(out, arg(1), COLOR3B::GREEN, size, 255, AddLink(out, tag, linkArgs()));
    return true;
  }
  if (tag == "btn") {  // {btn;kind;label;param;param}
    // Kind and label are required; whatever follows is passed on in the link's arguments
    // unchecked.
    if (argc < 2) return false;
    PushPlain(out, arg(1), COLOR3B::GREEN, size, 255, AddLink(out, tag, linkArgs()));
    return true;
  }
  if (tag == "reward") {  // {reward;type;id;count}
    if (argc != 3 || !ParseInt(arg(0)) || !ParseInt(arg(1)) || !ParseInt(arg(2))) return false;
    // Icon and count share one link number, so a tap on either finds the same link. A count of 5
    // adds "x5" behind the icon, while 1 or less adds no text.
    const int link = AddLink(out, tag, linkArgs());
    RichSegment icon = RichSegment::MakeImage("res/xui/item/" + arg(1) + ".png", {size * 2, size * 2});
    icon.tag = link;
    out.segments.push_back(std::move(icon));
    if (*ParseInt(arg(2)) > 1) PushPlain(out, "x" + arg(2), colour, size, 255, link);
    return true;
  }
  if (tag == "face") {  // {face;NN}, 01 to 32
    if (argc != 1) return false;
    auto n = ParseInt(arg(0));
    // The argument goes into the file name as written, so it needs exactly two characters: "01" is
    // read, "1" is not.
    if (arg(0).size() != 2 || !n || *n < 1 || *n > 32) return false;
    out.segments.push_back(RichSegment::MakeImage("res/xui/face/" + arg(0) + ".png", {size * 1.5, size * 1.5}));
    return true;
  }
  if (tag == "flag") {  // {flag}: the entry mark of task-tip panels; {flag;N;}: the common image flag_N
    if (argc > 2) return false;
    // "{flag;3;}" has two arguments, "3" and an empty one, and the second is ignored. "{flag;}"
    // has one empty argument and gives the same picture as "{flag}".
    if (argc >= 1 && !arg(0).empty()) {
      if (!ParseInt(arg(0))) return false;
      out.segments.push_back(RichSegment::MakeImage("res/xui/common/flag_" + arg(0) + ".png"));
      return true;
    }
    out.segments.push_back(RichSegment::MakeImage("res/xui/common/flag.png"));
    return true;
  }
  if (tag == "image") {  // {image;PATH}: a picture of the game's own folders, ".png" when PATH names none
    if (argc != 1) return false;
    const std::string& path = arg(0);
    if (!path.starts_with("res/") || path.find("..") != std::string::npos) return false;
    // The dot is searched for from the last slash on, so one in a folder name is no extension:
    // "res/a.b/c" becomes "res/a.b/c.png". The "res/" prefix guarantees that a slash is found.
    const std::size_t slash = path.rfind('/');
    const bool has_ext = path.find('.', slash) != std::string::npos;
    out.segments.push_back(RichSegment::MakeImage(has_ext ? path : path + ".png"));
    return true;
  }
  if (tag == "star") {  // {star;count;count}
    if (argc < 1) return false;
    auto n = ParseInt(arg(0));
    // The upper bound keeps one short tag from adding an unlimited number of images. Zero is
    // valid: the tag then shows nothing instead of staying visible as text.
    if (!n || *n < 0 || *n > 100) return false;
    for (int i = 0; i < *n; ++i) out.segments.push_back(RichSegment::MakeImage("res/xui/common/star_1.png"));
    return true;
  }
  return false;
}
}  // namespace

std::optional<RichColour> RichTextUtil::ParseColour(std::string_view text) {
  // The prefix is dropped only from eight characters, which leaves six: "0xFF8000" gives 255, 128,
  // 0. A longer "0x80FF0000" keeps its "x" and fails the digit check.
  if (text.size() == 8 && (text.substr(0, 2) == "0x" || text.substr(0, 2) == "0X")) text.remove_prefix(2);
  if (!IsHex(text)) return std::nullopt;
  RichColour c;
  // "80FF0000" gives alpha 128 and red. Taking the alpha off leaves six digits, so both forms meet
  // the same length check below; the empty string, which IsHex lets through, ends there too.
  if (text.size() == 8) {
    c.alpha = HexByte(text.substr(0, 2));
    text.remove_prefix(2);
  }
  if (text.size() != 6) return std::nullopt;
  c.rgb = {HexByte(text.substr(0, 2)), HexByte(text.substr(2, 2)), HexByte(text.substr(4, 2))};
  return c;
}

std::string RichTextUtil::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (IsEscapable(c)) out += '\\';
    out += c;
  }
  return out;
}

// Walks the text once. Characters outside tags gather in `plain`; a tag that reads is turned into
// segments, and one that does not goes back to `plain` as written, so it merges with the text
// around it.
ParsedRichText RichTextUtil::Parse(std::string_view text, double font_size, COLOR3B colour) {
  ParsedRichText out;
  std::vector<std::string> parts;
  Builder plain(out, colour, font_size);
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // A backslash before any other character, or at the very end, is not an escape and is kept as
    // ordinary text.
    if (c == '\\' && i + 1 < text.size() && IsEscapable(text[i + 1])) {
      plain.Plain(text.substr(i + 1, 1));
      i += 2;
      continue;
    }
    if (c != '{') {
      // The run up to the next brace or backslash is plain text as it stands.
      const std::size_t stop = FindMark(text, i + 1, false);
      plain.Plain(text.substr(i, stop - i));
      i = stop;
      continue;
    }
    // A tag: split at plain ";" up to the plain "}"; a plain "{" first means this brace is text.
    // The parts' strings keep their storage from one tag to the next.
    std::size_t count = 1;
    // Reads `count` afresh on each call, so it means the part being filled now. Call it again
    // rather than keep the reference, as growing the vector may move the strings. Each new part is
    // cleared because it may still hold text from an earlier tag.
    auto part = [&]() -> std::string& {
      if (parts.size() < count) parts.resize(count);
      return parts[count - 1];
    };
    part().clear();
    std::size_t j = i + 1;
    bool closed = false;
    for (; j < text.size(); ++j) {
      const char d = text[j];
      if (d == '\\' && j + 1 < text.size() && IsEscapable(text[j + 1])) {
        part() += text[++j];
      } else if (d == ';') {
        ++count;
        part().clear();
      } else if (d == '}') {
        closed = true;
        break;
      } else if (d == '{') {
        break;
      } else {
        // The run up to the next mark in one append.
        const std::size_t stop = FindMark(text, j + 1, true);
        part().append(text.substr(j, stop - j));
        // The loop's own ++j then lands on the mark itself.
        j = stop - 1;
      }
    }
    // Resumes at the brace that stopped the scan, so that one gets its own chance as a tag:
    // "{a{flag}" shows "{a" and then the flag. With no further brace, j is the text's end and the
    // rest is plain.
    if (!closed) {
      plain.Plain(text.substr(i, j - i));
      i = j;
      continue;
    }
    // The tag is built on its own, with links numbered from 1, and moved over once it is known to
    // read.
    ParsedRichText chunk;
    // The span is cut to `count` because `parts` never shrinks and may hold leftovers of a longer
    // tag.
    if (EmitTag(chunk, std::span<const std::string>(parts.data(), count), colour, font_size)) {
      plain.Flush();
      // Shifts the tag's link numbers past those already collected: with two links in `out`, its
      // link 1 becomes 3. Tag 0 is left alone, as it means no link.
      const int offset = static_cast<int>(out.links.size());
      for (auto& seg : chunk.segments) {
        if (seg.tag) seg.tag += offset;
        out.segments.push_back(std::move(seg));
      }
      for (auto& link : chunk.links) out.links.push_back(std::move(link));
    } else {
      // Not ours to read: the markup stays visible as written.
      plain.Plain(text.substr(i, j + 1 - i));
    }
    i = j + 1;
  }
  plain.Flush();
  return out;
}

engine::RichText* RichTextUtil::ParseRichText(engine::RichText* node, std::string_view text, double font_size,
                                              COLOR3B colour) {
  if (!node) return nullptr;
  node->SetUserObject(nullptr);
  return SetParsed(node, Parse(text, font_size, colour), false);
}

ParsedRichText RichTextUtil::CreateLinkText(std::string_view text, double font_size, COLOR3B colour,
                                            std::function<void()> on_click) {
  ParsedRichText out;
  // The tag name only labels the link; DoLink runs on_click before it looks at any tag.
  PushPlain(out, text, colour, font_size, 255, AddLink(out, "linktext", {}));
  out.links.back().on_click = std::move(on_click);
  return out;
}

engine::RichText* RichTextUtil::AppendRichText(engine::RichText* node, ParsedRichText parsed) {
  return SetParsed(node, std::move(parsed), true);
}

engine::RichText* RichTextUtil::SetParsed(engine::RichText* node, ParsedRichText parsed, bool append) {
  if (!node) return nullptr;
  // Stays null when replacing, so none of the old links are carried over, and when the user object
  // is not a LinkStore.
  const auto* old = append ? dynamic_cast<const LinkStore*>(node->GetUserObject()) : nullptr;
  if (!append) {
    node->SetElements(std::move(parsed.segments));
  } else {
    // New link numbers continue after the stored ones, just as the links themselves are appended
    // further down; both must use the same order.
    const int offset = old ? static_cast<int>(old->links.size()) : 0;
    std::vector<RichSegment> segments = node->GetElements();
    for (RichSegment& seg : parsed.segments) {
      if (seg.tag) seg.tag += offset;
      segments.push_back(std::move(seg));
    }
    node->SetElements(std::move(segments));
  }
  // Most texts carry no link: they need no store.
  if (parsed.links.empty() && (!old || old->links.empty())) {
    node->SetUserObject(nullptr);
    node->SetTouchEnabled(false);
    node->AddTouchEventListener(nullptr);
    return node;
  }
  auto store = engine::MakeRef<LinkStore>();
  // The old links are copied before SetUserObject swaps the stores, because `old` is a bare
  // pointer that may not outlive the swap.
  if (old) store->links = old->links;
  for (RichTextLink& link : parsed.links) store->links.push_back(std::move(link));
  node->SetUserObject(store);
  node->SetTouchEnabled(true);
  // Captures nothing and finds the link through the node at the time of the tap, so it works on
  // whatever store the node holds then.
  node->AddTouchEventListener([](engine::Node* n, engine::TouchPhase phase, const engine::Touch& t) {
    if (phase != engine::TouchPhase::Ended) return;
    const auto* rich = static_cast<const engine::RichText*>(n);
    if (const RichTextLink* link = LinkAt(rich, n->ConvertToNodeSpace(t.location))) {
      const RichTextLink copy = *link;  // the handler may parse the node again
      DoLink(copy);
    }
  });
  return node;
}

// The pointer leads into the node's store and is good only until that store is replaced; copy the
// link before running anything that may set the node's text.
const RichTextLink* RichTextUtil::LinkAt(const engine::RichText* node, engine::Vec2 local) {
  if (!node) return nullptr;
  const auto* store = dynamic_cast<const LinkStore*>(node->GetUserObject());
  if (!store) return nullptr;
  const auto& segments = node->GetElements();
  for (const auto& placed : node->GetPlaced()) {
    // A box without a link does not end the search, so a linked one further on that also holds the
    // point can still answer.
    if (!placed.rect.Contains(local) || placed.segment >= segments.size()) continue;
    const int tag = segments[placed.segment].tag;
    if (tag >= 1 && static_cast<std::size_t>(tag) <= store->links.size()) return &store->links[tag - 1];
  }
  return nullptr;
}

void RichTextUtil::SetLinkHandler(std::string tag, LinkHandler fn) {
  auto& h = Globals().Slot<Handlers>().by_tag;
  // An empty function removes the tag's handler, so DoLink then treats the tag as unregistered.
  if (fn) {
    h[std::move(tag)] = std::move(fn);
  } else {
    h.erase(tag);
  }
}

namespace {
bool IsOpenLinkTag(std::string_view tag) { return tag == "openLink" || tag == "openLinkclient"; }
std::optional<int> OpenLinkId(const RichTextLink& link) {
  int id = 0;
  if (link.args.empty()) return std::nullopt;
  const std::string& a = link.args[0];
  if (std::from_chars(a.data(), a.data() + a.size(), id).ec != std::errc{}) return std::nullopt;
  return id;
}
}  // namespace

bool RichTextUtil::ParseExe(std::string_view text, std::span<const AllowedLink> allowed) {
  const ParsedRichText parsed = Parse(text);
  if (parsed.links.empty()) return false;
  // Links after the first are neither checked nor run.
  const RichTextLink& link = parsed.links.front();
  for (const AllowedLink& a : allowed) {
    if (a.tag != link.tag) continue;
    if (a.view_name.empty()) return DoLink(link);
    // For tags other than the open-link ones the id stays empty, so an entry that names a window
    // cannot match them. The search then goes on, as several entries may share one tag.
    const std::optional<int> id = IsOpenLinkTag(link.tag) ? OpenLinkId(link) : std::nullopt;
    const std::optional<OpenLinkCfg> cfg = id ? GetOpenLinkCfg(*id) : std::nullopt;
    if (cfg && cfg->view_name == a.view_name && cfg->view_index == a.view_index) return DoLink(link);
  }
  Log("RichTextUtil: link [", link.tag, "] not allowed here");
  return false;
}

bool RichTextUtil::DoLink(const RichTextLink& link) {
  if (link.on_click) {
    link.on_click();
    return true;
  }
  auto& h = Globals().Slot<Handlers>().by_tag;
  auto it = h.find(link.tag);
  // A registered handler takes precedence; the table is the fallback for open links without one.
  if (it == h.end() && IsOpenLinkTag(link.tag)) {
    // Open links need no feature: their row names the window and tab.
    const std::optional<int> id = OpenLinkId(link);
    return id && DoByLinkType(*id);
  }
  if (it == h.end()) {
    if (engine::logging::FirstTime("RichTextUtil link:" + link.tag))
      Log("RichTextUtil: no handler for link [", link.tag, "]");
    return false;
  }
  // Called through a copy, because the handler may set or remove the handler of its own tag and so
  // destroy the stored function while it runs.
  LinkHandler fn = it->second;
  fn(link);
  return true;
}

namespace {
// The 24 values after the item id, in link order.

std::vector<std::int64_t> ItemValues(const ItemDataWrapper& i) {
  // The order is the text format: ParseItemParamsStr reads the values back by position, so any
  // change here must be made there too.
  return {i.quality,
          i.strengthen_level,
          i.durability,
          i.num,
          0,  // flag: not kept on the record
          i.hand_pos,
          i.use_time,
          i.lucky_value,
          i.quench_element_lv,
          i.quench_element_protect_num,
          i.strengthen_loss_star_level,
          i.infuse_level,
          i.jipin_attribute1,
          i.jipin_attribute2,
          i.jipin_attribute3,
          i.jipin_attribute4,
          i.jipin_attribute5,
          i.element_attribute1,
          i.element_attribute2,
          i.element_attribute3,
          i.element_attribute4,
          i.element_attribute5,
          i.compose_level,
          i.fumo_property};
}
}  // namespace

std::string RichTextUtil::MakeParseItemParamsStr(const ItemDataWrapper& item) {
  std::string out = std::to_string(item.item_id);
  for (std::int64_t v : ItemValues(item)) out += ":" + std::to_string(v);
  return out;
}

std::optional<ItemDataWrapper> RichTextUtil::ParseItemParamsStr(std::string_view fields) {
  std::vector<std::int64_t> v;
  std::size_t start = 0;
  while (true) {
    const std::size_t colon = fields.find(':', start);
    const std::string_view chunk =
        fields.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
    std::int64_t n = 0;
    auto [p, ec] = std::from_chars(chunk.data(), chunk.data() + chunk.size(), n);
    // An empty piece is refused as well, so "1::2", a trailing colon and an empty text all give
    // nothing.
    if (chunk.empty() || ec != std::errc() || p != chunk.data() + chunk.size()) return std::nullopt;
    v.push_back(n);
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  // One item id plus the 24 values of ItemValues. Position 5, the constant 0, is counted but not
  // read below.
  if (v.size() != 25) return std::nullopt;
  auto i32 = [](std::int64_t x) { return static_cast<int>(x); };
  // For the ten attribute fields: numbers are read as 64 bits first, so a value such as 4294967295
  // comes through whole.
  auto u32 = [](std::int64_t x) { return static_cast<std::uint32_t>(x); };
  ItemDataWrapper item;
  item.item_id = i32(v[0]);
  item.quality = i32(v[1]);
  item.strengthen_level = i32(v[2]);
  item.durability = i32(v[3]);
  item.num = i32(v[4]);
  item.hand_pos = i32(v[6]);
  item.use_time = i32(v[7]);
  item.lucky_value = i32(v[8]);
  item.quench_element_lv = i32(v[9]);
  item.quench_element_protect_num = i32(v[10]);
  item.strengthen_loss_star_level = i32(v[11]);
  item.infuse_level = i32(v[12]);
  item.jipin_attribute1 = u32(v[13]);
  item.jipin_attribute2 = u32(v[14]);
  item.jipin_attribute3 = u32(v[15]);
  item.jipin_attribute4 = u32(v[16]);
  item.jipin_attribute5 = u32(v[17]);
  item.element_attribute1 = u32(v[18]);
  item.element_attribute2 = u32(v[19]);
  item.element_attribute3 = u32(v[20]);
  item.element_attribute4 = u32(v[21]);
  item.element_attribute5 = u32(v[22]);
  item.compose_level = i32(v[23]);
  item.fumo_property = i32(v[24]);
  return item;
}

bool RichTextUtil::DoByLinkType(int link_id, std::string_view, int, std::string_view) {
  std::optional<OpenLinkCfg> cfg = GetOpenLinkCfg(link_id);
  if (!cfg) {
    Log("RichTextUtil: no open link ", link_id);
    return false;
  }
  // Index 0, also the default for a row without one, is passed on as no tab at all. Without a
  // ViewManager the result is false.
  return ViewManager::Instance &&
         ViewManager::Instance->Open(cfg->view_name,
                                     cfg->view_index > 0 ? std::optional<int>(cfg->view_index) : std::nullopt);
}

std::optional<OpenLinkCfg> RichTextUtil::GetOpenLinkCfg(int link_id) {
  if (!ConfigManager::Instance) return std::nullopt;
  TablePtr table = ConfigManager::Instance->GetClientConfig(kOpenLinkTable);
  if (!table || !table->is_object()) return std::nullopt;
  // The table's keys are text, hence the conversion of the id. A row without a window name counts
  // as no row.
  auto row = table->find(std::to_string(link_id));
  if (row == table->end()) return std::nullopt;
  std::optional<std::string> name = FieldText(*row, "view_name");
  if (!name || name->empty()) return std::nullopt;
  return OpenLinkCfg{*name, FieldInt<int>(*row, "view_index").value_or(0)};
}
