/*
 * Gives the forge pages their common parts: attribute lists, scaled cell lists, number bars,
 * effect sprites, cost texts and privilege card jumps. The builders look up a named placeholder or
 * pane in the page's view, attach the new widget there and hand it to the caller, or return null
 * when the layout lacks what they need. The other helpers act on nodes passed in or read the
 * shared data instances, with a fallback such as 0 or false when an instance is absent. Nothing is
 * stored here, so each page holds its own widgets and releases them itself.
 */
#include "game/equip_forge/pages/forge_page_kit.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/button_glow.h"
#include "game/common/colours.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/cell/forge_sprite_attr_item.h"
#include "game/equip_forge/forge_attr_item.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "game/super_member/super_member_data.h"
#include "game/unlimit_privcard/unlimit_privcard_data.h"

namespace {

engine::Color3B Colour(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// The row template is captured by value, so the factory stays valid after the local JSON of
// MakeLineList is gone. Each call makes a new cell from it.
template <class Cell>
RenderFactory LineFactory(const nlohmann::json& row) {
  return [row] { return engine::RefPtr<BaseRender>(engine::MakeRef<Cell>(row)); };
}

}  // namespace

// Gives 0 before the role data exists; Power passes this value on as the profession.
int ForgePageKit::Prof() {
  return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
}

bool ForgePageKit::MemberActive(int member_type) {
  return SuperMemberData::Instance && SuperMemberData::Instance->GetSuperMemberActiveStateByMemberType(member_type);
}

// Entries marked add count only while the membership is active; otherwise they are removed and the
// rest keep their order. The list is taken by value, so the caller's own copy is not changed.
std::vector<CfgAttr> ForgePageKit::MemberFilter(std::vector<CfgAttr> list, int member_type) {
  if (MemberActive(member_type)) return list;
  std::erase_if(list, [](const CfgAttr& a) { return a.add; });
  return list;
}

std::int64_t ForgePageKit::Power(const std::vector<AttrRecord>& attrs) {
  if (!EquipData::Instance) return 0;
  const double v = EquipData::Instance->GetFightNumByAttrs(Prof(), attrs);
  // The clamp keeps the cast to an integer in range and turns a negative result into 0. The upper
  // limit lies just below 2 to the power 53, up to which a double holds every whole number
  // exactly.
  return static_cast<std::int64_t>(std::clamp(v, 0.0, 9.0e15));
}

// Stops the sprite first, so a repeated call starts the effect anew; the loop count of 1 makes it
// run a single time.
void ForgePageKit::PlayOnce(engine::AnimSprite* sprite, int effect_id, double seconds_per_frame) {
  if (!sprite) return;
  sprite->Stop();
  const HandleRenderUnit::AnimPath path = HandleRenderUnit::EffectUiAnimPath(std::to_string(effect_id));
  sprite->SetAnimation(path.path, path.name, 1, seconds_per_frame);
}

// The sprite sits at the centre of the pane, moved by dx and dy: in a pane of 200 by 100 with
// offsets 10 and 0 it stands at 110, 50.
engine::RefPtr<engine::AnimSprite> ForgePageKit::MakeEffectSprite(XuiBaseView* view, std::string_view pane, double dx,
                                                                  double dy) {
  engine::Node* parent = view ? view->GetNode(pane) : nullptr;
  if (!parent) return nullptr;
  auto sprite = engine::AnimSprite::Create();
  const engine::Size s = parent->GetContentSize();
  sprite->SetPosition(s.width / 2 + dx, s.height / 2 + dy);
  parent->AddChild(sprite, 10);
  return sprite;
}

std::unique_ptr<ListView> ForgePageKit::MakeLineList(XuiBaseView* view, std::string_view ph_name,
                                                     std::string_view host_name, std::string_view row_ph,
                                                     LineKind kind) {
  if (!view) return nullptr;
  std::optional<XuiPlaceholder> ph = view->GetPlaceholder(ph_name);
  engine::Node* host = view->GetNode(host_name);
  if (!ph || !host) return nullptr;
  // A missing row placeholder is tolerated: the cells then get the template of an empty
  // placeholder. Only the list's own placeholder and its host are required.
  const nlohmann::json row = view->GetPlaceholder(row_ph).value_or(XuiPlaceholder{}).template_node;
  // The kind decides the cell class alone; position, size and spacing are the same for all kinds.
  RenderFactory factory;
  switch (kind) {
    case LineKind::Cur:
      factory = LineFactory<ForgeAttrItem>(row);
      break;
    case LineKind::Nxt:
      factory = LineFactory<ForgeNxtAttrItem>(row);
      break;
    case LineKind::SpriteCur:
      factory = LineFactory<ForgeSpriteAttrItem>(row);
      break;
    case LineKind::SpriteNxt:
      factory = LineFactory<ForgeSpriteNxtAttrItem>(row);
      break;
  }
  auto list = std::make_unique<ListView>();
  list->Create(host, ph->x, ph->y, ph->w, ph->h, std::move(factory), ListView::Direction::Vertical, 100);
  list->SetItemsInterval(3);
  if (list->GetView()) list->GetView()->SetName(std::string(ph_name));
  return list;
}

// Fits cells of a fixed width into a narrower placeholder by shrinking the whole list. The widths
// are checked first because both take part in a division.
std::unique_ptr<ListView> ForgePageKit::MakeCellList(XuiBaseView* view, std::string_view ph_name,
                                                     std::string_view host_name, RenderFactory factory,
                                                     double cell_width, double interval) {
  if (!view) return nullptr;
  std::optional<XuiPlaceholder> ph = view->GetPlaceholder(ph_name);
  engine::Node* host = view->GetNode(host_name);
  if (!ph || !host || ph->w <= 0 || cell_width <= 0) return nullptr;
  // With a placeholder 300 wide and cells of 400 the scale is 0.75. The list is created 400 wide
  // and its height is divided by 0.75 too, so after SetScale it covers the placeholder exactly.
  // The limit of 1 keeps narrow cells from being enlarged.
  const double scale = std::min(1.0, ph->w / cell_width);
  auto list = std::make_unique<ListView>();
  list->Create(host, ph->x, ph->y, ph->w / scale, ph->h / scale, std::move(factory), ListView::Direction::Vertical,
               100);
  list->SetItemsInterval(interval);
  if (engine::ListView* v = list->GetView()) {
    v->SetName(std::string(ph_name));
    v->SetScale(scale);
  }
  return list;
}

engine::RefPtr<NumberBar> ForgePageKit::MakeNumberBar(XuiBaseView* view, std::string_view ph_name,
                                                      std::string_view host_name, std::string_view bar_name,
                                                      std::string root_path) {
  if (!view) return nullptr;
  std::optional<XuiPlaceholder> ph = view->GetPlaceholder(ph_name);
  engine::Node* host = view->GetNode(host_name);
  if (!ph || !host) return nullptr;
  auto bar = NumberBar::Create();
  bar->SetName(std::string(bar_name));
  bar->SetRootPath(std::move(root_path));
  bar->SetGravity(NumberBarGravity::Center);
  // The negative space draws neighbouring digits closer together than their picture widths.
  bar->SetSpace(-4);
  bar->SetPosition(ph->x, ph->y);
  host->AddChild(bar, 20);
  return bar;
}

// The result does not depend on the text node, so a caller can pass null just to test the cost.
// Having exactly the needed number is enough: 5/5 is green, 4/5 is red.
bool ForgePageKit::ShowCost(engine::Text* text, std::int64_t have, std::int64_t need) {
  const bool enough = have >= need;
  if (text) {
    text->SetString(std::to_string(have) + "/" + std::to_string(need));
    text->SetTextColor(Colour(enough ? COLOR3B::GREEN : COLOR3B::RED));
  }
  return enough;
}

void ForgePageKit::ShowGreen(engine::Text* text, const std::string& s) {
  if (!text) return;
  text->SetString(s);
  text->SetTextColor(Colour(COLOR3B::GREEN));
}

// Missing item data counts as an empty bag, so ShowCost reports any positive need as not met.
std::int64_t ForgePageKit::BagCount(int item_id) {
  return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0;
}

std::string ForgePageKit::ItemIcon(int item_id) {
  ItemConfigPtr cfg = ItemData::Config(item_id);
  // An unknown item id gives the default texture, so callers receive a path they can load in
  // either case.
  return cfg ? ResPath::GetItem(cfg->icon) : ResPath::DefTexture();
}

// Keeps the width seen on screen when the picture changes. An image shown 80 wide that receives a
// picture 160 wide gets the scale 0.5, and its height follows the same factor.
void ForgePageKit::LoadFitted(engine::ImageView* image, const std::string& path) {
  if (!image) return;
  // Measured before the load, since loading can change the content size. The current scale is
  // included, so repeated calls keep the same width instead of shrinking step by step.
  const double width = image->GetContentSize().width * image->GetScaleX();
  image->LoadTexture(path);
  const double now = image->GetContentSize().width;
  // A width of 0 on either side leaves the scale as it was, which avoids a division by zero and an
  // image scaled to nothing.
  if (now > 0 && width > 0) image->SetScale(width / now);
}

void ForgePageKit::SetBtnEffect(engine::Node* btn, engine::RefPtr<engine::Node>& glow, bool on) {
  ShowButtonGlow(btn, glow, on);
}

void ForgePageKit::DropEffects(engine::RefPtr<engine::AnimSprite>& effect, engine::RefPtr<engine::Node>& glow,
                               engine::RefPtr<engine::Node>& card_glow) {
  // Dropping a reference does not take a node out of its parent, so the effect is stopped and the
  // glow hidden while they can still be reached. Afterwards the caller's references are null, and
  // a second call does nothing.
  if (effect) effect->Stop();
  if (glow) glow->SetVisible(false);
  effect = nullptr;
  glow = nullptr;
  card_glow = nullptr;
}

void ForgePageKit::UpdatePrivcardRemind(engine::Node* dot, int jump_entry) {
  if (!dot) return;
  std::optional<UnlimitPrivcardData::JumpCard> card = UnlimitPrivcardData::GetJumpCard(jump_entry);
  // The dot shows only when the entry has a card and that card's remind count is above 0; an
  // unknown entry hides it.
  dot->SetVisible(card && UnlimitPrivcardData::Instance &&
                  UnlimitPrivcardData::Instance->GetUnlimitPrivcardRemindById(card->card_id) > 0);
}

// An entry without a card opens nothing. The view is opened before the flush that carries the
// card's index, so the index goes to a view already asked to open.
void ForgePageKit::JumpPrivcard(int jump_entry) {
  std::optional<UnlimitPrivcardData::JumpCard> card = UnlimitPrivcardData::GetJumpCard(jump_entry);
  if (!card || !ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::UnlimitPrivcardView);
  ViewManager::Instance->FlushView(ViewName::UnlimitPrivcardView, 0, "SelectIndex",
                                   nlohmann::json{{"index", card->index}});
}
