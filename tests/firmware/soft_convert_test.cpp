// The HEX-to-source conversion of the firmware page: the exact text it saves, the function
// blocks around line 2000, a second conversion into the same file, its failures, and the
// desktop's opener that shows the result.
#include "core/hexload.h"
#include "core/modMain.h"
#include "core/program.h"
#include "firmware/frmFlashSoft.h"
#include "firmware/modFlashSoft.h"
#include "firmware/modSoftConvert.h"
#include "platform/ini.h"
#include "core/owntexts.h"
#include "platform/widgets/combobox.h"
#include "shell/modSoftFace.h"
#include "support/bad_hex_files.h"
#include "support/dialogs.h"
#include "support/filesystem_faults.h"
#include "support/firmware_hex.h"
#include "support/refused_files.h"
#include "support/testing.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

namespace {

using testing_support::readFile;
using testing_support::SyntheticFirmware;
using testing_support::writeFile;

QString fixture(const char* name) {
  return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/fixtures/") + QLatin1String(name);
}

// Takes the files the program asks the desktop to open, with what each held at that moment.
class Opened : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
  QList<QByteArray> contents;
 public slots:
  void open(const QUrl& url) {
    urls << url;
    contents << readFile(url.toLocalFile());
  }
};

// A HEX image whose end-of-file record is line `end`: the stamp record of `model` first, then
// data records.
QString imageWithEndAt(int end, int model = 0x76) {
  QByteArray stamp = QByteArray::fromHex("103A0768");
  stamp.append(static_cast<char>(model));
  QString text = SyntheticFirmware::record(0x1C20, 0, stamp + QByteArray(11, 0x01)) + QStringLiteral("\r\n");
  for (int n = 1; n < end; ++n)
    text += SyntheticFirmware::record(0x2000 + 16 * n, 0, QByteArray(16, static_cast<char>(n))) + QStringLiteral("\r\n");
  return text + QStringLiteral(":00000001FF\r\n");
}

class SoftConvert : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  Opened opened;
  QString input = folder.path(QStringLiteral("builds/image.hex"));
  QString output = folder.path(QStringLiteral("converted/SoftConvert.txt"));

  void SetUp() override {
    gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
    gvarSoftVerList.clear();
    gstrSoftSpecial.clear();
    modFlashSoft::InitSoftVerList();
    testing_support::clearAnswers();
    gintLanguage = 3;
    modSoftFace::InitSoftFaceStr();
    QDir().mkpath(QFileInfo(input).absolutePath());
    QDir().mkpath(QFileInfo(output).absolutePath());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
  }
  void TearDown() override {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    frmFlashSoft::unload();
  }

  // The page with the first HEX path and the output path set as the settings give them.
  frmFlashSoft& page(const QString& hex, const QString& out) {
    frmFlashSoft::unload();
    modMain::WriteIniDat(QStringLiteral("Soft"), QStringLiteral("SoftConvertHex1"), hex, gstrDefFile);
    modMain::WriteIniDat(QStringLiteral("Soft"), QStringLiteral("SoftConvertSave"), out, gstrDefFile);
    return frmFlashSoft::get();
  }
  static QStringList boxes(const frmFlashSoft& p) {
    return {p.txtSoftSpe->text(), p.txtSoftVersion->text(), p.txtSoftDay->text(), p.txtSoftCode->text()};
  }
  // The start of the message the HEX load gives for a file it refuses.
  static QString hexRefused() { return softFace(owntext::kHexFileRefused).section(QStringLiteral("%1"), 0, 0); }
};

TEST_F(SoftConvert, SavesTheSourceTextOfAHexFileAndOpensIt) {
  frmFlashSoft& p = page(fixture("small.hex"), output);
  p.cmdSoftConvert->click();
  const QByteArray expected = readFile(fixture("small_converted.txt"));
  ASSERT_FALSE(expected.isEmpty());
  EXPECT_EQ(readFile(output), expected);
  EXPECT_EQ(boxes(p), QStringList({"103A076876", "10", "7", "118"}));
  EXPECT_TRUE(testing_support::answeredMessages().isEmpty());
  // Opened once, as a file URL of the written file, after it was written whole.
  ASSERT_EQ(opened.urls.size(), 1);
  EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(QFileInfo(output).absoluteFilePath()));
  EXPECT_EQ(opened.contents[0], expected);
  // The settings reader reads the text back as it was meant.
  EXPECT_EQ(modMain::ReadIniText(QStringLiteral("SoftConvert"), QStringLiteral("gstrFlashSoft(118, 10, 4)"), QString(),
                                 100, output),
            QStringLiteral("\":08C6F0005A5A5A5A5A5A5A5A72\""));
  // Only the data records fill the scratch image: the segment record and the start record
  // at address 0 do not.
  for (int a = 0; a < 16; ++a) EXPECT_EQ(gbytSoftConvert[a], 0x30 + a) << a;
  for (int a : {0x0010, 0x1C30, 0xC6EF, 0xC6F8, 0xFFFF}) EXPECT_EQ(gbytSoftConvert[a], 0xA5) << std::hex << a;
  EXPECT_EQ(gbytSoftConvert[0xC6F7], 0x5A);
  p.show();
  testing_support::screenshot(p, QStringLiteral("firmware_page_converted"));
}

TEST_F(SoftConvert, TheFirstFunctionEndsAfterLine2000) {
  struct Case {
    int end;      // line of the end-of-file record
    int model;    // byte 0x1C24
    QString firstFunction;
  } cases[] = {
      {5, 118, QStringLiteral("Function FlashSoft_Q64_118_10H_1000()=###")},
      {1999, 118, QStringLiteral("Function FlashSoft_Q64_118_10H_1000()=###")},
      {2000, 118, QStringLiteral("Function FlashSoft_Q64_118_10H_1000()=###")},
      {2001, 118, QStringLiteral("Function FlashSoft_Q64_118_10H_1000()=###")},
      {3701, 118, QStringLiteral("Function FlashSoft_Q64_118_10H_1000()=###")},
      {5, 119, QStringLiteral("Function FlashSoft__119_10H_1000()=###")},  // a code without a name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    const QString image = imageWithEndAt(c.end, c.model);
    const QStringList hexLines = image.split(QStringLiteral("\r\n"));
    ASSERT_TRUE(writeFile(input, image.toLatin1()));
    const modSoftConvert::Result result = modSoftConvert::Convert(input, output);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const QStringList lines = QString::fromUtf8(readFile(output)).split(u'\n', Qt::SkipEmptyParts);
    const QString code = QString::number(c.model);
    QStringList expected{QStringLiteral("[SoftConvert]"), c.firstFunction};
    for (int n = 0; n <= c.end; ++n) {
      if (n == 2001) expected << QString(c.firstFunction).replace(QStringLiteral("1000()"), QStringLiteral("1001()"));
      expected << QStringLiteral("gstrFlashSoft(%1, 10, %2)=\"%3\"")
                      .arg(code)
                      .arg(n)
                      .arg(hexLines[n]);
      if (n == 2000) expected << QStringLiteral("End Function=###");
    }
    expected << QStringLiteral("End Function###=###");
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(SoftConvert, EachConversionStartsFromAnEmptySectionAndKeepsTheOtherSections) {
  ASSERT_TRUE(writeFile(output, "; notes\r\n[Before]\r\na=1\r\n[softconvert]\r\nstale=1\r\n"
                                "gstrFlashSoft(118, 10, 9999)=\"old\"\r\n[After]\r\nb=2\r\n"));
  ASSERT_TRUE(writeFile(input, imageWithEndAt(2500).toLatin1()));
  ASSERT_TRUE(modSoftConvert::Convert(input, output).ok());
  ASSERT_TRUE(modSoftConvert::Convert(fixture("small.hex"), output).ok());
  QByteArray section = readFile(fixture("small_converted.txt"));
  section.replace("\n", "\r\n");  // the file's own line ends
  EXPECT_EQ(readFile(output), "; notes\r\n[Before]\r\na=1\r\n" + section + "[After]\r\nb=2\r\n");
  // The same image again gives the same file.
  ASSERT_TRUE(modSoftConvert::Convert(fixture("small.hex"), output).ok());
  EXPECT_EQ(readFile(output), "; notes\r\n[Before]\r\na=1\r\n" + section + "[After]\r\nb=2\r\n");
}

TEST_F(SoftConvert, AFailureSavesNothingOpensNothingAndSaysWhy) {
  const QString good = QString::fromLatin1(readFile(fixture("small.hex")));
  QString badSum = good;
  badSum.replace(QStringLiteral("3F78"), QStringLiteral("3F79"));
  const QString stampLine = QStringLiteral(":101C2000103A07687601010101010101010101017A");
  ASSERT_TRUE(good.contains(stampLine));
  const QString blockedFolder = folder.path(QStringLiteral("plain-file"));
  ASSERT_TRUE(writeFile(blockedFolder, "x"));
  const QByteArray kept = "[Keep]\nx=1\n";

  struct Case {
    const char* name;
    QString text;    // the input file; null: no file
    QString out;     // the output path; null: the usual one
    const char* why;
    QStringList boxes;
  } cases[] = {
      {"no input file", QString(), QString(), "It does not exist.", {"", "", "", ""}},
      {"no end record", QString(good).remove(QStringLiteral(":00000001FF\r\n")), QString(), "no end-of-file record",
       {"", "", "", ""}},
      {"wrong checksum", badSum, QString(), "line 2: wrong checksum", {"", "", "", ""}},
      {"not a record", QString(good).replace(QStringLiteral(":04000005"), QStringLiteral(";04000005")), QString(),
       "line 3: no record", {"", "", "", ""}},
      {"past 0xFFFF",
       QString(good).replace(QStringLiteral(":00000001FF"), SyntheticFirmware::record(0xFFF8, 0, QByteArray(16, 0)) +
                                                                QStringLiteral("\r\n:00000001FF")),
       QString(), "line 6: beyond 0xFFFF", {"", "", "", ""}},
      {"no stamp record",
       QString(good).replace(stampLine, SyntheticFirmware::record(0x1C30, 0, QByteArray::fromHex("103A076876") +
                                                                                  QByteArray(11, 0x01))),
       QString(), "no data record at 0x1C20", {"", "", "", ""}},
      {"model code outside the table", imageWithEndAt(3, 0x05), QString(), "model code 5", {"103A076805", "10", "7", "5"}},
      {"output folder is a file", good, blockedFolder + QStringLiteral("/out.txt"), "", {"103A076876", "10", "7", "118"}},
      {"no output named", good, QStringLiteral("(typed empty)"), "no output file", {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(input);
    if (!c.text.isNull()) {
      ASSERT_TRUE(writeFile(input, c.text.toLatin1()));
    }
    ASSERT_TRUE(writeFile(output, kept));
    testing_support::clearAnswers();
    testing_support::answerMessageBox(QMessageBox::Ok);
    frmFlashSoft& p = page(input, c.out.isNull() ? output : c.out);
    if (c.out == QLatin1String("(typed empty)")) p.cboSaveAddr->setEditText(QStringLiteral("  "));
    p.txtSoftSpe->setText(QStringLiteral("old"));
    p.cmdSoftConvert->click();
    ASSERT_EQ(testing_support::answeredMessages().size(), 1);
    const QString message = testing_support::answeredMessages()[0];
    // A fault of the HEX file is told as the HEX load tells it; one of the output in the
    // page's own words.
    const QString start = c.out.isNull() ? hexRefused() : QStringLiteral("软件转化失败");
    ASSERT_FALSE(start.isEmpty());
    EXPECT_TRUE(message.startsWith(start)) << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String(c.why))) << message.toStdString();
    EXPECT_EQ(boxes(p), c.boxes);
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_EQ(readFile(output), kept);
  }
}

// The conversion reads by the HEX load's rules: whatever the one HEX reader refuses is refused
// with the HEX load's message and no output file is made; what it takes (blank lines, lower
// case, LF ends) is converted.
TEST_F(SoftConvert, ReadsByTheHexLoadsRules) {
  for (const testing_support::BadHexFile& c : testing_support::badHexFiles()) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(writeFile(input, c.lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n"));
    QFile::remove(output);
    testing_support::clearAnswers();
    testing_support::answerMessageBox(QMessageBox::Ok);
    page(input, output).cmdSoftConvert->click();
    ASSERT_EQ(testing_support::answeredMessages().size(), 1);
    const QString message = testing_support::answeredMessages()[0];
    EXPECT_TRUE(message.startsWith(hexRefused() + input)) << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String(c.why))) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(output));
    EXPECT_TRUE(opened.urls.isEmpty());
  }

  // Blank lines, lower case and LF line ends, which the HEX load takes: the same text as the
  // file written plainly.
  QByteArray loose = readFile(fixture("small.hex")).toLower().replace("\r\n", "\n");
  loose.replace(":04000005", "\n  \n:04000005");
  ASSERT_TRUE(writeFile(input, "\n" + loose));
  const modSoftConvert::Result result = modSoftConvert::Convert(input, output);
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  EXPECT_EQ(readFile(output), readFile(fixture("small_converted.txt")));
}

// A file far beyond any firmware image (valid records, then 100 MB of nothing) is refused by
// the reader's size limit before it is read; no output is made.
TEST_F(SoftConvert, AHugeFileIsRefusedByItsSize) {
  ASSERT_TRUE(writeFile(input, readFile(fixture("small.hex"))));
  QFile huge(input);
  ASSERT_TRUE(huge.resize(100 * 1024 * 1024));  // sparse: takes no room on the disk
  const modSoftConvert::Result result = modSoftConvert::Convert(input, output);
  EXPECT_TRUE(result.inputRefused);
  EXPECT_EQ(result.error, input + u'\n' +
                              testing_support::reasonText(testing_support::FileRefusal::TooLarge, 3, 100 * 1024 * 1024,
                                                          modGridFlash::kHexFileMaxBytes));
  EXPECT_FALSE(QFileInfo::exists(output));
}

TEST_F(SoftConvert, AFifoAsInputIsRefusedAtOnce) {
  testing_support::Fifo fifo(input);
  ASSERT_TRUE(fifo.made());
  const modSoftConvert::Result result = modSoftConvert::Convert(input, output);
  EXPECT_TRUE(result.error.contains(QStringLiteral("not a regular file"))) << result.error.toStdString();
  EXPECT_FALSE(QFileInfo::exists(output));
}

// An output file that is there but cannot be read whole within its bound (a FIFO, a sparse file
// of 300 MB, one the user may not read, one whose opening fails otherwise) is left exactly as
// it is, at once, and the page says why in the UI language; nothing is opened.
TEST_F(SoftConvert, AnOutputFileThatCannotBeReadIsLeftAsItIs) {
  const qint64 size = 300LL << 20;
  const char* headings[] = {"软件转化没有保存，输出文件保持原样：\n", "軟體轉化沒有儲存，輸出檔案保持原樣：\n",
                            "The conversion was not saved; its output file was left as it is:\n"};
  const auto state = [this] {
    struct stat st{};
    ::lstat(QFile::encodeName(output).constData(), &st);
    return std::vector<long long>{static_cast<long long>(st.st_ino), st.st_mode, st.st_size, st.st_mtim.tv_sec,
                                  st.st_mtim.tv_nsec};
  };
  // A missing output file is no refusal: a new one is made.
  testing_support::forEachRefusal({testing_support::FileRefusal::Missing}, [&](testing_support::FileRefusal kind,
                                                                               int language) {
    gintLanguage = static_cast<std::int16_t>(language);
    modSoftFace::InitSoftFaceStr();
    testing_support::RefusedFile refused(kind, output, "[Keep]\nx=1\n", size);
    ASSERT_TRUE(refused.made());
    const auto before = state();
    testing_support::clearAnswers();
    testing_support::answerMessageBox(QMessageBox::Ok);
    frmFlashSoft& p = page(fixture("small.hex"), output);
    QElapsedTimer clock;
    clock.start();
    refused.read([&] { p.cmdSoftConvert->click(); });
    EXPECT_LT(clock.elapsed(), 2500) << "the conversion waited on its output file";
    EXPECT_EQ(testing_support::answeredMessages(),
              QStringList{QString::fromUtf8(headings[language - 1]) + output + u'\n' +
                          testing_support::reasonText(kind, language, size, modSoftConvert::kOutputFileMaxBytes)});
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_EQ(boxes(p), QStringList({"103A076876", "10", "7", "118"}));
  });
  // An output of the largest size taken is replaced as usual: its other sections stay.
  ASSERT_TRUE(writeFile(output, "[Keep]\nx=1\n"));
  ASSERT_TRUE(QFile(output).resize(modSoftConvert::kOutputFileMaxBytes));
  ASSERT_TRUE(modSoftConvert::Convert(fixture("small.hex"), output).ok());
  EXPECT_TRUE(readFile(output).startsWith("[Keep]\nx=1\n"));
  EXPECT_TRUE(readFile(output).endsWith(readFile(fixture("small_converted.txt"))));
}

TEST_F(SoftConvert, AResultThatCannotBeOpenedIsNamedInAMessage) {
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));  // the test platform opens nothing
  testing_support::answerMessageBox(QMessageBox::Ok);
  page(fixture("small.hex"), output).cmdSoftConvert->click();
  ASSERT_EQ(testing_support::answeredMessages().size(), 1);
  EXPECT_TRUE(testing_support::answeredMessages()[0].contains(QFileInfo(output).absoluteFilePath()));
  EXPECT_EQ(readFile(output), readFile(fixture("small_converted.txt")));
}

}  // namespace

#include "soft_convert_test.moc"
