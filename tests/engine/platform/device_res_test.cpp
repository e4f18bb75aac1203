#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/file_system.h"
#include "engine/log.h"
#include "engine/platform/device_info.h"
#include "engine/platform/res_manager.h"
#include "engine/platform/store.h"
#include "support/temp_dir.h"

using engine::DeviceInfo;
using engine::FileSystem;
using engine::ResManager;
using engine::ShareStore;
using engine::StoreFile;
using test_support::TempDir;

TEST(DeviceInfo, IdIsMadeOnceAndReusedFromTheShareStore) {
  TempDir dir;
  std::string first;
  {
    ShareStore store(StoreFile::OpenInDataPath(dir.path()));
    DeviceInfo a(store);
    DeviceInfo b(store);
    first = a.DeviceId();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(b.DeviceId(), first);
  }
  ShareStore reopened(StoreFile::OpenInDataPath(dir.path()));
  EXPECT_EQ(DeviceInfo(reopened).DeviceId(), first);

  TempDir other;
  ShareStore other_store(StoreFile::OpenInDataPath(other.path()));
  EXPECT_NE(DeviceInfo(other_store).DeviceId(), first);
}

TEST(DeviceInfo, MalformedStoredIdIsReplaced) {
  TempDir dir;
  ShareStore store(StoreFile::OpenInDataPath(dir.path()));
  store.SetStringForKey(DeviceInfo::kDeviceIdKey, "short");
  engine::logging::Capture cap;
  DeviceInfo d(store);
  EXPECT_EQ(d.DeviceId().size(), 32u);
  EXPECT_EQ(store.GetStringForKey(DeviceInfo::kDeviceIdKey), d.DeviceId());
  EXPECT_EQ(cap.Errors(), 1u);
}

TEST(DeviceInfo, LiveFiguresAreSaneAndHeadlessOnesFixed) {
  TempDir dir;
  ShareStore store(StoreFile::OpenInDataPath(dir.path()));
  DeviceInfo live(store);
  const std::string ip = live.IpAddress();
  in_addr parsed{};
  EXPECT_EQ(inet_pton(AF_INET, ip.c_str(), &parsed), 1) << ip;
  EXPECT_TRUE(ip == "127.0.0.1" || ip.rfind("127.", 0) != 0) << ip;
  EXPECT_GE(live.BatteryPercent(), 0);
  EXPECT_LE(live.BatteryPercent(), 100);
  auto mem = live.GetMemStatus();
  EXPECT_GT(mem.rss_kb, 0);
  EXPECT_GT(live.GetDeviceMemSize(), mem.rss_kb * 1024);

  DeviceInfo h = DeviceInfo::Headless();
  EXPECT_TRUE(h.IsHeadless());
  EXPECT_EQ(h.DeviceId(), DeviceInfo::Headless().DeviceId());
  EXPECT_EQ(h.DeviceId().size(), 32u);
  EXPECT_EQ(h.IpAddress(), "127.0.0.1");
  EXPECT_EQ(h.BatteryPercent(), 100);
  EXPECT_EQ(h.GetMemStatus().rss_kb, DeviceInfo::Headless().GetMemStatus().rss_kb);
}

TEST(ResManager, VersionListAndPresenceAlongTheSearchPaths) {
  TempDir dir;
  dir.Write("assets/res/version.json", R"({
      "data/res/a.png": {"t": 1, "s": 2048, "v": 3},
      "data/res/b.png": {"s": 10},
      "data/res/bad.png": {"t": "1"},
      "data/res/worse.png": 7})");
  dir.Write("assets/res/a.png", "png");
  dir.Write("data/main/data/res/downloaded.png", "png");
  FileSystem fs(dir / "assets", dir / "data");
  engine::logging::Capture cap;
  ResManager rm(fs);
  EXPECT_EQ(cap.Errors(), 1u);  // one line for both bad entries
  ASSERT_EQ(rm.VersionList().size(), 2u);
  const auto& a = rm.VersionList().at("data/res/a.png");
  EXPECT_EQ(a.t, 1);
  EXPECT_EQ(a.s, 2048);
  EXPECT_EQ(a.v, 3);
  EXPECT_EQ(rm.VersionList().at("data/res/b.png").t, 0);

  struct Case {
    const char* path;
    bool present;
  };
  const Case cases[] = {
      {"data/res/a.png", true},
      {"res/a.png", true},
      {"data/res/downloaded.png", true},
      {"data/res/missing.png", false},
      {"data/../assets/res/a.png", false},
      {"data/res", false},
  };
  for (const Case& c : cases) EXPECT_EQ(rm.IsHasPathRes(c.path), c.present) << c.path;

  bool progressed = false;
  EXPECT_EQ(rm.ChangeScene(101, [&](std::int64_t) { progressed = true; }), 0);
  rm.CancelAll();
  EXPECT_FALSE(progressed);
}

TEST(ResManager, MissingOrBrokenVersionFileGivesAnEmptyList) {
  TempDir dir;
  FileSystem fs(dir / "assets", dir / "data");
  {
    engine::logging::Capture cap;
    EXPECT_TRUE(ResManager(fs).VersionList().empty());
    EXPECT_EQ(cap.Errors(), 0u);
  }
  dir.Write("assets/res/version.json", "{\"data/res/a.png\": ");
  engine::logging::Capture cap;
  EXPECT_TRUE(ResManager(fs).VersionList().empty());
  EXPECT_EQ(cap.Errors(), 1u);
}
