// Prints how long the firmware page's conversion of a 3,702-line Intel HEX file into source
// text takes: reading, checking and parsing the file, making the text and saving it (target:
// under 100 ms).
#include "firmware/modFlashSoft.h"
#include "firmware/modSoftConvert.h"
#include "support/firmware_hex.h"
#include "support/testing.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing_support::ProgramFolder folder;
  modFlashSoft::InitSoftVerList();

  // The shape of a full image: 3,701 data records of 16 bytes, the stamp record on line 348,
  // then the end-of-file record.
  using testing_support::SyntheticFirmware;
  QString text;
  for (int n = 0; n < 3701; ++n) {
    const int address = n < 348 ? 16 * n : 0x1C20 + 16 * (n - 348);
    QByteArray data(16, static_cast<char>(n));
    if (n == 348) data.replace(0, 5, QByteArray::fromHex("103A076876"));
    text += SyntheticFirmware::record(address, 0, data) + QStringLiteral("\r\n");
  }
  text += QStringLiteral(":00000001FF\r\n");
  const QString input = folder.path(QStringLiteral("image.hex"));
  const QString output = folder.path(QStringLiteral("SoftConvert.txt"));
  if (!testing_support::writeFile(input, text.toLatin1())) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(input));
    return 1;
  }

  std::vector<double> ms;
  for (int run = 0; run < 21; ++run) {
    QElapsedTimer t;
    t.start();
    const modSoftConvert::Result result = modSoftConvert::Convert(input, output);
    ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    if (!result.ok()) {
      std::fprintf(stderr, "conversion failed: %s\n", qPrintable(result.error));
      return 1;
    }
  }
  std::sort(ms.begin(), ms.end());
  std::printf("modSoftConvert::Convert, 3,702-line HEX file: median %.2f ms, best %.2f ms, worst %.2f ms "
              "(target < 100 ms)\n",
              ms[ms.size() / 2], ms.front(), ms.back());
  return 0;
}
