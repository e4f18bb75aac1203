/*
 * Routes a model id to the display part that its fashion kind stands for, after resetting the
 * display's place and facing.
 */
#include "game/role/try_on_fashion.h"

#include "core/game_math.h"
#include "game/role/entity_state.h"
#include "game/role/role_display.h"

bool TryOnFashion(RoleDisplay& display, int fashion_type, int model) {
  // The reset undoes the drop and turn of an earlier mount try-on, and it happens even for a kind
  // that then returns false.
  display.SetPosition(display.GetOrigin());
  display.SetDirectionAction(RoleDisplay::kDefaultDir);
  switch (fashion_type) {
    case FASHION_TYPE::Weapon:
      display.SetWuQiResId(model);
      return true;
    case FASHION_TYPE::Clothes:
      display.SetRoleResId(model);
      return true;
    case FASHION_TYPE::Shoes:
      display.SetZhujiId(model);
      return true;
    case FASHION_TYPE::SecondWeapon:
      display.SetWuQiResId2(model);
      return true;
    case FASHION_TYPE::HuanChi:
    case FASHION_TYPE::ShuangDao:
      display.SetChiBangResId(model);
      return true;
    case FASHION_TYPE::Mount: {
      const engine::Vec2 origin = display.GetOrigin();
      // Measured from the fixed origin, so repeated mount try-ons do not sink further: an origin y
      // of 300 gives 160 each time.
      display.SetPosition({origin.x, origin.y - kTryOnMountDrop});
      display.SetDirectionAction(GameMath::DirDownLeft);
      display.SetMountResId(model);
      return true;
    }
    default:
      return false;
  }
}
