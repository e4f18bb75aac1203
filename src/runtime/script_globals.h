#pragma once
// Every global switch and class-level field of the game, fresh for each run of the game layer.
// Features keep their class-level fields in a struct of their own, reached with Slot<T>().
#include <memory>
#include <typeindex>
#include <unordered_map>

struct ScriptGlobals {
  bool IS_DEBUG = false;           // development build
  bool IS_AUDIT_VERSION = false;   // store-review build: money screens trimmed
  bool IS_ON_CROSSSERVER = false;  // the client is on a cross server
  bool IS_RECORD_VERSION = false;  // build for the licensing record: the login logo shows

  template <class T>
  T& Slot() {
    auto it = slots_.find(std::type_index(typeid(T)));
    if (it == slots_.end()) it = slots_.emplace(std::type_index(typeid(T)), std::make_shared<T>()).first;
    return *static_cast<T*>(it->second.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
};

// The running layer's globals. Between layers (and in tests without one) a spare set answers,
// so a read never crashes.
ScriptGlobals& Globals();
void SetCurrentGlobals(ScriptGlobals* g);
