/*
 * Answers a handful of server pushes and sends the rename request. An open push is looked up as an
 * open link, checked against the rules of a few link types, and then opens, closes or flushes the
 * named window. The cross-server state and the day counters go into the owned OtherData. A rename
 * takes two steps: RenameReq sends the name and remembers it, and OnForceRename applies the
 * remembered name to the main role.
 */
#include "game/other/other_ctrl.h"

#include <charconv>
#include <optional>
#include <utility>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/change_name_view.h"
#include "game/role/main_role_name_event.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "other.pb.h"

namespace {

// Splits at each comma and keeps empty pieces: "3,,a" gives "3", "" and "a", and "3," ends with an
// empty piece. Empty text gives no pieces at all, which OnOpenView relies on to skip the flush.
std::vector<std::string> SplitPieces(std::string_view text) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    pieces.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return pieces;
}

// The whole text has to be one number in int range. "12a", an empty piece or an overflowing value
// gives nullopt instead of a partial result.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool CrossLandDailyRewdOpen() {
  const bool has_view_info =
      CrossLandDailyRewdData::Instance && CrossLandDailyRewdData::Instance->GetCrossLandDailyRewdViewInfo();
  const bool running =
      CrossActivityData::Instance &&
      CrossActivityData::Instance->GetActivityState(OtherCtrl::kCrossLandActivityId) == CrossActivityData::kRunning;
  return has_view_info && running;
}

}  // namespace

OtherCtrl::OtherCtrl() {
  // An object that is not the kept singleton stops here, so it makes no window and registers no
  // handlers.
  if (Instance != this) return;
  data_ = std::make_unique<OtherData>();
  change_name_view_ = MakeView<ChangeNameView>();
  REGISTER_PROTOCOL(SCOpenView, OnOpenView);
  REGISTER_PROTOCOL(SCCrossServerState, OnCrossServerState);
  REGISTER_PROTOCOL(SCCloseGuideArrowPromote, CloseGuideArrowPromote);
  REGISTER_PROTOCOL(SCOpenServerDays, OnOpenServerDays);
  REGISTER_PROTOCOL(SCForceRename, OnForceRename);
}

OtherCtrl::~OtherCtrl() {
  change_name_view_.reset();
  data_.reset();
}

void OtherCtrl::OnOpenView(const SCOpenView& msg) {
  const std::optional<OpenLinkCfg> link = RichTextUtil::GetOpenLinkCfg(msg.view_type());
  if (!link) {
    Log("[OtherCtrl] SCOpenView: no open link ", msg.view_type());
    return;
  }
  ViewManager* views = ViewManager::Instance;
  if (!views) return;
  // For a close the link's window name is enough; the parameters are not read.
  if (msg.is_close() != 0) {
    views->Close(link->view_name);
    return;
  }
  const std::vector<std::string> pieces = SplitPieces(msg.param_str());
  std::optional<int> tab = pieces.empty() ? std::nullopt : ParseInt(pieces.front());
  // The link's own index wins over the first parameter. With "3,x" the tab is 3 when view_index is
  // 0, but 2 when view_index is 2.
  if (link->view_index != 0) tab = link->view_index;
  switch (msg.view_type()) {
    case kOpenNoTab:
      views->Open(link->view_name);
      break;
    case kOpenEntryTab:
      views->Open(link->view_name, link->view_index != 0 ? std::optional<int>(link->view_index) : std::nullopt);
      break;
    case kOpenCrossLandDailyRewd:
      if (!CrossLandDailyRewdOpen()) {
        SysMsgCtrl::Float(Language::Text("Other", "ActivityNotOpen"));
        return;
      }
      [[fallthrough]];
    default:
      // A tab of 0, like a missing or unreadable one, opens the window without naming a tab.
      views->Open(link->view_name, tab && *tab != 0 ? tab : std::nullopt);
      break;
  }
  // The window gets the full list, including the first piece that may have served as the tab.
  if (!pieces.empty()) views->FlushView(link->view_name, link->view_index, "OnOpenView", nlohmann::json(pieces));
}

void OtherCtrl::OnCrossServerState(const SCCrossServerState& msg) { data_->SetCrossServerState(msg.state()); }

void OtherCtrl::CloseGuideArrowPromote(const SCCloseGuideArrowPromote& /*msg*/) {
  Log("[OtherCtrl] close guide arrow promote");
}

void OtherCtrl::OnOpenServerDays(const SCOpenServerDays& msg) {
  data_->SetOpenServerDays(msg);
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::PetZuLin);
}

void OtherCtrl::OnForceRename(const SCForceRename& /*msg*/) {
  if (change_name_view_) change_name_view_->Close();
  // The confirm means the name sent last is the role's name now.
  if (pending_rename_.empty()) return;
  // Emptied before the event fires, so a second confirm with no new request stops at the check
  // above.
  const std::string name = std::exchange(pending_rename_, {});
  // Written ahead of the event, so a listener that reads the role's name finds the new one.
  if (GameVoManager::Instance) GameVoManager::Instance->GetMainRoleVo().name = name;
  GlobalEventSystem::Fire(MainRoleNameEvent::NAME_CHANGE, name);
}

void OtherCtrl::RenameReq(const ItemSeries& item_series, const std::string& rename_name, bool is_send_mail) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSRenameReq>();
  if (!item_series.IsEmpty()) {  // the empty serial travels as no submessage
    req.mutable_item_series()->set_date(item_series.date());
    req.mutable_item_series()->set_code(item_series.code());
  }
  req.set_rename_name(rename_name);
  req.set_is_send_mail(is_send_mail ? 1 : 0);
  Instance->SendProtocol(req);
  Instance->pending_rename_ = rename_name;
}
