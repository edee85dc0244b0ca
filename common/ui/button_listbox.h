#pragma once
// CButtonListbox: the status tile list box. Each item is a "|" record of
// which field 4 is shown, and carries a status code (common/status_tile.h)
// as its item data; items are painted as raised tiles with a coloured status
// square, and the tile under the mouse lights up (status -1 never does). The
// selection is not drawn, the keyboard focus is: the current tile of the list
// that has the focus is framed. The owning dialog opens an entry when the
// current row changes (currentRowChanged).
#include <QListWidget>
#include <string>

class CButtonListbox : public QListWidget {
  Q_OBJECT

 public:
  explicit CButtonListbox(QWidget* parent = nullptr);

  // Appends an item (Windows-1252 record text) with status 9 (no result); returns its index.
  int AddString(const std::string& text, int status = 9);
  void SetItemData(int index, int status);
  int GetItemData(int index) const;
  std::string GetText(int index) const;
  int GetCount() const { return count(); }
  void ResetContent() { clear(); }
  int GetCurSel() const { return currentRow(); }
  void SetCurSel(int index) { setCurrentRow(index); }

  // The item last found under the mouse; -1 until the mouse moved over the list.
  int HoverIndex() const { return hoverIndex_; }
  int ItemHeight() const;
  // The width that shows every item's text whole beside the scroll bar.
  int WidthForItems() const;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // The item nearest to the point: below the last item, the last one.
  int ItemNearest(const QPoint& point) const;

  int hoverIndex_ = -1;
};
