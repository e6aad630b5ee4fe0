// RAM transfers: one address range of the radio's internal or external RAM, written from or
// read into its image in one frame, through the transfer runner.
#include "core/image.h"
#include "core/program.h"
#include "link/linkevents.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/protocol.h"
#include "link/transfer.h"

namespace modCommun {
namespace {

// One memory for transfer: the step kind for RunStep and ramDone, the direction, the area byte of
// the frame head, valid addresses from base up to end, and the image indexed by radio address.
struct Member {
  TransferKind kind;
  bool write;
  protocol::Byte area;
  int base;  // first address of the memory
  int end;   // first address past it
  std::uint8_t* image;
};

// Addresses below 0x30 are refused by transfer, though the image is still indexed from 0.
Member inRam(bool write) {
  return {write ? TransferKind::WriteInRam : TransferKind::ReadInRam, write, protocol::kAreaInRam, 0x30, kInRamSize,
          gbytInRamDat.data()};
}

Member extRam(bool write) {
  return {write ? TransferKind::WriteExtRam : TransferKind::ReadExtRam, write, protocol::kAreaExtRam, 0, kExtRamSize,
          gbytExtRamDat.data()};
}

// High byte first; e.g. 300 gives "01" then "2C".
QString word(int v) {
  return ByteToHex(static_cast<std::uint8_t>(v / 256)) + ByteToHex(static_cast<std::uint8_t>(v % 256));
}

// A write sends the head and image bytes with a 16-bit sum of the data bytes alone, seeded by
// kSumSeed; a read sends a checksummed request and expects the head echoed, then n kept bytes.
QString dataScript(const Member& m, int address, int n) {
  const QString head = ByteToHex(m.area) + word(address) + word(n);
  if (m.write) {
    const int command = protocol::kMemoryWrite - protocol::kHello;
    QString frame = gstrComTx.at(command) + head;
    std::uint32_t sum = protocol::kSumSeed;
    for (int i = 0; i < n; ++i) {
      const std::uint8_t b = m.image[address + i];
      frame += ByteToHex(b);
      sum += b;
    }
    return frame + word(static_cast<int>(sum % 65536)) + gstrComRx.at(command) + QStringLiteral("EN");
  }
  const int command = protocol::kMemoryRead - protocol::kHello;
  QString request = gstrComTx.at(command) + head;
  CalcComSum(request);
  request += ByteToHex(gbytComSumH) + ByteToHex(gbytComSumL);
  return request + gstrComRx.at(command) + head + QStringLiteral("VA").repeated(n) + QStringLiteral("EN");
}

// Runs a script without a RunStep of its own, so both scripts of a transfer share the one step
// that transfer opens.
bool runScript(const QString& script) {
  ConvComCode(script);
  ProtocolCom();
  return gintComErr != -1;
}

void transfer(const Member& m, int first, int last) {
  const int progressText = m.write ? 125 : 126;
  const int n = last - first + 1;
  // A range that is not chosen, runs backwards, leaves the memory or does not fit one frame
  // is refused before the port is opened.
  if (first < m.base || last < first || last >= m.end || n > (m.write ? kMaxRamWrite : kMaxRamRead)) {
    // E.g. internal RAM from 0x20 is below base: a status text is shown and nothing is sent.
    gintComErr = -1;
    ShowComStatus(softFace(m.write ? 173 : 166));
    return;
  }
  const int mode = protocol::kModeEntry - protocol::kHello;
  const QString wake = gstrComTx.at(0) + gstrComRx.at(0) + gstrComTx.at(mode) + ModeProgramCode() +
                       gstrComRx.at(mode) + QStringLiteral("EN");
  RunStep(m.kind, [&] {
    if (!runScript(wake)) return false;
    ShowComStatus(softFace(progressText) + QStringLiteral("50 %"));
    if (!runScript(dataScript(m, first, n))) return false;
    // ProtocolCom restarts keep positions at 1 for each script, so the data bytes sit at 1 to n.
    if (!m.write)
      for (int i = 0; i < n; ++i) m.image[first + i] = gbytRxDat.at(static_cast<std::size_t>(1 + i));
    ShowComStatus(softFace(progressText) + QStringLiteral("100 %"));
    // Reached only after both scripts succeeded.
    emit linkEvents().ramDone(m.kind, first, last);
    return true;
  });
}

}  // namespace

// first and last are inclusive radio addresses.
void ComWriteInRam(int first, int last) { transfer(inRam(true), first, last); }
void ComReadInRam(int first, int last) { transfer(inRam(false), first, last); }
void ComWriteExtRam(int first, int last) { transfer(extRam(true), first, last); }
void ComReadExtRam(int first, int last) { transfer(extRam(false), first, last); }

}  // namespace modCommun
