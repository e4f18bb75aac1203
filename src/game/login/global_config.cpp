/*
 * Reads the JSON start-up answer into a GlobalStartupConfig and keeps it in a slot of the script
 * globals. A fetch passes its body to LoadGlobalConfig, which parses it into a separate object and
 * stores that only on success, so a bad answer leaves the previous configuration in force. Parsing
 * is lenient: absent sections leave their fields at the defaults, and only a document that is not
 * a JSON object gives no result.
 */
#include "game/login/global_config.h"


#include "config/table.h"
#include "engine/http/url.h"
#include "engine/log.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {
using nlohmann::json;



// A missing key or a non-object parent gives a shared null instead of an error, so lookups can be
// nested without a check at each level. The result refers into `j`, which must stay alive while it
// is used.
const json& Member(const json& j, std::string_view key) {
  static const json kNull;
  if (!j.is_object()) return kNull;
  auto it = j.find(key);
  return it == j.end() ? kNull : *it;
}

struct ConfigSlot {
  GlobalStartupConfig config;
};

// Addresses from the start-up answer are fetched as they are: only web ones are kept.
std::string WebAddress(const json& j, std::string_view key) {
  // The address is returned exactly as received. A refused one comes back empty, just like an
  // absent one, so callers treat both alike; only the refusal is logged.
  std::string url = LooseText(j, key);
  if (url.empty()) return url;
  auto parts = engine::UrlParts::Parse(url);
  if (parts && (parts->scheme == "http" || parts->scheme == "https")) return url;
  ErrorLog("GlobalConfig: ", key, " is not an http(s) address, ignored: ", engine::ForLog(url));
  return {};
}
}  // namespace

// Nothing is returned for an unknown name or for a null, array or object value, which lets the
// caller tell "not configured" from "off". Among strings only the exact "true" and "1" are on, so
// "TRUE" and "yes" read as off, while any number other than 0 is on.
std::optional<bool> GlobalStartupConfig::Switch(std::string_view name) const {
  auto it = switch_list.find(name);
  if (it == switch_list.end()) return std::nullopt;
  const json& v = it->second;
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0;
  if (v.is_string()) return v.get<std::string>() == "true" || v.get<std::string>() == "1";
  return std::nullopt;
}

std::optional<GlobalStartupConfig> ParseGlobalConfig(std::string_view text, double client_now) {
  // With exceptions turned off, malformed text yields a discarded value, which the next test
  // catches.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    ErrorLog("GLOBAL_CONFIG: the answer is not a JSON object");
    return std::nullopt;
  }
  GlobalStartupConfig c;
  c.loaded = true;
  c.client_time = client_now;
  const json& info = Member(doc, "server_info");
  if (info.is_object()) {
    c.server_time = LooseInt(info, "server_time");
    // Assigned only when the key is present; otherwise the struct's own default stands.
    if (info.contains("last_server")) c.last_server = static_cast<int>(LooseInt(info, "last_server", 1));
    c.server_offset = static_cast<int>(LooseInt(info, "server_offset"));
    const json& list = Member(info, "server_list");
    if (list.is_array()) {
      for (const json& row : list) {
        // One unusable row is dropped without losing the rest of the list.
        if (!row.is_object() || !row.contains("id")) {
          Log("GLOBAL_CONFIG: server row without id skipped");
          continue;
        }
        ServerEntry e;
        e.id = static_cast<int>(LooseInt(row, "id"));
        if (auto it = row.find("name"); it != row.end() && it->is_string()) e.name = *it;
        e.ip = LooseText(row, "ip");
        if (e.ip.empty()) e.ip = LooseText(row, "addr");
        e.port = static_cast<int>(LooseInt(row, "port"));
        e.flag = static_cast<int>(LooseInt(row, "flag"));
        e.open_time = LooseInt(row, "open_time");
        e.ahead_time = LooseInt(row, "ahead_time");
        e.pause_time = LooseInt(row, "pause_time");
        e.merge_id = static_cast<int>(LooseInt(row, "merge_id"));
        e.fill_pay_url = WebAddress(row, "fill_pay_url");
        c.server_list.push_back(std::move(e));
      }
    }
  }
  // Web addresses belong to the parameter list; older answers put them at the top level.
  const json& params = Member(doc, "param_list");
  // The top level is tried when the parameter list is absent, lacks the key, or holds an address
  // that WebAddress refused.
  auto address = [&](std::string_view key) {
    std::string url = params.is_object() ? WebAddress(params, key) : std::string();
    return url.empty() ? WebAddress(doc, key) : url;
  };
  c.verify_url = address("verify_url");
  c.verify_url2 = address("verify_url2");
  c.notice_query_url = address("notice_query_url");
  const json& package = Member(doc, "package_info");
  const json& pconfig = Member(package, "config");
  if (pconfig.is_object()) {
    c.init_url = WebAddress(pconfig, "init_url");
    c.agent_id = LooseText(pconfig, "agent_id");
  }
  const json& version = Member(doc, "version_info");
  if (const json& p = Member(version, "package_info"); p.is_object()) c.package_version = LooseText(p, "version");
  if (const json& a = Member(version, "assets_info"); a.is_object()) c.assets_version = LooseText(a, "version");
  // Values are stored as raw JSON and interpreted only when Switch is asked for them.
  const json& switches = Member(Member(doc, "param_list"), "switch_list");
  if (switches.is_object())
    for (auto it = switches.begin(); it != switches.end(); ++it) c.switch_list.emplace(it.key(), it.value());
  return c;
}

// SetGlobalConfig moves new contents into this object, so pointers to its server rows or strings
// must not be kept across a load.
GlobalStartupConfig& GLOBAL_CONFIG() { return Globals().Slot<ConfigSlot>().config; }

void SetGlobalConfig(GlobalStartupConfig config) { Globals().Slot<ConfigSlot>().config = std::move(config); }

bool LoadGlobalConfig(std::string_view text) {
  auto parsed = ParseGlobalConfig(text, Status::NowTime);
  if (!parsed) return false;
  SetGlobalConfig(std::move(*parsed));
  return true;
}

HttpRequest FetchGlobalConfig(HttpClient& http, std::string_view url, std::function<void(bool ok)> done) {
  // The log form of the address is prepared before the request starts, because `url` is only a
  // view and may be gone when the answer arrives.
  return http.Get(url, [done = std::move(done), where = engine::ForLog(url)](int status, std::string body) {
    bool ok = false;
    if (status >= 200 && status < 300) {
      ok = LoadGlobalConfig(body);
      if (!ok) ErrorLog("GLOBAL_CONFIG: ", where, " answered status ", status, " with no readable configuration");
    } else if (status <= 0) {
      ErrorLog("GLOBAL_CONFIG: ", where, " is unreachable (status ", status, ": no answer)");
    } else {
      ErrorLog("GLOBAL_CONFIG: ", where, " answered status ", status);
    }
    // Runs last on every path, after a good configuration has been stored, so the callback can
    // already read GLOBAL_CONFIG. A 200 whose body is an HTML page fails the parse and reports
    // false.
    if (done) done(ok);
  });
}
