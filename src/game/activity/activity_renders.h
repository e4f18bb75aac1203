#pragma once
// The activity window's cells: a liveness chest on the chest strip, and a row of the liveness
// list (progress, liveness, state, rewards and the go button of one daily activity).
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_data.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"

class ActivityBoxRender : public LayoutCell {
 public:
  ActivityBoxRender(nlohmann::json layout, int chest) : LayoutCell(std::move(layout), {90, 110}), chest_(chest) {}
  const char* Kind() const override { return "ActivityBoxRender"; }

  void SetChestState(const VitalityChest& state);
  int GetChest() const { return chest_; }
  static constexpr int kGlowEffect = 29;
  engine::AnimSprite* GetGlow() const { return glow_.get(); }
  engine::Node* GetGot() const { return got_; }
  engine::AnimSprite* GetExGlow() const { return ex_glow_.get(); }
  BaseCell* GetExCell() const { return ex_cell_.get(); }
  // The touch on the chest and the tap on its extra award.
  void OnChestTouched();
  void OnExCellTapped();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  int chest_ = 0;
  VitalityChest state_;
  engine::Button* chest_btn_ = nullptr;
  engine::Text* label_ = nullptr;
  engine::RefPtr<engine::AnimSprite> glow_;
  engine::Node* got_ = nullptr;
  engine::RefPtr<engine::AnimSprite> ex_glow_;
  engine::Node* ex_got_ = nullptr;
  engine::RefPtr<BaseCell> ex_cell_;
};

// The open state of a liveness row: open, ended, and the state text's rich segment.
struct ActRowOpenState {
  bool open = false;
  bool ended = false;
  std::string text;  // markup; empty while open
};

class ActTypeRender : public LayoutCell {
 public:
  static constexpr int kRewardCells = 3;

  explicit ActTypeRender(nlohmann::json layout) : LayoutCell(std::move(layout), {820, 100}) {}
  const char* Kind() const override { return "ActTypeRender"; }

  // A window's text: "20:00-21:30开启", numbers without leading zeros but 0 as "00".
  static std::string WindowText(const ActOpenTime& t);
  // Where the record stands at `now` (seconds of the day).
  static ActRowOpenState GetIsOpenState(const ActivityOpenRecord& r, int now);

  bool CompareGuideData(int act_id) const;
  engine::Node* GetGuideView() const { return join_; }
  void OnAcitiviJoinBtn();
  void OpenCommonView();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  const ActivityOpenRecord* Record() const;

  engine::Button* join_ = nullptr;
  engine::Node* bg_ = nullptr;
  engine::RichText* output_ = nullptr;
  engine::RichText* state_ = nullptr;
  engine::Text* progress_ = nullptr;
  engine::Text* liveness_ = nullptr;
  engine::ImageView* icon_ = nullptr;
  std::array<engine::RefPtr<BaseCell>, kRewardCells> cells_;
};

// A liveness row that marks its go button with a looping effect while selected; no list of the
// window uses it.
class ActTypeEveryDayRender : public ActTypeRender {
 public:
  static constexpr int kSelectEffect = 10;
  static constexpr double kEffectScaleX = 0.9;

  using ActTypeRender::ActTypeRender;
  const char* Kind() const override { return "ActTypeEveryDayRender"; }
  engine::AnimSprite* GetGoEffect() const { return go_effect_.get(); }

 protected:
  void OnSelectChange(bool selected) override;

 private:
  engine::RefPtr<engine::AnimSprite> go_effect_;
};
