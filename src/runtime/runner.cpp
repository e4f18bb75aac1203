/*
 * Keeps per-frame objects in one vector sorted by priority and then sequence number, and calls
 * them from a snapshot so the vector may change during a walk. Removal nulls the entry, and nulls
 * are erased once depth_ shows that no walk is running. The list does not own its objects: each
 * holds a back pointer to it, and whichever side dies first clears the link.
 */
#include "runtime/runner.h"

#include <algorithm>

namespace {
RunnerList* g_runner = nullptr;
}

RunObj::~RunObj() {
  if (runner_) runner_->RemoveRunObj(this);
}

RunnerList::~RunnerList() {
  for (Entry& e : entries_) {
    if (e.obj) e.obj->runner_ = nullptr;
  }
  if (g_runner == this) g_runner = nullptr;
}

RunnerList* RunnerList::Current() { return g_runner; }
void RunnerList::SetCurrent(RunnerList* r) { g_runner = r; }

void RunnerList::AddRunObj(RunObj* obj, int priority) {
  if (!obj) return;
  if (obj->runner_ && obj->runner_ != this) obj->runner_->RemoveRunObj(obj);
  auto same = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.obj == obj; });
  std::uint64_t seq = ++seq_;
  // A re-add inherits the old sequence number: with A, B, C at priority 1, moving A to 2 and back
  // to 1 puts it before B again.
  if (same != entries_.end()) {
    seq = same->seq;
    same->obj = nullptr;
    dirty_ = true;
  }
  obj->runner_ = this;
  if (depth_ > 0) std::erase(gone_, obj);  // back again within the walk: it runs
  // Nulled entries keep their priority and seq, so the vector is still sorted for this binary
  // search.
  auto pos =
      std::upper_bound(entries_.begin(), entries_.end(), Entry{obj, priority, seq}, [](const Entry& a, const Entry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.seq < b.seq;
      });
  entries_.insert(pos, Entry{obj, priority, seq});
  if (depth_ == 0 && dirty_) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.obj; }),
                   entries_.end());
    dirty_ = false;
  }
}

void RunnerList::RemoveRunObj(RunObj* obj) {
  if (!obj) return;
  for (Entry& e : entries_) {
    if (e.obj == obj) {
      e.obj = nullptr;
      dirty_ = true;
    }
  }
  if (obj->runner_ == this) obj->runner_ = nullptr;
  // The walk's snapshot may still hold this pointer, so its address is noted for Update to skip.
  if (depth_ > 0) gone_.push_back(obj);
  if (depth_ == 0 && dirty_) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.obj; }),
                   entries_.end());
    dirty_ = false;
  }
}

bool RunnerList::Has(const RunObj* obj) const {
  return obj && std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.obj == obj; });
}

std::size_t RunnerList::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.obj != nullptr; }));
}

void RunnerList::Update(double now, double elapsed) {
  ++depth_;
  // Entries inserted during the walk may shift positions; walk a snapshot of the objects and
  // skip those removed since (destroyed ones among them: their pointers are only compared).
  // The buffer is kept between frames; a nested Update (never expected) gets its own.
  std::vector<RunObj*> walk;
  if (depth_ == 1) walk.swap(walk_);
  walk.clear();
  for (const Entry& e : entries_) {
    if (e.obj) walk.push_back(e.obj);
  }
  for (RunObj* obj : walk) {
    if (gone_.empty() || std::find(gone_.begin(), gone_.end(), obj) == gone_.end()) obj->Update(now, elapsed);
  }
  // Hands the buffer back so its capacity serves the next frame.
  if (depth_ == 1) walk_.swap(walk);
  // Only the outermost walk may forget removals; a nested one would make the outer snapshot call
  // removed objects.
  if (depth_ == 1) gone_.clear();
  if (--depth_ == 0 && dirty_) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.obj; }),
                   entries_.end());
    dirty_ = false;
  }
}

void Runner::AddRunObj(RunObj* obj, int priority) {
  if (RunnerList* r = RunnerList::Current()) r->AddRunObj(obj, priority);
}
void Runner::RemoveRunObj(RunObj* obj) {
  if (RunnerList* r = RunnerList::Current()) r->RemoveRunObj(obj);
}
