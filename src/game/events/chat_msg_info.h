#pragma once
// One chat message as the client keeps it, and the channel and content numbers it carries.
#include <cstdint>
#include <optional>
#include <string>

#include "game/events/chat_types.h"

struct ChatMsgInfo {
  std::int64_t msg_id = 0;
  int channel_type = 0;
  int content_type = 0;
  std::string content;
  std::int64_t from_uid = 0;
  std::string username;
  double send_time = 0;  // epoch seconds; of a help request, when it was asked
  int sex = 0;
  int flag = 0;  // bit 0: drawn with the sender's mark
  int zhuansheng = 0;
  int vip_lv = 0;
  int super_vip_lv = 0;
  std::optional<int> personalization_qipao;
  std::optional<int> personalization_head;
  int sbk_occupation = 0;
  std::int64_t identifying_code = 0;
  int camp_id = 0;
  int camp_occupation = 0;
  int tips_type = 0;
  std::optional<double> nowServerTime;
  std::optional<std::string> send_time_str;
  std::optional<std::string> to_name;  // only on the own private echo
  std::optional<std::int64_t> role_id;
  std::optional<int> helpIdx;
  // Of a horn line: SPEAKER_TYPE and the shouter's server.
  int speaker_type = 0;
  int server_id = 0;
  // Display fields of the readers.
  std::optional<int> nowPosIndex;
  bool operator==(const ChatMsgInfo&) const = default;
};

// A boss help request as the server broadcasts it.
struct ChatHelpRequest {
  int scene_id = 0;
  int posX = 0;
  int posY = 0;
  int helpIdx = 0;
  std::int64_t send_time = 0;  // epoch seconds
  int channel_type = 0;
  std::int64_t role_id = 0;
  std::string name;
  int sex = 0;
  int vip_lv = 0;
  int super_vip_lv = 0;
  std::optional<int> personalization_qipao;
  std::optional<int> personalization_head;
};
