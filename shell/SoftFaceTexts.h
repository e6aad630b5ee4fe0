#pragma once
// The texts of the UI text table, one list per language (SoftFaceSimplified.cpp,
// SoftFaceTraditional.cpp, SoftFaceEnglish.cpp). Each list gives the entries that carry a text,
// as UTF-8, in index order; all three give the same indices.
#include <span>

namespace modSoftFace {

struct SoftFaceText {
  int index;
  const char* text;
};

std::span<const SoftFaceText> SimplifiedChineseTexts();
std::span<const SoftFaceText> TraditionalChineseTexts();
std::span<const SoftFaceText> EnglishTexts();

}  // namespace modSoftFace
