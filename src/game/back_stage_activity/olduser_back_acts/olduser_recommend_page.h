#pragma once
// The returning player's friend recommendation: a picker of the active friends the server offers
// (those still on the friend list at the configured level or above), one recommendation while
// none is made, and whom the player recommended afterwards.
#include <memory>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/society/society_data.h"
#include "runtime/event_system.h"

namespace BackStageActivityEventType {
// A picker row was chosen; the friend's record travels as a copy.
inline constexpr EventId<SocietyRole> OLDUSERBACK_RECOMMEND_CHOOSE_BACK{
    "BackStageActivityEventType.OLDUSERBACK_RECOMMEND_CHOOSE_BACK"};
}  // namespace BackStageActivityEventType

// A picker row over a friend record: name and level, guild (or "暂无"), and the choose button.
class OldUserFriendRecommendRender : public LayoutCell {
 public:
  explicit OldUserFriendRecommendRender(nlohmann::json layout) : LayoutCell(std::move(layout), {460, 72}) {}
  const char* Kind() const override { return "OldUserFriendRecommendRender"; }
  void OnClickChose();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class BackStageOldUserRecommendFriendPage : public ActivityPage {
 public:
  ~BackStageOldUserRecommendFriendPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnClickRecommend();
  void OnClickChoose();
  void OnClickClose();
  ListView* GetList() const { return list_.get(); }
  const std::optional<SocietyRole>& GetChosen() const { return cur_chosen_data_; }
  // The friends the picker lists: the offered ones on the friend list at need_lv or above, in the
  // server's order, each once.
  static std::vector<SocietyRole> PickableFriends();

 private:
  void OnDataChange();
  void OnChooseBack(const SocietyRole& role);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  std::optional<SocietyRole> cur_chosen_data_;
  ScopedBinding data_binding_;
  ScopedBinding choose_binding_;
  RemainTimeTimer remain_;
};
