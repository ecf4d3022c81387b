// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/pamimage.h"

#include <QList>
#include <QResource>

#include <cstring>
#include <optional>

namespace {

constexpr int channels = 4; // red, green, blue, alpha
// Far above any image of the program's, far below what could not be allocated.
constexpr int largestSide = 4096;

struct PamHeader {
    int width = 0;
    int height = 0;
    qsizetype size = 0; // of the header, up to the pixels
};

// The header's lines up to ENDHDR, each a keyword and a value, as scripts/make-icons.py
// writes them; nothing when one is missing or says another kind of image.
std::optional<PamHeader> readHeader(const QByteArray& bytes)
{
    const QByteArray end("\nENDHDR\n");
    const qsizetype endAt = bytes.indexOf(end);
    if (!bytes.startsWith("P7\n") || endAt < 2)
        return std::nullopt;
    PamHeader header;
    header.size = endAt + end.size();
    int depth = 0;
    int maxval = 0;
    // The lines between P7 and ENDHDR; none at all is a header without a size.
    const QList<QByteArray> lines
        = (endAt > 2 ? bytes.mid(3, endAt - 3) : QByteArray()).split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() != 2)
            return std::nullopt;
        bool number = false;
        const int value = words[1].toInt(&number);
        if (words[0] == "WIDTH" && number)
            header.width = value;
        else if (words[0] == "HEIGHT" && number)
            header.height = value;
        else if (words[0] == "DEPTH" && number)
            depth = value;
        else if (words[0] == "MAXVAL" && number)
            maxval = value;
        else if (words[0] != "TUPLTYPE" || words[1] != "RGB_ALPHA")
            return std::nullopt;
    }
    const auto fits = [](int side) { return side > 0 && side <= largestSide; };
    if (!fits(header.width) || !fits(header.height) || depth != channels || maxval != 255)
        return std::nullopt;
    return header;
}

}

QImage pamImage(const QByteArray& bytes)
{
    const std::optional<PamHeader> header = readHeader(bytes);
    if (!header)
        return {};
    const qsizetype rowBytes = qsizetype { header->width } * channels;
    if (bytes.size() - header->size != rowBytes * header->height)
        return {};
    QImage image(header->width, header->height, QImage::Format_RGBA8888);
    const char* pixels = bytes.constData() + header->size;
    for (int y = 0; y < header->height; ++y)
        std::memcpy(image.scanLine(y), pixels + rowBytes * y, static_cast<size_t>(rowBytes));
    return image;
}

QImage resourcePamImage(const QString& path)
{
    // Kept uncompressed: read where it lies, with no copy.
    const QResource resource(path);
    return resource.isValid() ? pamImage(resource.uncompressedData()) : QImage();
}
