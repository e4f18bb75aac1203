#pragma once
// HUD part: a row of up to four boss icons, one per boss notice the player switched on (seal
// bosses always); each opens the boss refresh tip. A fifth notice takes the slot updated
// longest ago; icons leave when their boss is gone again or their tip is closed.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/widgets.h"
#include "game/boss/boss_data.h"
#include "game/mainui/mainui_part.h"

class MainUiBossIcon {
 public:
  void Init(engine::Node* parent);
  void UpdataBossBtn(const BossRefreshTipRecord& record);
  const std::optional<BossRefreshTipRecord>& GetBtnData() const { return record_; }
  std::int64_t GetUpdataTime() const { return updata_time_; }
  engine::Layout* GetView() const { return view_.get(); }
  engine::ImageView* GetBgView() const { return bg_.get(); }
  void SetVisible(bool flag);
  bool IsVisible() const { return view_ && view_->IsVisible(); }
  const std::string& GetWordPath() const { return word_path_; }

 private:
  engine::RefPtr<engine::Layout> view_;
  engine::RefPtr<engine::ImageView> bg_, pic_, word_;
  std::optional<BossRefreshTipRecord> record_;
  std::int64_t updata_time_ = 0;
  std::string word_path_;
};

class MainuiBossRefreshBtnTips : public MainuiPart {
 public:
  static constexpr int kSlots = 4;
  static constexpr double kSlotGap = 80;

  explicit MainuiBossRefreshBtnTips(MainuiView* view) : MainuiPart(view) {}
  ~MainuiBossRefreshBtnTips() override;
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void OnRefreshBoss(int boss_id);
  void OnRefreshBossWaBao(int boss_id);
  void OnBossRelive(int boss_id);
  void CheckExpiry();
  void OnTipClosed();
  // The slot a new notice takes, by the ages of the slots' last updates (0 never used).
  static int ChooseSlot(const std::array<std::int64_t, kSlots>& update_times, std::int64_t now);

  MainUiBossIcon* GetSlot(int i) const { return i >= 0 && i < kSlots ? slots_[i].get() : nullptr; }
  engine::Layout* GetRow() const { return row_.get(); }

 private:
  void AddButton(int boss_id, BossRefreshTipRecord record);
  void ClearButton(int boss_id, int type);
  void Layout();

  engine::RefPtr<engine::Layout> row_;
  std::array<std::unique_ptr<MainUiBossIcon>, kSlots> slots_;
};
