/*
 * Runs the guild window's main page: guild facts, notice, event log, donations, impeachment,
 * renaming and the way to the welfare window. InitPage builds the extra widgets, hooks up the
 * buttons and binds the events; after that UpdateData and the info event redraw the page from
 * GuildData through OnFlushInfoView. Donations have their own path, in which a picked row is
 * stored in select_index_, drawn by UpdateDonateData and sent by OnDonate. DeleteMe undoes
 * InitPage, and the null checks on the widget pointers let InitPage run again without building
 * them twice.
 */
#include "game/guild/guild_child_view/guild_info_page.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/platform/utf8.h"
#include "agent/agent_adapter.h"
#include "core/render_unit.h"
#include "game/chat/chat_filter.h"
#include "game/chat/chat_limit_info.h"
#include "game/common/desc_tip.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/progress_bar.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/guild_event_type.h"
#include "game/events/other_event_type.h"
#include "game/guild/cell/guild_info_cells.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_page_util.h"
#include "game/guild/guild_view.h"
#include "game/guild_welfare/guild_welfare_ctrl.h"
#include "game/guild_welfare/guild_welfare_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {

using guild_ui::OnClick;
using guild_ui::SetRich;
using guild_ui::SetText;
constexpr void (*SetVisible)(XuiBaseView*, std::string_view, bool) = guild_ui::Show;

// These three arrays run in the same order and are indexed by donation type minus one, so type 2
// uses showMoneyBtn2, moneyPane2 and nowSelectLwbText.
constexpr const char* kPickers[] = {"showMoneyBtn1", "showMoneyBtn2", "showMoneyBtn3"};
constexpr const char* kPanes[] = {"moneyPane", "moneyPane2", "moneyPane3"};
constexpr const char* kSelected[] = {"nowSelectYbText", "nowSelectLwbText", "nowSelectGoldText"};

// Without role data an attribute reads 0, so OnAfficheEvent then treats the player as VIP grade 0.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

// The donation type's entry of the guild table (1 to 3), or nothing.
const nlohmann::json* DonateCfg(const TablePtr& cfg, int type) {
  if (!cfg || !cfg->is_object() || !cfg->contains("donate")) return nullptr;
  const nlohmann::json* e = At1((*cfg)["donate"], type);
  return e && e->is_object() ? e : nullptr;
}

// Returns copies of the type's rows. A missing or malformed entry gives an empty vector, which
// callers treat as nothing to choose from.
std::vector<nlohmann::json> DonateRows(const TablePtr& cfg, int type) {
  std::vector<nlohmann::json> rows;
  const nlohmann::json* e = DonateCfg(cfg, type);
  if (!e || !e->contains("donateCfg") || !(*e)["donateCfg"].is_array()) return rows;
  for (const nlohmann::json& r : (*e)["donateCfg"]) rows.push_back(r);
  return rows;
}

}  // namespace

// The leader must be in the member list, be offline and have been away for strictly longer than
// the protection time. With 72 hours that is 259200 seconds: exactly 259200 is still protected,
// 259201 is not. The clamp turns negative hours into 0 and caps huge table values.
bool GuildInfoPage::CanImpeach(const GuildMember& leader, bool listed, double now, std::int64_t protect_hours) {
  if (!listed || leader.is_online != 0) return false;
  const double away = now - static_cast<double>(leader.login_time);
  return away > static_cast<double>(std::clamp<std::int64_t>(protect_hours, 0, 1'000'000)) * 3600.0;
}

// Picks the two format arguments for FormatSecond2Str, or nothing once the wait is over. The
// bounds matter: 86401 seconds gives {0, 0}, 86400 and 3600 both give {1, 0}, and 3599 gives {1,
// 1}.
std::optional<std::pair<int, int>> GuildInfoPage::RenameTimeStyle(std::int64_t left) {
  if (left <= 0) return std::nullopt;
  if (left > 86400) return std::pair{0, 0};
  if (left < 3600) return std::pair{1, 1};
  return std::pair{1, 0};
}

// Length is measured in UTF-8 characters, so a cut does not split a multi-byte character. A text
// of exactly PUBLISH_WORD_SIZE characters is returned whole; cut may be null.
std::string GuildInfoPage::CutNotice(const std::string& text, bool* cut) {
  const bool over = engine::utf8::Length(text) > PUBLISH_WORD_SIZE;
  if (cut) *cut = over;
  return over ? engine::utf8::Substr(text, 0, PUBLISH_WORD_SIZE) : text;
}

// Widgets are created behind null checks, while click handlers, visibility and event bindings are
// set again on each call. The handlers capture this, so DeleteMe has to run before the page goes
// away.
void GuildInfoPage::InitPage(GuildView* view) {
  GuildPage::InitPage(view);
  if (!view) return;
  TablePtr cfg = GuildData::GetGuildCfg();
  if (!edit_box_) {
    if (std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_affiche_edit")) {
      if (engine::Node* parent = view->GetNode("layout_guild_info")) {
        edit_box_ = engine::EditBox::Create({ph->w, ph->h}, ResPath::GetCommon("bg_15"));
        edit_box_->SetName("affiche_edit");
        edit_box_->SetAnchorPoint({0, 0});
        edit_box_->SetPosition(ph->x, ph->y);
        edit_box_->SetFontSize(24);
        edit_box_->SetMaxLength(static_cast<int>(std::max(ph->w - 10, 1.0)));
        edit_box_->SetListener([this](engine::EditBox*, engine::EditBox::Event e) { OnAfficheEvent(e); });
        parent->AddChild(edit_box_, 2);
      }
    }
  }
  if (!log_list_) {
    engine::Node* parent = view->GetNode("layout_sign");
    log_list_ = MakeLayoutList(*view, parent, "ph_item_list", MakeRenderFactory<RecordListItem>(),
                               {.name = "guild_log_list", .interval = 10, .margin = 5, .z = 2});
  }
  OnClick(view, "btn_up_lv", [] {
    if (GuildCtrl::Instance) GuildCtrl::Instance->OpenUpGuildView();
  });
  OnClick(view, "btn_sign", [this] {
    if (!guild_ui::RefuseOnCrossServer()) OpenSignPane();
  });
  OnClick(view, "btn_close", [this] {
    if (guild_ui::RefuseOnCrossServer()) return;
    SetVisible(view_, "layout_sign", false);
  });
  OnClick(view, "btn_tip", [] {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Text("Guild", "Title_content"), Language::Text("Guild", "Title_desc"));
  });
  OnClick(view, "btn_tanhe", [] {
    if (!guild_ui::RefuseOnCrossServer()) GuildCtrl::SendImpeachSocietyLeader();
  });
  OnClick(view, "change_name_btn", [this] {
    if (!guild_ui::RefuseOnCrossServer()) ChangeGuildName();
  });
  OnClick(view, "btn_guild_welfare", [this] { OnWelfare(); });
  // The exploit shop has no tab of its own: the guild window opens directly at it.
  OnClick(view, "btn_exploit_shop", [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_exploit);
  });
  OnClick(view, "btn_guild_donate", [this] { OpenDonatePane(); });
  OnClick(view, "btn_close_donate", [this] {
    SetVisible(view_, "layout_guild_info", true);
    SetVisible(view_, "layout_guild_donate", false);
  });
  // A picker is offered for two or more rows, since a single row leaves nothing to choose. Its
  // pane starts closed and the button toggles it. The handlers take t by value because they run
  // long after the loop has ended.
  for (int t = 1; t <= 3; ++t) {
    SetVisible(view, kPickers[t - 1], DonateRows(cfg, t).size() > 1);
    SetVisible(view, kPanes[t - 1], false);
    OnClick(view, kPickers[t - 1], [this, t] {
      if (engine::Node* pane = view_ ? view_->GetNode(kPanes[t - 1]) : nullptr) pane->SetVisible(!pane->IsVisible());
    });
    OnClick(view, "btn_donate_" + std::to_string(t), [this, t] { OnDonate(t); });
  }
  SetVisible(view, "btn_tanhe", false);
  SetVisible(view, "layout_sign", false);
  if (engine::Node* label = view->GetNode("lbl_guild_level"); label && label->GetParent() && !level_bar_) {
    // Digit images in place of the label's text.
    level_bar_ = NumberBar::Create();
    level_bar_->SetName("guild_level_num");
    level_bar_->SetRootPath(ResPath::GetCommonPath("num_102_"));
    level_bar_->SetSpace(-4);
    level_bar_->SetPosition(label->GetPosition().x, label->GetPosition().y);
    label->GetParent()->AddChild(level_bar_, label->GetLocalZOrder() + 1);
  }
  // 0 means no row picked yet. The reset comes before the lists are filled, so that the choices
  // made while filling them are kept and UpdateDonateData waits until each type has one.
  select_index_ = {0, 0, 0};
  for (int t = 1; t <= 3; ++t) SetUpMoneyList(t);

  // The bindings live in members so that DeleteMe can drop them before it removes the widgets
  // their handlers draw on.
  info_back_ = ScopedBinding(GlobalEventSystem::Bind(GuildEventType::Guild_INFO_BACK, [this] { OnFlushInfoView(); }));
  donate_back_ =
      ScopedBinding(GlobalEventSystem::Bind(GuildEventType::Guild_DONATE_DATA_CHAGNE, [this] { UpdateDonateData(); }));
  remind_group_ = ScopedBinding(
      GlobalEventSystem::Bind(OtherEventType::REMINDGROUP_CAHANGE, [this](const std::string& group, int count) {
        // Other reminder groups are ignored. The mark needs a positive count and an open-server
        // day of at least kWelfareDay, the same rule UpdateData applies.
        if (group == RemindGroupName::GuildWelfareView)
          SetVisible(view_, "guild_welfare_remind", count > 0 && OpenDay() >= kWelfareDay);
      }));
  if (engine::Node* btn = view->GetNode("btn_guild_welfare"); btn && btn->GetParent() && !welfare_eff_) {
    // Endless, centred on the button and drawn beneath it.
    welfare_eff_ = HandleRenderUnit::CreateEffect("37", btn->GetParent(), btn->GetLocalZOrder() - 1, std::nullopt,
                                                  std::nullopt, btn->GetPosition().x, btn->GetPosition().y);
    if (welfare_eff_) welfare_eff_->SetName("welfare_eff");
  }
  SetVisible(view, "btn_guild_welfare", OpenDay() >= kWelfareDay);
  SetVisible(view, "layout_guild_info", true);
  SetVisible(view, "layout_guild_donate", false);
}

// Builds the type's list on the first call and refills it on later ones. Without the placeholder
// or the pane it returns early, and the type keeps its index of 0.
void GuildInfoPage::SetUpMoneyList(int type) {
  ListView* list = money_lists_[type - 1].get();
  if (!list) {
    std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_money_list_" + std::to_string(type));
    engine::Node* parent = view_->GetNode(kPanes[type - 1]);
    if (!ph || !parent) return;
    RenderFactory factory = type == 1   ? MakeRenderFactory<GuildInfoMoneyCell>()
                            : type == 2 ? MakeRenderFactory<GuildInfoMoneyCell2>()
                                        : MakeRenderFactory<GuildInfoMoneyCell3>();
    money_lists_[type - 1] = std::make_unique<ListView>();
    list = money_lists_[type - 1].get();
    list->Create(parent, ph->x, ph->y, ph->w, ph->h, std::move(factory), ListView::Direction::Vertical, 1);
    list->SetItemsInterval(2);
    // The type is captured by value, so one handler serves the three lists and still knows which
    // slot to write.
    list->SetSelectCallBack([this, type](BaseRender* cell, int index) { OnSelectMoney(type, cell, index); });
  }
  list->SetDataList(DonateRows(GuildData::GetGuildCfg(), type));
  list->JumpToTop();
  // The first row is the default choice. It is selected after the data is set, because
  // OnSelectMoney ignores a cell that has no row.
  list->SelectIndex(1);
}

// Stores the row number counted from 1, closes the pane and shows the row's needNum beside the
// picker. The donation texts are then redrawn, since they depend on the picked row.
void GuildInfoPage::OnSelectMoney(int type, BaseRender* cell, int index) {
  const nlohmann::json* row = cell ? cell->GetDataAs<nlohmann::json>() : nullptr;
  if (!row) return;
  select_index_[type - 1] = index;
  SetVisible(view_, kPanes[type - 1], false);
  SetText(view_, kSelected[type - 1], std::to_string(FieldInt(*row, "needNum").value_or(0)));
  UpdateDonateData();
}

// Reads the reminder count directly, because the handler bound in InitPage hears of later changes
// but not of the state that already stands when the page is shown.
void GuildInfoPage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  if (welfare_eff_)
    welfare_eff_->SetVisible(GuildWelfareData::Instance && GuildWelfareData::Instance->is_show_btn_eff == 1);
  OnFlushInfoView();
  if (RemindManager::Instance)
    SetVisible(
        view_, "guild_welfare_remind",
        RemindManager::Instance->GetRemindGroup(RemindGroupName::GuildWelfareView) > 0 && OpenDay() >= kWelfareDay);
}

// Redraws the page from GuildData, both on UpdateData and when the guild info event arrives. It
// does nothing before the view or the data exists.
void GuildInfoPage::OnFlushInfoView() {
  if (!view_ || !GuildData::Instance) return;
  GuildData& data = *GuildData::Instance;
  // 1. the log
  if (log_list_) {
    std::vector<GuildEvent> log = data.GetGuildEventList();
    if (log.empty()) log.push_back({0, Language::Text("Guild", "GuildSign"), std::nullopt});
    log_list_->SetDataList(log);
    log_list_->JumpToTop();
  }
  const std::int64_t con = Attr(OBJ_ATTR::ACTOR_GUILD_CON);
  SetText(view_, "txt_my_donation", std::to_string(con));
  const GuildInfo& info = data.GetGuildInfo();
  // 4. impeachment
  const bool listed = std::any_of(data.GetGuildMemberList().begin(), data.GetGuildMemberList().end(),
                                  [&](const GuildMember& m) { return m.role_id == info.leader_role_id; });
  // Hidden while the leader is online, is not in the member list or is still within the protected
  // hours. A missing posProtectHours counts as 0, so time away of more than zero is then enough.
  SetVisible(view_, "btn_tanhe",
             CanImpeach(data.GetLeaderOffline(info.leader_role_id), listed, TimeCtrl::ServerNow(),
                        GuildData::GetGlobalInt("posProtectHours").value_or(0)));
  // 5. notice
  shown_affiche_ = info.private_affiche.empty() ? Language::Text("Guild", "InputGuildAffiche") : info.private_affiche;
  // The right to edit the notice also governs the upgrade button and the upgrade marker below.
  const bool can_edit = data.IsCanEditAffiche();
  SetVisible(view_, "btn_up_lv", can_edit);
  if (edit_box_) edit_box_->SetEnabled(can_edit);
  RenderAffiche(shown_affiche_);
  // 6, 7. post, names, level
  SetText(view_, "txt_my_position", GuildData::GetGuildPosition(info.self_position));
  SetVisible(view_, "change_name_btn", info.self_position == SOCIAL_MASK_DEF::GUILD_LEADER);
  SetText(view_, "lbl_guild_name", info.guild_name);
  SetText(view_, "lbl_guild_chairman", info.leader_name);
  SetText(view_, "lbl_guild_people_num",
          std::to_string(info.cur_member_num) + "/" + std::to_string(info.max_member_num));
  if (level_bar_) level_bar_->SetNumber(info.cur_guild_level);
  // 8. the next level's price
  const std::optional<int> next_level = NextLevel(info.cur_guild_level);
  // The price comes from the next level's row. Without such a row the current level's row feeds
  // the bar and its text, and next_up stays null, which keeps the marker off.
  TablePtr next_up = next_level ? GuildData::GetUpgradeConsume(*next_level) : nullptr;
  TablePtr up = next_up ? next_up : GuildData::GetUpgradeConsume(info.cur_guild_level);
  const std::int64_t need = up ? FieldInt(*up, "needGuildCoin").value_or(0) : 0;
  // Reaching the price exactly is enough: with a price of 300 and a bankroll of 300 the marker
  // shows, with 299 it does not. It also needs the editing right.
  const bool marker = next_up && info.guild_bankroll >= need && can_edit;
  SetVisible(view_, "upLvTips", marker);
  if (auto* bar = view_->GetNode<engine::LoadingBar>("guildProgLv"))
    bar->SetPercent(FillPercent(info.guild_bankroll, need));
  SetText(view_, "guildProgLvText", std::to_string(info.guild_bankroll) + "/" + std::to_string(need));
  SetText(view_, "txt_had_coin", std::to_string(info.guild_bankroll));
  // 9. upkeep
  TablePtr level_row = GuildData::GetGuildLevelCfgBylevel(info.cur_guild_level);
  const std::int64_t upkeep = level_row ? FieldInt(*level_row, "delWeekCoin").value_or(0) : 0;
  if (auto* tip = view_->GetNode<engine::Text>("txt_tip")) {
    // A bankroll equal to the upkeep gives no warning: with an upkeep of 1000, 999 warns and 1000
    // does not. The empty string clears a warning left by an earlier draw.
    const bool warn = level_row && info.guild_bankroll < upkeep;
    tip->SetString(warn ? FormatText(Language::Text("Guild", "Warn_Desc"), upkeep) : std::string());
    tip->SetTextColor(engine::Color3B{255, 0, 0});
    tip->SetFontSize(22);
  }
  // 10, 11. attributes and upkeep text
  if (auto attrs = GuildData::GetGuildAttrCfg(info.cur_guild_level))
    SetRich(view_, "lbl_property", RoleData::FormatAttrContent(*attrs));
  else SetRich(view_, "lbl_property", "");
  SetText(view_, "txt_consume_count", std::to_string(upkeep) + Language::Text("Guild", "GuildConsumeMoney"));
  // 12. the own post and contribution, on layouts that carry the block
  if (view_->GetNode("layout_self_info")) {
    SetText(view_, "txt_self_pos_name", Language::Text("Guild", "PositionStr"));
    SetText(view_, "txt_self_pos_value", GuildData::GetGuildPosition(info.self_position));
    SetText(view_, "txt_self_con_name", Language::Text("Guild", "ContributionStr"));
    SetText(view_, "txt_self_con_value", std::to_string(con));
  }
}

// Only the drawn copy is run through PlayerText and the chat filter. shown_affiche_ keeps the text
// as it was, and editing starts from that.
void GuildInfoPage::RenderAffiche(const std::string& text) {
  std::string safe = guild_ui::PlayerText(text);
  if (ChatFilter::Instance) safe = ChatFilter::Instance->Filter(safe);
  if (auto* r = view_ ? view_->GetNode<engine::RichText>("label_guild_affiche_text") : nullptr) {
    r->SetVerticalSpace(4);
    RichTextUtil::ParseRichText(r, safe, 20);
  }
}

void GuildInfoPage::OnAfficheEvent(engine::EditBox::Event event) {
  if (!edit_box_) return;
  using E = engine::EditBox::Event;
  // shown_affiche_ is what a cancelled or refused edit falls back to. edited_ tells an untouched
  // box from a changed one, so opening and leaving the box sends nothing.
  if (event == E::Began) {
    edited_ = false;
    edit_start_text_ = shown_affiche_;
    RenderAffiche(edit_start_text_);
    edit_box_->SetText(edit_start_text_);
  } else if (event == E::Changed) {
    edited_ = true;
    bool cut = false;
    // An overlong text is cut on each change and written back to the box, so the player sees what
    // is left. A text within the limit is not written back.
    std::string text = CutNotice(edit_box_->GetText(), &cut);
    if (cut) {
      SysMsgCtrl::Float(Language::Text("Guild", "ContentToLong"));
      edit_box_->SetText(text);
    }
  } else if (event == E::Ended) {
    if (edited_) {
      const AgentAdapter* agent = AgentAdapter::Current();
      const auto [day, vip] = ChatLimitInfo::GetGuildGonggaoLimit(agent ? agent->GetSpid() : std::string());
      // Both limits must be met. With day 3 and VIP 2 as limits, a VIP 2 player on day 2 gets the
      // message and the old notice returns.
      if (Attr(OBJ_ATTR::ACTOR_VIP_GRADE) >= vip && OpenDay() >= day) {
        const std::string text = edit_box_->GetText();
        GuildCtrl::SetGuildAffiche(1, text);
        // The new notice is shown at once, without waiting for an answer. The next OnFlushInfoView
        // replaces it with the one held in GuildData.
        shown_affiche_ = text;
        RenderAffiche(text);
      } else {
        SysMsgCtrl::Float(FormatText(Language::Text("Guild", "GuildGonggaoSendLimit"), day, vip));
        RenderAffiche(shown_affiche_);
      }
    } else {
      RenderAffiche(shown_affiche_);
    }
    // The box is emptied on both paths, so that the notice is drawn by the rich text alone.
    edit_box_->SetText("");
  }
}

// Opens the rename pop-up, or floats the remaining wait. An absent end time counts as 0, which
// makes the remainder negative and opens the pop-up.
void GuildInfoPage::ChangeGuildName() {
  const std::optional<std::int64_t> end =
      GuildData::Instance ? GuildData::Instance->GetGuildChangeNameCd() : std::nullopt;
  const double now = TimeCtrl::ServerNow();
  const double left_d = static_cast<double>(end.value_or(0)) - now;
  // Converting a double outside the integer's range is undefined, hence the clamp before the cast.
  // The cast drops fractions: 99.5 seconds becomes 99, and 0.5 becomes 0, which already allows the
  // rename.
  const std::int64_t left = static_cast<std::int64_t>(std::clamp(left_d, -1e12, 1e12));
  const auto style = RenameTimeStyle(left);
  if (!style) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GuildChangeName);
    return;
  }
  const std::string t = TimeUtil::FormatSecond2Str(static_cast<double>(left), style->first, style->second);
  if (SysMsgCtrl::Instance)
    SysMsgCtrl::Instance->FloatingTopRightText(FormatText(Language::Text("Guild", "GuildChangeNameTip"), t));
}

// Asks for the events and shows the pane straight away; the log is filled by OnFlushInfoView.
void GuildInfoPage::OpenSignPane() {
  GuildCtrl::GetGuildEvents();
  SetVisible(view_, "layout_sign", true);
  engine::Node* pane = view_ ? view_->GetNode("layout_sign") : nullptr;
  if (!pane) return;
  if (!sign_layer_) {
    // A transparent layer as large as the stage, behind the pane: a tap beside the pane closes it.
    sign_layer_ = engine::Layout::Create();
    sign_layer_->SetName("sign_dismiss_layer");
    sign_layer_->SetTouchEnabled(true);
    XUI::AddClickEventListener(sign_layer_.get(), [this](engine::Node*) { SetVisible(view_, "layout_sign", false); });
    pane->AddChild(sign_layer_, -1);
  }
  // 1136 by 640 stands in for the stage size while there is no render unit.
  const engine::Size stage = HandleRenderUnit::Instance ? engine::Size{HandleRenderUnit::Instance->GetWidth(),
                                                                       HandleRenderUnit::Instance->GetHeight()}
                                                        : engine::Size{1136, 640};
  // Size and position are set on each opening, not just when the layer is made, so they follow a
  // changed stage or a moved pane.
  sign_layer_->SetContentSize(stage);
  // Finds the stage's origin in the pane's own coordinates. For an unscaled, unrotated pane whose
  // origin lies at (200, 100) this is (-200, -100), which makes the layer cover the stage from its
  // corner.
  const engine::Vec2 at = pane->ConvertToNodeSpace({0, 0});
  sign_layer_->SetPosition(at.x, at.y);
}

// Draws the counts already held so that the pane is not blank; the donation event bound in
// InitPage redraws them when new data arrives.
void GuildInfoPage::OpenDonatePane() {
  if (GuildCtrl::Instance) GuildCtrl::Instance->GuildDonateDataReq();
  SetVisible(view_, "layout_guild_info", false);
  SetVisible(view_, "layout_guild_donate", true);
  UpdateDonateData();
}

// Draws nothing until each of the three types has a picked row.
void GuildInfoPage::UpdateDonateData() {
  if (!view_ || select_index_[0] == 0 || select_index_[1] == 0 || select_index_[2] == 0) return;
  TablePtr cfg = GuildData::GetGuildCfg();
  for (int t = 1; t <= 3; ++t) {
    const std::vector<nlohmann::json> rows = DonateRows(cfg, t);
    // The stored index counts from 1, so a pick of 2 reads rows[1]. An index past the end of the
    // table leaves the description as it is.
    const std::size_t i = static_cast<std::size_t>(select_index_[t - 1]);
    if (i >= 1 && i <= rows.size())
      SetRich(view_, "desc_" + std::to_string(t),
              FormatText(Language::Text("Guild", "GuildDonateFmt"), FieldInt(rows[i - 1], "addGuildGx").value_or(0),
                         FieldInt(rows[i - 1], "addGuildCoin").value_or(0)));
    const nlohmann::json* e = DonateCfg(cfg, t);
    // A limit of -1 means unlimited: the button stays enabled whatever the count says, and a text
    // without a number is shown. Otherwise the number left is green above 0 and red at 0.
    const std::int64_t limit = e ? FieldInt(*e, "limitNum").value_or(0) : 0;
    const std::int64_t made = GuildData::Instance ? GuildData::Instance->GetGuildDonateCountByType(t) : 0;
    const int left = CountLeft(limit, made);
    if (auto* btn = view_->GetNode<engine::Button>("btn_donate_" + std::to_string(t)))
      btn->SetEnabled(left != 0 || limit == -1);
    SetRich(view_, "rest_times_" + std::to_string(t),
            limit == -1
                ? Language::Text("Guild", "GuildDonateRestTimes2")
                : FormatText(Language::Text("Guild", "GuildDonateRestTimes"), left > 0 ? "00ff00" : "ff0000", left));
  }
}

// Passes on the type and the picked row, not an amount.
void GuildInfoPage::OnDonate(int type) {
  if (guild_ui::RefuseOnCrossServer()) return;
  GuildCtrl::DonateGuildBankroll(type, GetSelectIndex(type));
}

// Each entry of taskCfg stands for one task type. Without the table or the entry the result is 0,
// and OnWelfare then sends no privilege requests.
int GuildInfoPage::PrivilegeTaskTypes() {
  TablePtr cfg = NamedTables::Get("GuildPrivilegeConfig");
  if (!cfg || !cfg->is_object()) return 0;
  auto it = cfg->find("taskCfg");
  if (it == cfg->end() || !(it->is_array() || it->is_object())) return 0;
  // A hostile table is not walked past a sane count.
  return static_cast<int>(std::min<std::size_t>(it->size(), 64));
}

// The flag is cleared as well as the effect hidden, because UpdateData would otherwise show the
// effect again. The requests go out before the window opens.
void GuildInfoPage::OnWelfare() {
  if (GuildWelfareData::Instance) GuildWelfareData::Instance->is_show_btn_eff = 0;
  if (welfare_eff_) welfare_eff_->SetVisible(false);
  if (GuildWelfareCtrl* ctrl = GuildWelfareCtrl::Instance) {
    ctrl->SendGuildShopOpReq(0);
    ctrl->SendGuildGroupBuyDataReq();
    // Types count from 1: a table of three entries asks for 1, 2 and 3. The bound is read once,
    // before the loop.
    for (int t = 1, n = PrivilegeTaskTypes(); t <= n; ++t) ctrl->SendGuildPrivilegeDataReq(t);
  }
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GuildWelfareView);
}

// The bindings go first, so that no event reaches a page whose widgets are half removed. Each
// pointer is then cleared, which lets a later InitPage build its widgets anew.
void GuildInfoPage::DeleteMe() {
  info_back_ = ScopedBinding();
  donate_back_ = ScopedBinding();
  remind_group_ = ScopedBinding();
  for (auto& list : money_lists_) {
    // Resetting the pointer drops this page's hold on the list, so its view is first taken out of
    // the parent node.
    if (list && list->GetView()) list->GetView()->RemoveFromParent();
    list.reset();
  }
  if (log_list_ && log_list_->GetView()) log_list_->GetView()->RemoveFromParent();
  log_list_.reset();
  if (edit_box_) edit_box_->RemoveFromParent();
  edit_box_.reset();
  if (sign_layer_) sign_layer_->RemoveFromParent();
  sign_layer_.reset();
  // Either pointer can be null, as InitPage creates these two only when their anchor nodes exist.
  for (engine::Node* n : {static_cast<engine::Node*>(level_bar_.get()), static_cast<engine::Node*>(welfare_eff_.get())})
    if (n) n->RemoveFromParent();
  level_bar_.reset();
  welfare_eff_.reset();
  GuildPage::DeleteMe();
}
