#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boss.pb.h"
#include "game/boss/boss_data.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class SCBossAsk4HelpBack;
class BossView;
class Alert;
class GongGaoView;
class BossGuideView;
class BossEntranceView;
class BossTempleView;
class BossRefreshTipsView;
class BossPreviewTip;
class ShouHunView;
class WeKinView;
class ZhuMoBossView;
class HuanMieMoGongView;
class CrossHuanMieMoGongView;
class BossShouHunTip;
class BossSoulTips;
class BossShenMoDian;
class WorldBossView;
class WorldBossKillHistoryView;

class BossCtrl : public BaseController, public Singleton<BossCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BossCtrl]:Attempt to create singleton twice!";
  static constexpr double kReliveCheckInterval = 5;

  BossCtrl();
  ~BossCtrl() override;

  // The boss state asked for once the main role is known, and again at each day change.
  void OnRecvMainRoleInfo();
  void OnPassDay();
  // Raises at most one sprite-boss relive notice per pass.
  void FlushBossTimeOpenTips();
  // The count of a boss remind name; nothing for a name the boss feature does not answer.
  std::optional<int> GetRemindNum(std::string_view name);
  void RoleDataChangeCallback(int key, std::int64_t value, std::int64_t old_value);
  bool HasReliveQuest() const { return timer.Active(); }
  QuestHandle ReliveQuest() const { return timer.get(); }
  bool HadOpen(int boss_id) const { return boss_had_open.count(boss_id) > 0; }
  BossView* GetView() const { return view_.get(); }

  // The city-patrol and boss-attack activity states of the server's last report; absent before.
  void SetActivityState(int boss_state, int boss_comming_state);
  std::optional<int> Act_State_Change;
  std::optional<int> Act_BOSS_COMMING_STATE;

  // Daily limit counters; a type nobody reads is ignored.
  void OnDailyTimeIss(const SCDailyTimeIss& msg);
  void OnAllCankillBossInfo(const SCAllCankillBoosInfo& msg);
  void OnOpenCommonActivityFuben(const SCOpenCommonActivityFuben& msg);
  void OnUpdateCommonActivityFuben(const SCUpdateCommonActivityFuben& msg);
  void OnPersonalBossData(const SCPersonalBossData& msg);
  void OnBossRemainTime(const SCBossRemainTime& msg);
  void OnSingleBossRemainTime(const SCSingleBossRemainTime& msg);
  void OnWorldBossInfoIss(const SCWorldBossInfoIss& msg);
  void OnBossRefreshDataChange(const SCBossRefreshData& msg);
  void OnUpDataCdTime(const SCCdTime& msg);
  void OnLuckyRateItem(const SCLuckyRateItem& msg);
  void OnSpriteBossInfoIss(const SCSpriteBossInfoIss& msg);
  void OnShowWaBaoItem(const SCShowWaBaoItem& msg);
  static constexpr int kLimitTimeFuhuo = LimitTime::Fuhuo;
  static constexpr int kLimitTimeRecycleGetRewardNum = LimitTime::RecycleGetRewardNum;
  static constexpr int kLimitTimeHuanHunNormal = LimitTime::HuanHun_normal;

  // Senders; the plain ones are called without an instance and send nothing without one.
  void SendBossDataReq();
  void SendEnterBossSceneReq(int boss_pos);
  void SendPersonalBossDataReq();
  void EquipBossReq(int oper_type, int fb_idx = 0);
  void ReqWaBoss(int monster_model);
  void ReqMaoXianBossRefreshTime();
  void ReqWorldBossEnter(int boss_type, int scene_index);
  void ReqWorldBossInfo(int boss_type);
  void ReqBossRefreshTime(int boss_type);
  static void SpriteBossOperReq(int type = 0);
  static void SpriteBossEnterReq(int idx);
  void ReqGetBossDropLog(int type = 0);
  void SendGetTeleportText(int tele_id);
  void SendDigBoss(int type, int boss_index);
  void CSReqActivityStateInfo();
  void CheckActivityBossStateReq();
  void CSGetSealBossProgReq(int boss_id);
  void CSGetBossRefreshTimeReq(int boss_id);
  void CSGetVariationBossDataReq();
  // Asks the server to broadcast a help request on the channel; its broadcast comes back to
  // the chat as a help line.
  void BossAsk4HelpReq(int channel);
  void BossGoToHelpReq(int help_idx);

  // --- Tower and temple, seal, drop log, states, rankings, buff holders, alive lists,
  // bulletins and the activity boss panel.
  void OnBossInfo(const SCBossInfo& msg);
  void OnCloseCommonActivityFuben(const SCCloseCommonActivityFuben& msg);
  // A bulletin record from the server or another feature; a type outside 1-5 is only stored.
  void OnOpenBulletin(int type, std::string content, int remian_time);
  void OnOpenBulletin(const SCOpenBulletin& msg);
  void OnCloseBulletin(const SCCloseBulletin& msg);
  void OnCloseBulletin();
  void OnCloseBulletinByType(int type);
  void OnSealBossData(const SCSealBossData& msg);
  void OnReturnBossRankingInfo(const SCReturnBossRankingInfo& msg);
  void OnRoleBuffStateBoss(const SCRoleBuffStateBoss& msg);
  void OnBossDropDataLog(const SCBossDropLog& msg);
  void OnUpDataBossDropData(const SCUpDataBossDropLog& msg);
  void OnSCActivityStateInfo(const SCActivityStateInfo& msg);
  void OnAllActivityBossStateIss(const SCAllActivityBossStateIss& msg);
  void OnOneActivityBossStateIss(const SCOneActivityBossStateIss& msg);
  void OnSealBossProgDataBack(const SCSealBossProgDataBack& msg);
  void OnVariationBossNumDataBack(const SCVariationBossNumDataBack& msg);
  void OnGetSuoYaoTaTime(const SCSuoYaoTaTime& msg);
  // The buff-holder notice: count 1 raises the HUD tip, 0 removes it.
  struct BuffNotice {
    int boss_id = 0;
    int buff_state = 0;
  };
  void CheckShow(int count, BuffNotice notice);
  void OnBuffTipClick();
  // The notice dialog's text for a buff state.
  static std::string BuffNoticeText(BuffNotice notice);
  Alert* GetAlert() const { return alert_view.get(); }
  int GetCombServerBossState() const { return combServerBossState.value_or(0); }
  std::optional<int> combServerBossState;

  void ReqBossRreshTime();
  void SendEnterSouYaoTaReq(int index);
  void SendEnterMaYaTempleReq(int pos);
  void SendSealBossInfo();
  void ReqGuideBossData(int activity_id);
  void ReqDataBossRankingInfo();
  void SendKillDragonInspireReq(int inspire_type);
  void CSFlyToCaiShenReq();
  static void CSChuanSongBossScene(int boss_type, int boss_id);
  void SendEnterSceneReq(int boss_id, int bool_pay = 0);

  // The bulletin windows in type order, and the one the dungeon opens by name.
  GongGaoView* GetGongGao(int type) const;
  BossGuideView* GetGuideView() const { return guide_boss_view.get(); }
  BossEntranceView* GetEntranceView() const { return boss_enter_view.get(); }
  BossTempleView* GetTempleView() const { return boss_temple_view.get(); }
  // Keeps the HUD's record and shows the refresh tip at once.
  void UpdataRefreshTips(BossRefreshTipRecord record);
  BossRefreshTipsView* GetRefreshTipsView() const { return boss_refresh_tips_view.get(); }
  BossPreviewTip* GetPreviewTip() const { return boss_preview_tip.get(); }

 private:
  ViewPtr<BossGuideView> guide_boss_view;
  ViewPtr<BossEntranceView> boss_enter_view;
  ViewPtr<BossTempleView> boss_temple_view;
  std::vector<ViewPtr<GongGaoView>> gonggaoList;
  ViewPtr<GongGaoView> gonggao_named_view;
  ViewPtr<Alert> alert_view;
  ViewPtr<BossRefreshTipsView> boss_refresh_tips_view;
  ViewPtr<BossPreviewTip> boss_preview_tip;
  std::optional<BuffNotice> buff_notice_;

 public:
  // --- Boss soul and soul energy.
  void OnSoulInfo(const SCSoulInfo& msg);
  void OnActSoulResult(const SCActSoulResult& msg);
  void OnShouHunData(const SCShouHunData& msg);
  void OnGetShouHunData(const SCGetShouHunData& msg);
  void SendReqShouhunData();
  void SendReqLightenNextSarah();
  // Sends at most one activation per soul-energy value until a failed result clears the memory.
  static void ActSoulReq();
  static void GetSoulInfoReq();
  static void ExchangeSoulEnergy();
  static inline std::map<std::int64_t, int> ActSoulReqList;
  // The soul tip (index 1-6 a slot, 7 the total-level bonus) and the grade tip, made on first use.
  void OpenTip(int index, const BossData::ShouHunSlotData& data);
  void OpenSoulTips(int grade, int level);
  BossShouHunTip* GetShouHunTip() const { return boss_shouhun_tip_.get(); }
  BossSoulTips* GetSoulTips() const { return boss_soul_tips_.get(); }
  // --- Palaces: the answer goes to whichever palace window is open.
  void OnSCHuanMieBossDataBack(const SCHuanMieBossDataBack& msg);
  void CSReqMeiHunMoGongInfo();
  void CSEnterMieHunBoss(int index);
  // --- Demon-slaying bosses.
  void OnGetZhuMoBossInfo(const SCGetZhuMoBossInfo& msg);
  void ReqPutZhuMoBossItem(int option);

 private:
  void RegisterAllProtocols();
  void OnSCBossAsk4HelpBack(const SCBossAsk4HelpBack& msg);

  std::unique_ptr<BossData> data_;
  ViewPtr<BossView> view_;
  ViewPtr<WeKinView> welkin_view_;
  ViewPtr<ShouHunView> shouhun_view_;
  ViewPtr<ZhuMoBossView> zhuMoBoss_View_;
  ViewPtr<HuanMieMoGongView> huanMie_view_;
  ViewPtr<CrossHuanMieMoGongView> cross_huanMie_view_;
  ViewPtr<BossShouHunTip> boss_shouhun_tip_;
  ViewPtr<BossSoulTips> boss_soul_tips_;
  std::map<int, bool> boss_had_open;
  TimerHandle timer;

 public:
  // --- The world boss week, its kill history and the divine-demon halls.
  void OnWorldBossKillHistory(const SCWorldBossKillHistory& msg);
  void OnCrossShenMoDian(const SCCrossShenMoDian& msg);
  // 0 asks for the hall list, n from 1 enters the hall of card n.
  void ReqCrossBossInfo(int operate_type);
  WorldBossView* GetWorldBossView() const { return world_boss_view_.get(); }
  WorldBossKillHistoryView* GetKillHistoryView() const { return world_boss_kill_history_view_.get(); }
  BossShenMoDian* GetShenMoDianView() const { return shenmo_dian_view_.get(); }
  // --- Equipment, challenge, circle and rotate bosses.
  void OnEquipBossDataIss(const SCEquipBossDataIss& msg);
  void OnFightBossInfoIss(const SCFightBossInfoIss& msg);
  void OnBossCircleRemain(const SCBossCircleRemain& msg);
  void OnRotateBossInfoIss(const SCRotateBossInfoIss& msg);
  void OnRotateBossRotateResIss(const SCRotateBossRotateResIss& msg);
  static void ReqFightBossInfo();
  static void ReqFightBossEnter(int boss_pos);
  void ReqEnterCircleMap(int circle, int isenter);
  void ReqAllBossCircleData();
  static void ReqRotateBossInfo();
  // Marks the next rotate answer as a spin result.
  static void ReqRotateBossRotate();
  // 0: the last rotate answer was the state, 1: a spin result.
  static inline int RotateBossDataBackType = 0;

 private:
  ViewPtr<BossShenMoDian> shenmo_dian_view_;
  ViewPtr<WorldBossView> world_boss_view_;
  ViewPtr<WorldBossKillHistoryView> world_boss_kill_history_view_;
};
