// Trading statuses of instruments: kept by the one status session and shown
// to the host once the account is ready, the earlier ones all at once when
// the worker threads start.
#include <memory>
#include <vector>

#include "books/host_message_code.h"
#include "gateway/export_guard.h"
#include "gateway/manager.h"
#include "gateway/trader_spi.h"

void CTraderSpi::OnRtnInstrumentStatus(CThostFtdcInstrumentStatusField* status) {
  guardedVoid([&] {
    if (status == nullptr) return;
    {
      std::shared_ptr<Manager> manager = Manager::current();
      if (!manager || manager->statusSession.load() != this) return;
    }
    const InstrumentStatusEntry* entry = book.setInstrumentStatus(*status);
    if (ready.load()) post(MSG_INSTRUMENT_STATUS, entry, nullptr, true);
  });
}

void CTraderSpi::replayInstrumentStatus() {
  // Copies: the status push may change a kept entry while the host reads.
  const std::vector<InstrumentStatusEntry> entries = book.instrumentStatuses();
  for (const InstrumentStatusEntry& entry : entries) post(MSG_INSTRUMENT_STATUS, &entry, nullptr, true);
}
