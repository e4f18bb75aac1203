#pragma once
// The treasure hunt: mirrors the server's draws, counters, warehouse, records, rewards and gift
// packs into the model, sends the hunt's requests, keeps three red dots and the HUD icon's mark.
#include <memory>
#include <optional>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/explore/explore_data.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class ExploreView;
class ItemSeries;
class SCWearHouseDataFrom;
class SCXunBaoConfigInfo;
class SCMoveToBag;
class SCFlushXunbaoJiFen;
class SCFullScaleInfo;
class SCAddAllServerInfo;
class SCXunBaoRecord;
class SCXunBaoResult;
class SCRefreshPageResp;
class SCExploreTimeAwardDataIss;
class SCExploreSevenDayDataIss;
class SCExploreSevenDayFetchBackIss;
class SCActSpeicalGiftBagAllData;
class SCBuyActSpeicalGiftBagBack;

class ExploreCtrl : public BaseController, public Singleton<ExploreCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ExploreCtrl] Attemp to create a singleton twice !";

  ExploreCtrl();
  ~ExploreCtrl() override;

  ExploreData* GetData() const { return data_.get(); }
  ExploreView* GetView() const { return view_.get(); }

  // ---- requests ----
  void SendWarehouseDataReq();
  void SendFirstPageDataReq();
  // Uses every warehouse item; an empty warehouse sends nothing.
  void SendBatchUsageReq();
  void SendXunbaoReq(int type, int type_index);
  void SendMovetoBagReq(const ItemSeries& series);
  void SendAllMovetoBagReq();
  void SendExchangeReq(int type_index, int index_id);
  void SendGetAllRecordReq();
  void SendRefreshPageReq();
  static void FetchExploreTimeAwardReq(int index = 1);
  void ExploreSevenDayReq();
  void FetchExploreSevenDayAward(int index = 1);
  void ActSpecialGiftBagReq();
  void BuyActSpecialGiftBagReq(int type = 1, std::optional<int> index = std::nullopt);

  // ---- red dots, login and day steps, HUD ----
  std::optional<int> GetRemindNum(std::string_view name) const;
  void OnRecvMainRoleInfo();
  void SetOpenSerAwardList();
  void UpdateMainIcon();

  // ---- handlers ----
  void OnSCWearHouseDataFrom(const SCWearHouseDataFrom& msg);
  void OnSCXunBaoConfigInfo(const SCXunBaoConfigInfo& msg);
  void OnSCMoveToBag(const SCMoveToBag& msg);
  void OnSCFlushXunbaoJiFen(const SCFlushXunbaoJiFen& msg);
  void OnSCFullScaleInfo(const SCFullScaleInfo& msg);
  void OnSCAddAllServerInfo(const SCAddAllServerInfo& msg);
  void OnXunBaoRecord(const SCXunBaoRecord& msg);
  void OnXunBaoResult(const SCXunBaoResult& msg);
  void OnSCRefreshPageResp(const SCRefreshPageResp& msg);
  void OnExploreTimeAwardDataIss(const SCExploreTimeAwardDataIss& msg);
  void OnExploreSevenDayDataIss(const SCExploreSevenDayDataIss& msg);
  void OnExploreSevenDayFetchBackIss(const SCExploreSevenDayFetchBackIss& msg);
  void OnActSpeicalGiftBagAllData(const SCActSpeicalGiftBagAllData& msg);
  void OnBuyActSpeicalGiftBagBack(const SCBuyActSpeicalGiftBagBack& msg);

 private:
  struct PendingResult {
    int score = 0;
    int dig_count = 0;
    int daily_dig_count = 0;
    int global_count = 0;
  };

  void ApplyResult();
  void Flush(int tab);
  void DoRemind(std::string_view name);

  std::unique_ptr<ExploreData> data_;
  ViewPtr<ExploreView> view_;
  PendingResult pending_;
  bool result_pending_ = false;
  bool record_pending_ = false;
  TimerHandle delay_result_timer;
  TimerHandle delay_record_timer;
};
