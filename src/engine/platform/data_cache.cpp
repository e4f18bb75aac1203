#include "engine/platform/data_cache.h"

namespace engine {

std::string DataCache::Get(std::string_view key) const {
  auto it = values_.find(std::string(key));
  return it == values_.end() ? std::string() : it->second;
}

void DataCache::Set(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

void DataCache::Remove(std::string_view key) { values_.erase(std::string(key)); }

void DataCache::Clear() { values_.clear(); }

}  // namespace engine
