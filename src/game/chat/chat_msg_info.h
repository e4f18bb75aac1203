#pragma once
// One chat message as the client keeps it, and the channel and content numbers it carries.
#include <cstdint>
#include <string>

// Chat channels (numbers ours until the chat messages fix them).
namespace CHANNEL_TYPE {
inline constexpr int SYSTEM = 0;
inline constexpr int WORLD = 1;
inline constexpr int SPEAKER = 2;  // the horn
inline constexpr int GUILD = 3;
}  // namespace CHANNEL_TYPE

namespace CHAT_CONTENT_TYPE {
inline constexpr int TEXT = 0;
inline constexpr int AUDIO = 1;  // the content is a voice file name
}  // namespace CHAT_CONTENT_TYPE

struct ChatMsgInfo {
  std::int64_t msg_id = 0;
  int channel_type = 0;
  int content_type = 0;
  std::string content;
  std::int64_t from_uid = 0;
  std::string username;
  double send_time = 0;
  bool operator==(const ChatMsgInfo&) const = default;
};
