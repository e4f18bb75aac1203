#pragma once
// The red-dot registry: one check per remind name gives its count; groups sum their members.
// Only changed counts are published (REMIND_CAHANGE, REMINDGROUP_CAHANGE of OtherEventType).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/singleton_slot.h"
#include "runtime/text_hash.h"

class RemindManager : public Singleton<RemindManager, SingletonPolicy::ReplaceFirst> {
 public:
  // Gets the remind name, answers the count.
  using CheckFn = std::function<int(std::string_view name)>;

  static constexpr std::string_view kTwiceText = "[RemindManager]:Attempt to create singleton twice!";

  // A second check for the same name replaces the first. Callers pass a flag, and some a
  // number after it; nothing here depends on either.
  void RegisterCheckRemind(CheckFn check, std::string_view name, bool flag = false, int extra = 0);
  // Runs the name's check once; publishes the count and the counts of its groups when changed.
  void DoRemind(std::string_view name);

  // A name's entry found once, for callers that evaluate one name on every data message. It
  // holds for the manager that gave it (entries are never erased); empty while the name has no
  // check.
  class Slot {
   public:
    bool Empty() const { return entry_ == nullptr; }

   private:
    friend class RemindManager;
    std::uint64_t owner_ = 0;
    void* entry_ = nullptr;
  };
  Slot FindSlot(std::string_view name);
  // DoRemind through a slot; false (and nothing run) for an empty slot or another manager's.
  bool DoRemind(const Slot& slot);
  // Tells managers apart, also one built where an earlier one stood.
  std::uint64_t Serial() const { return serial_; }
  // The last published count; 0 for a name never evaluated.
  int GetRemind(std::string_view name) const;

  // Which names a group sums: configuration, given by the features that own the group.
  void SetRemindGroup(std::string_view group, std::vector<std::string> names);
  int GetRemindGroup(std::string_view group) const;
  // Member name -> current count.
  std::map<std::string, int> GetRemindGroupCounts(std::string_view group) const;

 private:
  struct Entry {
    std::shared_ptr<const CheckFn> check;
    int count = 0;
    bool running = false;
  };
  struct Group {
    std::vector<std::string> names;
    int count = 0;
  };
  void Evaluate(const std::string& key, Entry& entry);
  void UpdateGroupsOf(const std::string& name);
  int Sum(const Group& g) const;

  // Asked on every data message: hashed. Entries are never erased, so references stay valid.
  TextMap<Entry> reminds_;
  // Checks replaced while they ran, kept alive to the end of the outermost DoRemind.
  std::vector<std::shared_ptr<const CheckFn>> retired_;
  int depth_ = 0;
  std::map<std::string, Group, std::less<>> groups_;
  std::uint64_t serial_ = NextSerial();
  static std::uint64_t NextSerial();
};
