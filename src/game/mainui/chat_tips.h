#pragma once
// A speech bubble: one line of text on a nine-slice background that grows with the text.
#include <string>

#include "engine/geometry.h"
#include "engine/text.h"
#include "engine/widgets.h"

class ChatTips {
 public:
  static constexpr double kFontSize = 18;

  // fit_text: the background follows the text's size; margin: points around the text;
  // nine_slice: the background is cut by its insets.
  ChatTips(bool fit_text, double margin, std::string bg_path, engine::Rect insets, bool nine_slice);
  ChatTips(const ChatTips&) = delete;
  ChatTips& operator=(const ChatTips&) = delete;

  // Our own texts only: the bubble does not escape.
  void SetSayContent(const std::string& text);
  const std::string& GetSayContent() const { return text_->GetString(); }
  double GetWidth() const { return root_->GetContentSize().width; }
  double GetHeight() const { return root_->GetContentSize().height; }
  // The bubble's node, anchored at its lower left corner; its owner adds it to a parent.
  engine::Layout* GetRootNode() const { return root_.get(); }
  void SetVisible(bool flag) { root_->SetVisible(flag); }
  bool IsVisible() const { return root_->IsVisible(); }

 private:
  void Fit();

  bool fit_text_;
  double margin_;
  engine::RefPtr<engine::Layout> root_;
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::Text> text_;
};
