#pragma once
// TCP on standalone Asio, advanced only by Poll (io_context::poll, no threads of ours).
#include <memory>

#include "net/transport.h"

namespace net {

class TcpTransport final : public Transport {
 public:
  TcpTransport();
  ~TcpTransport() override;
  TcpTransport(const TcpTransport&) = delete;
  TcpTransport& operator=(const TcpTransport&) = delete;

  void Connect(const std::string& host, std::uint16_t port) override;
  void Close() override;
  bool Write(std::string_view bytes) override;
  TransportPoll Poll(double now, std::string& received) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace net
