#include "shell/modSoftFace.h"

#include "core/program.h"
#include "shell/SoftFaceTexts.h"

namespace modSoftFace {

void InitSoftFaceStr() {
  gintLanguage = static_cast<std::int16_t>(languageOrEnglish());
  // Rows the table lacks stay empty instead of keeping an earlier language's text.
  for (QString& entry : gstrSoftFace) entry.clear();
  for (const SoftFaceRow& row : SoftFaceRows()) {
    const char* text = gintLanguage == 1 ? row.simplified : gintLanguage == 2 ? row.traditional : row.english;
    gstrSoftFace.at(static_cast<std::size_t>(row.index)) = QString::fromUtf8(text);
  }
}

}  // namespace modSoftFace
