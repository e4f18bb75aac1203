#pragma once
// Process-lifetime text values by key; survives a restart of the game layer. Memory only:
// it holds the session key, so it is never written to disk and never logged.
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class DataCache {
 public:
  // "" for a key never written.
  std::string Get(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);
  void Remove(std::string_view key);
  void Clear();

 private:
  std::unordered_map<std::string, std::string> values_;
};

}  // namespace engine
