#pragma once
// The client's own chat and social limits by channel code: each reader answers the row of the
// code, else the table's `default` row; nothing (one log line) when the table has neither or
// is not loaded. The chat and guild features pass the build's code (`GetSpid`).
#include <map>
#include <optional>
#include <string_view>
#include <vector>

// Chat channel number -> seconds between two messages on it.
struct ChatSendInterval {
  int time = 0;
  std::optional<int> vipIgnoreTime;  // from this VIP grade the interval is 0
};

// Role level needed to speak, per chat channel number, on open-server days first..last.
struct ChatLevelBand {
  int first_day = 0;
  int last_day = 0;
  std::map<int, int> channels;
  bool Holds(int open_day) const { return first_day <= open_day && open_day <= last_day; }
};

// A wait (seconds) that VIP grades from vipIgnoreTime skip.
struct ChatWaitLimit {
  int time = 0;
  int vipIgnoreTime = 0;
};

// Least open-server day and VIP grade to post the guild notice.
struct GuildNoticeLimit {
  int openday = 0;
  int vip = 0;
};

std::optional<std::map<int, ChatSendInterval>> GetChatTimeLimitCfg(std::string_view spid);
std::optional<std::vector<ChatLevelBand>> GetChatLimitCfg(std::string_view spid);
// Chat channel number -> most characters one message may hold.
std::optional<std::map<int, int>> GetTextLimitCfg(std::string_view spid);
std::optional<ChatWaitLimit> GetPrivateChatChangeLimitCfg(std::string_view spid);
std::optional<ChatWaitLimit> GetRequestFriendAddLimitCfg(std::string_view spid);
std::optional<GuildNoticeLimit> GetSendGuildGonggaoLimitCfg(std::string_view spid);
