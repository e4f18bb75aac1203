#pragma once
// What the chat input bar and the horn input do with a typed line before it goes out: a "/gm"
// line is a game-master command, a "/cmd" line belongs to the developer console; neither is
// sent as chat.
#include <cstdint>
#include <string>
#include <string_view>

struct ChatMsgInput {
  // While true, sending a message starts no channel cool-down. A chat input bar sets it to
  // IS_DEBUG when it is built.
  static bool& Is_Open_Send_CD();

  // The hidden commands of both inputs ("/gm", "/cmd", and in a development build "@qpx",
  // "@kf", "@finishDown", "@hs"): true when the line was one of those (handled here, and the
  // input is to be cleared without sending).
  static bool RouteCommandLine(std::string_view line);

  // What became of a typed line.
  enum class SendResult { Sent, Refused, Cleared };
  // The chat input's send: the channel's length limit, the command tests, the channel's
  // cool-down, the link limits and the conversion, then the line as chat. Only a line that
  // went out (or a command, or an over-long line) clears the input; only a sent line starts
  // the channel's cool-down.
  static SendResult SendTextMsg(int channel, std::string_view line, std::string_view private_name = {});
  // The channel's most characters, 60 when no table lists it.
  static int TextLimit(int channel);

  // The partner the private line goes to, set with both his role id and his name.
  static void SetPrivateTarget(std::int64_t role_id, std::string_view name);
  static std::int64_t PrivateRoleId();
  static const std::string& PrivateRoleName();
};
