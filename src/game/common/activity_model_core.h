#pragma once
// What the two activity frameworks' models share, written once: their kind classes by type, the
// reminder name of each act and back, the last answer of each act's dot, the acts registered
// twice, the two confirmation pop-ups their pages share, and the list trimming their kinds use.
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/common/view_ptr.h"

class Alert;

// An alert with its confirm action cleared, or null.
Alert* ActAlertWithoutOkFunc(Alert* alert);

template <class Model>
class ActivityModelCore {
 public:
  ActivityModelCore(const ActivityModelCore&) = delete;
  ActivityModelCore& operator=(const ActivityModelCore&) = delete;

  // The kind class K, built with the model.
  template <class K>
  K& Kind() {
    return kinds_.template Get<K>();
  }
  template <class K>
  const K& Kind() const {
    return kinds_.template Get<K>();
  }

  // Act id -> reminder name and back.
  const std::map<int, std::string_view>& ActIDRemindNameMap() const { return act_remind_name_; }
  std::optional<int> RemindNameActID(std::string_view name) const {
    auto it = remind_name_act_.find(name);
    if (it == remind_name_act_.end()) return std::nullopt;
    return it->second;
  }
  // The acts whose handlers two registrations brought (each is logged); empty in a sound build.
  const std::vector<int>& RowsRegisteredTwice() const { return rows_twice_; }
  // Act id -> whether its dot was lit when last asked.
  const std::map<int, bool>& GetRemindList() const { return remind_list; }

  // The first pop-up with its confirm action cleared; the second as it is.
  Alert* GetAlertWnd() { return ActAlertWithoutOkFunc(alert_view.get()); }
  Alert* GetAlertWndTwo() { return alert_view2.get(); }

  // Drops n entries from the back.
  template <class List>
  static void DelListOverFloodCnt(List& list, int n) {
    for (int i = 0; i < n && !list.empty(); ++i) list.pop_back();
  }

 protected:
  explicit ActivityModelCore(Model& self) : kinds_(self) {}
  ~ActivityModelCore() = default;
  // Each model's destructor calls it first, while the model is whole.
  void DestroyKinds() { kinds_.Clear(); }

  std::map<int, std::string_view> act_remind_name_;
  std::unordered_map<std::string_view, int> remind_name_act_;
  std::map<int, bool> remind_list;
  std::vector<int> rows_twice_;
  ViewPtr<Alert> alert_view;
  ViewPtr<Alert> alert_view2;
  ActKindStore<Model> kinds_;
};
