#pragma once
// The start-up configuration GLOBAL_CONFIG: the server list, the server clock at arrival, the
// verify addresses, version texts and switches. Fetched by the app before the controllers are
// made; held per game layer, so a restart fetches it again.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/http/http_client.h"

// One entry of the server list; the grouping writes show_name_pre and area_id into its copy.
struct ServerEntry {
  int id = 0;
  std::string name;
  std::string ip;
  int port = 0;
  int flag = 0;
  std::int64_t open_time = 0;
  std::int64_t ahead_time = 0;
  std::int64_t pause_time = 0;
  int merge_id = 0;
  std::string fill_pay_url;
  // Nothing: the id stands in front of the name; "": the bare name.
  std::optional<std::string> show_name_pre;
  int area_id = 0;
};

struct StartupConfig {
  bool loaded = false;
  std::vector<ServerEntry> server_list;  // in the order the configuration lists them
  std::optional<int> last_server;
  int server_offset = 0;
  std::int64_t server_time = 0;  // server clock when the configuration arrived
  double client_time = 0;        // client clock (Status::NowTime) at arrival
  std::string verify_url;
  std::string verify_url2;
  std::string notice_query_url;
  std::string event_url;
  std::string gm_report_url;
  std::string update_url;
  std::string update_url2;
  std::string upload_url;  // the voice store: files go to upload_url + "sound/" + name
  std::string init_url;    // of package_info.config
  std::string agent_id;    // of package_info.config
  std::string package_version;
  std::string assets_version;
  std::map<std::string, nlohmann::json, std::less<>> switch_list;
  int is_enforce_cfg = 0;  // the recharge packs' table: 1 Android's, 2 iOS's, else the platform's

  // Server seconds now: the server time at arrival plus client seconds since.
  double ServerNow(double client_now) const { return static_cast<double>(server_time) + client_now - client_time; }
  // A switch of switch_list read as a flag; nothing when absent.
  std::optional<bool> Switch(std::string_view name) const;
};

// Nothing, with one ErrorLog naming the place, when the text is not a JSON object of the shape
// the client needs (server_info an object holding the array server_list) or nests deeper than
// kMaxJsonDepth. Rows the list cannot show (no id, no usable address, an id already listed)
// are left out with a log line each.
std::optional<StartupConfig> ParseGlobalConfig(std::string_view text, double client_now);

// The running layer's configuration (empty until set).
StartupConfig& GLOBAL_CONFIG();
void SetGlobalConfig(StartupConfig config);

// The app's hand-over: the answer of the start-up query, parsed and made the running layer's
// configuration (arrival time: the client clock now). False, and nothing set, when it does
// not parse.
bool LoadGlobalConfig(std::string_view text);

// The configuration may be larger than other web answers.
inline constexpr std::uint64_t kGlobalConfigMaxBytes = 16ull << 20;

// How the start-up query ended: the configuration set; no answer (transport, timeout, an HTTP
// failure status); or an answer that is no usable configuration (logged with its reason).
enum class StartupConfigResult { Loaded, Unreachable, Unreadable };

// GET the url and, on a usable answer, set the layer's configuration; done(result) follows.
// Keep the handle: destroying it cancels the request.
[[nodiscard]] HttpRequest FetchGlobalConfig(HttpClient& http, std::string_view url,
                                            std::function<void(StartupConfigResult)> done);
