#pragma once
// Named tables outlive a test: a test that replaces one puts the old document back when it
// ends, so the next test in the same process reads the shipped table. The old document is
// the one in place at the first Set (start-up may load tables after the fixture is made).
#include <optional>
#include <string>
#include <utility>

#include "config/named_tables.h"

class ScopedNamedTable {
 public:
  explicit ScopedNamedTable(std::string name) : name_(std::move(name)) {}
  ScopedNamedTable(const ScopedNamedTable&) = delete;
  ScopedNamedTable& operator=(const ScopedNamedTable&) = delete;
  ~ScopedNamedTable() {
    if (saved_) NamedTables::Set(name_, *saved_);
  }

  void Set(TablePtr doc) {
    if (!saved_) saved_ = NamedTables::Get(name_);
    NamedTables::Set(name_, std::move(doc));
  }
  // The document in place before the first Set (the shipped table), or the current one.
  TablePtr Original() const { return saved_ ? *saved_ : NamedTables::Get(name_); }

 private:
  std::string name_;
  std::optional<TablePtr> saved_;
};
