#pragma once
// A hint bubble that pulses while it plays and hides while stopped; its owner places its root.
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"

class ChatTips2 {
 public:
  ChatTips2();
  ChatTips2(const ChatTips2&) = delete;
  ChatTips2& operator=(const ChatTips2&) = delete;
  ~ChatTips2() { DeleteMe(); }

  // Our own texts only: the bubble does not escape.
  void SetSayContent(const std::string& text);
  const std::string& GetSayContent() const;
  engine::Layout* GetRootNode() const { return root_.get(); }
  // Shows the bubble pulsing; a second call keeps the running pulse.
  void StartPlay();
  void StopPlay();
  bool IsPlaying() const { return playing_; }
  void DeleteMe();

 private:
  engine::RefPtr<engine::Layout> root_;
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::Text> text_;
  bool playing_ = false;
};
