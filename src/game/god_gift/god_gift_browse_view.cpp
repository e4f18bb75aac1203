/*
 * Paints one group of nodes per buff from two flag words of a role record that it does not own.
 * SetRoleVoData stores the pointer, opens the window and repaints at once if the layout is already
 * loaded; otherwise the repaint comes through ShowIndexCallBack. OnFlush rereads both words from
 * the record on every pass, so no buff state is remembered here. Between load and release, a
 * listener on the main role's attributes sets off the same repaint.
 */
#include "game/god_gift/god_gift_browse_view.h"

#include <utility>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/object_event_type.h"
#include "game/god_gift/god_gift_data.h"
#include "game/god_gift/god_gift_view.h"
#include "runtime/bits.h"

GodGiftBrowseView::GodGiftBrowseView() : XuiBaseView(ViewName::GodGiftBrowseView) {
  is_modal = true;
  // No common frame: the layout carries its own title picture and close button.
  SetTitlePath(ResPath::GetGodGiftPath("title"));
  texture_path_list = {"res/xui/god_gift.png", "res/xui/common.png", "res/xui/explore.png"};
  config_tab = {XuiConfigEntry{"god_gift_ui_cfg", 2, {0}}};
}

GodGiftBrowseView::~GodGiftBrowseView() = default;

void GodGiftBrowseView::SetRoleVoData(const RoleVo* record) {
  // Stored before Open, so that a flush set off by opening already reads the new record. Null is
  // accepted and shows all nine buffs as not held.
  role_vo_data = record;
  Open();
  if (IsLoaded()) Flush();
}

std::string GodGiftBrowseView::AttrText(int buff, bool doubled) { return GodGiftCell::AttrText(buff, doubled); }

engine::Node* GodGiftBrowseView::Part(int buff, const char* name) {
  // Groups are named by buff number, god_gift_1 to god_gift_9. A missing group gives null, which
  // OnFlush tests before it uses a part.
  engine::Node* group = GetNode("god_gift_" + std::to_string(buff));
  return group ? group->GetChildByName(name) : nullptr;
}

void GodGiftBrowseView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Binding again on a later load would overwrite attr_evt_, and the first listener could then no
  // longer be unbound.
  if (loaded_times > 1) return;
  attr_evt_ = GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
                                      [this](int key, std::int64_t, std::int64_t) { RoleDataChangeCallback(key); });
  for (int i = 1; i <= GodGiftData::kBuffs; ++i) {
    XUI::AnchorLeftMiddle(Part(i, "img_up"));
    if (auto* img = dynamic_cast<engine::ImageView*>(Part(i, "zhuzi")))
      img->LoadTexture(ResPath::GetGodGiftPath("zhuzi_" + std::to_string(i)));
    if (auto* img = dynamic_cast<engine::ImageView*>(Part(i, "gift_attr")))
      img->LoadTexture(ResPath::GetGodGiftPath("gift_attr_" + std::to_string(i)));
  }
}

void GodGiftBrowseView::ShowIndexCallBack(int tab) { Flush(tab); }

void GodGiftBrowseView::RoleDataChangeCallback(int key) {
  if (key != OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME && key != OBJ_ATTR::PROP_ACTOR_GIFT_FLAG) return;
  // The value carried by the event is ignored; OnFlush reads both words again from the stored
  // record.
  OnFlush(nlohmann::json(), 0);
}

void GodGiftBrowseView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  if (!IsLoaded()) return;
  const std::int64_t held_word = role_vo_data ? role_vo_data->GetAttr(OBJ_ATTR::PROP_ACTOR_GIFT_FLAG) : 0;
  const std::int64_t double_word = role_vo_data ? role_vo_data->GetAttr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME) : 0;
  for (int i = 1; i <= GodGiftData::kBuffs; ++i) {
    // The two words are offset by one bit: buff 3 is held by bit 2 of the first and doubled by bit
    // 3 of the second. Doubling counts only for a held buff.
    const bool held = TestBit(held_word, i - 1);
    const bool doubled = held && TestBit(double_word, i);
    if (engine::Node* n = Part(i, "zhuzi")) n->SetVisible(held);
    if (engine::Node* n = Part(i, "lock")) n->SetVisible(!held);
    engine::Node* name = Part(i, "gift_attr");
    if (auto* img = dynamic_cast<engine::ImageView*>(name)) img->SetGrey(!held);
    if (engine::Node* up = Part(i, "img_up")) {
      up->SetVisible(doubled);
      if (name) {
        const engine::Size size = name->GetContentSize();
        const engine::Vec2 at = name->GetPosition();
        const engine::Vec2 anchor = name->GetAnchorPoint();
        // The right edge of the name picture plus 4, whatever its anchor: x 200, width 100 and
        // anchor 0.5 give 200 + 50 + 4 = 254.
        up->SetPosition(at.x + size.width * (1 - anchor.x) + 4, at.y);
      }
    }
    if (auto* text = dynamic_cast<engine::Text*>(Part(i, "attr_text"))) {
      text->SetString(held ? AttrText(i, doubled) : std::string());
      text->SetTextColor(engine::Color3B{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b});
      text->SetVisible(held);
    }
  }
}

void GodGiftBrowseView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void GodGiftBrowseView::ReleaseCallBack() {
  // The exchange leaves 0 behind, so a second release finds nothing to unbind.
  if (attr_evt_) GlobalEventSystem::UnBind(std::exchange(attr_evt_, 0));
}
