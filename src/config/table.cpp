/*
 * Holds the parts of the table readers that log or scan: reporting refused numbers, limiting names
 * and finding where JSON text nests too deep. The depth scan works on raw text without building a
 * value, so it can run ahead of the parser.
 */
#include "config/table.h"

#include <vector>

#include "engine/log.h"

namespace table_detail {

void LogRefusedNumber(std::string_view field, engine::NumberFault fault, const nlohmann::json& v) {
  // Numbers print short; text is not repeated (it may be of any length).
  const std::string shown = v.is_string() ? std::string("(text)") : v.dump();
  Log("JSON: ", field, " ", shown, " ", engine::NumberFaultText(fault), ", ignored");
}

}  // namespace table_detail

std::optional<std::string> BoundedName(std::string_view text, std::string_view what, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  Log(what, ": ", text.size(), " bytes, longer than ", limit, ", refused");
  return std::nullopt;
}

// Keeps one Level per open bracket. The path is put together only at the bracket that would be
// level 129; in a shorter example, the object opened last in {"a":[0,{ lies at a[1].
std::optional<std::string> JsonTooDeepAt(std::string_view text) {
  struct Level {
    bool object = false;
    std::size_t index = 0;
    std::string_view key;
    bool expect_key = false;
  };
  std::vector<Level> open;
  std::size_t string_start = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        // Skipping the escaped character keeps \" from ending the string, so brackets after it are
        // still text and not counted.
        ++i;
      } else if (c == '"') {
        in_string = false;
        // Only a string in key position is stored; one in value position must not replace the key
        // it belongs to.
        if (!open.empty() && open.back().object && open.back().expect_key) {
          open.back().key = text.substr(string_start, i - string_start);
          open.back().expect_key = false;
        }
      }
    } else if (c == '"') {
      in_string = true;
      string_start = i + 1;
    } else if (c == '[' || c == '{') {
      if (static_cast<int>(open.size()) == kMaxJsonDepth) {
        std::string path;
        for (const Level& l : open) {
          if (l.object) path += (path.empty() ? "" : ".") + std::string(l.key.substr(0, 64));
          else path += "[" + std::to_string(l.index) + "]";
        }
        return path;
      }
      open.push_back({c == '{', 0, {}, c == '{'});
    } else if (c == ']' || c == '}') {
      if (!open.empty()) open.pop_back();
    } else if (c == ',' && !open.empty()) {
      if (open.back().object) open.back().expect_key = true;
      else ++open.back().index;
    }
  }
  return std::nullopt;
}
