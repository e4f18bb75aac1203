/*
 * Keeps callbacks under rising tokens and runs those of one error number in order of registration.
 */
#include "game/common/err_num_callbacks.h"

#include <vector>

#include "runtime/script_globals.h"

ErrNumCallbacks& ErrNumCallbacks::Get() { return Globals().Slot<ErrNumCallbacks>(); }

std::uint64_t ErrNumCallbacks::Register(int err_num, Callback cb) {
  // Token 0 means nothing was registered; real tokens start at 1.
  if (!cb) return 0;
  entries_.emplace(++last_, Entry{err_num, std::make_shared<Callback>(std::move(cb))});
  return last_;
}

void ErrNumCallbacks::Unregister(std::uint64_t token) { entries_.erase(token); }

bool ErrNumCallbacks::Dispatch(int err_num) {
  // Matches are copied first because a callback may change entries_; the shared pointer keeps a
  // running one alive.
  std::vector<std::pair<std::uint64_t, std::shared_ptr<Callback>>> due;
  for (const auto& [token, e] : entries_) {
    if (e.err_num == err_num) due.emplace_back(token, e.cb);
  }
  for (auto& [token, cb] : due) {
    // Skips a callback that an earlier one has unregistered.
    if (entries_.count(token)) (*cb)(err_num);
  }
  return !due.empty();
}
