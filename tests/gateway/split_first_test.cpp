#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gateway/split_first.h"

namespace {

std::vector<std::string> walk(const std::string& list) {
  std::vector<std::string> items;
  forEachListItem(list.c_str(), [&](const char* item) { items.push_back(item); });
  return items;
}

TEST(SplitFirst, TakesTheItemAndMovesTheRemainderToTheFrontOfTheSameBuffer) {
  const struct {
    const char* text;
    const char* item;
    const char* rest;
  } cases[] = {{"A1;B2;C3", "A1", "B2;C3"}, {"A1", "A1", ""}, {";B", "", "B"}, {"A;", "A", ""}};
  for (const auto& c : cases) {
    std::string text = c.text;
    char item[kListItemSize] = {};
    splitFirst(&text[0], ';', item, sizeof item, &text[0], kListItemSize);
    EXPECT_STREQ(item, c.item) << c.text;
    EXPECT_STREQ(text.c_str(), c.rest) << c.text;
  }
}

TEST(SplitFirst, AnItemAtTheLimitChangesNothing) {
  for (bool delimited : {true, false}) {
    std::string text(kListItemSize, 'x');
    if (delimited) text += ";B";
    const std::string before = text;
    char item[kListItemSize] = {};
    splitFirst(&text[0], ';', item, sizeof item, &text[0], kListItemSize);
    EXPECT_STREQ(item, "") << delimited;
    EXPECT_EQ(text, before);
  }
}

TEST(ListWalk, FollowsTheWalkRule) {
  const std::string longItem(kListItemSize - 1, 'y');
  const std::string tooLong(kListItemSize, 'z');
  const struct {
    std::string list;
    std::vector<std::string> items;
  } cases[] = {
      {"A;B", {"A", "B"}},
      {"A;;B", {"A"}},          // an empty item ends the list
      {";A", {}},               // so does a leading delimiter
      {"A;B;", {"A", "B"}},     // a trailing one is harmless
      {"", {}},
      {longItem + ";B", {longItem, "B"}},
      {"A;" + tooLong + ";B", {"A"}},  // an item of 260 or more ends it
      {tooLong, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(walk(c.list), c.items) << c.list.substr(0, 20);
}

TEST(ListWalk, NullListHasNoItems) {
  int n = 0;
  forEachListItem(nullptr, [&](const char*) { ++n; });
  EXPECT_EQ(n, 0);
}

}  // namespace
