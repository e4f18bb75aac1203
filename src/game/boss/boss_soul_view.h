#pragma once
// The boss soul window (six slots, the draw and its animation), its slot cell and the two tips.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/geometry.h"
#include "engine/widgets.h"
#include "game/boss/boss_data.h"
#include "engine/text.h"
#include "game/common/colours.h"
#include "game/common/layout_cell.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

// Target point of each slot and start point of each flying effect, on the page node.
inline constexpr std::array<engine::Vec2, 6> ShouHun_Pos{
    {{475, 114}, {475, 489}, {258, 113}, {259, 489}, {587, 300}, {148, 301}}};
inline constexpr std::array<engine::Vec2, 6> Effect_Pos{
    {{377, 345}, {375, 325}, {308, 352}, {308, 352}, {420, 375}, {404, 421}}};

// A ring filled clockwise from 12 o'clock, 0-100 %.
class ProgressRing {
 public:
  ProgressRing(engine::Node* parent, std::string image, engine::Vec2 pos, int z);
  void SetPercent(double p);
  double GetPercent() const { return timer_ ? timer_->GetPercent() : 0; }
  engine::ProgressTimer* GetNode() const { return timer_.get(); }
  void Remove();

 private:
  engine::RefPtr<engine::ProgressTimer> timer_;
};

class BossShouHunViewRender : public LayoutCell {
 public:
  explicit BossShouHunViewRender(nlohmann::json layout) : LayoutCell(std::move(layout), {180, 200}) {}
  ~BossShouHunViewRender() override;
  const char* Kind() const override { return "BossShouHunViewRender"; }
  ProgressRing* GetRing() const { return ring_.get(); }
  NumberBar* GetLevelBar() const { return level_.get(); }
  std::string PercentText() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ProgressRing> ring_;
  engine::RefPtr<NumberBar> level_;
  engine::Node* layout_bg_ = nullptr;
  engine::ImageView* img_world_ = nullptr;
  engine::Text* percentage_ = nullptr;
};

// The older page form's slot cell: the same cell under its own name.
class BossShouHunRender : public BossShouHunViewRender {
 public:
  using BossShouHunViewRender::BossShouHunViewRender;
  const char* Kind() const override { return "BossShouHunRender"; }
};

// The boss soul screen on the nodes of the view that hosts it: the six slot cells, the texts,
// the draw button and its glow, and the draw animation. The window and the older page form
// both show it.
class ShouHunScreen {
 public:
  static constexpr int kBigEffectOpen = 27;
  static constexpr int kBigEffectSwap = 28;
  static constexpr int kFlyEffect = 33;
  static constexpr int kGlowEffect = 10;
  static constexpr double kSettleSeconds = 2.5;
  using CellFactory = engine::RefPtr<BossShouHunViewRender> (*)(const nlohmann::json& layout);

  ~ShouHunScreen() { CancelTimers(); }
  // Builds the cells, effects and clicks on the host's nodes and binds the draw result and the
  // boss value; Release undoes it.
  void Build(XuiBaseView* host, CellFactory make_cell);
  // "all" gives every slot to its cell and refreshes the texts; "recycle_view" the texts only.
  void Flush(const nlohmann::json& params);
  void Release();

  BossShouHunViewRender* GetCell(int slot) const;
  engine::AnimSprite* GetFlyEffect(int i) const;
  engine::AnimSprite* GetGlow() const { return glow_.get(); }
  int PendingTimers() const;
  // The target slot of the last animation; 0 for none.
  int LastTarget() const { return last_target_; }

 private:
  engine::Node* Node(const std::string& name) const;
  template <class T>
  T* HostNode(const std::string& name) const {
    return host_ ? host_->GetNode<T>(name) : nullptr;
  }
  void RefreshTexts();
  void RefreshGlow();
  void FillCells();
  void PlayDraw();
  void CancelTimers();
  void MoveBackdrop(bool open);

  XuiBaseView* host_ = nullptr;
  std::vector<engine::RefPtr<BossShouHunViewRender>> cells_;
  engine::RefPtr<engine::AnimSprite> big_effect_;
  std::array<engine::RefPtr<engine::AnimSprite>, 6> fly_;
  engine::RefPtr<engine::AnimSprite> glow_;
  std::array<TimerHandle, 5> timers_;
  ScopedBinding back_evt_;
  ScopedNotify attr_token_;
  engine::Vec2 bg_up_pos_, bg_down_pos_;
  int last_target_ = 0;
};

class ShouHunView : public XuiBaseView {
 public:
  static constexpr int kGlowEffect = ShouHunScreen::kGlowEffect;
  static constexpr double kSettleSeconds = ShouHunScreen::kSettleSeconds;

  ShouHunView();
  ~ShouHunView() override;

  BossShouHunViewRender* GetCell(int slot) const { return screen_.GetCell(slot); }
  engine::AnimSprite* GetFlyEffect(int i) const { return screen_.GetFlyEffect(i); }
  engine::AnimSprite* GetGlow() const { return screen_.GetGlow(); }
  int PendingTimers() const { return screen_.PendingTimers(); }
  int LastTarget() const { return screen_.LastTarget(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  ShouHunScreen screen_;
};

// The older page form of the soul screen, for a tabbed window's boss_shouhun tab: the same
// nodes, texts, rules and animation, without the window sounds.
class BossShouhunPage : public TabPage {
 public:
  ~BossShouhunPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  const ShouHunScreen& Screen() const { return screen_; }

 private:
  ShouHunScreen screen_;
};

// The attribute of one slot at its level and the next, or the total-level bonus.
class BossShouHunTip : public XuiBaseView {
 public:
  BossShouHunTip();
  void SetData(int index, const BossData::ShouHunSlotData& data);

 protected:
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const nlohmann::json& params, int tab) override;

 private:
  int index_ = 0;
  BossData::ShouHunSlotData data_;
};

// The grade tip: the attributes and cost of one soul grade and level, and whether it is active.
class BossSoulTips : public XuiBaseView {
 public:
  static constexpr double kWidth = 350;
  BossSoulTips();
  void SetData(int grade, int level);
  double ContentHeight() const { return height_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& params, int tab) override;

 private:
  engine::Text* AddRowText(const std::string& text, double x, int size, COLOR3B colour, double advance);
  void BuildContent(const std::vector<CfgAttr>& attrs);

  int grade_ = 0;
  int level_ = 0;
  double height_ = 0;
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::Layout> content_;
};
