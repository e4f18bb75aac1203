/*
 * Lets a returning player pick one friend from a filtered list and recommend that friend to the
 * server. A picker row does not know the page: it fires a global event with the friend's record,
 * and the page stores a copy, shows the name and hides the picker. The recommend button then sends
 * the stored role id. The relate value of the server's record decides whether the page offers the
 * choice or shows its outcome, and OnDataChange redraws it whenever the data event fires.
 */
#include "game/back_stage_activity/olduser_back_acts/olduser_recommend_page.h"

#include <set>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/old_user_recommend_kind.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;
using Record = BsOldUserRecommendKind::OldUserRecommendRecord;

// Names and guilds are other players' text: they only ever go into plain text nodes.
using node_util::SetText;
}  // namespace

// ---- Picker row ----

void OldUserFriendRecommendRender::CreateChild() {
  // The button can be found only after the layout has been built.
  BuildFromLayout();
  if (engine::Node* b = FindNode("btn_chose")) XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickChose(); });
}

void OldUserFriendRecommendRender::OnFlush() {
  const auto* f = GetDataAs<SocietyRole>();
  if (!f) return;
  // The row is named after the friend's role id and follows it when the row receives another
  // friend.
  if (std::string name = "recommend_friend_" + std::to_string(f->role_id); GetName() != name) SetName(std::move(name));
  if (auto* t = FindNode<engine::Text>("txt_name"))
    t->SetString(FormatText(Lang("OldUserRecommendFriendLv"), f->name, f->level));
  if (auto* t = FindNode<engine::Text>("txt_guild"))
    t->SetString(f->guild_name.empty() ? Lang("OldUserRecommendNoGuild") : f->guild_name);
}

void OldUserFriendRecommendRender::OnClickChose() {
  // Each page bound to this event receives the choice. A row without data fires nothing.
  if (const auto* f = GetDataAs<SocietyRole>()) GlobalEventSystem::Fire(E::OLDUSERBACK_RECOMMEND_CHOOSE_BACK, *f);
}

// ---- Page ----

BackStageOldUserRecommendFriendPage::~BackStageOldUserRecommendFriendPage() { DeleteMe(); }

void BackStageOldUserRecommendFriendPage::InitPage(XuiBaseView* view) {
  // Drops earlier bindings, list and choice first, so a repeated call does not handle one event
  // twice. view_ is assigned afterwards because DeleteMe clears it.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  list_ = MakeLayoutList<OldUserFriendRecommendRender>(
      *view_, view_->GetNode("layout_olduser_recommendfriend_list"), "ph_olduser_recommend_friend_list",
      "ph_olduser_recommend_friend_itme", {.name = "olduser_recommend_friend_list", .interval = 4, .z = 20});
  // Hidden at the start because OnDataChange returns before touching the tip while there is no
  // record, and the tip would otherwise claim an empty list too early.
  if (engine::Node* tip = view_->GetNode("txt_olduser_recommend_no_tip")) tip->SetVisible(false);
  if (engine::Node* b = view_->GetNode("btn_olduser_recommend_1"))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickRecommend(); });
  if (engine::Node* b = view_->GetNode("img_choose_recommend"))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickChoose(); });
  if (engine::Node* b = view_->GetNode("btn_olduser_recommend_close"))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickClose(); });
  // Both handlers capture this page, so DeleteMe has to release the two bindings before the page
  // goes away.
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::OLDUSERBACK_RECOMMEND_DATA, [this] { OnDataChange(); }));
  choose_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(E::OLDUSERBACK_RECOMMEND_CHOOSE_BACK, [this](const SocietyRole& r) { OnChooseBack(r); }));
  remain_.Start(view_, ID::OLDUSERBACK_RECOMMEND, "txt_olduser_recommend_time");
  OnDataChange();
}

void BackStageOldUserRecommendFriendPage::UpdateData(const nlohmann::json& /*param_t*/) {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  if (auto* r = view_->GetNode<engine::RichText>("rich_olduser_recommend_des")) {
    const BsActCfg* cfg = d->GetActCfgByActID(ID::OLDUSERBACK_RECOMMEND);
    RichTextUtil::ParseRichText(r, FormatText(Lang("LaberActInterp"), cfg ? cfg->act_desc : std::string()), 22,
                                COLOR3B::YELLOW);
  }
  // Asks for the act's data on every update of the page. The description above comes from the
  // configuration and does not wait for it.
  AskData(ID::OLDUSERBACK_RECOMMEND);
}

void BackStageOldUserRecommendFriendPage::DeleteMe() {
  data_binding_ = ScopedBinding();
  choose_binding_ = ScopedBinding();
  remain_.Cancel();
  list_.reset();
  // The choice is forgotten with the page's contents, so the next InitPage starts with nobody
  // chosen.
  cur_chosen_data_.reset();
  view_ = nullptr;
}

std::vector<SocietyRole> BackStageOldUserRecommendFriendPage::PickableFriends() {
  const BackStageActivityData* d = Data();
  const Record* rec = d ? d->Kind<BsOldUserRecommendKind>().GetOldUserRecommendData() : nullptr;
  // Without a record or the society data the result is empty.
  if (!rec || !SocietyData::Instance) return {};
  std::vector<SocietyRole> out;
  std::set<std::int64_t> listed;
  for (const BsOldUserRecommendKind::OldUserRecommendFriend& f : rec->active_friendlist) {
    const SocietyRole* role = SocietyData::Instance->GetOneFriendDataByRoleId(f.role_id);
    // The tests run in order: still a friend, high enough level, not yet listed. With need_lv 60
    // and the offer 7, 9, 7, where friend 7 is level 70 and friend 9 is level 50, the result holds
    // friend 7 once. insert reports false in its second member for an id already present.
    if (role && role->level >= rec->need_lv && listed.insert(role->role_id).second) out.push_back(*role);
  }
  return out;
}

void BackStageOldUserRecommendFriendPage::OnDataChange() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  remain_.Flush();
  const Record* rec = d->Kind<BsOldUserRecommendKind>().GetOldUserRecommendData();
  if (!rec) return;
  const std::vector<SocietyRole> friends = PickableFriends();
  if (list_) list_->SetDataList(friends);
  if (engine::Node* tip = view_->GetNode("txt_olduser_recommend_no_tip")) tip->SetVisible(friends.empty());
  // A relate value of 0 means no recommendation has been made. Any other value hides the button
  // and tip and stops touches on the area that opens the picker.
  const bool open = rec->relate == 0;
  if (engine::Node* area = view_->GetNode("img_choose_recommend")) area->SetTouchEnabled(open);
  for (const char* name : {"img_olduser_recommend_tip", "btn_olduser_recommend_1"})
    if (engine::Node* n = view_->GetNode(name)) n->SetVisible(open);
  if (open) {
    // A friend already chosen keeps the name field when new data arrives; the prompt shows while
    // there is no choice.
    SetText(*view_, "txt_recommend_name", cur_chosen_data_ ? cur_chosen_data_->name : Lang("OldUserRecommendChoose"));
    SetText(*view_, "txt_olduser_recommend_allready", "");
    return;
  }
  // The done text belongs to relate 1 alone, and other non-zero values clear it. With relate 2 the
  // recommended name is wrapped in the gave-up text instead.
  SetText(*view_, "txt_olduser_recommend_allready", rec->relate == 1 ? Lang("OldUserRecommendDone") : "");
  // An empty name leaves the field as it was.
  if (!rec->recom_name.empty())
    SetText(*view_, "txt_recommend_name",
            rec->relate == 2 ? FormatText(Lang("OldUserRecommendGaveUp"), rec->recom_name) : rec->recom_name);
}

// Only shows the picker. Its rows are kept up to date by OnDataChange, even while it is hidden.
void BackStageOldUserRecommendFriendPage::OnClickChoose() {
  if (engine::Node* pick = view_ ? view_->GetNode("layout_olduser_recommendfriend_list") : nullptr)
    pick->SetVisible(true);
}

void BackStageOldUserRecommendFriendPage::OnClickClose() {
  if (engine::Node* pick = view_ ? view_->GetNode("layout_olduser_recommendfriend_list") : nullptr)
    pick->SetVisible(false);
}

void BackStageOldUserRecommendFriendPage::OnChooseBack(const SocietyRole& role) {
  // A copy is kept because the reference belongs to the event, and the picker's rows may be
  // replaced before the player presses recommend.
  cur_chosen_data_ = role;
  if (view_) SetText(*view_, "txt_recommend_name", role.name);
  OnClickClose();
}

void BackStageOldUserRecommendFriendPage::OnClickRecommend() {
  BackStageActivityData* d = Data();
  // Nothing is sent until a friend has been chosen.
  if (!view_ || !d || !cur_chosen_data_ || !Ctrl()) return;
  const std::optional<int> cmd = d->GetOneOpenActCmdID(ID::OLDUSERBACK_RECOMMEND);
  if (!cmd) return;
  // The chosen friend's role id travels as the last argument. The page does not change here; it
  // switches to the outcome when a record with a non-zero relate arrives.
  Ctrl()->ReqBackStageActOpr(*cmd, ID::OLDUSERBACK_RECOMMEND, 1, std::nullopt, 1, 0, cur_chosen_data_->role_id);
}
