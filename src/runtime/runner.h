#pragma once
// Per-frame objects. The walk goes by ascending priority, then insertion order, and tolerates
// removal (of any object, itself included) during the walk. An object removes itself from its
// runner when destroyed.
#include <cstdint>
#include <vector>

class RunnerList;

class RunObj {
 public:
  virtual ~RunObj();
  virtual void Update(double now, double elapsed) = 0;

 private:
  friend class RunnerList;
  RunnerList* runner_ = nullptr;
};

class RunnerList {
 public:
  RunnerList() = default;
  ~RunnerList();
  RunnerList(const RunnerList&) = delete;
  RunnerList& operator=(const RunnerList&) = delete;

  static RunnerList* Current();
  static void SetCurrent(RunnerList* r);

  // Adding an object already present only changes its priority (it keeps its place otherwise).
  void AddRunObj(RunObj* obj, int priority = 1);
  void RemoveRunObj(RunObj* obj);
  bool Has(const RunObj* obj) const;
  std::size_t Count() const;

  void Update(double now, double elapsed);

 private:
  struct Entry {
    RunObj* obj;
    int priority;
    std::uint64_t seq;
  };
  std::vector<Entry> entries_;
  std::vector<RunObj*> walk_;        // reused by Update
  std::vector<const RunObj*> gone_;  // removed during the current walk
  std::uint64_t seq_ = 0;
  int depth_ = 0;
  bool dirty_ = false;
};

struct Runner {
  static void AddRunObj(RunObj* obj, int priority = 1);
  static void RemoveRunObj(RunObj* obj);
};
