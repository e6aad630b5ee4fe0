#pragma once
// The channel window as a started program shows it, for the benchmarks: the shipped settings
// file and template in a program folder of the benchmark's own, the UI texts of the language,
// the window set up (band preset and template loaded) and shown.
#include "core/program.h"
#include "editor/frmChMem.h"
#include "shell/modSoftFace.h"
#include "support/testing.h"

#include <QApplication>

#include <cstdio>

inline frmChMem* showChannelWindow(const testing_support::ProgramFolder& folder, int language) {
  if (!folder.ship(QStringLiteral("dravenk.def")) || !folder.ship(QStringLiteral("dhcpqec.def"))) {
    std::fprintf(stderr, "dravenk.def or dhcpqec.def not found beside the program\n");
    return nullptr;
  }
  gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
  gintLanguage = static_cast<std::int16_t>(language);
  modSoftFace::InitSoftFaceStr();
  frmChMem& w = frmChMem::get();
  w.InitChMem();
  w.show();
  QApplication::processEvents();
  return &w;
}
