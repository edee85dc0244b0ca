#include "veri/specs/ui/edit_text_cr.h"

#include <QPlainTextEdit>

#include "platform/qt/text_convert.h"
#include "veri/specs/anforderung_text.h"

std::string GetEditTextCr(const QPlainTextEdit& edit) {
  std::vector<std::string> lines;
  for (const QString& line : edit.toPlainText().split(QLatin1Char('\n'))) lines.push_back(platform::ToCp1252(line));
  return GetEditTextCr(lines);
}
