#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "game/guild/guild_child_view/guild_sound_popup.h"

// Creation and renaming: a price, a name label with an edit box over it, and a confirm button
// that sends the name as typed.
class GuildNameView : public GuildSoundPopup {
 public:
  // The longest name, in bytes of UTF-8.
  static constexpr std::size_t kMaxNameBytes = 24;
  static bool NameFits(const std::string& name) { return name.size() <= kMaxNameBytes; }
  GuildNameView(std::string_view view_name, int layout, const char* label, const char* ph, const char* confirm);
  void OnConfirm();
  void OnNameEvent(engine::EditBox::Event event);
  engine::EditBox* GetEditBox() const { return edit_box_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ReleaseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  // Sends the fitting name; true when the pop-up closes at once.
  virtual bool Send(const std::string& name) = 0;
  virtual void ShowPrice() = 0;
  const char* label_;

 private:
  const char* ph_;
  const char* confirm_;
  engine::RefPtr<engine::EditBox> edit_box_;
  bool edited_ = false;
  std::string start_text_;
};

class GuildCreateView : public GuildNameView {
 public:
  GuildCreateView();

 protected:
  bool Send(const std::string& name) override;
  void ShowPrice() override;
};
