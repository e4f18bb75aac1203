#pragma once
// The tower and the endless battle's inspires: the buff time left and the inspires taken, as
// the server answers, and the two inspire overlays that show them.
#include <optional>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

class SCTumotaInfo;
class SCEndlessBattleInfo;
class FubenTuMoTaInspireView;
class FubenEndlessBattleInspireView;

namespace TumotaEvent {
inline constexpr EventId<> TumotaDataChange{"TumotaDataChange"};
inline constexpr EventId<> EndlessBattleDataChange{"EndlessBattleDataChange"};
}  // namespace TumotaEvent

struct TumotaTowerData {
  int leftTimes = 0;  // seconds of buff left, never negative
  std::optional<int> curTimes;
  int endless_leftTimes = 0;
  std::optional<int> endless_curTimes;
};

class TumotaTowerCtrl : public BaseController, public Singleton<TumotaTowerCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TumotaTowerCtrl]:Attempt to create singleton twice!";
  TumotaTowerCtrl();
  ~TumotaTowerCtrl() override;

  // op 1 asks the tower's inspire state, op 4 buys one inspire.
  static void ReqGetTumotaInfo(int op);
  // op 1 buys one endless-battle inspire, op 2 asks its state.
  static void ReqEndlessBattleInspire(int op);
  const TumotaTowerData& GetData() const { return data_; }

  void OpenTumotaInspireView();
  void CloseTumotaInspireView();
  void OpenEndlessBattleInspireView();
  void CloseEndlessBattleInspireView();
  FubenTuMoTaInspireView* GetTumotaInspireView() const { return tumota_inspire_.get(); }
  FubenEndlessBattleInspireView* GetEndlessInspireView() const { return endless_inspire_.get(); }

 private:
  void OnTumotaInfo(const SCTumotaInfo& msg);
  void OnEndlessBattleInfo(const SCEndlessBattleInfo& msg);

  TumotaTowerData data_;
  ViewPtr<FubenTuMoTaInspireView> tumota_inspire_;
  ViewPtr<FubenEndlessBattleInspireView> endless_inspire_;
};
