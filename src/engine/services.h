#pragma once
#include <string>
#include <string_view>

// The process-lifetime services, as the running app set them up. Game code reaches the
// platform through here; every pointer may be null (tests set only what they use), so callers
// check before use.
namespace engine {

class FileSystem;
class DataCache;
class UserDefaults;
class ShareStore;
class HttpClient;
class NativeBridge;
class NativeDialog;
class DeviceInfo;
class ResManager;
struct Settings;

struct Services {
  FileSystem* files = nullptr;
  DataCache* data_cache = nullptr;
  UserDefaults* user_defaults = nullptr;
  ShareStore* share_store = nullptr;
  HttpClient* http = nullptr;
  NativeBridge* bridge = nullptr;
  NativeDialog* dialog = nullptr;
  DeviceInfo* device = nullptr;
  ResManager* res = nullptr;
  const Settings* settings = nullptr;

  static Services& Get();
};

// The data cache of the running app: "" for a key never written (or without an app).
std::string DataCacheGet(std::string_view key);
void DataCacheSet(std::string_view key, std::string_view value);
// A flag in the data cache: set when the value is "true" (what SetDataCacheFlag writes for
// true; false writes "false").
bool DataCacheFlag(std::string_view key);
void SetDataCacheFlag(std::string_view key, bool value);

}  // namespace engine
