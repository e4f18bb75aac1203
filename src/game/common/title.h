#pragma once
// A title shown as its UI effect on a touchable holder: a tap on the holder runs the owner's
// handler (the pages open the title item's tip).
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim_sprite.h"
#include "engine/widgets.h"

class Title {
 public:
  struct Style {
    std::string name;               // the holder's node name
    engine::Size size = {160, 80};  // the touch area, centred on the position
    double scale = 1.0;
    int z = 10;
  };

  Title() = default;
  Title(const Title&) = delete;
  Title& operator=(const Title&) = delete;
  ~Title() { Delete(); }

  // Builds the holder under `parent` centred at (x, y) with the effect `effect_id` in its middle;
  // a title built before is deleted first. Nothing without a parent.
  void Create(engine::Node* parent, double x, double y, std::string_view effect_id, Style style,
              std::function<void()> on_tap);
  void Delete();

  engine::Layout* Holder() const { return holder_.get(); }
  engine::AnimSprite* Effect() const { return effect_.get(); }
  const std::string& EffectId() const { return effect_id_; }

 private:
  engine::RefPtr<engine::Layout> holder_;
  engine::RefPtr<engine::AnimSprite> effect_;
  std::string effect_id_;
};
