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

}  // namespace road_steps
