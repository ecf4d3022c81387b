// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/entryrules.h"

#include "core/readnumber.h"

#include <QLocale>
#include <algorithm>
#include <array>

namespace {

// Only "0" to "9" count, so digits from other scripts are refused like letters.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QString emptyText() { return QString(); }

// One row per numeric field. For example, D allows at most 2 characters and anything above 89, and
// reaching 2 characters moves the focus to M.
struct NumericRule {
    Field field;
    double bound; // a value strictly above it empties the field
    qsizetype maxLength;
    bool decimal; // decimals allowed, and a refused character beeps
    qsizetype advanceLength; // 0: the focus never moves on
    Control next; // where the focus goes at the advance length
};

constexpr std::array<NumericRule, 5> numericRules { {
    { Field::D, 89, 2, false, 2, Field::M },
    { Field::M, 59, 2, false, 2, Field::ns },
    { Field::D2, 179, 3, false, 3, Field::M2 },
    { Field::M2, 59, 2, false, 2, Field::eo },
    { Field::D3, 69, 5, true, 0, Field::D3 },
} };

}

// Empty text gives false, so it is not refused, though numericChanged returns before reaching this
// on empty text.
bool CheckDigits(QStringView text) { return !std::all_of(text.begin(), text.end(), isAsciiDigit); }

bool CheckDecimal(QStringView text)
{
    // Both "," and "." are accepted as the decimal separator.
    return !std::all_of(text.begin(), text.end(),
        [](QChar c) { return isAsciiDigit(c) || c == u',' || c == u'.'; });
}

EntryRules::EntryRules(Fields& fields, FormHost& host)
    : m_fields(fields)
    , m_host(host)
{
}

// Every enumerator has a case and there is no default, so a compiler switch warning points at any
// new Field left unhandled.
void EntryRules::fieldChanged(Field field)
{
    switch (field) {
    case Field::ns:
        hemisphereChanged();
        return;
    case Field::eo:
    case Field::eo2:
        sideChanged(field);
        return;
    case Field::D:
    case Field::M:
    case Field::D2:
    case Field::M2:
    case Field::D3:
        numericChanged(field);
        return;
    case Field::Azdg:
    case Field::Eldg:
        return; // results have no change handling
    }
}

// Only the value 1 counts, and reading it resets it to 0, so one arming excuses exactly one
// change.
bool EntryRules::consumeSkipChange()
{
    if (m_skipChange != 1)
        return false;
    m_skipChange = 0;
    return true;
}

void EntryRules::numericChanged(Field field)
{
    if (consumeSkipChange())
        return;
    // The field must be one of the five rows; fieldChanged routes only those here, since the
    // result is dereferenced unchecked.
    const NumericRule& rule = *std::find_if(numericRules.begin(), numericRules.end(),
        [field](const NumericRule& r) { return r.field == field; });
    const QString text = m_fields.text(rule.field);
    // Emptying the field, including this handler's own writes below, ends the nested run here.
    if (text.isEmpty())
        return;
    // The length first: a pasted megabyte is refused without being read.
    if (text.size() > rule.maxLength || ReadNumber(text) > rule.bound) {
        m_fields.setText(rule.field, emptyText());
        return;
    }
    const bool refused = rule.decimal ? CheckDecimal(text) : CheckDigits(text);
    if (refused) {
        // Only D3 beeps; a refused character in the whole-number fields just empties them.
        if (rule.decimal)
            m_host.beep();
        m_fields.setText(rule.field, emptyText());
        return;
    }
    // D3's advance length is 0, so it never moves the focus. D2 moves it to M2 at its third
    // character.
    if (rule.advanceLength != 0 && text.size() == rule.advanceLength)
        m_host.giveFocus(rule.next);
}

void EntryRules::upperCase(Field field)
{
    m_fields.setText(field, QLocale().toUpper(m_fields.text(field)));
}

void EntryRules::hemisphereChanged()
{
    upperCase(Field::ns);
    // The text is read after upperCase, whose write may already have run this handler nested.
    // Typing "n" with D empty shows the message once: the nested run clears ns, and this outer run
    // then sees it empty.
    const QString letter = m_fields.text(Field::ns);
    if (letter != u"N" && letter != u"S") {
        m_fields.setText(Field::ns, emptyText());
        return;
    }
    // The hemisphere letter is kept only once the latitude degrees are filled in.
    if (m_fields.text(Field::D).isEmpty()) {
        m_fields.setText(Field::ns, emptyText());
        m_host.showMessage(QStringLiteral("Remplir la case degrés."));
    }
}

void EntryRules::sideChanged(Field field)
{
    // When the uppercase write changes the text, the nested run consumes the skip, and this outer
    // run goes on to check the letter.
    upperCase(field);
    if (consumeSkipChange())
        return;
    const QString letter = m_fields.text(field);
    if (letter != u"E" && letter != u"O") {
        m_fields.setText(field, emptyText());
        return;
    }
    if (field == Field::eo2) {
        m_host.giveFocus(Button::Calcul);
        return;
    }
    if (m_fields.text(Field::ns).isEmpty()) {
        m_fields.setText(Field::eo, emptyText());
        m_host.showMessage(QStringLiteral("Choisir d'abord N ou S"));
    }
    // The focus moves to D3 even when eo was just cleared.
    m_host.giveFocus(Field::D3);
}

void EntryRules::clearSite()
{
    for (Field field : { Field::D, Field::M, Field::D2, Field::M2, Field::ns, Field::eo })
        m_fields.setText(field, emptyText());
    // This is armed after the writes, so their nested runs do not consume it; the user's next
    // change does.
    armSkipChange();
    m_host.giveFocus(Field::D);
}

void EntryRules::clearSatellite()
{
    for (Field field : { Field::eo2, Field::D3 })
        m_fields.setText(field, emptyText());
    armSkipChange();
    m_host.giveFocus(Field::D3);
}
