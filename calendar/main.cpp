// Quillmere2: the solunar fishing calendar.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QMessageBox::information(nullptr, "Quillmere2", "The calendar window is not built yet.");
  return 0;
}
