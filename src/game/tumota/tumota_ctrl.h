#pragma once
// The tower-and-rank service: rankings by type asked of the server and kept per type, and the
// tower and endless battle's inspire state with the two inspire overlays that show it.
#include <memory>
#include <optional>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/tumota/tumota_rank.h"
#include "game/tumota/tumota_tower.h"
#include "runtime/singleton_slot.h"

class SCTumotaRankList;
class SCCommonMyRankData;
class SCTumotaInfo;
class SCEndlessBattleInfo;
class FubenTuMoTaInspireView;
class FubenEndlessBattleInspireView;

class TumotaData : public TumotaRankStore, public Singleton<TumotaData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TumotaData]:Attempt to create singleton twice!";
  const TumotaTowerData& GetTowerData() const { return tower_; }
  TumotaTowerData& GetTowerData() { return tower_; }
  // The highest floor of the demon tower reached; nothing before any. The game's messages
  // carry no floor, so it is filled through its setter.
  std::optional<int> GetMaxFloor() const { return max_floor_; }
  void SetMaxFloor(std::optional<int> floor) { max_floor_ = floor; }

 private:
  TumotaTowerData tower_;
  std::optional<int> max_floor_;
};

class TumotaCtrl : public BaseController, public Singleton<TumotaCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TumotaCtrl]:Attempt to create singleton twice!";
  TumotaCtrl();
  ~TumotaCtrl() override;

  void ReqGetTumotaRankInfo(int rank_type);
  int last_rank_type = 0;

  // op 1 asks the tower's inspire state, op 4 buys one inspire.
  static void ReqGetTumotaInfo(int op);
  // op 1 buys one endless-battle inspire, op 2 asks its state.
  static void ReqEndlessBattleInspire(int op);
  // The inspire state; all zero before the first answer or without the model.
  const TumotaTowerData& GetData() const;

  // The server's own push of an inspire count means a run is on: it opens the run's inspire,
  // which closes when the main role leaves the scene it opened in. An answer to one of our
  // requests only updates the state.
  void OpenTumotaInspireView();
  void CloseTumotaInspireView();
  void OpenEndlessBattleInspireView();
  void CloseEndlessBattleInspireView();
  FubenTuMoTaInspireView* GetTumotaInspireView() const { return tumota_inspire_.get(); }
  FubenEndlessBattleInspireView* GetEndlessInspireView() const { return endless_inspire_.get(); }

 private:
  void OnTumotaRankList(const SCTumotaRankList& msg);
  void OnCommonMyRankData(const SCCommonMyRankData& msg);
  void OnTumotaInfo(const SCTumotaInfo& msg);
  void OnEndlessBattleInfo(const SCEndlessBattleInfo& msg);
  void OnSceneChange(int scene_id);

  // One inspire's run: the scene its window opened in, and the scene of a request not yet
  // answered (its answer opens nothing).
  struct InspireRun {
    std::optional<int> scene;
    std::optional<int> asked_in;
  };
  // True when a push with a count is the server's own and so opens the window.
  static bool OpensRun(InspireRun& run, bool has_count);

  std::unique_ptr<TumotaData> data_;
  ViewPtr<FubenTuMoTaInspireView> tumota_inspire_;
  ViewPtr<FubenEndlessBattleInspireView> endless_inspire_;
  InspireRun tower_run_;
  InspireRun endless_run_;
};
