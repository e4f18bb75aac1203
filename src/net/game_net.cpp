/*
 * Runs the game-server connection: it connects, sends messages as frames and, in Poll, reads the
 * transport, cuts frames and hands the parsed messages to the handlers registered by id.
 * Connection events and messages go through one queue in order; Poll delivers what is queued once
 * its read is done. Each connect attempt gets a new number that its items carry, so leftovers of a
 * closed or silenced connection can be skipped. Callbacks may call back into the object, which is
 * why decoder resets and the destruction of cleared handlers can be put off.
 */
#include "net/game_net.h"

#include <google/protobuf/message.h>

#include "engine/log.h"
#include "net/message_registry.h"
#include "net/operate_watch.h"
#include "net/trace.h"

namespace net {

GameNet* GameNet::Instance = nullptr;

std::string_view DisconnectReasonName(DisconnectReason reason) {
  switch (reason) {
    case DISCONNECT_REASON_SILENT_LOGIN:
      return "DISCONNECT_REASON_SILENT_LOGIN";
    case DISCONNECT_REASON_BE_DEL:
      return "DISCONNECT_REASON_BE_DEL";
    case DISCONNECT_REASON_MULTI_LOGIN:
      return "DISCONNECT_REASON_MULTI_LOGIN";
    case DISCONNECT_REASON_SERVER_UNKNOWN:
      return "DISCONNECT_REASON_SERVER_UNKNOWN";
    case DISCONNECT_REASON_RESTART:
      return "DISCONNECT_REASON_RESTART";
    case DISCONNECT_REASON_CMD_CLOSE:
      return "DISCONNECT_REASON_CMD_CLOSE";
    case DISCONNECT_REASON_CONNECT_FAILED:
      return "DISCONNECT_REASON_CONNECT_FAILED";
    case DISCONNECT_REASON_LOGIN_BACK:
      return "DISCONNECT_REASON_LOGIN_BACK";
    case DISCONNECT_REASON_NET_DISPOSE:
      return "DISCONNECT_REASON_NET_DISPOSE";
    case DISCONNECT_REASON_USEWAIGUA:
      return "DISCONNECT_REASON_USEWAIGUA";
    case DISCONNECT_REASON_CROSSLIMIT:
      return "DISCONNECT_REASON_CROSSLIMIT";
    case DISCONNECT_REASON_USER_LIMIT:
      return "DISCONNECT_REASON_USER_LIMIT";
    case DISCONNECT_REASON_ANSWER_TIMEOUT:
      return "DISCONNECT_REASON_ANSWER_TIMEOUT";
  }
  return "DISCONNECT_REASON_?";
}

// The table has an entry for each 16-bit id, so an id from a frame indexes it without a range
// check; 0 means no slot yet.
GameNet::GameNet(std::unique_ptr<Transport> transport)
    : transport_(std::move(transport)), slot_of_id_(std::size_t{1} << 16, 0) {
  if (Instance) ErrorLog("[GameNet]:Attempt to create singleton twice!");
  Instance = this;
}

GameNet::~GameNet() {
  // Instance may already point to a newer object, which then stays.
  if (Instance == this) Instance = nullptr;
}

void GameNet::SetGameServerInfo(std::string host, int port) {
  host_ = std::move(host);
  port_ = port;
}

// Only starts the attempt; a later Poll finds the outcome and tells the listener.
void GameNet::AsyncConnectGameServer(double timeout_s) {
  if (state_ != State::kIdle) {
    Log("GameNet: connect ignored, ", state_ == State::kConnected ? "already connected" : "an attempt is under way");
    return;
  }
  // Sets this attempt apart from earlier ones, whose items may still be queued.
  ++conn_;
  state_ = State::kConnecting;
  timeout_s_ = timeout_s;
  // The first Poll of the attempt sets the deadline, since the clock comes in through Poll.
  deadline_.reset();
  ResetStream();
  no_address_ = host_.empty() || port_ <= 0 || port_ > 0xFFFF;
  // The state stays kConnecting, so the next Poll reports this as a failed connect through the
  // usual path.
  if (no_address_) return;
  Log("GameNet: connecting to ", host_, ":", port_, " within ", timeout_s, " s");
  transport_->Connect(host_, static_cast<std::uint16_t>(port_));
}

// An attempt under way ends without a callback. An established connection queues its end, so the
// listener hears of it from Poll and not inside this call.
void GameNet::DisconnectGameServer(std::optional<DisconnectReason> reason, std::string detail) {
  if (state_ == State::kConnecting) {
    Log("GameNet: connect attempt abandoned");
    transport_->Close();
    state_ = State::kIdle;
    return;
  }
  if (state_ != State::kConnected) return;
  Log("GameNet: disconnect ", reason ? DisconnectReasonName(*reason) : "without reason", detail.empty() ? "" : " ",
      detail);
  EndConnection();
  // What the connection still had undelivered goes with it.
  messages_dropped_through_ = conn_;
  queue_.push_back({Item::Kind::kDisconnected, conn_, false, reason, std::move(detail)});
}

// Tells the listener nothing: whatever is still queued up to this connection's number is skipped
// on delivery.
void GameNet::CloseSilently() {
  EndConnection();
  silenced_through_ = conn_;
}

void GameNet::EndConnection() {
  transport_->Close();
  state_ = State::kIdle;
  ending_ = false;
  answer_deadline_.reset();
  partial_frame_since_.reset();
  ResetStream();
}

void GameNet::ResetStream() {
  // Poll may still have bodies from the decoder waiting for dispatch, so during a Poll the reset
  // waits for its end.
  if (polling_) stream_reset_due_ = true;
  else decoder_.Reset();
}

void GameNet::ExpectAnswer(double within_s) {
  if (state_ != State::kConnected || ending_) return;
  // now_ is the time of the latest Poll, so the wait counts from there.
  const double deadline = now_ + within_s;
  // The earlier deadline wins: with 12 pending, a call at 5 for 10 s would give 15 and changes
  // nothing.
  if (answer_deadline_ && *answer_deadline_ <= deadline) return;
  answer_deadline_ = deadline;
  answer_within_s_ = within_s;
}

// Closes a connection whose awaited answer is overdue or whose current frame has stayed incomplete
// too long. An overdue answer is tested first, so it gives the detail when both apply.
void GameNet::CheckSilence(double now) {
  const char* detail = nullptr;
  if (answer_deadline_ && now >= *answer_deadline_) {
    detail = "no answer in time";
    Log("GameNet: no answer within ", answer_within_s_, " s, closing the connection");
  } else if (partial_frame_since_ && now - *partial_frame_since_ >= kIncompleteFrameTimeout) {
    detail = "frame incomplete too long";
    Log("GameNet: a frame stayed incomplete for ", kIncompleteFrameTimeout, " s (", decoder_.buffered(),
        " bytes), closing the connection");
  } else {
    return;
  }
  transport_->Close();
  // The state stays kConnected until the queued end is delivered, so messages ahead of it are
  // still dispatched; this flag stops further reads meanwhile.
  ending_ = true;
  queue_.push_back({Item::Kind::kEnded, conn_, false, DISCONNECT_REASON_ANSWER_TIMEOUT, detail});
}

GameNet::Slot* GameNet::FindSlot(std::uint16_t id) {
  const std::uint16_t n = slot_of_id_[id];
  // Positions are stored plus one, which leaves 0 free for "none": the first slot is stored as 1.
  return n ? &slots_[n - 1] : nullptr;
}

// Adding a slot may move slots_, so pointers and references to slots taken earlier must not be
// used after this.
GameNet::Slot& GameNet::MakeSlot(std::uint16_t id) {
  if (Slot* slot = FindSlot(id)) return *slot;
  slots_.emplace_back();
  slot_of_id_[id] = static_cast<std::uint16_t>(slots_.size());
  Slot& slot = slots_.back();
  // RegisterMsgOperate and Dispatch look the id up before they come here, so a type is found.
  slot.type = MessageRegistry::Linked().Find(id);
  return slot;
}

namespace {
OperateWatch& Watch() {
  static OperateWatch watch;
  return watch;
}
}  // namespace

void WatchOperates(OperateWatch watch) { Watch() = std::move(watch); }

void GameNet::RegisterMsgOperate(int msg_id, MsgOperate fn, const google::protobuf::Descriptor* as) {
  if (!fn) return;
  // No frame carries another id; a slot per registry entry keeps the count within 16 bits.
  const MessageType* t = msg_id < 0 || msg_id > 0xFFFF ? nullptr : MessageRegistry::Linked().Find(msg_id);
  if (!t) {
    ErrorLog("GameNet: no message has id ", msg_id, "; handler not registered");
    return;
  }
  // A handler that casts to its message type relies on this: an id carrying another type is
  // refused at registration, not at the first message.
  if (as && t->descriptor != as) {
    ErrorLog("GameNet: id ", msg_id, " carries ", t->descriptor->full_name(), ", not ", as->full_name(),
             "; handler not registered");
    return;
  }
  // Held by pointer, so a running handler stays where it is when a registration grows the list.
  MakeSlot(static_cast<std::uint16_t>(msg_id)).operates.push_back(std::make_unique<MsgOperate>(std::move(fn)));
  if (Watch()) Watch()(msg_id);
}

void GameNet::ClearMsgOperates() {
  for (Slot& slot : slots_) {
    if (dispatching_) {
      // The handler running now may be the caller; destroying it here would pull its captures
      // away, so it lives on in retired_.
      for (auto& fn : slot.operates) retired_.push_back(std::move(fn));
    }
    slot.operates.clear();
  }
}

bool GameNet::Send(const google::protobuf::Message& msg, int net_id) {
  const MessageType* t = MessageRegistry::Linked().Find(msg.GetDescriptor());
  if (!t) {
    ErrorLog("GameNet: ", msg.GetTypeName(), " has no msg_id, not sent");
    return false;
  }
  const std::string& name = t->descriptor->name();
  if (t->direction != Direction::kClientToServer) {
    ErrorLog("GameNet: ", name, " is not a client message, not sent");
    return false;
  }
  if (state_ != State::kConnected) {
    Log("GameNet: not connected, ", name, " dropped");
    return false;
  }
  // -1 means whichever connection is current. Another number must match, so a message meant for a
  // lost connection does not go out on its successor.
  if (net_id != -1 && net_id != conn_) {
    Log("GameNet: connection ", net_id, " is gone, ", name, " dropped");
    return false;
  }
  // This also caches the sizes that SerializeWithCachedSizesToArray uses below, so the message
  // must not change in between.
  const std::size_t size = msg.ByteSizeLong();
  // The frame length includes the 2-byte id, so the largest body is 1048574 bytes.
  if (size > kMaxFrameLength - 2) {
    ErrorLog("GameNet: ", name, " body of ", size, " bytes is too long, not sent");
    return false;
  }
  // Header and body in the reused buffer.
  outbox_.resize(kFrameHeaderSize + size);
  const auto length = static_cast<std::uint32_t>(size + 2);
  const auto id = static_cast<std::uint16_t>(t->id);
  auto* p = reinterpret_cast<unsigned char*>(outbox_.data());
  p[0] = static_cast<unsigned char>(length >> 24);
  p[1] = static_cast<unsigned char>(length >> 16);
  p[2] = static_cast<unsigned char>(length >> 8);
  p[3] = static_cast<unsigned char>(length);
  p[4] = static_cast<unsigned char>(id >> 8);
  p[5] = static_cast<unsigned char>(id);
  msg.SerializeWithCachedSizesToArray(p + kFrameHeaderSize);
  if (!transport_->Write(outbox_)) {
    Log("GameNet: connection closing, ", name, " dropped");
    return false;
  }
  DebugLog("GameNet send ", name, "(", t->id, ")", BodyAtTrace{msg});
  return true;
}

void GameNet::Poll(double now) {
  // A callback that calls Poll again must not read into the decoder or deliver the queue a second
  // time.
  if (polling_) return;
  polling_ = true;
  now_ = now;
  // This read's messages: queue_[messages_from, messages_to), all of connection conn_.
  std::size_t messages_from = 0, messages_to = 0;
  // A handler may start a new connection and change conn_; the messages of this read still belong
  // to the number kept here.
  const int read_conn = conn_;
  if (state_ != State::kIdle && !ending_) {
    // Straight into the decoder, saving a copy; the bytes go nowhere without a connection.
    std::string& in = decoder_.Input();
    const std::size_t had = in.size();
    const TransportPoll r = transport_->Poll(now, in);
    if (state_ == State::kConnecting) {
      if (!deadline_) deadline_ = now + timeout_s_;
      bool ended = true;
      bool ok = false;
      if (no_address_) {
        Log("GameNet: connect failed, no game server address");
      } else if (r.connected) {
        // Tested ahead of the deadline, so a connect that succeeds in the very Poll where time
        // runs out still counts.
        ok = true;
        Log("GameNet: connected to ", host_, ":", port_);
      } else if (r.connect_failed) {
        Log("GameNet: connect to ", host_, ":", port_, " failed: ", r.error);
      } else if (now >= *deadline_) {
        Log("GameNet: connect to ", host_, ":", port_, " timed out after ", timeout_s_, " s");
        transport_->Close();
      } else {
        ended = false;
      }
      if (ended) {
        state_ = ok ? State::kConnected : State::kIdle;
        queue_.push_back({Item::Kind::kConnected, conn_, ok, std::nullopt, {}});
      }
    }
    // Not an else: bytes that arrive together with the connect are cut in the same Poll, behind
    // the queued kConnected item.
    if (state_ == State::kConnected) {
      if (in.size() != had) {
        bool arrived = false;
        for (;;) {
          std::uint16_t id = 0;
          std::string_view body;
          const auto res = decoder_.Next(id, body);
          if (res == FrameDecoder::Result::kFrame) {
            // Built in place: a message item never carries a detail.
            if (messages_to == 0) messages_from = queue_.size();
            messages_to = queue_.size() + 1;
            Item& m = queue_.emplace_back();
            m.kind = Item::Kind::kMessage;
            m.conn = conn_;
            m.id = id;
            m.body = body;
            arrived = true;
            continue;
          }
          if (res == FrameDecoder::Result::kError) {
            ErrorLog("GameNet: ", decoder_.error(), ", closing the connection");
            transport_->Close();
            ending_ = true;
            // Frames cut before the bad length are already queued, so they are delivered ahead of
            // this end.
            queue_.push_back({Item::Kind::kEnded, conn_, false, DISCONNECT_REASON_NET_DISPOSE, decoder_.error()});
          }
          break;
        }
        // A whole frame of whatever id counts as the answer; a partial one does not.
        if (arrived) answer_deadline_.reset();
        // Bytes left over belong to a frame begun in this read, or to the one still pending.
        if (decoder_.buffered() == 0) partial_frame_since_.reset();
        else if (arrived || !partial_frame_since_) partial_frame_since_ = now;
      }
      // Comes after the cutting, so messages that arrived with the close are delivered before the
      // listener hears of it.
      if (!ending_ && r.closed) {
        Log("GameNet: connection dropped: ", r.error);
        ending_ = true;
        queue_.push_back({Item::Kind::kEnded, conn_, false, std::nullopt, {}});
      }
      // Also runs when no bytes came, since a silent server shows only in such Polls.
      if (!ending_ && (answer_deadline_ || partial_frame_since_)) CheckSilence(now);
    } else {
      // Not connected, so bytes that came with this read are cut off again.
      in.resize(had);
    }
  }
  // Items queued by the handlers below wait for the next frame.
  const std::size_t n = queue_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= messages_from && i < messages_to) {
      // Read before the dispatch: a handler may queue items, which moves the queue.
      const Item& at = queue_[i];
      // Tested for each message, since a handler earlier in this loop may have closed or silenced
      // the connection.
      if (read_conn > silenced_through_ && read_conn > messages_dropped_through_) Dispatch(at.id, at.body);
      continue;
    }
    // Moved out first: a callback that queues an item may move the queue's storage.
    Item item = std::move(queue_[i]);
    Deliver(item);
  }
  if (n > 0) queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
  if (stream_reset_due_) {
    stream_reset_due_ = false;
    // The bodies of this Poll are done with, and the next read must not append to the old
    // connection's bytes.
    decoder_.Reset();
  }
  polling_ = false;
}

void GameNet::Deliver(Item& item) {
  if (item.conn <= silenced_through_) return;
  switch (item.kind) {
    case Item::Kind::kConnected: {
      // A copy: the callback may replace the listener.
      auto fn = listener_.connected;
      if (fn) fn(item.ok);
      break;
    }
    case Item::Kind::kEnded:
      // A callback may have closed this connection or begun another since the item was queued;
      // then this end is out of date and is not reported.
      if (item.conn != conn_ || state_ != State::kConnected) break;
      // Back to kIdle before the callback, so the listener can start a new connect from inside it.
      EndConnection();
      [[fallthrough]];
    case Item::Kind::kDisconnected: {
      auto fn = listener_.disconnected;
      if (fn) fn(item.reason, item.detail);
      break;
    }
    case Item::Kind::kMessage:
      if (item.conn > messages_dropped_through_) Dispatch(item.id, item.body);
      break;
  }
}

void GameNet::Dispatch(std::uint16_t id, std::string_view body) {
  // The steady path: the slot by id holds the reused message and the handlers. Its message is
  // made once the id was found to be a server message, so it stands for that check.
  const std::uint16_t n = slot_of_id_[id];
  Slot* slot = n ? &slots_[n - 1] : nullptr;
  if (!slot || !slot->message) {
    const MessageType* t = slot ? slot->type : MessageRegistry::Linked().Find(id);
    if (!t) {
      ErrorLog("GameNet: unknown message id ", id, " (", body.size(), " bytes), dropped");
      return;
    }
    // An id that only the client sends gets no message object, so it takes this check each time it
    // arrives.
    if (t->direction != Direction::kServerToClient) {
      ErrorLog("GameNet: ", t->descriptor->name(), "(", id, ") is a client message, dropped");
      return;
    }
    if (!slot) slot = &MakeSlot(id);
    slot->message.reset(google::protobuf::MessageFactory::generated_factory()->GetPrototype(t->descriptor)->New());
  }
  // Held by pointer and by number: a handler may register a new id, which moves the slots.
  google::protobuf::Message* msg = slot->message.get();
  const MessageType& type = *slot->type;
  const std::size_t at = static_cast<std::size_t>(slot - slots_.data());
  // Parsing clears the reused message first, so no field of the previous one is left. A handler
  // must copy what it wants to keep beyond its call.
  if (!msg->ParseFromArray(body.data(), static_cast<int>(body.size()))) {
    ErrorLog("GameNet: ", type.descriptor->name(), "(", id, ") body of ", body.size(),
             " bytes does not parse, dropped");
    return;
  }
  // The name is looked up only for a line that is written.
  const bool debug = engine::logging::Enabled(engine::logging::Level::Debug);
  if (debug) DebugLog("GameNet recv ", type.descriptor->name(), "(", id, ")", BodyAtTrace{*msg});
  // Above 0, this makes ClearMsgOperates park handlers instead of destroying them.
  ++dispatching_;
  // The size is read afresh each round: a handler added for this id during the loop also gets this
  // message, and clearing ends the loop.
  for (std::size_t i = 0;; ++i) {
    // Looked up each time: a handler may register or clear handlers.
    const auto& operates = slots_[at].operates;
    if (i >= operates.size()) {
      if (i == 0 && debug) DebugLog("GameNet: no handler for ", type.descriptor->name());
      break;
    }
    (*operates[i])(*msg);
  }
  // No handler is running any more, so the parked ones can be destroyed.
  if (--dispatching_ == 0) retired_.clear();
}

}  // namespace net
