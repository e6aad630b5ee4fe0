// The exchange-script interpreter: tokens, one attempt, the reply wait and a complete run.
#include "core/modShowErr.h"
#include "link/linkevents.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"
#include "link/transfer.h"

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace modCommun {
namespace {

// Working storage of the one script that runs at a time.
constexpr int kMaxTokens = 2000;
constexpr int kMaxGroupPart = 1501;
std::vector<QString> gstrComCode;  // tokens of the current script, position 1 at index 0
bool gScriptValid = false;
std::vector<QString> gstrRxCode;   // reply tokens of the current group
int gintRxDatPos = 1;              // next keep position in gbytRxDat

std::uint8_t hexByte(const QString& token) {
  bool ok = false;
  const uint v = token.toUInt(&ok, 16);
  if (!ok || token.size() != 2) throw platform::RuntimeError(QStringLiteral("bad script token \"%1\"").arg(token));
  return static_cast<std::uint8_t>(v);
}

// Waits until the port has sent what it was given. A line that never drains (a stuck
// handshake, a vanished adapter) fails the group instead of hanging the program.
void drainOutput(platform::SerialPort& port, qsizetype bytes) {
  const int baud = std::max(1, port.Settings().section(u',', 0, 0).toInt());
  const qint64 allowance = 2000 + 2 * (bytes * 12 * 1000) / baud;
  QElapsedTimer clock;
  clock.start();
  while (port.OutBufferCount() > 0) {
    DelayNms(2);
    if (clock.elapsed() > allowance)
      throw platform::RuntimeError(QStringLiteral("%1: the data does not go out").arg(port.openDevice()));
  }
}

void pause2ms() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

}  // namespace

int TurnLimit(int attempt, bool wakeUp) {
  if (wakeUp) return 10;
  const int t = std::max(0, attempt);
  if (t <= 2) return 250 + 10 * (t % 10);
  if (t <= 9) return 300 + 10 * (t % 10);
  if (t <= 19) return 350 + 10 * (t % 10);
  return 500 + 10 * (t % 5);
}

void ShowComStatus(const QString& text) { emit linkEvents().comStatus(text); }

void ConvComCode(const QString& script) {
  gstrComCode.clear();
  gScriptValid = script.size() % 2 == 0 && script.size() / 2 <= kMaxTokens;
  if (!gScriptValid) {
    modShowErr::ShowErrInfo(QStringLiteral("modCommun->ConvComCode"),
                            QStringLiteral("script of %1 characters refused").arg(script.size()));
    return;
  }
  gstrComCode.reserve(static_cast<std::size_t>(script.size() / 2));
  for (qsizetype i = 0; i + 1 < script.size(); i += 2) gstrComCode.push_back(script.mid(i, 2));
}

void RxComDat(int n) {
  platform::SerialPort& port = modToolCom::ComPort();
  const bool wakeUp = gintComFast == -1;
  int limit = TurnLimit(gintComTry, wakeUp);
  int turns = 0;
  int seen = 0;
  for (;;) {
    const int waiting = port.InBufferCount();
    if (waiting >= n) break;
    if (gintStopCom == -1) {
      gintComErr = -1;
      return;
    }
    if (waiting > seen) {
      if (seen == 0) {
        // The first arrival restarts the count, so a reply may start as late as its
        // allowance says; from then on gaps between bytes are limited.
        turns = 0;
        if (!wakeUp) limit = 50;
      } else if (wakeUp) {
        turns = std::max(0, turns - 10);
      } else {
        turns = std::max(0, turns - 50);
        limit = 50;
      }
      seen = waiting;
    }
    DelayNms(1);
    pause2ms();
    ++turns;
    if (StopBoxTicked()) turns = limit + 1;
    if (turns > limit) {
      gintComErr = -1;
      return;
    }
  }
  const QByteArray in = port.Input();
  if (in.size() < n) {
    gintComErr = -1;
    return;
  }
  for (int i = 0; i < n; ++i) {
    const QString& token = gstrRxCode.at(static_cast<std::size_t>(i));
    const auto byte = static_cast<std::uint8_t>(in[i]);
    if (token == u"VA") {
      gbytRxDat.at(static_cast<std::size_t>(gintRxDatPos)) = byte;
      ++gintRxDatPos;
    } else if (byte != hexByte(token)) {
      gintComErr = -1;
      return;
    }
  }
}

void ProtocolCom() {
  const bool ran = modShowErr::Trap(QStringLiteral("modCommun->ProtocolCom"), [] {
    if (!gScriptValid) throw platform::RuntimeError(QStringLiteral("no valid script"));
    platform::SerialPort& port = modToolCom::ComPort();
    emit linkEvents().lineSettings(port.Settings());
    gintRxDatPos = 1;
    port.setInputMode(1);
    std::size_t pos = 0;
    for (;;) {
      if (pos >= gstrComCode.size() || gstrComCode[pos] != u"TX") return;  // "EN": the end
      ++pos;
      QByteArray send;
      gstrRxCode.clear();
      bool reply = false;
      while (pos < gstrComCode.size()) {
        const QString& token = gstrComCode[pos];
        if (!reply) {
          // A group without a reply part ends where the next group or the script ends.
          if (token == u"EN" || token == u"TX") break;
          if (token == u"RX") {
            reply = true;
          } else {
            send.append(static_cast<char>(hexByte(token)));
          }
        } else {
          if (token == u"TX" || token == u"EN") break;
          gstrRxCode.push_back(token);
        }
        ++pos;
      }
      if (send.size() > kMaxGroupPart || static_cast<int>(gstrRxCode.size()) > kMaxGroupPart)
        throw platform::RuntimeError(QStringLiteral("script group too long"));

      gintComErr = 0;
      port.setInBufferCount(0);
      port.setOutBufferCount(0);
      if (!send.isEmpty()) {
        port.Output(send);
        drainOutput(port, send.size());
      }
      if (!gstrRxCode.empty()) RxComDat(static_cast<int>(gstrRxCode.size()));
      if (gintComErr == -1) {
        emit linkEvents().dialogStopBoxShown();
        return;
      }
    }
  });
  if (!ran) {
    gintComErr = -1;
    emit linkEvents().dialogStopBoxShown();
  }
}

void ComProcSeq(const QString& script) {
  RunStep(TransferKind::Script, [&script] {
    ConvComCode(script);
    ProtocolCom();
    return gintComErr != -1;
  });
}

}  // namespace modCommun
