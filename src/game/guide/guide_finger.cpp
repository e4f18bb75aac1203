/*
 * Builds the hand image and starts an endless one-second picture swap on it, so the caller only
 * adds and places the node.
 */
#include "game/guide/guide_finger.h"

#include "engine/action.h"
#include "game/common/res_path.h"

engine::RefPtr<engine::ImageView> MakeGuideFinger() {
  auto finger = engine::ImageView::Create(ResPath::GetGuide("figer_point"));
  // A RefPtr captured by the image's own action would keep the image alive forever.
  engine::ImageView* raw = finger.get();
  auto swap = engine::Sequence::Create(
      {engine::DelayTime::Create(0.5),
       engine::CallFunc::Create([raw] { raw->LoadTexture(ResPath::GetGuide("figer_point1")); }),
       engine::DelayTime::Create(0.5),
       engine::CallFunc::Create([raw] { raw->LoadTexture(ResPath::GetGuide("figer_point")); })});
  finger->RunAction(engine::RepeatForever::Create(swap));
  return finger;
}
