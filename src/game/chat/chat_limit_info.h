#pragma once
// The chat limits the operator's web API gives for this run (filled through InitChatLimitInfo),
// with the client's own channel table behind them.
#include <string_view>
#include <utility>

#include "agent/agent_ms.h"

class ChatLimitInfo {
 public:
  static void Set(ChatLimitLists lists);
  static const ChatLimitLists& Get();
  static void Clear();

  // {chat level, VIP level} for a channel on the open-server day: the first band (largest day
  // first) not after the day that holds the channel; else the client's level table for the
  // channel code with VIP 0; else {0, 0}.
  static std::pair<int, int> GetChatLimitLevelByChannel(int channel, int open_day, std::string_view spid);
  // The same over the voice bands, {300, 6} for missing values and as the fallback.
  static std::pair<int, int> GetAudioLimitLevelByChannel(int channel, int open_day);
  // {open day, VIP level} to post the guild notice.
  static std::pair<int, int> GetGuildGonggaoLimit(std::string_view spid);
};
