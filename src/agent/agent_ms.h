#pragma once
// The operator's web API as the login road uses it: the create-role limits and the login
// notice. It knows nothing of the game; callers hand in addresses and keys and take the
// answers as plain values. Only the two partners' chat reports read the build's settings, the
// adapter and the device themselves.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/http/http_client.h"
#include "engine/platform/native_bridge.h"

// One chat-limit record of the operator's web API.
struct ChatLimitRecord {
  int open_day = 0;
  int type = 0;
  int vip_level = 0;
  int chat_level = 0;
};

// Records of one open-server day, by chat channel type.
struct ChatLimitBand {
  int day = 0;
  std::map<int, ChatLimitRecord> channels;
};

// Text and voice bands, largest day first, and the guild-notice record.
struct ChatLimitLists {
  std::vector<ChatLimitBand> LimitInfo;
  std::vector<ChatLimitBand> AudioLimitInfo;
  std::optional<ChatLimitRecord> GuildGonggaoLimitInfo;
};

// One weekly local notification for the SDK bridge.
struct LocalPushRecord {
  int id = 0;
  int day = 0;
  int kind = 0;
  std::int64_t delay = 0;
  std::string title;
  std::string content;
  // {"type": "week", "id", "title", "content", "delay"}
  std::string ToJson() const;
};

class AgentMs {
 public:
  static constexpr int REPORT_EVENT_LOGIN_GAME = 1;
  static constexpr int CPId = 1;
  static constexpr std::string_view CPSeriesId = "tz05";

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

  // The healthy-play advice of the login window, the same for every channel (the window starts
  // a row at each backslash; the text holds none).
  static std::string_view archivalInformation();

  static std::string ChatLimitUrl(std::string_view php_dns, std::string_view zone_id);
  // Nothing unless the answer decodes with ret 0 and data.
  static std::optional<ChatLimitLists> ParseChatLimit(std::string_view body);

  // Nothing when event_url is empty (logged).
  static std::optional<std::string> EventReportUrl(std::string_view event_url, int type, std::string_view spid,
                                                   std::string_view user_id, std::int64_t role_id, int server_id,
                                                   std::int64_t time, std::string_view key);
  struct GmReport {
    std::string zone_id;
    int server_id = 0;
    std::string user_id;
    std::int64_t role_id = 0;
    std::string role_name;
    std::int64_t role_level = 0;
    int role_scene = 0;
    std::string issue_subject;
    std::string issue_content;
  };
  static std::string GmReportUrl(std::string_view gm_report_url, const GmReport& r);
  // True for a JSON answer with ret 0.
  static bool AnswerOk(std::string_view body);

  // Partner channels: the build's codes (comma separated) or the adapter's flag.
  static bool IsOrvane(std::string_view channel_code, std::string_view partner_channels, bool adapter_flag = false);
  static std::string ReportUrl(std::string_view endpoint, std::string_view user_id, int server_id,
                               std::string_view role_name, std::int64_t role_id, std::int64_t role_level,
                               std::int64_t create_time, int type, std::string_view partner_key);
  struct ChatReport {
    std::string ip_addr, device_id, user_id;
    int server_id = 0;
    std::string role_name;
    std::int64_t role_id = 0;
    std::int64_t role_level = 0;
    std::int64_t role_gold = 0;
    int chat_type = 0;
    std::string chat_msg, chat_role;
    std::int64_t chat_time = 0;
  };
  static std::string ReportChatMsgToOVUrl(std::string_view endpoint, const ChatReport& r, std::string_view partner_key);
  // The publishing partner's chat report of one line, when the build's channel code is one of
  // the settings' partner channels or the adapter marks the build as the partner's: one signed
  // GET to the partner endpoint, whose answer is ignored. The device's address and id and the
  // account name are filled in here. False when nothing went out.
  static bool ReportChatMsgToOV(ChatReport r);

  // The chat-monitor table (JSON: channel code -> {"game", "key"}) of the build; a channel the
  // table does not list takes the adapter's own value, when it has one.
  static std::optional<std::string> IsQLGame(std::string_view channel_code, std::string_view monitor_table,
                                             std::string_view adapter_game = {});
  static std::optional<std::string> IsQLKey(std::string_view channel_code, std::string_view monitor_table,
                                            std::string_view adapter_key = {});
  // "世界" ... "喇叭" for report channel codes 1-7, else the number.
  static std::string ChatTypeWord(int type);
  struct QuilletReport {
    std::string genre = "1", game, uid;
    std::int64_t mid = 0;
    std::int64_t time = 0;
    std::string uame, mame, server;
    int type = 0;
    std::string body;
  };
  static std::string QuilletUrl(std::string_view address, const QuilletReport& r, std::string_view key);
  static constexpr std::string_view kQuilletPath = "/mobilechat.php";
  // The chat monitor's copy of one line, when the build's channel code has a game code and a
  // key: one signed GET to the monitor address, whose answer is ignored. The channel user id
  // (uid) is filled in here. False when nothing went out.
  static bool ReportChatAndMailMsgToQuillet(QuilletReport r);

  // The week's notifications from a local week day (0 Sunday) and seconds since midnight:
  // noon and 19:00 every day, 19:30 on Tuesday, Thursday and Saturday, and one in two days.
  static std::vector<LocalPushRecord> LocalPushList(int week_day, std::int64_t day_seconds, std::string_view title,
                                                    const std::vector<std::string>& texts);

  // Clears the bridge's notifications, then schedules LocalPushList's.
  static void InitLocalPush(engine::NativeBridge& bridge, int week_day, std::int64_t day_seconds,
                            std::string_view title, const std::vector<std::string>& texts);

  // Each replaces the request of its kind still in flight.
  void InitLimitInfo(HttpClient& http, std::string url, std::function<void(LimitTable)> done);
  void ReqBoolOpenGongGao(HttpClient& http, std::string url, std::function<void(std::string)> done);
  void InitChatLimitInfo(HttpClient& http, std::string url, std::function<void(ChatLimitLists)> done);
  // done(true) for an answer with ret 0.
  void ContactGm(HttpClient& http, std::string url, std::function<void(bool)> done);

 private:
  HttpRequest limit_req_;
  HttpRequest notice_req_;
  HttpRequest chat_limit_req_;
  HttpRequest gm_req_;
};
