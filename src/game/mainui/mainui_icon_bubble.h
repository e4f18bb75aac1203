#pragma once
// The speech bubbles the icon bar hangs under its icons: a text and two buttons, go and look or
// close the tip. The bar places and shows them; each bubble lays out its text and records the
// player's answer in the feature that raised it.
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "runtime/event_system.h"

// The shared fixed width of the chat bubble boards.
struct ChatBubbleBoard {
  static constexpr double FIX_WIDTH = 200;
};

class MainuiIconBubble {
 public:
  static constexpr double kTextFontSize = 22;

  MainuiIconBubble(double add_text_move_y = 0, std::string bg_path = {},
                   std::optional<engine::Rect> cap_insets = std::nullopt, bool is_turn = false, bool is_turn_y = false);
  virtual ~MainuiIconBubble();
  MainuiIconBubble(const MainuiIconBubble&) = delete;
  MainuiIconBubble& operator=(const MainuiIconBubble&) = delete;

  void SetSayContent(const std::string& text);
  engine::Layout* GetRootNode() const { return root_node_.get(); }
  double GetWidth() const { return bg_->GetContentSize().width; }
  double GetHeight() const { return bg_->GetContentSize().height; }
  void SetVisible(bool flag) { root_node_->SetVisible(flag); }
  bool IsVisible() const { return root_node_->IsVisible(); }
  // Hides the bubble and records that the tip was dealt with.
  virtual void CloseTips() = 0;

  engine::Button* GetGoBtn() const { return go_btn_.get(); }
  engine::Button* GetCloseBtn() const { return close_btn_.get(); }
  engine::RichText* GetText() const { return name_text_rich_.get(); }
  engine::ImageView* GetBg() const { return bg_.get(); }

 protected:
  virtual void OnGoClick() = 0;
  virtual void OnCloseClick() = 0;
  // Names the bubble's nodes "<prefix>", "<prefix>_go" and "<prefix>_close".
  void NameNodes(const std::string& prefix);

 private:
  double add_text_move_y_;
  bool is_turn_, is_turn_y_;
  engine::RefPtr<engine::Layout> root_node_;
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::RichText> name_text_rich_;
  engine::RefPtr<engine::Button> go_btn_;
  engine::RefPtr<engine::Button> close_btn_;
};

// Under the boss-coin shop's icon while the shop's refresh reminder is up.
class MainuiMoHunMiBaoBubble : public MainuiIconBubble {
 public:
  MainuiMoHunMiBaoBubble();
  ~MainuiMoHunMiBaoBubble() override;
  void CloseTips() override;
  void SetMoHunMiBaoState();

 protected:
  void OnGoClick() override;
  // Announces that the reminder was dealt with; every listener, this bubble's bar included, acts.
  void OnCloseClick() override;

 private:
  EventHandle mohunmibao_evt_ = 0;
};

// Under the open-server activity icon after the race ranking changed.
class MainuiOpenSerAthleticRankBubble : public MainuiIconBubble {
 public:
  MainuiOpenSerAthleticRankBubble();
  void CloseTips() override;
  void CloseRemindState();

 protected:
  void OnGoClick() override;
  void OnCloseClick() override {}
};
