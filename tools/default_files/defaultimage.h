#pragma once
// The default image: what a fresh set of radio data holds. The template dhcpqec.def (loaded at
// start-up, by New and by every band preset) and the factory defaults DefRadioSet.def ("Restore
// Default Setting") are this image saved as data files. defaultimage.cpp documents every byte.
#include "core/image.h"

namespace default_files {

// The whole 64 KB image; only its data regions (0xC800..0xEFFF, 0xF800..0xFBFF) reach the files.
IicImage defaultImage();

}  // namespace default_files
