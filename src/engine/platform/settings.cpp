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
};

const Field kFields[] = {
    {"login_verify_key", &Settings::login_verify_key},
    {"game_login_password", &Settings::game_login_password},
    {"web_api_key", &Settings::web_api_key},
    {"event_report_key", &Settings::event_report_key},
    {"partner_key", &Settings::partner_key},
    {"chat_monitor", &Settings::chat_monitor},
    {"partner_channels", nullptr, &Settings::partner_channels, nullptr, true},
    {"dev_web_api_host", nullptr, &Settings::dev_web_api_host},
    {"partner_endpoint", nullptr, &Settings::partner_endpoint},
    {"chat_monitor_endpoint", nullptr, &Settings::chat_monitor_endpoint},
    {"sdk_login_verify_host", nullptr, &Settings::sdk_login_verify_host},
    {"init_url", nullptr, &Settings::init_url},
    {"http_timeout_s", nullptr, nullptr, &Settings::http_timeout_s, true},
    {"agent", nullptr, &Settings::agent, nullptr, true},
};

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
    std::string var(Settings::kEnvPrefix);
    for (char c : f.name) var += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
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

std::ostream& operator<<(std::ostream& out, const Settings& s) {
  out << "{";
  bool first = true;
  for (const Field& f : kFields) {
    out << (first ? "" : ", ") << f.name << "=";
    first = false;
    if (!f.shown)
      out << "***";
    else if (f.text)
      out << '"' << s.*f.text << '"';
    else
      out << s.*f.number;
  }
  return out << "}";
}

}  // namespace engine
