/*
 * Sends the requests of the new-server events, receives the server's replies through the On...
 * handlers and owns the model and windows those replies concern. Handlers write to the model
 * behind data_, and windows read it back through GetData. Control also runs the other way: when a
 * tab's visibility changes, the model calls CheckIconOpen on this controller. Replies, role and
 * item changes, scene changes and pending timers all reach the same members, so what is destroyed
 * first matters, and the order of the private members below sets it.
 */
#pragma once
// The new-server events' controller: the open-server window's and the new-server offers'
// messages and requests, the requests sent after login and on each day counter, the red-dot
// checks, the boss tracker and the fashion purchase confirmation.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class SCGetOpenServerGift;
class SCOpenServerRaceStandardAwardInfo;
class SCOpenServerRaceStandardGiftBack;
class SCOpenServerDailyAthleticRankIss;
class SCOpenSerAthleticRankChangeIss;
class SCSbkFirstWinGuildIss;
class SCOpenServerGuildRedPack;
class SCOpenServiceChargeInvestDataBack;
class SCOpenSerFashionDataIss;
class SCOpenServerXunBaoReward;
class SCGetOpenServerXunBaoReward;
class SCOpenServerJvBaoPen;
class SCOpenSerBossScoreExchData;
class SCOpenSerAllSerConsumeDataIss;
class SCOpenSerAllSerConsumeGetAwardIss;
class SCOpenSerCharSpendDataIss;
class SCOpenSerSpendRandkDataIss;
class SCGetBossMsg;
class SCXQTHBossDetail;
class SCTrackBoss;
class SCOpenServerChargeReward;
class SCGetOpenServerChargeReward;
class SCOpenSerConsumeData;
class SCOpenSerUpdataConsumeData;
class SCOpenSerBuyItemData;
class SCOpenSerBuyItemOneData;
class SCOpenSerItemExchangeData;
class SCOpenSerItemExchange;
class SCOpenSerRebateData;
class SCOpenSerRebateDataChange;
class SCXQTHGiftBagDataIss;
class SCXQTHBuyGiftBagBackIss;
class OpenServiceAcitivityView;
class OpenServiceAcitivityBossRankingBuffTips;
class XinQuTeHuiView;
class XinQuTeHuiTrackBossView;
class QuickExchange2View;
class OpenServiceChargeInvestAwardTips;
class Alert;

// The offers boss page's teleport link.
struct XinQuTeHuiTrackLink {
  // The same four values as BossLink in the model, but in another order: this struct starts with
  // btnName, BossLink with sceneId. Copy between them by field name, since a positional
  // initialiser would swap the ids and still compile for the integers.
  std::string btnName;
  int teleId = 0;
  int monsterId = 0;
  int sceneId = 0;
};

// Holds the same pair of indexes that GetXQTHBossDetail takes, so a reader can match the counts to
// the boss it asked about. A position without an entry in num_list has no count, which differs
// from a count of 0.
struct XinQuTeHuiBossDetail {
  int groupIndex = 0;
  int monsterIndex = 0;
  std::map<int, std::int64_t> num_list;  // scene link position -> count
};

// Code that reaches this class through Instance must allow for null, as the model does in
// NotifyTabVisChange: the model can change tab states while no controller is registered.
class OpenServiceAcitivityCtrl : public BaseController,
                                 public Singleton<OpenServiceAcitivityCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OpenServiceAcitivityCtrl]:Attempt to create singleton twice!";
  // The rank-change event follows its message after this long.
  static constexpr double kRankChangeDelay = 0.8;

  OpenServiceAcitivityCtrl();
  // Declared here and defined elsewhere because alert_ is a unique_ptr to a class that is only
  // forward-declared in this header. Destroying it needs the full Alert type, so an inline or
  // defaulted destructor here would not compile.
  ~OpenServiceAcitivityCtrl() override;

  // This getter and the three below hand out plain pointers while the controller keeps ownership.
  // Callers must not delete them, must not keep them beyond the controller's life, and should test
  // them for null.
  OpenServiceAcitivityData* GetData() const { return data_.get(); }
  OpenServiceAcitivityView* GetView() const { return view_.get(); }
  XinQuTeHuiTrackBossView* GetTrackBossView() const { return track_boss_view_.get(); }
  Alert* GetFashionAlert() const { return alert_.get(); }

  bool GetOpenSerAthleticRankRemind() const { return is_openser_athletic_rank_remind; }
  // Stores the flag and nothing more; a caller that wants a red dot or an event to follow has to
  // trigger it separately.
  void SetOpenSerAthleticRankRemind(bool flag) { is_openser_athletic_rank_remind = flag; }

  // ---- requests of the open-server window's tabs ----
  void GetOpenSerAthleticAwardInfoReq(int act_type);
  void SendGetOpenServerAcitivityRewardReq(int act_type, int reward_index);
  void ReqOpenSerRaceStandardReq(int act_type);
  void ReqSingleGetData(int act_type, int index);
  void BuyOpenSerRaceStandardGiftReq(int act_id = 1, int pos = 1);
  void SendMyRankingListDataReq(int act_type);
  void SendGetOpenServerGiftReq();
  void SendBuyOpenServerGiftReq(int type, int index);
  void SbkFirstWinGuildReq();
  // Takes no message, although the SC prefix is otherwise used here for the server message classes
  // that the handlers receive.
  void SCGuildRedPack();
  void OpenServiceChargeInvestReq(int type);
  // The award position is optional so that a call without one stays distinct from a call for
  // position 0. Calling it with no arguments means oper_type 0 and no position.
  void GetOpenServerFashionData(int oper_type = 0, std::optional<int> awar_pos = std::nullopt);
  void ReqXunBaoInfo();
  void GetXunBaoReward(int reward_pos);
  void ReqOpenSerJvBaoPenData();
  void ReqOpenSerJvBaoPenGetAward();
  void ReqOpenServerBossScoreExc();
  void GetOpenServerAllSerConsumeData();
  void GetOpenServerAllSerConsumeAward(int awar_pos);
  void SendGetChargeConsumeRankReq(int type);
  void GetSpendRankDataReq(int type);

  // ---- requests of the offers and the boss hunt ----
  void SendGetBossMsgReq();
  void SendGetBossRewardReq(int reward_id, int reward_type);
  void GetXQTHBossDetail(int groupIndex, int monsterIndex);
  void SendTrackBossReq(int type, int sceneId, int monsterId);
  void ReqChargeInfo();
  void GetChargeReward(int reward_pos);
  void ReqOpenServerConsumeInfo();
  void ReqGetOpenServerConsumeGift(int index);
  void ReqGetOpenServerBuyItemInfo();
  void ReqGetOpenServerBuyItem(int index, int num);
  void ReqOpenSerItemExchangeDataReq();
  void ReqOpenSerItemExchangeReq(int index, int num);
  void ReqGetOpenServerRebate();
  void ReqGetOpenServerRebateGift(int index, int pos);
  void CSXQTHGiftDataReq();
  void CSBuyXQTHGiftReq(int idx = 1, int index = 1);

  // ---- life ----
  std::optional<bool> IsActOpenByTabIndex(int tab) const;
  void SetXinQuTeHuiTrackBoss(const XinQuTeHuiTrackLink& link);
  void CheackIsOpenXinQuTeHuiTrackBoss(int teleId);
  void CloseXinQuTeHuiTrackBoss();
  int CheckBossState(int group_position, int boss_position) const;
  // The model calls this after it has fired its tab change event, and its kept tab states already
  // hold the new values by then. It isn't called from there when no tab changed.
  void CheckIconOpen();
  // Tests follow a handler's side steps in order: "remind X", "icon X", "flush T", "tab T".
  using StepObserver = std::function<void(const std::string&)>;
  // Replaces the previous observer; passing an empty function switches the reports off again.
  void SetStepObserver(StepObserver fn) { step_observer_ = std::move(fn); }
  // The two parts are joined with one space, so NoteStep("icon", "X") reports "icon X". The
  // strings are built after the observer test, so without an observer a step costs just that test.
  // Tests compare the text and its order, so moving a call inside a handler changes what they see.
  void NoteStep(std::string_view kind, std::string_view what) const {
    if (step_observer_) step_observer_(std::string(kind) + " " + std::string(what));
  }
  void UpdataOperateActivity();
  void BuyFashion(std::int64_t cost, int oper_type, int awar_pos);
  std::optional<int> GetRemindNum(std::string_view name) const;
  int CheckXinQuTeHui(std::string_view name) const;
  void DoAllRemind();
  void RoleDataChangeCallback(int key, std::int64_t value, std::int64_t old);
  void ItemDataChangeCallback();
  void OnRecvMainRoleInfo();
  void GetAthleticAwarInfo();
  void OnSceneChangeComplete(int scene_id);

  // An empty optional, the state at construction, is different from a map with no entries, so
  // callers can tell "nothing received" from "no names".
  const std::optional<std::map<int, std::string>>& GetGuildRedPackNames() const { return openServerGuildRedPack; }
  const std::optional<XinQuTeHuiBossDetail>& GetBossDetail() const { return xinqutehuiBossDetail; }
  // Public and written without a setter, so assigning it refreshes nothing by itself.
  int xinqutehuiCurPage = 0;

  // ---- handlers ----
  void OnGetOpenServerGift(const SCGetOpenServerGift& msg);
  void OnOpenSerAthleticAwardResultIss(const SCOpenServerRaceStandardAwardInfo& msg);
  void OnOpenServerRaceStandardGiftBack(const SCOpenServerRaceStandardGiftBack& msg);
  void OnOpenServerDailyAthleticRankIss(const SCOpenServerDailyAthleticRankIss& msg);
  // Another message may arrive inside the 0.8 second delay, which is why the pending handles are
  // kept in a set and not in a single member.
  void OnOpenSerAthleticRankChangeIss(const SCOpenSerAthleticRankChangeIss& msg);
  void OnSbkFirstWinGuildIss(const SCSbkFirstWinGuildIss& msg);
  void OnSCOpenServerGuildRedPack(const SCOpenServerGuildRedPack& msg);
  void OnOpenServiceChargeInvestDataBack(const SCOpenServiceChargeInvestDataBack& msg);
  void OnOpenSerFashionDataIss(const SCOpenSerFashionDataIss& msg);
  void OnOpenServerXunBaoReward(const SCOpenServerXunBaoReward& msg);
  void OnGetOpenServerXunBaoReward(const SCGetOpenServerXunBaoReward& msg);
  void OnOpenSerJvBaoPenData(const SCOpenServerJvBaoPen& msg);
  void OnOpenSerBossScoreExchData(const SCOpenSerBossScoreExchData& msg);
  void OnOpenSerAllSerConsumeDataIss(const SCOpenSerAllSerConsumeDataIss& msg);
  void OnOpenSerAllSerConsumeGetAwardIss(const SCOpenSerAllSerConsumeGetAwardIss& msg);
  void OnOpenSerCharSpendDataIss(const SCOpenSerCharSpendDataIss& msg);
  void OnOpenSerSpendRandkData(const SCOpenSerSpendRandkDataIss& msg);
  void OnGetBossMsg(const SCGetBossMsg& msg);
  void OnSCXQTHBossDetail(const SCXQTHBossDetail& msg);
  void OnTrackBoss(const SCTrackBoss& msg);
  void OnOpenServerChargeReward(const SCOpenServerChargeReward& msg);
  void OnGetOpenServerChargeReward(const SCGetOpenServerChargeReward& msg);
  void OnOpenSerConsumeData(const SCOpenSerConsumeData& msg);
  void OnOpenSerUpdataConsumeData(const SCOpenSerUpdataConsumeData& msg);
  void OnOpenSerBuyItemData(const SCOpenSerBuyItemData& msg);
  void OnOpenSerBuyItemOneData(const SCOpenSerBuyItemOneData& msg);
  void OnOpenSerItemExchangeData(const SCOpenSerItemExchangeData& msg);
  void OnOpenSerItemExchange(const SCOpenSerItemExchange& msg);
  void OnOpenSerRebateData(const SCOpenSerRebateData& msg);
  void OnOpenSerRebateDataChange(const SCOpenSerRebateDataChange& msg);
  void OnXQTHGiftBagDataIss(const SCXQTHGiftBagDataIss& msg);
  void OnXQTHBuyGiftBagBackIss(const SCXQTHBuyGiftBagBackIss& msg);

 private:
  void ReDecideTab(int tab);
  // Declared ahead of data_ and the windows, and members are destroyed in reverse order, so the
  // observer still exists while those are torn down.
  StepObserver step_observer_;
  void OpenTracker();

  // Stands before the window pointers so that the windows are destroyed first and the model they
  // read from goes after them. Keep that order when adding a window.
  std::unique_ptr<OpenServiceAcitivityData> data_;
  ViewPtr<OpenServiceAcitivityView> view_;
  ViewPtr<OpenServiceAcitivityBossRankingBuffTips> buff_tips_;
  ViewPtr<XinQuTeHuiView> xinqutehui_view_;
  ViewPtr<XinQuTeHuiTrackBossView> track_boss_view_;
  ViewPtr<QuickExchange2View> quick_exchange_view_;
  ViewPtr<OpenServiceChargeInvestAwardTips> invest_award_tips_;
  std::unique_ptr<Alert> alert_;

  std::optional<std::map<int, std::string>> openServerGuildRedPack;  // red-packet position -> guild
  std::optional<XinQuTeHuiBossDetail> xinqutehuiBossDetail;
  std::optional<XinQuTeHuiTrackLink> xinQuTeHuiTrackBossData;
  // Has no value until a scene has been recorded, so no scene id needs to be reserved for "none".
  std::optional<int> old_scene_id;
  bool is_openser_athletic_rank_remind = false;
  // Pending rank-change events: each fires once, cancelled with the controller.
  std::set<QuestHandle> rank_change_timers_;
  // The two subscriptions are the last members and therefore the first destroyed, before the
  // timers, the windows and the model. Moved above data_, they would outlive the model.
  ScopedNotify role_attr_change_callback;
  ScopedNotify item_data_change_callback;
};
