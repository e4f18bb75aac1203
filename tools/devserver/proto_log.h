#pragma once
// The dev server's own record of what crossed the wire: one JSON object per line, written
// from the TCP loop and the web threads alike.
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace devserver {

class ProtoLog {
 public:
  // Gets each line without its newline.
  using Sink = std::function<void(const std::string& line)>;

  explicit ProtoLog(Sink sink) : sink_(std::move(sink)) {}

  void Write(const nlohmann::json& line);

 private:
  std::mutex mutex_;
  Sink sink_;
};

// A request target with the values of query keys named sign, token or password (any case)
// written as ***.
std::string MaskedTarget(const std::string& target);

}  // namespace devserver
