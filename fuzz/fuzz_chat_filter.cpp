// Chat text from players through the chat filter, against a word list that the input also
// writes: the first line holds words separated by '|', the rest is the text. The result is
// valid UTF-8, braces' links stay as written, and a text with none of the words comes back as
// it went in.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "config/named_tables.h"
#include "config/word_lists.h"
#include "engine/platform/utf8.h"
#include "fuzz_common.h"
#include "game/chat/chat_filter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::Text(data, size);
  const std::size_t nl = input.find('\n');
  const std::string_view words = nl == std::string_view::npos ? std::string_view() : input.substr(0, nl);
  const std::string_view text = nl == std::string_view::npos ? input : input.substr(nl + 1);

  nlohmann::json list = nlohmann::json::array();
  for (std::size_t at = 0; at <= words.size() && !words.empty();) {
    std::size_t bar = words.find('|', at);
    if (bar == std::string_view::npos) bar = words.size();
    list.push_back(engine::utf8::Valid(words.substr(at, bar - at)));
    at = bar + 1;
  }
  NamedTables::Set(kChatWordList, std::make_shared<const nlohmann::json>(list));
  NamedTables::Set(kNameWordList, std::make_shared<const nlohmann::json>(list));

  ChatFilter filter;
  const std::string out = filter.Filter(text);
  if (engine::utf8::Valid(out) != out) __builtin_trap();
  if (!filter.IsIllegal(text, false) && out != engine::utf8::Valid(text)) __builtin_trap();
  if (filter.IsIllegal(text, true) != filter.IsIllegal(text, false)) __builtin_trap();
  fuzz::Keep(ChatFilter::Utfstrlen(text));
  return 0;
}
