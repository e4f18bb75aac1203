/*
 * Plays a scenario to TCP clients on the loopback address. Listen opens a port and Accept makes a
 * Connection for each client, which first gets the pushes of its listener. After that, bytes read
 * become frames, frames become messages, Match picks the rules, and their steps run on tracks that
 * send, wait or close. The connections share the scenario, the log, the environment and the
 * remaining rule hits. There are no locks, so handlers and calls into the server must not run at
 * the same time.
 */
#include "game_server.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <array>
#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "net/frame.h"
#include "net/message_registry.h"
#include "net/trace.h"

namespace devserver {

namespace pb = google::protobuf;
using asio::ip::tcp;
using nlohmann::json;

// Kept alive by the handlers of its pending reads, writes and timers, each holding a shared
// pointer; the server's map holds only a weak one. It ends in two stages: closing_ starts no more
// steps but lets queued frames out, and closed_ means the socket is shut.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(GameServer& server, tcp::socket socket, std::string listener, int id)
      : server_(server), socket_(std::move(socket)), listener_(std::move(listener)), id_(id) {
    // Enqueue and RunSteps rely on this first track being there; it is not removed while the
    // connection lives.
    tracks_.push_back(std::make_unique<Track>(server.io_));
  }

  void Start() {
    Log({{"event", "connect"}});
    // Pushes answer no message, so their request is null.
    for (const Push& push : server_.scenario_.pushes) {
      if (push.listener == listener_) Enqueue(push.steps, nullptr);
    }
    Read();
  }

  // Closes at once, dropping what is still queued.
  void Shutdown(const std::string& by) {
    // A failed read, a failed write and a close step can all lead here; the first one wins, and
    // the log gets a single close line.
    if (closed_) return;
    closed_ = true;
    for (auto& t : tracks_) {
      t->steps.clear();
      t->timer.cancel();
    }
    out_.clear();
    asio::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    Log({{"event", "close"}, {"by", by}});
    server_.connections_.erase(id_);
  }

 private:
  // The step points into the scenario, whose steps must stay in place while queued. The request is
  // shared, so after a delay the step still sees the message that matched, even if newer ones have
  // come.
  struct Pending {
    const Step* step;
    std::shared_ptr<const pb::Message> request;
  };
  // Steps run in order, a delay holding back the rest of its track. The first track is the
  // connection's own; an `apart` rule runs on a track of its own, dropped once it has run.
  struct Track {
    explicit Track(asio::io_context& io) : timer(io) {}
    std::deque<Pending> steps;
    asio::steady_timer timer;
    bool waiting = false;
  };

  void Log(json line) {
    line["listener"] = listener_;
    line["conn"] = id_;
    server_.log_.Write(line);
  }

  void Error(const std::string& reason) { Log({{"event", "error"}, {"reason", reason}}); }

  void Read() {
    socket_.async_read_some(asio::buffer(buf_), [self = shared_from_this()](const asio::error_code& ec, std::size_t n) {
      if (self->closed_) return;
      if (ec) {
        self->Shutdown("client");
        return;
      }
      self->decoder_.Feed(std::string_view(self->buf_.data(), n));
      // The next read starts only once these frames are handled, so there is one read at a time
      // and buf_ is not overwritten while in use.
      if (self->TakeFrames() && !self->closed_) self->Read();
    });
  }

  // False once the client's bytes made the connection close.
  bool TakeFrames() {
    net::Frame frame;
    // One read may bring several frames or only part of one, so this goes on until the decoder
    // needs more bytes.
    while (!closed_) {
      switch (decoder_.Next(frame)) {
        case net::FrameDecoder::Result::kNeedMore:
          return true;
        case net::FrameDecoder::Result::kError:
          Error(decoder_.error());
          Shutdown("server");
          return false;
        case net::FrameDecoder::Result::kFrame:
          if (!OnFrame(frame)) {
            Shutdown("server");
            return false;
          }
          break;
      }
    }
    return false;
  }

  // False makes TakeFrames close the connection: for an unknown id, a message of the wrong
  // direction or a body that does not parse. A message no rule matches is only logged.
  bool OnFrame(const net::Frame& frame) {
    const net::MessageType* type = net::MessageRegistry::Linked().Find(frame.id);
    if (!type) {
      Error("unknown message id " + std::to_string(frame.id));
      return false;
    }
    if (type->direction != net::Direction::kClientToServer) {
      Error(type->descriptor->name() + " is not a client message");
      return false;
    }
    std::shared_ptr<pb::Message> msg(pb::MessageFactory::generated_factory()->GetPrototype(type->descriptor)->New());
    if (!msg->ParseFromString(frame.body)) {
      Error("body of " + type->descriptor->name() + " does not parse");
      return false;
    }
    // Stored before matching, so conditions and ${last...} placeholders on this type see this very
    // message.
    last_[type->descriptor->name()] = msg;
    const std::vector<const Rule*> rules = server_.Match(listener_, *msg, Earlier());
    json line = {{"dir", "in"}, {"msg", type->descriptor->name()}, {"fields", net::MaskedShortText(*msg)}};
    line["rule_line"] = rules.empty() ? json(nullptr) : json(rules[0]->line);
    if (!rules.empty()) {
      line["rule_file"] = std::filesystem::path(rules[0]->file).filename().string();
      json also = json::array();
      for (std::size_t i = 1; i < rules.size(); ++i) {
        also.push_back(std::filesystem::path(rules[i]->file).filename().string() + ":" +
                       std::to_string(rules[i]->line));
      }
      if (!also.empty()) line["also"] = std::move(also);
    }
    Log(std::move(line));
    // After the log line, so the incoming message stands before its answers in the log.
    for (const Rule* r : rules) Enqueue(r->steps, msg, r->apart);
    return true;
  }

  // The function holds a bare `this` and must not outlive the connection.
  std::function<const pb::Message*(std::string_view)> Earlier() const {
    return [this](std::string_view type) -> const pb::Message* {
      auto it = last_.find(type);
      return it == last_.end() ? nullptr : it->second.get();
    };
  }

  void Enqueue(const std::vector<Step>& steps, std::shared_ptr<const pb::Message> request, bool apart = false) {
    if (closing_) return;
    if (apart) tracks_.push_back(std::make_unique<Track>(server_.io_));
    Track* track = apart ? tracks_.back().get() : tracks_.front().get();
    for (const Step& s : steps) track->steps.push_back({&s, request});
    // Does nothing while the track waits; its timer then picks up the new steps too.
    RunSteps(track);
  }

  // With the steps send, delay 2, send, the first message goes out, the timer is set and the call
  // returns; the handler calls back in two seconds later for the second. Other tracks carry on
  // meanwhile.
  void RunSteps(Track* track) {
    while (!track->waiting && !closing_ && !closed_ && !track->steps.empty()) {
      const Pending p = track->steps.front();
      track->steps.pop_front();
      switch (p.step->kind) {
        case Step::Kind::kSend:
          Send(*p.step, p.request.get());
          break;
        case Step::Kind::kDelay:
          track->waiting = true;
          track->timer.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
              std::chrono::duration<double>(p.step->delay)));
          track->timer.async_wait([self = shared_from_this(), track](const asio::error_code& ec) {
            if (ec || self->closed_) return;
            track->waiting = false;
            self->RunSteps(track);
          });
          return;
        case Step::Kind::kClose:
          closing_ = true;
          // Drops the steps still to come on every track, but not the frames in out_. If a write
          // is under way, WriteNext shuts the connection once out_ is empty.
          for (auto& t : tracks_) t->steps.clear();
          if (!writing_) Shutdown("server");
          return;
      }
    }
    // An apart track that has run to its end goes (its timer is idle, no wait refers to it).
    if (!track->waiting && track->steps.empty() && track != tracks_.front().get()) {
      // `track` dangles after this, so nothing below may use it.
      std::erase_if(tracks_, [track](const std::unique_ptr<Track>& t) { return t.get() == track; });
    }
  }

  void Send(const Step& step, const pb::Message* request) {
    std::string why;
    // Values are taken when the step runs, not when the rule matched, so after a delay the time
    // and the ${last...} messages are those of the moment of sending.
    Values values = server_.env_.At(request);
    values.earlier = Earlier();
    const auto text = Expand(step.body, values, why);
    std::unique_ptr<pb::Message> msg(pb::MessageFactory::generated_factory()->GetPrototype(step.type)->New());
    // A body that fails to expand or parse costs only this message; the error is logged and the
    // track goes on.
    if (!text || !pb::TextFormat::ParseFromString(*text, msg.get())) {
      Error("scenario line " + std::to_string(step.line) + ": " + step.type->name() +
            " not sent: " + (text ? "body does not parse: " + *text : why));
      return;
    }
    // Done on the parsed message, so numbers that came from placeholders are replaced as well.
    if (step.extreme) SetNumbersAt(*msg, *step.extreme);
    std::string body;
    msg->SerializeToString(&body);
    // The limit counts two bytes besides the body, so the longest body sent is kMaxFrameLength -
    // 2.
    if (body.size() + 2 > net::kMaxFrameLength) {
      Error(step.type->name() + " of " + std::to_string(body.size()) + " bytes not sent");
      return;
    }
    Log({{"dir", "out"}, {"msg", step.type->name()}, {"fields", net::MaskedShortText(*msg)}});
    out_.push_back(net::EncodeFrame(static_cast<std::uint16_t>(step.id), body));
    WriteNext();
  }

  // Keeps to one write at a time, since overlapping async_write calls could mix their bytes. Send
  // calls it after queueing, and each finished write calls it for the next frame.
  void WriteNext() {
    if (writing_ || closed_) return;
    if (out_.empty()) {
      if (closing_) Shutdown("server");
      return;
    }
    writing_ = true;
    // The buffer only points at the front string, so the handler pops it after the write;
    // push_back on a deque leaves it where it is.
    asio::async_write(socket_, asio::buffer(out_.front()),
                      [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                        self->writing_ = false;
                        // Shutdown has emptied out_ by then, so pop_front must not be reached.
                        if (self->closed_) return;
                        if (ec) {
                          self->Shutdown("client");
                          return;
                        }
                        self->out_.pop_front();
                        self->WriteNext();
                      });
  }

  GameServer& server_;
  tcp::socket socket_;
  std::vector<std::unique_ptr<Track>> tracks_;
  std::string listener_;
  int id_;
  std::array<char, 8192> buf_{};
  net::FrameDecoder decoder_;
  std::deque<std::string> out_;
  // The last message of each type the client sent, for ${last...}.
  std::map<std::string, std::shared_ptr<const pb::Message>, std::less<>> last_;
  bool writing_ = false;
  bool closing_ = false;
  bool closed_ = false;
};

GameServer::GameServer(asio::io_context& io, const Scenario& scenario, const Environment& env, ProtoLog& log)
    : io_(io), scenario_(scenario), env_(env), log_(log) {
  // One counter per rule at the same index, empty when the rule has no limit. The counters belong
  // to the server, so a hit used by one client is gone for all.
  for (const Rule& r : scenario_.rules) hits_left_.push_back(r.hits);
}

GameServer::~GameServer() { Close(); }

// Port 0 lets the system choose; the return value is the port really bound.
std::optional<int> GameServer::Listen(const std::string& name, int port, std::string& error) {
  if (port < 0 || port > 65535) {
    error = name + " port " + std::to_string(port) + " out of range";
    return std::nullopt;
  }
  auto l = std::make_unique<Listener>(Listener{name, tcp::acceptor(io_)});
  asio::error_code ec;
  const tcp::endpoint at(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port));
  l->acceptor.open(at.protocol(), ec);
  // Each step runs only if those before it succeeded, so `ec` keeps the first failure.
  if (!ec) l->acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) l->acceptor.bind(at, ec);
  if (!ec) l->acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    error = name + " listener on 127.0.0.1:" + std::to_string(port) + ": " + ec.message();
    return std::nullopt;
  }
  const int bound = l->acceptor.local_endpoint().port();
  // Held by pointer, so the reference Accept keeps stays valid when the vector grows.
  listeners_.push_back(std::move(l));
  Accept(*listeners_.back());
  return bound;
}

void GameServer::Accept(Listener& l) {
  l.acceptor.async_accept([this, &l](const asio::error_code& ec, tcp::socket socket) {
    // Checks for the abort first, so `l` is not touched when the acceptor was closed under a
    // pending accept. Other errors are logged and accepting goes on.
    if (ec == asio::error::operation_aborted || !l.acceptor.is_open()) return;
    if (ec) {
      log_.Write({{"event", "error"}, {"listener", l.name}, {"reason", "accept: " + ec.message()}});
    } else {
      const int id = next_id_++;
      // Scripted answers go out back to back; Nagle would hold the later ones for an ACK.
      asio::error_code nodelay_ec;
      socket.set_option(tcp::no_delay(true), nodelay_ec);
      auto c = std::make_shared<Connection>(*this, std::move(socket), l.name, id);
      // Entered before Start, because a push with a close step can shut the connection inside
      // Start, and its erase must find the entry.
      connections_[id] = c;
      c->Start();
    }
    Accept(l);
  });
}

// Takes the first matching rule not marked `also`, and only if there is one adds every matching
// `also` rule. If plain A, `also` B and plain C all match, the result is A, B. Only rules taken
// lose a hit: with one hit left, A answers once, and the next such message falls to C.
std::vector<const Rule*> GameServer::Match(const std::string& listener, const pb::Message& msg,
                                           const std::function<const pb::Message*(std::string_view)>& earlier) {
  const auto matches = [&](std::size_t i) {
    const Rule& r = scenario_.rules[i];
    if (r.on != msg.GetDescriptor()) return false;
    if (!r.listener.empty() && r.listener != listener) return false;
    if (hits_left_[i] && *hits_left_[i] == 0) return false;
    return std::all_of(r.where.begin(), r.where.end(), [&](const Condition& c) {
      // A condition on an earlier message fails when none of that type came. Values are compared
      // as text, so c.value must be in the form FieldText gives.
      const pb::Message* of = c.last ? earlier(c.last->name()) : &msg;
      return of && FieldText(*of, c.path) == c.value;
    });
  };
  const auto take = [this](std::size_t i) {
    if (hits_left_[i]) --*hits_left_[i];
    return &scenario_.rules[i];
  };
  std::vector<const Rule*> out;
  for (std::size_t i = 0; i < scenario_.rules.size() && out.empty(); ++i) {
    if (!scenario_.rules[i].also && matches(i)) out.push_back(take(i));
  }
  if (out.empty()) return out;
  for (std::size_t i = 0; i < scenario_.rules.size(); ++i) {
    if (scenario_.rules[i].also && matches(i)) out.push_back(take(i));
  }
  return out;
}

void GameServer::Close() {
  asio::error_code ignored;
  // Acceptors go first, so no new client is taken in while the open connections are shut.
  for (auto& l : listeners_) l->acceptor.close(ignored);
  // Shutdown erases from the map.
  auto open = connections_;
  for (auto& [id, weak] : open) {
    if (auto c = weak.lock()) c->Shutdown("server");
  }
  connections_.clear();
}

}  // namespace devserver
