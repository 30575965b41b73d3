#include "platform/qt/TextEdits.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class WholeCharacters : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& pos) const override {
    for (qsizetype i = 0; i < input.size();) {
      const bool pair = input[i].isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate();
      if (pair) {
        i += 2;
      } else if (input[i].isSurrogate()) {
        input.remove(i, 1);
        if (pos > i) --pos;
      } else {
        ++i;
      }
    }
    return Acceptable;
  }
};

}  // namespace

void KeepWholeCharacters(QLineEdit* edit) { edit->setValidator(new WholeCharacters(edit)); }
