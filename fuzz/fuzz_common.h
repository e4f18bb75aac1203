#pragma once
// Small pieces every fuzz target shares: a silent console (lines still reach captures) so the
// fuzzer runs at full speed and its own output stays readable, the input as text, and a folder.
#include <google/protobuf/stubs/common.h>
#include <google/protobuf/stubs/logging.h>

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "engine/file_system.h"
#include "engine/log.h"
#include "engine/sheet_cache.h"

namespace fuzz {

inline void QuietLogs() {
  engine::logging::SetConsoleLevel(
      static_cast<engine::logging::Level>(static_cast<int>(engine::logging::Level::Error) + 1));
  google::protobuf::SetLogHandler(nullptr);
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input cut at its first NUL byte: the part before it and the rest (empty without one).
// Targets that read two texts take them this way, so a plain text file is a seed of the first.
inline std::pair<std::string_view, std::string_view> Split(std::string_view input) {
  const std::size_t nul = input.find('\0');
  if (nul == std::string_view::npos) return {input, {}};
  return {input.substr(0, nul), input.substr(nul + 1)};
}

}  // namespace fuzz

namespace fuzz {

// Keeps a value the target computed from being optimised away.
template <class T>
void Keep(const T& value) {
  asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace fuzz

namespace fuzz {

// A fresh folder for the run, removed at exit; in memory (/dev/shm) where there is one, so
// writing a file per input costs little.
inline const std::filesystem::path& TempFolder(const char* name) {
  static const std::filesystem::path folder = [name] {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
    std::string pattern = (base / (std::string("client-") + name + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) __builtin_trap();
    return std::filesystem::path(pattern);
  }();
  // Registered once the folder exists, so it runs before the folder's name is destroyed.
  static const bool removed_at_exit = std::atexit([] {
                                        std::error_code ec;
                                        std::filesystem::remove_all(folder, ec);
                                      }) == 0;
  (void)removed_at_exit;
  return folder;
}

}  // namespace fuzz

namespace fuzz {

// Pictures are looked up in the shipped package, as the game does (nodes and rich texts that
// name one); set up on the first call.
inline void UseShippedPictures() {
  static engine::FileSystem files(CLIENT_ASSETS_DIR);
  static engine::SheetCache sheets;
  if (engine::SheetCache::Current() == &sheets) return;
  engine::FileSystem::SetCurrent(&files);
  engine::SheetCache::SetCurrent(&sheets);
}

}  // namespace fuzz
