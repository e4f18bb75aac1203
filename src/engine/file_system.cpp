#include "engine/file_system.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {
FileSystem* g_current = nullptr;

void Refuse(std::string_view rel) {
  std::string shown;
  for (char c : rel) shown += (c == '\0') ? '?' : c;
  if (logging::FirstTime("fs-refuse:" + shown)) ErrorLog("FileSystem: refused path \"", shown, "\"");
}
}  // namespace

FileSystem::FileSystem(std::filesystem::path package_root, std::filesystem::path data_path)
    : package_root_(std::move(package_root)), data_path_(std::move(data_path)) {}

FileSystem* FileSystem::Current() { return g_current; }
void FileSystem::SetCurrent(FileSystem* fs) { g_current = fs; }

std::optional<std::string> FileSystem::Confine(std::string_view rel) {
  if (rel.empty() || rel.front() == '/' || rel.find('\\') != std::string_view::npos ||
      rel.find('\0') != std::string_view::npos) {
    Refuse(rel);
    return std::nullopt;
  }
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= rel.size()) {
    std::size_t end = rel.find('/', start);
    if (end == std::string_view::npos) end = rel.size();
    std::string_view part = rel.substr(start, end - start);
    if (part == "..") {
      Refuse(rel);
      return std::nullopt;
    }
    if (!part.empty() && part != ".") parts.push_back(part);
    start = end + 1;
  }
  if (parts.empty()) {
    Refuse(rel);
    return std::nullopt;
  }
  std::string out;
  for (std::string_view p : parts) {
    if (!out.empty()) out += '/';
    out += p;
  }
  return out;
}

std::optional<std::filesystem::path> FileSystem::Resolve(std::string_view rel) const {
  auto confined = Confine(rel);
  if (!confined) return std::nullopt;
  return package_root_ / *confined;
}

bool FileSystem::Exists(std::string_view rel) const {
  auto p = Resolve(rel);
  std::error_code ec;
  return p && std::filesystem::is_regular_file(*p, ec);
}

std::optional<std::string> FileSystem::ReadText(std::string_view rel) const {
  auto p = Resolve(rel);
  if (!p) return std::nullopt;
  std::ifstream in(*p, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace engine
