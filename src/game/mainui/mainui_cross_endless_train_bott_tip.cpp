/*
 * Shows one of three guidance texts at the bottom of the screen, with an icon that sends the main
 * role to the boss. Role attribute changes and boss state events both end in OnFlushShow, which
 * remembers the last boss, drop and soul values and picks text and icon from them and from the
 * role's soul state. A click on the icon runs OnGo, which reads the target from the config table
 * at that moment. Visibility of the whole part is separate: Init leaves it hidden and SetShow
 * switches it.
 */
#include "game/mainui/mainui_cross_endless_train_bott_tip.h"

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/events/object_event_type.h"
#include "game/role/entity_state.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/script_globals.h"
#include "core/stage_consts.h"

namespace {

using nlohmann::json;

constexpr const char* kSoulText = "每隔100秒随机复活1-3个元体，自行击杀两个玩家亦可复活";
constexpr const char* kBossText = "BOSS存活，请勇士速速前往击杀";
constexpr const char* kChestText = "地图上随机刷宝箱，勇士需自行探索";

// Gives null unless the table is a JSON object, so callers can use find on it after testing just
// the pointer.
TablePtr Cfg() {
  TablePtr cfg = NamedTables::Get("CrossEndlessTrialsConfig");
  return cfg && cfg->is_object() ? cfg : nullptr;
}

}  // namespace

// The length of the position list becomes the upper limit for the soul index in OnFlushShow. With
// 5 entries an incoming index of 7 is stored as 5; without the list the limit stays 0.
MainUiCrossEndlessTrainBottTip::MainUiCrossEndlessTrainBottTip(MainuiView* view) : MainuiPart(view) {
  if (TablePtr cfg = Cfg()) {
    auto it = cfg->find("soulStateRandomPosCdList");
    if (it != cfg->end() && it->is_array()) soul_list_len_ = static_cast<int>(it->size());
  }
}

MainUiCrossEndlessTrainBottTip::~MainUiCrossEndlessTrainBottTip() = default;

void MainUiCrossEndlessTrainBottTip::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root) return;
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
    // Other attributes change without touching the text. The call passes no arguments, so the
    // remembered boss state is used again.
    if (key == OBJ_ATTR::CREATURE_STATE) OnFlushShow();
  });
  Bind(CrossServiceEvent::EndlessTrainBossStateChange,
       [this](int boss, int drop, int soul) { OnFlushShow(boss, drop, soul); });
  const GlobalData& g = Globals().Slot<GlobalData>();
  layout_ = MainuiMultiLayout::CreateMultiLayout(g.screen_w / 2, 185, {0.5, 0.5}, {70, 70}, root, 0);
  layout_->SetName(kName);
  icon_ = std::make_unique<MainUiIcon>(70, 70);
  icon_->Create(layout_.get());
  icon_->SetName("endless_train_go");
  icon_->SetIconPath(ResPath::GetMainui("fly_shoe1"));
  if (engine::ImageView* img = icon_->GetIconImg()) img->SetPosition(25, 35);
  icon_->AddClickEventListener([this](MainUiIcon*) { OnGo(); });
  text_ = engine::Text::Create("阁下已成为元体，击杀存活的玩家可获得奖励", 24);
  text_->SetName("endless_train_text");
  text_->SetContentSize({700, 30});
  text_->SetAnchorPoint({0.5, 0.5});
  text_->SetPosition(0, -50);
  layout_->TextLayout()->AddChild(text_, 1);
  layout_->setVisible(false);
}

void MainUiCrossEndlessTrainBottTip::DeleteMe() {
  // The icon was created inside the layout, so it is taken down first. Once icon_ is null,
  // OnFlushShow stores values but draws nothing.
  if (icon_) icon_->DeleteMe();
  icon_.reset();
  if (layout_) layout_->removeFromParent();
  layout_.reset();
  MainuiPart::DeleteMe();
}

void MainUiCrossEndlessTrainBottTip::SetShow(bool visible) {
  if (layout_) layout_->setVisible(visible);
}

void MainUiCrossEndlessTrainBottTip::OnFlushShow(std::optional<int> boss_state, std::optional<int> drop_index,
                                                 std::optional<int> soul_index) {
  // An omitted argument keeps the earlier value. Storing comes before the widget test, so values
  // that arrive while there is nothing to draw on are still kept for the next call.
  if (boss_state) boss_state_ = *boss_state;
  if (drop_index) drop_index_ = *drop_index;
  if (soul_index) soul_index_ = std::min(*soul_index, soul_list_len_);
  if (!text_ || !icon_) return;
  // The soul state outranks the boss state: a role in it gets the soul text and no icon even while
  // boss_state_ is 1.
  const bool soul = RoleData::Instance && RoleData::Instance->IsEntityState(EntityState::StateSoul);
  if (soul) {
    icon_->SetVisible(false);
    text_->SetString(kSoulText);
  } else if (boss_state_ == 1) {
    icon_->SetVisible(true);
    text_->SetString(kBossText);
  } else {
    icon_->SetVisible(false);
    text_->SetString(kChestText);
  }
}

void MainUiCrossEndlessTrainBottTip::OnGo() {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  TablePtr cfg = Cfg();
  if (!role || !cfg) return;
  auto it = cfg->find("BossList");
  // The first entry of the list is the target. A missing sceneId, x or y falls back to 0, but an
  // entry without a pos object cancels the walk before the role's auto fight is touched.
  if (it == cfg->end() || !it->is_array() || it->empty() || !(*it)[0].is_object()) return;
  const json& boss = (*it)[0];
  const int scene = boss.contains("sceneId") ? ReadInt(boss["sceneId"]).value_or(0) : 0;
  const json* pos = boss.contains("pos") ? &boss["pos"] : nullptr;
  if (!pos || !pos->is_object()) return;
  const int x = pos->contains("x") ? ReadInt((*pos)["x"]).value_or(0) : 0;
  const int y = pos->contains("y") ? ReadInt((*pos)["y"]).value_or(0) : 0;
  role->SetIsAutoFight(false);
  role->LeaveFor(scene, x, y, MoveEndType::Fight);
}
