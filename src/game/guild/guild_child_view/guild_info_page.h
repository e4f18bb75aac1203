#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/guild/guild_pages.h"
#include "runtime/event_system.h"

// The own guild at a glance: level, funds against the next price, upkeep, notice, post, the log
// pane, the donation pane, impeachment, rename and welfare.
class GuildInfoPage : public GuildPage {
 public:
  // The longest notice, in characters.
  static constexpr std::size_t PUBLISH_WORD_SIZE = 360;
  // The welfare button shows from this open-server day on.
  static constexpr int kWelfareDay = 5;

  void InitPage(GuildView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnFlushInfoView();
  void UpdateDonateData();
  void ChangeGuildName();
  void OpenSignPane();
  void OpenDonatePane();
  void OnDonate(int type);
  void OnAfficheEvent(engine::EditBox::Event event);

  // Whether the leader has been away long enough to be impeached.
  static bool CanImpeach(const GuildMember& leader, bool listed, double now, std::int64_t protect_hours);
  // The two time styles of the cool-down text; nothing when the rename may start.
  static std::optional<std::pair<int, int>> RenameTimeStyle(std::int64_t left);
  // The notice cut to the longest allowed; `cut` tells whether anything was dropped.
  static std::string CutNotice(const std::string& text, bool* cut);
  // The privilege task types, 1 to the length of the privilege table's task list.
  static int PrivilegeTaskTypes();

  engine::EditBox* GetEditBox() const { return edit_box_.get(); }
  ListView* GetLogList() const { return log_list_.get(); }
  ListView* GetMoneyList(int type) const { return type >= 1 && type <= 3 ? money_lists_[type - 1].get() : nullptr; }
  int GetSelectIndex(int type) const { return type >= 1 && type <= 3 ? select_index_[type - 1] : 0; }
  const std::string& GetShownAffiche() const { return shown_affiche_; }
  NumberBar* GetLevelBar() const { return level_bar_.get(); }
  engine::AnimSprite* GetWelfareEffect() const { return welfare_eff_.get(); }

 private:
  void SetUpMoneyList(int type);
  void OnSelectMoney(int type, BaseRender* cell, int index);
  void RenderAffiche(const std::string& text);
  void OnWelfare();

  engine::RefPtr<engine::EditBox> edit_box_;
  std::string shown_affiche_, edit_start_text_;
  bool edited_ = false;
  std::unique_ptr<ListView> log_list_;
  engine::RefPtr<engine::Layout> sign_layer_;
  engine::RefPtr<NumberBar> level_bar_;
  engine::RefPtr<engine::AnimSprite> welfare_eff_;
  std::array<std::unique_ptr<ListView>, 3> money_lists_;
  std::array<int, 3> select_index_{0, 0, 0};
  ScopedBinding info_back_, donate_back_, remind_group_;
};
