#include "platform/ini.h"
#include "support/filesystem_faults.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>


using namespace platform::ini;
using testing_support::readFile;
using testing_support::writeFile;

namespace {

class IniFile : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString file = dir.filePath(QStringLiteral("settings.def"));
  void put(const char* text) { ASSERT_TRUE(writeFile(file, QByteArray(text))); forgetCachedFiles(); }
  QString get(const char* section, const char* key, int size = 256) {
    return readString(file, QString::fromUtf8(section), QString::fromUtf8(key),
                      QStringLiteral("dflt"), size);
  }
};

TEST_F(IniFile, NamesIgnoreCaseAndTheFirstMatchWins) {
  put("; comment\n[Setting]\nLanguage = 1 \nlanguage=2\n[setting]\nLanguage=3\n[Other]\nKey=x\n");
  EXPECT_EQ(get("SETTING", "LANGUAGE"), QStringLiteral("1"));
  EXPECT_EQ(get("setting", "Language"), QStringLiteral("1"));
  EXPECT_EQ(get("other", "key"), QStringLiteral("x"));
  // a key that only the second [Setting] has is not found there
  put("[A]\nx=1\n[B]\n[a]\ny=2\n");
  EXPECT_EQ(get("A", "y"), QStringLiteral("dflt"));
}

TEST_F(IniFile, ValuesAreTrimmedAndCutToTheBuffer) {
  put("[S]\nK=   hello world   \nEmpty=\nChinese=信道名称\n");
  EXPECT_EQ(get("S", "K"), QStringLiteral("hello world"));
  EXPECT_EQ(get("S", "K", 6), QStringLiteral("hello"));
  EXPECT_EQ(get("S", "K", 1), QString());
  EXPECT_EQ(get("S", "Empty"), QString());
  EXPECT_EQ(get("S", "Chinese", 3), QStringLiteral("信道"));
  // the default is cut the same way when the key is missing
  EXPECT_EQ(readString(file, "S", "missing", "12345", 3), QStringLiteral("12"));
  EXPECT_EQ(readString(dir.filePath("nofile"), "S", "K", "d", 10), QStringLiteral("d"));
}

TEST_F(IniFile, WriteCreatesFileSectionAndKey) {
  const QString fresh = dir.filePath(QStringLiteral("new.def"));
  ASSERT_TRUE(writeString(fresh, "Setting", "FirRun", "0"));
  EXPECT_EQ(readFile(fresh), QByteArray("[Setting]\nFirRun=0\n"));
  ASSERT_TRUE(writeString(fresh, "Config", "COM", "3"));
  ASSERT_TRUE(writeString(fresh, "setting", "Language", "2"));
  EXPECT_EQ(readFile(fresh), QByteArray("[Setting]\nFirRun=0\nLanguage=2\n[Config]\nCOM=3\n"));
}

// Settings files hold access codes: a file a write makes is its owner's alone, and a file
// written again keeps the mode it had (the write replaces it with a new file).
TEST_F(IniFile, WriteMakesAPrivateFileAndKeepsAnExistingFilesMode) {
  const QString fresh = dir.filePath(QStringLiteral("new.def"));
  ASSERT_TRUE(writeString(fresh, "Setting", "FirRun", "0"));
  EXPECT_EQ(QFile::permissions(fresh), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                           QFile::WriteUser);
  for (const QFile::Permissions mode :
       {QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner),
        QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup),
        QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                           QFile::WriteGroup | QFile::ReadOther)}) {
    put("[Setting]\nLanguage=1\n");
    ASSERT_TRUE(QFile::setPermissions(file, mode));
    const QFile::Permissions before = QFile::permissions(file);
    ASSERT_TRUE(writeString(file, "Setting", "Language", "3"));
    EXPECT_EQ(QFile::permissions(file), before);
    EXPECT_EQ(get("Setting", "Language"), QStringLiteral("3"));
  }
}

TEST_F(IniFile, WriteReplacesTheFirstMatchAndKeepsEverythingElse) {
  put("; settings of the program\r\n[Setting]\r\n; the language\r\nlanguage = 1\r\n"
      "Unknown=keep me\r\n\r\n[Config]\r\nCOM=1\r\n");
  ASSERT_TRUE(writeString(file, "SETTING", "Language", "3"));
  ASSERT_TRUE(writeString(file, "Setting", "EngFont", "Arial"));
  EXPECT_EQ(readFile(file),
            QByteArray("; settings of the program\r\n[Setting]\r\n; the language\r\nLanguage=3\r\n"
                       "Unknown=keep me\r\nEngFont=Arial\r\n\r\n[Config]\r\nCOM=1\r\n"));
  EXPECT_EQ(get("setting", "language"), QStringLiteral("3"));
}

TEST_F(IniFile, UnsafeNamesAndValuesAreRefusedAndLeaveTheFileAlone) {
  put("[S]\nK=1\n");
  const QByteArray before = readFile(file);
  EXPECT_FALSE(writeString(file, "S", "K", "two\nlines"));
  EXPECT_FALSE(writeString(file, "S", "K", "cr\rhere"));
  EXPECT_FALSE(writeString(file, "S]x", "K", "1"));
  EXPECT_FALSE(writeString(file, "S", "K=1", "1"));
  EXPECT_FALSE(writeString(file, "S", "", "1"));
  EXPECT_FALSE(writeString(file, "", "K", "1"));
  EXPECT_EQ(readFile(file), before);
}

TEST_F(IniFile, ReadsSeeChangesMadeOnDisk) {
  put("[S]\nK=1\n");
  EXPECT_EQ(get("S", "K"), QStringLiteral("1"));
  ASSERT_TRUE(writeString(file, "S", "K", "22"));
  EXPECT_EQ(get("S", "K"), QStringLiteral("22"));
}

// Another writer changes the file between two reads, with nothing forgotten in between: a
// file of the same size put in its place, the same size written in place later on, another
// size. Each follows a read and a write of this program, which keeps what it read and wrote.
TEST_F(IniFile, ReadsSeeAChangeByAnotherWriterBetweenReads) {
  const auto replaceByRename = [this](const QByteArray& bytes) {
    const QString other = dir.filePath(QStringLiteral("other.tmp"));
    return writeFile(other, bytes) && ::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()) == 0;
  };
  const auto writeInPlaceLater = [this](const QByteArray& bytes) {
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite) || f.write(bytes) != bytes.size()) return false;
    f.close();
    // a writer a second later: what the file system's clock shows, whatever its resolution
    const timespec later[2] = {{0, UTIME_OMIT}, {QFileInfo(file).lastModified().toSecsSinceEpoch() + 1, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), later, 0) == 0;
  };
  put("[S]\nK=1\nL=1\n");
  ASSERT_EQ(get("S", "K"), QStringLiteral("1"));
  ASSERT_TRUE(replaceByRename("[S]\nK=2\nL=1\n"));
  EXPECT_EQ(get("S", "K"), QStringLiteral("2")) << "replaced by a file of the same size";
  ASSERT_TRUE(writeString(file, "S", "L", "5"));
  EXPECT_EQ(get("S", "L"), QStringLiteral("5")) << "its own write";
  ASSERT_TRUE(writeInPlaceLater("[S]\nK=3\nL=5\n"));
  EXPECT_EQ(get("S", "K"), QStringLiteral("3")) << "written in place later, same size";
  ASSERT_TRUE(writeFile(file, "[S]\nK=44\nL=5\n"));
  EXPECT_EQ(get("S", "K"), QStringLiteral("44")) << "written in place, another size";
  EXPECT_EQ(get("S", "L"), QStringLiteral("5"));
}

TEST_F(IniFile, AFailedWriteIsReported) {
  put("[S]\nK=1\n");
  // a folder that cannot exist: the path goes through a regular file
  EXPECT_FALSE(writeString(file + "/inner.def", "S", "K", "2"));
  // a directory where the file should be
  EXPECT_FALSE(writeString(dir.path(), "S", "K", "2"));
  EXPECT_EQ(readFile(file), QByteArray("[S]\nK=1\n"));
}

TEST_F(IniFile, LinesTheWriterDoesNotChangeKeepTheirBytes) {
  // GBK text, a stray byte, a line end of each kind, no line end at the end
  const QByteArray gbk = "; \xC9\xE8\xD6\xC3\r\n[Setting]\r\nName=\xD0\xC5\xB5\xC0\r\n"
                         "Odd=\xFF\xFE\nLanguage=1\r\n\r\n[Config]\r\nCOM=1";
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    QByteArray expected;
  };
  const Case cases[] = {
      {"Setting", "Language", "3", QByteArray(gbk).replace("Language=1", "Language=3")},
      {"Setting", "EngFont", "Arial", QByteArray(gbk).replace("Language=1\r\n", "Language=1\r\nEngFont=Arial\r\n")},
      {"Config", "COM", "2", QByteArray(gbk).replace("COM=1", "COM=2")},
      {"Config", "Tm", "0", gbk + "\r\nTm=0\r\n"},
      {"Soft", "Update", "1", gbk + "\r\n[Soft]\r\nUpdate=1\r\n"},
  };
  for (const Case& c : cases) {
    put(gbk.constData());
    ASSERT_TRUE(writeString(file, c.section, c.key, c.value)) << c.key;
    EXPECT_EQ(readFile(file), c.expected) << c.key;
    EXPECT_EQ(get(c.section, c.key), QString::fromUtf8(c.value)) << c.key;
  }

  // 8 KB of bytes that are no text at all: the key is added after them, and they stay
  QByteArray garbage;
  for (int i = 0; i < 8192; ++i) garbage += static_cast<char>((i * 167 + 13) % 256);
  ASSERT_TRUE(writeFile(file, garbage));
  forgetCachedFiles();
  ASSERT_TRUE(writeString(file, "Setting", "FirRun", "0"));
  const QByteArray after = readFile(file);
  EXPECT_EQ(after.left(garbage.size()), garbage);
  EXPECT_LT(after.size(), garbage.size() + 40);
  EXPECT_TRUE(after.endsWith("[Setting]\nFirRun=0\n"));
}

TEST_F(IniFile, OnlyARegularFileIsReadOrReplaced) {
  testing_support::Fifo fifo(file);
  ASSERT_TRUE(fifo.made());
  testing_support::CapturedLog log;
  // read at once as no file, and said so (once)
  EXPECT_EQ(get("Setting", "Language"), QStringLiteral("dflt"));
  EXPECT_EQ(get("Setting", "FirRun"), QStringLiteral("dflt"));
  EXPECT_EQ(log.messages().filter(QStringLiteral("not a regular file")).size(), 1) << log.messages().join(u'\n').toStdString();
  QString why;
  EXPECT_FALSE(writeString(file, "Setting", "Language", "3", &why));
  EXPECT_FALSE(QFileInfo(file).isFile());
  // a folder is no settings file either
  EXPECT_FALSE(writeString(dir.path(), "S", "K", "1", &why));
  EXPECT_EQ(readString(dir.path(), "S", "K", "d", 9), QStringLiteral("d"));
}

class IniOnFullDisk : public IniFile, public ::testing::WithParamInterface<testing_support::FullDiskWay> {};

TEST_P(IniOnFullDisk, AWriteFailsBeforeReplacingAndTheFileStays) {
  testing_support::FullDisk disk(GetParam(), dir.path());
  if (!disk.ready()) GTEST_SKIP() << "mounting a small file system is not allowed here";
  const QString target = disk.path(QStringLiteral("dravenk.def"));
  QByteArray text = "[Setting]\nLanguage=1\n";
  while (text.size() < 10000) text += "; a line of the settings file that takes room\n";
  ASSERT_TRUE(writeFile(target, text));
  forgetCachedFiles();
  QString why;
  disk.fill();
  EXPECT_FALSE(writeString(target, "Setting", "Language", "3", &why));
  disk.release();
  EXPECT_FALSE(why.isEmpty());
  EXPECT_EQ(readFile(target), text);
  EXPECT_EQ(readString(target, "Setting", "Language", "", 9), QStringLiteral("1"));
  EXPECT_EQ(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QFileInfo(target).fileName()});
}

INSTANTIATE_TEST_SUITE_P(Full, IniOnFullDisk,
                         ::testing::Values(testing_support::FullDiskWay::SmallDisk, testing_support::FullDiskWay::GrowthLimit),
                         [](const auto& info) { return testing_support::nameOf(info.param); });

TEST_F(IniFile, AWriteThatCannotReplaceTheFileWholeFailsInsteadOfWritingIntoIt) {
  // The file may be written, its folder takes no new file: there is no way to replace the
  // file whole, and writing into it in place would risk it.
  const QString folder = dir.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString settings = folder + QStringLiteral("/dravenk.def");
  ASSERT_TRUE(writeFile(settings, "[Setting]\nLanguage=1\n"));
  testing_support::OrdinaryUser::giveToUser(settings);
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther));
  ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
  struct Unlock {
    QString folder;
    ~Unlock() { QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); }
  } unlock{folder};
  forgetCachedFiles();
  QString why;
  {
    testing_support::OrdinaryUser user;
    if (!user.active()) GTEST_SKIP() << "cannot act as an ordinary user";
    EXPECT_FALSE(writeString(settings, "Setting", "Language", "3", &why));
  }
  EXPECT_FALSE(why.isEmpty());
  EXPECT_EQ(readFile(settings), QByteArray("[Setting]\nLanguage=1\n"));
}

}  // namespace
