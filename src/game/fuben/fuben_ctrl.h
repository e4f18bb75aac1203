/*
 * Routes dungeon traffic between the server, the FubenData model and the dungeon windows. Requests
 * go out through the public Req and Send methods, decoded messages come in through private
 * handlers that each take one message type, and the Open and Close pairs make, show and drop the
 * windows. The controller owns the model and the windows, so its getters hand out borrowed
 * pointers, and a window getter gives null while that window does not exist. Several windows are
 * made only at their first opening and some are destroyed by their close, so callers should fetch
 * the pointer again rather than keep it.
 */
#pragma once
// The dungeon feature: the activity guide panel of the instance the player is in, material
// dungeons with their dial and sweeps, the stone-tomb dungeon's data, and the dungeon windows.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/events/commonpanel_open_or_close_event.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_types.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"
#include "runtime/singleton_slot.h"

// Messages and windows are only named here, which keeps their headers out of each file that
// includes this one. Code that calls into a window through a getter must include that window's own
// header.
class SCCommonActivityFubenOpen;
class SCCommonActivityFubenClose;
class SCCommonActivityFubenUpdate;
class SCFinishFuBen;
class SCFubenMonsterNum;
class SCRightActivityFubenRestTime;
class SCOpenCommonTongGuanData;
class SCRemainItems;
class SCOpenRewardView;
class SCReqSmszSaoDangData;
class SCSmszSweepResIss;
class SCMaterialFbDataIss;
class SCNightFightRankInfoIss;
class SCSweepFubenSuccIss;
class SCMaterialFbRotateDataIss;
class SCMaterialFbRotateResultIss;
class SCCanBoolEnterNextFloor;
class SCStorySkillInfo;
class SCFubenRankingList;
class MagicCityCtrl;

class MaterialFbListView;
class FubenAwardResultOneView;
class FubenAwardResultTwoView;
class SweepSuccRewardShowView;
class NightFightResultView;
class FubenMountFubenChuanSongView;
class FubenCrossServiceEscortView;
class FubenSlayDragonInspireView;
class FubenWuDaoChangBuffView;
class FubenSlayDragonView;
class FubenMaskFaceView;
class MaterialFbRotatePanelView;
class FuBenXuKongShiLianView;
class XuKongRankingView;
class BossBattleInjureRankView;
class StorySceneSkillView;
class StorySceneBorderView;
class FuBenDescView;
class FubenRewardView;
class FuBenShiMuSaoZhuView;
class XunChengBossView;
class FuBenShiMuSaoZhuSdView;
struct NightFightResultRecord;

class FubenCtrl : public BaseController, public Singleton<FubenCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FubenCtrl]:Attempt to create singleton twice!";
  // The material-dungeon guide, whose idle end enters the first material dungeon.
  static constexpr int kMaterialFbGuide = 31;
  static constexpr int kMaterialDoneState = 2;

  FubenCtrl();
  // Defined out of line because MagicCityCtrl is incomplete here: the unique_ptr that holds it can
  // be destroyed only where the full type is visible. Defaulting the destructor in this header
  // would break files that include it without that type. The constructor is kept out of line for
  // the same reason.
  ~FubenCtrl() override;

  // ---- requests ----
  void MaterialFbDataReq();
  // The index counts from 1, as in FubenData::GetMaterialFbRow, so the default names the first
  // configured dungeon and 0 names none.
  void EnterMaterialFbReq(int fb_index = 1);
  // The rate counts from 1 as well. FubenData::GetSweepReward previews the awards for the same
  // pair of numbers, reading entry rate - 1 of the dungeon's award lists.
  void SweepMaterialFbReq(int fb_index, int rate = 1);
  void MaterialFbRotatePanelReq();
  void MaterialFbRotateOperReq(int type = 2);
  void TaskSmszTimeReq();
  // The requests from here to the end of the group are static: they have no access to act_id_,
  // page_ or the windows except through Instance, so a caller passes in what the request depends
  // on.
  static void BuyItem(int buy_type);
  static void FlushMonster();
  static void GetFubenReward(int reward_pos);
  static void AddBuyTimes(int type);
  static void KeyPlacement();
  static void ReqSaoDangSmSz(int oprate_type);
  static void OnGuideEnterNextFloor();
  // FubenData files ranking lists by type, so a reader passes the type of the list it wants to
  // GetRankingList.
  static void SendFubenRankingReq(int rankinglist_type);
  // Takes the player to the patrol boss.

  void OnRecvMainRoleInfo();

  // ---- window operations ----
  void OpenMaterialFbListView();
  void OpenNightFightResultV(const NightFightResultRecord& data);
  // Windows whose features are not built here: nothing happens (logged once each).
  // The stone-tomb panel: made on first use.
  void OpenShiMuSaoZhuView();
  void CloseShiMuSaoZhuView();
  // Null until the first opening, so check it before use. The pointer stays owned by smsz_view_.
  FuBenShiMuSaoZhuView* GetShiMuSaoZhuView() const { return smsz_view_.get(); }
  void OpenXukongView();
  void CloseXukongView();
  // The stone-tomb settlement: made on first use, opened and refreshed.
  void OpenGetRewardView();
  FubenRewardView* GetRewardView() const { return reward_view_.get(); }
  // Made when none exists; the close destroys it.
  void OpenDescShowView();
  void CloseDescShowView();
  // Null before the first opening and again after CloseDescShowView, since that close destroys the
  // window. A pointer taken earlier must not be used past the close.
  FuBenDescView* GetDescShowView() const { return desc_view_.get(); }
  // Made at the first opening each.
  void OpenKillDragonInspireView();
  void CloseKillDragonInspireView();
  void OpenWuDaoChangBuffView();
  void CloseWuDaoChangBuffView();
  // Made at each first opening; the closes destroy them (at the end of the frame, so a window
  // may close itself from its own handler).
  StorySceneSkillView* OpenStorySceneSkillView();
  void CloseStorySceneSkillView();
  void OpenStorySceneBorderView();
  void CloseStorySceneBorderView();
  // The close drops this window too, so a null here means that it is not up, and a stored copy of
  // the pointer would dangle after the frame ends.
  StorySceneSkillView* GetStorySceneSkillView() const { return story_skill_view_.get(); }
  StorySceneBorderView* GetStorySceneBorderView() const { return story_border_view_.get(); }
  // The mount dungeon's in-run pane: made on first use.
  void OpenMountFubenChuanSongView();
  void CloseMountFubenChuanSongView();
  FubenMountFubenChuanSongView* GetMountFubenChuanSongView() const { return fuben_mount_fuben_chuansong_view_.get(); }
  // The cross escort's in-scene pane, made with the controller.
  void OpenCrossServiceEscort();
  void CloseCrossServiceEscort();
  FubenCrossServiceEscortView* GetCrossServiceEscortView() const { return fuben_cross_service_escort_view_.get(); }
  // The patrol boss pane: made on first use.
  void OpenXunChengBossView();
  void CloseXunChengBossView();
  XunChengBossView* GetXunChengBossView() const { return xuncheng_boss_view_.get(); }

  bool IsFubenOpened() const { return is_fuben_opened_; }
  int GetActId() const { return act_id_; }
  int GetPage() const { return page_; }
  int GetSweepMulRate() const { return sweep_mul_rate_; }
  FubenData* GetData() const { return data_.get(); }
  // The last panel record, null before one.
  std::shared_ptr<const ActivityGuidePanelRecord> GetFubenInitShowData() const;

  MaterialFbListView* GetMaterialFbListView() const { return material_fb_list_view_.get(); }
  FubenAwardResultOneView* GetAwardResultOneView() const { return fuben_award_result_view1_.get(); }
  FubenAwardResultTwoView* GetAwardResultTwoView() const { return fuben_award_result_view2_.get(); }
  SweepSuccRewardShowView* GetSweepSuccShowView() const { return sweep_succ_show_view_.get(); }
  NightFightResultView* GetNightFightResultView() const { return night_fight_result_view_.get(); }
  FubenSlayDragonInspireView* GetKillDragonInspireView() const { return kill_dragon_inspire_view_.get(); }
  FubenWuDaoChangBuffView* GetWuDaoChangBuffView() const { return wu_dao_chang_buff_view_.get(); }
  MagicCityCtrl* GetMagicCityCtrl() const { return magic_city_ctrl_.get(); }

 private:
  void RegisterAllProtocols();
  void OnCommonActivityFubenOpen(const SCCommonActivityFubenOpen& msg);
  void OnCommonActivityFubenClose(const SCCommonActivityFubenClose& msg);
  void OnCommonActivityFubenUpdate(const SCCommonActivityFubenUpdate& msg);
  void OnFinishFuBen(const SCFinishFuBen& msg);
  void OnFubenMonsterNum(const SCFubenMonsterNum& msg);
  void OnRightActivityFubenRestTime(const SCRightActivityFubenRestTime& msg);
  void OnOpenCommonTongGuanData(const SCOpenCommonTongGuanData& msg);
  void OnRemainItems(const SCRemainItems& msg);
  void OnOpenRewardView(const SCOpenRewardView& msg);
  void OnReqSmszSaoDangData(const SCReqSmszSaoDangData& msg);
  void OnSmszSweepResIss(const SCSmszSweepResIss& msg);
  void OnMaterialFbDataIss(const SCMaterialFbDataIss& msg);
  void OnNightFightRankInfoIss(const SCNightFightRankInfoIss& msg);
  void OnSweepFubenSucc(const SCSweepFubenSuccIss& msg);
  void OnMaterialFbRotateData(const SCMaterialFbRotateDataIss& msg);
  void OnMaterialFbRotateResult(const SCMaterialFbRotateResultIss& msg);
  void OnCanBoolEnterNextFloor(const SCCanBoolEnterNextFloor& msg);
  void OnSCStorySkillInfo(const SCStorySkillInfo& msg);
  void OnFubenRankingList(const SCFubenRankingList& msg);
  // The in-scene panes of the dungeon kinds that have one.
  void OnSceneChangeComplete();
  void OnStoryCanUseSkill(const std::vector<int>& skills);
  // Takes the owning member by reference so that the member itself can be emptied, after which the
  // matching getter gives null. It is only declared here, so it can be used only where its body is
  // visible.
  template <class T>
  void Destroy(ViewPtr<T>& view);
  // A template because the dial messages are distinct types with no shared interface to read from;
  // a type fits if it has the fields that the body uses.
  template <class Msg>
  void OnRotate(const Msg& msg);
  // Reminds are asked for by name. FubenData has checks of this kind, such as
  // GetMaterialEnterRemind and GetSmszRemind, which answer 1 for a reason to show the mark and 0
  // for none.
  int GetRemindNum(std::string_view name) const;
  // The dungeon reminds compare level, circle and VIP grade with the config, so a change in one of
  // these can flip a remind although no dungeon message has arrived.
  void RoleDataChangeCallback(int key, std::int64_t new_value, std::int64_t old_value);
  static void NotBuilt(std::string_view window);

  // Declared before the windows on purpose of lifetime: members are destroyed in reverse order, so
  // the model outlives the windows that may still read it while they are torn down. Keep it first.
  std::unique_ptr<FubenData> data_;
  ViewPtr<MaterialFbListView> material_fb_list_view_;
  ViewPtr<FubenAwardResultOneView> fuben_award_result_view1_;
  ViewPtr<FubenAwardResultTwoView> fuben_award_result_view2_;
  ViewPtr<SweepSuccRewardShowView> sweep_succ_show_view_;
  ViewPtr<NightFightResultView> night_fight_result_view_;
  ViewPtr<FubenMountFubenChuanSongView> fuben_mount_fuben_chuansong_view_;
  ViewPtr<FubenCrossServiceEscortView> fuben_cross_service_escort_view_;
  ViewPtr<FubenSlayDragonInspireView> kill_dragon_inspire_view_;
  ViewPtr<FubenWuDaoChangBuffView> wu_dao_chang_buff_view_;
  ViewPtr<FubenSlayDragonView> slay_dragon_view_;
  ViewPtr<FubenMaskFaceView> mask_face_view_;
  ViewPtr<MaterialFbRotatePanelView> rotate_panel_view_;
  std::unique_ptr<MagicCityCtrl> magic_city_ctrl_;
  ViewPtr<FuBenXuKongShiLianView> xukong_view_;
  ViewPtr<XuKongRankingView> xukong_ranking_view_;
  ViewPtr<BossBattleInjureRankView> injure_rank_view_;
  ViewPtr<StorySceneSkillView> story_skill_view_;
  ViewPtr<StorySceneBorderView> story_border_view_;
  ViewPtr<FuBenDescView> desc_view_;
  ViewPtr<FubenRewardView> reward_view_;
  ViewPtr<FuBenShiMuSaoZhuView> smsz_view_;
  ViewPtr<XunChengBossView> xuncheng_boss_view_;
  ViewPtr<FuBenShiMuSaoZhuSdView> smsz_sd_view_;
  // Closed windows wait here until the end of the frame, so that a window closing itself from its
  // own handler is still alive when that handler returns. The element type is the common base,
  // which lets one list hold windows of different classes.
  std::vector<ViewPtr<XuiBaseView>> dying_views_;
  // Declared after dying_views_, so it is destroyed before the list that it empties.
  TimerHandle dying_timer_;
  int act_id_ = 0;
  int page_ = 0;
  // Begins at 1 because that is the lowest rate FubenData::GetSweepReward accepts; at 0 the
  // preview would be empty.
  int sweep_mul_rate_ = 1;
  bool is_fuben_opened_ = false;
  // The notify handles come last and therefore go first at destruction, before the windows and the
  // model that their callbacks could reach.
  ScopedNotify role_attr_handle_;
  ScopedNotify bag_handle_;
};
