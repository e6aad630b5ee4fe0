/*
 * Provides the fake channel window and the image helpers that the channel page tests share.
 * FakeChMem hands its grids, lists and text boxes to the code under test, and it registers itself
 * through chmem::setView for its lifetime, so it must exist before any channel routine runs.
 * putBcd and putWord write records straight into gbytIicDat, setBand1 sets the band limits, and
 * ChannelPage prepares the image, layout and grid in the order those routines need.
 */
#pragma once
// A stand-in for the channel window: real grids, and text boxes and lists that only keep
// their texts and count their handler calls.
#include "core/bands.h"
#include "core/chmemview.h"
#include "core/program.h"
#include "platform/widgets/flexgrid.h"

#include <QStringList>
#include <functional>

struct FakeText : platform::TextControl {
  QString text;
  int changes = 0;
  std::function<void()> onChange;
  QString Text() const override { return text; }
  void setText(const QString& t) override {
    // Setting the same text again is not a change, so it neither counts nor calls onChange.
    if (t == text) return;
    text = t;
    ++changes;
    if (onChange) onChange();
  }
  void caretToEnd() override {}
};

struct FakeList : platform::ListControl {
  QStringList items;
  int index = -1;
  int clicks = 0;
  bool hidden = false;
  // Clearing also resets the selection to -1. List and Text return an empty string for an index
  // out of range, because QStringList::value does.
  void Clear() override { items.clear(); index = -1; }
  void AddItem(const QString& t) override { items << t; }
  int ListCount() const override { return static_cast<int>(items.size()); }
  QString List(int i) const override { return items.value(i); }
  int ListIndex() const override { return index; }
  void setListIndex(int i) override {
    // Only a real change of selection counts as a click.
    if (i == index) return;
    index = i;
    ++clicks;
  }
  QString Text() const override { return items.value(index); }
  void Hide() override { hidden = true; }
};

class FakeChMem : public ChMemView {
 public:
  FakeChMem() {
    // The frequency list holds every preset text in table order, followed by "Custom".
    for (const BandPreset& p : kBandPresets) frequency.AddItem(QLatin1String(p.text));
    frequency.AddItem(QStringLiteral("Custom"));
    chmem::setView(this);
  }
  ~FakeChMem() override { chmem::setView(nullptr); }

  platform::Grid& ChGrid() override { return grid; }
  platform::ListControl& GridChCtdcs() override { return tones; }
  // std::array::at throws on an index outside 0..3, so a stray band number fails at once instead
  // of reaching another control.
  platform::TextControl& FreBand(int i) override { return bands.at(static_cast<std::size_t>(i)); }
  platform::ListControl& Frequency() override { return frequency; }
  void setCaption(const QString& c) override { caption = c; }
  void InitOpt() override { ++optLoads; }
  platform::Grid& GridTwoTone(int) override { return twoTone; }
  platform::Grid& GridRadio() override { return radio; }
  platform::Grid& GridPhoneBook() override { return phoneBook; }
  platform::TextControl& Pc(int i) override { return pc.at(static_cast<std::size_t>(i)); }
  platform::TextControl& RdWrCode() override { return rdWr; }
  platform::TextControl& NewRdWrCode() override { return newRdWr; }

  platform::FlexGrid grid, twoTone, radio, phoneBook;
  FakeList tones, frequency;
  std::array<FakeText, 4> bands;
  std::array<FakeText, 12> pc;
  FakeText rdWr, newRdWr;
  QString caption;
  int optLoads = 0;
};

#include "core/chlayout.h"
#include "core/chtable.h"
#include "core/image.h"
#include "core/tones.h"
#include "support/testing.h"

#include <gtest/gtest.h>

// Four BCD bytes of a frequency in 10 Hz units, least significant pair first.
inline void putBcd(int address, std::int32_t units) {
  // For example, 40012500 splits into the pairs 00, 25, 01 and 40, which are stored as the bytes
  // 0x00, 0x25, 0x01 and 0x40.
  for (int i = 0; i < 4; ++i) {
    const int pair = units % 100;
    units /= 100;
    gbytIicDat[static_cast<std::size_t>(address + i)] =
        static_cast<std::uint8_t>((pair / 10) << 4 | (pair % 10));
  }
}

inline void putWord(int address, int word) {
  // The low byte goes first, so 885 (0x0375) is stored as 0x75, 0x03.
  gbytIicDat[static_cast<std::size_t>(address)] = static_cast<std::uint8_t>(word & 0xFF);
  gbytIicDat[static_cast<std::size_t>(address + 1)] = static_cast<std::uint8_t>(word >> 8);
}

inline void setBand1(std::int32_t low, std::int32_t high) {
  // Band 0 is fixed. Each band's max lies 250 units below its top, so the top value itself is out
  // of band, while glngBandHigh1 keeps the full value.
  glngFreMin0 = 460000;
  glngFreMax0 = 470000 - 250;
  glngFreMin1 = low;
  glngFreMax1 = high - 250;
  glngBandLow1 = low;
  glngBandHigh1 = high;
}

// A program folder with the shipped settings file, the English layout read and the grid
// built on a fake channel window, band 1 = 400..520 MHz, and an erased image.
class ChannelPage : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  FakeChMem window;
  void SetUp() override {
    // The order matters: the tone list is built before ReadChInfo, the layout is read before
    // SetChGrid builds the grid, and the band limits are set last, on an image erased to 0xFF.
    ASSERT_TRUE(folder.ship(QStringLiteral("dravenk.def")));
    gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
    gintLanguage = 3;
    gbytIicDat.fill(0xFF);
    modCtdcs::GenCtdcsList();
    modChMem::ReadChInfo();
    modChMem::SetChGrid();
    setBand1(40000000, 52000000);
  }
};
