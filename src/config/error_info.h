#pragma once
// `ErrorInfo`: the sentence shown for a result code the game server reports. The file
// "scripts/config/errorcode" adds its rows to the named map (creating it when missing) and is
// read once by the start-up list; it is never swept.
#include <optional>
#include <string>
#include <string_view>

class ErrorInfo {
 public:
  static constexpr std::string_view kTableName = "ErrorInfo";
  static constexpr std::string_view kFile = "scripts/config/errorcode";

  // The text of a code; nothing for a code without a row (or a row that is not a text).
  static std::optional<std::string> Get(int code);
};
