#pragma once
// A bench for the link's tests: a fake service window that records what the link does to it,
// a simulated radio on its own pseudo-terminal reached as COM1, and a settings file in a
// folder of the test's own.
#include "core/program.h"
#include "link/linkhost.h"
#include "link/linkvalues.h"
#include "support/testing.h"

#include "simulated_radio.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <vector>

// The service window as the link sees it, with every change recorded.
class FakeHost : public LinkHost {
 public:
  FakeHost();

  platform::SerialPort port;
  const QStringList baudList{"110",   "300",   "600",   "1200",  "2400",  "4800",   "9600",
                             "14400", "19200", "28800", "38400", "56000", "128000", "256000"};
  int baudIndex = -1;
  QString portCaption;
  std::array<bool, 64> pageTicked{};
  std::array<QColor, 64> pageColor{};
  std::array<bool, 64> pageEnabled{};
  bool stopTicked = false;
  bool stopVisible = false;
  QStringList statuses;       // every text put into lblComStatus, in order
  QString bpsDat;
  std::map<Button, bool> buttons;
  QStringList events;         // "stop visible", "stop hidden", "WriteFlash off", ...
  int softShowGrid = 0;
  std::array<int, 4> gridColorBox{};
  bool timerOn = false;
  int timerInterval = 0;
  int timerStarts = 0;
  QString intervalText = QStringLiteral("1500");
  QString rightCount = QStringLiteral("0");
  std::map<RangeList, int> ranges;

  struct Grid {
    int rows = 0, cols = 0;
    std::vector<QColor> colors;  // rows x cols
    int currentRow = -1, currentCol = -1;
    QList<int> shownRows;
    QColor color(int row, int col) const { return colors.at(static_cast<std::size_t>(row * cols + col)); }
  };
  std::array<Grid, 4> grids;  // 1 Flash, 2 internal RAM, 3 external RAM
  void makeGrids();           // grids of the real window's sizes, all cells white

  QList<std::pair<int, int>> flashRefreshes, inRamRefreshes, extRamRefreshes;
  int inRamSnapshots = 0, extRamSnapshots = 0;

  int portDialogs = 0;
  bool portDialogAnswer = false;             // OK (true) or Cancel
  std::function<void()> duringPortDialog;    // what the user does in it
  QList<std::pair<QString, QString>> messages;  // text, title

  // Runs when code ticks or unticks a page box (a test may throw from it).
  std::function<void(int page, bool ticked)> onPageTick;

  // A user who ticks the stop box as soon as it shows.
  bool tickStopWhenShown = false;
  std::function<void(const QString&)> onStatus;

  platform::SerialPort& serialPort() override { return port; }
  QString cboComBpsText() const override { return baudIndex >= 0 ? baudList.at(baudIndex) : QString(); }
  int cboComBpsListIndex() const override { return baudIndex; }
  void setCboComBpsListIndex(int index) override;
  void setCmdPortCaption(const QString& caption) override { portCaption = caption; }
  bool chkFlashPageValue(int page) const override { return pageTicked.at(static_cast<std::size_t>(page)); }
  void setChkFlashPageValue(int page, bool ticked) override;
  void setChkFlashPageBackColor(int page, const QColor& color) override {
    pageColor.at(static_cast<std::size_t>(page)) = color;
  }
  void setChkFlashPageEnabled(int page, bool enabled) override {
    pageEnabled.at(static_cast<std::size_t>(page)) = enabled;
  }
  bool chkStopComValue() const override { return stopTicked; }
  void setChkStopComValue(bool ticked) override { stopTicked = ticked; }
  void setChkStopComVisible(bool visible) override;
  void setLblComStatus(const QString& text) override;
  void setLblBpsDat(const QString& text) override { bpsDat = text; }
  void setButtonEnabled(Button button, bool enabled) override;
  int chkSoftShowGridValue() const override { return softShowGrid; }
  int chkGridColorValue(int grid) const override { return gridColorBox.at(static_cast<std::size_t>(grid)); }
  bool tmrAutoWrEnabled() const override { return timerOn; }
  void setTmrAutoWrEnabled(bool enabled) override {
    timerOn = enabled;
    if (enabled) ++timerStarts;
  }
  void setTmrAutoWrInterval(int milliseconds) override { timerInterval = milliseconds; }
  QString txtWrIntervalText() const override { return intervalText; }
  QString txtWrRightCntText() const override { return rightCount; }
  void setTxtWrRightCntText(const QString& text) override { rightCount = text; }
  int rangeListIndex(RangeList list) const override {
    const auto it = ranges.find(list);
    return it == ranges.end() ? -1 : it->second;
  }
  int gridRows(int grid) const override { return grids.at(static_cast<std::size_t>(grid)).rows; }
  int gridCols(int grid) const override { return grids.at(static_cast<std::size_t>(grid)).cols; }
  int gridFixedRows(int) const override { return 1; }
  int gridFixedCols(int) const override { return 1; }
  void setGridCurrentCell(int grid, int row, int col) override;
  void setGridCellForeColor(int grid, int row1, int col1, int row2, int col2, const QColor& color) override;
  void showGridRow(int grid, int row) override { grids.at(static_cast<std::size_t>(grid)).shownRows.append(row); }
  void InRamDatToGrid(int first, int last) override { inRamRefreshes.append({first, last}); }
  void SaveInRamGridText() override { ++inRamSnapshots; }
  void ExtRamDatToGrid(int first, int last) override { extRamRefreshes.append({first, last}); }
  void SaveExtRamGridText() override { ++extRamSnapshots; }
  bool ShowPortDialog() override;
  void MsgBoxExclamation(const QString& text, const QString& title) override { messages.append({text, title}); }

  // Statuses that start with a text.
  QStringList statusesStartingWith(const QString& start) const;
};

// The UI texts in English.
void useEnglishLinkTexts();

// Points port number n at a device (an empty path: at nothing that exists).
void pointPort(const testing_support::ProgramFolder& folder, int n, const QString& devicePath);

class RadioBench : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  radio::SimulatedRadio radio;
  FakeHost host;
  QStringList dialogStatuses;  // what the read/write dialog's status line was given
  int dialogStopBoxShown = 0;
  QList<int> portsChosen;      // what the main window's port panel was told
  QObject listener;

  void SetUp() override;
  void TearDown() override;

  // A script of the hello group and "EN".
  static QString helloScript();
};
