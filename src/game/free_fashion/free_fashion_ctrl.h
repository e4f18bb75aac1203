#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/view_ptr.h"
#include "game/free_fashion/free_fashion_data.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class FreeFashionView;
class SCFreeFashionDataBack;

class FreeFashionCtrl : public BaseController, public Singleton<FreeFashionCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FreeFashionCtrl]:Attempt to create singleton twice!";

  FreeFashionCtrl();
  ~FreeFashionCtrl() override;

  // Asks for the whole state and has the HUD re-lay the offer's icon.
  void SendDataInitReq();
  void FreeFashionGetRewardReq(int op_type, int fashion_type);
  int CheckFreeFashion() const;
  // One second of the return count-down: at the period's end, for a bought fashion whose return
  // is not given, it asks once for that end and stops.
  void FlushCd();
  bool CountDownRuns() const { return flush_timer_quest_.Active(); }
  FreeFashionView* GetView() const { return view_.get(); }

 private:
  void OnFreeFashionDataBack(const SCFreeFashionDataBack& msg);

  std::unique_ptr<FreeFashionData> data_;
  ViewPtr<FreeFashionView> view_;
  OfferLifecycle life_;
  TimerHandle flush_timer_quest_;
  // A server that grants the return late is asked once per end it names.
  OncePerValue<std::int64_t> end_asked_;
};
