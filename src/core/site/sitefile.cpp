// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/site/sitefile.h"

#include <QStringDecoder>

#include <optional>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }
bool isDelimiter(QChar c) { return c == u',' || isLineEnd(c); }

// The text of a site file. The program writes one byte a character (Latin-1); an
// editor may have saved the file in UTF-8 or UTF-16 with a byte-order mark
// (Windows' Notepad does), which then says how to read it and is no part of the
// first field.
QString decodeSiteFile(QByteArrayView bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (!encoding)
        return QString::fromLatin1(bytes);
    QStringDecoder decode(*encoding); // drops the mark
    return decode(bytes);
}

class FieldReader {
public:
    explicit FieldReader(QStringView text)
        : m_text(text)
    {
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // Whether the last field read was followed by a delimiter, not by the end.
    bool delimited() const { return m_delimited; }

    // The next field, or nothing when the file runs out before it.
    std::optional<QString> next()
    {
        while (!atEnd() && isBlank(peek()))
            ++m_pos;
        if (atEnd())
            return std::nullopt;
        auto text = peek() == u'"' ? quoted() : unquoted();
        if (text)
            skipDelimiter();
        return text;
    }

private:
    QChar peek() const { return m_text[m_pos]; }

    std::optional<QString> quoted()
    {
        const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
        if (close < 0)
            return std::nullopt;
        const QStringView text = m_text.sliced(m_pos + 1, close - m_pos - 1);
        m_pos = close + 1;
        // Whatever stands between the closing quote and the delimiter is dropped.
        while (!atEnd() && !isDelimiter(peek()))
            ++m_pos;
        return text.toString();
    }

    std::optional<QString> unquoted()
    {
        const qsizetype start = m_pos;
        while (!atEnd() && !isDelimiter(peek()))
            ++m_pos;
        QStringView text = m_text.sliced(start, m_pos - start);
        while (!text.isEmpty() && isBlank(text.back()))
            text.chop(1);
        return text.toString();
    }

    void skipDelimiter()
    {
        m_delimited = !atEnd();
        if (atEnd())
            return;
        const QChar c = peek();
        ++m_pos;
        if (c == u'\r' && !atEnd() && peek() == u'\n')
            ++m_pos;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    bool m_delimited = false;
};

}

SiteRecords readSiteRecords(QByteArrayView bytes, FileEnd end)
{
    SiteRecords result;
    const QString decoded = decodeSiteFile(bytes);
    FieldReader reader(decoded);
    while (!reader.atEnd()) {
        SiteRecord record;
        for (QString& field : record) {
            auto text = reader.next();
            if (!text) {
                result.complete = false;
                return result;
            }
            field = *text;
        }
        if (end == FileEnd::Cut && !reader.delimited()) {
            result.complete = false; // the cut reaches this record
            return result;
        }
        result.records.append(record);
    }
    return result;
}

std::optional<char32_t> unsavableCharacter(const SiteRecord& record)
{
    for (const QString& field : record) {
        const QList<uint> characters = field.toUcs4();
        for (const char32_t c : characters) {
            if (c == U'"' || c > 0xFF)
                return c;
        }
    }
    return std::nullopt;
}

QByteArray writeSiteRecord(const SiteRecord& record)
{
    QByteArray line;
    for (const QString& field : record) {
        if (!line.isEmpty())
            line += ',';
        line += '"' + field.toLatin1() + '"';
    }
    return line + "\r\n";
}
