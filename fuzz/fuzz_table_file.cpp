// Table-file text of any shape turns into a parsed file or a logged refusal, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "config/named_tables.h"
#include "config/table_file.h"
#include "engine/log.h"
#include "fuzz_common.h"

namespace {
// Areas for {"$lang": [...]} references to resolve against: a map and a list.
void DefineAreas() {
  NamedTables::Set("Lang.A", std::make_shared<const nlohmann::json>(nlohmann::json{{"k", "text"}, {"e", ""}}));
  NamedTables::Set("Lang.L", std::make_shared<const nlohmann::json>(nlohmann::json::array({"one", "two"})));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    fuzz::QuietLogs();
    DefineAreas();
    return true;
  }();
  (void)ready;
  auto parsed = ParseTableFile(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz/input");
  if (parsed && parsed->yield) (void)parsed->yield->dump();
  return 0;
}
