#pragma once
// "Debug-Informationen": the program's debug text (its build time), read-only.
#include <QDialog>
#include <string>

class CDebugDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CDebugDlg(const std::string& text, QWidget* parent = nullptr);
};
