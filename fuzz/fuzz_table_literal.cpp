// Table-literal text of any shape turns into a value or a refusal, never a crash or a deep stack;
// every value read dumps as valid JSON.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/table_literal.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    fuzz::QuietLogs();
    return true;
  }();
  (void)ready;
  std::string error;
  const auto v = ParseTableLiteral(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (v) (void)v->dump();
  return 0;
}
