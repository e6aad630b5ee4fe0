/*
 * Checks the data-file format that WriteDatFile writes and ReadDatFile reads. A file is exactly
 * 12800 bytes: 1024 records of 12 bytes, whose first 11 bytes carry the 11264 payload bytes and
 * whose last byte carries one entry of four tables (Q0, Q1, P0 and P1 in records 0–255, 256–511,
 * 512–767 and 768–1023). These are followed at 12288 by 256 key pairs (Q2, P2). Payload bytes map
 * to image addresses 0xC800–0xEFFF and 0xF800–0xFBFF, and a load leaves the rest of the image as
 * it was. The tests also fix how reads and saves fail, the permissions they leave, and the notices
 * a load sends.
 */
#include "core/image.h"
#include "core/modAdjMode.h"
#include "core/modGridFlash.h"
#include "core/program.h"
#include "platform/errortrap.h"
#include "support/filesystem_faults.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

using testing_support::readFile;
using testing_support::writeFile;

namespace {

constexpr int kFileSize = 12800;
constexpr int kKeyOffset = 12288;

// Payload byte i lies at this image address.
int payloadAddress(int i) { return i < 0x2800 ? 0xC800 + i : 0xF800 + (i - 0x2800); }
bool inDataRegions(int address) {
  return (address >= 0xC800 && address <= 0xEFFF) || (address >= 0xF800 && address <= 0xFBFF);
}

// Reads the payload in file order through payloadAddress. The first 0x2800 bytes come from
// 0xC800–0xEFFF and the last 0x400 from 0xF800–0xFBFF, so i = 0x2800 is read from 0xF800.
std::vector<std::uint8_t> payloadOf(const IicImage& image) {
  std::vector<std::uint8_t> bytes(11264);
  for (int i = 0; i < 11264; ++i) bytes[i] = image[payloadAddress(i)];
  return bytes;
}

// The seed gives each test the same image on every run. Only payload addresses are set, and the
// rest keep whatever the image held.
void fillDataRegions(std::uint32_t seed) {
  std::mt19937 rng(seed);
  for (int i = 0; i < 11264; ++i) gbytIicDat[payloadAddress(i)] = static_cast<std::uint8_t>(rng());
}

// Stepping by 7 gives neighbouring addresses different values, so a stray write outside the data
// regions shows up.
void fillWhole(std::uint8_t start) {
  for (int a = 0; a < kImageSize; ++a) gbytIicDat[a] = static_cast<std::uint8_t>(start + a * 7);
}

std::uint8_t at(const QByteArray& file, int offset) { return static_cast<std::uint8_t>(file[offset]); }

// The tables a file carries: table bytes of records 0..1023, then the key pairs.
struct Tables {
  std::array<std::uint8_t, 256> q0, q1, p0, p1, q2, p2;
};
// Table byte n of record r sits at 12 × r + 11, and key pair n sits at 12288 + 2n.
Tables tablesOf(const QByteArray& file) {
  Tables t;
  for (int n = 0; n < 256; ++n) {
    t.q0[n] = at(file, 12 * n + 11);
    t.q1[n] = at(file, 12 * (256 + n) + 11);
    t.p0[n] = at(file, 12 * (512 + n) + 11);
    t.p1[n] = at(file, 12 * (768 + n) + 11);
    t.q2[n] = at(file, kKeyOffset + 2 * n);
    t.p2[n] = at(file, kKeyOffset + 2 * n + 1);
  }
  return t;
}
// Payload byte i is byte i mod 11 of record i / 11. For example, i = 23 is record 2, byte 1, at
// file offset 25.
std::uint8_t scrambledByte(const QByteArray& file, int i) { return at(file, 12 * (i / 11) + i % 11); }

// True when draw undoes rank, so that rank[draw[n]] == n for every n. For example, draw[3] = 9
// requires rank[9] = 3.
bool isPermutation(const std::array<std::uint8_t, 256>& draw, const std::array<std::uint8_t, 256>& rank) {
  for (int n = 0; n < 256; ++n)
    if (rank[draw[n]] != n) return false;
  return true;
}

class DataFile : public ::testing::Test {
 protected:
  // The handlers and gintTmOn are shared across tests, so each test puts them back to keep later
  // tests independent of it.
  void TearDown() override {
    modGridFlash::SetIicDatToFlashGridHandler({});
    modAdjMode::SetAdjDatToFaceHandler({});
    gintTmOn = 0;
  }
  testing_support::ProgramFolder folder;
  QString file(const QString& name = QStringLiteral("radio.Kmr4")) const { return folder.path(name); }
};

}  // namespace

TEST_F(DataFile, ASavedImageLoadsBackFromExactly12800Bytes) {
  fillDataRegions(1);
  const IicImage saved = gbytIicDat;
  modAdjMode::WriteDatFile(file());
  EXPECT_EQ(QFileInfo(file()).size(), kFileSize);
  gbytIicDat.fill(0xFF);
  modAdjMode::ReadDatFile(file());
  EXPECT_EQ(payloadOf(gbytIicDat), payloadOf(saved));
}

TEST_F(DataFile, TwoSavesOfOneImageDifferAndLoadAlike) {
  fillDataRegions(2);
  const IicImage saved = gbytIicDat;
  modAdjMode::WriteDatFile(file(QStringLiteral("a.Kmr4")));
  modAdjMode::WriteDatFile(file(QStringLiteral("b.Kmr4")));
  // Two saves of one image must give different bytes, yet both must load the same payload.
  EXPECT_NE(readFile(file(QStringLiteral("a.Kmr4"))), readFile(file(QStringLiteral("b.Kmr4"))));
  for (const char* name : {"a.Kmr4", "b.Kmr4"}) {
    gbytIicDat.fill(0);
    modAdjMode::ReadDatFile(file(QString::fromLatin1(name)));
    EXPECT_EQ(payloadOf(gbytIicDat), payloadOf(saved)) << name;
  }
}

TEST_F(DataFile, LoadingAnErasedFileRestoresErasedBytesAndLeavesTheRestOfTheImage) {
  fillWhole(0x11);
  // Erased payload bytes still pass through the tables. The load must give back 0xFF at every data
  // address and leave the 0x5C pattern everywhere else.
  for (int i = 0; i < 11264; ++i) gbytIicDat[payloadAddress(i)] = 0xFF;
  modAdjMode::WriteDatFile(file());
  fillWhole(0x5C);
  const IicImage before = gbytIicDat;
  modAdjMode::ReadDatFile(file());
  for (int a = 0; a < kImageSize; ++a) {
    if (inDataRegions(a))
      ASSERT_EQ(gbytIicDat[a], 0xFF) << std::hex << a;
    else
      ASSERT_EQ(gbytIicDat[a], before[a]) << std::hex << a;
  }
}

TEST_F(DataFile, TheWriterStoresItsPermutationsAndScramblesEachPairWithThem) {
  fillDataRegions(3);
  const std::vector<std::uint8_t> plain = payloadOf(gbytIicDat);
  modAdjMode::WriteDatFile(file());
  const QByteArray bytes = readFile(file());
  ASSERT_EQ(bytes.size(), kFileSize);
  const Tables t = tablesOf(bytes);
  // Each P table must be the inverse of its Q table, in the sense isPermutation checks.
  EXPECT_TRUE(isPermutation(t.p0, t.q0));
  EXPECT_TRUE(isPermutation(t.p1, t.q1));
  EXPECT_TRUE(isPermutation(t.p2, t.q2));
  // Pair p uses key pair a = p mod 256. For plain bytes x and y, the file holds Q2[a] + Q0[x] and
  // P2[a] + Q1[y], both taken mod 256.
  for (int p = 0; p < 5632; ++p) {
    const int a = p % 256;
    ASSERT_EQ(scrambledByte(bytes, 2 * p), static_cast<std::uint8_t>(t.q2[a] + t.q0[plain[2 * p]])) << p;
    ASSERT_EQ(scrambledByte(bytes, 2 * p + 1), static_cast<std::uint8_t>(t.p2[a] + t.q1[plain[2 * p + 1]])) << p;
  }
}

TEST_F(DataFile, WithIdentityPermutationsEachByteIsShiftedByItsKeyIndex) {
  // Payload byte i holds i * 3 mod 256; with identity tables pair p is stored as
  // x + (p mod 256) and y + (p mod 256).
  QByteArray bytes(kFileSize, '\0');
  for (int i = 0; i < 11264; ++i) {
    const int p = i / 2;
    // For example, i = 1 is pair 0 and is stored as 3. i = 600 is pair 300 with key index 44, and
    // it is stored as (1800 + 44) mod 256 = 52.
    bytes[12 * (i / 11) + i % 11] = static_cast<char>(static_cast<std::uint8_t>(i * 3 + p % 256));
  }
  // Writing r mod 256 in each of the four 256-record blocks makes Q0, Q1, P0 and P1 all the
  // identity.
  for (int r = 0; r < 1024; ++r) bytes[12 * r + 11] = static_cast<char>(r % 256);
  for (int a = 0; a < 256; ++a) {
    bytes[kKeyOffset + 2 * a] = static_cast<char>(a);
    bytes[kKeyOffset + 2 * a + 1] = static_cast<char>(a);
  }
  ASSERT_TRUE(writeFile(file(), bytes));
  modAdjMode::ReadDatFile(file());
  EXPECT_EQ(gbytIicDat[0xC800], 0);
  EXPECT_EQ(gbytIicDat[0xC801], 3);
  // 0x27FF × 3 is 0x77FD, so the last byte of the first region is expected as 0xFD. 0x2800 × 3 is
  // 0x7800, so the first byte of the second region is 0.
  EXPECT_EQ(gbytIicDat[0xEFFF], static_cast<std::uint8_t>(0x27FF * 3));  // last byte of page 59
  EXPECT_EQ(gbytIicDat[0xF800], static_cast<std::uint8_t>(0x2800 * 3));  // first of page 62
  for (int i = 0; i < 11264; ++i)
    ASSERT_EQ(gbytIicDat[payloadAddress(i)], static_cast<std::uint8_t>(i * 3)) << i;
}

TEST_F(DataFile, OnlyTheDrawTablesAndTheKeyPairsDecideWhatLoads) {
  fillDataRegions(4);
  modAdjMode::WriteDatFile(file());
  const QByteArray original = readFile(file());
  modAdjMode::ReadDatFile(file());
  const std::vector<std::uint8_t> expected = payloadOf(gbytIicDat);

  struct Case {
    const char* what;
    int offset;
    bool matters;
  };
  // A flipped Q0 or Q1 byte must leave the load unchanged. A flip in P0, P1 or either key byte
  // must change it.
  const Case cases[] = {
      {"Q0 byte, record 5", 12 * 5 + 11, false},
      {"Q1 byte, record 300", 12 * 300 + 11, false},
      {"P0 byte, record 600", 12 * 600 + 11, true},
      {"P1 byte, record 900", 12 * 900 + 11, true},
      {"Q2 key byte 7", kKeyOffset + 2 * 7, true},
      {"P2 key byte 200", kKeyOffset + 2 * 200 + 1, true},
  };
  for (const Case& c : cases) {
    QByteArray changed = original;
    // An XOR with 0x5A changes the byte whatever it held.
    changed[c.offset] = static_cast<char>(at(changed, c.offset) ^ 0x5A);
    ASSERT_TRUE(writeFile(file(QStringLiteral("changed.Kmr4")), changed));
    gbytIicDat.fill(0);
    modAdjMode::ReadDatFile(file(QStringLiteral("changed.Kmr4")));
    EXPECT_EQ(payloadOf(gbytIicDat) != expected, c.matters) << c.what;
  }
}

TEST_F(DataFile, ALongerFileLoadsItsFirst12800Bytes) {
  fillDataRegions(5);
  const IicImage saved = gbytIicDat;
  modAdjMode::WriteDatFile(file());
  // The 300 extra bytes after a valid file must be ignored.
  ASSERT_TRUE(writeFile(file(), readFile(file()) + QByteArray(300, '\x42')));
  gbytIicDat.fill(0);
  modAdjMode::ReadDatFile(file());
  EXPECT_EQ(payloadOf(gbytIicDat), payloadOf(saved));
}

TEST_F(DataFile, AFileThatIsMissingShortOrNoFileIsRefusedAndTheImageStays) {
  fillDataRegions(6);
  modAdjMode::WriteDatFile(file(QStringLiteral("good.Kmr4")));
  const QByteArray good = readFile(file(QStringLiteral("good.Kmr4")));
  ASSERT_TRUE(writeFile(file(QStringLiteral("short.Kmr4")), good.left(kFileSize - 1)));
  ASSERT_TRUE(writeFile(file(QStringLiteral("empty.Kmr4")), QByteArray()));
  // A folder that bears the file's name must be refused just like a missing file.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.Kmr4")));

  int gridNotices = 0;
  // The comma operator counts the call and still returns 0. The count must stay 0, because a
  // refused file never reaches the grid.
  modGridFlash::SetIicDatToFlashGridHandler([&](std::int32_t, std::int32_t) { return ++gridNotices, 0; });
  fillWhole(0x33);
  const IicImage before = gbytIicDat;
  for (const char* name : {"missing.Kmr4", "short.Kmr4", "empty.Kmr4", "folder.Kmr4"}) {
    EXPECT_THROW(modAdjMode::ReadDatFile(file(QString::fromLatin1(name))), platform::RuntimeError) << name;
    EXPECT_EQ(gbytIicDat, before) << name;
  }
  EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("missing.Kmr4"))));  // reading creates nothing
  EXPECT_EQ(gridNotices, 0);
}

TEST_F(DataFile, AReadOnlyFileLoadsAndStaysAsItWas) {
  fillDataRegions(7);
  const IicImage saved = gbytIicDat;
  modAdjMode::WriteDatFile(file());
  const QByteArray bytes = readFile(file());
  // Only read bits are left. The load must neither fail nor change the file, and it must not give
  // the file write permission.
  ASSERT_TRUE(QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  gbytIicDat.fill(0);
  modAdjMode::ReadDatFile(file());
  EXPECT_EQ(payloadOf(gbytIicDat), payloadOf(saved));
  EXPECT_EQ(readFile(file()), bytes);
  EXPECT_EQ(QFileInfo(file()).permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteOther), 0);
}

TEST_F(DataFile, ASaveThatCannotBeWrittenFailsAndLeavesWhatWasThere) {
  fillDataRegions(8);
  // a folder that does not exist
  const QString nowhere = folder.path(QStringLiteral("no such folder/radio.Kmr4"));
  // The writer must throw without creating the missing folder.
  EXPECT_THROW(modAdjMode::WriteDatFile(nowhere), platform::RuntimeError);
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(nowhere).path()));
  // a name taken by a folder
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.Kmr4")));
  EXPECT_THROW(modAdjMode::WriteDatFile(file(QStringLiteral("taken.Kmr4"))), platform::RuntimeError);
  EXPECT_TRUE(QFileInfo(file(QStringLiteral("taken.Kmr4"))).isDir());
  // a read-only file (file modes do not stop the superuser)
  if (geteuid() != 0) {
    ASSERT_TRUE(writeFile(file(), QByteArray("old contents")));
    ASSERT_TRUE(QFile::setPermissions(file(), QFileDevice::ReadOwner));
    EXPECT_THROW(modAdjMode::WriteDatFile(file()), platform::RuntimeError);
    EXPECT_EQ(readFile(file()), QByteArray("old contents"));
  }
  // nothing was left behind in the folder but what the test made
  const QStringList left = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QString& name : left)
    EXPECT_TRUE(name == QStringLiteral("taken.Kmr4") || name == QStringLiteral("radio.Kmr4")) << name.toStdString();
}

TEST_F(DataFile, OnlyRegularFilesAreReadOrReplaced) {
  // a FIFO (opening it for reading would wait for a writer), a device, a folder
  testing_support::Fifo fifo(file(QStringLiteral("fifo.Kmr4")));
  ASSERT_TRUE(fifo.made());
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file(QStringLiteral("zero.Kmr4"))));
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.Kmr4")));
  fillWhole(0x44);
  const IicImage before = gbytIicDat;
  for (const char* name : {"fifo.Kmr4", "zero.Kmr4", "folder.Kmr4"}) {
    try {
      modAdjMode::ReadDatFile(file(QString::fromLatin1(name)));
      ADD_FAILURE() << name << " was read";
    } catch (const platform::RuntimeError& e) {
      EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
    EXPECT_EQ(gbytIicDat, before) << name;
  }
  EXPECT_THROW(modAdjMode::WriteDatFile(file(QStringLiteral("fifo.Kmr4"))), platform::RuntimeError);
  // Saving onto the FIFO must fail without putting a regular file in its place.
  EXPECT_FALSE(QFileInfo(file(QStringLiteral("fifo.Kmr4"))).isFile());
}

class DataFileOnFullDisk : public DataFile, public ::testing::WithParamInterface<testing_support::FullDiskWay> {};

TEST_P(DataFileOnFullDisk, ASaveFailsBeforeReplacingAndTheOldFileStays) {
  testing_support::FullDisk disk(GetParam(), folder.path());
  // A full disk needs either a small mounted file system or a growth limit. Where neither can be
  // set up, the test is skipped rather than failed.
  if (!disk.ready()) GTEST_SKIP() << "mounting a small file system is not allowed here";
  const QString target = disk.path(QStringLiteral("radio.Kmr4"));
  fillDataRegions(12);
  modAdjMode::WriteDatFile(target);
  const QByteArray old = readFile(target);
  ASSERT_EQ(old.size(), kFileSize);
  fillDataRegions(13);
  // With the disk full the second save cannot write its bytes. The old file must keep all 12800
  // bytes, and no temporary file may remain beside it.
  disk.fill();
  EXPECT_THROW(modAdjMode::WriteDatFile(target), platform::RuntimeError);
  disk.release();
  EXPECT_EQ(readFile(target), old);
  EXPECT_EQ(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QFileInfo(target).fileName()});
}

// Each case is named from its FullDiskWay, so the two runs can be told apart in the output.
INSTANTIATE_TEST_SUITE_P(Full, DataFileOnFullDisk,
                         ::testing::Values(testing_support::FullDiskWay::SmallDisk, testing_support::FullDiskWay::GrowthLimit),
                         [](const auto& info) { return testing_support::nameOf(info.param); });

TEST_F(DataFile, SavingOverALongerFileLeavesExactlyTheNewFile) {
  // The save must leave exactly 12800 bytes, with nothing left of the older 20000-byte file's
  // tail.
  ASSERT_TRUE(writeFile(file(), QByteArray(20000, '\x7E')));
  fillDataRegions(9);
  const IicImage saved = gbytIicDat;
  modAdjMode::WriteDatFile(file());
  EXPECT_EQ(QFileInfo(file()).size(), kFileSize);
  gbytIicDat.fill(0);
  modAdjMode::ReadDatFile(file());
  EXPECT_EQ(payloadOf(gbytIicDat), payloadOf(saved));
}

TEST_F(DataFile, ANewFileIsForItsOwnerOnlyAndAnExistingOneKeepsItsPermissions) {
  constexpr auto kOwner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  constexpr auto kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
  // A new file gets read and write for its owner and nothing for group or others.
  modAdjMode::WriteDatFile(file());
  EXPECT_EQ(QFileInfo(file()).permissions() & kOthers, 0);
  EXPECT_EQ(QFileInfo(file()).permissions() & kOwner, kOwner);

  const QString shared = file(QStringLiteral("shared.Kmr4"));
  ASSERT_TRUE(writeFile(shared, QByteArray("x")));
  ASSERT_TRUE(QFile::setPermissions(shared, kOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  // An existing file keeps its group and other read bits through the save.
  modAdjMode::WriteDatFile(shared);
  EXPECT_EQ(QFileInfo(shared).permissions() & kOthers, QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

TEST_F(DataFile, LoadingTellsTheFlashGridAndRefreshesTheFactoryPagesOnlyWhileTheirDisplayIsOn) {
  EXPECT_EQ(modGridFlash::IicDatToFlashGrid(0, 0xFFFF), 0);  // no grid yet: an empty notice
  modAdjMode::WriteDatFile(file());

  std::vector<std::pair<std::int32_t, std::int32_t>> notices;
  int faceRuns = 0;
  modGridFlash::SetIicDatToFlashGridHandler([&](std::int32_t first, std::int32_t last) {
    notices.emplace_back(first, last);
    return 0;
  });
  modAdjMode::SetAdjDatToFaceHandler([&] {
    ++faceRuns;
    EXPECT_EQ(notices.size(), 2u);  // the factory pages follow the grid notice
  });

  gintTmOn = 0;
  modAdjMode::ReadDatFile(file());
  EXPECT_EQ(faceRuns, 0);
  // With gintTmOn at -1 the factory pages are refreshed, and with 0 they are not. After the two
  // loads there is therefore one refresh and two grid notices.
  gintTmOn = -1;
  modAdjMode::ReadDatFile(file());
  EXPECT_EQ(faceRuns, 1);
  ASSERT_EQ(notices.size(), 2u);
  for (const auto& n : notices) {
    // Each notice covers the whole span from 0xC800 to 0xFBFF, including the gap between the two
    // data regions.
    EXPECT_EQ(n.first, 0xC800);
    EXPECT_EQ(n.second, 0xFBFF);
  }
}
