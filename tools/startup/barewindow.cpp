// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up benchmark: a window with as many controls as
// Zelmo's main window (a menu bar with one menu and two items, three frames,
// fourteen labels, ten text boxes, five buttons), built from Qt's defaults alone:
// no style of its own, no texts, icon, palette, font or files. What Zelmo takes
// beyond it to show its window is what the benchmark reports.
//
//   bare-window           Qt's default font throughout
//   bare-window --faces   Zelmo's faces and sizes where Zelmo has them, each one
//                         measured before the window shows as Zelmo's are: what
//                         of Zelmo's start its typography alone accounts for
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

// A frame holding the given number of labels and text boxes, in rows.
QGroupBox* addFrame(QWidget* parent, QRect geometry, int labels, int boxes)
{
    auto* frame = new QGroupBox(QStringLiteral("Frame"), parent);
    frame->setGeometry(geometry);
    for (int i = 0; i < labels; ++i)
        (new QLabel(QStringLiteral("Label"), frame))
            ->setGeometry(10 + 50 * (i % 4), 18 + 24 * (i / 4), 48, 18);
    for (int i = 0; i < boxes; ++i)
        (new QLineEdit(frame))->setGeometry(10 + 70 * (i % 3), 60 + 22 * (i / 3), 66, 20);
    return frame;
}

QFont face(const QString& family, qreal points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Zelmo's typography, given to the window built: the window in 8.25 point sans,
// the title in 18 point bold serif, the last four boxes in 9.75 point, the frames'
// captions measured in bold and one heading shrunk to 7.5 points after measuring.
void useZelmoFaces(QMainWindow& window)
{
    const QFont sans = face(QStringLiteral("Liberation Sans"), 8.25);
    window.setFont(sans);
    window.findChildren<QLabel*>()[1]->setFont(face(QStringLiteral("Liberation Serif"), 18, true));
    const QList<QLineEdit*> boxes = window.findChildren<QLineEdit*>();
    for (qsizetype i = 6; i < boxes.size(); ++i)
        boxes[i]->setFont(face(QStringLiteral("Liberation Sans"), 9.75));
    const QFontMetrics bold(face(QStringLiteral("Liberation Sans"), 8.25, true));
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>())
        (void)bold.horizontalAdvance(frame->title());
    QLabel* heading = window.findChildren<QLabel*>()[4];
    (void)QFontMetrics(sans).horizontalAdvance(heading->text());
    heading->setFont(face(QStringLiteral("Liberation Sans"), 7.5));
    (void)heading->fontMetrics().horizontalAdvance(heading->text());
}

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool zelmoFaces = QApplication::arguments().contains(QStringLiteral("--faces"));

    QMainWindow window;
    auto* client = new QWidget(&window);
    client->setFixedSize(453, 228);
    window.setCentralWidget(client);

    auto* picture = new QLabel(client);
    picture->setGeometry(408, 4, 41, 41);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    (new QLabel(QStringLiteral("Title"), client))->setGeometry(74, 10, 321, 27);
    (new QPushButton(QStringLiteral("Button"), client))->setGeometry(6, 14, 57, 21);
    addFrame(client, QRect(12, 48, 213, 91), 5, 6);
    addFrame(client, QRect(232, 48, 213, 91), 3, 2);
    addFrame(client, QRect(10, 166, 435, 53), 4, 2);
    for (int i = 0; i < 4; ++i)
        (new QPushButton(QStringLiteral("Button"), client))
            ->setGeometry(12 + 110 * i, 142, 100, 21);

    window.menuBar()->addMenu(QStringLiteral("Menu"))->addAction(QStringLiteral("Item"));
    window.menuBar()->addAction(QStringLiteral("Item"));
    window.menuBar()->addAction(QStringLiteral("Item"));
    if (zelmoFaces)
        useZelmoFaces(window);
    window.show();
    return QApplication::exec();
}
