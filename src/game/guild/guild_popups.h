#pragma once
// The guild's pop-ups, as far as the controller and the window drive them: the nine named ones
// open by name through ViewManager; the donation and open-one-envelope pop-ups have no name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "game/common/alert.h"
#include "game/common/xui_base_view.h"
#include "game/guild/guild_data.h"

// The guild's dialogs read their labels as rich text; names from other players arrive escaped.
class GuildAlert : public Alert {
 protected:
  void ShowLabel(engine::RichText* rich, const std::string& text) override;
};

// A small framed pop-up with a title and a close button.
class GuildPopupView : public XuiBaseView {
 public:
  explicit GuildPopupView(std::string_view view_name);
  int flush_count = 0;
  nlohmann::json last_param;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
};

// Creation and renaming: a price, a name label with an edit box over it, and a confirm button
// that sends the name as typed.
class GuildNameView : public GuildPopupView {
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

 private:
  const char* label_;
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

// Re-reads the join requests sorted by level on every flush.
class GuildApplyView : public GuildPopupView {
 public:
  GuildApplyView();
  const std::vector<GuildJoinReq>& GetList() const { return list_; }

 protected:
  void OnFlush(const nlohmann::json& param_t, int tab) override;

 private:
  std::vector<GuildJoinReq> list_;
};

class GuildExitView : public GuildPopupView {
 public:
  GuildExitView();
};
class GuildRedEnVelopeView : public GuildPopupView {
 public:
  GuildRedEnVelopeView();
};
class GuildChangeNameView : public GuildNameView {
 public:
  GuildChangeNameView();

 protected:
  bool Send(const std::string& name) override;
  void ShowPrice() override;
};

// The stand-alone donation window: the kind's name and money image; its slider and buttons do
// nothing (donations are made on the information page).
class GuildDonateView : public GuildPopupView {
 public:
  GuildDonateView();
  void SetData(int donate_kind);
  int donate_kind = 0;

 protected:
  void OnFlush(const nlohmann::json& param_t, int tab) override;
};

// One waiting envelope: diamonds and shares left, sender, words, and the fetch button.
class GuildRobRedView : public XuiBaseView {
 public:
  GuildRobRedView();
  void SetData(int red_envelope_pos);
  int GetPos() const { return pos_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;

 private:
  int pos_ = 0;
};
