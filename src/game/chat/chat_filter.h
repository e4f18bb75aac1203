#pragma once
// Masks forbidden words. Entries of the word lists are plain texts matched as substrings,
// case-sensitive; never patterns.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/singleton_slot.h"

class ChatFilter : public Singleton<ChatFilter, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChatFilter] attempt to create singleton twice!";

  // Reads both word lists; a second instance logs and stays inert, with no words.
  ChatFilter();
  ChatFilter(const ChatFilter&) = delete;
  ChatFilter& operator=(const ChatFilter&) = delete;

  // The text with every character covered by an occurrence of a chat-list entry replaced by one
  // "*"; a segment from a "{" to the nearest following "}" (an inline link) is kept as it is.
  // Invalid UTF-8 comes back as U+FFFD.
  std::string Filter(std::string_view text) const;

  // Whether the text contains an entry of the role-name list (name_flag) or of the chat list.
  bool IsIllegal(std::string_view text, bool name_flag) const;

  // Number of characters (code points).
  static std::size_t Utfstrlen(std::string_view text);

  std::vector<std::string> filter_list;          // the chat word list
  std::vector<std::string> usernamefilter_list;  // the role-name word list

 private:
  std::string Mask(std::string_view run) const;
};
