#include "common/dialog_helpers.h"

#include <algorithm>
#include <optional>

#include "common/record_string.h"
#include "platform/system_info.h"

bool GetEditorOverride(std::string& editor) {
  const std::optional<std::string> value = platform::Environment(kEditorVariable);
  editor = value.value_or("");
  return value.has_value();
}

std::vector<std::string> SplitCommandWords(std::string_view command) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (char c : command) {
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        word += c;
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else if (c == '"' || c == '\'') {
      quote = c;
      inWord = true;  // "" is an empty word of its own
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

std::vector<std::string> EditorCall(std::string_view editorCommand, const std::string& path) {
  auto argv = SplitCommandWords(editorCommand);
  if (argv.empty() || argv[0].empty()) return {};
  argv.push_back(path);
  return argv;
}

std::string FolderOfFile(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return path.substr(0, slash + 1);
}

std::vector<std::optional<int>> ColumnWidthsFromText(std::string_view widths, int columnCount, int minimum) {
  std::vector<std::optional<int>> result;
  for (int i = 0; i < columnCount; ++i) {
    std::string field = GetField(widths, ';', i);
    if (field.empty())
      result.push_back(std::nullopt);
    else
      result.push_back(std::max(TextToInt(field), minimum));
  }
  return result;
}

std::string ColumnWidthsToText(const std::vector<int>& widths) {
  std::string text;
  for (int width : widths) text += std::to_string(width) + ";";
  return text;
}
