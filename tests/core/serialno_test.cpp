// The serial-number file a dealer imports: read through the settings reader, up to the first
// missing key, within its limits, and refused when it is not a regular file of UTF-8 text.
#include "core/serialno.h"
#include "platform/ini.h"
#include "support/testing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using modSerialNo::Refusal;

// Each test gets its own ProgramFolder. write() stores the bytes under a name in it, sn.ini by
// default, and returns the path, using EXPECT so a failed write is reported while the test goes
// on.
class SerialFile : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  QString write(const QByteArray& bytes, const QString& name = QStringLiteral("sn.ini")) {
    const QString path = folder.path(name);
    EXPECT_TRUE(testing_support::writeFile(path, bytes));
    return path;
  }
};

// The cases show that the section name is matched without regard to case, CRLF line ends and a
// UTF-8 byte order mark are accepted, and a missing key 1 or an empty file gives an empty list
// with no refusal. Each item is the key in four digits, " -- " and the value.
TEST_F(SerialFile, ListsTheKeysUpToTheFirstMissingOne) {
  const struct {
    const char* content;
    QStringList items;
  } cases[] = {
      {"[SerialNo]\n1=SN First\n2= SN Second \n4=SN Fourth\n",
       {"0001 -- SN First", "0002 -- SN Second"}},  // key 4 is never read; values are trimmed
      {"[other]\n1=A\n[serialno]\r\n1=B\r\n2=\r\n3=C\r\n", {"0001 -- B"}},  // an empty value ends it
      {"\xEF\xBB\xBF[SerialNo]\n1=\xE4\xB8\xAD\xE6\x96\x87 1\n", {QString::fromUtf8("0001 -- 中文 1")}},
      {"[SerialNo]\n2=B\n", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    const modSerialNo::List list = modSerialNo::Read(write(c.content));
    EXPECT_EQ(list.refusal, Refusal::None) << c.content;
    EXPECT_EQ(list.items, c.items) << c.content;
  }
}

TEST_F(SerialFile, ReadsAtMost10000KeysAndCutsLongValues) {
  QByteArray content = "[SerialNo]\n1=" + QByteArray(120, 'x') + "\n";
  // Keys 2 to 10001 follow key 1, so 10001 keys exist and the last one must be left out.
  for (int k = 2; k <= 10001; ++k) content += QByteArray::number(k) + "=S" + QByteArray::number(k) + "\n";
  const modSerialNo::List list = modSerialNo::Read(write(content));
  ASSERT_EQ(list.items.size(), 10000);
  // The 120-character value comes back cut to 99 characters.
  EXPECT_EQ(list.items.first(), QStringLiteral("0001 -- ") + QString(99, u'x'));
  // Key 10000 needs five digits: the number is padded to at least four but never cut.
  EXPECT_EQ(list.items.last(), QStringLiteral("10000 -- S10000"));
}

// Serial takes the text after the first " -- ", so a value that itself holds the separator comes
// back whole. Longer text keeps only its first 16 characters, and text with no separator gives an
// empty string.
TEST(SerialNumbers, TheSerialIsTheTextAfterTheSeparatorCutTo16Characters) {
  const struct {
    QString item;
    QString serial;
  } cases[] = {
      {modSerialNo::Item(7, QStringLiteral("SN-7")), QStringLiteral("SN-7")},
      {modSerialNo::Item(10000, QStringLiteral("ABCDEFGHIJKLMNOPQRST")), QStringLiteral("ABCDEFGHIJKLMNOP")},
      {modSerialNo::Item(3, QStringLiteral("A -- B")), QStringLiteral("A -- B")},
      {QStringLiteral("no separator"), QString()},
  };
  EXPECT_EQ(modSerialNo::Item(10000, QStringLiteral("X")), QStringLiteral("10000 -- X"));
  for (const auto& c : cases) EXPECT_EQ(modSerialNo::Serial(c.item), c.serial) << c.item.toStdString();
}

TEST_F(SerialFile, RefusesWhatIsNoRegularFileOfUtf8Text) {
  // GBK text, as a Chinese Windows editor saves it by default
  EXPECT_EQ(modSerialNo::Read(write("[SerialNo]\n1=\xD6\xD0\xCE\xC4\n")).refusal, Refusal::NotUtf8);
  // A single 0xFF after valid ASCII is enough for the whole file to be refused.
  EXPECT_EQ(modSerialNo::Read(write("[SerialNo]\n1=A\xFF\n")).refusal, Refusal::NotUtf8);
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.ini")));
  const struct {
    QString path;
    platform::files::Refusal::Kind kind;
  } cases[] = {
      {folder.path(QStringLiteral("missing.ini")), platform::files::Refusal::Missing},
      {folder.path(QStringLiteral("folder.ini")), platform::files::Refusal::NotRegular},
      {folder.path(QStringLiteral("fifo.ini")), platform::files::Refusal::NotRegular},  // refused at once
  };
  // The pipe is made from the table's path, with owner read and write. ASSERT makes sure this case
  // tests a pipe and not a missing file.
  ASSERT_EQ(::mkfifo(QFile::encodeName(cases[2].path).constData(), 0600), 0);
  for (const auto& c : cases) {
    const modSerialNo::List list = modSerialNo::Read(c.path);
    // All three causes come back as NotReadable and are told apart only by list.file.kind.
    EXPECT_EQ(list.refusal, Refusal::NotReadable) << c.path.toStdString();
    EXPECT_EQ(list.file.kind, c.kind) << c.path.toStdString();
    EXPECT_TRUE(list.items.isEmpty());
  }
}

TEST_F(SerialFile, RefusesAFileLargerThanAListCanBe) {
  // A list with nothing behind it up to the size (sparse: no room taken on the disk).
  const QString path = write("[SerialNo]\n1=A\n");
  const struct {
    qint64 size;
    bool taken;
  } cases[] = {{modSerialNo::kMaxFileBytes, true}, {modSerialNo::kMaxFileBytes + 1, false}, {300LL << 20, false}};
  for (const auto& c : cases) {
    // resize() grows the same file with zero bytes, and the sizes rise from case to case.
    // kMaxFileBytes itself is accepted, so the limit is inclusive, and the zeros after the list
    // still leave one item. One byte more, or 300 << 20 = 314572800 bytes, is refused with both
    // size and limit reported.
    ASSERT_TRUE(QFile(path).resize(c.size));
    const modSerialNo::List list = modSerialNo::Read(path);
    if (c.taken) {
      EXPECT_EQ(list.refusal, Refusal::None) << c.size;
      EXPECT_EQ(list.items, QStringList{QStringLiteral("0001 -- A")});
    } else {
      EXPECT_EQ(list.refusal, Refusal::NotReadable) << c.size;
      EXPECT_EQ(list.file.kind, platform::files::Refusal::TooLarge) << c.size;
      EXPECT_EQ(list.file.size, c.size);
      EXPECT_EQ(list.file.limit, modSerialNo::kMaxFileBytes);
      EXPECT_TRUE(list.items.isEmpty());
    }
  }
}

TEST_F(SerialFile, NothingOfAnImportedFileStaysWithTheSettingsReader) {
  const QString path = write("[SerialNo]\n1=A\n");
  const QDateTime written = QFileInfo(path).lastModified();
  ASSERT_EQ(modSerialNo::Read(path).items, QStringList{QStringLiteral("0001 -- A")});
  // The file changed with its size and time as they were: only a reader that kept nothing of
  // it sees the change.
  ASSERT_TRUE(testing_support::writeFile(path, "[SerialNo]\n1=B\n"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // A and B have the same length, so once the time is restored the file's size and time match the
  // first read. A reader that returns B therefore kept nothing from that read.
  ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
  file.close();
  ASSERT_EQ(QFileInfo(path).lastModified(), written);
  EXPECT_EQ(platform::ini::readString(path, QStringLiteral("SerialNo"), QStringLiteral("1"), QString(), 100),
            QStringLiteral("B"));
}

}  // namespace
