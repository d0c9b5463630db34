/*
 * Exercises the filter that drops what a front sends again after a reconnection. Until arm() is
 * called, keys are delivered and the latest one is remembered for each kind. After it, keys of a
 * kind are dropped up to and including the remembered one.
 */
#include <gtest/gtest.h>

#include "gateway/resume_point.h"

namespace {

TEST(ReplayFilters, QueryKeysDropUpToAndIncludingTheLastDelivered) {
  ReplayFilters f;
  EXPECT_FALSE(f.skipReplayed("A", RESUME_QUERY));
  EXPECT_FALSE(f.skipReplayed("B", RESUME_QUERY));
  f.arm();
  EXPECT_TRUE(f.skipReplayed("A", RESUME_QUERY));
  EXPECT_TRUE(f.skipReplayed("B", RESUME_QUERY));  // the remembered one ends the replay
  EXPECT_FALSE(f.skipReplayed("C", RESUME_QUERY));
}

TEST(ReplayFilters, AnEmptyKeyPassesAndKindsAreIndependent) {
  ReplayFilters f;
  f.arm();
  EXPECT_FALSE(f.skipReplayed("X", RESUME_REPEAL_BANK_TO_FUTURE));  // nothing remembered yet
  EXPECT_FALSE(f.skipReplayed("Y", RESUME_BANK_TO_FUTURE_BY_BANK));
  // Now X and Y are the remembered keys, so both kinds drop until those come round again.
  f.arm();
  EXPECT_TRUE(f.skipReplayed("Z", RESUME_REPEAL_BANK_TO_FUTURE));
  // Ends the replay of this one kind: Z passes although X never came back, while the other kind
  // goes on dropping.
  f.clearKey(RESUME_REPEAL_BANK_TO_FUTURE);
  EXPECT_FALSE(f.skipReplayed("Z", RESUME_REPEAL_BANK_TO_FUTURE));
  EXPECT_TRUE(f.skipReplayed("Q", RESUME_BANK_TO_FUTURE_BY_BANK));
  EXPECT_FALSE(f.skipReplayed("Q", -1));  // no such kind: delivered
}

TEST(ReplayFilters, KeysLongerThanTheSlotCompareAsStored) {
  ReplayFilters f;
  // The key has to be cut the same way for storing and comparing. If it were not, the remembered
  // key would never match and the replay would never end.
  const std::string longKey(300, 'k');
  EXPECT_FALSE(f.skipReplayed(longKey.c_str(), RESUME_QUERY));
  f.arm();
  EXPECT_TRUE(f.skipReplayed(longKey.c_str(), RESUME_QUERY));
  EXPECT_FALSE(f.skipReplayed("next", RESUME_QUERY));
}

TEST(ReplayFilters, ResetForgetsEverything) {
  ReplayFilters f;
  f.skipReplayed("A", RESUME_QUERY);
  f.arm();
  f.reset();
  EXPECT_TRUE(f.passed(RESUME_QUERY));
  // Without the reset this key would be dropped, since the armed filter would still be waiting for
  // "A".
  EXPECT_FALSE(f.skipReplayed("anything", RESUME_QUERY));
}

}  // namespace
