/*
 * Keeps a cost cell's grey state in step with the bag, through its own event binding and its
 * flush.
 */
#include "game/compose/artifact/artifact_magic_book_cell.h"

#include "game/bag/item_data.h"
#include "game/common/res_path.h"

ArtifactMagicBookCell::ArtifactMagicBookCell() {
  bag_binding_ = ScopedBinding(GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange& c) {
    const ItemDataWrapper* item = GetItem();
    // Changes without an item id, or for another item, are ignored.
    if (!item || !c.item_id || *c.item_id != item->item_id) return;
    if (c.change_type == ITEM_CHANGE_TYPE::ADD || c.change_type == ITEM_CHANGE_TYPE::DEL) UpdateGrey();
  }));
}

void ArtifactMagicBookCell::CreateChild() {
  BaseCell::CreateChild();
  SetCellBg(ResPath::GetCommon("cell_104"));
}

void ArtifactMagicBookCell::OnFlush() {
  BaseCell::OnFlush();
  UpdateGrey();
}

void ArtifactMagicBookCell::UpdateGrey() {
  const ItemDataWrapper* item = GetItem();
  // An empty cell stays ungreyed; with an item but no ItemData, the count is taken as none.
  greyed_ = item && (!ItemData::Instance || ItemData::Instance->GetItemNumInBagById(item->item_id) <= 0);
  for (engine::ImageView* img : {GetIcon(), GetBg(), GetQuality()})
    if (img) img->SetGrey(greyed_);
}
