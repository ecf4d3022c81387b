// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// One line of a site file: Lat holds D, M, ns; Long holds D2, M2, eo.
using SiteRecord = std::array<QString, 3>;

struct SiteRecords {
    QList<SiteRecord> records; // every complete record, in file order
    bool complete = true; // false when something after the last record is not a record
};

// Reads the records of a site file. Fields are separated by commas and line ends
// (CR LF, or a lone LF or CR in a hand-made file). A quoted field is the text up
// to the next quote, commas and blanks included; an unquoted one runs to the next
// comma or line end, with blanks at both ends dropped. Bytes are Latin-1, so any
// byte reads and writes back unchanged; a file that opens with a byte-order mark
// (UTF-8, UTF-16 or UTF-32, as an editor may save it) is read in that encoding.
//
// Cut: the bytes are only the start of a longer file. A record then counts only
// when something follows its third field, since the cut may have shortened an
// unquoted field ("NN" cut to "N").
enum class FileEnd : std::uint8_t { Whole, Cut };
SiteRecords readSiteRecords(QByteArrayView bytes, FileEnd end = FileEnd::Whole);

// The one line the program writes: three quoted texts, commas, CR LF, one byte a
// character.
QByteArray writeSiteRecord(const SiteRecord& record);

// The first character that such a line cannot hold so that it reads back the same:
// a double quote, which would end its field, or one beyond Latin-1.
std::optional<char32_t> unsavableCharacter(const SiteRecord& record);
