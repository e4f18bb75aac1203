#pragma once
// The activity window's two guide pages: the camp activities (with the show-awards button to
// their reward tab) and the personal ones (with their rewards and a go button), each a list of
// activity pictures padded to five with empty slots, and the chosen one's rules text.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/text.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "runtime/event_system.h"

class XuiBaseView;

// A schedule row as a guide page lists it; `id` 99 is an empty slot.
struct ZhdlGuideEntry {
  static constexpr int kFiller = 99;
  int id = 0;
  int type = 0;
  int picBg = 0;
  int index = 0;
  std::string message;
  std::vector<AwardRecord> showAwards;
  std::optional<NpcLocator> npc;
  // By camp, camp 1 first.
  std::vector<NpcLocator> npcs;
};

// The window a camp entry's show-awards button opens.
struct ZhdlAwardTarget {
  std::string_view view;
  std::optional<int> tab;
  bool operator==(const ZhdlAwardTarget&) const = default;
};

class ZhdlGuidePage : public TabPage {
 public:
  static constexpr int kSlots = 5;
  static constexpr int kTeamKind = 1;
  static constexpr int kPersonalKind = 2;

  // The schedule rows of the kind in table order, numbered from 1, padded to five slots.
  static std::vector<ZhdlGuideEntry> Entries(int kind);

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  ListView* GetList() const { return list_.get(); }
  int GetChosen() const { return chosen_; }
  engine::RichText* GetMessage() const { return message_.get(); }
  // Chooses entry i as a tap would.
  void SelectListCallback(BaseRender* cell, int index);

 protected:
  ZhdlGuidePage(int kind, double text_top) : kind_(kind), text_top_(text_top) {}
  virtual void InitOwn() = 0;
  virtual void OnChosen(const ZhdlGuideEntry&) {}
  virtual void AfterBuild() {}
  // Node names: the guide's layout, its list area and cell placeholders, the text pane.
  virtual std::string_view Root() const = 0;
  virtual std::string_view ListArea() const = 0;
  virtual std::string_view CellPh() const = 0;
  virtual std::string_view MessagePane() const = 0;
  XuiBaseView* view_ = nullptr;
  std::optional<ZhdlGuideEntry> chosen_entry_;

 private:
  void FlushPageView();
  int kind_;
  double text_top_;
  int chosen_ = 0;
  std::unique_ptr<ListView> list_;
  engine::RefPtr<engine::RichText> message_;
};

class CrossServiceZongHengDaLuTeamPage : public ZhdlGuidePage {
 public:
  CrossServiceZongHengDaLuTeamPage() : ZhdlGuidePage(kTeamKind, 390) {}
  static ZhdlAwardTarget ShowAwardTarget(int position);
  void OnShowAward();
  void OnGiftDataChange();
  void DeleteMe() override;

 protected:
  void InitOwn() override;
  void AfterBuild() override { OnGiftDataChange(); }
  std::string_view Root() const override { return "zhdl_team_guide"; }
  std::string_view ListArea() const override { return "zyItemList"; }
  std::string_view CellPh() const override { return "zyItemCell"; }
  std::string_view MessagePane() const override { return "zyMessagePane"; }

 private:
  ScopedBinding gift_binding_;
};

class CrossServiceZongHengDaLuPersonalPage : public ZhdlGuidePage {
 public:
  static constexpr int kRewardCells = 5;
  static constexpr double kRewardGap = 85;
  static constexpr double kStripWidth = 433;
  CrossServiceZongHengDaLuPersonalPage() : ZhdlGuidePage(kPersonalKind, 230) {}
  // The x of each shown reward for n rewards: at most five, centred on the strip.
  static std::vector<double> RewardXs(std::size_t n);
  BaseCell* GetRewardCell(int n) const;
  void OnClickBtn();
  void DeleteMe() override;

 protected:
  void InitOwn() override;
  void OnChosen(const ZhdlGuideEntry& e) override;
  std::string_view Root() const override { return "zhdl_personal_guide"; }
  std::string_view ListArea() const override { return "grItemList"; }
  std::string_view CellPh() const override { return "grItemCell"; }
  std::string_view MessagePane() const override { return "grMessagePane"; }

 private:
  std::array<engine::RefPtr<BaseCell>, kRewardCells> cells_{};
};
