/*
 * Pins the zone before any test runs, then returns gtest's result.
 */
#include <gtest/gtest.h>

#include "local_zone.h"

int main(int argc, char** argv) {
  qbtest::pinLocalZone(qbtest::kChinaZone);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
