#pragma once
// The item tip of one dragon-shield item: name in its colour, bind mark, type, tier, the use and
// job requirements coloured by whether the player meets them, fighting power, a quality
// background, the scrolling attribute pane, the shield's description and a close button. Its
// window (not built yet) sizes itself by itemtipsAllHeight and closes on LongDun_CloseWin.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/list_view.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/common_struct.h"
#include "game/common/number_bar.h"

struct LongDunTipData {
  ItemDataWrapper item;  // with its config in stdItem; is_bind marks the bind
  int nowLv = 0;         // 0: not worn
  struct LongDunCfg {
    std::string desc;
  } longdun_cfg;
};

// The attribute pane's scroll view: reports each drag step as a scroll event.
class LongDunTipScroll : public engine::ScrollView {
 public:
  // Event kinds: 0 and 1 report reaching the top and the bottom; 4 a scroll step.
  static constexpr int kScrollToTop = 0, kScrollToBottom = 1, kScrolling = 4;
  std::function<void(engine::ScrollView* sender, int kind)> on_event;
  void OnTouchMoved(const engine::Touch& t) override;
  const char* Kind() const override { return "LongDunTipScroll"; }
};

class LongDunTipsCell : public BaseRender {
 public:
  static constexpr double kWidth = 420;
  static constexpr double kTopHeight = 170;
  static constexpr double kFightHeight = 50;
  static constexpr double kMaxHeight = 524;
  static constexpr double kCdReserve = 55;
  static constexpr double kCdScrollCut = 30;
  static constexpr double kMargin = 18;
  static constexpr double kScrollWidth = 390;
  static constexpr double kDescWidth = 370, kDescHeight = 100;
  static constexpr double kNameSize = 24;
  static constexpr double kDescSize = 20;
  static constexpr double kArrowX = 372;

  LongDunTipsCell();

  // Set by the owner before the data.
  int fromView = 0;
  struct HandleParam {
    std::optional<int> fromIndex;
  };
  std::optional<HandleParam> handle_param_t;
  bool has_cd_time = false;

  // The tip's whole height, for the owner to size its window.
  double itemtipsAllHeight = 0;

  void ShowTipContent();
  void ParseEquip();
  // The description as rich text, and its height D (0 without a description).
  double GetTipsDesc();
  void ScrollHandler(engine::ScrollView* sender, int kind);
  void OnCloseWin();
  void ResetUi();

  // What tests and the owner read.
  bool CanScroll() const { return can_scroll_; }
  double GetScrollHeight() const { return scroll_height_; }
  double GetPaneHeight() const { return pane_height_; }
  LongDunTipScroll* GetScroll() const { return scroll_.get(); }
  engine::ImageView* GetUpArrow() const { return up_arrow_.get(); }
  engine::ImageView* GetDownArrow() const { return down_arrow_.get(); }
  engine::RichText* GetNameText() const { return name_.get(); }
  engine::Text* GetLabel(const std::string& name) const;
  engine::ImageView* GetQualityPic() const { return quality_.get(); }
  engine::ImageView* GetTakeOnPic() const { return take_on_.get(); }
  engine::ImageView* GetGodMark() const { return god_mark_.get(); }
  engine::RichText* GetDescText() const { return desc_.get(); }
  NumberBar* GetFightBar() const { return fight_bar_.get(); }
  engine::Button* GetCloseBtn() const { return close_btn_.get(); }
  BaseCell* GetItemCell() const { return item_cell_.get(); }
  int GetFightProf() const { return fight_prof_; }
  const char* Kind() const override { return "LongDunTipsCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void BuildLayout();
  void PlaceParts();
  engine::RefPtr<engine::Text> Label(engine::Node* parent, const std::string& name, double x, double y);

  engine::RefPtr<engine::Layout> top_, fight_, content_;
  engine::RefPtr<engine::RichText> name_, desc_;
  engine::RefPtr<engine::ImageView> quality_, take_on_, god_mark_, up_arrow_, down_arrow_;
  engine::RefPtr<engine::Button> close_btn_;
  engine::RefPtr<BaseCell> item_cell_;
  engine::RefPtr<NumberBar> fight_bar_;
  engine::RefPtr<LongDunTipScroll> scroll_;
  std::map<std::string, engine::RefPtr<engine::Text>> labels_;
  bool can_scroll_ = false;
  double scroll_height_ = 0;
  double pane_height_ = 0;
  double desc_height_ = 0;
  int fight_prof_ = 0;
};
