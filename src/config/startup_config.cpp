/*
 * Fetches the start-up answer, parses it into a StartupConfig and stores that in the running
 * layer's slot. FetchGlobalConfig hands a 2xx body to LoadGlobalConfig, which parses into a
 * separate value and replaces the stored one only on success, so a failed answer leaves the
 * earlier configuration in place. Parsing is strict about the outer shape and lenient inside it:
 * without a server_list array there is no result, but a bad row, address or number costs only
 * itself.
 */
#include "config/startup_config.h"

#include <unordered_set>

#include "config/table.h"
#include "engine/http/url.h"
#include "engine/log.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {
using nlohmann::json;

// Absence and a wrong type both come back as one static null, so calls can be chained without
// checks between them. Otherwise the reference points into `j`, which must outlive it.
const json& Member(const json& j, std::string_view key) {
  static const json kNull;
  if (!j.is_object()) return kNull;
  auto it = j.find(key);
  return it == j.end() ? kNull : *it;
}

struct ConfigSlot {
  StartupConfig config;
};

// Addresses from the start-up answer are fetched as they are: only web ones are kept.
std::string WebAddress(const json& j, std::string_view key) {
  std::string url = LooseText(j, key);
  if (url.empty()) return url;
  auto parts = engine::UrlParts::Parse(url);
  // An address that does not parse is treated like one with another scheme: logged and returned as
  // "", which callers cannot tell from an absent one.
  if (parts && (parts->scheme == "http" || parts->scheme == "https")) return url;
  ErrorLog("GlobalConfig: ", key, " is not an http(s) address, ignored: ", engine::ForLog(url));
  return {};
}

// One row of server_list; nothing (with one log line) for a row the list must not show.
std::optional<ServerEntry> ReadServerRow(const json& row, std::size_t index) {
  const std::string where = "GLOBAL_CONFIG: server_info.server_list[" + std::to_string(index) + "]";
  std::optional<int> id;
  if (row.is_object()) {
    // The id may be a number or decimal text, so 12 and "12" name the same server.
    if (auto it = row.find("id"); it != row.end()) id = LooseNumberAs<int>(*it, "id");
  }
  if (!id) {
    Log(where, ": server row without a usable id skipped");
    return std::nullopt;
  }
  ServerEntry e;
  e.id = *id;
  if (auto it = row.find("name"); it != row.end() && it->is_string()) {
    auto name = BoundedName(it->get_ref<const std::string&>(), where + " name");
    // A name over the limit drops the whole row, while a missing name or one that is not text just
    // leaves e.name empty.
    if (!name) return std::nullopt;
    e.name = std::move(*name);
  }
  e.ip = LooseText(row, "ip");
  if (e.ip.empty()) e.ip = LooseText(row, "addr");
  e.port = LooseInt<int>(row, "port");
  // A missing or unreadable port has become 0 by now, so the range test catches it as well.
  if (e.ip.empty() || e.ip.size() > kMaxNameBytes || e.port < 1 || e.port > 65535) {
    Log(where, ": server ", e.id, " has no usable address (", e.ip.size(), "-byte ip, port ", e.port, "), left out");
    return std::nullopt;
  }
  e.flag = LooseInt<int>(row, "flag");
  e.open_time = LooseInt(row, "open_time");
  e.ahead_time = LooseInt(row, "ahead_time");
  e.pause_time = LooseInt(row, "pause_time");
  e.merge_id = LooseInt<int>(row, "merge_id");
  e.fill_pay_url = WebAddress(row, "fill_pay_url");
  return e;
}

// The usable rows in the order given; of rows sharing an id the first stays.
std::vector<ServerEntry> ReadServerRows(const json& list) {
  std::vector<ServerEntry> out;
  out.reserve(list.size());
  std::unordered_set<int> seen;
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto e = ReadServerRow(list[i], i);
    if (!e) continue;
    // Only rows that passed ReadServerRow enter `seen`, so an unusable row with id 5 does not
    // block a good row with id 5 further down.
    if (!seen.insert(e->id).second) {
      Log("GLOBAL_CONFIG: server_info.server_list[", i, "]: server ", e->id,
          " is listed twice, the later row left out");
      continue;
    }
    out.push_back(std::move(*e));
  }
  return out;
}
}  // namespace

std::optional<bool> StartupConfig::Switch(std::string_view name) const {
  auto it = switch_list.find(name);
  if (it == switch_list.end()) return std::nullopt;
  const json& v = it->second;
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0;
  // Any other text is a definite false, not nothing: "yes" and "TRUE" both read as off. Nothing is
  // left for an absent switch or a null, array or object value.
  if (v.is_string()) return v.get<std::string>() == "true" || v.get<std::string>() == "1";
  return std::nullopt;
}

std::optional<StartupConfig> ParseGlobalConfig(std::string_view text, double client_now) {
  // This must run before json::parse, because it works on the raw text and keeps a deeply nested
  // value from ever being built.
  if (auto at = JsonTooDeepAt(text)) {
    ErrorLog("GLOBAL_CONFIG: ", *at, " nests deeper than ", kMaxJsonDepth, " levels");
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error gives a discarded value, which the next line tests.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    ErrorLog("GLOBAL_CONFIG: the answer is not a JSON object");
    return std::nullopt;
  }
  const json& info = Member(doc, "server_info");
  if (!info.is_object()) {
    // Member returns null for an absent key, so an explicit null is reported as missing too.
    ErrorLog("GLOBAL_CONFIG: server_info is ", info.is_null() ? "missing" : "not an object");
    return std::nullopt;
  }
  const json& list = Member(info, "server_list");
  if (!list.is_array()) {
    ErrorLog("GLOBAL_CONFIG: server_info.server_list is ", list.is_null() ? "missing" : "not an array");
    return std::nullopt;
  }
  StartupConfig c;
  c.loaded = true;
  c.client_time = client_now;
  c.server_time = LooseInt(info, "server_time");
  // Three outcomes: without the key last_server stays empty, a readable value is taken, and a key
  // with an unreadable value gives 1.
  if (info.contains("last_server")) c.last_server = LooseInt<int>(info, "last_server", 1);
  c.server_offset = LooseInt<int>(info, "server_offset");
  c.server_list = ReadServerRows(list);
  // Web addresses belong to the parameter list; older answers put them at the top level.
  const json& params = Member(doc, "param_list");
  auto address = [&](std::string_view key) {
    std::string url = params.is_object() ? WebAddress(params, key) : std::string();
    // The top level is tried whenever the parameter list yields "", so also when its address was
    // refused and not only when it was absent.
    return url.empty() ? WebAddress(doc, key) : url;
  };
  c.verify_url = address("verify_url");
  c.verify_url2 = address("verify_url2");
  c.notice_query_url = address("notice_query_url");
  c.event_url = address("event_url");
  c.gm_report_url = address("gm_report_url");
  c.update_url = address("update_url");
  c.update_url2 = address("update_url2");
  c.upload_url = address("upload_url");
  // `params` may be the shared null here; LooseInt then gives 0, the same as for a missing field.
  c.is_enforce_cfg = LooseInt<int>(params, "is_enforce_cfg");
  const json& package = Member(doc, "package_info");
  const json& pconfig = Member(package, "config");
  if (pconfig.is_object()) {
    c.init_url = WebAddress(pconfig, "init_url");
    c.agent_id = LooseText(pconfig, "agent_id");
  }
  const json& version = Member(doc, "version_info");
  if (const json& p = Member(version, "package_info"); p.is_object()) c.package_version = LooseText(p, "version");
  if (const json& a = Member(version, "assets_info"); a.is_object()) c.assets_version = LooseText(a, "version");
  const json& switches = Member(Member(doc, "param_list"), "switch_list");
  if (switches.is_object())
    for (auto it = switches.begin(); it != switches.end(); ++it) c.switch_list.emplace(it.key(), it.value());
  return c;
}

// SetGlobalConfig assigns into this same object, so a held reference sees the new values, but
// references to elements inside it, such as a server_list entry, do not survive the assignment.
StartupConfig& GLOBAL_CONFIG() { return Globals().Slot<ConfigSlot>().config; }

void SetGlobalConfig(StartupConfig config) { Globals().Slot<ConfigSlot>().config = std::move(config); }

bool LoadGlobalConfig(std::string_view text) {
  auto parsed = ParseGlobalConfig(text, Status::NowTime);
  if (!parsed) return false;
  SetGlobalConfig(std::move(*parsed));
  return true;
}

HttpRequest FetchGlobalConfig(HttpClient& http, std::string_view url, std::function<void(StartupConfigResult)> done) {
  auto answer = [done = std::move(done), where = engine::ForLog(url)](int status, std::string body) {
    StartupConfigResult result = StartupConfigResult::Unreachable;
    // A 2xx status alone is not success: a body that does not parse ends as Unreadable, while
    // statuses such as 404 or 500 keep the initial Unreachable.
    if (status >= 200 && status < 300) {
      result = LoadGlobalConfig(body) ? StartupConfigResult::Loaded : StartupConfigResult::Unreadable;
      // The reader's error names the place in the document; this line names the address.
      if (result != StartupConfigResult::Loaded)
        Log("GLOBAL_CONFIG: ", where, " answered status ", status, " with no readable configuration");
    } else if (status == HttpClient::kTooLarge) {
      // The client has logged the size; an answer that large is no configuration.
      result = StartupConfigResult::Unreadable;
    } else if (status <= 0) {
      ErrorLog("GLOBAL_CONFIG: ", where, " is unreachable (status ", status, ": no answer)");
    } else {
      ErrorLog("GLOBAL_CONFIG: ", where, " answered status ", status);
    }
    // The configuration is already stored at this point, so on Loaded the callback can read
    // GLOBAL_CONFIG().
    if (done) done(result);
  };
  return http.Get(url, std::move(answer), std::nullopt, kGlobalConfigMaxBytes);
}
