#pragma once
// UserDefaults and ShareStore: persistent key-value tables in one SQLite file of the data path.
// WAL with synchronous=FULL, so a value is on disk when its Set returns. A damaged file is
// reported, moved aside as "<file>.corrupt-<n>" and replaced by an empty store; the game goes on.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

class StoreFile {
 public:
  // "client.db" in the data path; falls back to a memory-only store (logged) when the file
  // cannot be opened at all, so callers always get a working store.
  static constexpr std::string_view kFileName = "client.db";
  static std::shared_ptr<StoreFile> Open(const std::filesystem::path& file);
  static std::shared_ptr<StoreFile> OpenInDataPath(const std::filesystem::path& data_path);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  std::optional<std::string> Get(std::string_view table, std::string_view key);
  bool Put(std::string_view table, std::string_view key, std::string_view value);
  bool Remove(std::string_view table, std::string_view key);
  // Every key of the table that starts with prefix, in one read.
  std::vector<std::string> KeysWithPrefix(std::string_view table, std::string_view prefix);

  const std::filesystem::path& File() const { return file_; }
  bool InMemory() const { return in_memory_; }

 private:
  explicit StoreFile(std::filesystem::path file);
  bool OpenFile();
  int Prepare();  // an SQLite result code
  void Recover(std::string_view why);
  void OpenMemory();
  template <class F>
  auto Run(F&& op) -> decltype(op());

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  bool in_memory_ = false;
};

// Typed values over one table. Stored as text: numbers in decimal, bools "true"/"false";
// a value of the wrong form reads as the default.
class KeyValueTable {
 public:
  KeyValueTable(std::shared_ptr<StoreFile> file, std::string table);

  std::string GetStringForKey(std::string_view key, std::string_view def = "") const;
  int GetIntegerForKey(std::string_view key, int def = 0) const;
  bool GetBoolForKey(std::string_view key, bool def = false) const;
  double GetDoubleForKey(std::string_view key, double def = 0.0) const;
  bool HasKey(std::string_view key) const;
  std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;

  // False (and logged) when the value could not be stored.
  bool SetStringForKey(std::string_view key, std::string_view value);
  bool SetIntegerForKey(std::string_view key, int value);
  bool SetBoolForKey(std::string_view key, bool value);
  bool SetDoubleForKey(std::string_view key, double value);
  bool Remove(std::string_view key);

 private:
  std::shared_ptr<StoreFile> file_;
  std::string table_;
};

// Player-level preferences (sound switches, the last typed account).
class UserDefaults : public KeyValueTable {
 public:
  explicit UserDefaults(std::shared_ptr<StoreFile> file);
};

// Per-device values (last server per account, the device id).
class ShareStore : public KeyValueTable {
 public:
  explicit ShareStore(std::shared_ptr<StoreFile> file);
};

}  // namespace engine
