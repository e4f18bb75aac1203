#pragma once
// The alive-boss pages (all-server, boss home, tower) and the wild-boss page: a list of groups
// or bosses, the chosen one's model, level, refresh interval, rewards and map buttons.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/boss/boss_data.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"

// A row showing a group's name (an AliveBossEntry) or a wild boss's name (a string).
class AliveBossRowRender : public LayoutCell {
 public:
  explicit AliveBossRowRender(nlohmann::json layout) : LayoutCell(std::move(layout), {240, 60}) {}

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
};

class BossAllServerRender : public AliveBossRowRender {
 public:
  using AliveBossRowRender::AliveBossRowRender;
  const char* Kind() const override { return "BossAllServerRender"; }
};
class BossCanKillRender : public AliveBossRowRender {
 public:
  using AliveBossRowRender::AliveBossRowRender;
  const char* Kind() const override { return "BossCanKillRender"; }
};
class BossSuoYaoRender : public AliveBossRowRender {
 public:
  using AliveBossRowRender::AliveBossRowRender;
  const char* Kind() const override { return "BossSuoYaoRender"; }
};
class BossWildeRender : public AliveBossRowRender {
 public:
  using AliveBossRowRender::AliveBossRowRender;
  const char* Kind() const override { return "BossWildeRender"; }
};

// What the alive and wild pages share on their layout: list, model, rewards, level digits.
class BossListPageBase : public TabPage {
 public:
  static constexpr int kMapButtons = 3;
  static constexpr int kRewardCells = 6;
  static constexpr double kRewardStep = 120;
  ~BossListPageBase() override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  NumberBar* GetLevelBar() const { return level_.get(); }
  int GetSelectIndex() const { return select_index_; }

 protected:
  using MakeRow = engine::RefPtr<BaseRender> (*)(const nlohmann::json&);
  // The shared set-up; `on_select` gets rows with data.
  void InitCommon(XuiBaseView* view, MakeRow make_row, std::function<void(BaseRender*, int)> on_select);
  engine::Node* Node(const std::string& name) const;
  void SetText(const std::string& name, const std::string& text) const;
  void ShowNode(const std::string& name, bool on) const;
  void SetMapButton(int k, const std::string& title, bool enabled) const;
  void ShowModelAndLevel(int monster_id, double scale);
  static std::string RefreshText(int seconds);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<ModelAnimate> model_;
  engine::Node* model_pane_ = nullptr;
  double model_scale_ = 1;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<NumberBar> level_;
  ScopedBinding evt_;
  int select_index_ = 1;

 private:
  void MakeModel(double scale);
};

class AliveBossPage : public BossListPageBase {
 public:
  enum class Kind { AllServer, Home, SuoYao };
  explicit AliveBossPage(Kind kind) : kind_(kind) {}
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnClickMap(int k);
  const std::optional<AliveBossEntry>& GetSelectData() const { return select_data_; }

 private:
  const std::vector<AliveBossEntry>& Entries() const;
  void Refresh();
  void SelectRow(const AliveBossEntry& entry, int index);
  void FlushMapButtons(const AliveBossEntry& entry);
  void FlushBuff(int boss_id);

  Kind kind_;
  std::optional<AliveBossEntry> select_data_;
};

class BossAllServerPage : public AliveBossPage {
 public:
  BossAllServerPage() : AliveBossPage(Kind::AllServer) {}
};
class BossCankillPage : public AliveBossPage {
 public:
  BossCankillPage() : AliveBossPage(Kind::Home) {}
};
class BossSuoYaoTaPage : public AliveBossPage {
 public:
  BossSuoYaoTaPage() : AliveBossPage(Kind::SuoYao) {}
};

class BossWildPage : public BossListPageBase {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  // Selects the row and keeps it as the row later refreshes select.
  void SelectIndex(int row);
  void OnClickMap();

 private:
  void Refresh();
  void FlushDetail(int row);

  int boss_index_ = 1;
  // The table as the last refresh read it; the rows and the detail draw from it.
  BossData::WildBossCfg cfg_;
};
