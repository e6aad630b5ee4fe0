#pragma once
// The template dhcpqec.def of the program folder: what start-up, New and the band presets load
// into the memory image.
#include <QString>

namespace modTemplate {

// The template's path (in the program folder).
QString TemplateFile();

// Reads the template into the image; false (reported) when it cannot be read, the image then
// unchanged.
bool InitTempArray();

// Reloads the template over the image, keeping the band limits and the model index (image
// 0xE700..0xE710), hides the channel grid's tone combo and redraws the channel page. False when
// the template could not be read (the image then unchanged).
bool NewFileSol();

}  // namespace modTemplate
