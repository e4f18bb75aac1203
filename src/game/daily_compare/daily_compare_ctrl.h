#pragma once
// The daily ranking competition: today's competition, its ranking and its two gifts, asked
// after login, at every day change and whenever the window opens.
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/view_ptr.h"
#include "game/daily_compare/daily_compare_data.h"
#include "runtime/singleton_slot.h"

class SCDailyCompareDataBack;
class SCDailyCompareAwardResult;
class DailyCompareView;

class DailyCompareCtrl : public BaseController, public Singleton<DailyCompareCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[DailyCompareCtrl]:Attempt to create singleton twice!";

  DailyCompareCtrl();
  ~DailyCompareCtrl() override;

  void DailyCompareDataReq();
  // 1 buys one discount gift, 2 fetches the paid direct-buy gift's award.
  void DailyCompareGetAwardReq(int giftbag_type);
  // The red dot: the direct-buy gift paid and not yet fetched.
  int CheckDailyCompare() const;
  DailyCompareView* GetView() const { return view_.get(); }

 private:
  void OnDailyCompareDataBack(const SCDailyCompareDataBack& msg);
  void OnDailyCompareAwardResult(const SCDailyCompareAwardResult& msg);

  std::unique_ptr<DailyCompareData> data_;
  ViewPtr<DailyCompareView> view_;
  OfferLifecycle life_;
};
