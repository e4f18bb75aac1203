#include "engine/platform/device_info.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

#include "engine/log.h"
#include "engine/platform/store.h"

namespace engine {
namespace {

constexpr const char* kHeadlessId = "0123456789abcdef0123456789abcdef";

bool IsDeviceId(std::string_view id) {
  return id.size() == 32 &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string NewDeviceId() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    ErrorLog("DeviceInfo: no random bytes from OpenSSL; using the system generator");
    std::random_device rd;
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(rd());
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (unsigned char b : bytes) {
    id += kHex[b >> 4];
    id += kHex[b & 0xF];
  }
  return id;
}

std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The number after "<field>:" on its line of a /proc file (values there are in kB).
std::int64_t KbField(const std::string& text, std::string_view field) {
  std::size_t at = 0;
  while ((at = text.find(field, at)) != std::string::npos) {
    const bool line_start = at == 0 || text[at - 1] == '\n';
    const std::size_t colon = at + field.size();
    if (line_start && colon < text.size() && text[colon] == ':') {
      std::size_t p = text.find_first_not_of(" \t", colon + 1);
      if (p == std::string::npos) return 0;
      std::int64_t value = 0;
      std::from_chars(text.data() + p, text.data() + text.size(), value);
      return value;
    }
    at = colon;
  }
  return 0;
}

}  // namespace

DeviceInfo::DeviceInfo(ShareStore& store) {
  device_id_ = store.GetStringForKey(kDeviceIdKey);
  if (IsDeviceId(device_id_)) return;
  if (!device_id_.empty()) ErrorLog("DeviceInfo: stored device id is malformed; making a new one");
  device_id_ = NewDeviceId();
  store.SetStringForKey(kDeviceIdKey, device_id_);
}

DeviceInfo DeviceInfo::Headless() {
  DeviceInfo d;
  d.device_id_ = kHeadlessId;
  d.headless_ = true;
  return d;
}

std::string DeviceInfo::IpAddress() const {
  std::string found = "127.0.0.1";
  if (headless_) return found;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return found;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
    if ((a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
    const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
    char buf[INET_ADDRSTRLEN] = {};
    if (!inet_ntop(AF_INET, &in->sin_addr, buf, sizeof buf)) continue;
    if (std::string_view(buf).substr(0, 4) == "127.") continue;
    found = buf;
    break;
  }
  freeifaddrs(list);
  return found;
}

int DeviceInfo::BatteryPercent() const {
  if (headless_) return 100;
  std::error_code ec;
  std::vector<std::filesystem::path> supplies;
  for (const auto& e : std::filesystem::directory_iterator("/sys/class/power_supply", ec)) supplies.push_back(e.path());
  std::sort(supplies.begin(), supplies.end());
  for (const auto& s : supplies) {
    auto text = ReadFile(s / "capacity");
    if (!text) continue;
    int value = -1;
    std::from_chars(text->data(), text->data() + text->size(), value);
    if (value >= 0 && value <= 100) return value;
  }
  return 100;
}

DeviceInfo::MemStatus DeviceInfo::GetMemStatus() const {
  MemStatus m;
  if (headless_) {
    m.uss_kb = m.pss_kb = m.rss_kb = 64 * 1024;
    return m;
  }
  if (auto status = ReadFile("/proc/self/status")) m.rss_kb = KbField(*status, "VmRSS");
  if (auto rollup = ReadFile("/proc/self/smaps_rollup")) {
    m.pss_kb = KbField(*rollup, "Pss");
    m.uss_kb = KbField(*rollup, "Private_Clean") + KbField(*rollup, "Private_Dirty");
  }
  return m;
}

std::int64_t DeviceInfo::GetDeviceMemSize() const {
  if (headless_) return std::int64_t{2} * 1024 * 1024 * 1024;
  auto info = ReadFile("/proc/meminfo");
  return info ? KbField(*info, "MemTotal") * 1024 : 0;
}

}  // namespace engine
