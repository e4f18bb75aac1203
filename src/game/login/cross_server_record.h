#pragma once
// The record that carries a cross-server switch across the restart: twelve fields joined by
// "##", kept in the data cache. Field 1 is the cross server's index, 3 and 4 its address and
// port, 12 the home server; the others are written empty.
#include <optional>
#include <string>
#include <string_view>

#include "config/startup_config.h"

struct CrossServerRecord {
  static constexpr std::string_view kSeparator = "##";
  static constexpr int kFieldCount = 12;

  int server_index = 0;
  std::string name;
  std::string server_addr;
  int server_port = 0;
  std::int64_t open_time = 0;
  std::int64_t ahead_time = 0;
  std::int64_t pause_time = 0;
  int flag = 0;
  std::string avatar;
  std::string role_name;
  std::string role_level;
  int plat_server_id = 0;

  std::string Encode() const;
  // Nothing unless the text holds exactly twelve fields, numbers in fields 1 and 12, an address
  // and a port from 1 to 65535; fields 5 to 8, when not empty, must be numbers too.
  static std::optional<CrossServerRecord> Decode(std::string_view text);

  // Fields 1 to 11 as a server entry of the login window (no fill-pay address).
  ServerEntry ToServerEntry() const;
};
