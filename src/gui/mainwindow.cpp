// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "Zelmo": its controls at their places, the text boxes' changes and
// the buttons forwarded to ZelmoForm, and the help and About windows opened on
// request. How controls are placed, and which keys reach a text box, are the
// business of formlayout and keyfilter.

#include "gui/mainwindow.h"

#include "core/entryrules.h"
#include "core/spokennames.h"
#include "gui/aboutwindow.h"
#include "gui/desktop/windowfront.h"
#include "gui/desktophost.h"
#include "gui/formlayout.h"
#include "gui/globeicon.h"
#include "gui/helpwindow.h"
#include "gui/keyfilter.h"
#include "gui/pamimage.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

#include <vector>

namespace {

const QColor darkRed(192, 0, 0);
const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);

// Every text box, in the order of Field.
std::vector<Field> everyField()
{
    const QMetaEnum fields = QMetaEnum::fromType<Field>();
    std::vector<Field> list;
    list.reserve(static_cast<std::size_t>(fields.keyCount()));
    for (int i = 0; i < fields.keyCount(); ++i)
        list.push_back(static_cast<Field>(fields.value(i)));
    return list;
}

// Alt pressed and released alone puts the menu bar in Qt's keyboard navigation,
// its first item highlighted; F10 goes the same way, and leaves it again, as Alt
// does. The menu bar watches its window for these two events. (An Alt key event
// counts Alt among its modifiers by itself.)
void toggleMenuBarKeyboardNavigation(QMenuBar& bar)
{
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(bar.window(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(bar.window(), &release);
}

}

namespace {

// The desktop's own beep, message box and focus, for a window whose caller brings
// no host of its own.
std::unique_ptr<FormHost> desktopHost(MainWindow& window)
{
    const auto widgets = [&window](Control control) { return window.widget(control); };
    return std::make_unique<DesktopHost>(window, widgets);
}

}

MainWindow::MainWindow(const QString& siteFolder, FormHost* host)
    : m_ownHost(host ? nullptr : desktopHost(*this))
    , m_host(host ? *host : *m_ownHost)
    , m_form(*this, m_host, SiteStore(siteFolder))
{
    setObjectName(QStringLiteral("Zelmo"));
    setWindowTitle(QStringLiteral("Vantor Azimut et Elévation"));
    setWindowIcon(globeIcon());
    setFont(sansFont(8.25));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsToPixels(6795), twipsToPixels(3420));
    setCentralWidget(client);

    buildTitleRow(client);
    buildSiteGroup(client);
    buildSatelliteGroup(client);
    buildResults(client);
    buildMenu();
    setTabCycle();
    for (Field field : everyField()) {
        QLineEdit* edit = this->field(field);
        edit->setAccessibleName(spokenName(field));
        edit->setAccessibleDescription(edit->toolTip());
    }
    resize(client->width(), client->height() + menuBar()->sizeHint().height());

    auto* noModifiedTyping = new NoTypingWithModifiers(this);
    for (Field field : everyField()) {
        if (field == Field::Azdg || field == Field::Eldg)
            continue;
        QLineEdit* edit = this->field(field);
        connect(edit, &QLineEdit::textChanged, this, [this, field] { m_form.fieldChanged(field); });
        edit->installEventFilter(noModifiedTyping);
    }

    m_form.load();
    // Whatever the site files held, the window opens in the satellite position.
    field(Field::D3)->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow()
{
    delete m_help;
    delete m_about;
}

QString MainWindow::text(Field field) const { return this->field(field)->text(); }

// A write of the program's tells a screen reader of the change before the change
// handling runs. Through textChanged, the handling would run inside
// QLineEdit::setText, and Qt would tell of the change only once it had returned:
// after whatever the handling did meanwhile (emptied the field, opened a message
// box), a late "N" in a field that holds nothing. So the text is set with the
// signals held back, and the handling runs after, still before this returns.
void MainWindow::setText(Field field, const QString& text)
{
    QLineEdit* edit = this->field(field);
    if (edit->text() == text.left(edit->maxLength()))
        return; // unchanged: nothing to tell, nothing to handle
    {
        const QSignalBlocker held(edit);
        edit->setText(text);
    }
    m_form.fieldChanged(field);
}

QWidget* MainWindow::widget(Control control) const
{
    const auto found = m_controls.find(control);
    return found == m_controls.end() ? nullptr : found->second;
}

QLineEdit* MainWindow::field(Field field) const
{
    return static_cast<QLineEdit*>(m_controls.at(field));
}

// A control's object name is its enumerator's: the name on the window in a test
// failure or to an accessibility tool. The code reaches it through the map alone.
QLineEdit* MainWindow::addField(QWidget* parent, Field field, QRect geometry)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(fieldName(field));
    edit->setGeometry(geometry);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMaxLength(fieldCapacity);
    m_controls[field] = edit;
    return edit;
}

QPushButton* MainWindow::addControlButton(
    QWidget* parent, Button command, QRect geometry, const QString& caption)
{
    auto* button
        = addButton(parent, controlName(command).toLatin1().constData(), geometry, caption);
    m_controls[command] = button;
    return button;
}

void MainWindow::buildTitleRow(QWidget* client)
{
    auto* quit
        = addControlButton(client, Button::Q, twips(90, 210, 855, 315), QStringLiteral("Quitter"));
    connect(quit, &QPushButton::clicked, this, &QWidget::close);

    auto* title = addLabel(client, "Label1", twips(1110, 150, 4815, 405), QStringLiteral("VANTOR"));
    title->setFont(serifFont(18, true));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColor(title, darkRed);

    auto* picture = new QLabel(client);
    picture->setObjectName(QStringLiteral("Picture3"));
    picture->setGeometry(twips(6120, 60, 615, 615));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap::fromImage(resourcePamImage(QStringLiteral(":/globe-picture.pam"))));
    picture->setBackgroundRole(QPalette::Base);
    picture->setAutoFillBackground(true);
}

void MainWindow::buildSiteGroup(QWidget* client)
{
    auto* frame = addFrame(
        client, "Frame1", twips(180, 720, 3195, 1365), QStringLiteral("Coordonnées géographiques"));
    addLabel(frame, "Label11", twips(1110, 180, 525, 195), QStringLiteral("degrés"));
    addLabel(frame, "Label12", twips(1860, 180, 585, 195), QStringLiteral("minutes"));
    auto* points = addLabel(frame, "Label13", twips(2610, 180, 405, 195), QStringLiteral("points"));
    // A stand-in face may run a little wider than MS Sans Serif: this narrow heading
    // then shrinks by steps of three quarters of a point until it fits.
    for (qreal size = 8.25; size > 6; size -= 0.75) {
        points->setFont(sansFont(size));
        if (fitsAcross(*points))
            break;
    }
    addLabel(frame, "Label2", twips(180, 420, 825, 285), QStringLiteral("Latitude"));
    addLabel(frame, "Label4", twips(150, 720, 825, 285), QStringLiteral("Longitude"));

    setBackgroundColour(addField(frame, Field::D, twips(990, 420, 765, 285)), Qt::white);
    addField(frame, Field::M, twips(1770, 420, 765, 285));
    addField(frame, Field::ns, twips(2550, 420, 465, 285))
        ->setToolTip(QStringLiteral("Exemple N ou S "));
    addField(frame, Field::D2, twips(990, 720, 765, 285));
    addField(frame, Field::M2, twips(1770, 720, 765, 285));
    addField(frame, Field::eo, twips(2550, 720, 465, 285))
        ->setToolTip(QStringLiteral("Exemple E ou O"));
    for (Field field : { Field::D, Field::M, Field::ns, Field::D2, Field::M2, Field::eo })
        setTextColor(this->field(field), blue);

    auto* clear = addControlButton(
        frame, Button::efface, twips(150, 1080, 855, 225), QStringLiteral("Effacer"));
    clear->setAccessibleName(QStringLiteral("Effacer le site"));
    connect(clear, &QPushButton::clicked, this, [this] { m_form.efface(); });
    auto* save = addControlButton(
        frame, Button::Enreg, twips(1620, 1080, 1005, 225), QStringLiteral("Enregistrer"));
    connect(save, &QPushButton::clicked, this, [this] { m_form.enregistrer(); });
}

void MainWindow::buildSatelliteGroup(QWidget* client)
{
    auto* frame = addFrame(
        client, "Frame2", twips(3480, 720, 3195, 1365), QStringLiteral("Coordonnées du satellite"));
    addLabel(frame, "Label5", twips(150, 300, 825, 285), QStringLiteral("Position"));
    addLabel(frame, "Label7", twips(2490, 300, 525, 255), QStringLiteral("degrés"));
    addLabel(frame, "Label6", twips(150, 600, 825, 285), QStringLiteral("Est/Ouest"));

    auto* position = addField(frame, Field::D3, twips(990, 420, 1425, 285));
    position->setToolTip(QStringLiteral("Exemple: 13 ou 19.2 "));
    auto* side = addField(frame, Field::eo2, twips(990, 720, 1425, 285));
    side->setToolTip(QStringLiteral("Exemple E ou O "));
    for (QLineEdit* edit : { position, side }) {
        edit->setFont(sansFont(9.75));
        setTextColor(edit, darkRed);
    }

    auto* clear = addControlButton(
        frame, Button::efface2, twips(120, 1080, 855, 225), QStringLiteral("Effacer"));
    clear->setAccessibleName(QStringLiteral("Effacer le satellite"));
    connect(clear, &QPushButton::clicked, this, [this] { m_form.efface2(); });

    auto* calcul = addControlButton(
        client, Button::Calcul, twips(180, 2130, 6525, 345), QStringLiteral("Calcul"));
    connect(calcul, &QPushButton::clicked, this, [this] { m_form.calcul(); });
}

void MainWindow::buildResults(QWidget* client)
{
    auto* frame
        = addFrame(client, "Frame3", twips(150, 2490, 6525, 795), QStringLiteral("Satellite"));
    addLabel(frame, "Label3", twips(150, 360, 1245, 255), QStringLiteral("Azimut"));
    addLabel(frame, "Label9", twips(2370, 360, 525, 255), QStringLiteral("degrés"));
    addLabel(frame, "Label8", twips(3360, 360, 1245, 255), QStringLiteral("Elévation"));
    addLabel(frame, "Label10", twips(5760, 360, 525, 255), QStringLiteral("degrés"));
    auto* azimuth = addField(frame, Field::Azdg, twips(930, 330, 1425, 285));
    auto* elevation = addField(frame, Field::Eldg, twips(4320, 330, 1425, 285));
    for (QLineEdit* edit : { azimuth, elevation }) {
        edit->setReadOnly(true); // still takes the focus, and its text can be copied
        edit->setFont(sansFont(9.75));
        setTextColor(edit, red);
    }
}

void MainWindow::buildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("Fichier"));
    file->setObjectName(QStringLiteral("fic"));
    QAction* quit = file->addAction(QStringLiteral("Quitter"));
    quit->setObjectName(QStringLiteral("Quit"));
    connect(quit, &QAction::triggered, this, &QWidget::close);

    // Top-level items that act at once, with no drop-down.
    QAction* help = menuBar()->addAction(QStringLiteral("Aide"));
    help->setObjectName(QStringLiteral("aid"));
    connect(help, &QAction::triggered, this, &MainWindow::openHelp);
    QAction* about = menuBar()->addAction(QStringLiteral("à propos..."));
    about->setObjectName(QStringLiteral("prop"));
    connect(about, &QAction::triggered, this, &MainWindow::openAbout);

    // A key of the window, not of an item: no item shows or gains a shortcut.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(
        f10, &QShortcut::activated, this, [this] { toggleMenuBarKeyboardNavigation(*menuBar()); });
}

void MainWindow::setTabCycle()
{
    const Control order[] = { Field::D3, Field::eo2, Button::Calcul, Field::D, Field::M, Field::ns,
        Field::D2, Field::M2, Field::eo, Field::Azdg, Field::Eldg, Button::Q, Button::efface,
        Button::efface2, Button::Enreg };
    QWidget* previous = nullptr;
    for (Control control : order) {
        QWidget* next = widget(control);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

void MainWindow::bringToFront() { showInFront(*this); }

void MainWindow::openHelp() { open(m_help); }

void MainWindow::openAbout() { open(m_about); }

// Made at the first request, and again once its close box has discarded it; its
// OK button brings this window back to the front.
template <typename Secondary> void MainWindow::open(QPointer<Secondary>& window)
{
    if (!window) {
        window = new Secondary;
        connect(window, &SecondaryWindow::dismissed, this, &MainWindow::bringToFront);
    }
    window->showAndActivate();
}

// Quitter, the menu item and the window frame all end the program at once, with
// every window, shown or hidden: no hidden window may keep it running.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_help)
        m_help->close();
    if (m_about)
        m_about->close();
    event->accept();
    QCoreApplication::quit();
}
