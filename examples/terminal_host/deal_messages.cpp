#include "deal_messages.h"

#include <cstdarg>
#include <cstdio>

#include "books/fund_record.h"
#include "books/instrument_status.h"
#include "books/message_data.h"
#include "books/order_record.h"
#include "books/position_detail.h"
#include "books/position_record.h"
#include "books/statistics.h"
#include "books/trade_record.h"
#include "ctp/account_fields.h"
#include "ctp/bank_fields.h"
#include "ctp/instrument_fields.h"
#include "ctp/login_fields.h"
#include "ctp/market_data_fields.h"
#include "ctp/order_fields.h"
#include "platform/fixed_text.h"

namespace {

struct Meaning {
  int code;
  const char* text;
};

const Meaning kMeanings[] = {
    {1025, "market-data login"},       {1125, "instrument"},
    {1126, "order"},                   {1127, "settlement confirmation"},
    {1128, "settlement text"},         {1130, "position detail"},
    {1131, "position"},                {1132, "trade"},
    {1133, "trade summary"},           {1134, "bank"},
    {1135, "broker trading parameters"}, {1136, "funds"},
    {1137, "combination position"},    {1138, "parked order"},
    {1139, "parked order action"},     {1140, "parked order removed"},
    {1141, "parked order action removed"}, {1142, "order action error"},
    {1143, "notice"},                  {1144, "investor"},
    {1145, "exchange"},                {1146, "exchange rate"},
    {1155, "front disconnected"},      {1156, "heartbeat warning"},
    {1157, "front connected"},         {1158, "login"},
    {1160, "login password changed"},  {1161, "account password changed"},
    {1162, "monitoring centre key"},   {1163, "instrument status"},
    {1164, "bank-to-futures error"},   {1165, "bank-to-futures transfer"},
    {1166, "futures-to-bank answer"},  {1167, "futures-to-bank transfer"},
    {1168, "bank balance error"},      {1169, "bank balance"},
    {1170, "transfer serial"},         {1176, "order statistics"},
    {1245, "market-data subscription"}, {1246, "depth record"},
    {1247, "market-data front disconnected"}, {1248, "market-data front connected"},
    {1325, "extension record"},        {1326, "extension result"},
    {1327, "extension event"},         {1536, "operator login"},
    {1549, "sub-account password reset"},
};

template <std::size_t N>
std::string text(const char (&field)[N]) {
  return std::string(field, platform::fieldLength(field));
}

const char* side(char direction) { return direction == '0' ? "buy" : direction == '1' ? "sell" : "?"; }
const char* offset(char flag) { return flag == '0' ? "open" : flag == '\0' ? "?" : "close"; }

std::string format(const char* pattern, ...) {
  char line[512];
  va_list args;
  va_start(args, pattern);
  std::vsnprintf(line, sizeof line, pattern, args);
  va_end(args);
  return line;
}

// The key fields of a payload, or what its absence means.
std::string payloadFields(int code, const void* data) {
  switch (code) {
    case 1125: {
      if (data == nullptr) return "end of the instrument list";
      auto* i = static_cast<const CThostFtdcInstrumentField*>(data);
      return format("%s on %s, tick %g, multiple %d", text(i->InstrumentID).c_str(), text(i->ExchangeID).c_str(),
                    i->PriceTick, i->VolumeMultiple);
    }
    case 1126: {
      if (data == nullptr) return "order insert refused";
      const CThostFtdcOrderField& o = static_cast<const OrderRecord*>(data)->order;
      return format("ref %s %s %s %s %d at %.2f, status '%c', traded %d, exchange id %s", text(o.OrderRef).c_str(),
                    side(o.Direction), offset(o.CombOffsetFlag[0]), text(o.InstrumentID).c_str(), o.VolumeTotalOriginal,
                    o.LimitPrice, o.OrderStatus != '\0' ? o.OrderStatus : '?', o.VolumeTraded,
                    text(o.OrderSysID).c_str());
    }
    case 1130: {
      if (data == nullptr) return "end of the position details: query chain done";
      const CThostFtdcInvestorPositionDetailField& d = static_cast<const PositionDetailCopy*>(data)->detail;
      return format("%s %s %d at %.2f opened %s", text(d.InstrumentID).c_str(), side(d.Direction), d.Volume,
                    d.OpenPrice, text(d.OpenDate).c_str());
    }
    case 1131: {
      const PositionSide* p = static_cast<const PositionSide*>(data);
      if (p == nullptr) return "no record";
      return format("%s %s %d (today %d) at %.2f, margin %.2f, position profit %.2f", text(p->InstrumentID).c_str(),
                    p->Direction == '1' ? "short" : "long", p->Position, p->TodayPosition, p->OpenAvgPrice, p->Margin,
                    p->PositionProfit);
    }
    case 1132: {
      const TradeRecord* t = static_cast<const TradeRecord*>(data);
      if (t == nullptr) return "no record";
      return format("trade %s of ref %s: %s %s %s %d at %.2f, commission %.2f", text(t->trade.TradeID).c_str(),
                    text(t->trade.OrderRef).c_str(), side(t->trade.Direction), offset(t->trade.OffsetFlag),
                    text(t->trade.InstrumentID).c_str(), t->trade.Volume, t->trade.Price, t->Commission);
    }
    case 1133: {
      const TradeSummaryRecord* s = static_cast<const TradeSummaryRecord*>(data);
      if (s == nullptr) return "no record";
      return format("%s %s %s %d at %.2f", text(s->InstrumentID).c_str(), side(s->Direction), offset(s->OffsetFlag),
                    s->Volume, s->Price);
    }
    case 1134: {
      if (data == nullptr) return "end of the bank list";
      auto* b = static_cast<const CThostFtdcContractBankField*>(data);
      return format("bank %s branch %s", text(b->BankID).c_str(), text(b->BankBrchID).c_str());
    }
    case 1135:
      return "kept in the book";
    case 1136: {
      if (data == nullptr) return "no record";
      const CThostFtdcTradingAccountField& a = static_cast<const FundRecord*>(data)->account;
      return format("balance %.2f, available %.2f, margin %.2f, commission %.2f", a.Balance, a.Available, a.CurrMargin,
                    a.Commission);
    }
    case 1137:
      return data == nullptr ? "end of the combination details" : "record";
    case 1138:
      return data == nullptr ? "end of the parked orders"
                             : "id " + text(static_cast<const CThostFtdcParkedOrderField*>(data)->ParkedOrderID);
    case 1139: {
      if (data == nullptr) return "end of the parked order actions";
      return "id " + text(static_cast<const CThostFtdcParkedOrderActionField*>(data)->ParkedOrderActionID);
    }
    case 1143: {
      if (data == nullptr) return "end of the notices";
      return format("%zu bytes", text(static_cast<const CThostFtdcNoticeField*>(data)->Content).size());
    }
    case 1144: {
      if (data == nullptr) return "end of the investors";
      auto* i = static_cast<const CThostFtdcInvestorField*>(data);
      return format("investor %s, commission model %s", text(i->InvestorID).c_str(), text(i->CommModelID).c_str());
    }
    case 1145:
      return data == nullptr ? "no record" : text(static_cast<const CThostFtdcExchangeField*>(data)->ExchangeID);
    case 1155:
      return format("reason 0x%x", static_cast<unsigned>(reinterpret_cast<std::intptr_t>(data)));
    case 1156:
      return format("%d s without a heartbeat", static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
    case 1127:
      return data == nullptr ? "confirmed earlier today"
                             : format("confirmed %d", static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
    case 1157:
      return "";
    case 1158: {
      if (data == nullptr) return "no record";
      auto* l = static_cast<const CThostFtdcRspUserLoginField*>(data);
      return format("TradingDay %s, FrontID %d, SessionID %d, MaxOrderRef %s", text(l->TradingDay).c_str(), l->FrontID,
                    l->SessionID, text(l->MaxOrderRef).c_str());
    }
    case 1160:
    case 1162:
      return data == nullptr ? "no record" : "(not shown)";
    case 1163: {
      const InstrumentStatusEntry* e = static_cast<const InstrumentStatusEntry*>(data);
      if (e == nullptr) return "no record";
      return format("%s status '%c'", text(e->InstrumentID).c_str(), e->status != '\0' ? e->status : '?');
    }
    case 1176: {
      const StatisticsRecord* s = static_cast<const StatisticsRecord*>(data);
      if (s == nullptr) return "no record";
      return format("%s: %d orders, %d lots traded, %d cancels", text(s->InstrumentID).c_str(), s->OrderCount,
                    s->TradeVolume, s->CancelCount);
    }
    default:
      return data == nullptr ? "no record" : "record";
  }
}

}  // namespace

bool isMarketDataMessage(int code) { return code == 1025 || (code >= 1245 && code <= 1248); }

const char* messageMeaning(int code) {
  for (const Meaning& m : kMeanings)
    if (m.code == code) return m.text;
  return code >= 1536 && code <= 1555 ? "operator answer" : "unknown code";
}

std::string describeSessionMessage(int code, const MessageData& message) {
  std::string line = format("%d %s", code, messageMeaning(code));
  const std::string fields = payloadFields(code, message.data);
  if (!fields.empty()) line += ": " + fields;
  if (message.rspInfo.ErrorID != 0)
    line += format("; error %d %s", message.rspInfo.ErrorID, text(message.rspInfo.ErrorMsg).c_str());
  return line;
}

std::string describeMarketDataMessage(int code, std::intptr_t a, std::intptr_t b) {
  std::string line = format("%d %s", code, messageMeaning(code));
  switch (code) {
    case 1025:
      return line + format(": %s %s", a == 1 ? "login" : "logout", b == 1 ? "succeeded" : "failed");
    case 1245:
      return line + format(": %s %s", a == 0 ? "subscription" : "unsubscription", b == 1 ? "succeeded" : "failed");
    case 1246:
      return line + (a != 0 ? ": " + text(reinterpret_cast<const CThostFtdcDepthMarketDataField*>(a)->InstrumentID)
                            : std::string());
    default:
      return line;
  }
}
