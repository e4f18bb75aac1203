#pragma once
// The forest soul exchange: the info window (both offers with their rewards, cost and exchanges
// left, and walks to the chest NPC and the soul NPC) and the exchange window at the soul NPC
// (souls in the bag, exchanges left, saved souls, and the single, batch and save buttons).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

// An offer of CrossCrazySoulConfig: its daily limit, what it gives and what it costs.
struct CongLinOffer {
  int dailyMaxTimes = 0;
  std::vector<AwardRecord> awards;
  std::vector<AwardRecord> consumes;
};

namespace conglin {
// 1 the single offer, 2 the batch offer; empty without the table.
CongLinOffer Offer(int n);
// The soul NPC (`npcPos` {scendId, posx, posy, id}); nothing without one.
std::optional<NpcLocator> SoulNpc();
// The exchanges left today of offer n: its limit less the server's count.
int Left(int n);
}  // namespace conglin

class CrossZongHengDaLuCongLinLeftView : public XuiBaseView {
 public:
  static constexpr int kCells = 2;
  static constexpr double kCellGap = 80;
  CrossZongHengDaLuCongLinLeftView();
  ~CrossZongHengDaLuCongLinLeftView() override;
  BaseCell* GetCell(int offer, int n) const;
  void OnGoTo();
  void OnOpenWin();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  void FlushCounts();
  std::array<std::array<engine::RefPtr<BaseCell>, kCells>, 2> cells_{};
  ScopedBinding binding_;
};

class CrossZongHengDaLuCongLinView : public XuiBaseView {
 public:
  CrossZongHengDaLuCongLinView();
  ~CrossZongHengDaLuCongLinView() override;
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  void FlushSouls();
  void FlushCounts();
  void AskSave();
  ScopedBinding binding_;
  ScopedNotify bag_token_;
  ViewPtr<Alert> alert_;
};
