/*
 * Reads table files once per process and keeps a record of each by its confined path.
 * ParseTableFile parses the text, replaces language references with their text and splits an
 * envelope into what the file yields, defines and merges. TableFiles::Read then registers the
 * definitions and merges with NamedTables, stores the record and calls the read hooks. A path
 * without a file is remembered apart, until the file system's generation changes. Registry,
 * misses, hooks and the read buffer are function-local statics shared by every caller.
 */
#include "config/table_file.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "config/named_tables.h"
#include "engine/file_system.h"
#include "engine/log.h"

using nlohmann::json;

namespace {

// nlohmann-json's own document builder, plus the depth limit of outside JSON (kMaxJsonDepth: copies and walks of a
// value recurse) and a note of whether any
// language reference is there to resolve, so a plain table costs what its parse costs.
class TableSax : public nlohmann::detail::json_sax_dom_parser<json> {
 public:
  using Base = nlohmann::detail::json_sax_dom_parser<json>;
  // With false for exceptions, a syntax error is reported through the parse result and
  // is_errored() instead of a throw.
  explicit TableSax(json& root) : Base(root, false) {}

  // The base functions are not virtual; sax_parse calls these because it is given a TableSax.
  // Returning false stops the parse at once, before the level that is too deep is built.
  bool start_object(std::size_t n) { return Deeper() && Base::start_object(n); }
  bool end_object() {
    --depth_;
    return Base::end_object();
  }
  bool start_array(std::size_t n) { return Deeper() && Base::start_array(n); }
  bool end_array() {
    --depth_;
    return Base::end_array();
  }
  bool key(std::string& k) {
    // This is only a hint that a walk is needed: the key counts wherever it stands, and Resolve
    // decides what is a reference.
    if (k == "$lang") has_lang_ = true;
    return Base::key(k);
  }

  bool too_deep() const { return too_deep_; }
  bool has_lang() const { return has_lang_; }

 private:
  bool Deeper() {
    if (++depth_ <= kMaxJsonDepth) return true;
    too_deep_ = true;
    return false;
  }

  int depth_ = 0;
  bool too_deep_ = false;
  bool has_lang_ = false;
};

class LangResolver {
 public:
  // Without any "$lang" key in the file there is nothing to walk.
  LangResolver(std::string_view path, bool any) : path_(path), any_(any) {}

  void Resolve(json& v) {
    if (!any_) return;
    if (v.is_object()) {
      auto it = v.find("$lang");
      if (it != v.end()) {
        // Text builds its result before the assignment destroys the node it read from. The
        // replacement is plain text and is not walked again.
        v = Text(v);
        return;
      }
      for (auto& [k, child] : v.items()) Resolve(child);
    } else if (v.is_array()) {
      for (json& child : v) Resolve(child);
    }
  }

 private:
  json Text(const json& node) {
    // Resolve has already found "$lang" here, which the const operator[] needs, as it must not be
    // used for a missing key.
    const json& ref = node["$lang"];
    if (node.size() != 1 || !ref.is_array() || ref.size() != 2 || !ref[0].is_string() ||
        !(ref[1].is_string() || ref[1].is_number_integer())) {
      ErrorLog("[TableFiles] ", TableFileName(path_), ": language reference is not [area, key]: ", node.dump());
      return "";
    }
    const std::string area = ref[0].get<std::string>();
    // A whole number becomes its decimal text, so ["a", 12] and ["a", "12"] look up the same
    // entry.
    const std::string key = ref[1].is_string() ? ref[1].get<std::string>() : ref[1].dump();
    if (const json* text = Find(area, key)) return *text;
    // The set makes a text missing in many rows log once per file, while each place still gets "".
    if (missing_.emplace(area + '\n' + key).second) {
      ErrorLog("[TableFiles] ", TableFileName(path_), ": no language text ", area, ".", key);
    }
    return "";
  }

  static const json* Find(const std::string& area, const std::string& key) {
    // The text is copied into the document at parse time, so the Lang tables must be registered
    // before a file that refers to them is read. A file already read keeps its texts until it is
    // forgotten and read again.
    TablePtr table = NamedTables::Get("Lang." + area);
    if (!table) return nullptr;
    const json* found = nullptr;
    if (table->is_object()) {
      auto it = table->find(key);
      if (it != table->end()) found = &*it;
    } else if (auto n = IntKey(key)) {
      // An area may also be a list counted from 1: key "3" takes its third element.
      found = At1(*table, *n);
    }
    return found && found->is_string() ? found : nullptr;
  }

  std::string_view path_;
  bool any_;
  std::set<std::string> missing_;
};

std::optional<ParsedTableFile> Bad(std::string_view path, std::string_view why) {
  ErrorLog("[TableFiles] ", TableFileName(path), ": ", why);
  return std::nullopt;
}

bool IsEnvelope(const json& top) {
  return top.is_object() && (top.contains("$yield") || top.contains("$define") || top.contains("$merge"));
}

TablePtr Share(json v) {
  // A null yield becomes a null pointer, the same as no yield at all, so callers test just the
  // pointer.
  if (v.is_null()) return nullptr;
  return std::make_shared<const json>(std::move(v));
}

}  // namespace

std::optional<ParsedTableFile> ParseTableFile(std::string_view text, std::string_view path) {
  json top;
  TableSax sax(top);
  const bool parsed = json::sax_parse(text.data(), text.data() + text.size(), &sax);
  // Tested before `parsed`, since stopping for depth also makes the parse fail and would otherwise
  // be reported as invalid JSON.
  if (sax.too_deep()) {
    // Only a refused document pays for finding where it went too deep.
    const auto at = JsonTooDeepAt(text);
    return Bad(path, "nested too deep" + (at ? " at " + *at : std::string()));
  }
  if (!parsed || sax.is_errored()) return Bad(path, "not valid JSON");

  ParsedTableFile out;
  LangResolver lang(path, sax.has_lang());
  // A document without any of the three envelope keys is the yield as a whole.
  if (!IsEnvelope(top)) {
    lang.Resolve(top);
    out.yield = Share(std::move(top));
    return out;
  }
  for (const auto& [k, v] : top.items()) {
    // One envelope key makes the whole top level an envelope, so {"$yield":1,"x":2} is refused.
    // The shape checks all come before anything is resolved or moved out.
    if (k != "$yield" && k != "$define" && k != "$merge") return Bad(path, "unknown envelope key \"" + k + "\"");
  }
  auto define = top.find("$define");
  if (define != top.end() && !define->is_object()) return Bad(path, "$define is not a map of tables");
  auto merge = top.find("$merge");
  if (merge != top.end()) {
    if (!merge->is_object()) return Bad(path, "$merge is not a map of maps");
    for (const auto& [name, keys] : merge->items()) {
      if (!keys.is_object()) return Bad(path, "$merge of \"" + name + "\" is not a map");
    }
  }

  // Resolve value by value: the envelope's own maps are never language references.
  if (auto y = top.find("$yield"); y != top.end()) {
    lang.Resolve(*y);
    out.yield = Share(std::move(*y));
  }
  if (define != top.end()) {
    for (auto& [name, table] : define->items()) {
      lang.Resolve(table);
      // Unlike a yield, a table defined as null is kept as a JSON null behind a real pointer.
      out.defines.emplace_back(name, std::make_shared<const json>(std::move(table)));
    }
  }
  if (merge != top.end()) {
    for (auto& [name, keys] : merge->items()) {
      for (auto& [key, value] : keys.items()) lang.Resolve(value);
      out.merges.emplace_back(name, std::move(keys));
    }
  }
  return out;
}

namespace {
constexpr std::size_t kKeptBuffer = std::size_t{1} << 20;

std::map<std::string, TableFileRecordPtr, std::less<>>& Registry() {
  static std::map<std::string, TableFileRecordPtr, std::less<>> files;
  return files;
}

// Paths found without a file, valid while the file system's set of files stays as it was: a
// window probing for optional tables on every rebuild must not touch the disk each time.
struct Misses {
  std::set<std::string, std::less<>> paths;
  std::uint64_t generation = 0;
};

Misses& FreshMisses() {
  static Misses misses;
  const std::uint64_t now = engine::FileSystem::FilesGeneration();
  // Any change in the set of files drops every remembered miss, because a path that failed before
  // may exist now.
  if (misses.generation != now) {
    misses.paths.clear();
    misses.generation = now;
  }
  return misses;
}

std::vector<std::pair<std::string, TableFiles::ReadHook>>& ReadHooks() {
  static std::vector<std::pair<std::string, TableFiles::ReadHook>> hooks;
  return hooks;
}
}  // namespace

TableFileRecordPtr TableFiles::Read(std::string_view path, bool* fresh) {
  if (fresh) *fresh = false;
  auto confined = engine::FileSystem::Confine(path);
  if (!confined) return nullptr;
  auto& reg = Registry();
  // Failed files are stored as well, with ok false, so a broken one is neither parsed nor logged
  // again on the next call.
  if (auto it = reg.find(*confined); it != reg.end()) return it->second;

  engine::FileSystem* fs = engine::FileSystem::Current();
  // Without a file system nothing is recorded as a miss, so the same path can still be found
  // later.
  if (!fs) return nullptr;
  Misses& misses = FreshMisses();
  if (misses.paths.count(*confined) != 0) return nullptr;
  // One buffer for every read: no large allocation per file (an unusually large one is not kept).
  static std::string text;
  if (!fs->ReadText(TableFileName(*confined), text)) {
    misses.paths.insert(std::move(*confined));
    return nullptr;
  }
  std::optional<ParsedTableFile> parsed = ParseTableFile(text, *confined);
  // The parsed values own their data, so the buffer can go. Swapping with a temporary frees its
  // memory, which clear() would not do.
  if (text.capacity() > kKeptBuffer) std::string().swap(text);

  auto record = std::make_shared<TableFileRecord>();
  if (parsed) {
    record->ok = true;
    record->yield = std::move(parsed->yield);
    // Definitions first, so a file may define a map and add to it.
    for (auto& [name, table] : parsed->defines) {
      // NamedTables gets the name and table before they are moved into the record; the merges
      // below need the same order.
      NamedTables::Set(name, table);
      record->defines.emplace_back(std::move(name), std::move(table));
    }
    for (auto& [name, keys] : parsed->merges) {
      NamedTables::Merge(name, keys);
      record->merges.emplace_back(std::move(name), std::make_shared<const json>(std::move(keys)));
    }
  }
  // Set for a file that was read but did not parse, too: it says the read happened now, not that
  // it worked.
  if (fresh) *fresh = true;
  // `confined` is moved from here, so the hooks get the key stored in the map, whose address stays
  // put when other files are added. As the record is stored first, a hook that reads the same path
  // gets it back without starting another read.
  const std::string& key = reg.emplace(std::move(*confined), record).first->first;
  if (record->ok && record->yield) {
    for (const auto& [prefix, hook] : ReadHooks())
      if (key.starts_with(prefix)) hook(key, record->yield);
  }
  return record;
}

void TableFiles::AddReadHook(std::string prefix, ReadHook hook) {
  // A hook sees only later reads; files already in the registry are not replayed. An empty prefix
  // matches every path.
  if (hook) ReadHooks().emplace_back(std::move(prefix), std::move(hook));
}

void TableFiles::Forget(std::string_view path) {
  auto confined = engine::FileSystem::Confine(path);
  if (!confined) return;
  auto& reg = Registry();
  // Only the registry lets go of the record: holders keep theirs, and the tables it put into
  // NamedTables stay. Erasing the miss as well makes the next Read go back to the file system in
  // either case.
  if (auto it = reg.find(*confined); it != reg.end()) reg.erase(it);
  FreshMisses().paths.erase(*confined);
}

bool TableFiles::Contains(std::string_view path) {
  auto confined = engine::FileSystem::Confine(path);
  // True also for a file that failed to parse, since its record is stored; false for a remembered
  // miss.
  return confined && Registry().count(*confined) != 0;
}

void TableFiles::Clear() {
  // Records and named tables go together, because a record left behind would stop Read from
  // defining its tables again. The hooks stay registered.
  Registry().clear();
  FreshMisses().paths.clear();
  NamedTables::Clear();
}
