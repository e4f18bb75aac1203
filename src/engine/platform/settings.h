#pragma once
// Settings of the build: settings.json in the data path (created with the defaults, mode 0600,
// when absent), each value overridable by the environment variable CLIENT_SETTING_<NAME>
// (the key in upper case). A bad file is reported and left alone; the defaults apply.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileSystem;

// A key or password. It never prints its value: streaming or ToString() give "***";
// Reveal() is for the code that signs or logs in with it.
class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string value) : value_(std::move(value)) {}

  const std::string& Reveal() const { return value_; }
  bool Empty() const { return value_.empty(); }
  std::string ToString() const { return "***"; }
  friend std::ostream& operator<<(std::ostream& out, const Secret&) { return out << "***"; }
  friend bool operator==(const Secret&, const Secret&) = default;

 private:
  std::string value_;
};

inline std::string to_string(const Secret&) { return "***"; }

struct Settings {
  static constexpr std::string_view kFileName = "settings.json";
  static constexpr std::string_view kEnvPrefix = "CLIENT_SETTING_";

  // Signing keys and the game-server login password (three decimal digits).
  Secret login_verify_key;
  Secret game_login_password;
  Secret web_api_key;
  Secret event_report_key;
  Secret partner_key;
  // Chat-monitor table of the build: JSON text, channel code -> {game code, key}. It holds
  // keys, so it is a Secret too.
  Secret chat_monitor;
  // Partner channel codes of the build, comma separated.
  std::string partner_channels;
  std::string dev_web_api_host;
  std::string partner_endpoint;
  std::string chat_monitor_endpoint;
  std::string sdk_login_verify_host;
  std::string init_url;
  int http_timeout_s = 10;
  // Channel adapter name; empty lets the app choose.
  std::string agent;
  // "1" makes this a store-review build (the IS_AUDIT_VERSION switch).
  std::string audit;
  // The device platform the game plays as ("Android", "iPhone", ...); empty: Android.
  std::string platform;

  // Every setting: its key, its environment variable and what it is for (the command line's help).
  struct Entry {
    std::string_view name;
    std::string env;
    std::string_view about;
  };
  static std::vector<Entry> Entries();

  // Defaults, then settings.json of fs's data path, then the environment.
  static Settings Load(const FileSystem& fs);
  // Defaults, then the given file text (nothing: no file), then the environment.
  static Settings FromText(const std::string* file_text);
};

// Names and values for the log; keys and hosts show as "***".
std::ostream& operator<<(std::ostream& out, const Settings& settings);

}  // namespace engine
