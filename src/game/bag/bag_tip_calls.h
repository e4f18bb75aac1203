#pragma once
// How the bag windows reach the item tips: a cell's tap opens the item's tip, a double tap
// runs an action on the item. The item-tip controller answers both once it is registered
// (SetItemTipCalls); until then a tap logs and an action runs the request it stands for.
#include <functional>
#include <string>

#include "game/common/common_struct.h"

// Where an item tip was opened from, and the actions of its buttons.
namespace EquipTip {
inline constexpr int FROM_NORMAL = 0;
inline constexpr int FROM_BAG = 1;
inline constexpr int FROM_BAG_ON_BAG_STORAGE = 2;
inline constexpr int FROM_STORAGE_ON_BAG_STORAGE = 3;
inline constexpr int FROME_BROWSE_ROLE = 4;  // another role's equipment
inline constexpr int FROM_BAG_ON_BUY = 6;
inline constexpr int FROM_MAIL = 7;      // a mail's attachment
inline constexpr int FROM_CHAT_BAG = 8;  // the chat's item-link picker

inline constexpr int HANDLE_USE = 1;
inline constexpr int HANDLE_EQUIP = 2;
inline constexpr int HANDLE_INPUT = 3;    // bag to warehouse
inline constexpr int HANDLE_TAKEOUT = 4;  // warehouse to bag
inline constexpr int HANDLE_GETWAY = 5;   // where the item is got
inline constexpr int HANDLE_CHAT = 6;     // its link into the chat line being typed
}  // namespace EquipTip

// What the VIP and privilege prompts say and do: the level or card needed, where the free way
// is (scene and NPC), the power's name, and the two buttons (left: raise VIP or buy the card).
struct VipTipRecord {
  int vip = 0;
  std::string privilege_tip;  // replaces the composed text when given
  std::string scene_name;
  std::string npc_name;
  std::string power_name;
  std::string l_btn;  // empty: the default title
  std::string r_btn;
  std::function<void()> l_func;  // empty: open Vip on its privilege tab
  std::function<void()> r_func;
  std::string r_btn_guide_key;  // the tutorial's key for the right button while the prompt shows
};

struct ItemTipCalls {
  std::function<void(const ItemDataWrapper& item, int source)> open_item;
  std::function<void(int action, const ItemDataWrapper& item, int source)> item_handler;
  std::function<bool(int level, const VipTipRecord& tip)> has_vip_power;       // shows the prompt
  std::function<void(int attr, const VipTipRecord& tip)> has_privilege_power;  // shows the prompt
};
void SetItemTipCalls(ItemTipCalls calls);

void BagOpenItemTip(const ItemDataWrapper& item, int source);
// A cell's tap: the tip opens once the double-tap time has passed, since a tip opened at once
// would take the second tap; an item action in between (the double tap's) drops it.
void BagOpenCellItemTip(const ItemDataWrapper& item, int source);
void BagItemHandler(int action, const ItemDataWrapper& item, int source);
// True at ACTOR_VIP_GRADE >= level; otherwise false, and the prompt shows.
bool BagHasVipPower(int level, const VipTipRecord& tip);
void BagHasPrivilegePower(int attr, const VipTipRecord& tip);
