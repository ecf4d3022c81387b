// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The images shown at start-up (the window icon and the main window's picture) are
// kept as Netpbm PAM files, 8-bit RGB_ALPHA, which scripts/make-icons.py writes
// beside their PNG files, and that the resources keep uncompressed. Reading them is
// a copy: a PNG goes through QImageReader, which first looks through every
// image-format plugin installed, and that alone took as long as a twentieth of the
// start before the window showed; and unpacking a compressed resource takes a
// decompressor's buffers, larger than the images themselves.

// The image a PAM file of that kind holds; a null image for anything else (another
// depth or range, a header cut short, pixels missing or left over).
QImage pamImage(const QByteArray& bytes);

// The image of a PAM file among the program's resources (":/globe-16.pam").
QImage resourcePamImage(const QString& path);
