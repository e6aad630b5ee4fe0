/*
 * Checks the default data files from several sides. Each shipped file must load through
 * modAdjMode::ReadDatFile to the data regions of default_files::defaultImage(). The
 * make_default_files tool, run as a child process, must write files of kDatFileSize that load like
 * the shipped ones. The template must hold erased records and the listed values, and each listed
 * option byte must lie within what its control shows.
 */
#include "core/chtable.h"
#include "core/image.h"
#include "core/modAdjMode.h"
#include "support/testing.h"
#include "tools/default_files/defaultimage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

const char* const kShippedFiles[] = {"dhcpqec.def", "DefRadioSet.def"};

// Keeps 0xC800 up to 0xFBFF but leaves out 0xF000..0xF7FF, so each compared vector holds 0x3400 -
// 0x800 = 11264 bytes.
std::vector<std::uint8_t> dataRegions(const IicImage& image) {
  std::vector<std::uint8_t> bytes;
  for (int a = 0xC800; a < 0xFC00; ++a)
    if (a < 0xF000 || a >= 0xF800) bytes.push_back(image[a]);
  return bytes;
}

// Loads a data file into an image that held something else in its data regions.
IicImage load(const QString& path) {
  // With this fill, any byte the file does not write keeps 0x3C and shows as a difference, instead
  // of passing on a value left by an earlier load.
  gbytIicDat.fill(0x3C);
  modAdjMode::ReadDatFile(path);
  return gbytIicDat;
}

}  // namespace

TEST(DefaultFiles, TheShippedFilesLoadToTheDefaultImage) {
  testing_support::ProgramFolder folder;
  for (const char* name : kShippedFiles) {
    // ASSERT ends the test here, since loading a copy that could not be placed would compare
    // nothing useful.
    ASSERT_TRUE(folder.ship(QString::fromLatin1(name))) << name;
    EXPECT_EQ(dataRegions(load(folder.path(QString::fromLatin1(name)))),
              dataRegions(default_files::defaultImage()))
        << name;
  }
}

TEST(DefaultFiles, TheGeneratorStillMakesFilesThatLoadToTheShippedImage) {
  testing_support::ProgramFolder folder;
  QProcess tool;
  tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/make_default_files"),
             {folder.path()});
  // Waits at most 30000 ms. The three checks run in order, so a hang, a crash and a nonzero exit
  // each fail on their own, and the last one prints the tool's standard error.
  ASSERT_TRUE(tool.waitForFinished(30000));
  ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

  const QString shipped = QCoreApplication::applicationDirPath() + u'/';
  for (const char* name : kShippedFiles) {
    const QString made = folder.path(QString::fromLatin1(name));
    // The size is checked on its own, since a file of the wrong length could still load to
    // matching regions.
    EXPECT_EQ(QFileInfo(made).size(), modAdjMode::kDatFileSize) << name;
    EXPECT_EQ(dataRegions(load(made)), dataRegions(load(shipped + QString::fromLatin1(name)))) << name;
  }
}

TEST(DefaultFiles, TheTemplateHoldsNoChannelsTheBand400To520AndTheDefaultVolumeAndVoxLevels) {
  const IicImage image = load(QCoreApplication::applicationDirPath() + QStringLiteral("/dhcpqec.def"));
  // 0xC800..0xDFFF is 6144 bytes, and ASSERT stops at the first one that is not 0xFF.
  for (int a = 0xC800; a < 0xE000; ++a) ASSERT_EQ(image[a], 0xFF) << std::hex << a;  // records, names

  struct Bytes {
    const char* what;
    int address;
    std::vector<std::uint8_t> values;
  };
  const Bytes expected[] = {
      {"band 0 4.6..4.7 MHz", 0xE700, {0x00, 0x00, 0x46, 0x00, 0x00, 0x00, 0x47, 0x00}},
      {"model index", 0xE710, {0x00}},
      {"VOX levels 170..80", 0xE721, {170, 160, 150, 140, 130, 120, 110, 100, 90, 80}},
      {"volume levels and marker", 0xE730,
       {0x00, 0x45, 0x94, 0x78, 0xE3, 0x4F, 0xB9, 0x9C, 0xAD, 0xAF, 0xFD, 0x5A}},
      {"no program password", 0xE780, std::vector<std::uint8_t>(14, 0xFF)},
      {"no power-on password", 0xE6E0, std::vector<std::uint8_t>(5, 0xFF)},
      {"no PTT-ID", 0xE100, std::vector<std::uint8_t>(16, 0xFF)},
      {"step 30.0K", 0xEC21, {7}},
      {"time-out timer 60 s", 0xEC0C, {2}},
      {"back lights as every write sets them", 0xEC08, {1, 0, 0}},
      {"menu show time 10 s", 0xEC58, {10}},
  };
  for (const Bytes& b : expected)
    for (std::size_t i = 0; i < b.values.size(); ++i)
      EXPECT_EQ(image[b.address + static_cast<int>(i)], b.values[i]) << b.what << " +" << i;

  // the band limits as the channel page reads them: band 1 is 400..520 MHz
  gbytIicDat = image;
  // BcdValue reads the global image, so the image is copied back first. 40000000 and 52000000 are
  // 400 and 520 MHz counted in 10 Hz units.
  EXPECT_EQ(modChMem::BcdValue(0xE708), 40000000);
  EXPECT_EQ(modChMem::BcdValue(0xE70C), 52000000);
}

// Loading the option pages repairs a byte its control cannot show; the template must need no
// repair, or every New would change the data the user has not touched.
TEST(DefaultFiles, EveryOptionByteOfTheTemplateIsOneItsControlShowsUnchanged) {
  const IicImage image = default_files::defaultImage();
  struct Range {
    int address;
    int max;
  };
  // Each entry is an option address and the largest value its control shows. Bytes are unsigned,
  // so no lower bound needs checking.
  const Range ranges[] = {
      {0xEC01, 4},   {0xEC03, 9},   {0xEC05, 9},   {0xEC07, 7},   {0xEC08, 3},   {0xEC09, 3},
      {0xEC0A, 3},   {0xEC0C, 20},  {0xEC13, 10},  {0xEC14, 2},   {0xEC15, 8},   {0xEC16, 2},
      {0xEC17, 2},   {0xEC1D, 25},  {0xEC21, 9},   {0xEC23, 24},  {0xEC2D, 250}, {0xEC2E, 242},
      {0xEC2F, 242}, {0xEC31, 250}, {0xEC32, 128}, {0xEC33, 199}, {0xEC34, 128}, {0xEC35, 199},
      {0xEC37, 250}, {0xEC38, 6},   {0xEC39, 250}, {0xEC3E, 250}, {0xEC41, 7},   {0xEC42, 5},
      {0xEC43, 10},  {0xEC44, 31},  {0xEC45, 15},  {0xEC46, 5},   {0xEC48, 2},   {0xEC49, 250},
      {0xEC4C, 128}, {0xEC4D, 128}, {0xEC4E, 25},  {0xEC55, 1},   {0xEC56, 250}, {0xEC58, 30},
      {0xEC5A, 199}, {0xEC5C, 128}, {0xEC93, 24},  {0xEC9B, 150}, {0xEC9C, 150}, {0xEC9F, 10},
      {0xEC24, 16},  {0xEC25, 16},  {0xEC26, 14},  {0xEC27, 14},  {0xEC36, 14},  {0xECA5, 2},
      // on/off bytes that a load rewrites as 1 when they are not 0
      {0xEC0B, 1},   {0xEC0E, 1},   {0xEC0F, 1},   {0xEC1B, 1},   {0xEC29, 1},   {0xEC2B, 1},
      {0xEC3A, 1},   {0xEC3D, 1},   {0xEC47, 1},   {0xEC4A, 1},   {0xEC4B, 1},   {0xEC50, 1},
      {0xEC59, 1},   {0xEC5D, 1},   {0xEC5E, 1},   {0xE149, 1},
  };
  for (const Range& r : ranges) EXPECT_LE(image[r.address], r.max) << std::hex << r.address;

  const std::uint8_t stunGroup = image[0xE146];
  // Any value outside these choices is one the option page would repair on load.
  EXPECT_TRUE(stunGroup == 0x00 || (stunGroup >= 0x41 && stunGroup <= 0x44) || stunGroup == 0x2A ||
              stunGroup == 0x23);
  // "Support All CTCSS/DCS": the load writes 0x05 or 0x0F beside 0xE72C
  EXPECT_EQ(image[0xE72B], image[0xE72C] == 0x99 ? 0x05 : 0x0F);
}
