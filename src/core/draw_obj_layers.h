#pragma once
// Layer numbers of scene objects. Callers of DrawObj pass a layer that is the sprite's z-order
// within its group (a weapon drawn behind the body when the figure faces away, in front
// otherwise); InnerActionLayerIDMap turns it into the inner layer that keys the object's tables,
// so both z-orders of one part share one sprite. Body parts sit on layers 40 to 60 (they take
// the object's tint).
#include <functional>

namespace InnerLayerType {
inline constexpr int Shadow = 1;       // in GRQ_SHADOW
inline constexpr int AutoEffect = 1;   // in GRQ_SCENE_OBJ + 1: effects that play by themselves
inline constexpr int Select = 10;      // the selection marker, under the body
inline constexpr int Wing = 42;        // behind the body
inline constexpr int Main = 50;        // the body, in GRQ_SCENE_OBJ
inline constexpr int Weapon = 56;      // in front of the body
inline constexpr int BodyEffect = 70;  // buffs and hits over the body
inline constexpr int Name = 100;       // the name label, in GRQ_SCENE_OBJ
inline constexpr int Title = 110;      // titles over the name
}  // namespace InnerLayerType

namespace InnerActionLayerIDMap {
// The weapon behind the body and the wing in front of it, for facings that need them.
inline constexpr int WeaponBack = 44;
inline constexpr int WingFront = 58;

struct Entry {
  int action_layer;
  int inner_layer;
};
inline constexpr Entry kEntries[] = {
    {WeaponBack, InnerLayerType::Weapon},
    {WingFront, InnerLayerType::Wing},
};

// The inner layer of a layer as callers pass it; a layer the table does not name is its own.
constexpr int Get(int layer) {
  for (const Entry& e : kEntries)
    if (e.action_layer == layer) return e.inner_layer;
  return layer;
}
}  // namespace InnerActionLayerIDMap

// Layers that keep their size when the object scales: the texts over the head.
namespace NotScaleLayer {
constexpr bool Has(int layer) { return layer == InnerLayerType::Name || layer == InnerLayerType::Title; }
}  // namespace NotScaleLayer

// Per run of the game layer: Globals().Slot<DrawObjGlobals>(). The story player lives above the
// stage, so it registers whether a story plays; none registered means none plays.
struct DrawObjGlobals {
  std::function<bool()> is_story_playing;
};
