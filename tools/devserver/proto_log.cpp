/*
 * Writes JSON records as single lines to the sink, one thread at a time, and masks secret query
 * values in request targets.
 */
#include "proto_log.h"

#include <algorithm>
#include <cctype>

namespace devserver {

void ProtoLog::Write(const nlohmann::json& line) {
  // Names and paths come from clients: bytes that are not UTF-8 must not stop the log.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The text is built before the lock is taken, so threads wait for each other only while the sink
  // runs.
  std::lock_guard<std::mutex> lock(mutex_);
  sink_(text);
}

std::string MaskedTarget(const std::string& target) {
  const std::size_t q = target.find('?');
  if (q == std::string::npos) return target;
  std::string out = target.substr(0, q + 1);
  std::size_t pos = q + 1;
  while (pos <= target.size()) {
    std::size_t amp = target.find('&', pos);
    if (amp == std::string::npos) amp = target.size();
    const std::string part = target.substr(pos, amp - pos);
    const std::size_t eq = part.find('=');
    std::string key = part.substr(0, eq);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The lowercased key serves the comparison alone; the output keeps the client's spelling:
    // /a?Token=abc&x=1 becomes /a?Token=***&x=1.
    if (eq != std::string::npos && (key == "sign" || key == "token" || key == "password")) {
      out.append(part, 0, eq + 1);
      out.append("***");
    } else {
      out.append(part);
    }
    if (amp < target.size()) out.push_back('&');
    pos = amp + 1;
  }
  return out;
}

}  // namespace devserver
