#include "engine/platform/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "engine/file_system.h"
#include "engine/log.h"
#include "support/temp_dir.h"

using engine::FileSystem;
using engine::Secret;
using engine::Settings;
using test_support::TempDir;

namespace {
// Sets an environment variable for the scope of one test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
  ~ScopedEnv() { ::unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
};
}  // namespace

TEST(Settings, FirstRunWritesTheDefaultsPrivately) {
  TempDir dir;
  FileSystem fs(dir / "assets", dir / "data");
  Settings s = Settings::Load(fs);
  EXPECT_EQ(s.http_timeout_s, 10);
  EXPECT_TRUE(s.login_verify_key.Empty());
  EXPECT_EQ(s.agent, "");

  struct stat st {};
  ASSERT_EQ(::stat((dir / "data" / "settings.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  auto text = fs.ReadDataText("settings.json");
  ASSERT_TRUE(text);
  for (const char* key : {"login_verify_key", "game_login_password", "web_api_key", "event_report_key", "partner_key",
                          "chat_monitor", "partner_channels", "dev_web_api_host", "partner_endpoint",
                          "chat_monitor_endpoint", "sdk_login_verify_host", "init_url", "http_timeout_s", "agent"})
    EXPECT_NE(text->find(std::string("\"") + key + "\""), std::string::npos) << key;
}

TEST(Settings, FileValuesThenEnvironmentOverrides) {
  TempDir dir;
  FileSystem fs(dir / "assets", dir / "data");
  fs.WriteTextAtomic("settings.json",
                     R"({"login_verify_key": "0123456789abcdef0123456789abcdef",
                         "game_login_password": "123", "http_timeout_s": 4,
                         "init_url": "http://127.0.0.1:9/init", "agent": "dev"})",
                     0600);
  ScopedEnv a("CLIENT_SETTING_AGENT", "stub");
  ScopedEnv b("CLIENT_SETTING_HTTP_TIMEOUT_S", "7");
  ScopedEnv c("CLIENT_SETTING_PARTNER_KEY", "ffff");
  Settings s = Settings::Load(fs);
  EXPECT_EQ(s.login_verify_key.Reveal(), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(s.game_login_password.Reveal(), "123");
  EXPECT_EQ(s.init_url, "http://127.0.0.1:9/init");
  EXPECT_EQ(s.agent, "stub");
  EXPECT_EQ(s.http_timeout_s, 7);
  EXPECT_EQ(s.partner_key.Reveal(), "ffff");
}

TEST(Settings, BadFileGivesDefaultsOneErrorAndIsLeftAlone) {
  const std::string bad[] = {"{not json", "[1, 2]", ""};
  for (const std::string& text : bad) {
    SCOPED_TRACE(text);
    TempDir dir;
    FileSystem fs(dir / "assets", dir / "data");
    fs.WriteTextAtomic("settings.json", text, 0600);
    engine::logging::Capture cap;
    Settings s = Settings::Load(fs);
    EXPECT_EQ(cap.Errors(), 1u);
    EXPECT_EQ(s.http_timeout_s, 10);
    EXPECT_EQ(fs.ReadDataText("settings.json"), text);
  }
}

TEST(Settings, BadValuesKeepTheirDefaults) {
  const std::string file = R"({"http_timeout_s": "soon", "agent": 3, "init_url": "http://h/"})";
  ScopedEnv env("CLIENT_SETTING_HTTP_TIMEOUT_S", "-1");
  engine::logging::Capture cap;
  Settings s = Settings::FromText(&file);
  EXPECT_EQ(s.http_timeout_s, 10);
  EXPECT_EQ(s.agent, "");
  EXPECT_EQ(s.init_url, "http://h/");
  EXPECT_EQ(cap.Errors(), 3u);
}

TEST(Settings, SecretsNeverReachTheLog) {
  const std::string file = R"({"login_verify_key": "k-verify-7731", "web_api_key": "k-web-7731",
      "game_login_password": "k-pass-7731", "event_report_key": "k-event-7731",
      "partner_key": "k-partner-7731", "chat_monitor": "k-monitor-7731",
      "dev_web_api_host": "k-host-7731", "agent": "dev"})";
  Settings s = Settings::FromText(&file);
  struct Holder {
    std::string user;
    Secret token;
  } holder{"u1", Secret("k-token-7731")};

  engine::logging::Capture cap;
  Log("settings ", s);
  ErrorLog("holder ", holder.user, " ", holder.token, " ", engine::to_string(holder.token), " ",
           holder.token.ToString());
  ASSERT_EQ(cap.Lines().size(), 2u);
  for (const auto& line : cap.Lines()) EXPECT_EQ(line.text.find("7731"), std::string::npos) << line.text;
  EXPECT_TRUE(cap.Contains("agent=\"dev\""));
  EXPECT_TRUE(cap.Contains("holder u1 *** *** ***"));
}
