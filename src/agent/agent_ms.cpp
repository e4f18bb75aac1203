#include "agent/agent_ms.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "agent/agent_adapter.h"
#include "config/table.h"
#include "engine/http/sign.h"
#include "engine/http/url.h"
#include "engine/log.h"
#include "engine/platform/device_info.h"
#include "engine/platform/settings.h"
#include "engine/services.h"
#include "runtime/format_text.h"

namespace {
using nlohmann::json;

// A GET whose 2xx answer is parsed; an unusable answer is logged and dropped.
template <class T>
HttpRequest GetParsed(HttpClient& http, const std::string& url, std::optional<T> (*parse)(std::string_view),
                      const char* what, std::function<void(T)> done) {
  return http.Get(url, [parse, what, done = std::move(done)](int status, std::string body) {
    if (status < 200 || status >= 300) return;
    std::optional<T> value = parse(body);
    if (!value) {
      Log("AgentMs: ", what, " not usable");
      return;
    }
    if (done) done(std::move(*value));
  });
}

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
  limit_req_ = GetParsed(http, url, &ParseLimitInfo, "create-role limits", std::move(done));
}

void AgentMs::ReqBoolOpenGongGao(HttpClient& http, std::string url, std::function<void(std::string)> done) {
  notice_req_ = http.Get(url, [done = std::move(done)](int status, std::string body) {
    if (status < 200 || status >= 300) return;
    auto text = ParseNotice(body);
    if (text && !text->empty() && done) done(std::move(*text));
  });
}

std::string_view AgentMs::archivalInformation() {
  return "抵制不良游戏,拒绝盗版游戏。 注意自我保护,谨防受骗上当。适度游戏益脑,沉迷游戏伤身。 合理安排时间,"
         "享受健康生活。";
}

std::string LocalPushRecord::ToJson() const {
  return json{{"type", "week"}, {"id", id}, {"title", title}, {"content", content}, {"delay", delay}}.dump();
}

std::string AgentMs::ChatLimitUrl(std::string_view php_dns, std::string_view zone_id) {
  UrlQuery q;
  q.Add("zone_id", zone_id);
  return std::string(php_dns) + "/api/chat_limit.php?" + q.Build();
}

namespace {
void File(std::vector<ChatLimitBand>& bands, int type, const ChatLimitRecord& r) {
  for (ChatLimitBand& b : bands) {
    if (b.day != r.open_day) continue;
    b.channels[type] = r;
    return;
  }
  bands.push_back({r.open_day, {{type, r}}});
}

void SortBands(std::vector<ChatLimitBand>& bands) {
  std::stable_sort(bands.begin(), bands.end(),
                   [](const ChatLimitBand& a, const ChatLimitBand& b) { return a.day > b.day; });
}
}  // namespace

std::optional<ChatLimitLists> AgentMs::ParseChatLimit(std::string_view body) {
  json doc = json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !RetZero(doc) || !doc.contains("data")) return std::nullopt;
  const json& data = doc["data"];
  if (!data.is_array() && !data.is_object()) return std::nullopt;
  ChatLimitLists out;
  for (const json& e : data) {
    if (!e.is_object()) continue;
    const int type = LooseInt<int>(e, "type");
    // A voice record without its levels keeps the voice defaults, level 300 and VIP 6.
    const bool voice = type >= 1000 && type != 2001;
    ChatLimitRecord r{LooseInt<int>(e, "open_day"), type, LooseInt<int>(e, "vip_level", voice ? 6 : 0),
                      LooseInt<int>(e, "chat_level", voice ? 300 : 0)};
    if (r.type == 2001) out.GuildGonggaoLimitInfo = r;
    else if (r.type < 1000) File(out.LimitInfo, r.type, r);
    else File(out.AudioLimitInfo, r.type - 1000, r);
  }
  SortBands(out.LimitInfo);
  SortBands(out.AudioLimitInfo);
  return out;
}

std::optional<std::string> AgentMs::EventReportUrl(std::string_view event_url, int type, std::string_view spid,
                                                   std::string_view user_id, std::int64_t role_id, int server_id,
                                                   std::int64_t time, std::string_view key) {
  if (event_url.empty()) {
    Log("请设置上报事件地址");
    return std::nullopt;
  }
  UrlQuery q;
  q.Add("type", type)
      .Add("spid", spid)
      .Add("user_id", user_id)
      .Add("role_id", role_id)
      .Add("server_id", server_id)
      .Add("time", time)
      .Add("sign", Sign::Md5Hex({type, spid, user_id, role_id, server_id, time}, key));
  return std::string(event_url) + "?" + q.Build();
}

std::string AgentMs::GmReportUrl(std::string_view gm_report_url, const GmReport& r) {
  UrlQuery q;
  q.Add("zone_id", r.zone_id)
      .Add("server_id", r.server_id)
      .Add("user_id", r.user_id)
      .Add("role_id", r.role_id)
      .Add("role_name", r.role_name)
      .Add("role_level", r.role_level)
      .Add("role_gold", 0)
      .Add("role_scene", r.role_scene)
      .Add("issue_subject", r.issue_subject)
      .Add("issue_content", r.issue_content);
  return std::string(gm_report_url) + "?" + q.Build();
}

bool AgentMs::AnswerOk(std::string_view body) {
  json doc = json::parse(body, nullptr, false);
  return !doc.is_discarded() && doc.is_object() && RetZero(doc);
}

bool AgentMs::IsOrvane(std::string_view channel_code, std::string_view partner_channels, bool adapter_flag) {
  if (adapter_flag) return true;
  if (channel_code.empty()) return false;
  for (std::string_view code : SplitText(partner_channels, ',')) {
    while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    if (code == channel_code) return true;
  }
  return false;
}

std::string AgentMs::ReportUrl(std::string_view endpoint, std::string_view user_id, int server_id,
                               std::string_view role_name, std::int64_t role_id, std::int64_t role_level,
                               std::int64_t create_time, int type, std::string_view partner_key) {
  UrlQuery q;
  q.Add("user_id", user_id)
      .Add("server_id", server_id)
      .Add("role_name", role_name)
      .Add("role_id", role_id)
      .Add("role_level", role_level)
      .Add("create_time", create_time)
      .Add("type", type)
      .Add("CPId", CPId)
      .Add("CPSeriesId", CPSeriesId)
      .Add("Sign", Sign::Md5Hex({user_id, server_id, role_id, role_level, type, CPId}, partner_key, SignCase::Upper));
  return std::string(endpoint) + "/UserCharacter/SaveUserCharacter?" + q.Build();
}

std::string AgentMs::ReportChatMsgToOVUrl(std::string_view endpoint, const ChatReport& r,
                                          std::string_view partner_key) {
  UrlQuery q;
  q.Add("ip_addr", r.ip_addr)
      .Add("device_id", r.device_id)
      .Add("user_id", r.user_id)
      .Add("server_id", r.server_id)
      .Add("role_name", r.role_name)
      .Add("role_id", r.role_id)
      .Add("role_level", r.role_level)
      .Add("role_glod", r.role_gold)
      .Add("chat_type", r.chat_type)
      .Add("chat_msg", r.chat_msg)
      .Add("chat_role", r.chat_role)
      .Add("chat_time", r.chat_time)
      .Add("CPId", CPId)
      .Add("CPSeriesId", CPSeriesId)
      .Add("Sign", Sign::Md5Hex({r.server_id, r.user_id, r.role_level, r.chat_type}, partner_key, SignCase::Upper));
  return std::string(endpoint) + "/Chat/CreateChatInfo?" + q.Build();
}

bool AgentMs::ReportChatMsgToOV(ChatReport r) {
  const engine::Services& sv = engine::Services::Get();
  const AgentAdapter* agent = AgentAdapter::Current();
  if (!sv.settings || !sv.http || !agent) return false;
  const engine::Settings& s = *sv.settings;
  if (!IsOrvane(agent->GetSpid(), s.partner_channels, agent->is_orvane)) return false;
  if (s.partner_endpoint.empty() || s.partner_key.Empty()) {
    if (engine::logging::FirstTime("AgentMs partner chat report"))
      Log("AgentMs: a partner build without partner_endpoint or partner_key; no chat report");
    return false;
  }
  r.ip_addr = sv.device ? sv.device->IpAddress() : std::string();
  r.device_id = sv.device ? sv.device->DeviceId() : std::string();
  r.user_id = agent->GetPlatName();
  sv.http->Get(ReportChatMsgToOVUrl(s.partner_endpoint, r, s.partner_key.Reveal()));
  Log("AgentMs: partner chat report, chat type ", r.chat_type);
  return true;
}

namespace {
// The table's row decides for a channel it lists; any other channel takes the adapter's value.
std::optional<std::string> MonitorField(std::string_view channel_code, std::string_view table, const char* field,
                                        std::string_view adapter_value) {
  json doc = json::parse(table, nullptr, false);
  const json* row = nullptr;
  if (!doc.is_discarded() && doc.is_object()) {
    auto it = doc.find(std::string(channel_code));
    if (it != doc.end() && it->is_object()) row = &*it;
  }
  std::string v = row ? LooseText(*row, field) : std::string(adapter_value);
  if (v.empty()) return std::nullopt;
  return v;
}
}  // namespace

std::optional<std::string> AgentMs::IsQLGame(std::string_view channel_code, std::string_view monitor_table,
                                             std::string_view adapter_game) {
  return MonitorField(channel_code, monitor_table, "game", adapter_game);
}

std::optional<std::string> AgentMs::IsQLKey(std::string_view channel_code, std::string_view monitor_table,
                                            std::string_view adapter_key) {
  return MonitorField(channel_code, monitor_table, "key", adapter_key);
}

std::string AgentMs::ChatTypeWord(int type) {
  static constexpr std::string_view kWords[] = {"世界", "阵营", "仙盟", "组队", "私聊", "同屏", "喇叭"};
  if (type >= 1 && type <= 7) return std::string(kWords[type - 1]);
  return std::to_string(type);
}

std::string AgentMs::QuilletUrl(std::string_view address, const QuilletReport& r, std::string_view key) {
  UrlQuery q;
  q.Add("genre", r.genre)
      .Add("game", r.game)
      .Add("uid", r.uid)
      .Add("mid", r.mid)
      .Add("time", r.time)
      .Add("chat", r.time)
      .Add("uame", r.uame)
      .Add("mame", r.mame)
      .Add("server", r.server)
      .Add("type", ChatTypeWord(r.type))
      .Add("body", r.body)
      .Add("sign", Sign::Md5Hex({r.game, r.uid, r.time}, key));
  return std::string(address) + "?" + q.Build();
}

bool AgentMs::ReportChatAndMailMsgToQuillet(QuilletReport r) {
  const engine::Services& sv = engine::Services::Get();
  const AgentAdapter* agent = AgentAdapter::Current();
  if (!sv.settings || !sv.http || !agent) return false;
  const engine::Settings& s = *sv.settings;
  const std::string spid = agent->GetSpid();
  std::optional<std::string> game = IsQLGame(spid, s.chat_monitor.Reveal(), agent->is_quillet_game);
  std::optional<std::string> key = IsQLKey(spid, s.chat_monitor.Reveal(), agent->is_quillet_key);
  if (!game || !key) return false;
  const std::string address = !agent->is_quillet_url.empty()     ? agent->is_quillet_url
                              : !s.chat_monitor_endpoint.empty() ? s.chat_monitor_endpoint + std::string(kQuilletPath)
                                                                 : std::string();
  if (address.empty()) {
    if (engine::logging::FirstTime("AgentMs chat monitor report"))
      Log("AgentMs: a chat-monitor build without chat_monitor_endpoint; no chat report");
    return false;
  }
  r.game = *game;
  r.uid = agent->GetOpenId();
  sv.http->Get(QuilletUrl(address, r, *key));
  Log("AgentMs: chat monitor report, chat type ", r.type, ", game ", r.game);
  return true;
}

std::vector<LocalPushRecord> AgentMs::LocalPushList(int week_day, std::int64_t day_seconds, std::string_view title,
                                                    const std::vector<std::string>& texts) {
  auto text = [&texts](int kind) {
    return kind >= 1 && static_cast<std::size_t>(kind) <= texts.size() ? texts[static_cast<std::size_t>(kind) - 1]
                                                                       : std::string();
  };
  std::vector<LocalPushRecord> out;
  auto add = [&](int day, int kind, std::int64_t delay) {
    out.push_back({586000 + day * 100 + kind, day, kind, delay, std::string(title), text(kind)});
  };
  constexpr std::int64_t kDay = 86400, kWeek = 7 * kDay;
  for (int i = 0; i < 7; ++i) {
    const int d = (week_day + i) % 7;
    auto at = [&](std::int64_t time_of_day) {
      std::int64_t delay = time_of_day - day_seconds + i * kDay;
      return delay <= 0 ? delay + kWeek : delay;
    };
    add(d, 1, at(43200));
    add(d, 2, at(68400));
    if (d == 2 || d == 4 || d == 6) add(d, 3, at(70200));
  }
  add(8, 4, 2 * kDay);
  return out;
}

void AgentMs::InitChatLimitInfo(HttpClient& http, std::string url, std::function<void(ChatLimitLists)> done) {
  chat_limit_req_ = GetParsed(http, url, &ParseChatLimit, "chat limits", std::move(done));
}

void AgentMs::ContactGm(HttpClient& http, std::string url, std::function<void(bool)> done) {
  gm_req_ = http.Get(url, [done = std::move(done)](int status, std::string body) {
    const bool ok = status >= 200 && status < 300 && AnswerOk(body);
    if (done) done(ok);
  });
}

void AgentMs::InitLocalPush(engine::NativeBridge& bridge, int week_day, std::int64_t day_seconds,
                            std::string_view title, const std::vector<std::string>& texts) {
  bridge.Call("call_agent_clear_all_notification", "{}");
  for (const LocalPushRecord& r : LocalPushList(week_day, day_seconds, title, texts))
    bridge.Call("call_agent_create_local_notification", r.ToJson());
}
