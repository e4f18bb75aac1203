#pragma once
// The brace markup of rich texts: "{tag;arg;...}" segments inside plain text. Markup that does
// not read (unknown tag, wrong argument count, bad colour, no closing brace) is shown as the
// text it is. A backslash before "{", "}", ";" or "\" makes that character plain; Escape
// protects text from players and the server this way before it goes into markup.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/text.h"
#include "game/common/colours.h"
#include "game/common/common_struct.h"

// A tappable segment: its tag and arguments as written.
struct RichTextLink {
  std::string tag;
  std::vector<std::string> args;
  // A link a window built itself (CreateLinkText): a tap runs this instead of the tag's handler.
  std::function<void()> on_click = nullptr;
};

struct ParsedRichText {
  // A segment's `tag` is its link number (1 = links[0]); 0 for plain text.
  std::vector<engine::RichSegment> segments;
  std::vector<RichTextLink> links;
};

// Where an open-link id leads: a window by its ViewName text and that window's tab.
struct OpenLinkCfg {
  std::string view_name;
  int view_index = 0;
};

// A link a relayed text may perform: its tag and, for an open link, the window and tab its row
// leads to (an empty window name allows any row of that tag).
struct AllowedLink {
  std::string_view tag;
  std::string_view view_name;
  int view_index = 0;
};

struct RichColour {
  COLOR3B rgb;
  std::uint8_t alpha = 255;
};

class RichTextUtil {
 public:
  static constexpr double kDefaultFontSize = 20;

  static ParsedRichText Parse(std::string_view text, double font_size = kDefaultFontSize,
                              COLOR3B colour = COLOR3B::WHITE);
  // Replaces the node's elements; a text with links makes the node answer taps on them.
  static engine::RichText* ParseRichText(engine::RichText* node, std::string_view text,
                                         double font_size = kDefaultFontSize, COLOR3B colour = COLOR3B::WHITE);
  static std::string Escape(std::string_view text);
  // One tappable text of its own size and colour; AppendRichText puts it into a node.
  static ParsedRichText CreateLinkText(std::string_view text, double font_size, COLOR3B colour,
                                       std::function<void()> on_click);
  // Adds the segments and links after what the node already shows; a node with links answers
  // taps on them.
  static engine::RichText* AppendRichText(engine::RichText* node, ParsedRichText parsed);

  // "RRGGBB", "0xRRGGBB" or "AARRGGBB" (alpha first); nothing for anything else.
  static std::optional<RichColour> ParseColour(std::string_view text);

  // The FIELDS of an item link {i;RRGGBB;NAME;FIELDS}: the item id and 24 values joined by
  // ":", each 0 where the record has none.
  static std::string MakeParseItemParamsStr(const ItemDataWrapper& item);
  // The record back from FIELDS; nothing unless there are exactly 25 whole numbers.
  static std::optional<ItemDataWrapper> ParseItemParamsStr(std::string_view fields);

  // The open-link table, "scripts/config/client/open_link_cfg": link id -> {view_name,
  // view_index}. Nothing for an id without a row (or without the table).
  static constexpr std::string_view kOpenLinkTable = "open_link_cfg";
  static std::optional<OpenLinkCfg> GetOpenLinkCfg(int link_id);
  // Follows an open link: opens the window its row names at the row's tab. False, logged, for
  // an id without a row. The parameters are the link's own and open nothing further.
  static bool DoByLinkType(int link_id, std::string_view param1 = {}, int param2 = 0, std::string_view param3 = {});

  // What a tap on a link of that tag does; set by the feature that owns the tag (per game layer).
  using LinkHandler = std::function<void(const RichTextLink&)>;
  static void SetLinkHandler(std::string tag, LinkHandler fn);
  // Answers whether a handler took it; an unhandled tag is logged once.
  static bool DoLink(const RichTextLink& link);
  // Performs the text's first link through DoLink only when its tag and open-link row are
  // allowed; a refused link performs nothing and logs one line. True when it ran.
  static bool ParseExe(std::string_view text, std::span<const AllowedLink> allowed);
  // The link under a point of the node's own space, if any.
  static const RichTextLink* LinkAt(const engine::RichText* node, engine::Vec2 local);

 private:
  // Puts the segments in place of (or after) the node's and keeps the links it then shows.
  static engine::RichText* SetParsed(engine::RichText* node, ParsedRichText parsed, bool append);
};
