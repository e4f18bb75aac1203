#pragma once
// What each rank range of the slay-dragon activity and the night fight earns, read from their
// tables; the slay-dragon window adds the last-hit awards. Both only show.
#include <memory>
#include <utility>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/common_struct.h"
#include "game/common/list_view.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"

struct RankAwardShowRow {
  std::pair<int, int> cond{0, 0};  // first rank, last rank
  std::vector<AwardRecord> awards;
};

// A row of awards centred on `centre_x`, one cell width plus 5 apart; at most three.
std::vector<double> CentredAwardXs(std::size_t count, double centre_x, double cell_w);

// A rank row: the icon for ranks 1-3, else "first-last", and the awards.
class RankAwardRenderBase : public BaseRender {
 public:
  explicit RankAwardRenderBase(nlohmann::json row_layout) : row_layout_(std::move(row_layout)) {}
  const std::vector<engine::RefPtr<BaseCell>>& GetCells() const { return cells_; }
  engine::Node* Find(std::string_view name) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  virtual void PlaceAwards(const RankAwardShowRow& row) = 0;
  std::optional<XuiPlaceholder> Ph(std::string_view name) const;
  void AddCell(const XuiPlaceholder& at, const AwardRecord& award);

 private:
  nlohmann::json row_layout_;
  XuiNodeList nodes_;
  XuiPhList phs_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class SlayDragonRankAwardRender : public RankAwardRenderBase {
 public:
  using RankAwardRenderBase::RankAwardRenderBase;

 protected:
  void PlaceAwards(const RankAwardShowRow& row) override;
};

class MaskFaceRankAwardRender : public RankAwardRenderBase {
 public:
  using RankAwardRenderBase::RankAwardRenderBase;

 protected:
  void PlaceAwards(const RankAwardShowRow& row) override;
};

class FubenSlayDragonView : public XuiBaseView {
 public:
  FubenSlayDragonView();
  ~FubenSlayDragonView() override;
  ListView* GetList() const { return list_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetLastCutCells() const { return last_cut_cells_; }
  static std::vector<RankAwardShowRow> RankRows();
  static std::vector<AwardRecord> KillAwards();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void ReleaseCallBack() override;

 private:
  void Fill();
  std::unique_ptr<ListView> list_;
  std::vector<engine::RefPtr<BaseCell>> last_cut_cells_;
};

class FubenMaskFaceView : public XuiBaseView {
 public:
  FubenMaskFaceView();
  ~FubenMaskFaceView() override;
  ListView* GetList() const { return list_.get(); }
  static std::vector<RankAwardShowRow> RankRows();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};
