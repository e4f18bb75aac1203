/*
 * Loads the JSON text files into one table and answers lookups by module and key. The first lookup
 * reads all files through ReadAll, which merges them and then indexes the result; later lookups
 * use only the index. The public getters differ in what they accept of the entry Find returns.
 * Store and index live together in a slot of Globals, and replacing the store makes every pointer
 * handed out before invalid.
 */
#include "game/common/language.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "config/table.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "runtime/script_globals.h"
#include "runtime/text_hash.h"

namespace {
// `index` points into `texts`, so entries of `texts` must not be removed or replaced once the
// index is built.
struct LanguageStore {
  bool loaded = false;
  nlohmann::json texts = nlohmann::json::object();
  // Texts are read on every window build and red-dot pass: hashed, found without a copy of the key.
  TextMap<TextMap<const nlohmann::json*>> index;
};

void BuildIndex(LanguageStore& store) {
  for (auto m = store.texts.begin(); m != store.texts.end(); ++m) {
    if (!m->is_object()) continue;
    TextMap<const nlohmann::json*>& keys = store.index[m.key()];
    for (auto k = m->begin(); k != m->end(); ++k) keys.emplace(k.key(), &*k);
  }
}

std::string FilePath(const std::string& name) { return std::string(Language::kDir) + "/" + name; }

// Merges every file's modules into one table; answers whether there was no load error.
bool ReadAll(LanguageStore& store) {
  store = LanguageStore{};
  // Set before reading, so a failed load counts as loaded too and lookups do not go back to the
  // disk each time; Load or Reload tries again.
  store.loaded = true;
  engine::FileSystem* fs = engine::FileSystem::Current();
  const std::vector<std::string> files = fs ? fs->ListFiles(Language::kDir, ".json") : std::vector<std::string>{};
  if (files.empty()) {
    if (engine::logging::FirstTime("Language files")) ErrorLog("Language: no text files in ", Language::kDir);
    return false;
  }
  bool ok = true;
  std::map<std::string, std::string, std::less<>> defined_in;  // "module.key" -> file
  for (const std::string& name : files) {
    const std::string path = FilePath(name);
    std::optional<std::string> text = fs->ReadText(path);
    // With exceptions off, a syntax error gives a discarded value and an unreadable file gives
    // null; the check below catches both and goes on to the next file.
    nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (doc.is_discarded() || !doc.is_object()) {
      ErrorLog("Language: cannot read ", path);
      ok = false;
      continue;
    }
    for (auto m = doc.begin(); m != doc.end(); ++m) {
      if (!m->is_object()) continue;  // not a module; lookups find nothing there
      nlohmann::json& merged = store.texts[m.key()];
      // A module seen for the first time starts as null and becomes an object here; one seen in an
      // earlier file gains further keys.
      if (!merged.is_object()) merged = nlohmann::json::object();
      for (auto k = m->begin(); k != m->end(); ++k) {
        // try_emplace keeps the first path. If a.json and then b.json define Bag.Title, the text
        // of a.json stays, the log names both files and the result is false, but the other keys of
        // b.json are still merged.
        auto [first, fresh] = defined_in.try_emplace(m.key() + "." + k.key(), path);
        if (!fresh) {
          ErrorLog("Language: ", m.key(), ".", k.key(), " is defined in both ", first->second, " and ", path);
          ok = false;
          continue;
        }
        merged[k.key()] = std::move(*k);
      }
    }
  }
  BuildIndex(store);
  return ok;
}

// Null when the module or the key is unknown. The pointer leads into the store, so it must not be
// kept across Load or Reload.
const nlohmann::json* Find(std::string_view module, std::string_view key) {
  LanguageStore& store = Globals().Slot<LanguageStore>();
  if (!store.loaded) ReadAll(store);
  auto m = store.index.find(module);
  if (m == store.index.end()) return nullptr;
  auto k = m->second.find(key);
  return k == m->second.end() ? nullptr : k->second;
}
}  // namespace

std::optional<std::string> Language::Get(std::string_view module, std::string_view key) {
  const nlohmann::json* v = Find(module, key);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<std::string> Language::Get(std::string_view module, std::string_view key, std::int64_t n) {
  const nlohmann::json* v = Find(module, key);
  if (!v) return std::nullopt;
  // Null or an entry that is not a string gives nothing, just as a missing key does.
  const nlohmann::json* e = At1(*v, n);
  if (!e || !e->is_string()) return std::nullopt;
  return e->get<std::string>();
}

std::optional<std::string> Language::GetByKey(std::string_view module, std::string_view key, std::string_view sub) {
  const nlohmann::json* v = Find(module, key);
  if (!v || !v->is_object()) return std::nullopt;
  auto e = v->find(sub);
  if (e == v->end() || !e->is_string()) return std::nullopt;
  return e->get<std::string>();
}

const nlohmann::json* Language::GetRaw(std::string_view module, std::string_view key) { return Find(module, key); }

std::string Language::Text(std::string_view module, std::string_view key) {
  if (auto t = Get(module, key)) return *t;
  // The module and key are part of the log's own key, so each missing text is reported separately.
  if (engine::logging::FirstTime(engine::logging::Concat("Language text ", module, ".", key)))
    Log("Language: no text ", module, ".", key, "; showing the key");
  return std::string(key);
}

// Reads at once, even when texts are already loaded, and starts from an empty store.
bool Language::Load() { return ReadAll(Globals().Slot<LanguageStore>()); }

// The fresh store has `loaded` false, which is what makes the next Find read again.
void Language::Reload() { Globals().Slot<LanguageStore>() = LanguageStore{}; }
