// Writes the folding tables (fold_table.h) for builds without ICU, by asking ICU the same
// questions fold_text_icu.cpp asks it, code point by code point:
//   fold_table_gen OUTPUT.cpp
// Run by the native build; the page's build compiles what it wrote.
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/uclean.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fold_table.h"

namespace {

// What word lists carry: ASCII (for its traits), the Latin letters and their combining
// marks, general punctuation, super- and subscripts, currency signs, letter-like signs,
// number forms, arrows and mathematical signs, enclosed numbers and letters, the rarer
// Latin extensions, CJK punctuation, ligatures, variation selectors, small and vertical
// forms, and fullwidth and halfwidth forms (typed through an input method for Japanese or
// Chinese). Squared units and the like, beyond these, stay as they are.
using fold_table::Range;
constexpr Range kCovered[] = {
    {0x0020, 0x007E}, {0x00A0, 0x036F}, {0x1AB0, 0x1AFF}, {0x1D00, 0x1EFF}, {0x2000, 0x22FF},
    {0x2460, 0x24FF}, {0x2C60, 0x2C7F}, {0x3000, 0x303F}, {0xA720, 0xA7FF}, {0xAB30, 0xAB6F},
    {0xFB00, 0xFB06}, {0xFE00, 0xFE6F}, {0xFF01, 0xFFEE},
};

// A mark that composes with no letter, to see whether a letter drops marks after it.
constexpr UChar32 kLoneMark = 0x0335;

class Folder {
 public:
  explicit Folder(const char* rules) {
    UErrorCode status = U_ZERO_ERROR;
    folder_.reset(icu::Transliterator::createInstance(icu::UnicodeString(rules, -1, US_INV),
                                                      UTRANS_FORWARD, status));
    if (U_FAILURE(status)) {
      std::cerr << "fold_table_gen: ICU has no " << rules << ": " << u_errorName(status) << "\n";
      std::exit(1);
    }
  }
  std::string operator()(icu::UnicodeString text) const {
    folder_->transliterate(text);
    std::string folded;
    text.toUTF8String(folded);
    return folded;
  }

 private:
  std::unique_ptr<icu::Transliterator> folder_;
};

std::string Utf8(UChar32 c) {
  std::string text;
  icu::UnicodeString(c).toUTF8String(text);
  return text;
}

// Every spelling once, in one string.
class SpellingText {
 public:
  std::pair<int, int> Add(const std::string& spelling) {
    auto found = at_.find(spelling);
    if (found == at_.end()) {
      found = at_.emplace(spelling, static_cast<int>(text_.size())).first;
      text_ += spelling;
    }
    if (text_.size() > 0xFFFF || spelling.size() > 0xFF) {
      std::cerr << "fold_table_gen: the spellings no longer fit the table's fields\n";
      std::exit(1);
    }
    return {found->second, static_cast<int>(spelling.size())};
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::map<std::string, int> at_;
};

std::string CString(const std::string& bytes) {
  std::ostringstream out;
  out << '"';
  for (const unsigned char c : bytes) {
    if (c == '"' || c == '\\') {
      out << '\\' << c;
    } else if (c >= 0x20 && c < 0x7F && c != '?') {  // no trigraphs
      out << c;
    } else {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      out << octal;
    }
  }
  out << '"';
  return out.str();
}

std::string Hex(UChar32 c) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(c));
  return text;
}

void WriteRespellings(std::ostream& out, const char* name,
                      const std::vector<std::pair<UChar32, std::pair<int, int>>>& list) {
  out << "constexpr Respelling " << name << "[] = {\n";
  for (const auto& [c, spelling] : list) {
    out << "    {" << Hex(c) << ", " << spelling.first << ", " << spelling.second << "},\n";
  }
  if (list.empty()) out << "    {0, 0, 0},\n";  // no empty arrays in C++
  out << "};\n";
}

int WriteTables(const char* path) {
  const Folder latin("NFC; Latin-ASCII");
  const Folder german("NFC; de-ASCII");
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return 1;

  SpellingText text;
  std::ostringstream letters;
  std::ostringstream marks;
  std::ostringstream decompositions;
  std::vector<std::pair<UChar32, std::pair<int, int>>> beforeLowercase, germanOwn,
      germanBeforeLowercase;
  int letterCount = 0;
  for (const Range& range : kCovered) {
    for (UChar32 c = range.first; c <= range.last; ++c) {
      const icu::UnicodeString alone(c);
      const std::string self = Utf8(c);
      const std::string spelled = latin(alone);
      const std::string spelledBeforeLowercase =
          latin(icu::UnicodeString(alone).append(UChar32{'a'}));
      const std::string spelledGerman = german(alone);
      const std::string spelledGermanBeforeLowercase =
          german(icu::UnicodeString(alone).append(UChar32{'a'}));

      std::uint8_t traits = 0;
      if (spelled != self) traits |= fold_table::kSpelled;
      if (u_hasBinaryProperty(c, UCHAR_LOWERCASE)) traits |= fold_table::kLowercase;
      const bool mark = u_getCombiningClass(c) != 0 || u_charType(c) == U_NON_SPACING_MARK;
      if (mark && latin(icu::UnicodeString(UChar32{'a'}).append(c)) == "a") {
        traits |= fold_table::kDroppedMark;
      } else if (!mark && latin(icu::UnicodeString(alone).append(kLoneMark)) == spelled) {
        traits |= fold_table::kTakesMarks;
      }
      if (traits != 0) {
        const auto [at, length] = text.Add((traits & fold_table::kSpelled) ? spelled : "");
        letters << "    {" << Hex(c) << ", " << at << ", " << length << ", " << int{traits}
                << "},\n";
        ++letterCount;
      }
      if (const int combiningClass = u_getCombiningClass(c); combiningClass != 0) {
        marks << "    {" << Hex(c) << ", " << combiningClass << "},\n";
      }
      // The context: what "a" after it shows about a spelling before lower case.
      for (const std::string* withA : {&spelledBeforeLowercase, &spelledGermanBeforeLowercase}) {
        if (withA->empty() || withA->back() != 'a') {
          std::cerr << "fold_table_gen: ICU spells " << Hex(c) << " with a letter after it as "
                    << *withA << ", which the tables cannot say\n";
          return 1;
        }
      }
      if (spelledBeforeLowercase != spelled + "a") {
        beforeLowercase.emplace_back(
            c, text.Add(spelledBeforeLowercase.substr(0, spelledBeforeLowercase.size() - 1)));
      }
      if (spelledGerman != spelled || spelledGermanBeforeLowercase != spelledBeforeLowercase) {
        germanOwn.emplace_back(c, text.Add(spelledGerman));
      }
      if (spelledGermanBeforeLowercase != spelledGerman + "a") {
        germanBeforeLowercase.emplace_back(c, text.Add(spelledGermanBeforeLowercase.substr(
                                                  0, spelledGermanBeforeLowercase.size() - 1)));
      }

      icu::UnicodeString parts;
      if (nfc->getRawDecomposition(c, parts)) {
        const UChar32 first = parts.char32At(0);
        const int32_t next = parts.moveIndex32(0, 1);
        const UChar32 second = next < parts.length() ? parts.char32At(next) : 0;
        if (first > 0xFFFF || second > 0xFFFF) continue;  // none in the covered ranges
        const bool composes = second != 0 && nfc->composePair(first, second) == c;
        decompositions << "    {" << Hex(c) << ", " << Hex(first) << ", " << Hex(second) << ", "
                       << (composes ? "true" : "false") << "},\n";
      }
    }
  }

  // Writing systems: runs of one script over every code point, where Latin, the common
  // and the inherited count as none.
  std::vector<std::string> names{""};
  std::ostringstream starts, scripts;
  int lastName = -1;
  int runCount = 0;
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    UErrorCode scriptStatus = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &scriptStatus);
    int name = 0;
    if (U_SUCCESS(scriptStatus) && script != USCRIPT_LATIN && script != USCRIPT_COMMON &&
        script != USCRIPT_INHERITED && script != USCRIPT_UNKNOWN) {
      const std::string scriptName = uscript_getName(script);
      name = static_cast<int>(std::find(names.begin(), names.end(), scriptName) - names.begin());
      if (name == static_cast<int>(names.size())) names.push_back(scriptName);
    }
    if (name == lastName) continue;
    lastName = name;
    starts << Hex(c) << ",";
    scripts << name << ",";
    if (++runCount % 8 == 0) {
      starts << "\n   ";
      scripts << "\n   ";
    }
  }

  std::ostringstream out;
  out << "// Written by fold_table_gen from ICU " << U_ICU_VERSION
      << " when the game was built.\n"
         "#include \"fold_table.h\"\n\n"
         "namespace fold_table {\nnamespace {\n\n"
         "constexpr Range kCovered[] = {";
  for (const Range& range : kCovered) {
    out << "\n    {" << Hex(range.first) << ", " << Hex(range.last) << "},";
  }
  out << "\n};\nconstexpr Letter kLetters[] = {\n" << letters.str() << "};\n";
  out << "constexpr Mark kMarks[] = {\n" << marks.str() << "};\n";
  WriteRespellings(out, "kBeforeLowercase", beforeLowercase);
  WriteRespellings(out, "kGerman", germanOwn);
  WriteRespellings(out, "kGermanBeforeLowercase", germanBeforeLowercase);
  out << "constexpr Decomposition kDecompositions[] = {\n" << decompositions.str() << "};\n";
  out << "constexpr char32_t kScriptStarts[] = {\n    " << starts.str() << "\n};\n";
  out << "constexpr std::uint8_t kScriptOfRun[] = {\n    " << scripts.str() << "\n};\n";
  out << "constexpr const char* kScriptNames[] = {";
  for (const std::string& name : names) out << CString(name) << ", ";
  out << "};\n";
  out << "constexpr char kText[] =";
  const std::string& all = text.Text();
  for (std::size_t at = 0; at < all.size(); at += 60)
    out << "\n    " << CString(all.substr(at, 60));
  if (all.empty()) out << " \"\"";
  out << ";\n\n}  // namespace\n\n";
  auto span = [&out](const char* name, std::size_t count) {
    out << "    std::span(" << name << ", std::size_t{" << count << "}),\n";
  };
  out << "const Tables kTables = {\n    kCovered,\n";
  span("kLetters", static_cast<std::size_t>(letterCount));
  out << "    kMarks,\n";
  span("kBeforeLowercase", beforeLowercase.size());
  span("kGerman", germanOwn.size());
  span("kGermanBeforeLowercase", germanBeforeLowercase.size());
  out << "    kDecompositions,\n    kScriptStarts,\n    kScriptOfRun,\n    kScriptNames,\n"
      << "    kText,\n    \"" << U_ICU_VERSION << "\",\n};\n\n}  // namespace fold_table\n";

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << out.str();
  return file.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fold_table_gen OUTPUT.cpp\n";
    return 2;
  }
  const int status = WriteTables(argv[1]);
  u_cleanup();  // ICU's caches, which a leak check would count
  return status;
}
