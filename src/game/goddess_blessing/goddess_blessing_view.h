#pragma once
// The goddess-blessing offer: the price on the buy button, the bobbing bubbles of what it gives,
// and, once bought, the blessing's count-down. Buying pays the table's price in either layout.
#include <cstdint>

#include "game/common/number_bar.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class GoddessBlessingView : public XuiBaseView {
 public:
  static constexpr int kBubbles = 3;

  GoddessBlessingView();
  ~GoddessBlessingView() override;

  void UpdateData();
  void FlushCd();
  void ClickBtn();
  NumberBar* GetPriceBar() const { return price_bar_.get(); }
  bool CountDownRuns() const { return cd_timer_.Active(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void InitEvent();
  void InitPage();
  void RemoveEvent();

  engine::RefPtr<NumberBar> price_bar_;
  TimerHandle cd_timer_;
  EventHandle data_evt_ = 0;
  // The count-down asks again at the blessing's end once per end the server names.
  OncePerValue<std::int64_t> end_asked_;
};
