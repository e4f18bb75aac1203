#pragma once
// Death and revive: the main role's HP falling to 0 opens the revive window that fits the scene,
// SCFuhuoAck gives it the killer and the countdown, and the HP coming back closes it.
#include <cstdint>
#include <memory>
#include <string>

#include "fuhuo.pb.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/fuhuo/fuhuo_data.h"
#include "game/fuhuo/fuhuo_view.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class FuhuoCtrl : public BaseController, public Singleton<FuhuoCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FuhuoCtrl]:Attempt to create singleton twice!";

  FuhuoCtrl();
  ~FuhuoCtrl() override;

  // A plain sender: the revive kind of REALIVE_TYPE.
  static void SendFuhuoReq(int kind);

  // Shows the window that fits the scene (none in the 3v3 arena and the endless trials).
  void Open();
  void SetKillerName(std::string name);
  // Closes whichever window is open, the no-button one first.
  void OnMainRoleRealive();
  // The no-button window in the crystal war and cross-server PVP, else the revive window.
  FuhuoView* GetFuhuoView() const;
  FuhuoView* GetReviveView() const { return view_.get(); }
  FuhuoNoBtnView* GetNoBtnView() const { return no_btn_view_.get(); }
  FuHuoData& Data() { return *data_; }

  void RoleDataChangeCallback(int key, std::int64_t value, std::int64_t old_value);
  void OnFuhuoAck(const SCFuhuoAck& msg);

  // The scene ids of the 3v3 arena and the endless trials (0 without their tables).
  static int ArenaSceneId();
  static int EndlessTrialsSceneId();

 private:
  std::unique_ptr<FuHuoData> data_ = std::make_unique<FuHuoData>();
  ViewPtr<FuhuoView> view_;
  ViewPtr<FuhuoNoBtnView> no_btn_view_;
  ScopedNotify attr_token_;
};
