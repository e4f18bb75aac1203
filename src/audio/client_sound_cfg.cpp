/*
 * Answers with an effect's own interval from a map parsed out of the table document, and parses
 * again when NamedTables hands out a different document.
 */
#include "audio/client_sound_cfg.h"

#include <map>
#include <set>

#include "config/named_tables.h"
#include "engine/log.h"

namespace {

constexpr std::string_view kTableName = "ClientSoundCfg";
constexpr std::size_t kMaxReported = 1024;  // ids come from the server too

struct Parsed {
  TablePtr doc;  // held, so a new document never reuses the address of the parsed one
  std::map<int, double> seconds;
  std::set<int> reported;  // ids without an entry, logged once each
};

void Parse(Parsed& out, TablePtr doc) {
  out.seconds.clear();
  // Forgotten with the old document, so an id still missing from the new one is logged once more.
  out.reported.clear();
  out.doc = std::move(doc);
  if (!out.doc) return;
  if (!out.doc->is_object()) {
    ErrorLog("ClientSoundCfg: not a map of effect ids; every effect uses the common interval");
    return;
  }
  for (const auto& [key, value] : out.doc->items()) {
    const std::optional<std::int64_t> id = IntKey(key);
    const std::optional<double> s = NumberAs<double>(value, key);
    // The range test precedes the cast below, so a key too large for int is skipped, not wrapped
    // onto another id. An interval of 0 is kept.
    if (!id || !std::in_range<int>(*id) || !s || *s < 0) {
      Log("ClientSoundCfg: entry \"", key, "\" skipped (an id needs seconds >= 0)");
      continue;
    }
    out.seconds[static_cast<int>(*id)] = *s;
  }
}

}  // namespace

std::optional<double> ClientSoundCfg::Interval(int id) {
  static Parsed parsed;
  TablePtr doc = NamedTables::Get(kTableName);
  if (doc != parsed.doc) Parse(parsed, std::move(doc));
  auto it = parsed.seconds.find(id);
  if (it == parsed.seconds.end()) {
    // With 1024 ids held, further missing ones go unlogged, which bounds the set.
    if (parsed.reported.size() < kMaxReported && parsed.reported.insert(id).second)
      DebugLog("ClientSoundCfg: no entry for effect ", id, "; common interval");
    return std::nullopt;
  }
  return it->second;
}
