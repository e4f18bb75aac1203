#pragma once
// Table files: "<package root>/<path>.json", the path written without extension.
//
// A file's top level is either the plain value reading it yields, or an envelope
//   {"$yield": value, "$define": {name: table, ...}, "$merge": {name: {key: value, ...}, ...}}
// where every member is optional. Inside any value, {"$lang": [area, key]} stands for the text
// `key` of the named table "Lang.<area>" (a map by key, or a list counted from 1), copied in
// when the file is read.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/table.h"

// What one file holds once its language texts are resolved.
struct ParsedTableFile {
  TablePtr yield;                                              // nothing when it yields no value
  std::vector<std::pair<std::string, TablePtr>> defines;       // named tables it (re)defines
  std::vector<std::pair<std::string, nlohmann::json>> merges;  // keys it adds, by table name
};

// Turns file text into a ParsedTableFile; nothing (one ErrorLog naming `path`) when the text
// is not JSON, nests too deep or the envelope has the wrong shape. A missing language text
// resolves to "" with one ErrorLog per text. Never throws.
std::optional<ParsedTableFile> ParseTableFile(std::string_view text, std::string_view path);

// What the registry keeps of a file it has read.
struct TableFileRecord {
  bool ok = false;  // false: the file was bad; it is not read again until forgotten
  TablePtr yield;
  std::vector<std::pair<std::string, TablePtr>> defines;
  std::vector<std::pair<std::string, TablePtr>> merges;
};
using TableFileRecordPtr = std::shared_ptr<const TableFileRecord>;

// The one registry of table files read in this process. A path in it is not read again: its
// record is returned. Forgetting the path makes the next read execute the file anew.
class TableFiles {
 public:
  // The file's record; nothing when the file is missing or the path is refused. A missing file
  // is remembered as missing until the file system's files change (FileSystem::NoteNewFiles)
  // or the path is forgotten, so a file added by a download is found after it finishes.
  // `fresh` tells whether the file was executed by this call.
  static TableFileRecordPtr Read(std::string_view path, bool* fresh = nullptr);
  static void Forget(std::string_view path);
  static bool Contains(std::string_view path);
  // Forgets every file and drops every named table.
  static void Clear();

  // Runs once per read of a good file under `prefix` (not when its record is returned again),
  // with the path and what the file yielded: readers that derive a form of their own from a
  // table (the layout compiler) do it there, once.
  using ReadHook = std::function<void(std::string_view path, const TablePtr& yield)>;
  static void AddReadHook(std::string prefix, ReadHook hook);
};

// The file behind a table path: "<path>.json".
inline std::string TableFileName(std::string_view path) { return std::string(path) + ".json"; }
