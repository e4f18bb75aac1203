#pragma once
// A description pop-up: a title over a scrolling rich text; a tap anywhere closes it. Its owner
// (the role controller) keeps one; features fill and open it through SetContent.
#include <string>

#include "engine/text.h"
#include "game/common/xui_base_view.h"
#include "runtime/singleton_slot.h"

class DescTip : public XuiBaseView, public Singleton<DescTip, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[DescTip]:Attempt to create singleton twice!";
  static constexpr int kZOrder = 9000;

  DescTip();

  // Shows the rich text under the title and opens the pop-up.
  void SetContent(std::string text, std::string title);
  const std::string& GetContent() const { return content_; }
  const std::string& GetTitle() const { return title_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ReleaseCallBack() override { rich_.reset(); }

 private:
  void Apply();

  std::string content_, title_;
  engine::RefPtr<engine::RichText> rich_;
};
