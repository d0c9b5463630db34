// Exchanges and exchange rates: shown to the host as the front answers them.
#include "books/host_message_code.h"
#include "gateway/export_guard.h"
#include "gateway/trader_spi.h"

void CTraderSpi::OnRspQryExchange(CThostFtdcExchangeField* exchange, CThostFtdcRspInfoField* rspInfo, int,
                                  bool isLast) {
  guardedVoid([&] { post(MSG_EXCHANGE, exchange, rspInfo, isLast); });
}

void CTraderSpi::OnRspQryExchangeRate(CThostFtdcExchangeRateField* rate, CThostFtdcRspInfoField* rspInfo, int,
                                      bool isLast) {
  guardedVoid([&] {
    if (rate != nullptr) post(MSG_EXCHANGE_RATE, rate, rspInfo, isLast);
  });
}
