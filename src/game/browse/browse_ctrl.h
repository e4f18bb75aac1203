#pragma once
// Inspecting other players: asks another player's role record online by name, or offline for a
// ranking's player, keeps it in BrowseData and hands it to the caller. Offline answers are
// cached for 20 s per name.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "browse.pb.h"
#include "game/browse/browse_data.h"
#include "game/browse/browse_view.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class BrowseCtrl : public BaseController, public Singleton<BrowseCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BrowseCtrl] Attemp to create a singleton twice !";
  static constexpr double kCacheSeconds = 20;
  using Callback = std::function<void(const BrowseRoleRecord&)>;

  BrowseCtrl();
  ~BrowseCtrl() override;

  // The one entry point. An offline request (from view FORMVIEW_OUTLINE_RANKING) served from the
  // cache calls back at once and returns an empty token; otherwise the returned token holds the
  // pending entry, and destroying it takes the entry out, so a caller deleted before the answer
  // is never called.
  [[nodiscard]] ScopedNotify BrowRoleInfo(int kind, const std::string& role_name, std::int64_t role_id = 0,
                                          int show_type = 0, int from_view = 0, Callback callback = {});
  // Empties the cache and the pending offline entries.
  void ClearOutLineData();

  static void SendGetOtherOneEquipInfo(const std::string& role_name);
  static void SendGetOutLinePlayerInfo(const std::string& role_name, std::int64_t role_id, int show_type);
  // The cache check in front of the offline request: true when the cache answered.
  bool SendOutLineRankingReq(const std::string& role_name, std::int64_t role_id, int show_type,
                             const Callback& callback);

  void OnOtherRoleEquipList(const SCOtherRoleEquipList& msg);
  void OnOutlineRoleEquipList(const SCOutlineRoleEquipList& msg);

  static BrowseRoleRecord FromWire(const RoleRecord& vo);
  std::size_t PendingOnline() const;
  std::size_t PendingOffline() const;

 private:
  struct Entry {
    std::uint64_t id = 0;
    std::string role_name;
    Callback callback;
  };
  struct Pending : NotifyCoreBase {
    std::vector<Entry> online;
    std::vector<Entry> offline;
    // Taken out for the answer being served and not yet called: id -> from the offline list.
    std::map<std::uint64_t, bool> serving;
    std::uint64_t last = 0;
    void Remove(std::uint64_t id) override;
  };
  struct Cached {
    double time = 0;
    BrowseRoleRecord record;
  };

  ScopedNotify Append(std::vector<Entry>& list, const std::string& role_name, Callback callback);
  void Serve(std::vector<Entry>& list, const BrowseRoleRecord& record);

  std::unique_ptr<BrowseData> data_;
  ViewPtr<BrowseView> view_;
  ViewPtr<BrowseViewSimple> simple_view_;
  std::shared_ptr<Pending> pending_ = std::make_shared<Pending>();
  std::map<std::string, Cached> cache_;
};
