/*
 * Loads the chat and role-name word lists, extends the chat list from the web API, and masks or
 * detects their entries in text. Filter cleans the UTF-8, copies link segments through and hands
 * the runs between them to Mask, which finds entries through a trie that IndexWords builds on
 * demand. The trie stores positions in filter_list_, so code that changes that list must clear
 * indexed_. IsIllegal searches the plain lists and needs no trie.
 */
#include "game/chat/chat_filter.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "agent/agent_ms.h"
#include "config/startup_config.h"
#include "config/word_lists.h"
#include "engine/http/sign.h"
#include "engine/http/url.h"
#include "engine/log.h"
#include "engine/platform/settings.h"
#include "engine/platform/utf8.h"
#include "engine/services.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

ChatFilter::ChatFilter() {
  if (Instance != this) return;
  filter_list_ = ReadWordList(kChatWordList);
  usernamefilter_list_ = ReadWordList(kNameWordList);
  // Comes after the lists are read, because the answer appends to filter_list_ and an assignment
  // would replace what it added.
  FetchKeywords();
}

std::string ChatFilter::KeywordUrl(std::string_view php_dns, std::int64_t time, std::string_view key) {
  constexpr std::string_view kKeyword = "a";
  UrlQuery q;
  // The time in the query and the time in the signature must be the same value, so both come from
  // the one parameter.
  q.Add("keyword", kKeyword).Add("time", time).Add("sign", engine::Sign::Md5Hex({kKeyword, time}, key));
  return std::string(php_dns) + "/api/keyword.php?" + q.Build();
}

void ChatFilter::FetchKeywords() {
  const engine::Settings* s = engine::Services::Get().settings;
  HttpClient* http = engine::Services::Get().http;
  const StartupConfig& cfg = GLOBAL_CONFIG();
  // An empty init_url rules the request out only outside debug mode.
  if (!s || !http || (!Globals().IS_DEBUG && cfg.init_url.empty())) return;
  const std::string dns = AgentMs::PhpDns(cfg.init_url, Globals().IS_DEBUG, s->dev_web_api_host);
  // A bare scheme means that no host is known.
  if (dns == "http://") return;
  const auto time = static_cast<std::int64_t>(std::floor(cfg.ServerNow(Status::NowTime)));
  keyword_req_ = http->Get(KeywordUrl(dns, time, s->web_api_key.Reveal()), [this](int status, const std::string& body) {
    if (status >= 200 && status < 300) AddKeywords(body);
  });
}

void ChatFilter::AddKeywords(std::string_view body) {
  const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
  const auto data = doc.is_object() ? doc.find("data") : doc.end();
  const auto ret = doc.is_object() ? doc.find("ret") : doc.end();
  // The order matters: both iterators are compared with end() before they are read. `ret` must be
  // the integer 0; a string "0" is refused.
  if (doc.is_discarded() || !doc.is_object() || ret == doc.end() || !ret->is_number_integer() || *ret != 0 ||
      data == doc.end() || !(data->is_object() || data->is_array())) {
    Log("[ChatFilter] the keyword answer does not read; the word list stays as it is");
    return;
  }
  for (const auto& value : *data) {
    // With data [["foo", 1], "bar", []] only "foo" is added; other shapes are skipped without
    // failing the answer.
    if (value.is_array() && !value.empty() && value[0].is_string()) {
      filter_list_.push_back(engine::utf8::Valid(value[0].get<std::string>()));
      // Until the trie is rebuilt, Mask would not find the new entry.
      indexed_ = false;
    }
  }
}

std::vector<std::pair<std::string, std::size_t>> ChatFilter::GetMatchList(std::string_view text,
                                                                          const std::vector<std::string>& list) {
  std::vector<std::pair<std::string, std::size_t>> out;
  for (const std::string& word : list) {
    // An empty entry would be found in every text. A word is listed once however often it occurs
    // in the text.
    if (!word.empty() && text.find(word) != std::string_view::npos) out.emplace_back(word, Utfstrlen(word));
  }
  return out;
}

std::size_t ChatFilter::Utfstrlen(std::string_view text) { return engine::utf8::Length(text); }

namespace {
// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

namespace {
// Expects i on a character's first byte and returns the index just past the character. It moves on
// by at least one byte, so loops stepping with it end.
std::size_t CharEnd(std::string_view text, std::size_t i) {
  std::size_t end = i + 1;
  while (end < text.size() && IsContinuation(text[end])) ++end;
  return end;
}
}  // namespace

void ChatFilter::IndexWords() const {
  if (indexed_) return;
  // The trie and this flag are mutable, so a const call such as Filter may write here; calls on
  // one instance must not overlap between threads.
  indexed_ = true;
  // Node 0 is the root and exists even for an empty list, so Mask can start there.
  trie_.assign(1, TrieNode{});
  for (std::size_t w = 0; w < filter_list_.size(); ++w) {
    const std::string& word = filter_list_[w];
    if (word.empty()) continue;
    std::uint32_t node = 0;
    for (char c : word) {
      auto& next = trie_[node].next;
      auto it = std::lower_bound(next.begin(), next.end(), c, [](const auto& e, char k) { return e.first < k; });
      if (it == next.end() || it->first != c) {
        // The new node's number is the current size, the place that emplace_back fills below.
        const auto child = static_cast<std::uint32_t>(trie_.size());
        it = next.insert(it, {c, child});
        trie_.emplace_back();  // `next` may move now; `child` stays valid
        node = child;
      } else {
        node = it->second;
      }
    }
    // A duplicate entry keeps the first position.
    if (trie_[node].word < 0) trie_[node].word = static_cast<int>(w);
  }
}

// The entries that occur in the run are masked longest first, each replacing every occurrence
// of itself in what the longer ones left by one "*" per character.
std::string ChatFilter::Mask(std::string_view run) const {
  if (run.empty()) return {};
  IndexWords();
  std::vector<int> found;
  for (std::size_t at = 0; at < run.size(); at = CharEnd(run, at)) {
    std::uint32_t node = 0;
    for (std::size_t j = at; j < run.size(); ++j) {
      const auto& next = trie_[node].next;
      const char c = run[j];
      auto it = std::lower_bound(next.begin(), next.end(), c, [](const auto& e, char k) { return e.first < k; });
      if (it == next.end() || it->first != c) break;
      node = it->second;
      // The walk goes on after a hit, so "ab" and "abc" are both collected from the same start.
      if (trie_[node].word >= 0) found.push_back(trie_[node].word);
    }
  }
  if (found.empty()) return std::string(run);
  std::sort(found.begin(), found.end());
  // An entry that occurs at several places is kept once, since the replacement loop handles all
  // its occurrences.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<std::pair<std::size_t, int>> by_length;  // characters, entry
  for (int w : found) by_length.emplace_back(Utfstrlen(filter_list_[static_cast<std::size_t>(w)]), w);
  // Stable, so entries of equal length keep their list order.
  std::stable_sort(by_length.begin(), by_length.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::string out(run);
  for (const auto& [chars, w] : by_length) {
    const std::string& word = filter_list_[static_cast<std::size_t>(w)];
    const std::string stars(chars, '*');
    // Entries "abc" and "cd" turn "abcd" into "***d": once the longer one is masked, "cd" no
    // longer occurs. The search resumes behind the stars, which may take fewer bytes than the word
    // did, and so an entry "*" does not match its own replacement forever.
    for (std::size_t at = out.find(word); at != std::string::npos; at = out.find(word, at + stars.size())) {
      out.replace(at, word.size(), stars);
    }
  }
  return out;
}

std::string ChatFilter::Filter(std::string_view text) const {
  // Valid UTF-8 only: a valid entry then always matches on character boundaries.
  const std::string valid = engine::utf8::Valid(text);
  const std::string_view in(valid);
  std::string out;
  out.reserve(in.size());
  std::size_t pos = 0;
  while (pos < in.size()) {
    const std::size_t open = in.find('{', pos);
    const std::size_t close = open == std::string_view::npos ? open : in.find('}', open + 1);
    if (close == std::string_view::npos) {  // no complete segment left: the rest is plain text
      out += Mask(in.substr(pos));
      break;
    }
    // Each run is masked on its own, so an entry cannot match across a link: "ab{x}cd" is masked
    // as "ab" and "cd".
    out += Mask(in.substr(pos, open - pos));
    out.append(in.substr(open, close - open + 1));
    pos = close + 1;
  }
  return out;
}

bool ChatFilter::IsIllegal(std::string_view text, bool name_flag) const {
  // Links get no exemption here: an entry between braces counts, although Filter would keep it.
  const std::vector<std::string>& list = name_flag ? usernamefilter_list_ : filter_list_;
  const std::string valid = engine::utf8::Valid(text);  // as Filter sees it
  for (const std::string& word : list) {
    if (!word.empty() && valid.find(word) != std::string::npos) return true;
  }
  return false;
}
