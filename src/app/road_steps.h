#pragma once
// Pieces the road's walk scripts share.
#include <filesystem>
#include <string>

namespace road_steps {

// The autopilot reads one command per line; a line break inside a text would end the command.
inline std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

// A screenshot file of the road, in its folder.
inline std::string Shot(const std::string& folder, const std::string& name) {
  return OneLine((std::filesystem::path(folder) / name).string());
}

// A screenshot once the window's effects settled (0.3 s).
inline std::string SettledShot(const std::string& folder, const std::string& name) {
  return "sleep 0.3\nscreenshot " + Shot(folder, name) + "\n";
}

}  // namespace road_steps
