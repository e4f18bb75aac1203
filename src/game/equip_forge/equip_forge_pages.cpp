/*
 * Turns a forge tab id into its page object, handed over as an owning TabPage pointer so that the
 * window can keep pages of different classes in one map.
 */
#include "game/equip_forge/equip_forge_pages.h"

#include "game/common/tab_index.h"
#include "game/equip_forge/pages/bless_page.h"
#include "game/equip_forge/equip_gemstone_page.h"
#include "game/equip_forge/pages/eqp_forge_strength_page.h"
#include "game/equip_forge/pages/equip_clear_page.h"
#include "game/equip_forge/pages/godplate_page.h"
#include "game/equip_forge/pages/sprite_vein_page.h"
#include "game/equip_forge/pages/equip_cuixing_page.h"
#include "game/equip_forge/pages/equip_element_extraction_page.h"

// The page is only constructed here. The caller still has to call New() on it, as the constructor
// of EquipForgeView does, and InitPage once its layout has loaded.
std::unique_ptr<TabPage> MakeEquipForgePage(int tab) {
  if (tab == TabIndex::equip_strengthen) return std::make_unique<EqpForgeStrengthPage>();
  if (tab == TabIndex::equip_gemstone) return std::make_unique<EquipGemstonePage>();
  if (tab == TabIndex::equip_clear) return std::make_unique<EquipClearPage>();
  if (tab == TabIndex::equip_godplate) return std::make_unique<EqpForgeGodPlatePage>();
  if (tab == TabIndex::equip_bless) return std::make_unique<EqpBlessPage>();
  if (tab == TabIndex::equip_sprite) return std::make_unique<EqpSpritePage>();
  if (tab == TabIndex::equip_cuixing) return std::make_unique<EquipCuiXingPage>();
  if (tab == TabIndex::equip_element_extraction) return std::make_unique<EquipElementExtractionPage>();
  // An id that matches no branch still gets a page, so the result is never null and callers can
  // use it unchecked.
  return std::make_unique<HostedTabPage>();
}
