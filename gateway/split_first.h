#pragma once
#include <cstddef>
#include <cstring>
#include <vector>

// Item buffer size of every ";" list walk; an item of this length or more
// ends the list.
constexpr std::size_t kListItemSize = 260;

// Takes the first item of `text` up to `delimiter` into `item` (itemSize
// bytes) and moves the remainder after the delimiter into `rest` (which may
// be `text` itself). Without a delimiter the whole text becomes the item and
// rest becomes empty. An item of `limit` characters or more, or one that
// does not fit `item`, changes nothing.
void splitFirst(const char* text, char delimiter, char* item, std::size_t itemSize, char* rest, std::size_t limit);

// Calls fn(item) for each item of a ";" list until an empty or over-long
// item ends it.
template <typename Fn>
void forEachListItem(const char* list, Fn&& fn) {
  if (list == nullptr) return;
  std::vector<char> copy(list, list + std::strlen(list) + 1);
  for (;;) {
    char item[kListItemSize] = {};
    splitFirst(copy.data(), ';', item, sizeof item, copy.data(), kListItemSize);
    if (item[0] == '\0') return;
    fn(static_cast<const char*>(item));
  }
}
