#pragma once
// The refresh of the whole channel page from the image, and the channel grid's rows.
#include <QColor>
#include <QString>

#include <cstdint>

namespace platform {
class Grid;
}

// Colour numbers held as text (blue*65536 + green*256 + red), set by the start-up:
extern QString gstrDefColor;       // text colour of emptied channel cells (key DefColor)
extern QString gstrFreBandColor0;  // frequencies inside band 0's accepted range
extern QString gstrFreBandColor1;  // all other frequencies
// The channel grid's background and selection colours as the window's set-up found them
// (colour numbers); the interface lock swaps them.
extern std::int64_t glngChGridBackColor;
extern std::int64_t glngChGridSelColor;
// -1 while the option controls are loaded from the image (their handlers then do nothing).
extern std::int16_t gintOptLoading;

namespace modChMem {

// Bands, channel rows and every option control, from the image.
void SoftDisplay();
// Decodes the image into the table and shows rows 1..gintChCnt; the current cell moves once,
// to the TX cell of the last channel shown (it stays when no channel is shown).
void ShowChTblGrid();
void ChParaShow(int channel);   // option columns and the name
void RxFreShow(int channel);    // column 1 and its colour
void TxFreShow(int channel);    // column 2 and its colour
void CtdcsDecShow(int channel); // column 3
void CtdcsEncShow(int channel); // column 4

// A frequency in 10 Hz units as its shortest MHz text: 40012500 gives "400.125".
QString FreText(std::int32_t units);
// The colour of a colour number held as text (gstrDefColor and the like); the grid's own
// text colour when the text holds no number.
QColor CellColor(const QString& number, const platform::Grid& grid);
// The text colour of a frequency cell: gstrFreBandColor0 inside band 0's accepted range,
// gstrFreBandColor1 otherwise.
QColor FreColor(std::int32_t units, const platform::Grid& grid);

}  // namespace modChMem
