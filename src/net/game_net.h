#pragma once
// The game-server connection: one attempt at a time, frames in and out, received messages
// dispatched to their handlers from Poll, once per frame. Every report to the listener and
// every handler call comes from Poll, never from inside the call that caused it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/frame.h"
#include "net/transport.h"

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

namespace net {

struct MessageType;

// Why the connection ended; the login road chooses its alert by it. No reason is a plain drop.
enum DisconnectReason : int {
  DISCONNECT_REASON_SILENT_LOGIN = 1,
  DISCONNECT_REASON_BE_DEL,
  DISCONNECT_REASON_MULTI_LOGIN,
  DISCONNECT_REASON_SERVER_UNKNOWN,
  DISCONNECT_REASON_RESTART,
  DISCONNECT_REASON_CMD_CLOSE,
  DISCONNECT_REASON_CONNECT_FAILED,
  DISCONNECT_REASON_LOGIN_BACK,
  DISCONNECT_REASON_NET_DISPOSE,
  DISCONNECT_REASON_USEWAIGUA,
  DISCONNECT_REASON_CROSSLIMIT,
  DISCONNECT_REASON_USER_LIMIT,
  // The server went quiet: an awaited answer, or the rest of a frame, did not come in time.
  DISCONNECT_REASON_ANSWER_TIMEOUT,
};

// A frame begun and not finished within this many seconds ends the connection.
inline constexpr double kIncompleteFrameTimeout = 15;

std::string_view DisconnectReasonName(DisconnectReason reason);

// The game layer turns these into GAME_SERVER_CONNECTED and GAME_SERVER_DISCONNECTED.
struct GameNetListener {
  // Once per attempt.
  std::function<void(bool ok)> connected;
  // Exactly once per connection that was reported connected; detail may be empty.
  std::function<void(std::optional<DisconnectReason> reason, const std::string& detail)> disconnected;
};

class GameNet {
 public:
  using enum DisconnectReason;
  using MsgOperate = std::function<void(const google::protobuf::Message&)>;

  static GameNet* Instance;

  explicit GameNet(std::unique_ptr<Transport> transport);
  ~GameNet();
  GameNet(const GameNet&) = delete;
  GameNet& operator=(const GameNet&) = delete;

  void SetListener(GameNetListener listener) { listener_ = std::move(listener); }

  void SetGameServerInfo(std::string host, int port);
  // One attempt (resolve, then each address) that must succeed within timeout_s seconds of
  // the clock passed to Poll, counted from the first Poll after this call. The result comes
  // from a later Poll. Ignored with a log line while connected or connecting.
  void AsyncConnectGameServer(double timeout_s);
  // Closes the connection and reports it with this reason; an attempt under way is abandoned
  // without any report.
  void DisconnectGameServer(std::optional<DisconnectReason> reason, std::string detail = {});
  // Closes without any report, and drops reports not yet delivered (the restart).
  void CloseSilently();

  bool IsGameServerConnected() const { return state_ == State::kConnected; }
  bool IsGameServerInAsyncConnect() const { return state_ == State::kConnecting; }
  // The id of the current connection, -1 without one.
  int GetGameServerNetId() const { return IsGameServerConnected() ? conn_ : -1; }

  // The server must send something within `within_s` seconds of the latest Poll's clock, or the
  // connection ends with DISCONNECT_REASON_ANSWER_TIMEOUT. Any complete frame that arrives
  // clears it; an earlier deadline already set stays. Ignored without a connection.
  void ExpectAnswer(double within_s);

  // Handlers of one message id run in registration order. Given `as`, the handler is kept only
  // when the id's messages are of that type, so it may take the message as one without a check.
  void RegisterMsgOperate(int msg_id, MsgOperate fn, const google::protobuf::Descriptor* as = nullptr);
  // Forgets every handler (the layer that registered them is gone).
  void ClearMsgOperates();

  // Sends on the connection `net_id` (-1: the current one). Without that connection, or for a
  // message that is not a client message with an id, logs and drops.
  bool Send(const google::protobuf::Message& msg, int net_id = -1);

  // Once per frame.
  void Poll(double now);

 private:
  enum class State { kIdle, kConnecting, kConnected };

  struct Item {
    // kEnded: the stream ended (peer close, bad frame). It ends the connection only when
    // delivered, after the messages that came before it, unless a handler of one of those
    // already closed it with a reason of its own.
    enum class Kind { kConnected, kDisconnected, kEnded, kMessage } kind;
    int conn = 0;
    bool ok = false;
    std::optional<DisconnectReason> reason;
    std::string detail;
    // kMessage: the id, and the body where the decoder holds it until the Poll ends.
    std::uint16_t id = 0;
    std::string_view body{};
  };

  // What one message id needs on the steady path: its type, the instance it is decoded into
  // (reused), and its handlers. A handler is boxed so that registering more while it runs
  // never moves it.
  struct Slot {
    const MessageType* type = nullptr;
    std::unique_ptr<google::protobuf::Message> message;
    std::vector<std::unique_ptr<MsgOperate>> operates;
  };

  void EndConnection();
  // Empties the decoder, after the Poll under way when there is one.
  void ResetStream();
  // Ends the connection with the answer timeout once a deadline has passed.
  void CheckSilence(double now);
  void Deliver(Item& item);
  void Dispatch(std::uint16_t id, std::string_view body);
  Slot* FindSlot(std::uint16_t id);
  Slot& MakeSlot(std::uint16_t id);

  std::unique_ptr<Transport> transport_;
  GameNetListener listener_;
  std::string host_;
  int port_ = 0;
  State state_ = State::kIdle;
  int conn_ = 0;  // id of the latest attempt; attempts count up
  double timeout_s_ = 0;
  std::optional<double> deadline_;
  bool no_address_ = false;  // the attempt fails at the next Poll
  bool ending_ = false;      // the stream ended; its kEnded item is queued
  bool polling_ = false;
  double now_ = 0;  // the latest Poll's clock
  std::optional<double> answer_deadline_;
  double answer_within_s_ = 0;
  std::optional<double> partial_frame_since_;
  FrameDecoder decoder_;
  // Set when a handler ends the stream during a Poll: the decoder, whose buffer holds that
  // Poll's bodies, is emptied when the Poll ends.
  bool stream_reset_due_ = false;
  std::string outbox_;
  std::vector<Item> queue_;
  // Undelivered items of connections up to these ids are skipped: messages once the client
  // closed the connection, everything once it closed silently.
  int messages_dropped_through_ = 0;
  int silenced_through_ = 0;
  // Slot number + 1 by message id (0: none yet).
  std::vector<std::uint16_t> slot_of_id_;
  std::vector<Slot> slots_;
  // Handlers cleared while a dispatch runs live until it returns.
  std::vector<std::unique_ptr<MsgOperate>> retired_;
  int dispatching_ = 0;
};

}  // namespace net

using GameNet = net::GameNet;
using DisconnectReason = net::DisconnectReason;
using GameNetListener = net::GameNetListener;
