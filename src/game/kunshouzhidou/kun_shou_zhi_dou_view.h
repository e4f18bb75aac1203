#pragma once
// The beast battle's windows: the main window (rules, shown rewards, the go or gift button by
// the activity's state) and the rank window (camp and personal lists under two tab buttons).
#include <array>
#include <memory>
#include <string>

#include "engine/ref.h"
#include "engine/text.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/two_list_rank_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class KunShouZhiDouView : public XuiBaseView {
 public:
  static constexpr int kAwardCells = 4;
  static constexpr double kRulesTop = 385;

  KunShouZhiDouView();
  ~KunShouZhiDouView() override;

  // What the state block shows for cross activity state s.
  struct StateShow {
    bool go = false;
    int go_title = 0;  // entry of ActivityBtnState
    bool gift = false;
    bool gift_dot = false;
  };
  static StateShow StateBlock(int state, bool gift_claimable);
  BaseCell* GetAwardCell(int n) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FlushState();
  engine::RefPtr<engine::RichText> rules_;
  engine::RefPtr<engine::RichText> state_text_;
  std::array<engine::RefPtr<BaseCell>, kAwardCells> cells_{};
  ScopedBinding reward_binding_;
};

// A rank window tab: its title and position.
struct KunShouZhiDouTab {
  std::string text;
  int index = 0;
};

// A rank window row: its position, name and score.
struct KunShouZhiDouRankRow {
  int rank = 0;
  std::string name;
  std::int64_t score = 0;
};

class KunShouZhiDouRankBtnCell : public LayoutCell {
 public:
  static constexpr const char* kSelected = "ffe38c";
  static constexpr const char* kNormal = "877a69";
  explicit KunShouZhiDouRankBtnCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {160, 56}) {}
  const char* Kind() const override { return "KunShouZhiDouRankBtnCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override;
};

class KunShouZhiDouRankCell : public LayoutCell {
 public:
  explicit KunShouZhiDouRankCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {600, 50}) {}
  const char* Kind() const override { return "KunShouZhiDouRankCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class KunShouZhiDouRankView : public TwoListRankView {
 public:
  KunShouZhiDouRankView();

 protected:
  void BuildLists() override;
  void Ask(int tab) override;
  void Fill(ListView& list, int tab) override;
};
