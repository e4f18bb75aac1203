/*
 * Filters, sums and converts attribute lists into new ones, leaving the inputs unchanged, and
 * makes item cells. For display, a list passes through DelAttrByProf and ToAttrRecords to the
 * attr_namer hook, which returns the name and value texts.
 */
#include "game/common/common_data_manager.h"

#include "game/common/base_cell.h"

std::vector<CfgAttr> CommonDataManager::DelAttrByProf(const std::vector<CfgAttr>& list, int prof) {
  std::vector<CfgAttr> out;
  out.reserve(list.size());
  for (const CfgAttr& a : list)
    if (a.job <= 0 || a.job == prof) out.push_back(a);
  return out;
}

std::vector<CfgAttr> CommonDataManager::AddAttr(const std::vector<CfgAttr>& a, const std::vector<CfgAttr>& b) {
  std::vector<CfgAttr> out;
  out.reserve(a.size() + b.size());
  // Equal types merge within one list as well as across the two. Only the type is compared and the
  // first record's job is kept, so records of different professions merge unless filtered
  // beforehand.
  auto add_one = [&out](const CfgAttr& r) {
    for (CfgAttr& o : out) {
      if (o.type != r.type) continue;
      o.value += r.value;
      // Type 1 with 10 and add set, plus type 1 with 5 and add unset, gives 15 with add unset.
      o.add = o.add && r.add;
      return;
    }
    out.push_back(r);
  };
  for (const CfgAttr& r : a) add_one(r);
  for (const CfgAttr& r : b) add_one(r);
  return out;
}

std::vector<AttrRecord> CommonDataManager::ToAttrRecords(const std::vector<CfgAttr>& list) {
  std::vector<AttrRecord> out;
  out.reserve(list.size());
  // The job is dropped here, so filtering by profession has to come first.
  for (const CfgAttr& a : list) out.push_back({a.type, a.value});
  return out;
}

engine::RefPtr<BaseCell> CommonDataManager::CreateSimpleCell(const XuiPlaceholder& ph, engine::Node* parent,
                                                             int item_id, int count, int bind) {
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  ItemDataWrapper item;
  item.item_id = item_id;
  item.num = count;
  item.is_bind = bind;
  cell->SetData(item);
  cell->SetPosition(ph.x, ph.y);
  // Without a parent the cell is still built and returned, held only by the returned reference.
  if (parent) parent->AddChild(cell, 5);
  return cell;
}

std::vector<JobAttrStr> CommonDataManager::setMyJobAttrByAttr(const std::vector<CfgAttr>& list, int prof, bool raised) {
  std::vector<JobAttrStr> out;
  if (!attr_namer) return out;
  // The loop keeps the hook's returned vector alive, so its strings can be moved out.
  for (auto& [name, value] : attr_namer(ToAttrRecords(DelAttrByProf(list, prof))))
    out.push_back({std::move(name), std::move(value), raised});
  return out;
}
