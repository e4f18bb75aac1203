/*
 * Hands out one process-wide set of service pointers and sends the data cache helpers through it;
 * with no cache set, reads give an empty string and writes are dropped.
 */
#include "engine/services.h"

#include "engine/platform/data_cache.h"

namespace engine {

Services& Services::Get() {
  static Services services;
  return services;
}

std::string DataCacheGet(std::string_view key) {
  DataCache* cache = Services::Get().data_cache;
  return cache ? cache->Get(key) : std::string();
}

void DataCacheSet(std::string_view key, std::string_view value) {
  if (DataCache* cache = Services::Get().data_cache) cache->Set(key, value);
}

// An exact match, so an unset key reads as false.
bool DataCacheFlag(std::string_view key) { return DataCacheGet(key) == "true"; }

void SetDataCacheFlag(std::string_view key, bool value) { DataCacheSet(key, value ? "true" : "false"); }

}  // namespace engine
