#pragma once
// The autopilot script of the dev road: a typed account, a server of the list, a new role,
// into the first scene. Played by ./run against tools/devserver/scenarios/login.textproto.
#include <string>

struct RoadOptions {
  std::string account = "dev_player";
  int server = 1;
  std::string role_name = "开发者";
};

// The server the road takes from the first-login panel without opening the list: the start-up
// configuration's last server, on a device with no remembered server.
inline constexpr int kRoadDefaultServer = 1;

// Script text for Autopilot::Parse.
std::string BuildLoginRoadScript(const std::string& account, int server, const std::string& role_name);
