#pragma once
// The operator's web API as the login road uses it: the create-role limits and the login
// notice. It knows nothing of the game; callers hand in addresses and keys and take the
// answers as plain values.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/http/http_client.h"

class AgentMs {
 public:
  // server id -> (open-day limit, level limit); the key 1000000 stands for every other server.
  using LimitTable = std::map<int, std::pair<int, int>>;

  // "http://" (or "https://" when init_url is https) + the host (and port) of init_url; the
  // developer host in development builds.
  static std::string PhpDns(std::string_view init_url, bool is_debug, std::string_view dev_host);

  static std::string LimitInfoUrl(std::string_view php_dns, std::string_view spid, std::int64_t time,
                                  std::string_view key);
  // Nothing unless the answer decodes with ret 0 and data.
  static std::optional<LimitTable> ParseLimitInfo(std::string_view body);

  static std::string NoticeUrl(std::string_view notice_query_url, std::string_view spid, std::string_view agent_param);
  // The notice text; nothing unless ret 0, msg and a non-empty data list.
  static std::optional<std::string> ParseNotice(std::string_view body);

  // The healthy-play advice of the login window, the same for every channel; a backslash
  // separates its lines.
  static std::string_view archivalInformation();

  // Each replaces the request of its kind still in flight.
  void InitLimitInfo(HttpClient& http, std::string url, std::function<void(LimitTable)> done);
  void ReqBoolOpenGongGao(HttpClient& http, std::string url, std::function<void(std::string)> done);

 private:
  HttpRequest limit_req_;
  HttpRequest notice_req_;
};
