// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up benchmark: a window with as many controls as
// Zelmo's main window (a menu bar with one menu and two items, three frames,
// fourteen labels, ten text boxes, five buttons), built from Qt's defaults alone:
// no style of its own, no texts, icon, palette, font or files. What Zelmo takes
// beyond it to show its window is what the benchmark reports.
#include <QApplication>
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

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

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
    window.show();
    return QApplication::exec();
}
