#pragma once
// The byte stream under GameNet: one connection at a time, never blocking, polled per frame.
#include <cstdint>
#include <string>
#include <string_view>

namespace net {

struct TransportPoll {
  bool connected = false;       // the attempt succeeded during this poll
  bool connect_failed = false;  // the attempt ended without a connection
  bool closed = false;          // an open connection ended (after the bytes of this poll)
  std::string error;            // why, for the log
};

class Transport {
 public:
  virtual ~Transport() = default;

  // Starts one attempt: resolve, then try each address. A previous connection is dropped
  // without a report. The outcome comes from a later Poll.
  virtual void Connect(const std::string& host, std::uint16_t port) = 0;
  // Ends the attempt or connection; no later Poll reports on it.
  virtual void Close() = 0;
  // Queues bytes on the open connection; false when there is none.
  virtual bool Write(std::string_view bytes) = 0;
  // Advances I/O without blocking and appends what arrived to `received`.
  virtual TransportPoll Poll(double now, std::string& received) = 0;
};

}  // namespace net
