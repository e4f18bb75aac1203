/*
 * Declares the controller that owns the seven-day targets' data and window, sends their two
 * requests and takes in the two replies. Outside code uses the public senders, while the reply
 * handlers store and then announce.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/view_ptr.h"
#include "game/open_server_seven_target/open_server_seven_target_data.h"
#include "runtime/singleton_slot.h"

class SCOpenServerSevenTargetDataBack;
class SCOpenServerSevenTargetAwardStateBack;
class OpenServerSevenTargetView;

class OpenServerSevenTargetCtrl : public BaseController,
                                  public Singleton<OpenServerSevenTargetCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OpenServerSevenTargetCtrl] Attemp to create a singleton twice !";

  OpenServerSevenTargetCtrl();
  ~OpenServerSevenTargetCtrl() override;

  void SendOpenServerSevenTargetDataReq();
  void SendOpenServerSevenTargetGetAwardReq(int award_idx);
  OpenServerSevenTargetView* GetView() const { return view_.get(); }

 private:
  void OnOpenServerSevenTargetDataBack(const SCOpenServerSevenTargetDataBack& msg);
  void OnOpenServerSevenTargetAwardStateBack(const SCOpenServerSevenTargetAwardStateBack& msg);
  void Announce();

  /* Members are built in this order, so the data exists before the window, and life_ receives its
     request callback last. */
  std::unique_ptr<OpenServerSevenTargetData> data_;
  ViewPtr<OpenServerSevenTargetView> view_;
  OfferLifecycle life_;
};
