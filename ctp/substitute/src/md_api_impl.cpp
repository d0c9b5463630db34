#include "md_api_impl.h"

#include <algorithm>
#include <cstring>

#include "platform/fixed_text.h"

namespace qbsub {

MdApiImpl::MdApiImpl() : front_(Front::instance()) {
  std::lock_guard<std::mutex> lock(front_.mutex);
  front_.mds.push_back(this);
}

void MdApiImpl::Release() {
  {
    std::lock_guard<std::mutex> lock(front_.mutex);
    released_ = true;
    auto& v = front_.mds;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  thread_.stop();
  delete this;
}

void MdApiImpl::Init() {
  std::lock_guard<std::mutex> lock(front_.mutex);
  if (initialized_ || released_) return;
  initialized_ = true;
  thread_.start();
  if (fronts_ > 0) connectFront();
}

void MdApiImpl::RegisterFront(char* pszFrontAddress) {
  if (pszFrontAddress == nullptr || *pszFrontAddress == '\0') return;
  std::lock_guard<std::mutex> lock(front_.mutex);
  ++fronts_;
}

void MdApiImpl::RegisterSpi(CThostFtdcMdSpi* pSpi) { spi_.store(pSpi); }

void MdApiImpl::deliver(std::function<void(CThostFtdcMdSpi&)> fn) {
  thread_.post([this, fn] {
    if (CThostFtdcMdSpi* spi = spi_.load()) fn(*spi);
  });
}

void MdApiImpl::connectFront() {
  if (connected_ || !initialized_ || released_) return;
  connected_ = true;
  deliver([](CThostFtdcMdSpi& spi) { spi.OnFrontConnected(); });
}

void MdApiImpl::disconnectFront(int reason) {
  if (!connected_) return;
  connected_ = false;
  subscribed_.clear();  // a new connection starts without subscriptions
  deliver([reason](CThostFtdcMdSpi& spi) { spi.OnFrontDisconnected(reason); });
}

void MdApiImpl::heartbeatWarning(int lapse) {
  if (!connected_) return;
  deliver([lapse](CThostFtdcMdSpi& spi) { spi.OnHeartBeatWarning(lapse); });
}

void MdApiImpl::pushDepth(const Bytes& depth) {
  const auto* d = reinterpret_cast<const CThostFtdcDepthMarketDataField*>(depth.data());
  if (!connected_ || subscribed_.count(std::string(d->InstrumentID, platform::fieldLength(d->InstrumentID))) == 0)
    return;
  Bytes copy = depth;
  deliver([copy](CThostFtdcMdSpi& spi) mutable {
    spi.OnRtnDepthMarketData(reinterpret_cast<CThostFtdcDepthMarketDataField*>(copy.data()));
  });
}

void MdApiImpl::pushForQuote(const Bytes& record) {
  if (!connected_) return;
  Bytes copy = record;
  deliver([copy](CThostFtdcMdSpi& spi) mutable {
    spi.OnRtnForQuoteRsp(reinterpret_cast<CThostFtdcForQuoteRspField*>(copy.data()));
  });
}

void MdApiImpl::pushError(const RspPart& rsp) {
  RspPart part = rsp;
  deliver([part](CThostFtdcMdSpi& spi) mutable { spi.OnRspError(part.given ? &part.info : nullptr, 0, true); });
}

int MdApiImpl::ReqUserLogin(CThostFtdcReqUserLoginField* f, int id) {
  std::lock_guard<std::mutex> lock(front_.mutex);
  int result = -1;
  if (f != nullptr && !released_ && connected_) result = front_.refusal(QBSUB_MD_USER_LOGIN);
  front_.record(QBSUB_MD_USER_LOGIN, id, result, userId_, f, f != nullptr ? sizeof *f : 0);
  if (result != 0) return result;
  ScriptedAnswer script;
  std::vector<Bytes> records;
  RspPart rsp = RspPart::success();
  bool nullLast = false;
  if (front_.takeScript(QBSUB_MD_USER_LOGIN, script)) {
    records = script.records;
    if (script.rsp.given) rsp = script.rsp;
    nullLast = script.nullLast;
  } else {
    userId_.assign(f->UserID, platform::fieldLength(f->UserID));
    CThostFtdcRspUserLoginField a{};
    platform::copyText(a.TradingDay, front_.tradingDay.c_str());
    platform::copyText(a.LoginTime, front_.time.c_str());
    std::memcpy(a.BrokerID, f->BrokerID, sizeof a.BrokerID);
    platform::copyText(a.UserID, userId_.c_str());
    platform::copyText(a.SystemName, "QB substitute market data");
    a.FrontID = front_.frontId;
    a.SessionID = front_.nextSessionId++;
    records.push_back(toBytes(a));
  }
  auto login = [this, id](const Bytes& record, const RspPart& part, bool last) {
    Bytes copy = record;
    RspPart p = part;
    deliver([copy, p, id, last](CThostFtdcMdSpi& spi) mutable {
      spi.OnRspUserLogin(copy.empty() ? nullptr : reinterpret_cast<CThostFtdcRspUserLoginField*>(copy.data()),
                         p.given ? &p.info : nullptr, id, last);
    });
  };
  for (std::size_t i = 0; i < records.size(); ++i) login(records[i], rsp, i + 1 == records.size() && !nullLast);
  if (nullLast) login(Bytes(), rsp, true);
  return 0;
}

int MdApiImpl::SubscribeMarketData(char* ids[], int count) { return subscription(QBSUB_MD_SUBSCRIBE, ids, count); }

int MdApiImpl::UnSubscribeMarketData(char* ids[], int count) { return subscription(QBSUB_MD_UNSUBSCRIBE, ids, count); }

int MdApiImpl::subscription(int kind, char* ids[], int count) {
  std::lock_guard<std::mutex> lock(front_.mutex);
  std::vector<std::string> list;
  std::string joined;
  if (ids != nullptr)
    for (int i = 0; i < count; ++i) {
      if (ids[i] == nullptr) continue;
      CThostFtdcSpecificInstrumentField s{};
      platform::copyText(s.InstrumentID, ids[i]);  // the interface's width bounds an id
      list.emplace_back(s.InstrumentID);
      joined += (joined.empty() ? "" : ";") + list.back();
    }
  int result = -1;
  if (!released_ && connected_ && count > 0 && ids != nullptr) result = front_.refusal(kind);
  front_.record(kind, 0, result, userId_, joined.c_str(), joined.size() + 1);
  if (result != 0) return result;

  ScriptedAnswer script;
  const bool scripted = front_.takeScript(kind, script);
  const bool subscribe = kind == QBSUB_MD_SUBSCRIBE;
  for (std::size_t i = 0; i < list.size(); ++i) {
    CThostFtdcSpecificInstrumentField s{};
    platform::copyText(s.InstrumentID, list[i].c_str());
    Bytes rec = scripted ? (i < script.records.size() ? script.records[i] : Bytes()) : toBytes(s);
    RspPart part = scripted && script.rsp.given ? script.rsp : RspPart::success();
    const bool last = i + 1 == list.size();
    deliver([rec, part, last, subscribe](CThostFtdcMdSpi& spi) mutable {
      auto* p = rec.empty() ? nullptr : reinterpret_cast<CThostFtdcSpecificInstrumentField*>(rec.data());
      CThostFtdcRspInfoField* info = part.given ? &part.info : nullptr;
      if (subscribe)
        spi.OnRspSubMarketData(p, info, 0, last);
      else
        spi.OnRspUnSubMarketData(p, info, 0, last);
    });
    if (scripted && part.info.ErrorID != 0) continue;
    if (!subscribe) {
      subscribed_.erase(list[i]);
      continue;
    }
    subscribed_.insert(list[i]);
    for (const Bytes& d : front_.table(QBSUB_TABLE_DEPTH)) {
      const auto* depth = reinterpret_cast<const CThostFtdcDepthMarketDataField*>(d.data());
      if (std::strncmp(depth->InstrumentID, list[i].c_str(), sizeof depth->InstrumentID) == 0) pushDepth(d);
    }
  }
  return 0;
}

}  // namespace qbsub
