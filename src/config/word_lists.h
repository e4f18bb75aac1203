#pragma once
// The word lists for chat and role names, defined by name by the first two start-up entries.
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kChatWordList = "config_chatfilter_list";
inline constexpr std::string_view kNameWordList = "config_usernamefilter_list";

// The entries of a word list in list order, as valid UTF-8. Empty entries and entries that are
// not texts are left out (logged once per list); a missing list or one that is not a list reads
// as no words, logged once.
std::vector<std::string> ReadWordList(std::string_view name);
