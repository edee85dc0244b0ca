#pragma once
// The list of the category dialogs: one entry per line, "category|
// requirement" with caption tags and operator prefixes, drawn as the
// category with its lowered and raised parts and the requirement in a
// column of its own (DrawKategorieEintrag). The items' texts are the entries
// as they are; the requirement column starts after the widest category of
// the list.
#include <QListWidget>
#include <string>
#include <vector>

class CKategorieListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit CKategorieListBox(QWidget* parent = nullptr);

  void SetEintraege(const std::vector<std::string>& eintraege);
  // The row to show as chosen; -1 for none.
  void ChooseZeile(int row);
  // Where the requirement column starts, from the item's left edge.
  double Tab() const { return tab_; }

  QSize sizeHint() const override;

 private:
  class Delegate;
  double tab_ = 0;
  int breite_ = 0;  // of the widest entry as drawn
};
