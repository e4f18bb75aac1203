/*
 * Declares the controller of the free-give event, which holds the event's data and its window. Its
 * public senders take a track, and for awards also an index, while the private handlers receive
 * the server's two kinds of reply.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/view_ptr.h"
#include "game/open_server_free_give/open_server_free_give_data.h"
#include "runtime/singleton_slot.h"

class SCOpenServerFreeGiveDataBack;
class SCOpenServerFreeGiveAwardStateBack;
class OpenServerFreeGiveView;

class OpenServerFreeGiveCtrl : public BaseController,
                               public Singleton<OpenServerFreeGiveCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OpenServerFreeGiveCtrl] Attemp to create a singleton twice !";

  OpenServerFreeGiveCtrl();
  ~OpenServerFreeGiveCtrl() override;

  void SendOpenServerFreeGiveDataReq(int act_type);
  // award_idx 0 fetches the gift bag, 1..7 that day's award.
  void SendOpenServerFreeGiveGetAwardReq(int act_type, int award_idx);
  OpenServerFreeGiveView* GetView() const { return view_.get(); }

 private:
  void OnOpenServerFreeGiveDataBack(const SCOpenServerFreeGiveDataBack& msg);
  void OnOpenServerFreeGiveAwardStateBack(const SCOpenServerFreeGiveAwardStateBack& msg);
  void Announce();

  // Declared first, so unless it is reset earlier it is destroyed after view_ and life_, which go
  // in reverse order of declaration.
  std::unique_ptr<OpenServerFreeGiveData> data_;
  ViewPtr<OpenServerFreeGiveView> view_;
  OfferLifecycle life_;
};
