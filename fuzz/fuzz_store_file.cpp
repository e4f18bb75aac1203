// The store file opened from damaged bytes: the input is the file (optionally followed by a
// NUL byte run of "\0WAL\0" and its write-ahead log). Opening never fails the caller: the
// store reads what survives or starts empty, and a value written is read back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/store.h"
#include "fuzz_common.h"

namespace {

constexpr std::string_view kWalMark = std::string_view("\0WAL\0", 5);

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::Text(data, size);
  const std::size_t mark = input.find(kWalMark);
  const std::filesystem::path dir = fuzz::TempFolder("store") / "data";
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / std::string(engine::StoreFile::kFileName);
  WriteFile(file, input.substr(0, mark));
  if (mark != std::string_view::npos) {
    std::filesystem::path wal = file;
    wal += "-wal";
    WriteFile(wal, input.substr(mark + kWalMark.size()));
  }

  {
    std::shared_ptr<engine::StoreFile> store = engine::StoreFile::Open(file);
    engine::UserDefaults defaults(store);
    engine::ShareStore share(store);
    fuzz::Keep(defaults.GetStringForKey("PRVE_ACCOUNT_NAME"));
    fuzz::Keep(defaults.GetIntegerForKey("music_volume", 3));
    fuzz::Keep(share.GetDoubleForKey("last_time"));
    fuzz::Keep(share.GetBoolForKey("agreed"));
    if (defaults.SetStringForKey("fuzz_key", "fuzz value") && defaults.GetStringForKey("fuzz_key") != "fuzz value")
      __builtin_trap();
    if (share.SetIntegerForKey("fuzz_int", 42) && share.GetIntegerForKey("fuzz_int") != 42) __builtin_trap();
    if (share.Remove("fuzz_int") && share.HasKey("fuzz_int")) __builtin_trap();
  }
  return 0;
}
