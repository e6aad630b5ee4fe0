#pragma once
// The service window's tests: a program folder of their own, ports 2..16 pointed at missing
// devices and port 1 at a simulated radio, English UI texts; the images, the window and what the
// window hooks into put back afterwards.
#include "core/image.h"
#include "core/modAdjMode.h"
#include "core/modGridFlash.h"
#include "core/modMain.h"
#include "core/program.h"
#include "factory/frmMain.h"
#include "factory/frmPartFill.h"
#include "link/linkvalues.h"
#include "shell/modSoftFace.h"
#include "support/link_values.h"
#include "support/testing.h"

#include "link_bench.h"

#include "simulated_radio.h"

#include <gtest/gtest.h>

class ServiceWindow : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  radio::SimulatedRadio radio;

  void SetUp() override {
    testing_support::resetLinkValues();
    gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
    pointPorts(folder, radio.devicePath());
    gintLanguage = 3;
    modSoftFace::InitSoftFaceStr();
    gbytIicDat.fill(0);
    gbytInRamDat.fill(0);
    gbytExtRamDat.fill(0);
    modGridFlash::gbytIicDatShow.fill(0);
  }
  void TearDown() override {
    frmPartFill::unload();
    frmMain::FollowLink(false);
    frmMain::unload();
    modGridFlash::SetIicDatToFlashGridHandler({});
    modAdjMode::SetAdjDatToFaceHandler({});
    gintTmOn = 0;
    glngPartFillFirAddr = 0xC800;
    glngPartFillLastAddr = 0xFFFF;
    testing_support::resetLinkValues();
  }

  void point(int n, const QString& device) { pointPort(folder, n, device); }
  // The service window's start-up (its port, line rate and tables; the window follows the
  // link), then the window itself.
  static frmMain& startUp() {
    frmMain::StartLink();
    return frmMain::get();
  }
};
