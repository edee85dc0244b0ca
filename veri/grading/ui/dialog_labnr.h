#pragma once
// The common base of the test dialogs that the lab-number dialog opens from
// its property buttons (grain-size distribution, geometric properties): a
// read-only dialog only shows its values (its OK button is disabled and
// Enter does not confirm it), and a dialog of a test id above 0 carries the
// test's title with the lab number's caption.
#include <QDialog>
#include <string>

class QPushButton;

class CDialogLabNr : public QDialog {
  Q_OBJECT

 public:
  CDialogLabNr(int testId, bool readOnly, QWidget* parent = nullptr);

  bool IsReadOnly() const { return readOnly_; }
  int TestId() const { return testId_; }

  void accept() override;

 protected:
  // The derived dialog's start calls it once its OK button ("1") exists,
  // with the lab-number dialog's caption for the title.
  void InitDialogLabNr(const std::string& laborNrCaption);

 private:
  int testId_;
  bool readOnly_;
};
