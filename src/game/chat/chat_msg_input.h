#pragma once
// What the chat input bar and the horn input do with a typed line before it goes out: a "/gm"
// line is a game-master command, a "/cmd" line belongs to the developer console; neither is
// sent as chat.
#include <string_view>

struct ChatMsgInput {
  // While true, sending a message starts no channel cool-down. A chat input bar sets it to
  // IS_DEBUG when it is built.
  static bool& Is_Open_Send_CD();

  // The "/gm" and "/cmd" tests of both inputs: true when the line was one of those (handled
  // here, and the input is to be cleared without sending).
  static bool RouteCommandLine(std::string_view line);

  // The chat input's send: the channel's length limit, then the command tests, then the
  // line as chat; the input is cleared whatever happened.
  static void SendTextMsg(int channel, std::string_view line);
};
