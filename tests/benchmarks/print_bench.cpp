// Prints how long printing the channel list of a full radio (256 channels in use) into a PDF
// file takes: the document laid out on the page and printed, the file saved (target: well
// under a second).
#include "benchmarks/channel_window.h"
#include "core/chdisplay.h"
#include "shell/mdifrmMain.h"
#include "support/image_bytes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing_support::ProgramFolder folder;
  const int language = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3;
  if (!showChannelWindow(folder, language)) return 1;
  testing_support::useEveryChannel();
  modChMem::SoftDisplay();
  QApplication::processEvents();

  const QString pdf = folder.path(QStringLiteral("channels.pdf"));
  std::vector<double> ms;
  for (int run = 0; run < 5; ++run) {
    // the printer as the print command sets it up, with "Print to File (PDF)" chosen
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QElapsedTimer t;
    t.start();
    mdifrmMain::get().PrintChannelList(printer);
    ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
  }
  std::sort(ms.begin(), ms.end());
  std::printf("channel list of 256 channels printed to a PDF file (%lld bytes), language %d: "
              "median %.0f ms, best %.0f ms, worst %.0f ms (target well under 1000 ms)\n",
              static_cast<long long>(QFileInfo(pdf).size()), language, ms[ms.size() / 2],
              ms.front(), ms.back());
  return 0;
}
