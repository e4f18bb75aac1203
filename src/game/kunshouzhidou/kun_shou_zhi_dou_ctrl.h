#pragma once
// The beast battle's controller: its standing query after every login, its rankings, gift
// claims and entry, the arena's elite monster, the red dot, and its two windows.
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_data.h"
#include "runtime/singleton_slot.h"

class SCKunShouZhiDouBossState;
class SCKunShouZhiDouRankInfo;
class SCKunShouZhiDouMyInfo;
class KunShouZhiDouView;
class KunShouZhiDouRankView;

class KunShouZhiDouCtrl : public BaseController, public Singleton<KunShouZhiDouCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[KunShouZhiDouCtrl]:Attempt to create singleton twice!";
  // The beast battle in the cross activity state list.
  static constexpr int kActivityId = 1;

  // The beast battle's scene (`sceneId` of CrossBeastBattleCfg).
  static bool IsKunShouZhiDouMap(int scene_id);

  KunShouZhiDouCtrl();
  ~KunShouZhiDouCtrl() override;

  void OnRecvMainRoleInfo();
  void GoToKunShouZhiDou();
  // 1 personal, 2 camp.
  void GetKunShouZhiDouRank(int type);
  // (0, 1) the standing; (1, 1) claim the personal gift, (1, 2) the camp gift.
  void GetKunShouZhiDouReward(int type, int reward_type);

  void OnKunShouZhiDouBossState(const SCKunShouZhiDouBossState& msg);
  void OnKunShouZhiDouRankInfo(const SCKunShouZhiDouRankInfo& msg);
  void OnKunShouZhiDouMyInfo(const SCKunShouZhiDouMyInfo& msg);

  // KunShouZhiDou: 1 while either gift can be claimed.
  int GetRemindNum(std::string_view name) const;

  KunShouZhiDouData* GetData() const { return data_.get(); }
  KunShouZhiDouView* GetView() const { return view_.get(); }
  KunShouZhiDouRankView* GetRankView() const { return rank_view_.get(); }

 private:
  std::unique_ptr<KunShouZhiDouData> data_;
  ViewPtr<KunShouZhiDouView> view_;
  ViewPtr<KunShouZhiDouRankView> rank_view_;
};
