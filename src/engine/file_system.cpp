/*
 * Maps relative path strings onto two roots, a package root that is only read and a data root that
 * is also written, and does the file work there with POSIX calls. A path string passes through
 * Confine before it is joined to a root, and a refused one ends the operation. File contents are
 * read through ReadWhole, except that a copy streams its source. Text writes and copies both end
 * in ReplaceAtomically. Failures come back as nullopt, false or an empty list. The current
 * instance and the generation counter are shared by the whole process.
 */
#include "engine/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {
FileSystem* g_current = nullptr;
std::uint64_t g_files_generation = 0;

// A NUL becomes '?' so the path stays printable; "a\0b" and "a?b" therefore share one log key.
void Refuse(std::string_view rel) {
  std::string shown;
  for (char c : rel) shown += (c == '\0') ? '?' : c;
  if (logging::FirstTime("fs-refuse:" + shown)) ErrorLog("FileSystem: refused path \"", shown, "\"");
}

// write() may take only part of the data: with 100 bytes of which 60 are taken, the loop goes on
// with the remaining 40. An empty text succeeds without a call.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A rename changes the folder, not the file, so the folder needs its own fsync for the new name to
// survive a power loss. Failure is ignored because the file is already in place by then.
void SyncFolder(const std::filesystem::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The whole regular file as its size was when opened, into `out` (its capacity reused): one
// read call unless the kernel hands the file over in parts.
// Only a regular file is read: a folder or a pipe (opened without blocking, so a pipe with no
// writer cannot hold the frame) is no text.
bool ReadWhole(const std::filesystem::path& path, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  out.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < out.size()) {
    const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      // After a failed read `out` is empty, but a failed open or a non-regular file leaves its old
      // content, so callers must go by the return value.
      out.clear();
      return false;
    }
    if (n == 0) break;  // shrank meanwhile
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // If a file of 100 bytes was cut to 60 during the read, this drops the 40 filler bytes that the
  // first resize added.
  out.resize(got);
  return true;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::string out;
  if (!ReadWhole(path, out)) return std::nullopt;
  return out;
}

// Fills a temp file beside target through fill(fd), syncs it and renames it over target.
bool ReplaceAtomically(const std::filesystem::path& target, mode_t mode, const std::function<bool(int)>& fill) {
  static unsigned counter = 0;
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  // The temp file sits in the target's folder because rename() cannot cross file systems. Process
  // id and counter keep names apart: the third call in process 42 for "a.txt" uses
  // "a.txt.tmp-42-3".
  std::filesystem::path temp = target;
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) {
    ErrorLog("FileSystem: cannot write ", target.filename().string(), ": ", std::strerror(errno));
    return false;
  }
  // The data must reach the disk before the rename, or a crash could leave the target name on an
  // incomplete file. The close stands first in its expression so that it runs even after a
  // failure.
  bool ok = fill(fd) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) {
    ErrorLog("FileSystem: writing ", target.filename().string(), " failed: ", std::strerror(errno));
    std::filesystem::remove(temp, ec);
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}
}  // namespace

FileSystem::FileSystem(std::filesystem::path package_root, std::filesystem::path data_path)
    : package_root_(std::move(package_root)), data_path_(std::move(data_path)) {}

FileSystem* FileSystem::Current() { return g_current; }
void FileSystem::SetCurrent(FileSystem* fs) {
  // The pointer is not owned, and null clears it. Another instance may find other files for the
  // same path, so the generation moves too.
  g_current = fs;
  NoteNewFiles();
}

std::uint64_t FileSystem::FilesGeneration() { return g_files_generation; }
void FileSystem::NoteNewFiles() { ++g_files_generation; }

// Works on the text alone: "a//./b/" becomes "a/b", while "a/../b" is refused although it would
// stay inside. Only a whole ".." part counts, so "a..b" passes. A path with no parts left, such as
// ".", is refused, so a root itself cannot be named.
std::optional<std::string> FileSystem::Confine(std::string_view rel) {
  if (rel.empty() || rel.front() == '/' || rel.find('\\') != std::string_view::npos ||
      rel.find('\0') != std::string_view::npos) {
    Refuse(rel);
    return std::nullopt;
  }
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // start may equal the size after a trailing slash; that last part is empty and gets skipped.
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
  return ReadWhole(*p);
}

bool FileSystem::ReadText(std::string_view rel, std::string& out) const {
  auto p = Resolve(rel);
  return p && ReadWhole(*p, out);
}

// Looks at one folder level and returns bare names. The extension is a plain suffix, so an empty
// one matches every file. Sorting is needed because directory order is unspecified.
std::vector<std::string> FileSystem::ListFiles(std::string_view rel, std::string_view extension) const {
  std::vector<std::string> names;
  auto dir = Resolve(rel);
  std::error_code ec;
  if (!dir || !std::filesystem::is_directory(*dir, ec)) return names;
  for (std::filesystem::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && name.ends_with(extension)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine

namespace engine {

std::vector<std::filesystem::path> FileSystem::SearchPaths() const {
  std::vector<std::filesystem::path> paths;
  // The download folder comes first, so a file there hides the package file of the same relative
  // path.
  if (!data_path_.empty()) paths.push_back(data_path_ / kDownloadFolder);
  paths.push_back(package_root_);
  return paths;
}

std::optional<std::filesystem::path> FileSystem::FindInSearchPaths(std::string_view rel) const {
  auto confined = Confine(rel);
  if (!confined) return std::nullopt;
  for (const auto& root : SearchPaths()) {
    std::error_code ec;
    auto full = root / *confined;
    if (std::filesystem::is_regular_file(full, ec)) return full;
  }
  return std::nullopt;
}

std::optional<std::string> FileSystem::ReadSearchText(std::string_view rel) const {
  auto found = FindInSearchPaths(rel);
  if (!found) return std::nullopt;
  return ReadWhole(*found);
}

std::optional<std::filesystem::path> FileSystem::ResolveData(std::string_view rel) const {
  if (data_path_.empty()) {
    if (logging::FirstTime("fs-no-data-path")) ErrorLog("FileSystem: no data path set");
    return std::nullopt;
  }
  auto confined = Confine(rel);
  if (!confined) return std::nullopt;
  return data_path_ / *confined;
}

bool FileSystem::WriteTextAtomic(std::string_view rel, std::string_view text, mode_t mode) const {
  auto target = ResolveData(rel);
  if (!target) return false;
  return ReplaceAtomically(*target, mode, [&](int fd) { return WriteAll(fd, text.data(), text.size()); });
}

std::optional<std::string> FileSystem::ReadDataText(std::string_view rel) const {
  auto p = ResolveData(rel);
  if (!p) return std::nullopt;
  return ReadWhole(*p);
}

bool FileSystem::DataExists(std::string_view rel) const {
  auto p = ResolveData(rel);
  std::error_code ec;
  // Unlike Exists, this is also true for a folder.
  return p && std::filesystem::exists(*p, ec);
}

bool FileSystem::CopyAtomic(std::string_view from_rel, std::string_view to_rel) const {
  auto from = ResolveData(from_rel);
  auto to = ResolveData(to_rel);
  if (!from || !to) return false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*from, ec)) return false;
  int in = ::open(from->c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  // The target is replaced only after the source was read to its end, so a failed copy leaves the
  // old target. The copy gets mode 0644 whatever the source has, less the umask.
  bool ok = ReplaceAtomically(*to, 0644, [in](int out) {
    char buf[64 * 1024];
    for (;;) {
      ssize_t n = ::read(in, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      if (n == 0) return true;
      if (!WriteAll(out, buf, static_cast<std::size_t>(n))) return false;
    }
  });
  ::close(in);
  return ok;
}

bool FileSystem::RemoveTree(std::string_view rel) const {
  auto p = ResolveData(rel);
  if (!p) return false;
  std::error_code ec;
  // A path that does not exist is no error here, so removing it again returns true.
  std::filesystem::remove_all(*p, ec);  // does not follow symbolic links out of the data path
  if (ec) {
    // Dereferencing is valid because ResolveData has already confined the same string.
    ErrorLog("FileSystem: cannot remove ", *FileSystem::Confine(rel), ": ", ec.message());
    return false;
  }
  return true;
}

}  // namespace engine
