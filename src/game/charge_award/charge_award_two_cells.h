#pragma once
// The cells of the charge-day page: the two sub-page buttons and the award tags of the
// charge-day and cumulative-recharge lists. A tag hangs from a cord of a random length, so
// neighbouring tags hang at uneven heights.
#include <cstdint>

#include "engine/node.h"
#include "game/charge_award/charge_award_tables.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/number_bar.h"

namespace engine {
class Button;
class ImageView;
class Text;
}  // namespace engine

struct ChargeAwardBtnRow {
  int index = 0;  // the sub-page: 1 charge days, 2 cumulative recharge
};

struct ChargeDayRow {
  int index = 0;  // the award's position in `chargeDayAwards`
  charge_award::ChargeDayAward config;
};

struct CumulativeRow {
  int index = 0;  // the row number in the list
  charge_award::CumulativeAward config;
};

class ChargeAwardBtnCell : public BaseRender {
 public:
  static constexpr double kW = 230;
  static constexpr double kH = 70;
  const char* Kind() const override { return "ChargeAwardBtnCell"; }
  // Whether the sub-page has an award to claim now (the daily recharge gift does not count).
  static bool HasAwardToClaim(int sub_page);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool) override { OnFlush(); }
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::ImageView> tips_;
};

// The hanging tag both award lists share: the cord, the figure, the first award and the three
// state labels with the pulsing highlight.
class ChargeAwardTagCell : public BaseRender {
 public:
  static constexpr double kW = 170;
  static constexpr double kH = 290;
  static constexpr double kPaneH = 200;
  enum class State { CanGet, NotGet, HasGet };

  // A cord of 30 to 59 from a fraction in [0, 1).
  static int CordLength(double fraction);
  int GetCordLength() const { return cord_; }
  NumberBar* GetFigure() const { return figure_.get(); }

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  // Shows the figure, the first award and the state, and restarts the pulse.
  void Show(std::int64_t figure, bool wan, const std::vector<AwardRecord>& awards, State state);
  virtual void OnClaim() = 0;

 private:
  int cord_ = 30;
  engine::RefPtr<engine::Node> pane_;
  engine::RefPtr<NumberBar> figure_;
  engine::RefPtr<BaseCell> item_;
  engine::RefPtr<engine::ImageView> eff_;
};

class ChargeAwardDayCell : public ChargeAwardTagCell {
 public:
  const char* Kind() const override { return "ChargeAwardDayCell"; }
  // By the award's claim state and the charge days counted.
  static State StateOf(int gift_state, int charge_day, int charge_days);

 protected:
  void OnFlush() override;
  void OnClaim() override;
};

class ChargeAwardCumulativeCell : public ChargeAwardTagCell {
 public:
  const char* Kind() const override { return "ChargeAwardCumulativeCell"; }
  static State StateOf(int taken, std::int64_t lifetime, std::int64_t total_charge);

 protected:
  void OnFlush() override;
  void OnClaim() override;
};
