#pragma once
// Every global switch and class-level field of the game, fresh for each run of the game layer.
// Features keep their class-level fields in a struct of their own, reached with Slot<T>().
#include <cstddef>
#include <memory>
#include <vector>

struct ScriptGlobals {
  bool IS_DEBUG = false;           // development build
  bool IS_AUDIT_VERSION = false;   // store-review build: money screens trimmed
  bool IS_ON_CROSSSERVER = false;  // the client is on a cross server
  bool IS_RECORD_VERSION = false;  // build for the licensing record: the login logo shows

  ScriptGlobals() = default;
  ScriptGlobals(const ScriptGlobals&) = delete;
  ScriptGlobals& operator=(const ScriptGlobals&) = delete;
  // Newest type first, each outside the list, so a slot that reads another while it goes finds
  // the list whole.
  ~ScriptGlobals() {
    while (!slots_.empty()) {
      std::shared_ptr<void> last = std::move(slots_.back());
      slots_.pop_back();
    }
  }

  // Slots are read on hot paths (texts, tables, red dots): a slot is found by a number given to
  // its type once per process, not by hashing the type's name.
  template <class T>
  T& Slot() {
    const std::size_t id = SlotId<T>();
    if (id >= slots_.size()) slots_.resize(id + 1);
    std::shared_ptr<void>& slot = slots_[id];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  static std::size_t NextSlotId() {
    static std::size_t next = 0;
    return next++;
  }
  template <class T>
  static std::size_t SlotId() {
    static const std::size_t id = NextSlotId();
    return id;
  }

  std::vector<std::shared_ptr<void>> slots_;
};

// The running layer's globals. Between layers (and in tests without one) a spare set answers,
// so a read never crashes.
ScriptGlobals& Globals();
void SetCurrentGlobals(ScriptGlobals* g);
