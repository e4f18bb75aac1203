#pragma once
// HUD part: the chat panel of the HUD's simple mode. Parked off the left edge until simple mode
// slides it in at the top left; it lists the last 30 all-channel messages newest first, and a
// short tap opens the chat window.
#include <memory>

#include "engine/list_view.h"
#include "game/chat/chat_list_view.h"
#include "game/mainui/mainui_part.h"

class MainuiSimpleChat : public MainuiPart {
 public:
  static constexpr double width = 420;
  static constexpr double height = 300;
  static constexpr double chat_x = -width;
  static constexpr int kLines = 30;
  // A touch up to this long after its touch-down is a tap.
  static constexpr double kTapSeconds = 0.084;

  explicit MainuiSimpleChat(MainuiView* view) : MainuiPart(view) {}
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void UpdateWorldChatContent();
  void OnChangeModel();
  void OnListTouch(engine::TouchPhase phase);

  MainuiMultiLayout* GetRootLayout() const { return mt_layout_chat_root_.get(); }
  MainuiMultiLayout* GetChatLayout() const { return mt_layout_chat_.get(); }
  ChatSimpleListView* GetList() const { return list_view_.get(); }

 private:
  std::unique_ptr<MainuiMultiLayout> mt_layout_chat_root_, mt_layout_chat_;
  std::unique_ptr<ChatSimpleListView> list_view_;
  double chat_list_begin_time_ = 0;
};
