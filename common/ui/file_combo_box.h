#pragma once
// CFileComboBox: an editable combo box that offers the entries of one section
// of an extensible list file (common/list_file.h) and stores a newly typed
// text in that section. An entry longer than kMaxShownChars (a damaged file)
// is not offered.
#include <QComboBox>
#include <string>

class CFileComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CFileComboBox(QWidget* parent = nullptr);

  // Adds the section's entries that the box does not offer yet (letters
  // compared without case). False when the file cannot be read.
  bool LoadSection(const std::string& filePath, const std::string& section);
  // Stores the typed text in the section when it is new. True only when it
  // went into an existing section; a failed write is reported to the user.
  // The box itself is not changed.
  bool AddEntry(const std::string& filePath, const std::string& section);

  std::string Text() const;
  void SetText(const std::string& text);

 private:
  std::vector<std::string> Items() const;
};
