#include "game/common/language.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "config/table.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "runtime/script_globals.h"

namespace {
struct LanguageStore {
  bool loaded = false;
  nlohmann::json texts;
};

const nlohmann::json* Find(std::string_view module, std::string_view key) {
  LanguageStore& store = Globals().Slot<LanguageStore>();
  if (!store.loaded) {
    store.loaded = true;
    engine::FileSystem* fs = engine::FileSystem::Current();
    std::optional<std::string> text = fs ? fs->ReadText(Language::kPath) : std::nullopt;
    if (text) store.texts = nlohmann::json::parse(*text, nullptr, false);
    if (!text || store.texts.is_discarded() || !store.texts.is_object()) {
      store.texts = nlohmann::json::object();
      if (engine::logging::FirstTime("Language file")) ErrorLog("Language: cannot read ", Language::kPath);
    }
  }
  auto m = store.texts.find(module);
  if (m == store.texts.end() || !m->is_object()) return nullptr;
  auto k = m->find(key);
  return k == m->end() ? nullptr : &*k;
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
  const nlohmann::json* e = At1(*v, n);
  if (!e || !e->is_string()) return std::nullopt;
  return e->get<std::string>();
}

void Language::Reload() { Globals().Slot<LanguageStore>() = LanguageStore{}; }
