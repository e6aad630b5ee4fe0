#pragma once
// Data files: the radio's data regions of the memory image saved to and loaded from a file of
// exactly 12,800 bytes. One format serves the user's *.Kmr4 files, the template dhcpqec.def, the
// factory defaults DefRadioSet.def and the alignment window's factory data files.
//
// The file stores 11,264 payload bytes, image 0xC800..0xEFFF then 0xF800..0xFBFF, scrambled pair
// by pair with three byte permutations that are drawn afresh at every save and stored in the
// file itself (so two saves of one image differ, and both load alike). This only obscures the
// bytes: anybody with the file can read them back. There is no header, size field or checksum,
// and there must never be one: files of the radio's earlier programs load the same way.
//
// Neither procedure traps a failure: it throws platform::RuntimeError and the caller's error
// trap reports it.
#include <QString>

#include <functional>

namespace modAdjMode {

inline constexpr int kDatFileSize = 12800;

// Loads the data file at path into image 0xC800..0xEFFF and 0xF800..0xFBFF, then tells the Flash
// grid that 0xC800..0xFBFF changed and refreshes the factory pages (AdjDatToFace). The file is
// opened for reading only; a file longer than 12,800 bytes loads its first 12,800. A missing or
// unreadable file, one that is not a regular file (a FIFO, a device, a folder) or one shorter
// than 12,800 bytes throws and leaves the image unchanged (the callers then show UI text 83,
// "Wrong file type!"). The other image bytes are never touched.
void ReadDatFile(const QString& path);

// Saves the two data regions of the image as a data file at path: exactly 12,800 bytes, saved
// whole or not at all (platform::files::saveWhole), so a failed save, a full disk included,
// leaves an existing file as it was; a path that is not a regular file is refused. A new file is readable by its owner only (it holds the radio's
// passwords); an existing file keeps its permissions. Throws when the file cannot be written.
void WriteDatFile(const QString& path);

// Refreshes the factory pages from the image after a data file was loaded. Does nothing while
// the factory display is off (gintTmOn is 0); while it is on, runs the handler that the factory
// pages set (nothing when none is set).
void AdjDatToFace();

// Sets what AdjDatToFace runs while the factory display is on; an empty handler sets it back to
// nothing.
void SetAdjDatToFaceHandler(std::function<void()> handler);

}  // namespace modAdjMode
