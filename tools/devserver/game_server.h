#pragma once
// The scripted game server: named TCP listeners on 127.0.0.1 that answer client frames by the
// scenario's rules. Everything runs on the io_context's one thread.
#include <asio.hpp>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "expand.h"
#include "proto_log.h"
#include "scenario.h"

namespace google::protobuf {
class Message;
}

namespace devserver {

class Connection;

class GameServer {
 public:
  GameServer(asio::io_context& io, const Scenario& scenario, const Environment& env, ProtoLog& log);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Binds 127.0.0.1:port (0 = a free port) for the listener; the bound port, or nullopt with
  // the reason in `error`. Connections are taken once the io_context runs.
  std::optional<int> Listen(const std::string& name, int port, std::string& error);

  // Stops accepting and closes every connection.
  void Close();

 private:
  friend class Connection;
  struct Listener {
    std::string name;
    asio::ip::tcp::acceptor acceptor;
  };

  void Accept(Listener& l);
  // The rule that answers the message (the first that matches with hits left, `also` rules
  // aside), then the `also` rules that match; hits counted. Empty when none answers.
  // `earlier` gives the last message of a type on the connection, for `last.` conditions.
  std::vector<const Rule*> Match(const std::string& listener, const google::protobuf::Message& msg,
                                 const std::function<const google::protobuf::Message*(std::string_view)>& earlier);

  asio::io_context& io_;
  const Scenario& scenario_;
  const Environment& env_;
  ProtoLog& log_;
  std::vector<std::unique_ptr<Listener>> listeners_;
  std::vector<std::optional<std::uint32_t>> hits_left_;
  std::map<int, std::weak_ptr<Connection>> connections_;
  int next_id_ = 1;
};

}  // namespace devserver
