#include "shell/modSoftFace.h"

#include "core/program.h"
#include "shell/SoftFaceTexts.h"

namespace modSoftFace {

void InitSoftFaceStr() {
  gintLanguage = static_cast<std::int16_t>(languageOrEnglish());
  const std::span<const SoftFaceText> texts = gintLanguage == 1   ? SimplifiedChineseTexts()
                                              : gintLanguage == 2 ? TraditionalChineseTexts()
                                                                  : EnglishTexts();
  for (QString& entry : gstrSoftFace) entry.clear();
  for (const SoftFaceText& t : texts) {
    gstrSoftFace.at(static_cast<std::size_t>(t.index)) = QString::fromUtf8(t.text);
  }
}

}  // namespace modSoftFace
