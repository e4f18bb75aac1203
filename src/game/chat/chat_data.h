#pragma once
// The chat messages the client holds, per channel and in one list of every channel but the
// horn, and the partners the player chatted with lately.
#include <cstdint>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "game/chat/chat_msg_info.h"
#include "runtime/singleton_slot.h"

class ChatData : public Singleton<ChatData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChatData]:Attempt to create singleton twice!";
  // Each list keeps this many of its latest messages.
  static constexpr std::size_t kMaxListSize = 200;

  ChatData();

  // A record with every field zero or empty.
  static ChatMsgInfo CreateMsgInfo() { return {}; }
  // Whether the main role may send this kind of content on the channel: the web API's level and
  // VIP limits (voice: its own, level 300 and VIP 6 without them), passed by game masters and
  // the ignore switch. A refusal floats the level (and VIP) asked for.
  static bool ExamineChannelRule(int channel, int content_type = CHAT_CONTENT_TYPE::TEXT);
  // Gives the record the next message id and stores it; answers the stored copy.
  const ChatMsgInfo& AddChannelMsg(ChatMsgInfo record);

  // Empty for a channel without messages.
  const std::deque<ChatMsgInfo>& GetChannelList(int channel) const;
  const std::deque<ChatMsgInfo>& GetAllList() const { return all_; }
  // Latest first, each sender once.
  const std::vector<std::int64_t>& GetRecentPartners() const { return recent_; }

  // While true the channels' level and VIP requirements do not apply.
  bool is_ignore_limit = false;

 private:
  std::int64_t next_msg_id_ = 1;
  std::map<int, std::deque<ChatMsgInfo>> channels_;
  std::deque<ChatMsgInfo> all_;
  std::vector<std::int64_t> recent_;
};
