#pragma once
#include <cstddef>
#include <cstdint>

// The latest trading status of one instrument (or product) as the exchange
// pushed it; payload of message 1163, kept in the book.
struct InstrumentStatusEntry {
  int32_t exchange;  // 1 SHFE, 2 CZCE, 3 DCE, 4 CFFEX, 5 INE, 0 any other
  char status;       // InstrumentStatus of the latest push
  char InstrumentID[31];
};
static_assert(sizeof(InstrumentStatusEntry) == 36, "InstrumentStatusEntry layout");
static_assert(offsetof(InstrumentStatusEntry, InstrumentID) == 5, "InstrumentStatusEntry layout");
