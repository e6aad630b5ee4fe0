#include "link_bench.h"

#include "core/modGridFlash.h"
#include "core/modMain.h"
#include "link/modCommun.h"
#include "link/modEncode.h"
#include "shell/modSoftFace.h"

FakeHost::FakeHost() {
  pageEnabled.fill(true);
  for (Button b : {Button::ReadFlash, Button::WriteFlash, Button::WrInRam, Button::RdInRam, Button::WrExtRam,
                   Button::RdExtRam})
    buttons[b] = true;
}

void FakeHost::setCboComBpsListIndex(int index) {
  if (index == baudIndex) return;
  baudIndex = index;
  // cboComBps_Click
  if (index >= 0) port.setSettings(cboComBpsText() + QStringLiteral(",n,8,2"));
}

void FakeHost::setChkFlashPageValue(int page, bool ticked) {
  if (onPageTick) onPageTick(page, ticked);
  pageTicked.at(static_cast<std::size_t>(page)) = ticked;
}

void FakeHost::setChkStopComVisible(bool visible) {
  if (visible != stopVisible) events.append(visible ? QStringLiteral("stop visible") : QStringLiteral("stop hidden"));
  stopVisible = visible;
  if (visible && tickStopWhenShown) stopTicked = true;
}

void FakeHost::setLblComStatus(const QString& text) {
  statuses.append(text);
  if (onStatus) onStatus(text);
}

void FakeHost::setButtonEnabled(Button button, bool enabled) {
  buttons[button] = enabled;
  static const char* const names[] = {"ReadFlash", "WriteFlash", "WrInRam", "RdInRam", "WrExtRam", "RdExtRam"};
  events.append(QStringLiteral("%1 %2").arg(QLatin1String(names[static_cast<int>(button)]),
                                            enabled ? QStringLiteral("on") : QStringLiteral("off")));
}

void FakeHost::makeGrids() {
  const int dataRows[4] = {0, 4096, 16, 176};
  for (int g = 1; g <= 3; ++g) {
    Grid& grid = grids.at(static_cast<std::size_t>(g));
    grid.rows = dataRows[g] + 1;
    grid.cols = 17;
    grid.colors.assign(static_cast<std::size_t>(grid.rows * grid.cols), QColor(Qt::white));
  }
}

void FakeHost::setGridCurrentCell(int grid, int row, int col) {
  Grid& g = grids.at(static_cast<std::size_t>(grid));
  g.currentRow = row;
  g.currentCol = col;
}

void FakeHost::setGridCellForeColor(int grid, int row1, int col1, int row2, int col2, const QColor& color) {
  Grid& g = grids.at(static_cast<std::size_t>(grid));
  for (int r = row1; r <= row2; ++r)
    for (int c = col1; c <= col2; ++c) g.colors.at(static_cast<std::size_t>(r * g.cols + c)) = color;
}

bool FakeHost::ShowPortDialog() {
  ++portDialogs;
  if (duringPortDialog) duringPortDialog();
  return portDialogAnswer;
}

QStringList FakeHost::statusesStartingWith(const QString& start) const {
  QStringList out;
  for (const QString& s : statuses)
    if (s.startsWith(start)) out.append(s);
  return out;
}

void useEnglishLinkTexts() {
  gintLanguage = 3;
  modSoftFace::InitSoftFaceStr();
}

void pointPort(const testing_support::ProgramFolder& folder, int n, const QString& devicePath) {
  const QString path = devicePath.isEmpty() ? folder.path(QStringLiteral("no-port-%1").arg(n)) : devicePath;
  modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("Device%1").arg(n), path, gstrDefFile);
}

void RadioBench::SetUp() {
  gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
  pointPort(folder, 1, radio.devicePath());
  for (int n = 2; n <= 16; ++n) pointPort(folder, n, QString());
  gintComPort = 1;
  gintStopCom = 0;
  gintComFast = 0;
  gintUserCom = 0;
  gintComErr = 0;
  gintComPortState.fill(0);
  setLinkHost(&host);
  useEnglishLinkTexts();
  modEncode::InitFlashCodeTbl();
  modCommun::InitComCode();
  host.setCboComBpsListIndex(6);
  QObject::connect(&linkEvents(), &LinkEvents::comStatus, &listener,
                   [this](const QString& text) { dialogStatuses.append(text); });
  QObject::connect(&linkEvents(), &LinkEvents::dialogStatus, &listener,
                   [this](const QString& text) { dialogStatuses.append(text); });
  QObject::connect(&linkEvents(), &LinkEvents::dialogStopBoxShown, &listener, [this] { ++dialogStopBoxShown; });
  QObject::connect(&linkEvents(), &LinkEvents::comPortChosen, &listener, [this](int p) { portsChosen.append(p); });
  modGridFlash::SetIicDatToFlashGridHandler([this](std::int32_t first, std::int32_t last) {
    host.flashRefreshes.append({first, last});
    return 0;
  });
}

void RadioBench::TearDown() {
  setLinkHost(nullptr);
  modGridFlash::SetIicDatToFlashGridHandler({});
}

QString RadioBench::helloScript() { return gstrComTx.at(0) + gstrComRx.at(0) + QStringLiteral("EN"); }
