#include "common/ui/combo_width.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "common/ui/screen_fit.h"

namespace {

QStyleOptionComboBox Option(const QComboBox* box) {
  QStyleOptionComboBox option;
  option.initFrom(box);
  option.editable = box->isEditable();
  option.frame = box->hasFrame();
  option.iconSize = box->iconSize();
  return option;
}

// The tool tips follow the box's width, text and entries.
class CutTextTips : public QObject {
 public:
  explicit CutTextTips(QComboBox* box) : QObject(box), box_(box) {
    setObjectName("cutTextTips");
    box->installEventFilter(this);
    connect(box, &QComboBox::currentTextChanged, this, &CutTextTips::ShowCurrent);
    connect(box, &QComboBox::editTextChanged, this, &CutTextTips::ShowCurrent);
    QAbstractItemModel* model = box->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &CutTextTips::Update);
    connect(model, &QAbstractItemModel::modelReset, this, &CutTextTips::Update);
    Update();
  }

  // The box as wide as its longest entry, at most `maximum` (0: what the
  // screen leaves it beside the rest of its window), now or once it is shown.
  void FitToEntries(int maximum) {
    fitMaximum_ = maximum;
    if (box_->isVisible()) Fit();
    Update();
  }

  void Update() {
    const int room = ComboTextRoom(box_);
    for (int i = 0; i < box_->count(); ++i) {
      const QString text = box_->itemText(i);
      const QVariant tip = ComboTextWidth(box_, text) > room ? QVariant(text) : QVariant();
      if (box_->itemData(i, Qt::ToolTipRole) != tip) box_->setItemData(i, tip, Qt::ToolTipRole);
    }
    ShowCurrent();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == box_ && event->type() == QEvent::Show && fitMaximum_ >= 0) Fit();
    if (watched == box_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) Update();
    return false;
  }

 private:
  void Fit() {
    int widest = 0;
    for (int i = 0; i < box_->count(); ++i) widest = std::max(widest, ComboTextWidth(box_, box_->itemText(i)));
    // The style's frame and arrow beside the text area.
    const int frame = box_->width() - ComboTextRoom(box_);
    int maximum = fitMaximum_;
    if (maximum <= 0) {
      // The box grows with its window, as far as the screen lets the window grow.
      const QWidget* window = box_->window();
      const QMargins margins = WindowFrameMargins(window);
      const int room = AvailableScreenArea(window).width() - margins.left() - margins.right();
      maximum = box_->width() + room - window->width();
    }
    box_->setMinimumWidth(std::max(box_->minimumSizeHint().width(), std::min(widest + frame, maximum)));
  }

  void ShowCurrent() {
    const QString text = box_->currentText();
    box_->setToolTip(ComboTextWidth(box_, text) > ComboTextRoom(box_) ? text : QString());
  }

  QComboBox* box_;
  int fitMaximum_ = -1;  // no fit asked for
};

}  // namespace

int ComboTextRoom(const QComboBox* box) {
  // From the box's own size: its edit field follows it only after the box
  // has handled a resize.
  QStyleOptionComboBox option = Option(box);
  int room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
  if (const QLineEdit* edit = box->lineEdit()) room -= edit->contentsMargins().left() + edit->contentsMargins().right();
  return room;
}

int ComboTextWidth(const QComboBox* box, const QString& text) {
  int margins = 2;  // the style's pixel beside the text
  if (const QLineEdit* edit = box->lineEdit()) {
    // A line edit keeps two pixels beside its text, and its margins.
    const QMargins m = edit->textMargins();
    margins = 4 + m.left() + m.right();
  } else if (!box->itemIcon(box->findText(text)).isNull()) {
    margins += box->iconSize().width() + 4;
  }
  return box->fontMetrics().horizontalAdvance(text) + margins;
}

void ShowCutTextsInToolTips(QComboBox* box) {
  if (!box->findChild<CutTextTips*>("cutTextTips", Qt::FindDirectChildrenOnly)) new CutTextTips(box);
}

void FitComboToEntries(QComboBox* box, int maximum) {
  ShowCutTextsInToolTips(box);
  box->findChild<CutTextTips*>("cutTextTips", Qt::FindDirectChildrenOnly)->FitToEntries(maximum);
}
