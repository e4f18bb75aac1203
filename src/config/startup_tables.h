#pragma once
// The start-up table list: "scripts/config/config" yields the ordered list of table paths that
// are read once, before any controller exists. Their named tables are never dropped.
#include <string_view>

inline constexpr std::string_view kStartupTableList = "scripts/config/config";

struct StartupTablesSummary {
  int loaded = 0;
  int failed = 0;  // entries missing, refused or bad; each logged once
};

// Reads every entry in list order; a bad entry is logged and the rest goes on. Entries already
// read in this process (an earlier run of the game layer) count as loaded without a new read.
StartupTablesSummary LoadStartupTables();
