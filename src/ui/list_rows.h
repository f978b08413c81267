// The geometry that the list screens share: rows 250 units apart, from the top of their content.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/node.h"

inline constexpr float kListRowHeight = 250;

inline void SizeList(Node& content, std::size_t rows) {
  content.SetHeight(kListRowHeight * static_cast<float>(rows));
}

// A copy of the template as row `index`. `firstCenter` is how far below the top the first row's centre is.
template <class Entry>
Entry& AddListRow(const Entry& prefab, Node& content, std::size_t index, std::string_view name,
                  float firstCenter = kListRowHeight / 2) {
  Entry& row = Instantiate(prefab, content, name);
  row.node().SetAnchoredPosition({0, -kListRowHeight * static_cast<float>(index) - firstCenter});
  return row;
}

// At once, so that a rebuilt list never holds two rows of one name.
template <class Entry>
void DestroyRows(std::vector<Handle<Entry>>& rows) {
  for (const Handle<Entry>& row : rows) {
    if (row) row->node().DestroyNow();
  }
  rows.clear();
}

template <class Entry>
void DestroyRows(std::map<std::string, Handle<Entry>>& rows) {
  for (const auto& [name, row] : rows) {
    if (row) row->node().DestroyNow();
  }
  rows.clear();
}
