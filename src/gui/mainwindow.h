// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fields.h"
#include "core/zelmoform.h"
#include "gui/aboutwindow.h"
#include "gui/helpwindow.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <memory>

class QLineEdit;
class QPushButton;

// The window "Zelmo": controls at their fixed places, every event forwarded to
// ZelmoForm, the help and About windows opened on request.
class MainWindow : public QMainWindow, public Fields {
    Q_OBJECT
public:
    // siteFolder: where Lat and Long are read and written. host: where beeps,
    // messages and focus moves go; the desktop when null.
    explicit MainWindow(const QString& siteFolder, FormHost* host = nullptr);
    ~MainWindow() override;

    QString text(Field field) const override;
    void setText(Field field, const QString& text) override;
    // The one way from a control to its widget: focus moves and the tab cycle use it.
    QWidget* widget(Control control) const;

    HelpWindow* helpWindow() const { return m_help; }
    AboutWindow* aboutWindow() const { return m_about; }

    void openHelp();
    void openAbout();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTitleRow(QWidget* client);
    void buildSiteGroup(QWidget* client);
    void buildSatelliteGroup(QWidget* client);
    void buildResults(QWidget* client);
    void buildMenu();
    void setTabCycle();
    QLineEdit* addField(QWidget* parent, Field field, QRect geometry);
    QPushButton* addControlButton(
        QWidget* parent, Button command, QRect geometry, const QString& caption);
    QLineEdit* field(Field field) const;
    void bringToFront();
    template <typename Secondary> void open(QPointer<Secondary>& window);

    std::unique_ptr<FormHost> m_ownHost;
    FormHost& m_host;
    ZelmoForm m_form;
    std::map<Control, QWidget*> m_controls;
    QPointer<HelpWindow> m_help;
    QPointer<AboutWindow> m_about;
};
