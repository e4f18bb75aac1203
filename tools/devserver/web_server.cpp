#include "web_server.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/http/sign.h"

namespace devserver {
namespace {

using nlohmann::json;

// Paths hold only letters, digits and / _ - . ~ (checked at load); of those only the dot
// means something to a regex.
std::string EscapeRegex(const std::string& path) {
  std::string out;
  for (const char c : path) {
    if (c == '.') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

void JsonError(httplib::Response& res, int status, const std::string& text) {
  res.status = status;
  res.set_content(json{{"error", text}}.dump(), "application/json");
}

// Delay and the failing first requests; true when the request was answered here.
bool ApplyFault(const script::Fault& f, std::atomic<std::uint32_t>& seen, httplib::Response& res) {
  if (f.delay() > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(f.delay()));
  }
  if (seen.fetch_add(1) < f.fail_first()) {
    res.status = f.fail_status() ? f.fail_status() : 500;
    return true;
  }
  return false;
}

// A relative path from a request that stays inside its folder.
bool SafeRelative(const std::string& rel) {
  if (rel.empty() || rel.find('\\') != std::string::npos || rel.find('\0') != std::string::npos) {
    return false;
  }
  std::size_t pos = 0;
  while (pos <= rel.size()) {
    std::size_t slash = rel.find('/', pos);
    if (slash == std::string::npos) slash = rel.size();
    const std::string part = rel.substr(pos, slash - pos);
    if (part.empty() || part == "." || part == "..") return false;
    pos = slash + 1;
  }
  return true;
}

// The voice store's rules: names as the client makes them, files of at most 256 KiB.
constexpr const char* kVoicePath = R"(/upload/sound/([^/]*))";
constexpr std::size_t kMaxVoiceBytes = 256 * 1024;

bool VoiceName(const std::string& name) {
  static const std::regex rule(R"(sound_[0-9]+_[0-9]+_[0-9]+\.amr)");
  return std::regex_match(name, rule);
}

std::string Target(const httplib::Request& req) {
  if (!req.target.empty()) return req.target;
  std::string out = req.path;
  char sep = '?';
  for (const auto& [k, v] : req.params) {
    out += sep + k + "=" + v;
    sep = '&';
  }
  return out;
}

}  // namespace

WebServer::WebServer(const Scenario& scenario, const Environment& env, ProtoLog& log)
    : scenario_(scenario), env_(env), log_(log), http_(std::make_unique<httplib::Server>()) {
  for (std::size_t i = 0; i < scenario_.routes.size() + scenario_.static_dirs.size(); ++i) {
    seen_.push_back(std::make_unique<std::atomic<std::uint32_t>>(0));
  }
  http_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    log_.Write({{"dir", "http"}, {"method", req.method}, {"path", MaskedTarget(Target(req))}, {"status", res.status}});
  });
  AddRoutes();
}

WebServer::~WebServer() { Stop(); }

void WebServer::AddRoutes() {
  for (std::size_t i = 0; i < scenario_.routes.size(); ++i) {
    const WebRoute& route = scenario_.routes[i];
    std::atomic<std::uint32_t>& seen = *seen_[i];
    http_->Get(EscapeRegex(route.path), [this, &route, &seen](const httplib::Request& req, httplib::Response& res) {
      if (!ApplyFault(route.fault, seen, res)) AnswerRoute(route, req, res);
    });
  }
  for (std::size_t i = 0; i < scenario_.static_dirs.size(); ++i) {
    const StaticFiles& files = scenario_.static_dirs[i];
    std::atomic<std::uint32_t>& seen = *seen_[scenario_.routes.size() + i];
    http_->Get(EscapeRegex(files.prefix) + "(.*)",
               [&files, &seen](const httplib::Request& req, httplib::Response& res) {
                 if (!ApplyFault(files.fault, seen, res)) AnswerFile(files, req.matches[1], res);
               });
  }
  // Bodies past a voice file and its form fields are refused before they are read whole.
  http_->set_payload_max_length(4 * kMaxVoiceBytes);
  http_->Post(kVoicePath,
              [this](const httplib::Request& req, httplib::Response& res) { StoreVoice(req.matches[1], req, res); });
  // The upload address itself, which the start-up configuration hands out.
  http_->Get("/upload/", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(json{{"voice_store", "sound/<name>"}}.dump(), "application/json");
  });
  http_->Get(kVoicePath, [this](const httplib::Request& req, httplib::Response& res) {
    if (const auto& fault = scenario_.upload_fault; fault && fault->status()) {
      return JsonError(res, fault->status(), "upload fault");
    }
    FetchVoice(req.matches[1], res);
  });
}

void WebServer::StoreVoice(const std::string& name, const httplib::Request& req, httplib::Response& res) {
  if (const auto& fault = scenario_.upload_fault) {
    if (ApplyFault(*fault, uploads_seen_, res)) return;
    if (fault->status()) return JsonError(res, fault->status(), "upload fault");
  }
  if (!VoiceName(name)) return JsonError(res, 400, "not a voice file name");
  std::string body = req.body;
  if (req.is_multipart_form_data()) {
    if (!req.has_file("file")) return JsonError(res, 400, "no file field");
    body = req.get_file_value("file").content;
  }
  if (body.size() > kMaxVoiceBytes) return JsonError(res, 413, "larger than 256 KiB");
  {
    std::lock_guard<std::mutex> lock(voices_mutex_);
    voices_[name] = std::move(body);
  }
  res.status = 200;
  res.set_content(json{{"stored", name}}.dump(), "application/json");
}

void WebServer::FetchVoice(const std::string& name, httplib::Response& res) {
  if (!VoiceName(name)) return JsonError(res, 400, "not a voice file name");
  std::lock_guard<std::mutex> lock(voices_mutex_);
  auto it = voices_.find(name);
  if (it == voices_.end()) return JsonError(res, 404, "no such voice file");
  res.status = 200;
  res.set_content(it->second, "audio/amr");
}

void WebServer::AnswerRoute(const WebRoute& route, const httplib::Request& req, httplib::Response& res) const {
  for (const std::string& key : route.require) {
    if (!req.has_param(key.c_str())) return JsonError(res, 400, "missing query key " + key);
  }
  if (route.sign) {
    std::string text;
    for (const std::string& key : route.sign->keys()) {
      if (!req.has_param(key.c_str())) return JsonError(res, 400, "missing query key " + key);
      text += req.get_param_value(key.c_str());
    }
    text += route.sign->key();
    const std::string want = Sign::Md5Hex(text, route.sign->upper() ? SignCase::Upper : SignCase::Lower);
    if (req.get_param_value(route.sign->param().c_str()) != want) {
      return JsonError(res, 403, "bad sign");
    }
  }
  res.status = route.fault.status() ? route.fault.status() : 200;
  if (route.fault.has_raw_body()) return res.set_content(route.fault.raw_body(), "text/plain");
  std::string why;
  const auto body = Expand(route.body, env_.At(nullptr), why);
  if (!body) return JsonError(res, 500, why);
  res.set_content(*body, "application/json");
}

void WebServer::AnswerFile(const StaticFiles& files, const std::string& rel, httplib::Response& res) {
  if (!SafeRelative(rel)) return JsonError(res, 403, "path outside the folder");
  // A symbolic link inside the folder could still point out of it.
  std::error_code ec;
  const auto path = std::filesystem::canonical(files.dir / rel, ec);
  const auto inside = std::mismatch(files.dir.begin(), files.dir.end(), path.begin(), path.end());
  if (ec || inside.first != files.dir.end() || !std::filesystem::is_regular_file(path)) {
    return JsonError(res, 404, "no such file");
  }
  res.status = files.fault.status() ? files.fault.status() : 200;
  if (files.fault.has_raw_body()) return res.set_content(files.fault.raw_body(), "text/plain");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream data;
  data << in.rdbuf();
  res.set_content(data.str(), "application/octet-stream");
}

std::optional<int> WebServer::Listen(int port, std::string& error) {
  if (port < 0 || port > 65535) {
    error = "http port " + std::to_string(port) + " out of range";
    return std::nullopt;
  }
  const int bound =
      port == 0 ? http_->bind_to_any_port("127.0.0.1") : (http_->bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) {
    error = "http listener on 127.0.0.1:" + std::to_string(port) + " could not bind";
    return std::nullopt;
  }
  return bound;
}

void WebServer::Start() {
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  // A stop before the loop runs would be lost, and the join would wait for ever.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!http_->is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void WebServer::Stop() {
  http_->stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace devserver
