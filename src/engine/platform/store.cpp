#include "engine/platform/store.h"

#include <sqlite3.h>

#include <charconv>
#include <system_error>
#include <utility>

#include "engine/log.h"

namespace engine {
namespace {

constexpr std::string_view kUserDefaultsTable = "user_defaults";
constexpr std::string_view kShareStoreTable = "share_store";

bool KnownTable(std::string_view t) { return t == kUserDefaultsTable || t == kShareStoreTable; }

bool Damaged(int rc) {
  rc &= 0xFF;
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// One prepared statement, finalised on every path out.
class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql) { rc_ = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int rc() const { return rc_; }
  void Bind(int index, std::string_view text) {
    if (rc_ == SQLITE_OK)
      rc_ = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  int Step() { return rc_ == SQLITE_OK ? sqlite3_step(stmt_) : rc_; }
  std::string Text(int column) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

StoreFile::StoreFile(std::filesystem::path file) : file_(std::move(file)) {}

StoreFile::~StoreFile() { sqlite3_close(db_); }

std::shared_ptr<StoreFile> StoreFile::OpenInDataPath(const std::filesystem::path& data_path) {
  return Open(data_path / kFileName);
}

std::shared_ptr<StoreFile> StoreFile::Open(const std::filesystem::path& file) {
  std::shared_ptr<StoreFile> store(new StoreFile(file));
  if (!store->OpenFile()) store->OpenMemory();
  return store;
}

// Opens file_ and makes it ready; a damaged file is recovered from here.
bool StoreFile::OpenFile() {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  for (int attempt = 0; attempt < 2; ++attempt) {
    sqlite3_close(db_);
    db_ = nullptr;
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = Prepare();
    if (rc == SQLITE_OK) return true;
    if (attempt == 0 && Damaged(rc)) {
      Recover(sqlite3_errstr(rc));
      continue;
    }
    ErrorLog("Store: cannot open ", file_.string(), ": ", sqlite3_errstr(rc));
    return false;
  }
  return false;
}

int StoreFile::Prepare() {
  const std::string setup =
      "PRAGMA busy_timeout=2000;"
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS " +
      std::string(kUserDefaultsTable) +
      " (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS " +
      std::string(kShareStoreTable) + " (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
  int rc = sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK || in_memory_) return rc;
  // A truncated file can open cleanly and fail only on the pages it lost.
  Statement check(db_, "PRAGMA quick_check");
  rc = check.Step();
  if (rc != SQLITE_ROW) return rc;
  return check.Text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

void StoreFile::Recover(std::string_view why) {
  sqlite3_close(db_);
  db_ = nullptr;
  std::error_code ec;
  std::filesystem::path aside;
  for (int n = 1;; ++n) {
    aside = file_;
    aside += ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(aside, ec)) break;
  }
  std::filesystem::rename(file_, aside, ec);
  // The journal files belong to the damaged file; they go with it.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = file_;
    side += suffix;
    if (!std::filesystem::exists(side, ec)) continue;
    std::filesystem::path side_aside = aside;
    side_aside += suffix;
    std::filesystem::rename(side, side_aside, ec);
    if (ec) std::filesystem::remove(side, ec);
  }
  ErrorLog("Store: ", file_.string(), " is damaged (", why, "); moved aside to ", aside.filename().string(),
           " and starting empty");
}

void StoreFile::OpenMemory() {
  sqlite3_close(db_);
  db_ = nullptr;
  in_memory_ = true;
  ErrorLog("Store: keeping values in memory only for this run");
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK || Prepare() != SQLITE_OK)
    ErrorLog("Store: memory store failed: ", sqlite3_errmsg(db_));
}

// Runs op (returning an SQLite result code); a file found damaged mid-run is recovered and
// the operation tried once more on the fresh store.
template <class F>
auto StoreFile::Run(F&& op) -> decltype(op()) {
  int rc = op();
  if (Damaged(rc) && !in_memory_) {
    Recover(sqlite3_errstr(rc));
    if (!OpenFile()) OpenMemory();
    rc = op();
  }
  return rc;
}

std::optional<std::string> StoreFile::Get(std::string_view table, std::string_view key) {
  if (!KnownTable(table)) return std::nullopt;
  std::optional<std::string> out;
  int rc = Run([&] {
    out.reset();
    Statement st(db_, "SELECT value FROM " + std::string(table) + " WHERE key = ?1");
    st.Bind(1, key);
    int r = st.Step();
    if (r == SQLITE_ROW) out = st.Text(0);
    return r == SQLITE_ROW ? SQLITE_DONE : r;
  });
  if (rc != SQLITE_DONE && logging::FirstTime("store-read-fail")) ErrorLog("Store: read failed: ", sqlite3_errstr(rc));
  return out;
}

bool StoreFile::Put(std::string_view table, std::string_view key, std::string_view value) {
  if (!KnownTable(table)) return false;
  int rc = Run([&] {
    Statement st(db_, "INSERT INTO " + std::string(table) +
                          " (key, value) VALUES (?1, ?2)"
                          " ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    st.Bind(1, key);
    st.Bind(2, value);
    return st.Step();
  });
  if (rc != SQLITE_DONE) {
    ErrorLog("Store: write of \"", key, "\" failed: ", sqlite3_errstr(rc));
    return false;
  }
  return true;
}

bool StoreFile::Remove(std::string_view table, std::string_view key) {
  if (!KnownTable(table)) return false;
  int rc = Run([&] {
    Statement st(db_, "DELETE FROM " + std::string(table) + " WHERE key = ?1");
    st.Bind(1, key);
    return st.Step();
  });
  if (rc != SQLITE_DONE) {
    ErrorLog("Store: removal of \"", key, "\" failed: ", sqlite3_errstr(rc));
    return false;
  }
  return true;
}

std::vector<std::string> StoreFile::KeysWithPrefix(std::string_view table, std::string_view prefix) {
  if (!KnownTable(table)) return {};
  std::vector<std::string> out;
  int rc = Run([&] {
    out.clear();
    Statement st(db_, "SELECT key FROM " + std::string(table) + " WHERE substr(key, 1, length(?1)) = ?1");
    st.Bind(1, prefix);
    int r = SQLITE_ROW;
    while ((r = st.Step()) == SQLITE_ROW) out.push_back(st.Text(0));
    return r;
  });
  if (rc != SQLITE_DONE && logging::FirstTime("store-read-fail")) ErrorLog("Store: read failed: ", sqlite3_errstr(rc));
  return out;
}

KeyValueTable::KeyValueTable(std::shared_ptr<StoreFile> file, std::string table)
    : file_(std::move(file)), table_(std::move(table)) {}

std::string KeyValueTable::GetStringForKey(std::string_view key, std::string_view def) const {
  auto v = file_->Get(table_, key);
  return v ? *v : std::string(def);
}

std::vector<std::string> KeyValueTable::KeysWithPrefix(std::string_view prefix) const {
  return file_->KeysWithPrefix(table_, prefix);
}

int KeyValueTable::GetIntegerForKey(std::string_view key, int def) const {
  auto v = file_->Get(table_, key);
  if (!v) return def;
  return ParseNumber<int>(*v).value_or(def);
}

bool KeyValueTable::GetBoolForKey(std::string_view key, bool def) const {
  auto v = file_->Get(table_, key);
  if (!v) return def;
  if (*v == "true") return true;
  if (*v == "false") return false;
  return def;
}

double KeyValueTable::GetDoubleForKey(std::string_view key, double def) const {
  auto v = file_->Get(table_, key);
  if (!v) return def;
  return ParseNumber<double>(*v).value_or(def);
}

bool KeyValueTable::HasKey(std::string_view key) const { return file_->Get(table_, key).has_value(); }

bool KeyValueTable::SetStringForKey(std::string_view key, std::string_view value) {
  return file_->Put(table_, key, value);
}

bool KeyValueTable::SetIntegerForKey(std::string_view key, int value) {
  return file_->Put(table_, key, std::to_string(value));
}

bool KeyValueTable::SetBoolForKey(std::string_view key, bool value) {
  return file_->Put(table_, key, value ? "true" : "false");
}

bool KeyValueTable::SetDoubleForKey(std::string_view key, double value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);  // shortest exact form
  if (ec != std::errc()) return false;
  return file_->Put(table_, key, std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

bool KeyValueTable::Remove(std::string_view key) { return file_->Remove(table_, key); }

UserDefaults::UserDefaults(std::shared_ptr<StoreFile> file)
    : KeyValueTable(std::move(file), std::string(kUserDefaultsTable)) {}

ShareStore::ShareStore(std::shared_ptr<StoreFile> file)
    : KeyValueTable(std::move(file), std::string(kShareStoreTable)) {}

}  // namespace engine
