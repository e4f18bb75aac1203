/*
 * Copies a named table of texts into a vector of strings, dropping unusable entries instead of
 * refusing the whole list.
 */
#include "config/word_lists.h"

#include "config/named_tables.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"

std::vector<std::string> ReadWordList(std::string_view name) {
  std::vector<std::string> words;
  TablePtr list = NamedTables::Get(name);
  if (!list || !list->is_array()) {
    if (engine::logging::FirstTime("word list " + std::string(name))) {
      ErrorLog("[WordLists] ", name, list ? " is not a list" : " is not loaded", "; no words");
    }
    return words;
  }
  // Reserves for the full list, so the result can hold fewer words than it has room for.
  words.reserve(list->size());
  bool skipped = false;
  for (const nlohmann::json& entry : *list) {
    // An empty entry would match everywhere.
    if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
      skipped = true;
      continue;
    }
    words.push_back(engine::utf8::Valid(entry.get_ref<const std::string&>()));
  }
  // Reported after the loop, so many bad entries make one line.
  if (skipped && engine::logging::FirstTime("word list entries " + std::string(name))) {
    ErrorLog("[WordLists] ", name, ": empty or non-text entries skipped");
  }
  return words;
}
