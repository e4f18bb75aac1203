// Interface-text files of any content through the language loader, over a package folder of
// their own: one file, or two (the input cut at a NUL) that may define the same keys. Loading
// logs what it refuses, and every text it holds is found by its module and key.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/file_system.h"
#include "fuzz_common.h"
#include "game/common/language.h"

namespace {

std::filesystem::path Dir() { return fuzz::TempFolder("language") / std::string(Language::kDir); }

void WriteFile(const std::string& name, std::string_view text) {
  std::ofstream out(Dir() / name, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The first file's texts, looked up as a window would.
void LookUp(std::string_view text) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return;
  for (auto m = doc.begin(); m != doc.end(); ++m) {
    if (!m->is_object()) continue;
    for (auto k = m->begin(); k != m->end(); ++k) {
      fuzz::Keep(Language::Get(m.key(), k.key()));
      fuzz::Keep(Language::Get(m.key(), k.key(), 1));
      fuzz::Keep(Language::Get(m.key(), k.key(), static_cast<std::int64_t>(k->size())));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  std::filesystem::create_directories(Dir());
  static engine::FileSystem files(fuzz::TempFolder("language"));
  engine::FileSystem::SetCurrent(&files);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [first, second] = fuzz::Split(fuzz::Text(data, size));
  WriteFile("A.json", first);
  std::error_code ec;
  if (second.empty()) std::filesystem::remove(Dir() / "B.json", ec);
  else WriteFile("B.json", second);

  Language::Reload();
  const bool ok = Language::Load();
  LookUp(first);
  fuzz::Keep(Language::Text("Nothing", "here"));
  // A single object of modules of texts always loads.
  if (second.empty() && !ok) {
    const nlohmann::json doc = nlohmann::json::parse(first, nullptr, false);
    if (doc.is_object()) __builtin_trap();
  }
  return 0;
}
