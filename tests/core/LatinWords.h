#pragma once
// What the tests of the program's reasons share: the words of Latin letters
// in a text, none of which may reach a Japanese message but a name the
// message keeps (CUPS, PDF) or a code's own name.
#include <string>
#include <string_view>
#include <vector>

// The runs of ASCII letters, digits, "_" and "-" in text (UTF-8) that hold
// a letter.
inline std::vector<std::string> LatinWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool letter = false;
  const auto endWord = [&] {
    if (letter) words.push_back(word);
    word.clear();
    letter = false;
  };
  for (const char c : text) {
    const bool isLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (isLetter || (c >= '0' && c <= '9') || c == '_' || c == '-') {
      word += c;
      letter = letter || isLetter;
    } else {
      endWord();
    }
  }
  endWord();
  return words;
}
