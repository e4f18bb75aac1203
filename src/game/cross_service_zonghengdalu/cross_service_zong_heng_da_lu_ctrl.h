#pragma once
// The land war's controller: its scenes, its requests, the thirteen server messages stored in
// the model before each fires its event, the two red dots, the queries after every login, the
// boss-refresh tip and the activity tips.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string_view>

#include "cross_service_zonghengdalu.pb.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "game/cross_service_zonghengdalu/endless_train_cd_tip_view.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class CrossServiceZongHengDaLuView;
class CrossServiceZongHengDaLuActivityView;
class CrossZongHengDaLuCongLinLeftView;
class CrossZongHengDaLuCongLinView;
class CrossZongHengDaLuTeamLeftView;
class CrossServiceZongHengDaLuBossView;
class CrossServiceZongHengDaLuHelpView;
class ZhongHengDaLuBossRefreshTipsView;
class CrossServiceEndlessTrainView;
class CrossServiceZongHengDaLuRankView;
class CrossServiceZongHengDaLuAwardsView;
class CrossZongHengDaLuGongChenLeftView;
class MainuiCrossZonghengWaKuangBtn;
class ZhongHengDaLuNpcUploadView;

class CrossServiceZongHengDaLuCtrl : public BaseController,
                                     public Singleton<CrossServiceZongHengDaLuCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossServiceZongHengDaLuCtrl]:Attempt to create singleton twice!";
  // How often the boss-refresh tip is checked, in seconds.
  static constexpr double kBossTipCheck = 3;

  // The land war's scenes.
  static constexpr std::array<int, 32> ZongHengDaluCrossMapList{5,   45,  62,  154, 155, 156, 164, 174, 175, 176, 177,
                                                                201, 202, 203, 204, 213, 214, 215, 216, 217, 218, 219,
                                                                220, 221, 222, 227, 228, 229, 243, 244, 260, 263};
  // Land-war scenes where the HUD's land-war left pane stays hidden.
  static constexpr std::array<int, 18> ZongHengDaluCrossHideLeftPanel{45,  154, 155, 156, 164, 174, 175, 176, 177,
                                                                      201, 202, 203, 204, 229, 243, 244, 260, 263};
  // Land-war scenes that keep the ordinary revive window.
  static constexpr std::array<int, 9> ZongHengDaluCommonlyFuHuo{154, 155, 156, 164, 201, 202, 203, 204, 263};
  // Land-war dungeon scenes; published with the others for the scene layer.
  static constexpr std::array<int, 12> ZongHengDaluFuBenNoChange{154, 155, 156, 164, 174, 175,
                                                                 176, 177, 201, 202, 203, 204};

  // A scene of the land war: any id while the scene layer reports a land-war scene.
  static bool IsZongHengDaLuMap(int scene_id);
  // A land-war scene whose revive window shows the land-war cost and titles.
  static bool IsUseZongHengDaLuFuHuo(int scene_id);
  // A scene with the treasure chest (`sceneIdList` of CrossTreasureCfg).
  static bool IsShowBaoXiang(int scene_id);
  static bool IsHideLeftPanelScene(int scene_id);
  // The endless trial's scene (`sceneId` of CrossEndlessTrialsConfig).
  static bool IsCrossEndlessTrainScene(int scene_id);

  CrossServiceZongHengDaLuCtrl();
  ~CrossServiceZongHengDaLuCtrl() override;

  // When the land-war activity running now is another than the last one seen, remembers it and
  // lets the activity tips open or close their notice. Nothing running keeps the last one.
  void CheckOpenActivity();
  int GetOpenActId() const { return open_act_id_; }

  // ZongHengDaLu: a personal or camp rank gift to claim; ZongHengDaLu_Mineral: the mineral
  // reward to claim. Other names 0.
  int GetRemindNum(std::string_view name) const;

  void OnRecvMainRoleInfo();
  // The 3-second check: opens the boss-refresh tip once a day at each refresh minute.
  void CheckBossRefreshTip();

  // ---- requests ----
  void GetCongLinExChangeNum();
  // 1 single exchange, 2 batch, 3 save every soul.
  void SendCongLinExChangeNum(int type);
  // 1 personal, 2 camp, 3 mineral.
  void GetZongHengDaLuRank(int type);
  // 0 the standing, 1 claim the personal gift, 2 the camp gift.
  void SendZongHengDaLuRankGift(int type);
  void SendGetZongHengDaLuRoleData();
  void SendGetZongHengDaLuCampData();
  // Asks how many camp gates the land war's small map shows.
  void SendGetZongHengSmallMapData();
  void SendGetZongHengDaLuCampRankData();
  // 0 the mineral record, 1 claim the mineral reward.
  void SendCSOperZongHengMyMineral(int type);
  void SendZongHengMineralUpload();
  void CrossEndlessTrainInfoReq();
  void EnterCrossEndlessTrainReq();

  // ---- server messages ----
  void OnCongLinExChangeInfo(const SCCongLinExChangeInfo& msg);
  void OnZongHengDaLuRankInfo(const SCZongHengDaLuRankInfo& msg);
  void OnZongHengDaLuRankGiftInfo(const SCZongHengDaLuRankGiftInfo& msg);
  void OnZongHengDaLuRoleDataInfo(const SCZongHengDaLuRoleDataInfo& msg);
  void OnZongHengDaLuBaoXiangInfo(const SCZongHengDaLuBaoXiangInfo& msg);
  void OnZongHengDaLuCityGateHp(const SCZongHengDaLuCityGateHp& msg);
  void OnZongHengDaLuCityCampInfo(const SCZongHengDaLuCityCampInfo& msg);
  void OnSCZongHengDaLuSmallMapData(const SCZongHengDaLuSmallMapData& msg);
  void OnZongHengDaLuCityCampRankInfo(const SCZongHengDaLuCityCampRankInfo& msg);
  void OnSCZongHengDaLuMyMineralData(const SCZongHengDaLuMyMineralData& msg);
  void OnSCZongHengDaLuMineralState(const SCZongHengDaLuMineralState& msg);
  void OnCrossEndlessTrainInfoIss(const SCCrossEndlessTrainInfoIss& msg);
  void OnCrossEndlessTrainBossStateIss(const SCCrossEndlessTrainBossStateIss& msg);

  CrossServiceZongHengDaLuData* GetData() const { return data_.get(); }
  CrossServiceZongHengDaLuActivityView* GetActivityView() const { return activity_view_.get(); }
  CrossServiceZongHengDaLuRankView* GetRankView() const { return rank_view_.get(); }
  CrossServiceZongHengDaLuAwardsView* GetAwardsView() const { return awards_view_.get(); }
  EndlessTrainCdTipView* GetEndlessTrainCdTipView() const { return cd_tip_view_.get(); }
  CrossZongHengDaLuGongChenLeftView* GetGongChenView() const { return gong_chen_view_.get(); }
  MainuiCrossZonghengWaKuangBtn* GetWaKuangBtn() const { return wa_kuang_btn_.get(); }

 private:
  std::unique_ptr<CrossServiceZongHengDaLuData> data_;
  ViewPtr<CrossServiceZongHengDaLuView> strategy_view_;
  ViewPtr<CrossServiceZongHengDaLuActivityView> activity_view_;
  ViewPtr<CrossServiceZongHengDaLuAwardsView> awards_view_;
  ViewPtr<CrossServiceZongHengDaLuRankView> rank_view_;
  ViewPtr<CrossZongHengDaLuCongLinLeftView> cong_lin_left_view_;
  ViewPtr<CrossZongHengDaLuCongLinView> cong_lin_view_;
  ViewPtr<CrossZongHengDaLuGongChenLeftView> gong_chen_view_;
  ViewPtr<CrossZongHengDaLuTeamLeftView> team_left_view_;
  ViewPtr<CrossServiceZongHengDaLuBossView> boss_view_;
  ViewPtr<CrossServiceZongHengDaLuHelpView> help_view_;
  ViewPtr<ZhongHengDaLuBossRefreshTipsView> boss_tip_view_;
  ViewPtr<ZhongHengDaLuNpcUploadView> upload_view_;
  ViewPtr<MainuiCrossZonghengWaKuangBtn> wa_kuang_btn_;
  ViewPtr<CrossServiceEndlessTrainView> endless_view_;
  ViewPtr<EndlessTrainCdTipView> cd_tip_view_;
  // The local midnight last seen by the boss-refresh check, and the (hour, minute) entries
  // already announced that day.
  std::int64_t boss_tip_day_ = 0;
  std::set<std::pair<int, int>> boss_tip_told_;
  TimerHandle boss_tip_timer_;
  int open_act_id_ = 0;
};
