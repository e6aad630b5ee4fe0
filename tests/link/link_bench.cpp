/*
 * Builds the bench that the link tests share. LinkRecord connects a handler to each LinkEvents
 * signal it records, appends what arrives to its public lists in order, and stands in as the
 * link's port dialog until it is destroyed. Free helpers write the numbered ports' device paths
 * into the settings file. RadioBench::SetUp puts the link's values, texts, code tables and baud
 * rate in a known state before each test, and TearDown resets the values again.
 */
#include "link_bench.h"

#include "core/modMain.h"
#include "link/modCommun.h"
#include "link/modEncode.h"
#include "link/modToolCom.h"
#include "link/transfer.h"
#include "shell/modSoftFace.h"
#include "support/link_values.h"

namespace {

// The names are indexed by the enum's value, so their order must follow TransferKind's seven
// enumerators. They form the "WriteFlash started" style entries in events.
QString kindName(modCommun::TransferKind kind) {
  static const char* const names[] = {"Script", "WriteFlash", "ReadFlash", "WrInRam", "RdInRam", "WrExtRam",
                                      "RdExtRam"};
  return QLatin1String(names[static_cast<int>(kind)]);
}

}  // namespace

LinkRecord::LinkRecord() {
  using M = modCommun::PageSet;
  LinkEvents& link = linkEvents();
  connect(&link, &LinkEvents::transferStarted, this,
          [this](Kind kind) { events.append(kindName(kind) + QStringLiteral(" started")); });
  connect(&link, &LinkEvents::transferEnded, this, [this](Kind kind, bool ok) {
    events.append(kindName(kind) + (ok ? QStringLiteral(" ended ok") : QStringLiteral(" ended failed")));
  });
  connect(&link, &LinkEvents::flashPagesChosen, this, [this](const M& pages) { pagesChosen.append(pages); });
  connect(&link, &LinkEvents::attemptStarted, this, [this](Kind kind) { attempts.append(kind); });
  connect(&link, &LinkEvents::pageStarted, this, [this](Kind kind, int page) { pagesStarted.append({kind, page}); });
  connect(&link, &LinkEvents::pageDone, this, [this](Kind kind, int page) { pagesDone.append({kind, page}); });
  connect(&link, &LinkEvents::ramDone, this,
          [this](Kind kind, int first, int last) { ramRanges.append({kind, first, last}); });
  connect(&link, &LinkEvents::imageRestored, this, [this](int first, int last) { restored.append({first, last}); });
  // Status texts go to both lists, since the read/write dialog's status line shows them too.
  // dialogStatus texts reach only dialogStatuses.
  connect(&link, &LinkEvents::comStatus, this, [this](const QString& text) {
    statuses.append(text);
    dialogStatuses.append(text);
  });
  connect(&link, &LinkEvents::dialogStatus, this, [this](const QString& text) { dialogStatuses.append(text); });
  connect(&link, &LinkEvents::lineSettings, this, [this](const QString& text) { lineSettings = text; });
  // An event is logged only when visibility changes. With tickStopWhenShown set, showing the box
  // ticks it at once.
  connect(&link, &LinkEvents::stopBox, this, [this](bool visible, bool) {
    if (visible != stopVisible) events.append(visible ? QStringLiteral("stop visible") : QStringLiteral("stop hidden"));
    stopVisible = visible;
    if (visible && tickStopWhenShown) modCommun::SetStopBoxTicked(true);
  });
  connect(&link, &LinkEvents::dialogStopBoxShown, this, [this] { ++dialogStopBoxShown; });
  connect(&link, &LinkEvents::comBpsChosen, this, [this](int index) { ratesChosen.append(index); });
  connect(&link, &LinkEvents::comPortChosen, this, [this](int port) { portsChosen.append(port); });
  connect(&link, &LinkEvents::comPortStored, this, [this](int port) { portsStored.append(port); });
  connect(&link, &LinkEvents::radioRefused, this,
          [this](const QString& text, const QString& title) { messages.append({text, title}); });
  connect(&link, &LinkEvents::userWriteDone, this, [this] { ++userWrites; });
  // The link calls this in place of a real port dialog. It counts the call, lets duringPortDialog
  // act (for example by changing gintComPort) and answers OK or Cancel from portDialogAnswer.
  modCommun::SetPortDialog([this] {
    ++portDialogs;
    if (duringPortDialog) duringPortDialog();
    return portDialogAnswer;
  });
}

// Clearing the callback keeps the link from calling into a destroyed record.
LinkRecord::~LinkRecord() { modCommun::SetPortDialog({}); }

QList<int> LinkRecord::started(Kind kind) const {
  QList<int> pages;
  for (const auto& [k, page] : pagesStarted)
    if (k == kind) pages << page;
  return pages;
}

QList<int> LinkRecord::done(Kind kind) const {
  QList<int> pages;
  for (const auto& [k, page] : pagesDone)
    if (k == kind) pages << page;
  return pages;
}

QStringList LinkRecord::statusesStartingWith(const QString& start) const {
  QStringList out;
  for (const QString& s : statuses)
    if (s.startsWith(start)) out.append(s);
  return out;
}

// Walks pages 0 to 63 of the last set in ascending order, and returns an empty list when no choice
// was reported.
QList<int> LinkRecord::lastPagesChosen() const {
  QList<int> pages;
  if (pagesChosen.isEmpty()) return pages;
  for (int p = 0; p < 64; ++p)
    if (pagesChosen.last().test(static_cast<std::size_t>(p))) pages << p;
  return pages;
}

void useEnglishLinkTexts() {
  // The language is set before InitSoftFaceStr so the texts are built in English, language 3.
  gintLanguage = 3;
  modSoftFace::InitSoftFaceStr();
}

void pointPort(const testing_support::ProgramFolder& folder, int n, const QString& devicePath) {
  // An empty device path becomes "no-port-n" in the test's folder, a path that does not exist, so
  // that port fails with "no such device".
  const QString path = devicePath.isEmpty() ? folder.path(QStringLiteral("no-port-%1").arg(n)) : devicePath;
  modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("Device%1").arg(n), path, gstrDefFile);
}

void pointPorts(const testing_support::ProgramFolder& folder, const QString& firstDevice) {
  pointPort(folder, 1, firstDevice);
  for (int n = 2; n <= 16; ++n) pointPort(folder, n, QString());
}

platform::SerialPort& linkPort() { return modToolCom::ComPort(); }

void RadioBench::SetUp() {
  // The settings file path must be set before pointPorts writes the Device entries into it.
  gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
  pointPorts(folder, radio.devicePath());
  testing_support::resetLinkValues();
  useEnglishLinkTexts();
  modEncode::InitFlashCodeTbl();
  modCommun::InitComCode();
  modToolCom::SetComBps(6);
  // Clearing drops any choice reported by the SetComBps(6) above, so the list holds only what the
  // test's own code chooses.
  seen.ratesChosen.clear();
}

void RadioBench::TearDown() { testing_support::resetLinkValues(); }

QString RadioBench::helloScript() { return gstrComTx.at(0) + gstrComRx.at(0) + QStringLiteral("EN"); }
