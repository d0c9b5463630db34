#pragma once

// Fund records of the operator extension, read at fixed offsets.
#pragma pack(push, 1)
struct ExtFundRecord {
  char head[32];
  char UserID[16];
  double amount;
  char tail[8];
};
struct ExtFundAdjustRecord {
  char head[36];
  char UserID[16];
  char sign;  // '1' takes the amount away, anything else adds it
  double amount;
  char tail[20];
};
#pragma pack(pop)
static_assert(sizeof(ExtFundRecord) == 64, "ExtFundRecord layout");
static_assert(sizeof(ExtFundAdjustRecord) == 81, "ExtFundAdjustRecord layout");
