// The settings reader and writer on a fixed, seeded set of damaged and made-up files: reads
// stay within their buffer, and a write changes only the lines it must, keeping every other
// byte of the file.
#include "platform/ini.h"
#include "support/fuzz.h"
#include "support/testing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::ini;

namespace {

QList<QByteArray> linesOf(const QByteArray& bytes) {
  QList<QByteArray> lines;
  for (qsizetype at = 0; at < bytes.size();) {
    const qsizetype nl = bytes.indexOf('\n', at);
    const qsizetype next = nl < 0 ? bytes.size() : nl + 1;
    lines << bytes.mid(at, next - at);
    at = next;
  }
  return lines;
}

const QList<QByteArray> kWords = {
    "[Setting]", "[setting]", "[Config]", "[ChInfo]", "[", "]", "=", ";", " ", "\t", "\n", "\r\n", "\r",
    "Language", "language", "FirRun", "COM", "1000", "=1", "= 2 ", "\xE4\xBF\xA1\xE9\x81\x93", "\xC9\xE8",
    "\xFF\xFE", "\xEF\xBB\xBF", "*EndOfThisItem*", "[Setting]\nLanguage=3\n"};

const char* const kSections[] = {"Setting", "setting", "Config", "ChInfo", "Soft"};
const char* const kKeys[] = {"Language", "FirRun", "COM", "1000", "Update"};

TEST(IniFuzz, DamagedFilesReadWithinTheirBufferAndWritesKeepEveryOtherByte) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("fuzz.def"));
  testing_support::Fuzzer fuzz(20261217, kWords);
  const QByteArray seed = "; settings\r\n[Setting]\r\nLanguage=1\r\nFirRun=0\r\n\r\n[Config]\r\nCOM=3\r\n";
  for (int n = 0; n < 400; ++n) {
    SCOPED_TRACE(n);
    const QByteArray before = n % 2 ? fuzz.mutate(seed, fuzz.number(1, 8)) : fuzz.sentence(fuzz.number(0, 40));
    ASSERT_TRUE(testing_support::writeFile(file, before));
    forgetCachedFiles();

    const QString section = QString::fromLatin1(kSections[fuzz.number(0, 4)]);
    const QString key = QString::fromLatin1(kKeys[fuzz.number(0, 4)]);
    const int size = fuzz.number(-1, 12);
    EXPECT_LE(readString(file, section, key, QStringLiteral("default"), size).size(), std::max(0, size - 1));

    const QString value = QString::number(fuzz.number(0, 99999));
    ASSERT_TRUE(writeString(file, section, key, value));
    const QByteArray after = testing_support::readFile(file);
    EXPECT_EQ(readString(file, section, key, QString(), 99), value);

    // Apart from the lines in the middle, both files are the same lines, byte for byte.
    const QList<QByteArray> old = linesOf(before), now = linesOf(after);
    qsizetype head = 0, tail = 0;
    while (head < old.size() && head < now.size() && old[head] == now[head]) ++head;
    while (tail < old.size() - head && tail < now.size() - head &&
           old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
      ++tail;
    const QList<QByteArray> gone = old.mid(head, old.size() - head - tail);
    const QList<QByteArray> added = now.mid(head, now.size() - head - tail);
    // at most one line replaced, or the last line given its line end
    ASSERT_LE(gone.size(), 1) << before.toHex().toStdString();
    const QByteArray keyLine = (key + u'=' + value).toUtf8();
    const QByteArray sectionLine = (u'[' + section + u']').toUtf8();
    for (const QByteArray& line : added) {
      const QByteArray text = line.endsWith("\r\n") ? line.chopped(2) : line.endsWith('\n') ? line.chopped(1) : line;
      const bool lastLineEnded = !gone.isEmpty() && gone.first() == old.last() &&
                                 (line == gone.first() + '\n' || line == gone.first() + "\r\n");
      EXPECT_TRUE(text == keyLine || text == sectionLine || lastLineEnded)
          << "changed line " << line.toHex().toStdString() << " in " << before.toHex().toStdString();
    }
  }
}

}  // namespace
