#pragma once
// The unlock check: whether a window, or one tab of it, is open to the player. ViewManager asks
// it before any window or tab opens and inside CanShowUi; level and circle rises open the tabs
// and HUD icons that became due.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/base_controller.h"
#include "game/guide/fun_open_key.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class FunOpen : public BaseController, public Singleton<FunOpen, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FunOpen] Attemp to create a singleton twice !";
  // The wing level from which the wing's equipment tab opens.
  static constexpr std::string_view kSwingEquipTable = "wing/SwingEquipConfig";

  // A refusal's message: a player-facing text, "" to refuse silently, or none at all.
  struct Answer {
    bool ok = true;
    std::optional<std::string> message;
    bool operator==(const Answer&) const = default;
  };

  FunOpen();
  ~FunOpen() override;

  Answer CheckFunOpen(std::string_view view_name, std::optional<int> tab = std::nullopt) const;
  // The window-level entry's circle, level and day tests.
  Answer CheckModalOpen(std::string_view view_name) const;
  // False while the open-server day is below the window entry's openDay2.
  bool CheckModalBtnShow(std::string_view view_name) const;
  // Every row of that name, read afresh from the table; the first refusal answers.
  Answer CheckOpenByName(std::string_view name) const;
  // The last row of that name.
  std::optional<FunOpenCfg> GetFunopenCfg(std::string_view name) const;
  void OnRoleAttrChange(int key, std::int64_t new_value, std::int64_t old_value);

  // Windows whose first-open red dots were asked for in this run.
  const std::set<std::string, std::less<>>& remind_cache() const { return remind_cache_; }
  std::size_t EntryCount() const { return funopen_cfg_.size(); }
  // Indexes the rows by (window, tab); a later row with the same key replaces the earlier.
  // The construction does this with the table's rows.
  void IndexEntries(std::vector<FunOpenCfg> rows);

 private:
  // Ordered by (window, tab); looked up without building a key string.
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::pair<std::string_view, std::optional<int>>(a.first, a.second) <
             std::pair<std::string_view, std::optional<int>>(b.first, b.second);
    }
  };
  const FunOpenCfg* Find(std::string_view view_name, std::optional<int> tab) const;
  // Entry tests: the channel (when asked), then circle and level, then the open-server day.
  Answer TestEntry(const FunOpenCfg& cfg, bool with_channel) const;
  Answer CheckWindowRules(std::string_view view_name, std::optional<int> tab) const;
  Answer CheckWingEquip() const;
  void ApplyOpened(std::int64_t circle, std::int64_t level);

  std::map<FunOpenKeyPair, FunOpenCfg, KeyLess> funopen_cfg_;
  std::set<std::string, std::less<>> remind_cache_;
  ScopedNotify attr_token_;
};

// The open-server day the unlock tests use: the home server's on a cross server.
int FunOpenServerDay();
