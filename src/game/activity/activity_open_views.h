/*
 * Both views declare their state as optionals and references that can be empty, so a window that
 * has no data yet can be told from one that shows an activity. The common view is fed through
 * SetDescData and answers GetDescData. The remind view offers its item id and its banner effect to
 * callers that want to look at it.
 */
#pragma once
// The two notices of one daily activity: the common notice (its conditions, times, rules,
// rewards and a join button) and the remind notice (a banner naming an opened activity that
// closes itself after 30 seconds).
#include <array>
#include <optional>

#include "engine/anim_sprite.h"
#include "game/activity/activity_data.h"
#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class ActivityOpenCommonView : public XuiBaseView {
 public:
  static constexpr int kGiftCells = 6;

  ActivityOpenCommonView();
  ~ActivityOpenCommonView() override;

  void SetDescData(const ActivityOpenRecord& record);
  const std::optional<ActivityOpenRecord>& GetDescData() const { return desc_data; }
  void OnAcitiviJoinBtn();
  void ActivityShowReward();
  BaseCell* GetCell(int i) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // Held by value, so the notice does not depend on the caller's record staying alive.
  std::optional<ActivityOpenRecord> desc_data;
  std::array<engine::RefPtr<BaseCell>, kGiftCells> cell_gift_list;
};

class ActivityOpenRemindView : public XuiBaseView {
 public:
  static constexpr double kCloseSeconds = 30;
  static constexpr int kActTypeCnt = 3;
  static constexpr int kBannerEffect = 12;
  static constexpr double kBannerEffectScaleX = 2.7;

  ActivityOpenRemindView();
  ~ActivityOpenRemindView() override;

  void DelayClose();
  void OnLayoutClicked();
  std::optional<int> GetItemId() const { return item_id; }
  // Returns a borrowed pointer that is null while banner_effect_ is empty; the view keeps the
  // reference.
  engine::AnimSprite* GetBannerEffect() const { return banner_effect_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // Empty means that no item is known, which a plain int could not tell from a real id.
  std::optional<int> item_id;
  TimerHandle timer;
  engine::RefPtr<engine::AnimSprite> banner_effect_;
};
