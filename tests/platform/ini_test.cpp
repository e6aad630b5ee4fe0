#include "platform/ini.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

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

TEST_F(IniFile, AFailedWriteIsReported) {
  put("[S]\nK=1\n");
  // a folder that cannot exist: the path goes through a regular file
  EXPECT_FALSE(writeString(file + "/inner.def", "S", "K", "2"));
  // a directory where the file should be
  EXPECT_FALSE(writeString(dir.path(), "S", "K", "2"));
  EXPECT_EQ(readFile(file), QByteArray("[S]\nK=1\n"));
}

}  // namespace
