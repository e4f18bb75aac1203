/*
 * Reads the list file through TableFiles and then each table file it names, which registers their
 * named tables as a side effect of the read. Order matters, since a later file may depend on
 * tables an earlier one defined.
 */
#include "config/startup_tables.h"

#include <string>

#include "config/table_file.h"
#include "engine/file_system.h"
#include "engine/log.h"

StartupTablesSummary LoadStartupTables() {
  StartupTablesSummary summary;
  TableFileRecordPtr list = TableFiles::Read(kStartupTableList);
  if (!list) {
    ErrorLog("[StartupTables] missing start-up table list ", TableFileName(kStartupTableList));
    return summary;
  }
  // Trouble with the list itself returns zero in both counters, so failed == 0 alone does not mean
  // that tables were loaded.
  if (!list->ok) return summary;  // already logged by the reader
  if (!list->yield || !list->yield->is_array()) {
    ErrorLog("[StartupTables] ", TableFileName(kStartupTableList), " does not yield a list of paths");
    return summary;
  }
  for (const nlohmann::json& entry : *list->yield) {
    if (!entry.is_string()) {
      ErrorLog("[StartupTables] entry skipped, not a path: ", entry.dump());
      ++summary.failed;
      continue;
    }
    const std::string path = entry.get<std::string>();
    if (!engine::FileSystem::Confine(path)) {  // the refusal is logged there
      ++summary.failed;
      continue;
    }
    // A path listed twice gets the stored record the second time and is counted twice.
    TableFileRecordPtr file = TableFiles::Read(path);
    if (!file) {
      ErrorLog("[StartupTables] missing table file ", TableFileName(path));
      ++summary.failed;
    } else if (!file->ok) {
      ++summary.failed;  // logged by the reader when it was read
    } else {
      ++summary.loaded;
    }
  }
  return summary;
}
