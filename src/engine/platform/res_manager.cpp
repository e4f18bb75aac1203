#include "engine/platform/res_manager.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/file_system.h"
#include "engine/json_number.h"
#include "engine/log.h"

namespace engine {
namespace {
using json = nlohmann::json;

constexpr std::string_view kDataPrefix = "data/";

// A whole number field, 0 when absent; nothing when present with another type or out of range.
template <class T>
std::optional<T> Whole(const json& entry, const char* field) {
  auto it = entry.find(field);
  if (it == entry.end()) return T{0};
  T out{};
  if (!it->is_number_integer() || JsonToNumber(*it, out) != NumberFault::Ok) return std::nullopt;
  return out;
}
}  // namespace

ResManager::ResManager(const FileSystem& fs, std::string_view version_file) : fs_(fs) {
  auto text = fs_.ReadText(version_file);
  if (!text) return;
  json doc = json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    ErrorLog("ResManager: ", version_file, " is not a JSON object; no version list");
    return;
  }
  int skipped = 0;
  for (const auto& [path, entry] : doc.items()) {
    if (!entry.is_object()) {
      ++skipped;
      continue;
    }
    auto t = Whole<int>(entry, "t");
    auto s = Whole<std::int64_t>(entry, "s");
    auto v = Whole<std::int64_t>(entry, "v");
    if (!t || !s || !v) {
      ++skipped;
      continue;
    }
    ver_list_[path] = ResVersion{*t, *s, *v};
  }
  if (skipped > 0) ErrorLog("ResManager: ", version_file, ": skipped ", skipped, " bad entries");
}

bool ResManager::IsHasPathRes(std::string_view path) const {
  if (path.substr(0, kDataPrefix.size()) == kDataPrefix) path.remove_prefix(kDataPrefix.size());
  return fs_.FindInSearchPaths(path).has_value();
}

std::int64_t ResManager::ChangeScene(int scene_id, Progress) {
  DebugLog("ResManager: scene ", scene_id, " needs no download");
  return 0;
}

void ResManager::CancelAll() {}

int ResManager::ClearUnused(bool /*force*/) { return 0; }

}  // namespace engine
