#pragma once
// Masks forbidden words. Entries of the word lists are plain texts matched as substrings,
// case-sensitive; never patterns.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/http/http_client.h"
#include "runtime/singleton_slot.h"

class ChatFilter : public Singleton<ChatFilter, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChatFilter] attempt to create singleton twice!";

  // Reads both word lists and asks the web API for more chat words; a second instance logs and
  // stays inert, with no words.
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

  // The entries of the list found in the text, each with its length in characters.
  static std::vector<std::pair<std::string, std::size_t>> GetMatchList(std::string_view text,
                                                                       const std::vector<std::string>& list);

  // The keyword request: the web API host + "/api/keyword.php" with keyword "a", the server
  // time in whole seconds and the MD5 of "a", the time and the signing key.
  static std::string KeywordUrl(std::string_view php_dns, std::int64_t time, std::string_view key);
  // Appends the first element of every array in the answer's `data` to the chat list; an
  // answer that does not read changes nothing (one log line).
  void AddKeywords(std::string_view body);

  // The chat word list and the role-name word list.
  const std::vector<std::string>& GetFilterList() const { return filter_list_; }
  const std::vector<std::string>& GetUserNameFilterList() const { return usernamefilter_list_; }
  void SetFilterList(std::vector<std::string> words) {
    filter_list_ = std::move(words);
    indexed_ = false;
  }
  void SetUserNameFilterList(std::vector<std::string> words) { usernamefilter_list_ = std::move(words); }

 private:
  std::vector<std::string> filter_list_;
  std::vector<std::string> usernamefilter_list_;
  std::string Mask(std::string_view run) const;
  // The chat list as a byte trie, so that each start of a line is matched in at most the longest
  // entry's length whatever the list's size; rebuilt after the list changed.
  void IndexWords() const;
  struct TrieNode {
    std::vector<std::pair<char, std::uint32_t>> next;  // sorted by byte
    int word = -1;                                     // the first entry that ends here
  };
  mutable bool indexed_ = false;  // the trie holds the current chat list
  mutable std::vector<TrieNode> trie_{1};
  void FetchKeywords();

  HttpRequest keyword_req_;
};
