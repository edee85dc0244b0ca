// Lists and sorts 10,000 rows in a CPersListCtrl the way the lab-number list
// does (texts and sort keys built from Windows-1252 records on demand) and
// prints how long each step takes. Run: pers_list_bench [rows]
#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "common/ui/pers_list_ctrl.h"
#include "platform/qt/text_convert.h"

namespace {

struct Row {
  std::string year, number, date, material;
};

class RecordModel : public QAbstractTableModel {
 public:
  explicit RecordModel(std::vector<Row> rows) : rows_(std::move(rows)) {}
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  int columnCount(const QModelIndex& = {}) const override { return 4; }
  QVariant data(const QModelIndex& index, int role) const override {
    const Row& row = rows_[index.row()];
    if (role == Qt::DisplayRole) {
      switch (index.column()) {
        case 0:
          return platform::ToQString(row.year + "/" + row.number);
        case 1:
          return platform::ToQString(row.date);
        case 2:
          return platform::ToQString(row.material);
        default:
          return QString();
      }
    }
    if (role == CPersListCtrl::kSortKeyRole) {
      switch (index.column()) {
        case 0:
          return platform::ToQString(row.year + row.number);
        case 1:
          return platform::ToQString(row.date);
        case 2:
          return platform::ToQString(row.material);
        default:
          return QVariant();
      }
    }
    return QVariant();
  }

 private:
  std::vector<Row> rows_;
};

double Milliseconds(QElapsedTimer& timer) {
  double ms = timer.nsecsElapsed() / 1e6;
  timer.restart();
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
  const char* materials[] = {"Kies 0/32", "Sand 0/2", "Splitt 2/5", "Schotter 32/56", "Frostschutz 0/45"};
  std::vector<Row> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back({std::to_string(20 + i % 5), std::to_string(100000 + (i * 7919) % count),
                    "2024" + std::to_string(10 + i % 3) + std::to_string(10 + i % 18), materials[i % 5]});

  QElapsedTimer timer;
  timer.start();
  RecordModel model(std::move(rows));
  CPersListCtrl list;
  list.resize(900, 600);
  list.SetSourceModel(&model);
  list.show();
  QApplication::processEvents();
  std::printf("%d rows listed and shown: %.1f ms\n", count, Milliseconds(timer));
  for (int column : {0, 2, 1}) {
    list.SortByColumn(column, true);
    QApplication::processEvents();
    std::printf("sorted by column %d ascending: %.1f ms\n", column, Milliseconds(timer));
    list.SortByColumn(column, false);
    QApplication::processEvents();
    std::printf("sorted by column %d descending: %.1f ms\n", column, Milliseconds(timer));
  }
  return 0;
}
