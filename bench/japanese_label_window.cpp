// A yardstick between the bare window and sorami: the same empty window
// with one label in the Japanese UI font, so the font system's own start-up
// (font configuration, font file, shaping) is in the figure.
#include "first_paint_exit.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(815, 540);
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(11);
    window.setFont(font);
    auto *label = new QLabel(QStringLiteral("必要採光面積(㎡)=床面積(㎡)×割合<>採光面積∑→判定"), &window);
    label->move(5, 377);
    bench::ExitAfterFirstPaint(window);
    window.show();
    return app.exec();
}
