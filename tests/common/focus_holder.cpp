// Another program on the desktop: a window with a field that has the focus,
// where the user types while a program of ours waits with a message. What
// reaches the field goes to the file named by the first argument.
#include <QApplication>
#include <QFile>
#include <QLineEdit>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLineEdit field;
  field.setObjectName("feld");
  field.setWindowTitle("Andere Anwendung");
  field.resize(480, 120);
  const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  QObject::connect(&field, &QLineEdit::textChanged, [file](const QString& text) {
    QFile out(file);
    if (!file.isEmpty() && out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(text.toUtf8());
  });
  field.show();
  field.activateWindow();
  return app.exec();
}
