#include "engine/platform/res_manager.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/file_system.h"
#include "engine/log.h"

namespace engine {
namespace {
using json = nlohmann::json;

constexpr std::string_view kDataPrefix = "data/";

// A whole number field, 0 when absent; nothing when present with another type.
std::optional<std::int64_t> Whole(const json& entry, const char* field) {
  auto it = entry.find(field);
  if (it == entry.end()) return 0;
  if (!it->is_number_integer()) return std::nullopt;
  return it->get<std::int64_t>();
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
    auto t = Whole(entry, "t");
    auto s = Whole(entry, "s");
    auto v = Whole(entry, "v");
    if (!t || !s || !v) {
      ++skipped;
      continue;
    }
    ver_list_[path] = ResVersion{static_cast<int>(*t), *s, *v};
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

}  // namespace engine
