#include "agent/agent_ms.h"

#include <nlohmann/json.hpp>

#include "config/table.h"
#include "engine/http/sign.h"
#include "engine/http/url.h"
#include "engine/log.h"

namespace {
using nlohmann::json;

bool RetZero(const json& doc) {
  auto it = doc.find("ret");
  return it != doc.end() && it->is_number() && it->get<double>() == 0;
}
}  // namespace

std::string AgentMs::PhpDns(std::string_view init_url, bool is_debug, std::string_view dev_host) {
  if (is_debug) return std::string(dev_host);
  std::string_view rest = init_url;
  std::string scheme = "http://";
  if (auto p = rest.find("://"); p != std::string_view::npos) {
    if (auto parts = engine::UrlParts::Parse(init_url); parts && parts->scheme == "https") scheme = "https://";
    rest = rest.substr(p + 3);
  }
  if (auto p = rest.find_first_of("/?#"); p != std::string_view::npos) rest = rest.substr(0, p);
  return scheme + std::string(rest);
}

std::string AgentMs::LimitInfoUrl(std::string_view php_dns, std::string_view spid, std::int64_t time,
                                  std::string_view key) {
  UrlQuery q;
  q.Add("spid", spid).Add("time", time).Add("sign", Sign::Md5Hex({spid, time}, key));
  return std::string(php_dns) + "/api/ban_register.php?" + q.Build();
}

std::optional<AgentMs::LimitTable> AgentMs::ParseLimitInfo(std::string_view body) {
  json doc = json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !RetZero(doc) || !doc.contains("data")) return std::nullopt;
  const json& data = doc["data"];
  LimitTable out;
  auto add = [&out](int server, const json& entry) {
    out[server] = {LooseInt<int>(entry, "open_day"), LooseInt<int>(entry, "level")};
  };
  auto each = [&add](const json& entry) {
    if (!entry.is_object()) return;
    auto it = entry.find("server_list");
    if (it == entry.end()) {
      add(1000000, entry);
      return;
    }
    if (!it->is_array()) return;
    for (const json& id : *it) add(LooseNumberAs<int>(id, "server_list").value_or(0), entry);
  };
  if (data.is_array()) {
    for (const json& entry : data) each(entry);
  } else if (data.is_object()) {
    for (const json& entry : data) each(entry);
  }
  return out;
}

std::string AgentMs::NoticeUrl(std::string_view notice_query_url, std::string_view spid, std::string_view agent_param) {
  UrlQuery q;
  q.Add("spid", spid).Add("server", 0).Add("type", 1).Add("agent_param", agent_param.empty() ? "0" : agent_param);
  return std::string(notice_query_url) + "?" + q.Build();
}

std::optional<std::string> AgentMs::ParseNotice(std::string_view body) {
  json doc = json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !RetZero(doc) || !doc.contains("msg")) return std::nullopt;
  auto it = doc.find("data");
  if (it == doc.end() || !it->is_array() || it->empty()) return std::nullopt;
  std::string text;
  for (const json& item : *it) {
    if (!item.is_object()) continue;
    auto c = item.find("content");
    if (c == item.end() || !c->is_string()) continue;
    const std::string& content = c->get_ref<const std::string&>();
    for (std::size_t i = 0; i < content.size(); ++i) {
      if (content[i] == '\\' && i + 1 < content.size() && content[i + 1] == 'n') {
        text += '\n';
        ++i;
      } else if (content[i] == '\r') {
        text += '\n';
      } else {
        text += content[i];
      }
    }
    text += '\n';
  }
  return text;
}

void AgentMs::InitLimitInfo(HttpClient& http, std::string url, std::function<void(LimitTable)> done) {
  limit_req_ = http.Get(url, [done = std::move(done)](int status, std::string body) {
    if (status < 200 || status >= 300) return;
    auto table = ParseLimitInfo(body);
    if (!table) {
      Log("AgentMs: create-role limits not usable");
      return;
    }
    if (done) done(std::move(*table));
  });
}

void AgentMs::ReqBoolOpenGongGao(HttpClient& http, std::string url, std::function<void(std::string)> done) {
  notice_req_ = http.Get(url, [done = std::move(done)](int status, std::string body) {
    if (status < 200 || status >= 300) return;
    auto text = ParseNotice(body);
    if (text && !text->empty() && done) done(std::move(*text));
  });
}

std::string_view AgentMs::archivalInformation() {
  return "抵制不良游戏,拒绝盗版游戏。注意自我保护,谨防受骗上当。\\适度游戏益脑,沉迷游戏伤身。合理安排时间,"
         "享受健康生活。";
}
