// The client binary run headless maps no window library.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(HeadlessClient, MapsNoWindowLibrary) {
  test_support::TempDir dir;
  test_support::ChildProcess client(
      {CLIENT_BINARY, "--headless", "--frames", "600", "--data", (dir.path() / "data").string()});
  ASSERT_GT(client.pid(), 0);
  // The message ids are checked once the app exists, after the backend was chosen.
  std::string seen;
  ASSERT_TRUE(client.WaitFor("message ids checked", &seen)) << seen;
  const std::string maps = ReadAll("/proc/" + std::to_string(client.pid()) + "/maps");
  ASSERT_NE(maps.find("libc.so"), std::string::npos) << maps;
  for (const char* lib : {"libSDL2", "libclient_sdl"}) EXPECT_EQ(maps.find(lib), std::string::npos) << lib;
}

}  // namespace
