#include "veri/workspace/ui/verteiler_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"

namespace {

constexpr std::array<const char*, kVerteilerSpalten> kObenIds{"1032", "1054", "1060", "1062", "1064",
                                                              "1066", "1068", "1070", "1072", "1074"};
constexpr std::array<const char*, kVerteilerSpalten> kUntenIds{"1033", "1055", "1061", "1063", "1065",
                                                               "1067", "1069", "1071", "1073", "1075"};

QLabel* Hinweis(const char* id, const char* utf8, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(utf8), parent);
  label->setObjectName(id);
  label->setWordWrap(true);
  return label;
}

}  // namespace

const char* CVerteilerDlg::ObenId(int n) {
  return kObenIds.at(static_cast<size_t>(n));
}

const char* CVerteilerDlg::UntenId(int n) {
  return kUntenIds.at(static_cast<size_t>(n));
}

CVerteilerDlg::CVerteilerDlg(bool werkModus, const std::string& tabelle, QWidget* parent)
    : QDialog(parent), tabelle_(tabelle) {
  setObjectName("140");
  setWindowTitle("Verteiler");
  auto* werk = Hinweis("1045",
                       "Vorbelegung für die Verteilertabelle auf dem Prüfberichtsdeckblatt. Kann für jeden "
                       "Prüfbericht überschrieben werden.",
                       this);
  auto* zeugnis = Hinweis("1046", "Verteilertabelle auf dem Prüfberichtsdeckblatt", this);
  werk->setVisible(werkModus);
  zeugnis->setVisible(!werkModus);

  // Columns 1 to 5 above, 6 to 10 below; each column its upper entry over
  // its lower entry.
  auto* grid = new QGridLayout;
  const VerteilerTabelle spalten = ParseVerteiler(tabelle);
  for (int n = 0; n < kVerteilerSpalten; ++n) {
    const int block = n / 5;
    const auto i = static_cast<size_t>(n);
    oben_[i] = new QLineEdit(platform::ToQString(spalten[i].oben), this);
    oben_[i]->setObjectName(kObenIds[i]);
    unten_[i] = new QLineEdit(platform::ToQString(spalten[i].unten), this);
    unten_[i]->setObjectName(kUntenIds[i]);
    grid->addWidget(oben_[i], block * 3, n % 5);
    grid->addWidget(unten_[i], block * 3 + 1, n % 5);
  }
  grid->setRowMinimumHeight(2, 12);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(werk);
  layout->addWidget(zeugnis);
  layout->addLayout(grid);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeForFont(this, 120, 16);
}

void CVerteilerDlg::accept() {
  VerteilerTabelle spalten;
  for (size_t i = 0; i < spalten.size(); ++i)
    spalten[i] = {platform::ToCp1252(oben_[i]->text()), platform::ToCp1252(unten_[i]->text())};
  tabelle_ = FormatVerteiler(spalten);
  QDialog::accept();
}
