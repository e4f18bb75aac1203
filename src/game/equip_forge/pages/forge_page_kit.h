#pragma once
// Pieces the sprite-vein, god-plate and bless tabs build alike: effect sprites, attribute-line
// lists, digit bars, the have/need cost text, the raise-button glow, the member-bonus filter
// and the privilege-card jump.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "game/common/common_data_manager.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"

class XuiBaseView;

class ForgePageKit {
 public:
  ForgePageKit() = delete;

  static int Prof();
  static bool MemberActive(int member_type);
  // Copies of the rows without the member-bonus share while that member kind is not active.
  static std::vector<CfgAttr> MemberFilter(std::vector<CfgAttr> list, int member_type);
  // What the attributes are worth to the role's profession.
  static std::int64_t Power(const std::vector<AttrRecord>& attrs);
  static std::int64_t Power(const std::vector<CfgAttr>& attrs) {
    return Power(CommonDataManager::ToAttrRecords(attrs));
  }

  // Stops what the sprite plays and plays the UI effect once.
  static void PlayOnce(engine::AnimSprite* sprite, int effect_id, double seconds_per_frame);
  // A sprite at the pane's centre moved by (dx, dy), above the pane's content; null without the pane.
  static engine::RefPtr<engine::AnimSprite> MakeEffectSprite(XuiBaseView* view, std::string_view pane, double dx = 0,
                                                             double dy = 0);

  enum class LineKind { Cur, Nxt, SpriteCur, SpriteNxt };
  // A vertical list of attribute lines at the placeholder, rows built from `row_ph`'s template,
  // three units apart; named after the placeholder. Null when a part is missing.
  static std::unique_ptr<ListView> MakeLineList(XuiBaseView* view, std::string_view ph_name, std::string_view host_name,
                                                std::string_view row_ph, LineKind kind);
  // A vertical list of cells `cell_width` wide at the placeholder, scaled down to its width.
  static std::unique_ptr<ListView> MakeCellList(XuiBaseView* view, std::string_view ph_name, std::string_view host_name,
                                                RenderFactory factory, double cell_width, double interval);
  // Digits of the image set at the placeholder (spacing -4), centred; null when a part is missing.
  static engine::RefPtr<NumberBar> MakeNumberBar(XuiBaseView* view, std::string_view ph_name,
                                                 std::string_view host_name, std::string_view bar_name,
                                                 std::string root_path);

  // "have/need" in green, or red while short; true when the bag holds enough.
  static bool ShowCost(engine::Text* text, std::int64_t have, std::int64_t need);
  // A text in GREEN (the top-level and full notes).
  static void ShowGreen(engine::Text* text, const std::string& s);
  static std::int64_t BagCount(int item_id);
  // The icon of an item id, or the default icon.
  static std::string ItemIcon(int item_id);
  // Loads the picture and scales the node so it keeps the width it had.
  static void LoadFitted(engine::ImageView* image, const std::string& path);

  // The raise button's glow, made on first need; `glow` keeps it between calls.
  static void SetBtnEffect(engine::Node* btn, engine::RefPtr<engine::Node>& glow, bool on);
  // Stops the effect and lets go of it and of both glows (a page's release).
  static void DropEffects(engine::RefPtr<engine::AnimSprite>& effect, engine::RefPtr<engine::Node>& glow,
                          engine::RefPtr<engine::Node>& card_glow);
  // The privilege card of a jump row: its red dot on the node, and the jump itself.
  static void UpdatePrivcardRemind(engine::Node* dot, int jump_entry);
  static void JumpPrivcard(int jump_entry);
};
