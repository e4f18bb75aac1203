#include "engine/platform/settings.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/file_system.h"
#include "engine/log.h"

namespace engine {
namespace {

using json = nlohmann::json;

struct Field {
  std::string_view name;
  Secret Settings::*secret = nullptr;
  std::string Settings::*text = nullptr;
  int Settings::*number = nullptr;
  bool shown = false;  // printable in logs
  std::string_view about;
};

const Field kFields[] = {
    {.name = "login_verify_key", .secret = &Settings::login_verify_key, .about = "key that signs the login verify"},
    {.name = "game_login_password",
     .secret = &Settings::game_login_password,
     .about = "the game server's login password (three digits)"},
    {.name = "web_api_key", .secret = &Settings::web_api_key, .about = "key that signs web API queries"},
    {.name = "event_report_key", .secret = &Settings::event_report_key, .about = "key that signs event reports"},
    {.name = "partner_key", .secret = &Settings::partner_key, .about = "key of the partner channels"},
    {.name = "chat_monitor",
     .secret = &Settings::chat_monitor,
     .about = "chat-monitor table: JSON, channel code -> {game code, key}"},
    {.name = "partner_channels",
     .text = &Settings::partner_channels,
     .shown = true,
     .about = "partner channel codes, comma separated"},
    {.name = "dev_web_api_host", .text = &Settings::dev_web_api_host, .about = "web API host of development builds"},
    {.name = "partner_endpoint", .text = &Settings::partner_endpoint, .about = "address of the partner reports"},
    {.name = "chat_monitor_endpoint", .text = &Settings::chat_monitor_endpoint, .about = "address of the chat monitor"},
    {.name = "sdk_login_verify_host",
     .text = &Settings::sdk_login_verify_host,
     .about = "host that verifies SDK logins"},
    {.name = "init_url", .text = &Settings::init_url, .about = "address of the start-up configuration"},
    {.name = "http_timeout_s",
     .number = &Settings::http_timeout_s,
     .shown = true,
     .about = "seconds before a web request gives up"},
    {.name = "agent",
     .text = &Settings::agent,
     .shown = true,
     .about = "channel adapter: dev, its, aq1, aq2, iq1 or iq2"},
    {.name = "audit", .text = &Settings::audit, .shown = true, .about = "1: a store-review build"},
    {.name = "platform",
     .text = &Settings::platform,
     .shown = true,
     .about = "device platform the recharge packs are chosen for: Android, iPhone, ..."},
};

std::string EnvName(std::string_view name) {
  std::string var(Settings::kEnvPrefix);
  for (char c : name) var += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return var;
}

std::optional<int> ParseTimeout(std::string_view text) {
  int value = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || p != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

// Sets one field from text; false when the text is not a valid value for it.
bool Assign(Settings& s, const Field& f, std::string_view text) {
  if (f.secret) {
    s.*f.secret = Secret(std::string(text));
  } else if (f.text) {
    s.*f.text = std::string(text);
  } else {
    auto n = ParseTimeout(text);
    if (!n) return false;
    s.*f.number = *n;
  }
  return true;
}

json DefaultsAsJson() {
  Settings d;
  json out = json::object();
  for (const Field& f : kFields) {
    if (f.secret) out[std::string(f.name)] = (d.*f.secret).Reveal();
    if (f.text) out[std::string(f.name)] = d.*f.text;
    if (f.number) out[std::string(f.name)] = d.*f.number;
  }
  return out;
}

void ApplyFile(Settings& s, const std::string& text) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    ErrorLog("Settings: ", Settings::kFileName, " is not a JSON object; using the defaults");
    return;
  }
  for (const Field& f : kFields) {
    auto it = doc.find(std::string(f.name));
    if (it == doc.end()) continue;
    bool ok = false;
    // The decimal text of a whole number, range-checked by Assign like any other text.
    if (f.number && it->is_number_integer()) ok = Assign(s, f, it->dump());
    if (!f.number && it->is_string()) ok = Assign(s, f, it->get_ref<const std::string&>());
    if (!ok) ErrorLog("Settings: ", Settings::kFileName, ": bad value for ", f.name, "; using the default");
  }
}

void ApplyEnvironment(Settings& s) {
  for (const Field& f : kFields) {
    const std::string var = EnvName(f.name);
    const char* value = std::getenv(var.c_str());
    if (!value) continue;
    if (!Assign(s, f, value)) ErrorLog("Settings: bad value in ", var, "; ignored");
  }
}

}  // namespace

Settings Settings::FromText(const std::string* file_text) {
  Settings s;
  if (file_text) ApplyFile(s, *file_text);
  ApplyEnvironment(s);
  return s;
}

Settings Settings::Load(const FileSystem& fs) {
  if (fs.DataPath().empty()) return FromText(nullptr);
  if (auto text = fs.ReadDataText(kFileName)) return FromText(&*text);
  if (fs.DataExists(kFileName)) {
    ErrorLog("Settings: cannot read ", kFileName, "; using the defaults");
  } else {
    // First run: leave a file with every key for the operator to fill in.
    fs.WriteTextAtomic(kFileName, DefaultsAsJson().dump(2) + "\n", 0600);
  }
  return FromText(nullptr);
}

std::vector<Settings::Entry> Settings::Entries() {
  std::vector<Entry> out;
  for (const Field& f : kFields) out.push_back({f.name, EnvName(f.name), f.about});
  return out;
}

std::ostream& operator<<(std::ostream& out, const Settings& s) {
  out << "{";
  bool first = true;
  for (const Field& f : kFields) {
    out << (first ? "" : ", ") << f.name << "=";
    first = false;
    if (!f.shown) out << "***";
    else if (f.text) out << '"' << s.*f.text << '"';
    else out << s.*f.number;
  }
  return out << "}";
}

}  // namespace engine
