// The start-up configuration as the web answers it: any text is a configuration or a logged
// refusal, and every value it yields can be read.
#include <cstddef>
#include <cstdint>

#include "config/startup_config.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<StartupConfig> c = ParseGlobalConfig(fuzz::Text(data, size), 12.5);
  if (!c) return 0;
  if (!c->loaded) __builtin_trap();
  std::size_t seen = 0;
  for (const ServerEntry& e : c->server_list) seen += e.name.size() + e.ip.size() + e.fill_pay_url.size();
  for (const auto& [name, value] : c->switch_list) seen += c->Switch(name).value_or(false) ? 1 : 0;
  (void)c->ServerNow(20);
  fuzz::Keep(seen);
  return 0;
}
