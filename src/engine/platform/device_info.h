#pragma once
// What the client knows of the device: a unique id (random, kept in the share store), the IP
// address, battery level and memory figures. Headless runs use fixed values throughout.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class ShareStore;

class DeviceInfo {
 public:
  static constexpr std::string_view kDeviceIdKey = "device_unique_id";

  // Process memory in KB, each 0 when the system does not tell.
  struct MemStatus {
    std::int64_t uss_kb = 0;
    std::int64_t pss_kb = 0;
    std::int64_t rss_kb = 0;
  };

  // The live device; the id is read from the store, or made and stored on first use.
  explicit DeviceInfo(ShareStore& store);
  static DeviceInfo Headless();

  // 32 lower-case hexadecimal digits.
  const std::string& DeviceId() const { return device_id_; }
  // First non-loopback IPv4 address of an interface that is up; "127.0.0.1" when none.
  std::string IpAddress() const;
  // 0..100; 100 when the device has no battery.
  int BatteryPercent() const;
  MemStatus GetMemStatus() const;
  // Physical memory in bytes (0 when unknown).
  std::int64_t GetDeviceMemSize() const;
  bool IsHeadless() const { return headless_; }

 private:
  DeviceInfo() = default;

  std::string device_id_;
  bool headless_ = false;
};

}  // namespace engine
