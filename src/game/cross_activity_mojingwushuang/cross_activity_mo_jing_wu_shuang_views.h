/*
 * Declares the two windows, the row cell of the reward list and the band record that feeds it.
 * Bands() produces the records, the reward window hands them to its list, and each cell draws one
 * record as a band name and up to kCells items.
 */
#pragma once
// The cross bulletin's rules window and its rank reward window.
#include <array>
#include <memory>
#include <string>

#include "engine/text.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "game/common/common_struct.h"

// One row of the reward table. Equal bounds mean a single place, which BandName prints as one
// number.
struct MoJingWuShuangBand {
  int rankMin = 0;
  int rankMax = 0;
  std::vector<AwardRecord> awards;
};

class CrossActivityMoJingWuShuangView : public XuiBaseView {
 public:
  CrossActivityMoJingWuShuangView();
  ~CrossActivityMoJingWuShuangView() override;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // Null until the first load finds textPane, and again after release; OnFlush does nothing
  // meanwhile.
  engine::RefPtr<engine::RichText> text_;
};

class CrossActivityMoJingWuShuangRewardCell : public LayoutCell {
 public:
  // Size of the fixed cell pool in each row; awards beyond this number are not drawn.
  static constexpr int kCells = 5;
  explicit CrossActivityMoJingWuShuangRewardCell(nlohmann::json row_layout)
      : LayoutCell(std::move(row_layout), {600, 100}) {}
  const char* Kind() const override { return "CrossActivityMoJingWuShuangRewardCell"; }
  // "1" for a band of one place, "4-10" for a wider one, in the band name text.
  static std::string BandName(int rank_min, int rank_max);
  BaseCell* GetItemCell(int n) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::array<engine::RefPtr<BaseCell>, kCells> cells_{};
};

class CrossActivityMoJingWuShuangRewardView : public XuiBaseView {
 public:
  static std::vector<MoJingWuShuangBand> Bands();
  CrossActivityMoJingWuShuangRewardView();
  ~CrossActivityMoJingWuShuangRewardView() override;
  // The window keeps ownership. The pointer is null before loading and must not be held past
  // ReleaseCallBack, which destroys the list.
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};
