#pragma once
// The shipped merit table with the way of achievement 991 leading to another teleport (or, for an
// id of the window-link range, another window), as long as the scope lasts.
#include <memory>

#include <nlohmann/json.hpp>

#include "config/named_tables.h"
#include "support/scoped_named_table.h"

namespace test_support {

class MeritWayTele {
 public:
  explicit MeritWayTele(int tele) {
    auto doc = std::make_shared<nlohmann::json>(*NamedTables::Get("MeritoriousCfg"));
    for (auto& way : (*doc)["clientShow"])
      if (way["achieveId"] == 991) way["teleId"] = tele;
    table_.Set(doc);
  }

 private:
  ScopedNamedTable table_{"MeritoriousCfg"};
};

}  // namespace test_support
